// A map background: the scene render settings captured for it.
#pragma once

#include <memory>
#include <string_view>

#include "framework/ModelList.h"
#include "framework/ui/RenderSettingGrab.h"

namespace QXPackage::Vorlane {

class Background : public ModelList<Background> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.Background";

    std::shared_ptr<RenderSettingGrab> _renderSetting;

    void AdjustBackground();

    template <class V>
    void Fields(V& v) {
        ModelList<Background>::Fields(v);
        v("_renderSetting", _renderSetting);
    }
};

}  // namespace QXPackage::Vorlane
