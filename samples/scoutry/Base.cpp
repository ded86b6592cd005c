/*
 * Keeps one set of icons, textures and styles for the finder windows and sets the GUI's global
 * colours around their controls. Lookups go through Loaded, which builds the maps on first use and
 * again after Forget; an unknown id logs a warning and yields a fallback. The colour methods write
 * the global colours directly, so a caller saves them first and restores them afterwards. There is
 * one saved pair, so a nested save overwrites the outer one.
 */
#include "samples/scoutry/Base.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/imgui/GUI.h"
#include "engine/imgui/GUILayout.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererBounds.h"
#include "engine/render/TextureLoader.h"

namespace Quenby::Scoutry {

using engine::Color;
using engine::GUI;
using engine::GUIContent;
using engine::GUIStyle;

namespace {

struct Maps {
    std::map<std::string, GUIContent> icons;
    std::map<std::string, std::shared_ptr<engine::Texture>> textures;
    std::map<std::string, GUIStyle> styles;
};

// The pointer is null until LoadContents runs and again after Forget; that null is what tells
// Loaded to build.
std::unique_ptr<Maps>& Storage() {
    static std::unique_ptr<Maps> maps;
    return maps;
}

const Color Grey{0.5f, 0.5f, 0.5f, 1};
const Color LightGrey{0.7f, 0.7f, 0.7f, 1};
const Color Blue{0.6f, 0.8f, 1, 1};

// The texture object is returned even when its picture is missing, so the entries built from it
// hold an object and not null.
std::shared_ptr<engine::Texture> LoadTexture(const std::string& file) {
    auto tex = std::make_shared<engine::Texture>();
    tex->setName(file);
    tex->file = std::string(Base::ResourceFolder) + file + ".png";
    engine::TextureLoader::EnsurePixels(*tex);  // a missing file is logged and stays empty
    return tex;
}

// Refills the maps in place. Textures come first because the mark icons share them. The styles are
// copies of the current skin's, so a later change of skin reaches them only through another
// LoadContents.
void Build(Maps& m) {
    const std::pair<const char*, const char*> textures[] = {{"mark1-0", "qv-mark"},  {"mark1-1", "qv-mark2"},
                                                            {"mark2-0", "qv-mark3"}, {"mark2-1", "qv-mark4"},
                                                            {"mark3-0", "qv-mark5"}, {"mark3-1", "qv-mark6"}};
    m.textures.clear();
    for (auto& [key, file] : textures) m.textures[key] = LoadTexture(file);
    // key is the id given to Icon, file the bare picture name that LoadTexture completes with
    // folder and extension, and tip the hover text.
    struct IconRow {
        const char* key;
        const char* file;
        const char* tip;
    };
    const IconRow icons[] = {{"plus", "qv-plus", "Include"},
                             {"minus", "qv-minus", "Exclude"},
                             {"partial", "qv-partial-match", "Partial match"},
                             {"full", "qv-full-match", "Full match"},
                             {"first", "qv-first-match", "First match"},
                             {"last", "qv-last-match", "Last match"},
                             {"regex", "qv-regEx", "RegEx"},
                             {"sensitive", "qv-caseSensitive", "Sensitive"},
                             {"noSensitive", "qv-noCaseSensitive", "InSensitive"},
                             {"-", "qv-trash", "Remove"},
                             {"+", "qv-append", "Remove"},
                             {"add", "qv-add", "Add"},
                             {"enable", "qv-enableMark", "Enable"},
                             {"enable2", "qv-enableMark2", "Enable"},
                             {"enable3", "qv-enableMark3", "Enable"},
                             {"disable", "qv-disableMark", "Disable"},
                             {"recycle", "qv-recycle", "Switch"},
                             {"partial2", "qv-partial", "Partial"},
                             {"full2", "qv-full", "Full"},
                             {"markSelect", "qv-mark-select", "Select All Yellow"},
                             {"markSelect2", "qv-mark3-select", "Select All Blue"},
                             {"markSelect3", "qv-mark5-select", "Select All Red"}};
    m.icons.clear();
    for (auto& row : icons) m.icons[row.key] = GUIContent("", LoadTexture(row.file), row.tip);
    // The mark icons reuse the textures loaded above instead of loading them twice. The key's last
    // character picks the tip: "mark1-0" gets "Enable" and "mark1-1" gets "Disable".
    for (auto& [key, file] : textures) {
        std::string k = key;
        m.icons[k] = GUIContent("", m.textures[k], k.back() == '0' ? "Enable" : "Disable");
    }
    const engine::GUISkin& skin = GUI::skin();
    m.styles.clear();
    GUIStyle thin = skin.GetStyle("Button");
    thin.name = "thinBtn";
    // No left or right margin, so neighbouring buttons touch; the top and bottom margins stay the
    // skin's, which keeps the row spacing of ordinary buttons.
    thin.margin = engine::RectOffset(0, 0, skin.button.margin.top, skin.button.margin.bottom);
    thin.padding = engine::RectOffset(0, 0, 0, 0);
    m.styles["thinBtn"] = thin;
    GUIStyle leftBtn = skin.GetStyle("Button");
    leftBtn.name = "leftBtn";
    leftBtn.alignment = engine::TextAnchor::MiddleLeft;
    m.styles["leftBtn"] = leftBtn;
    GUIStyle leftLbl = skin.GetStyle("Label");
    leftLbl.name = "leftLbl";
    leftLbl.alignment = engine::TextAnchor::MiddleLeft;
    m.styles["leftLbl"] = leftLbl;
    GUIStyle rightLbl = skin.GetStyle("Label");
    rightLbl.name = "rightLbl";
    rightLbl.alignment = engine::TextAnchor::MiddleRight;
    m.styles["rightLbl"] = rightLbl;
    GUIStyle richLbl = skin.GetStyle("Label");
    richLbl.name = "richLbl";
    richLbl.richText = true;
    m.styles["richLbl"] = richLbl;
}

Maps& Loaded() {
    if (!Storage()) Base::LoadContents();
    return *Storage();
}

}  // namespace

// The object is read at once, so it must not be null. Renderers without a mesh add nothing.
engine::Bounds Base::GetObjectBounds(const engine::SceneObject* o) {
    engine::Bounds box{o->transform()->position(), glm::vec3(0)};
    bool any = false;
    for (auto* r : o->GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!r->mesh) continue;
        engine::Bounds world;
        engine::RendererBounds::WorldBounds(r, world);
        // Only the centre comes from the world box. A mesh 1 wide on an object scaled by 3 still
        // counts as 1 wide.
        engine::Bounds b{world.center, engine::RendererBounds::MeshBounds(*r->mesh).size};
        // The first mesh replaces the starting box instead of growing it, so the object's own
        // position does not stretch the result. With the object at x = 0 and one mesh 2 wide at x
        // = 10, the box spans 9 to 11, not 0 to 11.
        if (!any)
            box = b;
        else
            box.Encapsulate(b);
        any = true;
    }
    return box;
}

// Calling it again rebuilds everything. References from Icon or GetStyle must not be kept across
// it, because Build clears the maps they point into.
void Base::LoadContents() {
    if (!Storage()) Storage() = std::make_unique<Maps>();
    Build(*Storage());
}

// An unknown id returns a shared empty content, which lives for the whole run, so the reference is
// valid either way.
const GUIContent& Base::Icon(const std::string& id) {
    static const GUIContent none;
    auto& icons = Loaded().icons;
    auto it = icons.find(id);
    if (it != icons.end()) return it->second;
    engine::Log::Warningf("finder icon \"{}\" is unknown", id);
    return none;
}

// The returned pointer shares ownership, so a texture a caller holds outlives Forget. An unknown
// id gives null, which the caller must check.
std::shared_ptr<engine::Texture> Base::GetTex(const std::string& id) {
    auto& textures = Loaded().textures;
    auto it = textures.find(id);
    if (it != textures.end()) return it->second;
    engine::Log::Warningf("finder texture \"{}\" is unknown", id);
    return nullptr;
}

// An unknown id falls back to the current skin's label style, so drawing can go on.
const GUIStyle& Base::GetStyle(const std::string& id) {
    auto& styles = Loaded().styles;
    auto it = styles.find(id);
    if (it != styles.end()) return it->second;
    engine::Log::Warningf("finder style \"{}\" is unknown", id);
    return GUI::skin().label;
}

void Base::DrawExclude(bool& excludeOpt) {
    // The icon is chosen before the click is handled, so a flipped option shows its new icon at
    // the next draw.
    if (engine::GUILayout::Button(Icon(excludeOpt ? "minus" : "plus"), GetStyle("thinBtn"), 22, 22)) {
        excludeOpt = !excludeOpt;
        GUI::FocusControl("");
    }
}

void Base::SaveGUIColor() {
    _bgColor = GUI::backgroundColor;
    _contentColor = GUI::contentColor;
}

// Without an earlier save this sets both colours to white, the initial value of the saved pair.
void Base::RestoreGUIColor() {
    GUI::backgroundColor = _bgColor;
    GUI::contentColor = _contentColor;
}

void Base::ChangeGUIContentsBlue(bool toggle) {
    GUI::contentColor = toggle ? Blue : LightGrey;
}

void Base::ChangeGUIGreen(bool toggle) {
    GUI::backgroundColor = toggle ? Color{0, 1, 0, 1} : Grey;
    GUI::contentColor = GUI::backgroundColor;
}

// The two flags work independently: bgType picks the background, toggle the content colour.
void Base::ChangeGUIColorSelection(bool toggle, bool bgType) {
    GUI::backgroundColor = bgType ? Color{0.5f, 0.7f, 0.9f, 1} : Grey;
    GUI::contentColor = toggle ? Color::White() : Grey;
}

void Base::ChangeGUIColorSelectionName(bool toggle) {
    GUI::backgroundColor = toggle ? Blue : Color::White();
    GUI::contentColor = Color::White();
}

void Base::ChangeGUIColorRemover(bool toggle) {
    GUI::contentColor = toggle ? Blue : LightGrey;
}

// True puts back the colours of the last SaveGUIColor, so that call must come first; false greys
// both.
void Base::ChangeGUIColorDisable(bool toggle) {
    GUI::backgroundColor = toggle ? _bgColor : LightGrey;
    GUI::contentColor = toggle ? _contentColor : LightGrey;
}

void Base::Forget() {
    Storage().reset();
}

bool Base::loaded() {
    return Storage() != nullptr;
}

}  // namespace Quenby::Scoutry
