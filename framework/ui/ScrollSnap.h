// Pages a scroll view: reports the page under the content's position and,
// once released and slow, glides the content onto the nearest page.
#pragma once

#include <string_view>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/QXAction.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class ScrollSnap : public UpdatableBehaviour,
                   public engine::IBeginDragHandler,
                   public engine::IEndDragHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.ScrollSnap";

    QXAction<int> OnPageChange;
    // Supplies `contents` when that is unset, and the velocity that delays the glide; without it
    // the content counts as at rest.
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> contents;
    int currentPageNum = 0;
    // Width of a page in anchored units. It divides the content's position, so it must not be
    // zero.
    float snapInterval = 100;
    float snapIntervalOffset = 0;
    // Compared with the squared length of the velocity, so 10 stands for a speed of about 3.2.
    float snapEnableSpeed = 10;
    // Share of the remaining distance covered per second: 30 over a 0.016 s frame closes 48% of
    // the gap.
    float snapSpeed = 30;
    // Holds back only the glide; page changes are still reported during a drag.
    bool isDragging = false;
    // Starts at 0, so content that begins on page 0 raises no event.
    int oldPage = 0;

    void MoveToPage(int pageNum);

    void Awake() override;
    void OnBeginDrag(engine::PointerEventData&) override { isDragging = true; }
    void OnEndDrag(engine::PointerEventData&) override { isDragging = false; }
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("scrollRect", scrollRect);
        v("contents", contents);
        v("snapInterval", snapInterval);
        v("snapIntervalOffset", snapIntervalOffset);
        v("snapEnableSpeed", snapEnableSpeed);
        v("snapSpeed", snapSpeed);
    }
};

}  // namespace QXPackage
