// Marks the canvas of a tutorial's overlay for authoring; no behaviour of its own.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
}

namespace QXPackage {

class TutorialCanvasSetup : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TutorialCanvasSetup";

    engine::Ref<engine::Canvas> canvas;

    template <class V>
    void Fields(V& v) {
        v("canvas", canvas);
    }
};

}  // namespace QXPackage
