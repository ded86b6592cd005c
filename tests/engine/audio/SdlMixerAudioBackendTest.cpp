// The SDL_mixer output: the fall-back to silence without a device, clips from
// samples and from files kept inside the resource folder, and (through SDL's
// disk driver) sound that reaches the output at the mixer group's volume.
#include "engine/audio/SdlMixerAudioBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <unistd.h>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ResourceFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets the audio driver for one test; the tests' dummy driver comes back after.
class DriverScope {
public:
    // Must be built before a backend is opened, because SDL reads the variable when its audio
    // starts.
    explicit DriverScope(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    // The installed backend is dropped before the variables change. A backend held in a test's
    // local variable is declared after this object and so is destroyed before it.
    ~DriverScope() {
        AudioOutput::Use(nullptr);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_DISKAUDIOFILE");
    }
};

// Mono sine at 44100 samples per second with a peak of 0.5, so 0.5 s gives 22050 samples. The
// factor 6.2831853 is two pi, one full turn per cycle.
std::vector<float> Tone(float seconds, float hz) {
    std::vector<float> s(size_t(seconds * 44100));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(6.2831853f * hz * float(i) / 44100.0f);
    return s;
}

std::shared_ptr<AudioClip> SampleClip(const std::string& name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->setName(name);
    clip->samples = Tone(seconds, 440);
    // The length is set separately from the samples, so both are made from the same duration.
    clip->length = seconds;
    return clip;
}

TEST(SdlMixerAudioBackendTest, WithoutADeviceItFallsBackToSilenceWithOneLogLine) {
    testing::Harness h;
    // A driver name that SDL does not know makes opening fail on a machine with or without sound
    // hardware. Open must still return a usable backend, the silent one.
    DriverScope driver("no-such-driver");
    auto backend = SdlMixerAudioBackend::Open();
    EXPECT_STREQ(backend->name(), "silent");
    auto lines = h.log.Lines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const LogLine& l) { return l.text.find("no sound device") != std::string::npos; }),
        1);
}

TEST(SdlMixerAudioBackendTest, PlaysSampleClipsAndFilesInsideTheResourceFolderOnly) {
    testing::Harness h;
    DriverScope driver("dummy");
    testing::ResourceFolder folder;
    auto wav = WavFile::Encode(Tone(0.5f, 660), 1, 22050);
    fs::create_directories(folder.dir() / "Sounds");
    // The stream is a temporary, closed at the end of the statement, so the whole file is on disk
    // before it is played.
    std::ofstream(folder.dir() / "Sounds/tone.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));

    auto backend = SdlMixerAudioBackend::Open();
    ASSERT_STREQ(backend->name(), "sdl-mixer");
    // The cast relies on the name check above, which ends the test if Open fell back to the silent
    // backend.
    auto& mixer = static_cast<SdlMixerAudioBackend&>(*backend);

    int fromSamples = mixer.Play(*SampleClip("beep", 0.5f), 1, 1, false);
    EXPECT_GT(fromSamples, 0);
    EXPECT_TRUE(mixer.IsPlaying(fromSamples));

    AudioClip file;
    file.setName("tone");
    file.file = "Sounds/tone.wav";
    // Played as a loop, so the voice cannot run out before Stop and the check after it shows the
    // effect of Stop alone.
    int fromFile = mixer.Play(file, 0.5f, 1, true);
    EXPECT_GT(fromFile, 0);
    EXPECT_TRUE(mixer.IsPlaying(fromFile));
    mixer.Stop(fromFile);
    EXPECT_FALSE(mixer.IsPlaying(fromFile));
    mixer.Stop(fromFile);  // twice is harmless

    // The first two paths leave the folder, one through its parent and one as an absolute path;
    // the third stays inside but names no file. Each must give voice 0, the value for a clip that
    // did not start, and log its reason.
    struct Case {
        const char* file;
        const char* log;
    } cases[] = {
        {"../outside.wav", "outside the resource folder"},
        {"/etc/passwd", "outside the resource folder"},
        {"Sounds/missing.wav", "not found"},
    };
    for (auto& c : cases) {
        AudioClip bad;
        bad.setName("bad");
        bad.file = c.file;
        EXPECT_EQ(mixer.Play(bad, 1, 1, false), 0) << c.file;
        EXPECT_TRUE(h.log.Contains(c.log)) << c.file;
    }
    // With neither a file nor samples there is nothing to load, so this also gives 0.
    AudioClip empty;
    empty.setName("empty");
    EXPECT_EQ(mixer.Play(empty, 1, 1, false), 0);
    EXPECT_TRUE(h.log.Contains("no sound file and no samples"));
}

// Plays a clip through a source routed to a mixer group on the disk driver and
// returns the bytes that reached the output.
std::vector<uint8_t> RecordThroughGroup(float groupDb, const fs::path& out) {
    testing::Harness h;
    DriverScope driver("disk");
    // The disk driver takes its output path from this variable when the device opens, so it is set
    // before Open.
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    AudioOutput::Use(SdlMixerAudioBackend::Open());
    EXPECT_STREQ(AudioOutput::backend().name(), "sdl-mixer");

    auto mixer = std::make_shared<AudioMixer>();
    mixer->groups = {{"Master", "", 0}, {"Effect", "Master", groupDb}};
    auto* src = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    src->mixer = mixer;
    src->mixerGroup = "Effect";
    src->PlayOneShot(SampleClip("beep", 0.3f));
    // Playback runs in real time on the audio thread, so the test waits 0.5 s for the 0.3 s clip
    // to pass through.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    AudioOutput::Use(nullptr);  // closes the device, flushing the file
    std::ifstream in(out, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SdlMixerAudioBackendTest, APlayedClipReachesTheOutputAtItsGroupVolume) {
    // The process id in the name keeps runs at the same time from sharing a folder.
    fs::path dir = fs::temp_directory_path() / ("vorlane-disk-audio-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto nonZero = [](const std::vector<uint8_t>& b) {
        return std::any_of(b.begin(), b.end(), [](uint8_t v) { return v != 0; });
    };
    auto heard = RecordThroughGroup(0, dir / "heard.raw");
    EXPECT_GT(heard.size(), 1000u);
    EXPECT_TRUE(nonZero(heard));
    auto muted = RecordThroughGroup(AudioMixer::kSilentDb, dir / "muted.raw");
    // The size check matters here: an empty recording would also have no non-zero byte, so it
    // shows that the device ran and wrote silence.
    EXPECT_GT(muted.size(), 1000u);
    EXPECT_FALSE(nonZero(muted));
    fs::remove_all(dir);
}

// The music layer plays its clip as a loop: the voice must outlive the clip's
// length, while a clip played once has ended by then.
TEST(SdlMixerAudioBackendTest, ALoopedClipKeepsPlayingPastItsEndAndAOnceClipStops) {
    testing::Harness h;
    fs::path out = fs::temp_directory_path() / ("vorlane-loop-audio-" + std::to_string(::getpid()) + ".raw");
    DriverScope driver("disk");
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    auto backend = SdlMixerAudioBackend::Open();
    ASSERT_STREQ(backend->name(), "sdl-mixer");
    auto& mixer = static_cast<SdlMixerAudioBackend&>(*backend);
    // Both clips last 0.1 s and differ only in the loop flag. The 600 ms wait is six times that
    // length, which leaves room for buffering before the single play must have ended.
    int looped = mixer.Play(*SampleClip("music", 0.1f), 1, 1, true);
    int once = mixer.Play(*SampleClip("blip", 0.1f), 1, 1, false);
    ASSERT_GT(looped, 0);
    ASSERT_GT(once, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_TRUE(mixer.IsPlaying(looped));
    EXPECT_FALSE(mixer.IsPlaying(once));
    // Closes the device before its output file is removed; the mixer reference is invalid from
    // here on.
    backend.reset();
    fs::remove(out);
}

}  // namespace
}  // namespace engine
