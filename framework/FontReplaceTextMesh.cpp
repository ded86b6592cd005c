/*
 * Captures a text mesh's look in Awake and recomputes it from those values on each enable and
 * "OnLocalize". Apply picks each property on its own and SetFont writes them to the mesh and its
 * renderer.
 */
#include "framework/FontReplaceTextMesh.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Localization.h"

namespace QXPackage {

ENGINE_REFLECT(FontReplaceTextMesh) {
    type.Method("OnLocalize", &FontReplaceTextMesh::OnLocalize);
}

void FontReplaceTextMesh::Awake() {
    lbl = GetComponent<engine::TextMesh>();
    // Without a text mesh lbl stays unset and Apply does nothing; SetFont relies on that check,
    // since it uses lbl untested.
    if (!lbl) return;
    initFont = lbl->font;
    if (auto* r = GetComponent<engine::MeshRenderer>()) initMat = r->sharedMaterial();
    initSize = float(lbl->fontSize);
    initLineSpace = lbl->lineSpacing;
}

void FontReplaceTextMesh::OnEnable() {
    Apply();
}

void FontReplaceTextMesh::OnLocalize() {
    Apply();
}

void FontReplaceTextMesh::SetFont(const std::string& font, const std::shared_ptr<engine::Material>& material,
                                  float size, float lineSpacing) {
    lbl->font = font;
    if (auto* r = GetComponent<engine::MeshRenderer>()) {
        if (r->materials.empty())
            r->materials.push_back(material);
        else
            r->materials[0] = material;
    }
    lbl->lineSpacing = lineSpacing;
    lbl->fontSize = int(std::floor(size));
}

void FontReplaceTextMesh::Apply() {
    if (!lbl) return;
    const std::string& language = Localization::language();
    if (language == defaultLanCode) {
        SetFont(initFont, initMat, initSize, initLineSpace);
        return;
    }
    // The option is looked up for this language and held as a local copy, while c points into opt.
    const LocalOption g = Localization::GetLocalOption(language);
    const LocalOption* c = nullptr;
    for (auto& o : opt)
        if (!o.IsNull() && o.localCode == language) {
            c = &o;
            break;
        }
    const bool hasG = !g.IsNull();
    if (!hasG && !c) return;

    std::string font = (c && !c->font.empty()) ? c->font : g.font;
    if (font.empty()) font = initFont;
    // The component's own fontMat is not consulted, even where its font is used.
    std::shared_ptr<engine::Material> material = g.fontMat ? g.fontMat : initMat;

    float lineSpacing = initLineSpace;
    if (c && c->defaultLineSpacing > 0)
        lineSpacing = c->defaultLineSpacing;
    else if (hasG && g.defaultLineSpacing > 0)
        lineSpacing = g.defaultLineSpacing;
    float scale = 1;
    // The own scale goes first if positive: captured size 50, own scale 0 and language scale 0.75
    // give 37.5, which SetFont floors to 37.
    if (c && c->defaultFontScale > 0)
        scale = c->defaultFontScale;
    else if (hasG && g.defaultFontScale > 0)
        scale = g.defaultFontScale;
    SetFont(font, material, initSize * scale, lineSpacing);
}

}  // namespace QXPackage
