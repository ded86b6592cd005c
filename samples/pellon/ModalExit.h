// The pause and exit dialog: the game pauses while it is open and resumes,
// with the user options saved, when it goes. It quits the game ("EXIT"),
// asks for the inquiry form ("INQUIRY"), sends the cloud save to the first
// parallel machine ("GPG") and turns the detailed-battle option off.
#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Pellon {

class ModalExit : public MenuWithTween<ModalExit>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Pellon.ModalExit";

    // Shown while the detailed-battle option is on.
    engine::Ref<engine::SceneObject> _oDetailedBattleScene;

    void OnEnable() override;
    void OnDisable() override;
    void OnButtonYes();
    void OnButtonCloudSave();
    void OnButtonInquiry();
    void OnButtonOtherGames();
    void OnButtonToggleDetailedBattleScene();
    void OnBackEvent() override;

    template <class V>
    void Fields(V& v) {
        MenuWithTween<ModalExit>::Fields(v);
        v("_oDetailedBattleScene", _oDetailedBattleScene);
    }

private:
    void UpdateDisplay();
    void CloseSelf();
};

}  // namespace QXPackage::Pellon
