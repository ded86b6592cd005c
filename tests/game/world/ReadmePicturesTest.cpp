// The README's pictures are what the renderer draws today: the two stage
// screenshots under docs/ are made again the way the maintainer tool makes
// them (seed 3, stage level 10, fog lifted; fresh and after five turns) and
// compared pixel by pixel. Opaque triangles that cut into each other are drawn
// by the depth test now, where the pictures were once made in the painter's
// order, so a pixel may differ by up to kTolerance in a channel; beyond that a
// pixel counts as changed, and at most kChangedShare of them may be.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/testing/Harness.h"
#include "game/world/GameController.h"
#include "tools/StageShotScript.h"

namespace {

constexpr int kTolerance = 48;
constexpr double kChangedShare = 0.002;

std::filesystem::path DocsDir() {
    const char* resources = std::getenv("VORLANE_RESOURCES");
    return std::filesystem::path(resources ? resources : "resources").parent_path() / "docs";
}

// RGBA rows from the top, or false.
bool LoadPng(const std::filesystem::path& path, std::vector<uint8_t>& rgba, int& w, int& h) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    w = s->w;
    h = s->h;
    rgba.resize(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        std::memcpy(rgba.data() + size_t(y) * size_t(w) * 4, static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    size_t(w) * 4);
    SDL_FreeSurface(s);
    return true;
}

struct Shot {
    const char* file;
    int endTurns;
};

class ReadmePictures : public ::testing::TestWithParam<Shot> {
protected:
    void TearDown() override {
        engine::Renderer::SetDevice(nullptr);
        QXPackage::Vorlane::GameController::_gameMode = 0;
    }
    engine::testing::Harness h;
    engine::SoftwareDevice device{1280, 720};
};

TEST_P(ReadmePictures, TheRendererDrawsTheStageAsTheReadmeShowsIt) {
    std::vector<uint8_t> expected;
    int ew = 0, eh = 0;
    ASSERT_TRUE(LoadPng(DocsDir() / GetParam().file, expected, ew, eh)) << DocsDir() / GetParam().file;
    engine::Random::InitState(3);
    stageshot::Options o;
    o.endTurns = GetParam().endTurns;
    o.reveal = true;
    o.stageLevel = 10;
    o.drawEveryFrame = false;
    ASSERT_TRUE(stageshot::Run(o, device));
    std::vector<uint8_t> actual;
    int w = 0, hgt = 0;
    ASSERT_TRUE(device.ReadPixels(actual, w, hgt));
    ASSERT_EQ(w, ew);
    ASSERT_EQ(hgt, eh);
    size_t changed = 0, differing = 0;
    int largest = 0;
    for (size_t i = 0; i < actual.size(); i += 4) {
        int d = 0;
        for (size_t c = 0; c < 3; ++c) d = std::max(d, std::abs(int(actual[i + c]) - int(expected[i + c])));
        differing += d > 0;
        changed += d > kTolerance;
        largest = std::max(largest, d);
    }
    const size_t pixels = size_t(w) * size_t(hgt);
    EXPECT_LE(double(changed), kChangedShare * double(pixels))
        << changed << " pixels changed by more than " << kTolerance << " (" << differing
        << " differ at all, by up to " << largest << ")";
    RecordProperty("differing", int(differing));
    RecordProperty("changed", int(changed));
    RecordProperty("largest", largest);
    std::printf("%s: %zu of %zu pixels differ, %zu by more than %d, largest %d\n", GetParam().file, differing,
                pixels, changed, kTolerance, largest);
}

INSTANTIATE_TEST_SUITE_P(Docs, ReadmePictures,
                         ::testing::Values(Shot{"stage-fresh.png", 0}, Shot{"stage-after-turns.png", 5}),
                         [](const auto& info) { return info.param.endTurns == 0 ? "Fresh" : "AfterTurns"; });

}  // namespace
