/*
 * Finds the font files that labels draw with, opens them at the pixel sizes and weights asked for,
 * and answers glyph and text measures. The file list is filled on first use; from then on a font
 * is an index into that list, which Get turns into an open face. The measuring functions go
 * through Get and fall back to estimates from the pixel size when it gives null, so layout still
 * works with no font at all. Files, faces and cached measures share one state without a lock, so
 * calls must not overlap between threads.
 */
#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <SDL_ttf.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/text/TextSettings.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// The caches are keyed by or hold indexes into files, so they mean nothing once that list changes.
// They are therefore dropped together with it.
struct State {
    bool resolved = false;
    std::vector<std::string> files;
    // Owns the open faces. A null entry records a file that failed to open at that size and
    // weight.
    std::map<std::tuple<int, int, bool>, TTF_Font*> faces;
    std::unordered_map<uint64_t, float> advances;
    std::map<std::tuple<int, int, bool, std::string>, int> widths;
    std::unordered_map<char32_t, int> fontOf;
    bool reportedNone = false;
};

State& S() {
    static State s;
    return s;
}

// Starts SDL_ttf on demand. A failed start is tried again on the next call but logged only the
// first time.
bool TtfReady() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        static bool reported = false;
        if (!reported) Log::Errorf("the font system could not start: {}", TTF_GetError());
        reported = true;
        return false;
    }
    return true;
}

bool Readable(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

void Resolve() {
    auto& s = S();
    if (s.resolved) return;
    // Set before the search, so a search that finds nothing is not repeated, with its warnings, on
    // every call.
    s.resolved = true;
    std::vector<std::string> wanted;
    if (const char* env = AppIdentity::Env("FONT")) {
        if (Readable(env))
            wanted.push_back(env);
        else
            Log::Warningf("{}_FONT names no readable font file: '{}'", AppIdentity::Current().envPrefix, env);
    }
    for (auto& f : TextSettings::Current().fonts) {
        fs::path p(f);
        if (p.is_relative()) p = Paths::ResourceDir() / p;
        if (Readable(p))
            wanted.push_back(p.string());
        else
            Log::Warningf("text settings name no readable font file: '{}'", f);
    }
    // The system fonts come last, so a file from the environment or the settings wins for every
    // character it has.
    for (auto [file, family] :
         {std::pair{"DejaVuSans.ttf", "DejaVu Sans"}, std::pair{"NanumGothic.ttf", "NanumGothic"}}) {
        std::string found = FontLibrary::FindSystemFont(file, family);
        if (!found.empty())
            wanted.push_back(found);
        else
            Log::Warningf("system font {} not found (install fonts-dejavu-core and fonts-nanum)", file);
    }
    // Keeps the first place of a file named twice, since the order decides which font a character
    // gets.
    for (auto& w : wanted)
        if (std::find(s.files.begin(), s.files.end(), w) == s.files.end()) s.files.push_back(w);
}

}  // namespace

std::string FontLibrary::FindSystemFont(const std::string& fileName, const std::string& family) {
    // fontconfig's own match for the family; taken when it is the file asked for.
    if (FcPattern* pattern = FcPatternCreate()) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        std::string found;
        // fontconfig answers with the nearest font it has even when the family is not installed,
        // which is why the file name is compared below.
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* file = nullptr;
            // The string belongs to the match, so it is copied into found before the match is
            // destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                found = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        if (!found.empty() && fs::path(found).filename() == fileName && Readable(found)) return found;
    }
    // Where Debian puts the two packages' fonts, for a system whose fontconfig lacks them.
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/nanum"}) {
        fs::path p = fs::path(dir) / fileName;
        if (Readable(p)) return p.string();
    }
    // With an error code, a folder that cannot be read ends or skips the search there instead of
    // throwing.
    std::error_code ec;
    for (const char* root : {"/usr/share/fonts/truetype", "/usr/share/fonts", "/usr/local/share/fonts"}) {
        if (!fs::is_directory(root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (ec) break;
            if (it->path().filename() == fileName) return it->path().string();
        }
    }
    return {};
}

const std::vector<std::string>& FontLibrary::files() {
    Resolve();
    return S().files;
}

// Opens a face on first request and hands out the same pointer afterwards. The library keeps
// ownership: callers must not close it, nor hold it across Reload or Shutdown.
TTF_Font* FontLibrary::Get(int font, int px, bool bold) {
    auto& s = S();
    Resolve();
    if (font < 0 || font >= int(s.files.size()) || !TtfReady()) {
        if (s.files.empty() && !s.reportedNone) {
            Log::Error("no font file found: labels are measured by estimate and not drawn");
            s.reportedNone = true;
        }
        return nullptr;
    }
    if (px < 1) px = 1;
    auto key = std::make_tuple(font, px, bold);
    auto it = s.faces.find(key);
    if (it != s.faces.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(s.files[size_t(font)].c_str(), px);
    if (!f)
        Log::Errorf("could not open font '{}': {}", s.files[size_t(font)], TTF_GetError());
    else if (bold)
        TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    // A failed open is stored too, so it is logged once and not tried again until the next Reload.
    s.faces[key] = f;
    return f;
}

// Asks each font in order at a fixed 16 pixels, regular weight, because only the presence of the
// glyph matters here. The answer is cached, including the 0 for a character no font has.
int FontLibrary::FontFor(char32_t c) {
    auto& s = S();
    auto it = s.fontOf.find(c);
    if (it != s.fontOf.end()) return it->second;
    int chosen = 0;
    for (int i = 0; i < fontCount(); ++i)
        if (TTF_Font* f = Get(i, 16, false); f && TTF_GlyphIsProvided32(f, Uint32(c))) {
            chosen = i;
            break;
        }
    s.fontOf[c] = chosen;
    return chosen;
}

float FontLibrary::Advance(int font, int px, bool bold, char32_t c) {
    // Packs the weight into bit 0, the font from bit 1, the pixel size from bit 4 and the
    // character from bit 24.
    uint64_t key = (uint64_t(c) << 24) ^ (uint64_t(px) << 4) ^ (uint64_t(font) << 1) ^ uint64_t(bold);
    auto& s = S();
    auto it = s.advances.find(key);
    if (it != s.advances.end()) return it->second;
    // The estimate that stands when there is no face or no metrics: 11 pixels at size 20.
    float adv = float(px) * 0.55f;
    if (TTF_Font* f = Get(font, px, bold)) {
        int a = 0;
        if (TTF_GlyphMetrics32(f, Uint32(c), nullptr, nullptr, nullptr, nullptr, &a) == 0) adv = float(a);
    }
    s.advances[key] = adv;
    return adv;
}

int FontLibrary::Ascent(int font, int px, bool bold) {
    TTF_Font* f = Get(font, px, bold);
    return f ? TTF_FontAscent(f) : int(float(px) * 0.8f);
}

int FontLibrary::LineSkip(int font, int px, bool bold) {
    TTF_Font* f = Get(font, px, bold);
    return f ? TTF_FontLineSkip(f) : int(float(px) * 1.2f);
}

int FontLibrary::Height(int font, int px, bool bold) {
    TTF_Font* f = Get(font, px, bold);
    return f ? TTF_FontHeight(f) : int(float(px) * 1.2f);
}

int FontLibrary::RunWidth(int font, int px, bool bold, const std::string& utf8) {
    auto& s = S();
    auto key = std::make_tuple(font, px, bold, utf8);
    auto it = s.widths.find(key);
    if (it != s.widths.end()) return it->second;
    int w = 0;
    TTF_Font* f = Get(font, px, bold);
    // The estimate counts bytes, not characters: three ASCII letters at size 20 give 33.
    if (!f || TTF_SizeUTF8(f, utf8.c_str(), &w, nullptr) != 0)
        w = int(float(px) * 0.55f * float(utf8.size()));
    // Bounds the memory taken by changing texts; dropped widths are simply measured again.
    if (s.widths.size() > 20000) s.widths.clear();
    s.widths[key] = w;
    return w;
}

namespace {
// Kept outside the state, which Reload resets, so that the number goes on rising.
uint64_t g_generation = 0;
}  // namespace

uint64_t FontLibrary::generation() {
    return g_generation;
}

void FontLibrary::Reload() {
    ++g_generation;
    auto& s = S();
    // The faces are raw pointers, so they must be closed before the state that lists them is
    // replaced.
    for (auto& [k, f] : s.faces)
        if (f) TTF_CloseFont(f);
    s = State{};
}

void FontLibrary::Shutdown() {
    // Faces have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    Reload();
    if (TTF_WasInit()) TTF_Quit();
}

}  // namespace engine
