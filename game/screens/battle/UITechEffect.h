// One effect row of the tech modal: the effect's icon, name and description.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class TechEffect;

class UITechEffect : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UITechEffect";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tDesc;
    std::shared_ptr<TechEffect> _effect;

    void Init(std::shared_ptr<TechEffect> effect);

    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
        v("_tName", _tName);
        v("_tDesc", _tDesc);
    }
};

}  // namespace QXPackage::Vorlane
