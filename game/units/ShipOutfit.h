// The cosmetic parts of a design on a ship model: one object per part record
// under the model's part anchor ("model/aCustomize") and, for a mirrored part,
// a copy under the mirror anchor ("model/aCustomizeMirror", whose negative x
// scale reflects it across the model's centre plane). The record is the only
// state: the objects are rebuilt from it and named by the part's unique number.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/data/ShipCustomInfo.h"

namespace QXPackage::Vorlane {

class ShipOutfit : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ShipOutfit";

    engine::Ref<engine::Transform> _customPartsAnchor;
    engine::Ref<engine::Transform> _customPartsMirrorXAnchor;
    int _cachedPartsUid = -1;
    engine::Ref<engine::Transform> _cachedPartsTransform;
    engine::Ref<engine::Transform> _cachedPartsMirrorTransform;
    std::shared_ptr<ShipCustomInfo> _customInfo;
    float _customPartsScale = 3;

    void InitCustomizeData(std::shared_ptr<ShipCustomInfo> customInfo);
    void PartsUpdate();
    engine::Transform* GetPartTransform(int uid, engine::Transform*& mirrorTransform) const;
    engine::Transform* GetCustomizeParts(int uid, engine::Transform*& mirrorParts);
    engine::Transform* GetPartMirrorTransform(int uid) const;
    void RemoveObject(int uid);
    engine::Transform* MakeMirrorObject(int uid);
    void RemoveMirrorObject(int uid);
    void HighlightParts(int uid);
    void DisableAllHighlight();
    void ChangeLayer(const std::string& layerName);
    void AlignShipToCenter() {}
    // Authoring command for templates: finds the two anchors under "model" and sizes them.
    void GrabCustomAnchor();

    template <class V>
    void Fields(V& v) {
        v("_customPartsAnchor", _customPartsAnchor);
        v("_customPartsMirrorXAnchor", _customPartsMirrorXAnchor);
        v("_customPartsScale", _customPartsScale);
    }

private:
    // The anchors, looked up under "model" when the template did not name them.
    engine::Transform* PartAnchor();
    engine::Transform* MirrorAnchor();
    engine::Transform* PlacePart(engine::Transform* anchor, const CustomPartInfo& part);
};

}  // namespace QXPackage::Vorlane
