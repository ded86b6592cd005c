// Sources playing through the silent backend.
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// Gives each test a silent backend, a one-second clip and a source. AudioOutput owns the backend;
// the raw pointer is for looking at its voices.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto b = std::make_unique<SilentAudioBackend>();
        backend = b.get();
        AudioOutput::Use(std::move(b));
        clip->setName("beep");
        clip->length = 1.0f;
    }
    // Runs before the members are destroyed, so the output is switched while the source and the
    // harness still exist.
    ~AudioSourceTest() override { AudioOutput::Use(nullptr); }

    // Declared first so that it is set up before src creates its scene object. A step is 0.25 s,
    // so the clip lasts four steps.
    testing::Harness h{0.25f};
    SilentAudioBackend* backend;
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>();
    AudioSource* src = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysToTheEndOfItsClipInRealTime) {
    src->clip = clip;
    src->Play();
    ASSERT_EQ(backend->voices().size(), 1u);
    Time::setTimeScale(0);  // a paused game does not stop sound
    // Three steps reach 0.75 s, inside the clip; the fourth reaches its 1 s end.
    h.Step(3);
    EXPECT_TRUE(src->isPlaying());
    h.Step(1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(backend->voices().empty());
}

TEST_F(AudioSourceTest, LoopKeepsPlaying) {
    src->clip = clip;
    src->loop = true;
    src->Play();
    h.Step(9);
    EXPECT_TRUE(src->isPlaying());
    // Nine steps make 2.25 s; two full rounds of the clip leave 0.25 s.
    EXPECT_NEAR(src->time(), 0.25f, 1e-5f);
}

TEST_F(AudioSourceTest, GainFollowsVolumeMuteAndMixerGroup) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->groups = {{"Master", "", 0}, {"BGM", "Master", -20}};
    mixer->exposedParameters = {{"volumeBgm", "BGM"}};
    src->clip = clip;
    src->loop = true;
    src->mixer = mixer;
    src->mixerGroup = "BGM";
    src->volume = 0.5f;
    src->Play();
    int voice = backend->voices().begin()->first;
    // Source volume times group gain: -20 dB is 0.1, and 0.5 * 0.1 = 0.05.
    EXPECT_NEAR(backend->voices().at(voice).gain, 0.05f, 1e-6f);
    mixer->SetFloat("volumeBgm", -80);
    h.Step();
    EXPECT_FLOAT_EQ(backend->voices().at(voice).gain, 0.0f);
    EXPECT_TRUE(src->isPlaying());  // silent, still playing
    mixer->SetFloat("volumeBgm", 0);
    src->mute = true;
    h.Step();
    EXPECT_FLOAT_EQ(backend->voices().at(voice).gain, 0.0f);
    src->mute = false;
    h.Step();
    // With the group back at 0 dB and the mute off, only the source's own 0.5 is left.
    EXPECT_FLOAT_EQ(backend->voices().at(voice).gain, 0.5f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEnd) {
    src->PlayOneShot(clip, 0.5f);
    src->PlayOneShot(clip);
    EXPECT_EQ(src->oneShotCount(), 2);
    EXPECT_EQ(backend->voices().size(), 2u);
    // One-shots have their own voices and do not count as the source playing.
    EXPECT_FALSE(src->isPlaying());
    h.Step(4);
    EXPECT_EQ(src->oneShotCount(), 0);
    EXPECT_TRUE(backend->voices().empty());
    src->PlayOneShot(nullptr);
    EXPECT_EQ(src->oneShotCount(), 0);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsEverything) {
    src->clip = clip;
    // A looping voice does not end by itself, so an empty voice list below means it was stopped.
    src->loop = true;
    src->Play();
    src->PlayOneShot(clip);
    src->setEnabled(false);
    EXPECT_TRUE(backend->voices().empty());
    EXPECT_FALSE(src->isPlaying());
    src->setEnabled(true);
    src->Play();
    // The looping voice is started again first, so destruction has something to stop; the check
    // waits for a step.
    Destroy(src->sceneObject());
    h.Step();
    EXPECT_TRUE(backend->voices().empty());
}

TEST_F(AudioSourceTest, ANewBackendForgetsOldVoices) {
    src->clip = clip;
    src->loop = true;
    src->Play();
    auto fresh = std::make_unique<SilentAudioBackend>();
    SilentAudioBackend* second = fresh.get();
    // From here the fixture's backend pointer is left alone and voices are read through second.
    AudioOutput::Use(std::move(fresh));
    auto* other = SceneObject::Create("Other")->AddComponent<AudioSource>();
    other->clip = clip;
    other->volume = 0.3f;
    other->loop = true;
    other->Play();  // may take the old voice's id
    h.Step();
    // src may still hold a number from the old backend that now belongs to the other source.
    // Stopping it must not end that voice, which the gain of 0.3 identifies.
    src->Stop();
    ASSERT_EQ(second->voices().size(), 1u);
    EXPECT_FLOAT_EQ(second->voices().begin()->second.gain, 0.3f);
}

}  // namespace
}  // namespace engine
