/*
 * Builds a ship's part objects from its record and then looks them up, adds or removes them one at
 * a time. PartsUpdate empties both anchors and places the parts again, and each object's name, its
 * unique number in decimal, is the key for later lookups. RemoveObject and the two mirror methods
 * change only the objects, so the next PartsUpdate goes back to what the record says. The const
 * lookups read the anchor fields as they stand, so PartsUpdate has to run first when the template
 * left those fields unset.
 */
#include "game/units/ShipOutfit.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "framework/TransformExtension.h"
#include "framework/Utility.h"
#include "game/data/ShipCustomParts.h"
#include "game/units/Outline.h"

namespace QXPackage::Vorlane {

namespace {

// A live child of that name (a part removed this frame is no longer one).
engine::Transform* ChildNamed(const engine::Transform* anchor, const std::string& name) {
    if (!anchor) return nullptr;
    for (auto* c : anchor->children())
        if (c->sceneObject()->name() == name && !c->sceneObject()->isDestroyPending()) return c;
    return nullptr;
}

glm::vec3 Vec(const QXVector3& v) {
    return {v.x, v.y, v.z};
}

void DestroyPart(engine::Transform* t) {
    if (!t) return;
    // Out of the model at once, so that a merge or a lookup this frame no longer sees it.
    t->SetParent(nullptr, false);
    engine::Destroy(t->sceneObject());
}

}  // namespace

// The found anchor is kept in the field. While the path is missing the search repeats on each call
// and the result is null, which PartsUpdate, PlacePart and ChildNamed all accept.
engine::Transform* ShipOutfit::PartAnchor() {
    if (!_customPartsAnchor) _customPartsAnchor = transform()->Find("model/aCustomize");
    return _customPartsAnchor.get();
}

engine::Transform* ShipOutfit::MirrorAnchor() {
    if (!_customPartsMirrorXAnchor) _customPartsMirrorXAnchor = transform()->Find("model/aCustomizeMirror");
    return _customPartsMirrorXAnchor.get();
}

void ShipOutfit::InitCustomizeData(std::shared_ptr<ShipCustomInfo> customInfo) {
    _customInfo = std::move(customInfo);
    PartsUpdate();
}

// Returns null when the anchor, the table row or the template is missing, so one bad part does not
// stop the others from being placed.
engine::Transform* ShipOutfit::PlacePart(engine::Transform* anchor, const CustomPartInfo& part) {
    if (!anchor) return nullptr;
    std::shared_ptr<ShipCustomParts> row;
    if (ShipCustomParts::dict)
        if (auto it = ShipCustomParts::dict->find(part._partsId); it != ShipCustomParts::dict->end())
            row = it->second;
    engine::SceneObject* templ = row ? engine::Resources::LoadTemplate(row->_template) : nullptr;
    if (!templ) {
        engine::Log::Warningf("ShipOutfit: part {} ({}) has no row or template; it is left out", part._uId,
                              part._partsId);
        return nullptr;
    }
    engine::SceneObject* obj = engine::Instantiate(templ, anchor);
    engine::Transform* t = obj->transform();
    // These values are relative to the anchor, so the same record serves both sides: with anchor
    // scales of 3 and -3, a part at x = 2 lies at 6 under one and at -6 under the other, measured
    // in the anchors' parent space.
    t->setLocalScale(Vec(part._scale));
    t->setLocalPosition(Vec(part._pos));
    t->setLocalEulerAngles(Vec(part._rot));
    // ChildNamed compares this text, so number 12 must become exactly "12" here as it does in the
    // lookups.
    obj->setName(std::to_string(part._uId));
    return t;
}

void ShipOutfit::PartsUpdate() {
    engine::Transform* anchor = PartAnchor();
    engine::Transform* mirror = MirrorAnchor();
    // Runs from the last child down because DestroyPart detaches the child at once, which would
    // shift the indices of those after it.
    for (auto* a : {anchor, mirror})
        if (a)
            for (int i = a->childCount() - 1; i >= 0; --i) DestroyPart(a->GetChild(i));
    // Tested after the clearing, so a null record leaves the ship without parts instead of keeping
    // the old ones.
    if (!_customInfo) return;
    for (const auto& part : _customInfo->_parts) {
        if (!part) continue;
        PlacePart(anchor, *part);
        if (part->_mirrorX) PlacePart(mirror, *part);
    }
}

// Being const, it does not search for the anchors: an unset anchor gives null for its side. The
// mirror result is written in every case, so the caller need not initialise it.
engine::Transform* ShipOutfit::GetPartTransform(int uid, engine::Transform*& mirrorTransform) const {
    const std::string name = std::to_string(uid);
    mirrorTransform = ChildNamed(_customPartsMirrorXAnchor.get(), name);
    return ChildNamed(_customPartsAnchor.get(), name);
}

// Repeated calls for one number are answered from the cache without walking the children.
// Otherwise it searches by name, and a failed search leaves the cache as it was.
engine::Transform* ShipOutfit::GetCustomizeParts(int uid, engine::Transform*& mirrorParts) {
    // Negative numbers skip the cache, since -1 marks it as unfilled. The pending check turns away
    // a part destroyed earlier in the same frame.
    if (uid >= 0 && _cachedPartsUid == uid && _cachedPartsTransform &&
        !_cachedPartsTransform->sceneObject()->isDestroyPending()) {
        mirrorParts = _cachedPartsMirrorTransform.get();
        return _cachedPartsTransform.get();
    }
    const std::string name = std::to_string(uid);
    engine::Transform* found = ChildNamed(PartAnchor(), name);
    mirrorParts = nullptr;
    if (!found) return nullptr;
    mirrorParts = ChildNamed(MirrorAnchor(), name);
    _cachedPartsUid = uid;
    _cachedPartsTransform = found;
    _cachedPartsMirrorTransform = mirrorParts;
    return found;
}

engine::Transform* ShipOutfit::GetPartMirrorTransform(int uid) const {
    return ChildNamed(_customPartsMirrorXAnchor.get(), std::to_string(uid));
}

void ShipOutfit::RemoveObject(int uid) {
    engine::Transform* mirror = nullptr;
    engine::Transform* part = GetPartTransform(uid, mirror);
    DestroyPart(part);
    DestroyPart(mirror);
}

// The old copy goes first, so that two children never share one name under the mirror anchor. It
// goes even when the record has no such part, and the result is then null. The part's _mirrorX
// flag is not consulted.
engine::Transform* ShipOutfit::MakeMirrorObject(int uid) {
    RemoveMirrorObject(uid);
    auto part = _customInfo ? _customInfo->FindParts(uid) : nullptr;
    if (!part) return nullptr;
    return PlacePart(MirrorAnchor(), *part);
}

void ShipOutfit::RemoveMirrorObject(int uid) {
    DestroyPart(GetPartMirrorTransform(uid));
}

void ShipOutfit::HighlightParts(int uid) {
    engine::Transform* mirror = nullptr;
    engine::Transform* part = GetPartTransform(uid, mirror);
    // The check for an existing outline makes repeated calls harmless: a part carries one at most
    // from here.
    for (auto* t : {part, mirror})
        if (t && !t->sceneObject()->GetComponent<Outline>()) t->sceneObject()->AddComponent<Outline>();
}

void ShipOutfit::DisableAllHighlight() {
    for (auto* a : {_customPartsAnchor.get(), _customPartsMirrorXAnchor.get()})
        if (a)
            for (auto* o : a->sceneObject()->GetComponentsInChildren<Outline>(true))
                engine::DestroyImmediate(o);
}

void ShipOutfit::ChangeLayer(const std::string& layerName) {
    Utility::ChangeLayersRecursively(transform(), layerName);
}

void ShipOutfit::GrabCustomAnchor() {
    engine::Transform* model = transform()->Find("model");
    if (!model) return;
    // Divides out the scales of the ship and its model, so the parts end at _customPartsScale
    // overall: 3 with a ship at 2 and a model at 0.5 gives s = 3 / 2 / 0.5 = 3, and 3 * 0.5 * 2 is
    // 3 again. Only x is read, so both scales must be uniform and nonzero.
    float s = _customPartsScale / transform()->localScale().x / model->localScale().x;
    _customPartsAnchor = transform()->Find("model/aCustomize");
    _customPartsMirrorXAnchor = transform()->Find("model/aCustomizeMirror");
    if (_customPartsAnchor) _customPartsAnchor->setLocalScale({s, s, s});
    if (_customPartsMirrorXAnchor) _customPartsMirrorXAnchor->setLocalScale({-s, s, s});
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::ShipOutfit) {
    type.Method("PartsUpdate", &QXPackage::Vorlane::ShipOutfit::PartsUpdate);
    type.Method("GrabCustomAnchor", &QXPackage::Vorlane::ShipOutfit::GrabCustomAnchor);
}
