// What the game asks of its host: quit, version, addresses, language, screen and
// frame-rate settings. Values are plain state that the executable fills in.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct SafeArea {
    float x = 0, y = 0, width = 0, height = 0;
};

class Application {
public:
    static void Quit();
    static bool quitRequested();
    static std::string version();
    // Records the address and hands it to the desktop's opener when one is set up;
    // only http and https addresses without control characters or quotes are opened.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();
    // Shows a folder of this machine in the desktop's file viewer: an existing
    // absolute directory, handed over as one "file://" address (percent-encoded,
    // no shell). False (logged) for anything else. OpenURL still opens web
    // addresses only.
    static bool OpenLocalFolder(const std::string& absoluteDirectory);
    // The device language as a name such as "English", "Korean", "German".
    static std::string systemLanguage();
    static void setSystemLanguage(std::string language);

    static int screenWidth();
    static int screenHeight();
    static float dpi();
    static SafeArea safeArea();
    static void SetScreen(int width, int height, float dpi);
    static void SetResolution(int width, int height);
    static int renderWidth();
    static int renderHeight();

    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    // -1 never sleeps, -2 uses the system setting.
    static int sleepTimeout();
    static void setSleepTimeout(int value);
    static bool isHeadless();
    static void setHeadless(bool headless);
    static void setUrlOpenerEnabled(bool on);
    // Whether the internet can be reached; the desktop build has no network
    // layer, so this stays false unless a test sets it.
    static bool internetReachable();
    static void setInternetReachable(bool on);

    // Something the game cannot go on without failed (the first scene, the world
    // from the shipped data): the program stops with this reason and a failure status.
    static void FailToStart(std::string reason);
    static const std::string& startFailure();

    // Waits that the stop runs before anything is torn down, so that work in flight
    // (a save on its worker thread) ends first. Main thread only.
    static int AddQuitWait(std::function<void()> wait);
    static void RemoveQuitWait(int id);
    static void RunQuitWaits();

    static void ResetState();
};

}  // namespace engine
