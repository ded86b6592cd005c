// Makes an object hover: an endless smooth loop through random points around
// its rest position that leaves and comes back through the rest position.
// Fewer than 4 points are logged and raised to 4.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "framework/ui/LocalPathLoop.h"

namespace QXPackage {

class HoverMove : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.HoverMove";

    glm::vec3 hoverRange{0.0f};
    float duration = 1;
    int pointNum = 5;
    bool isRealtime = false;
    bool startWithEnable = true;
    bool isEditMode = false;
    std::vector<glm::vec3> waypoint;

    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override { PauseTween(); }
    void Update() override;

    void Init();
    void PlayTween() { _playing = true; }
    void PauseTween() { _playing = false; }
    bool playing() const { return _playing; }

    template <class V>
    void Fields(V& v) {
        v("hoverRange", hoverRange);
        v("duration", duration);
        v("pointNum", pointNum);
        v("isRealtime", isRealtime);
        v("startWithEnable", startWithEnable);
        v("isEditMode", isEditMode);
    }

private:
    LocalPathLoop _loop;
    float _elapsed = 0;
    bool _playing = false;
};

}  // namespace QXPackage
