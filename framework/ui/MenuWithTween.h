// A menu driven by tweens: each target of menuTarget runs its opening or closing
// tween (TweenTarget), and the target that ends last ends the transition: the
// largest delay plus opening time calls Live(), the largest closing time calls
// Dead() (the first of equal ones). A reopening from Closing runs on from where
// the closing stands. A menu without targets is a designer fault: it is logged
// once with the template's name, and its transitions end at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/TweenTarget.h"
#include "framework/ui/TypedMenu.h"

namespace QXPackage {

// The choice of the end targets, shared by every tween menu.
struct TweenEndTargets {
    int openIndex = 0;
    int closeIndex = 0;
    static TweenEndTargets Choose(const std::vector<TweenTarget>& targets);
};

template <class T>
class MenuWithTween : public TypedMenu<T> {
public:
    std::vector<TweenTarget> menuTarget;
    int _openActionIndex = 0;
    int _closeActionIndex = 0;

    void OnCreate() override {
        TweenEndTargets ends = TweenEndTargets::Choose(menuTarget);
        _openActionIndex = ends.openIndex;
        _closeActionIndex = ends.closeIndex;
        if (menuTarget.empty())
            engine::Log::Errorf("menu '{}': a tween menu without tween targets; it opens and closes at once",
                                this->sceneObject() ? this->sceneObject()->name() : std::string());
        TypedMenu<T>::OnCreate();
    }

    bool Open() override {
        if (!Menu::Open()) return false;
        this->Opening();
        return true;
    }
    void Opening() override {
        bool wasClosing = this->_MenuLifeStep() == MenuLifeStep::Closing;
        Menu::Opening();
        if (menuTarget.empty()) {
            this->Live();
            return;
        }
        engine::Ref<Menu> self(this);
        for (size_t i = 0; i < menuTarget.size(); ++i) {
            std::function<void()> done;
            if (int(i) == _openActionIndex)
                done = [self] {
                    if (self) self->Live();
                };
            menuTarget[i].Opening(std::move(done), !wasClosing);
        }
    }
    bool Close() override {
        if (!Menu::Close()) return false;
        this->Closing();
        return true;
    }
    void Closing() override {
        Menu::Closing();
        if (menuTarget.empty()) {
            this->Dead();
            return;
        }
        engine::Ref<Menu> self(this);
        for (size_t i = 0; i < menuTarget.size(); ++i) {
            std::function<void()> done;
            if (int(i) == _closeActionIndex)
                done = [self] {
                    if (self) self->Dead();
                };
            menuTarget[i].Closing(std::move(done));
        }
    }
    // Presets by name ("tweenFromUp", "tweenFromDown", "tweenFromLeft",
    // "tweenFromRight", "tweenScale", "tweenImageAlpha") on the target of arg[0].
    void MenuAction(const std::string& action, const std::vector<engine::Object*>& arg) override {
        engine::Log::Info("menu Action " + action);
        static const char* presets[] = {"tweenFromUp",    "tweenFromDown", "tweenFromLeft",
                                        "tweenFromRight", "tweenScale",    "tweenImageAlpha"};
        int which = -1;
        for (int i = 0; i < 6; ++i)
            if (action == presets[i]) which = i;
        if (which < 0) return;
        auto* t = arg.empty() ? nullptr : dynamic_cast<engine::Transform*>(arg[0]);
        if (!t && which != 5) return;
        TweenTarget& target = TryGetOrInsert(t);
        switch (which) {
            case 0:
                target.PresetFromUp();
                break;
            case 1:
                target.PresetFromDown();
                break;
            case 2:
                target.PresetFromLeft();
                break;
            case 3:
                target.PresetFromRight();
                break;
            case 4:
                target.PresetScale();
                break;
            default:
                target.PresetImage();
                break;
        }
    }

    void CleanUnusedTarget() {
        std::erase_if(menuTarget, [](const TweenTarget& t) { return !t.mainTarget; });
    }
    TweenTarget& TryGetOrInsert(engine::Transform* t) {
        for (auto& target : menuTarget)
            if (t && target.mainTarget.get() == t) return target;
        menuTarget.emplace_back();
        menuTarget.back().mainTarget = t;
        return menuTarget.back();
    }

    template <class V>
    void Fields(V& v) {
        Menu::Fields(v);
        v("menuTarget", menuTarget);
    }
};

class MenuWithTweenCommon : public MenuWithTween<MenuWithTweenCommon> {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuWithTweenCommon";
};

class MenuTweenOpen : public MenuWithTween<MenuTweenOpen> {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuTweenOpen";
};

}  // namespace QXPackage
