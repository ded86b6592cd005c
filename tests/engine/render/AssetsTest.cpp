// Textures read from image files under resources/ (and refused outside it),
// the font chain with its override, and animators restarted by activation.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/TextureLoader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/text/FontLibrary.h"

namespace {

// The resource folder is process-wide state, so every test here swaps it for one under the
// harness's directory and puts the former one back at the end.
class AssetsTest : public ::testing::Test {
protected:
    // Reads the current folder before the body replaces it. The cache and the remembered failures
    // are dropped because they are static and would carry over from earlier tests.
    AssetsTest() : previous(engine::Paths::ResourceDir()) {
        std::filesystem::create_directories(h.dir() / "res" / "Art");
        engine::Paths::SetResourceDir(h.dir() / "res");
        engine::Resources::ClearCache();
        engine::TextureLoader::ForgetFailures();
    }
    ~AssetsTest() override {
        engine::Paths::SetResourceDir(previous);
        engine::Resources::ClearCache();
    }
    // Declared before previous, so it is built first and destroyed last: h.dir() is usable in the
    // constructor body.
    engine::testing::Harness h;
    std::filesystem::path previous;
};

TEST_F(AssetsTest, TextureReadsItsPngFromTheResourceFolder) {
    // Width and height differ, so a swap of the two would show.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(s);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    ASSERT_EQ(IMG_SavePNG(s, (h.dir() / "res" / "Art" / "tile.png").c_str()), 0);
    SDL_FreeSurface(s);
    engine::Texture t;
    t.file = "Art/tile.png";
    ASSERT_TRUE(engine::TextureLoader::EnsurePixels(t));
    EXPECT_EQ(t.width, 3);
    EXPECT_EQ(t.height, 2);
    // The pixels are a flat run of bytes, red first. The whole image has one colour, so this says
    // nothing about row order.
    EXPECT_EQ(t.pixels[0], 10);
    EXPECT_EQ(t.pixels[1], 20);
    EXPECT_EQ(t.pixels[2], 30);
}

TEST_F(AssetsTest, MissingOrOutsideImagesAreRefusedWithALogLine) {
    // One file missing inside the folder, one path climbing out of it and one absolute path. The
    // first gets a different message from the other two.
    for (const char* file : {"Art/none.png", "../secret.png", "/etc/hostname"}) {
        engine::Texture t;
        t.file = file;
        EXPECT_FALSE(engine::TextureLoader::EnsurePixels(t)) << file;
        EXPECT_TRUE(t.pixels.empty());
    }
    EXPECT_TRUE(h.log.Contains("could not read 'Art/none.png'"));
    EXPECT_TRUE(h.log.Contains("'../secret.png' is outside the resource folder"));
    EXPECT_TRUE(h.log.Contains("'/etc/hostname' is outside the resource folder"));
}

TEST_F(AssetsTest, FontOverrideComesFirstAndABadOneIsLogged) {
    std::string nanum = engine::FontLibrary::FindSystemFont("NanumGothic.ttf", "NanumGothic");
    // Needs NanumGothic installed. Stopping here is harmless to later tests, since the variable
    // has not been set yet.
    ASSERT_FALSE(nanum.empty());
    setenv("VORLANE_FONT", nanum.c_str(), 1);
    engine::FontLibrary::Reload();
    EXPECT_EQ(engine::FontLibrary::files().front(), nanum);
    // Index 0 is the front of files(), so the Hangul glyph is taken from the override.
    EXPECT_EQ(engine::FontLibrary::FontFor(U'턴'), 0);
    setenv("VORLANE_FONT", "/no/such/font.ttf", 1);
    engine::FontLibrary::Reload();
    EXPECT_NE(engine::FontLibrary::files().front(), "/no/such/font.ttf");
    EXPECT_TRUE(h.log.Contains("VORLANE_FONT names no readable font file"));
    // The checks above are EXPECT, not ASSERT, so this cleanup runs even when one of them fails.
    unsetenv("VORLANE_FONT");
    engine::FontLibrary::Reload();
    EXPECT_NE(engine::FontLibrary::files().front().find("DejaVuSans.ttf"), std::string::npos);
}

class Listener : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.AnimListener";
    int lives = 0;
    void Live() { ++lives; }
};

}  // namespace

// Ties the string "Live" to the member function; the animator event below names its target only by
// that string.
ENGINE_REFLECT(Listener) {
    type.Method("Live", &Listener::Live);
}

namespace {

TEST_F(AssetsTest, AnimatorRestartsOnActivationFollowsTriggersAndFiresEvents) {
    auto* o = engine::SceneObject::Create("menu");
    auto* listener = o->AddComponent<Listener>();
    auto* anim = o->AddComponent<engine::Animator>();
    anim->states = {{"open", 0.5f, false, "idle", {{0.5f, "Live"}}},
                    {"idle", 1, true, "", {}},
                    {"close", 0.5f, false, "", {}}};
    anim->parameters = {{"exitTrigger", engine::AnimatorParameterType::Trigger}};
    anim->transitions = {{"", "close", "exitTrigger"}};
    anim->defaultState = "open";
    // The states were filled in after the component was added, so switching off and on makes the
    // animator start from defaultState with them in place.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(anim->currentState(), "open");
    // 0.6 s runs past the 0.5 s of "open", so the animator has moved on to "idle" and the event
    // has fired exactly once.
    h.StepSeconds(0.6f);
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_EQ(listener->lives, 1);
    anim->SetTrigger("exitTrigger");
    h.Step();
    EXPECT_EQ(anim->currentState(), "close");
    anim->SetTrigger("noSuchTrigger");
    EXPECT_TRUE(h.log.Contains("has no parameter 'noSuchTrigger'"));
    // Leaves from "close", so coming back in "open" at time 0 shows a restart rather than a
    // resumed state.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(anim->currentState(), "open");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0);
}

}  // namespace
