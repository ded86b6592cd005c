// Keeps one UI element over each chapter marker of the chapter map: element i
// stands for chapter i, fades and shrinks with the distance from the selected
// chapter, and the selected one carries the focus highlight.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage::Vorlane {

class UICampaignUITrailToMarker : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UICampaignUITrailToMarker";

    std::vector<engine::Ref<engine::RectTransform>> _ui;
    std::vector<engine::Ref<engine::SceneObject>> _focus;
    std::vector<engine::Ref<engine::CanvasGroup>> _canvasGroup;
    engine::Ref<engine::Camera> _uiCam;
    engine::Ref<engine::Camera> _mainCam;
    glm::vec2 _screenSize{1280, 720};
    int _selectIndex = 0;
    int _testIndex = 0;
    engine::Ref<engine::RectTransform> panelRect;

    // Selects the chapter and flies the chapter map's camera rig to its marker.
    void MoveToPoint(int index);
    // Places, fades and scales every element for the current selection.
    void Follow();
    // The opacity of the element over chapter i.
    static float Opacity(int index, int selectIndex);

    // The map's camera (the rig's own when none is set) draws while the elements show.
    void DoOnEnable() override;
    void DoOnDisable() override;
    void OnUpdate(float, float, float, float) override { Follow(); }
    void OnFixedUpdate(float, float, float, float) override { Follow(); }
    void OnLateUpdate(float, float, float, float) override { Follow(); }

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_ui", _ui);
        v("_focus", _focus);
        v("_canvasGroup", _canvasGroup);
        v("_uiCam", _uiCam);
        v("_mainCam", _mainCam);
        v("_testIndex", _testIndex);
    }
};

}  // namespace QXPackage::Vorlane
