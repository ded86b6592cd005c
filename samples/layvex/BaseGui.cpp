// The drawing half of the arranging library's Base: GUI colours, the tables
// of pictures, icons and styles, and the layer-mask field.
#include <map>

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/imgui/GUI.h"
#include "engine/render/TextureLoader.h"
#include "samples/layvex/Base.h"

namespace Quenby::Layvex {

using engine::Color;
using engine::GUI;
using engine::GUIContent;
using engine::GUIStyle;

namespace {

// The trailing slash is needed because Picture joins this prefix, the file name and ".png" with
// nothing between them: "move" gives "Quenby/Layvex/move.png".
constexpr const char* Folder = "Quenby/Layvex/";
// Half grey and opaque: the background the toggle colour setters use for a toggle that is not set.
const Color Off{0.5f, 0.5f, 0.5f, 1};

// The three lookup tables behind Tex, Icon and Style, each with its own ids: "pos" is both a
// texture and an icon, while "hexa1" is only an icon. Build fills them together.
struct Tables {
    std::map<std::string, std::shared_ptr<engine::Texture>> textures;
    std::map<std::string, GUIContent> icons;
    std::map<std::string, GUIStyle> styles;
};

// Holds the one set of tables. The pointer stays null until LoadContents runs, and it is returned
// by reference so that LoadContents can fill it and Loaded can test it.
std::unique_ptr<Tables>& Storage() {
    static std::unique_ptr<Tables> t;
    return t;
}

// Makes a new texture for each call, so two entries that name the same file do not share one. The
// path has to be set before EnsurePixels, since the texture is all that call is given. The result
// is never null, whether or not pixels were found.
std::shared_ptr<engine::Texture> Picture(const std::string& file) {
    auto tex = std::make_shared<engine::Texture>();
    tex->setName(file);
    tex->file = std::string(Folder) + file + ".png";
    engine::TextureLoader::EnsurePixels(*tex);
    return tex;
}

// One line of the icon list: the id Icon looks up, the picture's file name without folder or
// extension, and the tooltip text.
struct Row {
    const char* key;
    const char* file;  // null: the key
    const char* tip;
};

// Fills t from the lists below and can run again on a filled t. Each map is cleared first, which
// destroys its old entries, so a reference obtained earlier from Icon or Style must not be used
// after a rebuild. A texture obtained from Tex lives on, because its holder shares ownership.
void Build(Tables& t) {
    const std::pair<const char*, const char*> textures[] = {{"shuffle", nullptr},
                                                            {"randomize", nullptr},
                                                            {"grid", nullptr},
                                                            {"hexa", "hexaGrid"},
                                                            {"arrayRotate", nullptr},
                                                            {"pos", "move"},
                                                            {"rot", "rotate"},
                                                            {"scale", nullptr},
                                                            {"objSize", nullptr},
                                                            {"angle", nullptr},
                                                            {"fullAngle", nullptr},
                                                            {"excludeEndAngle", nullptr},
                                                            {"includeEndAngle", nullptr},
                                                            {"followRotate", nullptr},
                                                            {"followNo", nullptr},
                                                            {"rollOpen", "rollout-open"},
                                                            {"rollClose", "rollout-close"},
                                                            {"surface", nullptr},
                                                            {"physics", nullptr},
                                                            {"up", nullptr},
                                                            {"down", nullptr},
                                                            {"left", nullptr},
                                                            {"right", nullptr},
                                                            {"spin1", nullptr},
                                                            {"spin2", nullptr},
                                                            {"spin3", nullptr}};
    t.textures.clear();
    // A null second value means the file is named like the key: "grid" loads grid.png, while
    // "hexa" loads hexaGrid.png.
    for (auto& [key, file] : textures) t.textures[key] = Picture(file ? file : key);

    // Keys must be unique within this list, as a later row would replace an earlier one in the
    // map. Two keys may share a tooltip, as "pos" and "pos2" do with different pictures.
    const Row icons[] = {{"alignX", "b-alignX", "X Align"},
                         {"alignY", "b-alignY", "Y Align"},
                         {"alignZ", "b-alignZ", "Z Align"},
                         {"alignDX", "b-alignDX", "X Spacing"},
                         {"alignDY", "b-alignDY", "Y Spacing"},
                         {"alignDZ", "b-alignDZ", "Z Spacing"},
                         {"gapX", "b-gapX", "X Gaps"},
                         {"gapY", "b-gapY", "Y Gaps"},
                         {"gapZ", "b-gapZ", "Z Gaps"},
                         {"minX", "b-alignMinX", "X Min"},
                         {"minY", "b-alignMinY", "Y Min"},
                         {"minZ", "b-alignMinZ", "Z Min"},
                         {"maxX", "b-alignMaxX", "X Max"},
                         {"maxY", "b-alignMaxY", "Y Max"},
                         {"maxZ", "b-alignMaxZ", "Z Max"},
                         {"pos", "move", "Position"},
                         {"rot", "rotate", "Rotate"},
                         {"scale", nullptr, "Scale"},
                         {"rect", nullptr, "Rect"},
                         {"pos2", "move2", "Position"},
                         {"rot2", "rotate2", "Rotate"},
                         {"scale2", nullptr, "Scale"},
                         {"rect2", nullptr, "Rect"},
                         {"reset", "init", "Reset Transform"},
                         {"copy", "storeTransform", "Copy Transform"},
                         {"paste", "loadTransform", "Paste Transform"},
                         {"copyHierarchy", "storeTransformDeep", "Copy Transform hierarchy"},
                         {"pasteHierarchy", "loadTransformDeep", "Paste Transform hierarchy"},
                         {"up", nullptr, "Up"},
                         {"down", nullptr, "Down"},
                         {"left", nullptr, "Left"},
                         {"right", nullptr, "Right"},
                         {"interval", nullptr, "Interval"},
                         {"fixedCount", nullptr, "Fixed Count"},
                         {"openCount", nullptr, "Open Count"},
                         {"objSize", nullptr, "Object size"},
                         {"followRotate", nullptr, "Follow Rotate"},
                         {"followNo", nullptr, "Follow No"},
                         {"radius", nullptr, "Radius"},
                         {"angle", nullptr, "Angle"},
                         {"fullAngle", nullptr, "Full angle"},
                         {"excludeEndAngle", nullptr, "Exclude End Angle"},
                         {"includeEndAngle", nullptr, "include End Angle"},
                         {"shuffle", nullptr, "Shuffle"},
                         {"randomize", nullptr, "Randomize"},
                         {"grid", nullptr, "Grid"},
                         {"hexa", "hexaGrid", "Hexa Grid"},
                         {"hexa1", "hexaOrder1", "Hexa Order 1"},
                         {"hexa2", "hexaOrder2", "Hexa Order 2"},
                         {"hexaDist", "hexaDist2", "Hexa Dist"},
                         {"switch", nullptr, "switch"},
                         {"arrayRotate", nullptr, "Array Rotation"},
                         {"rollOpen", "rollout-open", ""},
                         {"rollClose", "rollout-close", ""},
                         {"surface", nullptr, ""},
                         {"physics", nullptr, ""}};
    t.icons.clear();
    // The key stands in for a null file, so "scale2" loads scale2.png and "pos" loads move.png.
    // The picture is loaded anew even where the texture table already has the same file.
    for (auto& r : icons) t.icons[r.key] = GUIContent("", Picture(r.file ? r.file : r.key), r.tip);

    // The styles start from whatever skin is current now. After a change of skin they keep the old
    // look until LoadContents is called again.
    const engine::GUISkin& skin = GUI::skin();
    // Takes a skin style by value and renames it, so the assignments below change the local style
    // and each one must then be stored in t.styles. The name passed here matches the key it is
    // stored under.
    auto copy = [&](const char* from, const char* name) {
        GUIStyle s = skin.GetStyle(from);
        s.name = name;
        return s;
    };
    t.styles.clear();
    GUIStyle group = copy("window", "group");
    group.margin = {10, 5, 5, 5};
    group.padding = {10, 10, 10, 10};
    group.stretchHeight = false;
    t.styles["group"] = group;
    // Starts from the same skin style as "group", but with a margin of 1 and padding of 5 on all
    // sides, and centred content.
    GUIStyle thinGroup = copy("window", "groupThin");
    thinGroup.alignment = engine::TextAnchor::MiddleCenter;
    thinGroup.margin = {1, 1, 1, 1};
    thinGroup.padding = {5, 5, 5, 5};
    thinGroup.stretchHeight = false;
    t.styles["groupThin"] = thinGroup;
    GUIStyle btnMargin0 = copy("Button", "btnMargin0");
    btnMargin0.margin = {2, 2, 2, 2};
    t.styles["btnMargin0"] = btnMargin0;
    GUIStyle flex = copy("label", "flexWidth");
    flex.stretchWidth = true;
    t.styles["flexWidth"] = flex;
    // The next three styles all drop the label's margin and differ in padding: 3 on every side for
    // "subTitle", 3 in only the last two values for "rollOut", and none for "thin".
    GUIStyle subTitle = copy("Label", "subTitle");
    subTitle.margin = {0, 0, 0, 0};
    subTitle.padding = {3, 3, 3, 3};
    t.styles["subTitle"] = subTitle;
    GUIStyle rollOut = copy("Label", "rollOut");
    rollOut.margin = {0, 0, 0, 0};
    rollOut.padding = {0, 0, 3, 3};
    t.styles["rollOut"] = rollOut;
    GUIStyle thin = copy("Label", "thin");
    thin.margin = {0, 0, 0, 0};
    thin.padding = {0, 0, 0, 0};
    t.styles["thin"] = thin;
    // A button with its picture above its text, hence the small fixed font and the tight padding.
    GUIStyle btnRect = copy("Button", "btnRect");
    btnRect.imagePosition = engine::ImagePosition::ImageAbove;
    btnRect.alignment = engine::TextAnchor::MiddleCenter;
    btnRect.margin = {0, 0, 2, 2};
    btnRect.padding = {2, 2, 2, 0};
    btnRect.fontSize = 11;
    t.styles["btnRect"] = btnRect;
    GUIStyle right = copy("Label", "right");
    right.alignment = engine::TextAnchor::MiddleRight;
    t.styles["right"] = right;
    // Like "right" but without padding; its margin is still the one from the skin.
    GUIStyle rightThin = copy("Label", "rightThin");
    rightThin.alignment = engine::TextAnchor::MiddleRight;
    rightThin.padding = {0, 0, 0, 0};
    t.styles["rightThin"] = rightThin;
}

// Every lookup goes through here, so the tables are built on first use and no caller has to call
// LoadContents beforehand. LoadContents creates the storage before it builds, which makes the
// dereference below valid.
Tables& Loaded() {
    if (!Storage()) Base::LoadContents();
    return *Storage();
}

}  // namespace

// There is a single saved pair, not a stack: a second save before the restore overwrites the
// first. Call it before changing colours; until the first save the pair is white.
void Base::SaveGUIColor() {
    _savedContentColor = GUI::contentColor;
    _savedBgColor = GUI::backgroundColor;
}

// Leaves the saved pair as it is, so it may be called several times after one save.
void Base::RestoreGUIColor() {
    GUI::contentColor = _savedContentColor;
    GUI::backgroundColor = _savedBgColor;
}

// Gives content and background the same colour, color1 when assign is true and color2 otherwise.
// The saved pair plays no part in the two-colour setters.
void Base::SetGUIColor(const Color& color1, const Color& color2, bool assign) {
    GUI::contentColor = GUI::backgroundColor = assign ? color1 : color2;
}

void Base::SetGUIBgColor(const Color& color1, const Color& color2, bool assign) {
    GUI::backgroundColor = assign ? color1 : color2;
}

void Base::SetGUIContentsColor(const Color& color1, const Color& color2, bool assign) {
    GUI::contentColor = assign ? color1 : color2;
}

// With assign false this does what RestoreGUIColor does: content and background each return to
// their own saved colour, which may differ. That relies on an earlier SaveGUIColor; without one
// both turn white.
void Base::SetGUIColor(const Color& color, bool assign) {
    GUI::contentColor = assign ? color : _savedContentColor;
    GUI::backgroundColor = assign ? color : _savedBgColor;
}

// Falls back to the saved background, not to the colour that was current before the call.
void Base::SetGUIBgColor(const Color& color, bool assign) {
    GUI::backgroundColor = assign ? color : _savedBgColor;
}

void Base::SetGUIContentsColor(const Color& color, bool assign) {
    GUI::contentColor = assign ? color : _savedContentColor;
}

// Green when set, grey when not. Like the other toggle setters it writes only the background and
// saves nothing, so the caller has to save and restore around it.
void Base::SetToggleGUIColor(bool toggle) {
    GUI::backgroundColor = toggle ? Color{0, 1, 0, 1} : Off;
}

// Forwards to SetToggleGUIColor, so a change of colours there shows here too.
void Base::SetToggleGUIColor2(bool toggle) {
    SetToggleGUIColor(toggle);
}

void Base::SetToggleGUIColorWhite(bool toggle) {
    GUI::backgroundColor = toggle ? Color::White() : Off;
}

void Base::SetToggleGUIColorYellow(bool toggle) {
    GUI::backgroundColor = toggle ? Color{1, 0.92156863f, 0.015686275f, 1} : Off;
}

// Has no "off" case; the highlight stays until another setter or RestoreGUIColor replaces it.
void Base::SetSelectionGUIColor() {
    GUI::backgroundColor = Color{1, 0.9f, 0.1f, 1};
}

void Base::SetButtonIconColor() {}

// A repeated call rebuilds inside the existing Tables object instead of replacing it, so the
// reference Loaded returns keeps its address.
void Base::LoadContents() {
    if (!Storage()) Storage() = std::make_unique<Tables>();
    Build(*Storage());
}

// An unknown id logs a warning and gives null, so callers with a variable id must check. A known
// id gives a texture even when its picture is missing. find is used because operator[] would add
// an empty entry for each unknown id.
std::shared_ptr<engine::Texture> Base::Tex(const std::string& id) {
    auto& m = Loaded().textures;
    auto it = m.find(id);
    if (it != m.end()) return it->second;
    engine::Log::Warningf("arranging picture \"{}\" is unknown", id);
    return nullptr;
}

const GUIContent& Base::Icon(const std::string& id) {
    // Static, because the function returns a reference that must outlive the call.
    static const GUIContent none;
    auto& m = Loaded().icons;
    auto it = m.find(id);
    if (it != m.end()) return it->second;
    engine::Log::Warningf("arranging icon \"{}\" is unknown", id);
    return none;
}

// An unknown id gives the current skin's label style, so the caller can still draw with the
// result.
const GUIStyle& Base::Style(const std::string& id) {
    auto& m = Loaded().styles;
    auto it = m.find(id);
    if (it != m.end()) return it->second;
    engine::Log::Warningf("arranging style \"{}\" is unknown", id);
    return GUI::skin().label;
}

// With layers 0, 2 and 5 named and a mask of 38 (bits 1, 2 and 5), named is {0, 2, 5}, listMask
// becomes 6 (entries 1 and 2) and the result is 36 (bits 2 and 5). Bit 1 has no name and is
// dropped.
int Base::LayerMaskField(const std::string&, int layerMask, int) {
    // The named layers in order, the mask mapped onto that list and back.
    std::vector<int> named;
    for (int layer = 0; layer < engine::LayerMask::LayerCount; ++layer)
        if (!engine::LayerMask::LayerToName(layer).empty()) named.push_back(layer);
    // Bit i stands for named[i], not for layer i. The masks are unsigned so that shifting into bit
    // 31 is well defined.
    unsigned listMask = 0;
    for (size_t i = 0; i < named.size(); ++i)
        if (unsigned(layerMask) & (1u << unsigned(named[i]))) listMask |= 1u << unsigned(i);
    unsigned out = 0;
    for (size_t i = 0; i < named.size(); ++i)
        if (listMask & (1u << unsigned(i))) out |= 1u << unsigned(named[i]);
    return int(out);
}

}  // namespace Quenby::Layvex
