// A screen, panel, dialog or overlay: the component on the root object of a menu
// template. It lives through four steps (Dead, Opening, Live, Closing); Open()
// and Close() only say whether the menu agrees to start a transition, and the
// menu kinds decide how the steps follow one another. Components of the menu's
// own object that implement IMenuEventHandler are told of each step but Dead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reflect/JsonFields.h"

namespace engine {
class Canvas;
}

namespace QXPackage {

enum class MenuLifeStep { Dead = 0, Opening = 1, Live = 2, Closing = 3 };
// Stay: deactivate the object when dead; Instant: destroy it; CanvasLive: keep it
// active and switch its canvas off and on.
enum class MenuLifeType { Stay = 0, Instant = 1, CanvasLive = 2 };
// AlwaysTop menus are kept above the other open menus by the menu manager.
enum class MenuIndexType { Stay = 0, AlwaysTop = 1 };
enum class MenuBackEventControlType { NoBackEvent = 0, CloseMenu = 1, InvokeBackEvent = 2 };

class Menu : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Menu";

    MenuLifeType menuLifeType = MenuLifeType::Stay;
    MenuIndexType menuIndexType = MenuIndexType::Stay;
    MenuBackEventControlType backControl = MenuBackEventControlType::NoBackEvent;

    // Tween targets open from their closed state and close to their open state
    // while set (backward navigation between screen sets).
    static inline bool isReverseOpen = false;

    Menu() = default;
    // A copy starts Dead, whatever step the original is in.
    Menu(const Menu& other);

    MenuLifeStep _MenuLifeStep() const { return _lifeStep; }
    int _menuState() const { return _state; }
    engine::Transform* _Transform();

    // False while Opening or Live; changes nothing.
    virtual bool Open();
    virtual void Opening();
    virtual void Live();
    // False while Dead or Closing; changes nothing.
    virtual bool Close();
    virtual void Closing();
    virtual void Dead();
    virtual void StateChange(int menuState);
    virtual void StateChange(const std::string& menuState);
    // Dead without telling anyone; an Instant menu is deactivated, not destroyed.
    virtual void Disable();
    virtual void MenuAction(const std::string& action, const std::vector<engine::Object*>& arg);

    template <class V>
    void Fields(V& v) {
        v("menuLifeType", menuLifeType);
        v("menuIndexType", menuIndexType);
        v("backControl", backControl);
    }

protected:
    void SetLifeStep(MenuLifeStep step) { _lifeStep = step; }
    engine::Canvas* OwnCanvas() const;
    void NotifyOpening();
    void NotifyLive();
    void NotifyClosing();
    void NotifyStateChange();

private:
    MenuLifeStep _lifeStep = MenuLifeStep::Dead;
    int _state = 0;
    engine::Ref<engine::Transform> _transform;
};

}  // namespace QXPackage

template <>
struct engine::EnumNames<QXPackage::MenuLifeType> {
    static constexpr std::array<std::pair<std::string_view, QXPackage::MenuLifeType>, 3> entries{
        {{"Stay", QXPackage::MenuLifeType::Stay},
         {"Instant", QXPackage::MenuLifeType::Instant},
         {"CanvasLive", QXPackage::MenuLifeType::CanvasLive}}};
};
template <>
struct engine::EnumNames<QXPackage::MenuIndexType> {
    static constexpr std::array<std::pair<std::string_view, QXPackage::MenuIndexType>, 2> entries{
        {{"Stay", QXPackage::MenuIndexType::Stay}, {"AlwaysTop", QXPackage::MenuIndexType::AlwaysTop}}};
};
template <>
struct engine::EnumNames<QXPackage::MenuBackEventControlType> {
    static constexpr std::array<std::pair<std::string_view, QXPackage::MenuBackEventControlType>, 3> entries{
        {{"NoBackEvent", QXPackage::MenuBackEventControlType::NoBackEvent},
         {"CloseMenu", QXPackage::MenuBackEventControlType::CloseMenu},
         {"InvokeBackEvent", QXPackage::MenuBackEventControlType::InvokeBackEvent}}};
};
