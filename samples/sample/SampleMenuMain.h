// The sample's first screen: buttons that move the sample flow on (to the
// second scene or the options) and open the sample dialog. Each answers only
// while the menu is live, so a tap during its opening or closing does nothing.
#pragma once

#include <string_view>

#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Sample {

class SampleMenuMain : public MenuWithTween<SampleMenuMain> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuMain";

    void OnButtonNextScene();
    void OnButtonOption();
    void OnButtonModal();

    template <class V>
    void Fields(V& v) {
        MenuWithTween<SampleMenuMain>::Fields(v);
    }
};

}  // namespace QXPackage::Sample
