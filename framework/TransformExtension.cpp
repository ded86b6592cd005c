/*
 * Sets local and world placement of transforms, empties or fills holders with copies of a
 * template, and orders transforms by their place in the tree. The filling calls either reuse
 * children whose name matches the template or instantiate a new copy, and both ways end in Reset,
 * so the object returned sits at the holder's origin. Reuse goes through KeepMatching, which also
 * destroys the children that do not match. Nothing is stored between calls; all state lives in the
 * transforms passed in.
 */
#include "framework/TransformExtension.h"

#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace QXPackage {
namespace {

// Sibling indices from the root (its index among the scene's roots) down to t.
std::vector<int> HierarchyPath(const engine::Transform* t) {
    std::vector<int> path;
    // Walking up meets the deepest index first, so each one is inserted at the front to leave the
    // root's index at position 0.
    for (; t; t = t->parent()) path.insert(path.begin(), t->GetSiblingIndex());
    return path;
}

std::string WithoutCloneSuffix(std::string name) {
    const std::string suffix = "(clone)";
    // Searches again after each erase until none is left, so "Tree(clone)(clone)" becomes "Tree".
    for (size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix))
        name.erase(at, suffix.size());
    return name;
}

// Keeps every child that matches, not just one, and returns the first in sibling order. With no
// match it returns null after requesting destruction of all children, and the caller then makes a
// new copy. The template must not be null; both callers check that first.
engine::SceneObject* KeepMatching(engine::Transform* holder, const engine::SceneObject* templ) {
    engine::SceneObject* first = nullptr;
    for (int i = holder->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = holder->GetChild(i);
        engine::SceneObject* obj = child->sceneObject();
        if (WithoutCloneSuffix(obj->name()) == templ->name()) {
            obj->SetActive(true);
            TransformExtension::Reset(child);
            first = obj;  // walking backwards, the last kept is the first in order
        } else {
            engine::Destroy(obj);
        }
    }
    return first;
}

}  // namespace

void TransformExtension::Reset(engine::Transform* trans) {
    trans->setLocalScale(glm::vec3(1));
    trans->setLocalEulerAngles(glm::vec3(0));
    trans->setLocalPosition(glm::vec3(0));
}

void TransformExtension::MatchLocalCoodi(engine::Transform* trans, const engine::Transform* target) {
    trans->setLocalPosition(target->localPosition());
    trans->setLocalRotation(target->localRotation());
    trans->setLocalScale(target->localScale());
}

void TransformExtension::MatchCoodiExceptScale(engine::Transform* trans, const engine::Transform* target) {
    trans->setPosition(target->position());
    trans->setRotation(target->rotation());
}

void TransformExtension::MatchCoodi(engine::Transform* trans, const engine::Transform* target) {
    // World position and rotation do not depend on the scale set afterwards, so the scale can be
    // worked out separately below.
    MatchCoodiExceptScale(trans, target);
    if (!trans->parent()) {
        // Without a parent the local scale is the world scale, so the target's value is taken per
        // axis.
        trans->setLocalScale(target->lossyScale());
    } else {
        // The ratio of the vector lengths gives one factor for all axes: a target at world scale 2
        // under a parent at world scale 4 gives 0.5. Differences between axes and negative signs
        // are lost. The parent's world scale must not be zero, as it is the divisor.
        float s = glm::length(target->lossyScale()) / glm::length(trans->parent()->lossyScale());
        trans->setLocalScale(glm::vec3(s));
    }
}

engine::Transform* TransformExtension::SetParentAndPosRot(engine::Transform* trans, engine::Transform* parent,
                                                          const glm::vec3& pos, const glm::vec3& rot) {
    // The parent comes first because the local values set below are relative to it.
    trans->SetParent(parent, false);
    trans->setLocalPosition(pos);
    trans->setLocalEulerAngles(rot);
    trans->setLocalScale(glm::vec3(1));
    return trans;
}

engine::RectTransform* TransformExtension::SetParentAndAnchoredPos(engine::RectTransform* trans,
                                                                   engine::Transform* parent,
                                                                   const glm::vec2& pos) {
    trans->transform()->SetParent(parent, false);
    trans->anchoredPosition = pos;
    trans->transform()->setLocalEulerAngles(glm::vec3(0));
    trans->transform()->setLocalScale(glm::vec3(1));
    return trans;
}

engine::Transform* TransformExtension::InstanceAndReset(engine::Transform* trans, engine::Transform* parent,
                                                        const glm::vec3& pos) {
    // The copy keeps the source's local rotation; only position and scale are replaced, by pos and
    // 1.
    engine::SceneObject* copy = engine::Instantiate(trans->sceneObject(), parent);
    if (!copy) return nullptr;
    engine::Transform* t = copy->transform();
    t->setLocalPosition(pos);
    t->setLocalEulerAngles(trans->localEulerAngles());
    t->setLocalScale(glm::vec3(1));
    return t;
}

void TransformExtension::Clear(engine::Transform* trans) {
    for (int i = trans->childCount() - 1; i >= 0; --i) engine::Destroy(trans->GetChild(i)->sceneObject());
}

void TransformExtension::ClearImmediate(engine::Transform* trans) {
    // Immediate destruction shortens the child list during the loop, so counting down keeps the
    // remaining indices valid.
    for (int i = trans->childCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(trans->GetChild(i)->sceneObject());
}

void TransformExtension::DisableChild(engine::Transform* trans) {
    for (int i = trans->childCount() - 1; i >= 0; --i) trans->GetChild(i)->sceneObject()->SetActive(false);
}

int TransformExtension::CompareHierchyIndex(const engine::Transform* a, const engine::Transform* b) {
    if (a == b) return 0;
    auto pa = HierarchyPath(a), pb = HierarchyPath(b);
    // The first differing index decides: [0,2,1] comes before [0,3].
    for (size_t i = 0; i < pa.size() && i < pb.size(); ++i)
        if (pa[i] != pb[i]) return pa[i] < pb[i] ? -1 : 1;
    if (pa.size() == pb.size()) return 0;
    // One path is the start of the other, so the shorter one is the ancestor and comes first:
    // [0,2] before [0,2,1].
    return pa.size() < pb.size() ? -1 : 1;
}

engine::SceneObject* TransformExtension::FillObject(engine::Transform* holder,
                                                    const engine::SceneObject* templ, bool dontTouchSameObj) {
    // Tested before anything is cleared, so a null template leaves the holder's children as they
    // are.
    if (!templ) return nullptr;
    if (dontTouchSameObj) {
        if (engine::SceneObject* kept = KeepMatching(holder, templ)) return kept;
    } else {
        // This destruction waits for the end of the frame, so the old children can still be found
        // under the holder beside the new copy until then.
        Clear(holder);
    }
    engine::SceneObject* copy = engine::Instantiate(templ, holder);
    if (copy) Reset(copy->transform());
    return copy;
}

engine::SceneObject* TransformExtension::FillObjectFromAssetBundle(engine::Transform* holder,
                                                                   const engine::SceneObject* templ,
                                                                   bool dontTouchSameObj) {
    return FillObject(holder, templ, dontTouchSameObj);
}

engine::SceneObject* TransformExtension::AttachObject(engine::Transform* holder,
                                                      const engine::SceneObject* templ,
                                                      const std::string& layerName, bool dontTouchSameObj) {
    if (!templ) return nullptr;
    // A kept child returns here and does not get the named layer; only a new copy does.
    if (dontTouchSameObj)
        if (engine::SceneObject* kept = KeepMatching(holder, templ)) return kept;
    engine::SceneObject* copy = engine::Instantiate(templ, nullptr);
    if (!copy) return nullptr;
    copy->setLayer(engine::LayerMask::NameToLayer(layerName));
    copy->transform()->SetParent(holder, false);
    Reset(copy->transform());
    return copy;
}

void RectTransformExtension::AnchoredPositionX(engine::RectTransform* t, float x) {
    t->anchoredPosition.x = x;
}
void RectTransformExtension::AnchoredPositionY(engine::RectTransform* t, float y) {
    t->anchoredPosition.y = y;
}
void RectTransformExtension::AnchoredPositionXOffset(engine::RectTransform* t, float d) {
    t->anchoredPosition.x += d;
}
void RectTransformExtension::AnchoredPositionYOffset(engine::RectTransform* t, float d) {
    t->anchoredPosition.y += d;
}

}  // namespace QXPackage
