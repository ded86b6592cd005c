// The base of modal dialogs: up to three buttons (yes, no, sub), each running its
// callback and then closing the dialog; the back key runs the no callback and
// closes it. Whoever opens a dialog fills it with Init right after.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/ModalContents.h"

namespace QXPackage {

template <class T>
class MenuModal : public MenuWithTween<T>, public IMenuManagerEventHandler {
public:
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Button> subButton;
    std::function<void()> _yesCallback;
    std::function<void()> _noCallback;
    std::function<void()> _subCallback;

    virtual void Init(const ModalContents& contents) {
        _yesCallback = contents.yesCallback;
        _noCallback = contents.noCallback;
        _subCallback = contents.subCallback;
        Wire(yesButton.get(), _yesCallback);
        Wire(noButton.get(), _noCallback);
        Wire(subButton.get(), _subCallback);
    }
    void OnBackEvent() override {
        if (_noCallback) _noCallback();
        CloseSelf();
    }

    template <class V>
    void Fields(V& v) {
        MenuWithTween<T>::Fields(v);
        v("yesButton", yesButton);
        v("noButton", noButton);
        v("subButton", subButton);
    }

protected:
    // Asks the menu manager to close this dialog; nothing without one.
    void CloseSelf() {
        if (auto* menus = MenuManager::Instance()) menus->CloseMenu<T>(this->sceneObject());
    }

private:
    void Wire(engine::Button* button, const std::function<void()>& callback) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        if (callback) button->onClick.AddListener(callback);
        engine::Ref<MenuModal> self(this);
        button->onClick.AddListener([self] {
            if (self) self->CloseSelf();
        });
    }
};

}  // namespace QXPackage
