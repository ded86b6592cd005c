// The chain of font files labels draw with (see TextSettings for the order)
// and the opened faces by size and weight. Works without any display: only
// SDL_ttf is needed to measure and to render glyphs into pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
public:
    static const std::vector<std::string>& files();
    static int fontCount() { return int(files().size()); }
    // The face of that font at a pixel size, or null when it cannot be opened.
    static TTF_Font* Get(int font, int pixelSize, bool bold);
    // The first font of the chain that has the character (0 when none has it).
    static int FontFor(char32_t c);
    static float Advance(int font, int pixelSize, bool bold, char32_t c);
    static int Ascent(int font, int pixelSize, bool bold);
    static int LineSkip(int font, int pixelSize, bool bold);
    static int Height(int font, int pixelSize, bool bold);
    // The width of a run of UTF-8 text in one face, kerning included.
    static int RunWidth(int font, int pixelSize, bool bold, const std::string& utf8);
    // Closes every face and finds the files again (after a settings change).
    static void Reload();
    // A number that changes whenever the faces are dropped, so measures may differ.
    static uint64_t generation();
    // Closes every face and the font system; the next use starts it again.
    static void Shutdown();
    // The system font file with that name: fontconfig's match for the family when it is
    // that file, else the first found under the system's font folders.
    static std::string FindSystemFont(const std::string& fileName, const std::string& family);
};

}  // namespace engine
