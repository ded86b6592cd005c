// A label's font, material, size and line spacing by language. On its first
// use it captures them from the label on its object (a UI text, else a 3D text
// mesh); the default language restores the captured values, and any other
// language applies the component's own option for it (opt) over the language's
// option from the localisation service: size = floor(captured size x scale),
// line spacing as set, else the captured one. A font or material that neither
// option sets keeps the captured one. Applied on every enable and on "OnLocalize".
//
// The engine has one kind of UI label; a template may still say RichTextGUI to
// have it treated as a rich-text label (its material follows the component's
// own option only). Rich-text 3D labels do not exist here.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "framework/LocalOption.h"

namespace QXPackage {

class FontReplace : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.FontReplace";

    enum class TextType : int { TextType = 0, TextMeshType = 1, RichTextGUI = 2, RichText3D = 3 };

    TextType textType = TextType::TextType;
    std::string defaultLanCode = "english";
    std::vector<LocalOption> opt;

    float initSize = 0;
    float initLineSpace = 0;
    std::string initFont;
    std::shared_ptr<engine::Material> initMat;
    std::string initFontAsset;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::TextMesh> textMesh;
    engine::Ref<engine::Text> richTextGUI;
    bool isInited = false;

    void Awake() override;
    void OnEnable() override;
    void OnLocalize();

    template <class V>
    void Fields(V& v) {
        v("textType", textType);
        v("defaultLanCode", defaultLanCode);
        v("opt", opt);
    }

private:
    void Capture();
    void Apply();
    void SetFont(const std::string& font, const std::shared_ptr<engine::Material>& material, float size,
                 float lineSpacing);
    // The captured label: no label of any kind leaves nothing to change.
    bool captured_ = false;
};

}  // namespace QXPackage
