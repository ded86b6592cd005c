// The window backend on a real X display: the test runs itself again under
// xvfb-run (package xvfb), and that run opens the window, draws one frame
// through the renderer and reads it back before it is presented. Frames that
// come back the same are not drawn again, and the picture read after them is
// still the frame's; a frame that changes is drawn.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowDevice.h"
#include "engine/testing/Harness.h"

extern char** environ;

namespace {

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream ss(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(ss, dir, ':'))
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
    return {};
}

void DrawAndReadBack() {
    engine::testing::Harness h;
    auto window = engine::WindowDevice::Create("Vorlane window test", 64, 48);
    ASSERT_TRUE(window) << "the window backend did not open on the X display";
    engine::Renderer::SetDevice(window.get());
    auto* cam = engine::SceneObject::Create("cam")->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClear::SolidColor;
    cam->backgroundColor = {1, 0, 0, 1};
    std::vector<uint8_t> pixels;
    int w = 0, hgt = 0;
    bool read = false;
    int pass = engine::Renderer::AddOverlay(1000, [&](engine::DrawList& list) {
        list.Flush();
        read = list.device().ReadPixels(pixels, w, hgt);
    });
    h.Step();
    engine::Renderer::RemoveOverlay(pass);
    engine::Renderer::SetDevice(nullptr);
    ASSERT_TRUE(read);
    ASSERT_EQ(w, 64);
    ASSERT_EQ(hgt, 48);
    size_t centre = (size_t(24) * 64 + 32) * 4;
    EXPECT_EQ(pixels[centre], 255);
    EXPECT_EQ(pixels[centre + 1], 0);
    EXPECT_EQ(pixels[centre + 2], 0);

    // The same frame three times more: left as it was, and read back as it shows.
    engine::Renderer::SetDevice(window.get());
    h.Step();
    const uint64_t before = window->framesLeftAsTheyWere();
    h.Step(3);
    EXPECT_EQ(window->framesLeftAsTheyWere(), before + 3);
    ASSERT_TRUE(window->ReadPixels(pixels, w, hgt));
    EXPECT_EQ(pixels[centre], 255);
    EXPECT_EQ(pixels[centre + 1], 0);
    // A new background colour is drawn at once.
    cam->backgroundColor = {0, 1, 0, 1};
    h.Step();
    EXPECT_EQ(window->framesLeftAsTheyWere(), before + 3);
    ASSERT_TRUE(window->ReadPixels(pixels, w, hgt));
    EXPECT_EQ(pixels[centre], 0);
    EXPECT_EQ(pixels[centre + 1], 255);
    engine::Renderer::SetDevice(nullptr);
}

TEST(WindowDeviceTest, OpensUnderXvfbAndReadsBackAFrame) {
    if (std::getenv("VORLANE_WINDOW_CHILD")) {
#if defined(__SANITIZE_ADDRESS__)
        // The GL driver that X11 loads keeps memory in code it unloads again, which
        // no suppression can name: what the window's opening allocates is not tracked.
        __lsan::ScopedDisabler untracked;
#endif
        DrawAndReadBack();
        return;
    }
    std::string xvfb = FindOnPath("xvfb-run");
    if (xvfb.empty())
        GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb): the window test needs it";
    if (FindOnPath("xauth").empty())
        GTEST_SKIP() << "xauth is not installed (Debian package xauth): xvfb-run needs it";
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = 0;
    std::string log = testing::TempDir() + "vorlane-window-test-" + std::to_string(getpid()) + ".log";
    std::vector<std::string> args = {xvfb, "-a", self,
                                     "--gtest_filter=WindowDeviceTest.OpensUnderXvfbAndReadsBackAFrame"};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("SDL_VIDEODRIVER=", 0) != 0) env.push_back(*e);
    env.push_back("SDL_VIDEODRIVER=x11");
    env.push_back("VORLANE_WINDOW_CHILD=1");
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, xvfb.c_str(), &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    ASSERT_EQ(rc, 0) << "could not start xvfb-run";
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    std::ifstream in(log);
    std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

}  // namespace
