/*
 * Holds the process-wide settings and requests behind the static Application functions. Most of it
 * sits in one state object reached through S(), which ResetState puts back to defaults except for
 * the headless flag. Quit waits live apart in W(), so they survive a reset. Quit and FailToStart
 * only record the request; the stop itself is up to the code that reads it.
 */
#include "engine/core/Application.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct AppState {
    bool quit = false;
    std::vector<std::string> urls;
    std::string language;
    int width = 1280, height = 720;
    float dpi = 96;
    int renderW = 1280, renderH = 720;
    int fps = -1;
    int sleep = -2;
    bool headless = false;
    bool opener = false;
    std::string startFailure;
    bool internet = false;
};

// Waits run in the order they were added. Ids count up and are not reused on removal, so an old id
// cannot remove a newer wait.
struct QuitWaits {
    int next = 1;
    std::vector<std::pair<int, std::function<void()>>> waits;
};

// Never destroyed: records that hold a wait may outlive the statics at exit.
QuitWaits& W() {
    static QuitWaits* w = new QuitWaits;
    return *w;
}

AppState& S() {
    static AppState s;
    return s;
}

// The first variable that is set and not empty decides, so LC_ALL wins over LANG. "de_DE.UTF-8" is
// cut to "de" and gives German; an unknown code, or no setting at all, gives English.
std::string LanguageFromLocale() {
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string loc;
    for (auto* v : vars)
        if (const char* e = std::getenv(v); e && *e) {
            loc = e;
            break;
        }
    std::string code = loc.substr(0, loc.find_first_of("_.@"));
    struct Pair {
        const char* code;
        const char* name;
    };
    static const Pair table[] = {{"en", "English"},  {"ko", "Korean"},  {"de", "German"},
                                 {"ja", "Japanese"}, {"pl", "Polish"},  {"es", "Spanish"},
                                 {"fr", "French"},   {"it", "Italian"}, {"pt", "Portuguese"},
                                 {"ru", "Russian"},  {"nl", "Dutch"}};
    if (code == "zh") {
        // Chinese needs the region as well: "zh_TW" and "zh_HK" are traditional, anything else,
        // plain "zh" included, is simplified.
        if (loc.find("TW") != std::string::npos || loc.find("HK") != std::string::npos)
            return "ChineseTraditional";
        return "ChineseSimplified";
    }
    for (auto& p : table)
        if (code == p.code) return p.name;
    return "English";
}

bool SafeUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\'' || c == '`' || c == '\\')
            return false;
    return true;
}

}  // namespace

void Application::Quit() {
    S().quit = true;
    Log::Info("application quit requested");
}
bool Application::quitRequested() {
    return S().quit;
}

void Application::FailToStart(std::string reason) {
    Log::Error(reason);
    // Only the first reason is kept, so startFailure() is not overwritten by failures that follow;
    // those still reach the log.
    if (S().startFailure.empty()) S().startFailure = std::move(reason);
}
const std::string& Application::startFailure() {
    return S().startFailure;
}

int Application::AddQuitWait(std::function<void()> wait) {
    int id = W().next++;
    W().waits.emplace_back(id, std::move(wait));
    return id;
}

void Application::RemoveQuitWait(int id) {
    std::erase_if(W().waits, [id](const auto& w) { return w.first == id; });
}

void Application::RunQuitWaits() {
    // Works on a copy, so a wait may add or remove waits, itself included, without upsetting the
    // loop. A wait removed meanwhile still runs in this pass, and the list is not emptied, so a
    // second call runs the remaining waits again.
    auto waits = W().waits;
    for (auto& [id, wait] : waits)
        if (wait) wait();
}
std::string Application::version() {
    return VORLANE_VERSION;
}

void Application::OpenURL(const std::string& url) {
    // Recorded before the check, so openedUrls() lists refused addresses too.
    S().urls.push_back(url);
    if (!SafeUrl(url)) {
        Log::Warningf("refusing to open address '{}'", url);
        return;
    }
    Log::Infof("open address {}", url);
    if (!S().opener || S().headless) return;
    // SDL hands the address to the desktop's opener as one argument, never
    // through a shell, and reaps the opener itself.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warningf("could not open address {}: {}", url, SDL_GetError());
}
bool Application::OpenLocalFolder(const std::string& dir) {
    std::error_code ec;
    std::filesystem::path path(dir);
    // With the error code, is_directory returns false instead of throwing when the path cannot be
    // examined.
    if (dir.empty() || !path.is_absolute() || !std::filesystem::is_directory(path, ec)) {
        Log::Warningf("refusing to show folder '{}': not an existing absolute directory", dir);
        return false;
    }
    std::string url = "file://";
    static const char* hex = "0123456789ABCDEF";
    // The byte must be unsigned so that c >> 4 stays within 0 to 15 as an index into hex. A space
    // (0x20) becomes "%20", and each byte of a UTF-8 character is encoded on its own.
    for (unsigned char c : path.lexically_normal().string()) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += char(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    S().urls.push_back(url);
    Log::Infof("show folder {}", url);
    // With no opener, or when headless, a valid folder still counts as shown, so the caller gets
    // true.
    if (!S().opener || S().headless) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warningf("could not show folder {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& Application::openedUrls() {
    return S().urls;
}

std::string Application::systemLanguage() {
    // Detected on first use and then cached; a later change of the environment shows only after
    // ResetState or after setting an empty language.
    if (S().language.empty()) S().language = LanguageFromLocale();
    return S().language;
}
void Application::setSystemLanguage(std::string language) {
    S().language = std::move(language);
}

int Application::screenWidth() {
    return S().width;
}
int Application::screenHeight() {
    return S().height;
}
float Application::dpi() {
    return S().dpi;
}
SafeArea Application::safeArea() {
    return {0, 0, float(S().width), float(S().height)};
}
void Application::SetScreen(int width, int height, float dpi) {
    S().width = width;
    S().height = height;
    S().dpi = dpi;
    // A new screen size also replaces the render size, so SetResolution must come after SetScreen
    // to last.
    S().renderW = width;
    S().renderH = height;
}
void Application::SetResolution(int width, int height) {
    S().renderW = width;
    S().renderH = height;
}
int Application::renderWidth() {
    return S().renderW;
}
int Application::renderHeight() {
    return S().renderH;
}
int Application::targetFrameRate() {
    return S().fps;
}
void Application::setTargetFrameRate(int fps) {
    S().fps = fps;
}
int Application::sleepTimeout() {
    return S().sleep;
}
void Application::setSleepTimeout(int value) {
    S().sleep = value;
}
bool Application::isHeadless() {
    return S().headless;
}
void Application::setHeadless(bool headless) {
    S().headless = headless;
}
void Application::setUrlOpenerEnabled(bool on) {
    S().opener = on;
}
bool Application::internetReachable() {
    return S().internet;
}
void Application::setInternetReachable(bool on) {
    S().internet = on;
}

void Application::ResetState() {
    // Saved first because the assignment below overwrites the whole state, including the quit
    // request, the recorded addresses and the opener switch, which goes back to off.
    bool headless = S().headless;
    S() = AppState{};
    S().headless = headless;
}

}  // namespace engine
