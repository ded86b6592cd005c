// Sizes its own rectangle to its preferred size on each axis that asks for it:
// the layout group's on the same object, else its label's rendered bounds (the
// height wrapped at its width), else its image's sprite size.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.ContentSizeFitter";
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other) = default;
    ~ContentSizeFitter() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("horizontalFit", horizontalFit);
        v("verticalFit", verticalFit);
    }
};

}  // namespace engine
