// A 3D text mesh's font, material, size and line spacing by language, as
// FontReplace does for any label: captured when the component is created,
// restored in the default language, otherwise taken from the component's own
// option (opt) over the language's option. The material always follows the
// language's option; a font or material that no option sets keeps the
// captured one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "framework/LocalOption.h"

namespace QXPackage {

class FontReplaceTextMesh : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.FontReplaceTextMesh";

    std::string defaultLanCode = "english";
    std::vector<LocalOption> opt;
    std::string initFont;
    std::shared_ptr<engine::Material> initMat;
    float initSize = 0;
    float initLineSpace = 0;
    engine::Ref<engine::TextMesh> lbl;

    void Awake() override;
    void OnEnable() override;
    void OnLocalize();

    template <class V>
    void Fields(V& v) {
        v("defaultLanCode", defaultLanCode);
        v("opt", opt);
    }

private:
    void Apply();
    void SetFont(const std::string& font, const std::shared_ptr<engine::Material>& material, float size,
                 float lineSpacing);
};

}  // namespace QXPackage
