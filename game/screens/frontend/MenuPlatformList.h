// The game-services platform's own screens in this build: the saved-game picker
// (the listed game, a new one when creating is allowed) and plain lists with a
// title (achievements, the leaderboard). Closing the picker answers "closed".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Text.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Vorlane {

class MenuPlatformList : public MenuWithTween<MenuPlatformList>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuPlatformList";
    static constexpr const char* kMenuName = "MenuPlatformList";

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _body;
    engine::Ref<engine::SceneObject> _slot;
    engine::Ref<engine::Text> _slotLabel;
    engine::Ref<engine::SceneObject> _create;

    // Open the screen in the current scene's menus; false when there are none.
    static bool OpenPicker(const engine::SavedGamePickerRequest& request,
                           engine::SavedGamePickerAnswer answer);
    static bool OpenList(const std::string& title, const std::vector<std::string>& lines);

    void ShowPicker(const engine::SavedGamePickerRequest& request, engine::SavedGamePickerAnswer answer);
    void ShowList(const std::string& title, const std::vector<std::string>& lines);
    void OnButtonSlot();
    void OnButtonCreate();
    void OnButtonClose();
    void OnBackEvent() override;

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuPlatformList>::Fields(v);
        v("_title", _title);
        v("_body", _body);
        v("_slot", _slot);
        v("_slotLabel", _slotLabel);
        v("_create", _create);
    }

private:
    void Answer(engine::SelectUIStatus status, engine::SavedGameMetadata game);

    engine::SavedGamePickerAnswer _answer;
    engine::SavedGameMetadata _listed;
};

}  // namespace QXPackage::Vorlane
