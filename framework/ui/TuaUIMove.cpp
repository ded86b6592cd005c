/*
 * Starts the slide, replacing one still running, and reports done right away or from the tween's
 * completion handler.
 */
#include "framework/ui/TuaUIMove.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace QXPackage {

ENGINE_REFLECT(TuaUIMove) {}

void TuaUIMove::Next(EndCallback endCallback) {
    _endCallback = std::move(endCallback);
    if (!endCallOnTweenEnd) Report(_endCallback);
    if (tween) tween->Kill(false);
    tween = nullptr;
    if (!ui) {
        // With nothing to move there is no tween to complete, so the waiting step is released
        // here.
        if (endCallOnTweenEnd) Report(_endCallback);
        return;
    }
    // The handler tests this reference, so it does nothing if the component is gone by then.
    engine::Ref<TuaUIMove> self(this);
    tween = engine::Tweens::AnchorPos(ui.get(), targetPos, duration)->SetDelay(startDelay)->SetEase(ease);
    tween->OnComplete([self] {
        if (self && self->endCallOnTweenEnd) Report(self->_endCallback);
    });
}

void TuaUIMove::Close() {
    if (tween) tween->Kill(false);
    tween = nullptr;
}

}  // namespace QXPackage
