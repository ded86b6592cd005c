#include "game/screens/frontend/GameServiceManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FileManager.h"
#include "framework/Localization.h"
#include "framework/ui/ToasterMessage.h"
#include "game/data/GameCoreState.h"

namespace QXPackage::Vorlane {
namespace {

void Toast(const std::string& key) {
    if (ToasterMessage* toast = ToasterMessage::Instance()) toast->PopMessage(Localization::Get(key));
}

}  // namespace

void GameServiceManager::SaveGame() {
    auto state = ModelStable<GameCoreState>::Instance();
    if (!state || !state->_userData) return;
    try {
        auto blob = FileManager::ToByteArray(state->_userData);
        engine::Log::Warning("game services: no saved-game service; the cloud save of " +
                             std::to_string(blob.size()) + " bytes is not sent");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("cloud save: ") + e.what());
    }
}

void GameServiceManager::OnSavedGameLoaded(bool success, std::span<const uint8_t> data) {
    auto state = ModelStable<GameCoreState>::Instance();
    if (success && state) {
        try {
            state->ReplaceUserData(FileManager::ByteArrayToObject<UserData>(data));
            Toast("loadSuccess");
            return;
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("cloud load: ") + e.what());
        }
    }
    Toast("loadFailed");
}

void GameServiceManager::SignOut() {
    GameCoreState::ImmediatelySaveUserData();
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::GameServiceManager) {
    type.BaseType<ModelOnScene<>>();
}
