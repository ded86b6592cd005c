// The parts editor's transform editor for the current part: move, rotate or
// scale it by step buttons (1 unit, 1 degree, 0.1) or by dragging the axis
// handles, and switch its mirrored copy on the other side. Positions stay in
// the class's box and scales within the tuning's limit; the end of a drag
// snaps the part to whole units, whole degrees and tenths, inside the same
// limits. Every change is written to the part's record at once.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Tab.h"
#include "game/units/IDragEventReciever.h"

namespace QXPackage::Vorlane {

class CustomPartInfo;
class ShipCustomParts;
class ShipModel;

class UICustomizePartsControl : public engine::Behaviour, public IDragEventReciever {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UICustomizePartsControl";

    // 0 move, 1 rotate, 2 scale; kept between openings.
    static inline int _Mode = 0;

    engine::Ref<Tab> _modeState;
    engine::Ref<engine::Text> _tX, _tY, _tZ;
    engine::Ref<engine::Image> _icon;
    float _dragMoveSpeed = 0.5f;
    float _dragRotSpeed = 0.5f;
    float _dragScaleSpeed = 0.05f;
    engine::Ref<engine::SceneObject> _oMirror;
    engine::Ref<engine::SceneObject> _oUniformScale;
    std::shared_ptr<CustomPartInfo> _partsInfo;
    std::shared_ptr<ShipCustomParts> _parts;
    std::shared_ptr<ShipModel> _model;
    engine::Ref<engine::Transform> _currentSelectedPartsTransform;
    engine::Ref<engine::Transform> _currentSelectedPartsMirrorTransform;

    // "0.00" as the value texts show it (halves away from zero).
    static std::string ValueText(float value);

    void OnEnable() override;
    void UpdateControl();
    void OnButtonSelectMove();
    void OnButtonSelectRotation();
    void OnButtonSelectScale();
    void OnButtonX_Down();
    void OnButtonX_Up();
    void OnButtonY_Down();
    void OnButtonY_Up();
    void OnButtonZ_Down();
    void OnButtonZ_Up();
    // Mode 0 adds to the current value; any other mode sets it.
    void EditMove(float x, float y, float z, int mode);
    void EditRot(float x, float y, float z, int mode);
    void EditScale(float x, float y, float z, int mode);
    void OnButtonToggleMirror();
    void OnButtonConfirm();
    void OnButtonRemove();

    void BeginDragEvent(const std::string& id, engine::PointerEventData& data) override;
    void DragEvent(const std::string& id, engine::PointerEventData& data) override;
    void EndDragEvent(const std::string& id, engine::PointerEventData& data) override;

    // The nearest value inside the class's box, axis by axis.
    glm::vec3 ClampPosition(glm::vec3 p) const;
    // Each axis into [-limit, limit] of the tuning's largest scale.
    static glm::vec3 ClampScale(glm::vec3 s);

    template <class V>
    void Fields(V& v) {
        v("_modeState", _modeState);
        v("_tX", _tX);
        v("_tY", _tY);
        v("_tZ", _tZ);
        v("_icon", _icon);
        v("_dragMoveSpeed", _dragMoveSpeed);
        v("_dragRotSpeed", _dragRotSpeed);
        v("_dragScaleSpeed", _dragScaleSpeed);
        v("_oMirror", _oMirror);
        v("_oUniformScale", _oUniformScale);
    }

private:
    void Step(int axis, float sign);
    void Snap();
    // The values the record holds for the mode, when the part has no object.
    glm::vec3 Values() const;
    void ShowValues();
    // Leaving the editor: highlights off, camera back on the ship, "BACK".
    void Leave();
};

}  // namespace QXPackage::Vorlane
