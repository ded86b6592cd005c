// The sample's option screen: its one button goes back ("BACK").
#pragma once

#include <string_view>

#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Sample {

class SampleMenuOption : public MenuWithTween<SampleMenuOption> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuOption";

    void OnButtonBack();

    template <class V>
    void Fields(V& v) {
        MenuWithTween<SampleMenuOption>::Fields(v);
    }
};

}  // namespace QXPackage::Sample
