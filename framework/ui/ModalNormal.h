// The general message box (menus "modalNormal" and "modalNewTurn"): a title, a
// message and up to three buttons, each shown exactly when its caption is not
// empty. With _pauseGame it holds one pause level from its opening to the start
// of its closing, and never more than one: a reopening while it still holds its
// level (closing interrupted) adds none, and Disable() gives the level back.
#pragma once

#include <string_view>

#include "engine/ui/Text.h"
#include "framework/ui/MenuModal.h"

namespace QXPackage {

class ModalNormal : public MenuModal<ModalNormal> {
public:
    static constexpr std::string_view ClassName = "QXPackage.ModalNormal";

    engine::Ref<engine::Text> _tTitle;
    engine::Ref<engine::Text> _tMessage;
    engine::Ref<engine::Text> _tYes;
    engine::Ref<engine::Text> _tNo;
    engine::Ref<engine::Text> _tSub;
    engine::Ref<engine::SceneObject> _oYes;
    engine::Ref<engine::SceneObject> _oNo;
    engine::Ref<engine::SceneObject> _oSub;
    bool _pauseGame = false;

    ModalNormal() = default;
    ModalNormal(const ModalNormal& other);

    void Opening() override;
    void Closing() override;
    void Init(const ModalContents& contents) override;
    void Disable() override;

    // This dialog holds a pause level now.
    bool holdsPause() const { return _holdsPause; }

    template <class V>
    void Fields(V& v) {
        MenuModal<ModalNormal>::Fields(v);
        v("_tTitle", _tTitle);
        v("_tMessage", _tMessage);
        v("_tYes", _tYes);
        v("_tNo", _tNo);
        v("_tSub", _tSub);
        v("_oYes", _oYes);
        v("_oNo", _oNo);
        v("_oSub", _oSub);
        v("_pauseGame", _pauseGame);
    }

private:
    void HoldPause();
    void ReleasePause();
    bool _holdsPause = false;
};

}  // namespace QXPackage
