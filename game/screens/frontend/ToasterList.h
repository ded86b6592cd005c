// The stacked toasts with an icon that tell of a finished command (a building
// built, a ship launched, a tech learned). Declared with the least its callers
// need; until the list itself is built, a message goes to the one-at-a-time
// toast queue so that it is still seen.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class ToasterList : public Singleton<ToasterList> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ToasterList";

    void AddMessage(std::shared_ptr<engine::Sprite> icon, const std::string& value);
};

}  // namespace QXPackage::Vorlane
