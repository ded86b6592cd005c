// The view in which the parts editor shows one design's model: the design's
// showcase model under the view's anchor with its part record, centred on the
// anchor by its bounds, and the camera centre following the anchor or a
// chosen part. The statics describe the one design being edited.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/QXAction.h"
#include "framework/UpdatableSingletone.h"
#include "game/data/ShipCustomInfo.h"
#include "game/units/DragSpin.h"

namespace QXPackage::Vorlane {

class ShipModel;
class ShipOutfit;

class ShipCustomize : public UpdatableSingletone<ShipCustomize> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ShipCustomize";

    static std::string _CurrentShip;
    static int _CurrentPartsUID;
    static QXAction<> _OnPartsListChange;
    static std::shared_ptr<ShipCustomInfo> _CurrentCustomizeData;
    static engine::Ref<ShipOutfit> _CurrentOutfit;

    engine::Ref<engine::Transform> _anchor;
    engine::Ref<DragSpin> _dragSpin;
    engine::Ref<engine::Transform> _aCamCenter;
    engine::Ref<engine::Transform> _camFocusTarget;
    std::shared_ptr<ShipModel> _ship;
    engine::TweenPtr _tweenCenterAlign;

    static void Init();
    void InitCustomize();
    // The player's design's part record, made empty and kept on the design when
    // missing; null when the player has no such design.
    static std::shared_ptr<ShipCustomInfo> GetShipCustomize(const std::string& shipId);
    static std::shared_ptr<CustomPartInfo> _CurrentParts();
    static std::shared_ptr<CustomPartInfo> AppendNewPart(const std::string& partsId);
    static void RemoveParts(int uid);
    void AlignShipToCenter(float tweenTime);
    void SetCamFocusTarget(engine::Transform* target) { _camFocusTarget = target; }

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_anchor", _anchor);
        v("_dragSpin", _dragSpin);
        v("_aCamCenter", _aCamCenter);
        v("_camFocusTarget", _camFocusTarget);
    }
};

}  // namespace QXPackage::Vorlane
