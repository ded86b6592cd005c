// Writes the game's sound effects as short synthesised WAV files (44.1 kHz,
// mono, 16 bit): each sound is a few notes of a simple wave (sine, triangle,
// square or noise) with a pitch glide and an attack/decay envelope, summed and
// softly limited. The noise comes from a hash of the sample index, so every
// run writes the same bytes.
//
// Usage: GenSounds <generated resource dir>
// Writes Sounds/<name>.wav for every sound below and Sounds/SoundTable.json
// (name, file, length in seconds).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "tools/ArtCanvas.h"

namespace {

namespace fs = std::filesystem;

// Each entry of the sound list passes through Render, which adds its notes into one float buffer
// and then limits and fades the mix as a whole. main encodes that buffer, writes it to disk and
// adds a row to the JSON table, which is saved after the loop. Rendering and encoding share kRate,
// so pitch and duration hold only while both use it. A failed write does not stop the run; it is
// remembered and turns the exit code to 1.
constexpr int kRate = 44100;

// Noise takes no pitch, so its notes in the list carry 0, 0 for the glide.
enum class Wave { Sine, Triangle, Square, Noise };

// The list fills this by position, so reordering the fields would change every sound. Leaving out
// the last value gives the 5 ms attack.
struct Note {
    Wave wave;
    float start, length;  // seconds
    float from, to;       // frequency glide in Hz
    float gain;
    float attack = 0.005f;
};

struct Sound {
    std::string name;
    // Sets the buffer size in Render; whatever part of a note runs past it is cut off.
    float length;
    std::vector<Note> notes;
};

std::vector<Sound> Sounds() {
    using W = Wave;
    // Notes may overlap: in "select" the second starts at 0.06 s while the first lasts until 0.07
    // s, so both sound for 10 ms.
    return {
        {"click",
         0.08f,
         {{W::Square, 0, 0.03f, 1800, 1200, 0.25f, 0.001f}, {W::Noise, 0, 0.02f, 0, 0, 0.15f, 0.001f}}},
        {"select", 0.15f, {{W::Sine, 0, 0.07f, 880, 880, 0.5f}, {W::Sine, 0.06f, 0.09f, 1320, 1320, 0.45f}}},
        {"move",
         0.35f,
         {{W::Triangle, 0, 0.35f, 220, 440, 0.45f, 0.03f}, {W::Noise, 0, 0.3f, 0, 0, 0.08f, 0.05f}}},
        {"build",
         0.4f,
         {{W::Square, 0, 0.08f, 330, 330, 0.25f},
          {W::Square, 0.12f, 0.08f, 392, 392, 0.25f},
          {W::Square, 0.24f, 0.14f, 523, 523, 0.25f}}},
        {"buildShip",
         0.5f,
         {{W::Triangle, 0, 0.5f, 110, 220, 0.5f, 0.04f}, {W::Sine, 0.25f, 0.25f, 660, 990, 0.3f}}},
        {"develop",
         0.45f,
         {{W::Sine, 0, 0.15f, 523, 523, 0.4f},
          {W::Sine, 0.1f, 0.15f, 659, 659, 0.4f},
          {W::Sine, 0.2f, 0.25f, 784, 784, 0.45f}}},
        {"warp", 0.6f, {{W::Sine, 0, 0.6f, 1600, 120, 0.5f, 0.02f}, {W::Noise, 0, 0.5f, 0, 0, 0.12f, 0.1f}}},
        {"warn", 0.35f, {{W::Square, 0, 0.14f, 440, 440, 0.3f}, {W::Square, 0.18f, 0.14f, 349, 349, 0.3f}}},
        {"attack",
         0.3f,
         {{W::Square, 0, 0.25f, 900, 200, 0.3f, 0.002f}, {W::Noise, 0, 0.1f, 0, 0, 0.25f, 0.001f}}},
        {"explosion",
         0.9f,
         {{W::Noise, 0, 0.9f, 0, 0, 0.8f, 0.002f}, {W::Sine, 0, 0.6f, 90, 40, 0.6f, 0.002f}}},
        {"levelUp",
         0.6f,
         {{W::Triangle, 0, 0.12f, 523, 523, 0.4f},
          {W::Triangle, 0.1f, 0.12f, 659, 659, 0.4f},
          {W::Triangle, 0.2f, 0.12f, 784, 784, 0.4f},
          {W::Triangle, 0.3f, 0.3f, 1047, 1047, 0.45f}}},
        {"assign", 0.2f, {{W::Sine, 0, 0.2f, 440, 660, 0.5f}}},
        {"complete", 0.5f, {{W::Sine, 0, 0.2f, 784, 784, 0.4f}, {W::Sine, 0.15f, 0.35f, 1175, 1175, 0.4f}}},
        {"exp",
         0.25f,
         {{W::Sine, 0, 0.25f, 1200, 1800, 0.35f}, {W::Triangle, 0.05f, 0.2f, 2400, 2400, 0.1f}}},
        {"missile",
         0.5f,
         {{W::Noise, 0, 0.5f, 0, 0, 0.35f, 0.05f}, {W::Triangle, 0, 0.5f, 300, 600, 0.2f, 0.05f}}},
        {"missileEnd",
         0.6f,
         {{W::Noise, 0, 0.6f, 0, 0, 0.6f, 0.002f}, {W::Sine, 0, 0.4f, 120, 50, 0.5f, 0.002f}}},
        {"pulse", 0.15f, {{W::Square, 0, 0.12f, 1400, 700, 0.3f, 0.001f}}},
        {"pulseEnd", 0.2f, {{W::Noise, 0, 0.15f, 0, 0, 0.35f, 0.001f}, {W::Sine, 0, 0.15f, 300, 150, 0.3f}}},
        {"laser",
         0.4f,
         {{W::Sine, 0, 0.4f, 2200, 1800, 0.35f, 0.01f}, {W::Square, 0, 0.4f, 1100, 900, 0.12f, 0.01f}}},
        {"occupy",
         0.7f,
         {{W::Triangle, 0, 0.25f, 392, 392, 0.4f},
          {W::Triangle, 0.2f, 0.25f, 523, 523, 0.4f},
          {W::Sine, 0.4f, 0.3f, 784, 784, 0.4f}}},
        {"win",
         1.2f,
         {{W::Triangle, 0, 0.25f, 523, 523, 0.4f},
          {W::Triangle, 0.22f, 0.25f, 659, 659, 0.4f},
          {W::Triangle, 0.44f, 0.25f, 784, 784, 0.4f},
          {W::Triangle, 0.66f, 0.54f, 1047, 1047, 0.45f, 0.02f}}},
        {"lose",
         1.2f,
         {{W::Triangle, 0, 0.3f, 392, 392, 0.4f},
          {W::Triangle, 0.28f, 0.3f, 330, 330, 0.4f},
          {W::Triangle, 0.56f, 0.64f, 262, 200, 0.45f, 0.02f}}},
        {"chatHero", 0.2f, {{W::Sine, 0, 0.08f, 880, 880, 0.3f}, {W::Sine, 0.1f, 0.1f, 1175, 1175, 0.3f}}},
        {"chatGate", 0.2f, {{W::Square, 0, 0.08f, 440, 440, 0.2f}, {W::Square, 0.1f, 0.1f, 330, 330, 0.2f}}},
    };
}

std::vector<float> Render(const Sound& s) {
    // Rounding matters because 0.08f is slightly below 0.08: times 44100 it gives 3527.9999, which
    // truncation would turn into 3527 samples instead of 3528.
    size_t n = size_t(std::lround(double(s.length) * kRate));
    std::vector<float> out(n, 0.0f);
    for (const Note& note : s.notes) {
        size_t first = size_t(std::lround(double(note.start) * kRate));
        size_t count = size_t(std::lround(double(note.length) * kRate));
        double phase = 0;
        // The second test keeps a note inside the buffer, even when its start and length each
        // round up. A count of 0 skips the loop, so the division by count is never reached.
        for (size_t i = 0; i < count && first + i < n; ++i) {
            float t = float(i) / kRate, u = float(i) / float(count);
            float freq = note.from + (note.to - note.from) * u;
            // The phase is summed step by step, in cycles, because the frequency changes with each
            // sample; computing it as freq * t would bend the glide. Dropping the whole cycles
            // keeps it small and precise.
            phase += double(freq) / kRate;
            phase -= std::floor(phase);
            float p = float(phase), v = 0;
            switch (note.wave) {
                case Wave::Sine:
                    v = std::sin(6.2831853f * p);
                    break;
                case Wave::Triangle:
                    // Runs from 1 at phase 0 down to -1 at 0.5 and back up.
                    v = 4.0f * std::abs(p - 0.5f) - 1.0f;
                    break;
                case Wave::Square:
                    v = p < 0.5f ? 0.7f : -0.7f;
                    break;
                case Wave::Noise:
                    // The index counts from the start of the sound, not of the note, so noise
                    // notes that overlap share the same values. The unsigned product may wrap,
                    // which is well defined.
                    v = art::Hash01(uint32_t(first + i) * 747796405u + 2891336453u) * 2 - 1;
                    break;
            }
            // A linear rise, then a decay scaled to the note's length. The note does not end at
            // zero: with length 0.07 and attack 0.005 the last level is about exp(-3.71), or
            // 0.024. An attack of 0 goes straight to the decay without dividing.
            float env = t < note.attack ? t / note.attack : std::exp(-4.0f * (t - note.attack) / note.length);
            out[first + i] += v * env * note.gain;
        }
    }
    // A soft limit, and 5 ms fades at both ends against clicks.
    size_t fade = size_t(kRate / 200);
    for (size_t i = 0; i < n; ++i) {
        // Keeps the mix within 0.85 however many notes add up: a sum of 1.4 comes out near 0.79,
        // while 0.1 stays about 0.10.
        float v = std::tanh(out[i] * 1.2f) * 0.85f;
        if (i < fade) v *= float(i) / float(fade);
        // The last sample gets factor 0 and the one 220 from the end 219/220. Since i stays below
        // n, the unsigned subtraction cannot wrap.
        if (n - i <= fade) v *= float(n - 1 - i) / float(fade);
        out[i] = v;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: GenSounds <generated resource dir>\n");
        return 2;
    }
    fs::path out = argv[1] / fs::path("Sounds");
    fs::create_directories(out);
    bool ok = true;
    nlohmann::json table = nlohmann::json::array();
    for (const Sound& s : Sounds()) {
        auto bytes = engine::WavFile::Encode(Render(s), 1, kRate);
        std::ofstream f(out / (s.name + ".wav"), std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // A failed open leaves the stream in a failed state, so this test covers both opening and
        // writing.
        if (!f) {
            std::fprintf(stderr, "could not write %s.wav\n", s.name.c_str());
            ok = false;
        }
        table.push_back(
            {{"name", s.name}, {"file", "Sounds/" + s.name + ".wav"}, {"length", art::R4(s.length)}});
    }
    // The call stands left of && so that the table is written even after a sound has failed.
    ok = art::WriteJson(out / "SoundTable.json", table) && ok;
    return ok ? 0 : 1;
}
