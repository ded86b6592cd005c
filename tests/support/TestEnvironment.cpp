// The environment every test program runs in, set before main: SDL's dummy
// video and audio drivers (no display or sound card is needed) and the
// source tree's resource folder. CTest's ENVIRONMENT property of the
// discovered tests carries only its first variable, so the programs set the
// rest themselves; values already in the environment win. Leak detection is
// on, with tests/lsan.supp for what the system's graphics and font libraries
// keep until exit.
#include <cstdlib>

extern "C" const char* __asan_default_options() {
    return "detect_leaks=1";
}
extern "C" const char* __lsan_default_options() {
#ifdef VORLANE_LSAN_SUPPRESSIONS
    return "suppressions=" VORLANE_LSAN_SUPPRESSIONS ":print_suppressions=0";
#else
    return "";
#endif
}

namespace {

const bool g_environment = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef VORLANE_RESOURCE_DIR
    setenv("VORLANE_RESOURCES", VORLANE_RESOURCE_DIR, 0);
#endif
    return true;
}();

}  // namespace
