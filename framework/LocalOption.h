// The font option of one language: which font, material and size corrections the
// localised labels apply. An option with an empty localCode counts as none.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace QXPackage {

struct LocalOption {
    static constexpr std::string_view ClassName = "QXPackage.LocalOption";

    enum class FontStyles : int { None = 0, SC = 1 };

    // The language, spelled as in the table's header ("korean").
    std::string localCode;
    // Resource names of the plain-text font and of the rich-text font asset.
    std::string font;
    std::shared_ptr<engine::Material> fontMat;
    std::string fontAsset;
    // 0 or less: not set.
    float defaultFontScale = 0;
    float defaultLineSpacing = 0;
    // Authored only.
    bool isRTL = false;
    // SC asks rich-text labels for small capitals; None clears them.
    FontStyles fontStyle = FontStyles::None;

    // Every field empty.
    static const LocalOption Null;
    bool IsNull() const { return localCode.empty(); }

    template <class V>
    void Fields(V& v) {
        v("localCode", localCode);
        v("font", font);
        v("fontMat", fontMat);
        v("fontAsset", fontAsset);
        v("defaultFontScale", defaultFontScale);
        v("defaultLineSpacing", defaultLineSpacing);
        v("isRTL", isRTL);
        v("fontStyle", fontStyle);
    }
};

}  // namespace QXPackage
