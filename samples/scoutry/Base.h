// What a finder window draws with: an object's box from its meshes, the
// include/exclude toggle, and the icons, textures and styles under
// "Quenby/Treespy/" (built on first use). A missing picture is logged once by
// the texture loader and draws as an empty image.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/imgui/GUIContent.h"
#include "engine/imgui/GUIStyle.h"
#include "engine/render/Texture.h"

namespace engine {
class SceneObject;
}

namespace Quenby::Scoutry {

class Base {
public:
    static constexpr const char* ResourceFolder = "Quenby/Treespy/";

    // The union of the meshes' own boxes (unscaled) centred on their renderers'
    // world boxes; a zero-size box at the object without meshes.
    static engine::Bounds GetObjectBounds(const engine::SceneObject* o);

    static void LoadContents();
    static const engine::GUIContent& Icon(const std::string& id);
    static std::shared_ptr<engine::Texture> GetTex(const std::string& id);
    static const engine::GUIStyle& GetStyle(const std::string& id);
    // A 22 x 22 button, "minus" when set and "plus" otherwise; a click flips
    // the option and takes the keyboard focus from every control.
    static void DrawExclude(bool& excludeOpt);

    static void SaveGUIColor();
    static void RestoreGUIColor();
    static void ChangeGUIContentsBlue(bool toggle);
    static void ChangeGUIGreen(bool toggle);
    static void ChangeGUIColorSelection(bool toggle, bool bgType);
    static void ChangeGUIColorSelectionName(bool toggle);
    static void ChangeGUIColorRemover(bool toggle);
    static void ChangeGUIColorDisable(bool toggle);

    // Drops the built maps (the next use builds them again).
    static void Forget();
    static bool loaded();

    static inline engine::Color _bgColor = engine::Color::White();
    static inline engine::Color _contentColor = engine::Color::White();
};

}  // namespace Quenby::Scoutry
