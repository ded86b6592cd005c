// A menu driven by the animator on its object: opening enables the animator
// (its default state plays from the start), closing sets the trigger
// "exitTrigger"; the animations' events call Live and Dead. A Live that comes
// while not Opening, or a Dead while not Closing, is ignored.
#pragma once

#include "engine/render/Animator.h"
#include "framework/ui/TypedMenu.h"

namespace QXPackage {

template <class T>
class MenuWithAnimator : public TypedMenu<T> {
public:
    bool disableAnimOnLive = false;

    bool Open() override {
        if (!Menu::Open()) return false;
        if (this->_MenuLifeStep() == MenuLifeStep::Closing) this->Disable();
        this->Opening();
        return true;
    }
    void Opening() override {
        Menu::Opening();
        if (auto* anim = Anim()) anim->setEnabled(true);
    }
    void Live() override {
        if (this->_MenuLifeStep() != MenuLifeStep::Opening) return;
        if (disableAnimOnLive)
            if (auto* anim = Anim()) anim->setEnabled(false);
        Menu::Live();
    }
    bool Close() override {
        if (!Menu::Close()) return false;
        this->Closing();
        return true;
    }
    void Closing() override {
        Menu::Closing();
        if (auto* anim = Anim()) {
            anim->setEnabled(true);
            anim->SetTrigger("exitTrigger");
        }
    }
    void Dead() override {
        if (this->_MenuLifeStep() != MenuLifeStep::Closing) return;
        if (disableAnimOnLive)
            if (auto* anim = Anim()) anim->setEnabled(false);
        Menu::Dead();
    }

    template <class V>
    void Fields(V& v) {
        Menu::Fields(v);
        v("disableAnimOnLive", disableAnimOnLive);
    }

private:
    engine::Animator* Anim() const { return this->template GetComponent<engine::Animator>(); }
};

class MenuWithAnimatorCommon : public MenuWithAnimator<MenuWithAnimatorCommon> {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuWithAnimatorCommon";
};

}  // namespace QXPackage
