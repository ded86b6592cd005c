// Gives a label the small capitals the current language asks for (its font
// option's style), when enabled and whenever the language changes.
#pragma once

#include <string_view>

#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class LocalTextType : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.LocalTextType";

    engine::Ref<engine::Text> _tm;

    void Awake() override;
    void OnEnable() override { OnLocalize(); }
    void OnLocalize();
};

}  // namespace QXPackage::Vorlane
