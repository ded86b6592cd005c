/*
 * Keeps a row of UI cards over the stage points of the 3D map. DoOnEnable caches the panel rect
 * and canvas size and switches the map camera on, DoOnDisable switches it off, and Follow uses
 * these cached values to place, fade and scale the cards. MoveToPoint records the selected index
 * that Follow measures its fade from, and sends the marker to the same point.
 */
#include "game/screens/frontend/UIStageUITrailToMarker.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/StageMarker.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIStageUITrailToMarker) {
    type.Method("MoveToPoint", &UIStageUITrailToMarker::MoveToPoint);
}

void UIStageUITrailToMarker::DoOnEnable() {
    if (auto* menus = MenuManager::Instance(); menus && menus->mainMenuPanel) {
        panelRect = menus->mainMenuPanel->_Rect();
        _screenSize = menus->mainMenuPanel->_CanvasSize();
    }
    if (!_mainCam)
        if (auto* rig = StageMarker::Instance(); rig && rig->_aCam)
            _mainCam = rig->_aCam->sceneObject()->GetComponentInChildren<engine::Camera>(true);
    if (_mainCam) _mainCam->sceneObject()->SetActive(true);
}

void UIStageUITrailToMarker::DoOnDisable() {
    if (_mainCam) _mainCam->sceneObject()->SetActive(false);
}

void UIStageUITrailToMarker::MoveToPoint(int index) {
    _selectIndex = index;
    if (auto* marker = StageMarker::Instance()) marker->MoveToPoint(index, true);
}

float UIStageUITrailToMarker::Opacity(int stageIndex, int selectIndex) {
    if (stageIndex < 0) return 0;
    // The selected stage gives 1, its neighbours 0.5, and anything two or more away 0.
    return std::clamp(1.0f - 0.5f * float(std::abs(selectIndex - stageIndex)), 0.0f, 1.0f);
}

void UIStageUITrailToMarker::Follow() {
    auto user = UserData::Instance;
    int c = user ? user->_clearedStageIndex : -1;
    StageMarker* marker = StageMarker::Instance();
    glm::vec2 screen(float(std::max(1, engine::Application::screenWidth())),
                     float(std::max(1, engine::Application::screenHeight())));
    glm::vec2 panel = panelRect ? glm::vec2(panelRect->transform()->localPosition()) : glm::vec2(0);
    for (size_t j = 0; j < _ui.size(); ++j) {
        engine::RectTransform* ui = _ui[j].get();
        if (!ui) continue;
        // Card 0 is the next stage and the following cards count back: with c = 4, cards 0, 1 and
        // 2 stand for stages 5, 4 and 3.
        int i = c + 1 - int(j);
        if (marker && _mainCam)
            if (engine::Transform* point = marker->GetPoint(i)) {
                glm::vec3 s = _mainCam->WorldToScreenPoint(point->position());
                glm::vec2 viewport(s.x / screen.x, s.y / screen.y);
                // The viewport runs from 0 to 1, so taking off 0.5 measures from the middle: a
                // point at mid-screen gives (0, 0) before the panel's own offset is removed.
                ui->anchoredPosition = (viewport - glm::vec2(0.5f)) * _screenSize - panel;
            }
        float alpha = Opacity(i, _selectIndex);
        if (j < _canvasGroup.size() && _canvasGroup[j]) _canvasGroup[j]->alpha = alpha;
        ui->sceneObject()->SetActive(true);
        if (j < _focus.size() && _focus[j]) _focus[j]->SetActive(i == _selectIndex);
        // Alpha 1, 0.5 and 0 give scale 1, 0.75 and 0.5.
        float scale = 0.5f + 0.5f * alpha;
        ui->transform()->setLocalScale({scale, scale, scale});
    }
}

}  // namespace QXPackage::Vorlane
