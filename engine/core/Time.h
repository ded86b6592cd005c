// The clock of the frame loop. Values are set by the runtime at the start of each
// frame and of each fixed step; game code only reads them (and sets timeScale).
#pragma once

namespace engine {

class Time {
public:
    static float time() { return s.time; }
    static float unscaledTime() { return s.unscaledTime; }
    static float deltaTime() { return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime; }
    static float unscaledDeltaTime() {
        return s.inFixedStep ? s.fixedUnscaledDeltaTime : s.unscaledDeltaTime;
    }
    static float smoothDeltaTime() { return s.smoothDeltaTime; }
    static float timeScale() { return s.timeScale; }
    static void setTimeScale(float scale) { s.timeScale = scale < 0 ? 0 : scale; }
    static int frameCount() { return s.frameCount; }
    static float realtimeSinceStartup() { return float(s.realtime); }
    static double realtimeSinceStartupAsDouble() { return s.realtime; }

    static float fixedDeltaTime() { return s.fixedDeltaTime; }
    static void setFixedDeltaTime(float step) { s.fixedDeltaTime = step; }
    static float fixedUnscaledDeltaTime() { return s.fixedUnscaledDeltaTime; }
    static float fixedTime() { return s.fixedTime; }
    static float fixedUnscaledTime() { return s.fixedUnscaledTime; }
    static bool inFixedTimeStep() { return s.inFixedStep; }
    static float maximumDeltaTime() { return s.maximumDeltaTime; }

    struct State {
        float time = 0, unscaledTime = 0, deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0;
        float timeScale = 1;
        int frameCount = 0;
        double realtime = 0;
        float fixedDeltaTime = 0.02f, fixedUnscaledDeltaTime = 0.02f, fixedTime = 0, fixedUnscaledTime = 0;
        float maximumDeltaTime = 1.0f / 3.0f;
        bool inFixedStep = false;
    };
    static State s;
};

}  // namespace engine
