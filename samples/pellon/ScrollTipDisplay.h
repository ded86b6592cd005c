// Hints that a scroll view has more content past an edge: _oTip1 and _oTip2
// show while the content reaches more than _margin beyond the viewport's
// edges (top and bottom for Vertical; for Horizontal the roles swap).
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"

namespace QXPackage::Pellon {

class ScrollTipDisplay : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Pellon.ScrollTipDisplay";
    enum class ScrollDir { Horizontal = 0, Vertical = 1 };

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::SceneObject> _oTip1;
    engine::Ref<engine::SceneObject> _oTip2;
    float _margin = 50;
    ScrollDir _dir = ScrollDir::Vertical;

    void OnEnable() override;
    void UpdateScrollTip();

    template <class V>
    void Fields(V& v) {
        v("_oTip1", _oTip1);
        v("_oTip2", _oTip2);
        v("_margin", _margin);
        int dir = int(_dir);
        v("_dir", dir);
        _dir = ScrollDir(dir);
    }

private:
    static void Switch(engine::SceneObject* o, bool on);
};

}  // namespace QXPackage::Pellon
