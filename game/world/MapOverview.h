// Frames the whole map in a camera: the camera looks at the map's centre from
// the south at the given pitch, as close as it can while every corner cell of
// the map stays inside the picture with a margin. Used for overview pictures
// of a game (the screenshot tool and the drawing tests); the map camera of a
// game in play is the player's to move.
#pragma once

namespace engine {
class Camera;
}

namespace QXPackage::Vorlane {

class MakeWorldHexa;

class MapOverview {
public:
    // False (camera unchanged) when the world has no map yet.
    static bool FrameCamera(engine::Camera& camera, const MakeWorldHexa& world, float pitchDegrees = 55.0f,
                            float margin = 0.04f);
};

}  // namespace QXPackage::Vorlane
