// One queued tip: a dialogue of one or more pages (one tab each) under the tip
// manager. It may pause the game while shown; its object is deactivated when it
// closes, which tells the queue to go on.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuImmediatly.h"
#include "framework/ui/TabSelectValue.h"

namespace engine {
class SceneObject;
}

namespace QXPackage {

class UITipDialogue : public MenuImmediatly<UITipDialogue>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.UITipDialogue";

    TabSelectValue _pageState;
    std::string _openCheckFlag;
    bool _openTipWhenNoFlag = false;
    std::string _openFlag;
    std::string _closeFlag;
    int _pageIndex = 0;
    bool _pauseGame = false;
    bool _useCloseButton = false;
    engine::Ref<engine::SceneObject> _oCloseButton;

    void OnBackEvent() override { OnButtonNext(); }
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnTipAction(int /*pageIndex*/) {}
    virtual void OnTipCloseAction() {}

    void Init(bool useCloseButton);
    void OnButtonNext();
    void OnButtonClose();
    // Authoring command: takes the child "bTipClose" as the close button.
    void GrapCloseButton();

    template <class V>
    void Fields(V& v) {
        Menu::Fields(v);
        v("_pageState", _pageState);
        v("_openCheckFlag", _openCheckFlag);
        v("_openTipWhenNoFlag", _openTipWhenNoFlag);
        v("_openFlag", _openFlag);
        v("_closeFlag", _closeFlag);
        v("_pauseGame", _pauseGame);
        v("_useCloseButton", _useCloseButton);
        v("_oCloseButton", _oCloseButton);
    }

private:
    bool _paused = false;
};

}  // namespace QXPackage
