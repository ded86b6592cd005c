// The sound service over a private set of sounds, through the silent backend.
#include "framework/Audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkWorld.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/services/Prefs.h"
#include "framework/AssetBundleManager.h"
#include "framework/AudioPlayOnEvent.h"

namespace fwtest {
namespace {

using engine::AudioSource;
using QXPackage::Audio;

// A volume v is mapped in a straight line onto a range of decibels, min + (max - min) * v: music
// from -80 to 0, effects from -60 to 10. The three source templates differ in name, which is how
// the tests tell where a source came from.
constexpr const char* kSetting = R"({"type": "QXPackage.AudioSetting", "name": "Main", "fields": {
    "priority": 1, "repeatTimeWindow": 0.5, "repeatDisableTimeWindow": 0.1,
    "spawningAudioSource": "Src/Spawn", "defaultAudioSource": "Src/Default", "bgmAudioSource": "Src/Music",
    "unloadUnuseBGM": true, "defaultBGMVol": 0.6, "defaultEffVol": 0.9, "audioMixer": "Audio/Mixer",
    "audioBgmMinDb": -80, "audioBgmMaxDb": 0, "audioEffMinDb": -60, "audioEffMaxDb": 10}})";

// A template with a single audio source routed to the given mixer group. Objects made from it keep
// the name, and Sources() finds them by it.
std::string SourceTemplate(const std::string& name, const std::string& group) {
    return R"({"type": "engine.Template", "root": {"name": ")" + name +
           R"(", "components": [{"type": "engine.AudioSource", "fields": {"mixer": "Audio/Mixer", "mixerGroup": ")" +
           group + R"("}}]}})";
}

// The length is in seconds and, divided by the pitch, decides when a spawned sound ends.
std::string Clip(const std::string& name, float length) {
    return R"({"type": "engine.AudioClip", "name": ")" + name + R"(", "fields": {"length": )" +
           std::to_string(length) + "}}";
}

// Builds a complete set of sounds on disk and starts the service over it. The files must be
// written before Audio::Init, which reads the settings and sound lists.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        auto b = std::make_unique<engine::SilentAudioBackend>();
        // A plain pointer for looking at the voices. AudioOutput takes the ownership on the next
        // line, so it is valid until the destructor swaps the backend out.
        backend = b.get();
        engine::AudioOutput::Use(std::move(b));
        world.WriteResource("Audio/Main.json", kSetting);
        // Despite its name this one has the same priority 1 as "Main", so the choice between them
        // rests on their order.
        world.WriteResource(
            "Audio/Weaker.json",
            R"({"type": "QXPackage.AudioSetting", "name": "Weaker", "fields": {"priority": 1}})");
        // The exposed parameters are spelled volumeBgm and volumeEff, while the stored preferences
        // are volumeBGM and volumeEffect. The two pairs must not be mixed up.
        world.WriteResource("Audio/Mixer.json", R"({"type": "engine.AudioMixer", "name": "Mixer", "fields": {
            "groups": [{"name": "BGM"}, {"name": "Effect"}],
            "exposedParameters": [{"name": "volumeBgm", "group": "BGM"}, {"name": "volumeEff", "group": "Effect"}]}})");
        // "hit" is also in the next list with other values, to show which one wins. "calm" and
        // "wind" share a clip but differ in volume, so they count as different music.
        world.WriteResource("Audio/A.json",
                            R"({"type": "QXPackage.AudioProvider", "name": "A", "fields": {"audioList": [
            {"name": "hit", "clip": "Clips/Old", "volume": 0.1},
            {"name": "calm", "clip": "Clips/Calm", "volume": 0.8},
            {"name": "storm", "clip": "Clips/Storm", "volume": 0.5},
            {"name": "wind", "clip": "Clips/Calm", "volume": 0.4}]}})");
        // Holds the awkward entries: a pitch of 0, a sound without a clip, and music that comes
        // from a bundle.
        world.WriteResource("Audio/B.json",
                            R"({"type": "QXPackage.AudioProvider", "name": "B", "fields": {"audioList": [
            {"name": "hit", "clip": "Clips/Hit", "volume": 0.5, "pitch": 2, "groupName": "hits"},
            {"name": "frozen", "clip": "Clips/Hit", "pitch": 0},
            {"name": "silent"},
            {"name": "march", "useAssetBundle": true, "bundleName": "music", "assetName": "March", "volume": 0.7}]}})");
        world.WriteResource("Src/Spawn.json", SourceTemplate("Spawned", "Effect"));
        world.WriteResource("Src/Default.json", SourceTemplate("Shared", "Effect"));
        world.WriteResource("Src/Music.json", SourceTemplate("Music", "BGM"));
        world.WriteResource("Clips/Old.json", Clip("Old", 1));
        world.WriteResource("Clips/Hit.json", Clip("Hit", 1));
        world.WriteResource("Clips/Calm.json", Clip("Calm", 30));
        world.WriteResource("Clips/Storm.json", Clip("Storm", 30));
        world.WriteResource("bundles/music/March.json", Clip("March", 30));
        // Started before the audio service, as "march" is fetched through the bundle manager.
        QXPackage::AssetBundleManager::Init();
        Audio::Init();
    }
    ~AudioTest() override { engine::AudioOutput::Use(nullptr); }

    // Searches by object name. The shared one-shot source is renamed at the start, so "Shared"
    // finds just the ambient sources made from the same template.
    std::vector<AudioSource*> Sources(const std::string& name) {
        std::vector<AudioSource*> out;
        for (auto* s : engine::FindObjectsOfType<AudioSource>())
            if (s->sceneObject()->name() == name) out.push_back(s);
        return out;
    }
    // Reads from the mixer of the chosen settings, so it needs a finished start-up with settings
    // present.
    float MixerDb(const char* parameter) {
        float db = 0;
        Audio::_audioSetting->audioMixer->GetFloat(parameter, db);
        return db;
    }

    FrameworkWorld world;
    engine::SilentAudioBackend* backend;
};

TEST_F(AudioTest, StartUpChoosesSettingsRegistersSoundsAndSetsVolumes) {
    EXPECT_EQ(Audio::_audioSetting->name(), "Main");           // first of the two highest
    EXPECT_FLOAT_EQ(Audio::GetAudioData("hit").volume, 0.5f);  // the later provider wins
    EXPECT_TRUE(Audio::GetAudioData("nothing").IsNull());
    EXPECT_FLOAT_EQ(Audio::VolumeBgm(), 0.6f);
    EXPECT_FLOAT_EQ(Audio::VolumeEff(), 0.9f);
    // -80 + 80 x 0.6.
    EXPECT_FLOAT_EQ(MixerDb("volumeBgm"), -32.0f);
    EXPECT_FLOAT_EQ(MixerDb("volumeEff"), 3.0f);  // -60 + 70 x 0.9
    ASSERT_TRUE(Audio::_defaultAudioSource);
    EXPECT_EQ(Audio::_defaultAudioSource->sceneObject()->name(), "[Default Audio Source]");

    engine::Prefs::SetFloat("volumeBGM", 0.25f);
    // A stored 0 is a value like any other and must not fall back to the default of 0.9.
    engine::Prefs::SetFloat("volumeEffect", 0.0f);
    Audio::Init();
    EXPECT_FLOAT_EQ(Audio::VolumeBgm(), 0.25f);
    // Both parameters reach -60 by different ways: music is -80 + 80 x 0.25, effects are the
    // bottom of their own range.
    EXPECT_FLOAT_EQ(MixerDb("volumeBgm"), -60.0f);
    EXPECT_FLOAT_EQ(MixerDb("volumeEff"), -60.0f);
    // Starting again must not leave a second shared source behind.
    EXPECT_EQ(Sources("[Default Audio Source]").size(), 1u);
}

// Uses a bare world, since the fixture above would write settings. There is a sound list but no
// settings, so start-up logs the lack, requests give null and setting a volume must not crash.
TEST(AudioWithoutSettings, StartUpLogsAndStaysSafe) {
    FrameworkWorld world;
    world.WriteResource("Audio/A.json",
                        R"({"type": "QXPackage.AudioProvider", "name": "A", "fields": {"audioList": []}})");
    Audio::Init();
    EXPECT_TRUE(world.h.log.Contains("no audio settings"));
    EXPECT_EQ(Audio::PlayOneShot("x"), nullptr);
    EXPECT_EQ(Audio::PlayBgm("x", 1), nullptr);
    Audio::SetVolumeBgm(0.5f);
}

TEST_F(AudioTest, RepeatsOfAGroupAreThrottled) {
    // W = 0.5 s, D = 0.1 s. Each group plays once at time 0.
    const int groups = 400;
    // Many groups stand in for many tries: the throttle decides by chance between the two time
    // limits, and one group would prove nothing.
    auto group = [](int i) { return "g" + std::to_string(i); };
    for (int i = 0; i < groups; ++i) ASSERT_TRUE(Audio::IsRepeatAvailable(group(i)));
    // 0.05 s is inside the 0.1 s in which every repeat is refused.
    world.h.StepWithDelta(0.05f);
    for (int i = 0; i < groups; ++i) EXPECT_FALSE(Audio::IsRepeatAvailable(group(i)));
    // The refused attempts did not move the groups' times: at 0.5 every one plays.
    world.h.StepWithDelta(0.45f);
    // 0.05 + 0.45 is the full window since the first play. Had the refusals counted as plays, just
    // 0.45 s would have passed and some groups would be refused.
    for (int i = 0; i < groups; ++i) EXPECT_TRUE(Audio::IsRepeatAvailable(group(i)));
    // 0.3 s after a play, about half play.
    world.h.StepWithDelta(0.3f);
    // 0.3 lies halfway between 0.1 and 0.5, so about 200 of 400 should play. The standard
    // deviation is then 10, which puts the bounds of 140 and 260 six deviations away, and a chance
    // failure is next to impossible.
    int played = 0;
    for (int i = 0; i < groups; ++i) played += Audio::IsRepeatAvailable(group(i));
    EXPECT_GT(played, groups * 35 / 100);
    EXPECT_LT(played, groups * 65 / 100);
    // Longer than the window, so it doesn't matter which groups played in the round before.
    world.h.StepWithDelta(0.6f);
    for (int i = 0; i < groups; ++i) EXPECT_TRUE(Audio::IsRepeatAvailable(group(i)));
    // An empty group name means no throttling: three plays in the same frame all pass.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Audio::IsRepeatAvailable(""));
}

// Plain one-shots are layered on one shared source, so the call returns that source, or null if
// nothing was played.
TEST_F(AudioTest, OneShotsOnTheSharedSource) {
    AudioSource* shared = Audio::_defaultAudioSource.get();
    EXPECT_EQ(Audio::PlayOneShot("calm"), shared);
    EXPECT_EQ(shared->oneShotCount(), 1);
    ASSERT_EQ(backend->voices().size(), 1u);
    const float effectGain = engine::AudioMixer::DbToGain(3.0f);                    // the effect volume 0.9
    EXPECT_NEAR(backend->voices().begin()->second.gain, 0.8f * effectGain, 1e-5f);  // the entry's volume
    // A volume given in the call takes the place of the entry's 0.5; the two aren't multiplied.
    Audio::PlayOneShot("storm", 0.2f);
    // The voices are kept in order, with the newest last.
    EXPECT_NEAR(backend->voices().rbegin()->second.gain, 0.2f * effectGain, 1e-5f);
    EXPECT_EQ(Audio::PlayOneShot("nothing"), nullptr);
    // The group "hits": a second hit right away is refused.
    EXPECT_TRUE(Audio::PlayOneShot("hit"));
    EXPECT_EQ(Audio::PlayOneShot("hit"), nullptr);
    Audio::SetVolumeEff(0);
    EXPECT_EQ(Audio::PlayOneShot("calm"), nullptr);
    // calm, storm and one hit. The unknown name, the throttled hit and the request at volume 0
    // added nothing.
    EXPECT_EQ(shared->oneShotCount(), 3);
}

TEST_F(AudioTest, SpawnedOneShotsEndWithTheirClip) {
    AudioSource* src = Audio::PlayOneShotSpawning("hit", {1, 2, 3});
    ASSERT_TRUE(src);
    EXPECT_EQ(src->sceneObject()->name(), "Spawned");
    EXPECT_EQ(src->transform()->position(), glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(src->pitch, 2.0f);
    EXPECT_TRUE(src->isPlaying());
    // An engine reference turns false once its object is destroyed, which a plain pointer couldn't
    // tell.
    engine::Ref<AudioSource> ref = src;
    world.h.StepSeconds(0.45f);  // length 1 at pitch 2: half a second
    EXPECT_TRUE(ref);
    // Now 0.55 s have passed, beyond the half second the clip takes, and the source has been
    // removed.
    world.h.StepSeconds(0.1f);
    EXPECT_FALSE(ref);

    // Volume and pitch from the call win over the entry's 0.8 and its own pitch.
    AudioSource* loud = Audio::PlayOneShotSpawningPitch("calm", {}, 0.3f, 0.5f);
    ASSERT_TRUE(loud);
    EXPECT_FLOAT_EQ(loud->volume, 0.3f);
    EXPECT_FLOAT_EQ(loud->pitch, 0.5f);
    EXPECT_EQ(Audio::PlayOneShotSpawning("", {}), nullptr);
}

// At pitch 0 a clip would never reach its end and its source would stay for good, so such a
// request gives null and leaves no object. The same holds when there is no clip.
TEST_F(AudioTest, ASpawnedOneShotAtPitchZeroOrWithoutAClipFreesItsSource) {
    size_t before = Sources("Spawned").size();
    EXPECT_EQ(Audio::PlayOneShotSpawning("frozen", {}), nullptr);
    EXPECT_EQ(Audio::PlayOneShotSpawning("silent", {}), nullptr);
    EXPECT_EQ(Audio::PlayOneShotSpawningPitch("calm", {}, 1, 0), nullptr);
    EXPECT_EQ(Audio::PlayOneShotSpawning(nullptr, 1, {}), nullptr);
    // The forms that take a clip have volume and pitch before the position; those that take a name
    // have the position first.
    EXPECT_EQ(Audio::PlayOneShotSpawningPitch(Audio::GetAudioData("calm").clip, 1, 0, {}), nullptr);
    // Destroyed objects may still be found until the frame is over, so a step runs before
    // counting.
    world.h.Step();
    EXPECT_EQ(Sources("Spawned").size(), before);
    EXPECT_TRUE(backend->voices().empty());
}

// Given a clip instead of a name, the service has no entry or group to check, and it plays even
// with the effect volume at 0.
TEST_F(AudioTest, SpawnedClipFormsIgnoreVolumeAndThrottle) {
    Audio::SetVolumeEff(0);
    auto clip = Audio::GetAudioData("hit").clip;
    // One second at pitch 4 lasts 0.25 s, so the source is gone after the 0.3 s below.
    AudioSource* src = Audio::PlayOneShotSpawningPitch(clip, 0.7f, 4, {});
    ASSERT_TRUE(src);
    EXPECT_EQ(src->oneShotCount(), 1);
    engine::Ref<AudioSource> ref = src;
    world.h.StepSeconds(0.3f);
    EXPECT_FALSE(ref);
}

// Two slots take turns, so old and new music can sound together while one fades out and the other
// in. A fade moves in a straight line between 0 and the entry's volume.
TEST_F(AudioTest, MusicCrossFadesOverScaledTime) {
    AudioSource* calm = Audio::PlayBgm("calm", 1.0f);
    ASSERT_TRUE(calm);
    EXPECT_EQ(calm->sceneObject()->name(), "Music");
    EXPECT_TRUE(calm->loop);
    EXPECT_NEAR(calm->volume, 0.0f, 1e-3f);
    world.h.StepSeconds(0.5f);
    // Half of the one-second fade, so half of the entry's 0.8.
    EXPECT_NEAR(calm->volume, 0.4f, 1e-3f);
    world.h.StepSeconds(0.5f);
    EXPECT_NEAR(calm->volume, 0.8f, 1e-3f);

    engine::Ref<AudioSource> old = calm;
    AudioSource* storm = Audio::PlayBgm("storm", 2.0f);
    ASSERT_TRUE(storm);
    EXPECT_EQ(Audio::_currentBgmIndex, 1);
    world.h.StepSeconds(0.5f);
    // A quarter of the two seconds has passed: the old music is at 0.8 x 0.75 and the new at 0.5 x
    // 0.25.
    EXPECT_NEAR(old->volume, 0.6f, 1e-3f);
    EXPECT_NEAR(storm->volume, 0.125f, 1e-3f);
    engine::Time::setTimeScale(0);  // paused: the fade waits
    world.h.StepSeconds(1.0f);
    EXPECT_NEAR(storm->volume, 0.125f, 1e-3f);
    engine::Time::setTimeScale(1);
    // Together with the 0.5 s before the pause this makes the full 2 s; the paused second doesn't
    // count.
    world.h.StepSeconds(1.5f);
    EXPECT_NEAR(storm->volume, 0.5f, 1e-3f);
    world.h.Step();
    EXPECT_FALSE(old);  // removed when the cross-fade completed
    EXPECT_EQ(Sources("Music").size(), 1u);
}

// Asking for the current music returns its source untouched, even after the volume went to 0 and
// back. An empty name is the way to stop it.
TEST_F(AudioTest, TheSameMusicAgainKeepsPlayingAndAnEmptyNameFadesOut) {
    AudioSource* calm = Audio::PlayBgm("calm", 0.5f);
    world.h.StepSeconds(1.0f);
    float t = calm->time();
    EXPECT_EQ(Audio::PlayBgm("calm", 0.5f), calm);
    Audio::SetVolumeBgm(0);
    Audio::SetVolumeBgm(0.6f);
    EXPECT_EQ(Audio::PlayBgm("calm", 0.5f), calm);
    world.h.Step();
    // Time moved on from the saved value; a restart would have put it back near 0.
    EXPECT_GT(calm->time(), t);  // not restarted

    engine::Ref<AudioSource> ref = calm;
    EXPECT_EQ(Audio::PlayBgm("", 0.5f), nullptr);
    world.h.StepSeconds(0.25f);
    // Half of the 0.5 s fade-out leaves half of 0.8.
    EXPECT_NEAR(calm->volume, 0.4f, 1e-4f);
    world.h.StepSeconds(0.5f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Sources("Music").empty());
    EXPECT_FALSE(Audio::_bgmArray[size_t(Audio::_currentBgmIndex)]);
}

// Three requests within 0.2 s meet two slots, so the third arrives while both are busy fading. No
// source may be left over from the fades that were cut short.
TEST_F(AudioTest, QuickChangesLeaveOneMusicSource) {
    Audio::PlayBgm("calm", 1);
    world.h.StepWithDelta(0.1f);
    Audio::PlayBgm("storm", 1);
    world.h.StepWithDelta(0.1f);
    AudioSource* last = Audio::PlayBgm("wind", 1);
    world.h.Step();
    world.h.StepSeconds(1.1f);
    auto all = Sources("Music");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], last);
    EXPECT_NEAR(last->volume, 0.4f, 1e-3f);
}

// A request at volume 0 creates no source but is remembered, and raising the volume starts it.
TEST_F(AudioTest, MusicAskedForAtVolumeZeroStartsWhenTheVolumeRises) {
    Audio::SetVolumeBgm(0);
    EXPECT_EQ(Audio::PlayBgm("calm", 0.5f), nullptr);
    EXPECT_TRUE(Sources("Music").empty());
    EXPECT_FLOAT_EQ(MixerDb("volumeBgm"), -80.0f);
    Audio::SetVolumeBgm(0.5f);
    auto all = Sources("Music");
    ASSERT_EQ(all.size(), 1u);
    world.h.StepSeconds(0.5f);
    // Half of 0.8 after half a second. The 0.5 s asked for in the request isn't used for this late
    // start; it would have reached 0.8 by now.
    EXPECT_NEAR(all[0]->volume, 0.4f, 1e-3f);  // a fade-in of 1 s
    // Down to 0 again: the source plays on at the mixer's minimum.
    Audio::SetVolumeBgm(0);
    world.h.Step();
    EXPECT_TRUE(all[0]->isPlaying());
    // The -80 dB at the bottom of the range count as full silence, not as a very small gain.
    EXPECT_FLOAT_EQ(all[0]->EffectiveGain(), 0.0f);
}

// Ambient sound works like music, with its own pair of slots, but goes through the effect group
// and obeys the effect volume.
TEST_F(AudioTest, AmbientFollowsTheEffectVolumeAndUsesTheSharedTemplate) {
    AudioSource* wind = Audio::PlayAmbient("wind", 0);
    ASSERT_TRUE(wind);
    EXPECT_EQ(wind->sceneObject()->name(), "Shared");
    EXPECT_EQ(wind->mixerGroup, "Effect");
    world.h.Step();
    EXPECT_NEAR(wind->volume, 0.4f, 1e-3f);
    Audio::SetVolumeEff(0);
    // Nothing plays at volume 0, but the name is kept, and the rise to 1 below starts it.
    EXPECT_EQ(Audio::PlayAmbient("calm", 0), nullptr);
    world.h.Step(2);
    EXPECT_TRUE(Sources("Shared").empty());  // faded out, and nothing new at volume 0
    Audio::SetVolumeEff(1);
    ASSERT_TRUE(Audio::_ambientArray[size_t(Audio::_currentAmbientIndex)]);
    EXPECT_EQ(Audio::_lastAmbientCache, "calm");
}

// A clip handed over directly gets an entry under its own name with volume 1. The second request
// finds that entry as the current music and returns the same source.
TEST_F(AudioTest, ClipMusicIsRegisteredUnderItsName) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->setName("Overture");
    clip->length = 10;
    AudioSource* src = Audio::PlayBgm(clip, 0);
    ASSERT_TRUE(src);
    EXPECT_EQ(Audio::GetAudioData("Overture").clip, clip);
    EXPECT_FLOAT_EQ(Audio::GetAudioData("Overture").volume, 1.0f);
    EXPECT_EQ(Audio::PlayBgm(clip, 0), src);
}

// With unloadUnuseBGM set, a slot remembers the bundle its music came from and unloads it once the
// source is removed.
TEST_F(AudioTest, BundleMusicUnloadsItsBundleWhenItsSourceGoes) {
    AudioSource* march = Audio::PlayBgm("march", 0);
    ASSERT_TRUE(march);
    ASSERT_TRUE(march->clip);
    EXPECT_EQ(march->clip->name(), "March");
    EXPECT_EQ(Audio::_bgmBundleName[0], "music");
    EXPECT_TRUE(QXPackage::AssetBundleManager::GetAssetBundleFromCache("music"));
    Audio::PlayBgm("calm", 0);
    // Even with a fade of 0 the old source goes in a later frame, and the bundle follows it.
    world.h.Step(2);
    EXPECT_FALSE(QXPackage::AssetBundleManager::GetAssetBundleFromCache("music"));
    // The name is left in the slot after unloading, so it is no sign that the bundle is still
    // loaded.
    EXPECT_EQ(Audio::_bgmBundleName[0], "music");  // stays recorded
}

TEST_F(AudioTest, PlayOnEventPlaysOnItsMoments) {
    auto* obj = engine::SceneObject::Create("Button");
    // Inactive while it is set up; otherwise the enable moment would pass before the sound names
    // are filled in.
    obj->SetActive(false);
    auto* p = obj->AddComponent<QXPackage::AudioPlayOnEvent>();
    p->onEnableAudio = "calm";
    p->onDisableAudio = "storm";
    p->startAudio = "wind";
    p->_is3dAudio = false;
    // Activation plays "calm" at once, while the start sound "wind" comes with the first step,
    // which takes the count from 1 to 2.
    obj->SetActive(true);
    AudioSource* shared = Audio::_defaultAudioSource.get();
    EXPECT_EQ(shared->oneShotCount(), 1);
    world.h.Step();
    EXPECT_EQ(shared->oneShotCount(), 2);
    // In 3D mode the sound gets a spawned source at the object's position instead of the shared
    // one, so disabling the object must give one "Spawned" source at x = 5.
    p->_is3dAudio = true;
    obj->transform()->setPosition({5, 0, 0});
    obj->SetActive(false);
    auto spawned = Sources("Spawned");
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->transform()->position(), glm::vec3(5, 0, 0));
}

}  // namespace
}  // namespace fwtest

namespace fwtest {
namespace {

// Writes no resources of its own, so settings and sounds are those the world already provides. It
// guards the real data: a broken path or a missing clip shows up as a logged error or an empty
// entry.
TEST(AudioGameData, TheGamesSoundDataLoadsCleanly) {
    FrameworkWorld world;
    QXPackage::AssetBundleManager::Init();
    QXPackage::Audio::Init();
    EXPECT_FALSE(world.h.log.HasErrors());
    for (const char* name : {"click", "warn"}) {
        auto data = QXPackage::Audio::GetAudioData(name);
        ASSERT_FALSE(data.IsNull()) << name;
        EXPECT_TRUE(data.clip) << name;
    }
    // An effect serves as music here, which is enough to check that the music template is wired to
    // a mixer and to the music group.
    auto* music = QXPackage::Audio::PlayBgm("warn", 0);
    ASSERT_TRUE(music);
    EXPECT_EQ(music->mixerGroup, "BGM");
    EXPECT_TRUE(music->mixer);
    EXPECT_EQ(QXPackage::Audio::_defaultAudioSource->mixerGroup, "Effect");
}

}  // namespace
}  // namespace fwtest
