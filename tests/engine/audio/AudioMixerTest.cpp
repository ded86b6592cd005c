/*
 * Checks the mixer's decibel conversion, its exposed parameters and the gain of groups nested
 * under others.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

namespace engine {
namespace {

AudioMixer MakeMixer() {
    AudioMixer m;
    m.setName("Main");
    m.groups = {{"Master", "", 0}, {"BGM", "Master", 0}, {"Effect", "Master", 0}};
    m.exposedParameters = {{"volumeBgm", "BGM"}, {"volumeEff", "Effect"}};
    return m;
}

TEST(AudioMixer, DecibelsToGain) {
    EXPECT_FLOAT_EQ(AudioMixer::DbToGain(0), 1.0f);
    EXPECT_NEAR(AudioMixer::DbToGain(-20), 0.1f, 1e-6f);
    EXPECT_NEAR(AudioMixer::DbToGain(20), 10.0f, 1e-5f);
    // The plain formula would give 0.0001 at -80 dB; exactly 0 is expected, so this level counts
    // as silence.
    EXPECT_FLOAT_EQ(AudioMixer::DbToGain(-80), 0.0f);
    EXPECT_FLOAT_EQ(AudioMixer::DbToGain(-200), 0.0f);
}

TEST(AudioMixer, ExposedParametersSetGroupsAndGainsMultiplyUpTheTree) {
    testing::Harness h;
    AudioMixer m = MakeMixer();
    EXPECT_TRUE(m.SetFloat("volumeBgm", -20));
    float db = 0;
    EXPECT_TRUE(m.GetFloat("volumeBgm", db));
    EXPECT_FLOAT_EQ(db, -20);
    m.groups[0].volume = -20;  // master
    // Gains multiply from group to parent: 0.1 * 0.1 = 0.01. Effect stays at 0 dB and takes only
    // the master's 0.1.
    EXPECT_NEAR(m.GroupGain("BGM"), 0.01f, 1e-6f);
    EXPECT_NEAR(m.GroupGain("Effect"), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(m.GroupGain("Nowhere"), 1.0f);

    EXPECT_FALSE(m.SetFloat("volumeVoice", 0));
    EXPECT_TRUE(h.log.Contains("exposes no parameter 'volumeVoice'"));
}

TEST(AudioMixer, ALoopInTheGroupTreeEnds) {
    AudioMixer m;
    // Each group names the other as its parent, so the walk upwards has no root to stop at.
    m.groups = {{"A", "B", -6}, {"B", "A", -6}};
    EXPECT_GT(m.GroupGain("A"), 0.0f);
}

}  // namespace
}  // namespace engine
