// Captures the main camera's view into a small texture that menus show behind
// themselves (GameState._CaptureBackground).
#pragma once

#include <string_view>

#include "engine/routines/Routine.h"
#include "framework/SingletonInst.h"

namespace QXPackage::Vorlane {

class CamCaptureControl : public SingletonInst<CamCaptureControl> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.CamCaptureControl";

    // Called by the turn controller's capture action; the menus take their
    // background from CaptureScreenshotForMenuBackground.
    void CaptureBackground(float resolution) { (void)resolution; }
    void CaptureScreenshotForMenuBackground(float resolution);

private:
    engine::Routine Capture(float resolution);
};

}  // namespace QXPackage::Vorlane
