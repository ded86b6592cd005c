// What the arranging operations share: the bounding box of an object and of a
// selection, the reference point of an object (its pivot or its box centre) in
// local or world space, and moving an object by that point. Every operation
// takes the objects it works on; nothing here keeps a selection.
//
// UI rectangles are measured on the canvas: their corners are the screen
// points of their rectangle (z 0), taken into the space of the canvas object.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/imgui/GUIContent.h"
#include "engine/imgui/GUIStyle.h"
#include "engine/render/Texture.h"
#include "samples/layvex/OrientType.h"
#include "samples/layvex/SpaceType.h"

namespace engine {
class SceneObject;
class Transform;
class RectTransform;
}  // namespace engine

namespace Quenby::Layvex {

// Each distinct box with the index of the (last) object that has it, in the
// order the boxes were first met.
using BoundsIndexMap = std::vector<std::pair<engine::Bounds, int>>;

class Base {
public:
    static engine::Bounds GetObjectBounds(const engine::SceneObject* o, SpaceType spaceType);
    static engine::Bounds CalculateRelativeRectBoundsOnlyRoot(const engine::Transform* root,
                                                              const engine::RectTransform* child);
    static engine::Bounds GetObjectFakePivotBounds(const engine::SceneObject* o, SpaceType spaceType);
    static engine::Bounds GetSelectObjectBounds(const std::vector<engine::SceneObject*>& selected,
                                                OrientType orient);
    static BoundsIndexMap GetBoundsIndexPair(const std::vector<engine::SceneObject*>& objs,
                                             std::vector<engine::Bounds>& list, SpaceType spaceType,
                                             OrientType orient);
    // The index a box has in the map, -1 when none.
    static int IndexOf(const BoundsIndexMap& map, const engine::Bounds& box);
    static bool SameBox(const engine::Bounds& a, const engine::Bounds& b);

    static glm::vec3 GetCenterPosition(const engine::Transform* t, OrientType orient, SpaceType space);
    static void SetCenterPosition(engine::Transform* t, const glm::vec3& position, OrientType orient,
                                  SpaceType space);
    static glm::vec3 GetCenterOfPivot(const std::vector<engine::SceneObject*>& list);

    // ---- what a tool window draws with (the pictures under "Quenby/Layvex/") ----
    static void SaveGUIColor();
    static void RestoreGUIColor();
    static void SetGUIColor(const engine::Color& color1, const engine::Color& color2, bool assign);
    static void SetGUIBgColor(const engine::Color& color1, const engine::Color& color2, bool assign);
    static void SetGUIContentsColor(const engine::Color& color1, const engine::Color& color2, bool assign);
    static void SetGUIColor(const engine::Color& color, bool assign);
    static void SetGUIBgColor(const engine::Color& color, bool assign);
    static void SetGUIContentsColor(const engine::Color& color, bool assign);
    static void SetToggleGUIColor(bool toggle);
    static void SetToggleGUIColor2(bool toggle);
    static void SetToggleGUIColorWhite(bool toggle);
    static void SetToggleGUIColorYellow(bool toggle);
    static void SetSelectionGUIColor();
    static void SetButtonIconColor();
    // Builds (or builds again) the texture, icon and style tables. A missing
    // picture is logged by the texture loader and stays an empty image.
    static void LoadContents();
    static std::shared_ptr<engine::Texture> Tex(const std::string& id);
    static const engine::GUIContent& Icon(const std::string& id);
    static const engine::GUIStyle& Style(const std::string& id);
    // The mask over the named layers only: bits of unnamed layers are cleared.
    static int LayerMaskField(const std::string& label, int layerMask, int layoutOpt = 0);

    static inline engine::Color _savedContentColor = engine::Color::White();
    static inline engine::Color _savedBgColor = engine::Color::White();
};

}  // namespace Quenby::Layvex
