// What the game asks of its host: quit, version, addresses, language, screen and
// frame-rate settings. Values are plain state that the executable fills in.
#pragma once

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

    static void ResetState();
};

}  // namespace engine
