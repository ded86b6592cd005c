/*
 * Ties a panel's time in the menu manager's list to its enabled state and collects the menus among
 * its direct children. Disabling takes the panel out of the list but keeps menuPool, which the
 * next enable reuses unless it is empty.
 */
#include "framework/ui/TutorialMenuPanel.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Menu.h"
#include "framework/ui/TutorialMenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(TutorialMenuPanel) {}

engine::Transform* TutorialMenuPanel::_Tf() {
    if (!_tf) _tf = transform();
    return _tf.get();
}

engine::RectTransform* TutorialMenuPanel::_Rect() const {
    return GetComponent<engine::RectTransform>();
}

glm::vec2 TutorialMenuPanel::_CanvasSize() const {
    auto* r = usedCanvas ? usedCanvas->GetComponent<engine::RectTransform>() : nullptr;
    return r ? r->size() : glm::vec2(0.0f);
}

// The canvas size times its local scale: 1000 by 500 at scale 2 gives 2000 by 1000. Zero without a
// canvas.
glm::vec2 TutorialMenuPanel::_ScreenSize() const {
    auto* r = usedCanvas ? usedCanvas->GetComponent<engine::RectTransform>() : nullptr;
    if (!r) return glm::vec2(0.0f);
    glm::vec3 s = r->transform()->localScale();
    return r->size() * glm::vec2(s.x, s.y);
}

void TutorialMenuPanel::OnEnable() {
    Register();
}

void TutorialMenuPanel::OnDisable() {
    // Uses _instance, so disabling a panel does not create a manager.
    if (auto& manager = TutorialMenuManager::_instance) manager->DeregisterMenuPanel(this);
}

void TutorialMenuPanel::Register() {
    if (menuPool.empty()) PrepareMenu();
    TutorialMenuManager::Instance()->RegisterMenuPanel(this);
}

void TutorialMenuPanel::PrepareMenu() {
    menuPool.clear();
    for (auto* child : _Tf()->children())
        if (Menu* m = child->sceneObject()->GetComponent<Menu>()) menuPool.emplace_back(m);
}

// The copy is not added to menuPool: FindMenu misses it until PrepareMenu runs again, while
// CloseAllMenu sees it as a child.
engine::Transform* TutorialMenuPanel::AttachTemplate(const engine::SceneObject* objectTemplate) {
    if (!objectTemplate) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(objectTemplate, _Tf());
    return copy ? copy->transform() : nullptr;
}

}  // namespace QXPackage
