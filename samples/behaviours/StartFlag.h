// Keeps a single start object: the first one created sets the flag, any later
// one (brought by another scene) destroys its own object. Quitting clears it.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

class StartFlag : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "StartFlag";
    static inline bool _isStart = false;
    static inline bool _isSceneLoad = false;
    static bool isStart() { return _isStart; }

    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V&) {}

private:
    bool _owner = false;
};
