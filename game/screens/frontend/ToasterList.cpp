#include "game/screens/frontend/ToasterList.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/ToasterMessage.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ToasterList) {}

void ToasterList::AddMessage(std::shared_ptr<engine::Sprite> icon, const std::string& value) {
    engine::Log::Info("toast: " + value);
    if (ToasterMessage* toast = ToasterMessage::Instance()) toast->PopMessage(value, std::move(icon));
}

}  // namespace QXPackage::Vorlane
