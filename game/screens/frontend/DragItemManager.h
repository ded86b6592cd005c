// The picture of the item being carried in the hangar's drag and drop, on the
// main canvas under the pointer: a module's install icon sized to its
// footprint (unit size per cell, scaled like the module grid). It holds what
// is carried until the drop, the end of the drag, or any scene state change.
#pragma once

#include <glm/glm.hpp>

#include <any>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/QXAction.h"
#include "framework/Singleton.h"
#include "game/screens/frontend/IDragableItem.h"

namespace engine {
class Fsm;
}

namespace QXPackage::Vorlane {

class DragItemManager : public Singleton<DragItemManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.DragItemManager";

    // An item was picked up: its type and payload.
    static inline QXAction<std::string, std::any> _OnDragItemRegist;
    // The carried item was dropped or let go.
    static inline QXAction<> _OnDragItemRelease;
    // The scale of the module grid's content, applied to the carried picture.
    static inline float _GridScale = 1;

    engine::Ref<engine::Canvas> _mainCanvas;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _iBg;
    std::string _itemType;
    engine::Ref<engine::RectTransform> _anchor;
    engine::Ref<engine::RectTransform> _aSize;
    engine::Ref<engine::SceneObject> _oItem;
    float _unitSize = 200;
    // The carried item's source component (an IDragableItem), or null.
    engine::Ref<engine::Component> _dragItem;
    glm::vec2 _pos{0};
    engine::Rect _canvasRect;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsDragState() const;
    IDragableItem* DragItem() const;
    std::any Payload() const;

    void AssignItem(const std::string& type, IDragableItem* item);
    void ReleaseItem();
    void SetPos(glm::vec2 pos);

    template <class V>
    void Fields(V& v) {
        v("_mainCanvas", _mainCanvas);
        v("_icon", _icon);
        v("_iBg", _iBg);
        v("_anchor", _anchor);
        v("_aSize", _aSize);
        v("_unitSize", _unitSize);
    }

private:
    void OnStateChange(engine::Fsm* fsm, std::string state);
    void ShowFootprint(const std::shared_ptr<engine::Sprite>& icon, glm::ivec2 footprint);
};

}  // namespace QXPackage::Vorlane
