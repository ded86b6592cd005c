// The hangar's 3D showcase of the selected design: the design's showcase
// model with its parts, spun by drags, with a short camera pull-back on each
// new selection. Its spin is what the hangar tabs' drags turn.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/Range.h"
#include "framework/ui/MenuImmediatly.h"

namespace QXPackage::Vorlane {

class DragSpin;
class ShipModel;
class UnitData;

class MeunOwnedShipShowcase : public MenuImmediatly<MeunOwnedShipShowcase> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MeunOwnedShipShowcase";

    static inline std::string _CurrentShip;
    static inline std::shared_ptr<UnitData> _CurrentShipData;
    static inline engine::Ref<DragSpin> _Spin;

    engine::Ref<engine::Transform> _aShowcase;
    engine::Ref<DragSpin> _spin;
    engine::Ref<engine::Transform> _aCamDist;
    Range _camDistAnim{-1, 0};
    engine::Ease _camDistAnimEase = engine::Ease::OutQuad;
    float _camDistAnimDur = 0.4f;
    std::shared_ptr<ShipModel> _model;

    void OnEnable() override;
    void OnDisable() override;
    void OnSelect(const std::string& shipId);
    void UpdateUI();

    template <class V>
    void Fields(V& v) {
        MenuImmediatly<MeunOwnedShipShowcase>::Fields(v);
        v("_aShowcase", _aShowcase);
        v("_spin", _spin);
        v("_aCamDist", _aCamDist);
        v("_camDistAnim", _camDistAnim);
        v("_camDistAnimEase", _camDistAnimEase);
        v("_camDistAnimDur", _camDistAnimDur);
    }

private:
    engine::TweenPtr _tween;
    bool _listening = false;
};

// Starts the camera pull-back of a showcase: from (0, 0, range.min) to z = range.max.
engine::TweenPtr PullBackCamera(engine::Transform* camDist, engine::TweenPtr running, const Range& range,
                                float seconds, engine::Ease ease);

}  // namespace QXPackage::Vorlane
