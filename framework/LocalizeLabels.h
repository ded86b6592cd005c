// How the localised components put a text on the labels they know: a
// rich-text label, a UI text and a 3D text mesh, any of them missing.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace QXPackage {

struct LocalizeLabels {
    // Only the first present label, in the order rich-text label, UI text, 3D text mesh.
    static void ShowFirst(engine::Text* tm, engine::Text* lbl, engine::TextMesh* mesh,
                          const std::string& text);
    // Every present label.
    static void ShowAll(engine::Text* tm, engine::Text* lbl, engine::TextMesh* mesh, const std::string& text);
    // Text of the labels, each present one overriding the one before (the last present wins).
    static std::string LastText(engine::Text* tm, engine::Text* lbl, engine::TextMesh* mesh);
    // Labels left empty in the template are taken from the component's own object.
    static void FillFromObject(const engine::Component& owner, engine::Ref<engine::Text>& tm,
                               engine::Ref<engine::Text>& lbl, engine::Ref<engine::TextMesh>* mesh);
};

}  // namespace QXPackage
