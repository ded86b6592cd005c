/*
 * Projects the world anchors of the stage marker rig onto the canvas and styles the matching UI
 * elements by their distance from the selected index. DoOnEnable collects the panel, canvas size
 * and camera that Follow needs, and MoveToPoint changes the selection. Follow writes absolute
 * values, so running it several times a frame adds no drift.
 */
#include "game/screens/frontend/UICampaignUITrailToMarker.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"
#include "game/screens/frontend/CampaingStageMarker.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UICampaignUITrailToMarker) {
    type.Method("MoveToPoint", &UICampaignUITrailToMarker::MoveToPoint);
}

void UICampaignUITrailToMarker::DoOnEnable() {
    if (auto* menus = MenuManager::Instance(); menus && menus->mainMenuPanel) {
        panelRect = menus->mainMenuPanel->_Rect();
        _screenSize = menus->mainMenuPanel->_CanvasSize();
    }
    // Looked up just while no camera is set, then kept, so DoOnDisable switches off the same
    // camera.
    if (!_mainCam)
        if (auto* rig = CampaingStageMarker::Instance(); rig && rig->_aDist)
            _mainCam = rig->_aDist->sceneObject()->GetComponentInChildren<engine::Camera>(true);
    if (_mainCam) _mainCam->sceneObject()->SetActive(true);
}

void UICampaignUITrailToMarker::DoOnDisable() {
    if (_mainCam) _mainCam->sceneObject()->SetActive(false);
}

// The index is stored even without a rig, so fading and focus still follow the selection.
void UICampaignUITrailToMarker::MoveToPoint(int index) {
    _selectIndex = index;
    if (auto* rig = CampaingStageMarker::Instance()) rig->MoveToPoint(index);
}

// Distance 0 gives 1, distance 1 gives 0.5, and from distance 2 on the clamp holds it at 0.
float UICampaignUITrailToMarker::Opacity(int index, int selectIndex) {
    return std::clamp(1.0f - 0.5f * float(std::abs(index - selectIndex)), 0.0f, 1.0f);
}

void UICampaignUITrailToMarker::Follow() {
    CampaingStageMarker* rig = CampaingStageMarker::Instance();
    glm::vec2 screen(float(std::max(1, engine::Application::screenWidth())),
                     float(std::max(1, engine::Application::screenHeight())));
    glm::vec2 panel = panelRect ? glm::vec2(panelRect->transform()->localPosition()) : glm::vec2(0);
    for (size_t i = 0; i < _ui.size(); ++i) {
        engine::RectTransform* ui = _ui[i].get();
        if (!ui) continue;
        if (rig && _mainCam && i < rig->_posList.size())
            if (engine::Transform* anchor = rig->_posList[i]._anchor.get()) {
                glm::vec3 s = _mainCam->WorldToScreenPoint(anchor->position());
                glm::vec2 viewport(s.x / screen.x, s.y / screen.y);
                // The canvas origin is its centre, hence the 0.5. At viewport x 0.75 on a 1280
                // wide canvas this gives 0.25 * 1280 = 320, less the panel's own offset.
                ui->anchoredPosition = (viewport - glm::vec2(0.5f)) * _screenSize - panel;
            }
        float alpha = Opacity(int(i), _selectIndex);
        if (i < _canvasGroup.size() && _canvasGroup[i]) _canvasGroup[i]->alpha = alpha;
        ui->sceneObject()->SetActive(true);
        if (i < _focus.size() && _focus[i]) _focus[i]->SetActive(int(i) == _selectIndex);
        float scale = 0.5f + 0.5f * alpha;
        ui->transform()->setLocalScale({scale, scale, scale});
    }
}

}  // namespace QXPackage::Vorlane
