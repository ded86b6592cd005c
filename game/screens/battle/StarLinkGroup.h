// The lines from the ships chosen for a star-link warp to the link, kept up to
// date with the choice while enabled.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace QXPackage::Vorlane {

class StarLinkLine;

class StarLinkGroup : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.StarLinkGroup";

    std::vector<engine::Ref<StarLinkLine>> _linePools;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateComp();

    template <class V>
    void Fields(V& v) {
        v("_linePools", _linePools);
    }

private:
    bool _listening = false;
};

}  // namespace QXPackage::Vorlane
