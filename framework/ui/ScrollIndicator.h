// The side arrows of a horizontal category scroll: the left one shows while
// the content is scrolled more than 100 units left, the right one while more
// content lies past the right edge. Exactly at a threshold nothing changes.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace QXPackage {

class ScrollIndicator : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.ScrollIndicator";

    engine::Ref<engine::SceneObject> leftArrowObj;
    engine::Ref<engine::SceneObject> rightArrowObj;
    engine::Ref<engine::RectTransform> contents;
    float categoryScrollWidth = 0;
    float categoryScrollRightX = 0;

    void OnEnable() override;
    void Init();
    // Bound to the scroll's change.
    void UpdateScrollSideArrow();

    template <class V>
    void Fields(V& v) {
        v("leftArrowObj", leftArrowObj);
        v("rightArrowObj", rightArrowObj);
        v("contents", contents);
    }
};

}  // namespace QXPackage
