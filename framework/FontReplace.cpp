/*
 * Captures a label's original look once and from then on derives each language's look from it.
 * Enabling and "OnLocalize" both lead to Apply, which captures if needed, chooses font, material,
 * spacing and scale separately, and hands them to SetFont, the one place that writes to the label.
 */
#include "framework/FontReplace.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"

namespace QXPackage {

ENGINE_REFLECT(FontReplace) {
    type.Method("OnLocalize", &FontReplace::OnLocalize);
}

namespace {

// The component's own option for the language, or none.
const LocalOption* OwnOption(const std::vector<LocalOption>& opt, const std::string& language) {
    // The first matching entry wins; later ones for the same language are not reached.
    for (auto& o : opt)
        if (!o.IsNull() && o.localCode == language) return &o;
    return nullptr;
}

engine::MeshRenderer* RendererOf(engine::TextMesh* mesh) {
    return mesh ? mesh->GetComponent<engine::MeshRenderer>() : nullptr;
}

}  // namespace

// Makes the next Apply capture from the label again.
void FontReplace::Awake() {
    isInited = false;
}

void FontReplace::OnEnable() {
    Apply();
}

void FontReplace::OnLocalize() {
    Apply();
}

void FontReplace::Capture() {
    // Set even when no label is found, so the search is not repeated; captured_ then stays false
    // and Apply stops there.
    isInited = true;
    engine::SceneObject* o = sceneObject();
    if (auto* label = o->GetComponent<engine::Text>()) {
        // RichTextGUI is the only preset kind that counts; otherwise the label found decides
        // textType.
        if (textType == TextType::RichTextGUI) {
            richTextGUI = label;
            initFontAsset = label->font;
            initMat = label->fontMaterial;
        } else {
            textType = TextType::TextType;
            text = label;
            initFont = label->font;
        }
        // With best fit on, the upper size limit is captured as the size, and SetFont writes the
        // scaled value back to that limit for a plain text label.
        initSize = label->resizeTextForBestFit ? label->resizeTextMaxSize : label->fontSize;
        initLineSpace = label->lineSpacing;
        captured_ = true;
    } else if (auto* mesh = o->GetComponent<engine::TextMesh>()) {
        textType = TextType::TextMeshType;
        textMesh = mesh;
        initFont = mesh->font;
        if (auto* r = RendererOf(mesh)) initMat = r->sharedMaterial();
        initSize = float(mesh->fontSize);
        initLineSpace = mesh->lineSpacing;
        captured_ = true;
    }
}

void FontReplace::SetFont(const std::string& font, const std::shared_ptr<engine::Material>& material,
                          float size, float lineSpacing) {
    const float whole = std::floor(size);
    if (textType == TextType::TextType && text) {
        text->font = font;
        text->lineSpacing = lineSpacing;
        text->fontSize = whole;
        if (text->resizeTextForBestFit) text->resizeTextMaxSize = whole;
    } else if (textType == TextType::RichTextGUI && richTextGUI) {
        richTextGUI->font = font;
        richTextGUI->fontMaterial = material;
        richTextGUI->lineSpacing = lineSpacing;
        richTextGUI->fontSize = whole;
    } else if (textType == TextType::TextMeshType && textMesh) {
        textMesh->font = font;
        if (auto* r = RendererOf(textMesh.get())) {
            // Only the first material slot is replaced; further slots keep theirs.
            if (r->materials.empty())
                r->materials.push_back(material);
            else
                r->materials[0] = material;
        }
        textMesh->lineSpacing = lineSpacing;
        textMesh->fontSize = int(whole);
    }
}

void FontReplace::Apply() {
    if (!isInited) Capture();
    if (!captured_) return;
    const std::string& language = Localization::language();
    const bool rich = textType == TextType::RichTextGUI;
    // Tested before the options, so an opt entry for the default language has no effect.
    if (language == defaultLanCode) {
        SetFont(rich ? initFontAsset : initFont, initMat, initSize, initLineSpace);
        return;
    }
    const LocalOption& g = Localization::currentOption;
    const LocalOption* c = opt.empty() ? nullptr : OwnOption(opt, language);
    const bool hasG = !g.IsNull();
    // With neither option the label is left as it currently is, not reset to the captured values.
    if (!hasG && !c) return;

    // The font (the font asset of the same option for rich text); unset in both keeps the captured one.
    const bool ownFont = c && !c->font.empty();
    std::string font =
        ownFont ? (rich ? c->fontAsset : c->font) : (hasG ? (rich ? g.fontAsset : g.font) : "");
    if (font.empty()) font = rich ? initFontAsset : initFont;

    std::shared_ptr<engine::Material> material = initMat;
    if (textType == TextType::TextMeshType) {
        // The language's material is used only if its option names a font as well; the component's
        // own fontMat plays no part for a text mesh.
        if (hasG && !g.font.empty() && g.fontMat) material = g.fontMat;
    } else if (rich) {
        material = (c && c->fontMat) ? c->fontMat : (richTextGUI ? richTextGUI->fontMaterial : initMat);
    }

    float lineSpacing = initLineSpace;
    // A spacing or scale of 0 or less counts as unset and falls through to the next source.
    if (c && c->defaultLineSpacing > 0)
        lineSpacing = c->defaultLineSpacing;
    else if (hasG && g.defaultLineSpacing > 0)
        lineSpacing = g.defaultLineSpacing;

    float scale = 1;
    if (c && c->defaultFontScale > 0)
        scale = c->defaultFontScale;
    else if (hasG && g.defaultFontScale > 0)
        scale = g.defaultFontScale;
    // Scaling starts from the captured size, so repeated language changes do not add up: 40 at
    // scale 0.5 gives 20 each time.
    SetFont(font, material, initSize * scale, lineSpacing);
}

}  // namespace QXPackage
