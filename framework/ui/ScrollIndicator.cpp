/*
 * Shows and hides the arrows by comparing the content's x with two thresholds. Init works out the
 * right one from the canvas and content widths, so it has to run again when either width changes.
 */
#include "framework/ui/ScrollIndicator.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/MenuPanel.h"

namespace QXPackage {

ENGINE_REFLECT(ScrollIndicator) {
    type.Method("Init", &ScrollIndicator::Init);
    type.Method("UpdateScrollSideArrow", &ScrollIndicator::UpdateScrollSideArrow);
}

namespace {

void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

void ScrollIndicator::OnEnable() {
    Init();
}

void ScrollIndicator::Init() {
    MenuManager* menus = MenuManager::Instance();
    MenuPanel* panel = menus ? menus->mainMenuPanel.get() : nullptr;
    categoryScrollWidth = panel ? panel->_CanvasSize().x : 0;
    const float contentWidth = contents ? contents->CanvasRect().width : 0;
    // A canvas 1000 wide with content 1500 wide gives 1000 - 1500 + 100 = -400: at x = 0 the right
    // arrow shows, and below -400 it hides.
    categoryScrollRightX = categoryScrollWidth - contentWidth + 100;
}

void ScrollIndicator::UpdateScrollSideArrow() {
    if (!contents) return;
    const float x = contents->anchoredPosition.x;
    if (x < -100)
        Show(leftArrowObj, true);
    else if (x > -100)
        Show(leftArrowObj, false);
    if (x > categoryScrollRightX)
        Show(rightArrowObj, true);
    else if (x < categoryScrollRightX)
        Show(rightArrowObj, false);
}

}  // namespace QXPackage
