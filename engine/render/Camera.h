// A camera: perspective (field of view) or orthographic (half height), a
// normalised viewport, clear mode and colour, and the conversions between world
// and screen (pixels, origin at the bottom left). With a target texture it draws
// into that texture, and its screen is the texture.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ray.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClear { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.Camera";

    float fieldOfView = 60.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec4 viewport{0, 0, 1, 1};
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.05f, 0.05f, 0.1f, 1};
    float depth = 0;
    int cullingMask = -1;
    std::shared_ptr<RenderTexture> targetTexture;

    static Camera* main();

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    float Aspect() const;
    // The pixel size of what it draws on: its target texture, else the rendering resolution.
    glm::vec2 TargetSize() const;
    // x, y in pixels, z the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    template <class V>
    void Fields(V& v) {
        v("fieldOfView", fieldOfView);
        v("orthographic", orthographic);
        v("orthographicSize", orthographicSize);
        v("nearClip", nearClip);
        v("farClip", farClip);
        v("viewport", viewport);
        v("clearFlags", clearFlags);
        v("backgroundColor", backgroundColor);
        v("depth", depth);
        v("cullingMask", cullingMask);
        v("targetTexture", targetTexture);
    }
};

}  // namespace engine
