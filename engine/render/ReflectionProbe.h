// A reflection probe: a script asks it to render its surroundings again and
// learns by the request's id when that has finished (in the frame after the
// request; the software renderer keeps no probe picture of its own).
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {

class ReflectionProbe : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.ReflectionProbe";

    // Queues a render and returns its id (1, 2, ...).
    int RenderProbe();
    // True once the request of that id has been served; ids never handed out read false.
    bool IsFinishedRendering(int renderId) const;

    template <class V>
    void Fields(V&) {}

private:
    int _lastId = 0;
    int _requestFrame = -1;
    int _pendingId = 0;
};

}  // namespace engine
