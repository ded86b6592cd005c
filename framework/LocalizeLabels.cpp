/*
 * Finds, reads and writes the labels of the localised components, which pass their own references
 * in and keep no other link to this code.
 */
#include "framework/LocalizeLabels.h"

#include "engine/core/SceneObject.h"

namespace QXPackage {

void LocalizeLabels::ShowFirst(engine::Text* tm, engine::Text* lbl, engine::TextMesh* mesh,
                               const std::string& text) {
    if (tm)
        tm->text = text;
    else if (lbl)
        lbl->text = text;
    else if (mesh)
        mesh->text = text;
}

void LocalizeLabels::ShowAll(engine::Text* tm, engine::Text* lbl, engine::TextMesh* mesh,
                             const std::string& text) {
    if (tm) tm->text = text;
    if (lbl) lbl->text = text;
    if (mesh) mesh->text = text;
}

std::string LocalizeLabels::LastText(engine::Text* tm, engine::Text* lbl, engine::TextMesh* mesh) {
    std::string text;
    // A present label overrides even with an empty text: "A" on tm and "" on lbl give "".
    if (tm) text = tm->text;
    if (lbl) text = lbl->text;
    if (mesh) text = mesh->text;
    return text;
}

void LocalizeLabels::FillFromObject(const engine::Component& owner, engine::Ref<engine::Text>& tm,
                                    engine::Ref<engine::Text>& lbl, engine::Ref<engine::TextMesh>* mesh) {
    // One label already set is enough to leave the others alone.
    if (tm || lbl || (mesh && *mesh)) return;
    engine::SceneObject* o = owner.sceneObject();
    if (!o) return;
    // A Text found here goes to tm, not lbl; the mesh is looked for only when there is no Text.
    if (auto* t = o->GetComponent<engine::Text>())
        tm = t;
    else if (mesh)
        *mesh = o->GetComponent<engine::TextMesh>();
}

}  // namespace QXPackage
