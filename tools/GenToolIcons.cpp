// Writes the small pictures of the arranging and finder tools: one 32 x 32 PNG
// per file name under Quenby/Layvex/ and Quenby/Treespy/, a flat symbol on a
// rounded tile (bars for alignment, dots for grids, a hexagon, rings for
// rotation, arrows, plus and minus, coloured marks). The names are the files
// the tools' content tables load.
//
// Usage: GenToolIcons <generated resource dir>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/ArtCanvas.h"

namespace {

namespace fs = std::filesystem;
using art::Pt;
using art::Rgba;

// For each name in the two lists, Write paints a tile in the colour from Tile, lays the shapes
// from Symbol over it, outlines the result and saves it. Both choices are made by searching the
// name for fragments, and the first test that matches wins, so the order of the tests is part of
// the design. The sample ship is drawn apart from this, with fixed shapes on a larger canvas. main
// makes the folders first and gathers all failures into one exit code.
constexpr int kSize = 32;
// Shapes are laid out in coordinates from 0 to 32, whatever the pixel size: the icons use them on
// 32 pixels, the ship on 64.
constexpr float U = 32;

// A name is both the file name and the key to its picture, so renaming an entry can change its
// symbol and colour too.
const char* const kLayvex[] = {"shuffle",
                               "randomize",
                               "grid",
                               "hexaGrid",
                               "arrayRotate",
                               "move",
                               "rotate",
                               "scale",
                               "objSize",
                               "angle",
                               "fullAngle",
                               "excludeEndAngle",
                               "includeEndAngle",
                               "followRotate",
                               "followNo",
                               "rollout-open",
                               "rollout-close",
                               "surface",
                               "physics",
                               "up",
                               "down",
                               "left",
                               "right",
                               "spin1",
                               "spin2",
                               "spin3",
                               "b-alignX",
                               "b-alignY",
                               "b-alignZ",
                               "b-alignDX",
                               "b-alignDY",
                               "b-alignDZ",
                               "b-gapX",
                               "b-gapY",
                               "b-gapZ",
                               "b-alignMinX",
                               "b-alignMinY",
                               "b-alignMinZ",
                               "b-alignMaxX",
                               "b-alignMaxY",
                               "b-alignMaxZ",
                               "rect",
                               "move2",
                               "rotate2",
                               "scale2",
                               "rect2",
                               "init",
                               "storeTransform",
                               "loadTransform",
                               "storeTransformDeep",
                               "loadTransformDeep",
                               "interval",
                               "fixedCount",
                               "openCount",
                               "radius",
                               "hexaOrder1",
                               "hexaOrder2",
                               "hexaDist2",
                               "switch"};

const char* const kTreespy[] = {
    "qv-mark",        "qv-mark2",        "qv-mark3",       "qv-mark4",         "qv-mark5",
    "qv-mark6",       "qv-plus",         "qv-minus",       "qv-partial-match", "qv-full-match",
    "qv-first-match", "qv-last-match",   "qv-regEx",       "qv-caseSensitive", "qv-noCaseSensitive",
    "qv-trash",       "qv-append",       "qv-add",         "qv-enableMark",    "qv-enableMark2",
    "qv-enableMark3", "qv-disableMark",  "qv-recycle",     "qv-partial",       "qv-full",
    "qv-mark-select", "qv-mark3-select", "qv-mark5-select"};

// The search is case sensitive: "followRotate" does not contain "rot", so it gets past the ring
// test in Symbol and ends at the arrow for "follow".
bool Has(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

// 32-bit FNV-1a. It gives the same value on every platform, which std::hash does not promise, so a
// tile keeps its colour between builds. The unsigned char stops bytes above 127 from being
// sign-extended.
uint32_t NameHash(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// The symbol of a name, drawn light on the tile.
std::vector<art::Shape> Symbol(const std::string& n) {
    std::vector<art::Shape> s;
    // This test comes first, so an align or gap name never reaches the later ones. The match also
    // means that n is not empty, which back() needs.
    if (Has(n, "align") || Has(n, "gap")) {
        // Only a final Y turns the bars upright; names ending in X and Z share the lying ones.
        bool vertical = n.back() == 'Y';
        for (int i = 0; i < 3; ++i) {
            // Align bars start at 8, 14 and 20, gap bars at 8, 15 and 22, so with a thickness of 4
            // the space between them is 2 or 3. Lengths shrink as 16, 14, 12, but grow as 10, 13,
            // 16 for "Min" names.
            float a = 8 + float(i) * (Has(n, "gap") ? 7 : 6), len = Has(n, "Min") ? 10 + i * 3 : 16 - i * 2;
            s.push_back(vertical ? art::Rect(a, 6, a + 4, 6 + len) : art::Rect(6, a, 6 + len, a + 4));
        }
    } else if (Has(n, "hexa")) {
        std::vector<Pt> hex;
        for (int i = 0; i < 6; ++i) {
            // Corners lie at 30, 90, 150 degrees and so on, which puts one point straight above
            // and one straight below the centre, at y 5 and 27.
            float a = 3.14159265f / 3 * float(i) + 3.14159265f / 6;
            hex.push_back({16 + 11 * std::cos(a), 16 + 11 * std::sin(a)});
        }
        s.push_back(art::Polygon(hex));
    } else if (Has(n, "grid") || Has(n, "Count") || Has(n, "interval")) {
        // Dot centres at 9, 16 and 23 place the grid evenly around the middle of the tile.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) s.push_back(art::Circle(9 + 7 * float(x), 9 + 7 * float(y), 2.5f));
    } else if (Has(n, "rot") || Has(n, "spin") || Has(n, "Angle") || Has(n, "angle") || Has(n, "recycle") ||
               Has(n, "radius")) {
        s.push_back(art::Ring(16, 16, 7, 10));
        // The arrowhead sits over the upper right of the ring and turns it into a rotation sign.
        s.push_back(art::Polygon({{22, 6}, {29, 10}, {22, 14}}));
    } else if (n == "up" || n == "rollout-open") {
        // y grows downwards: the tip of the up arrow has the smallest y.
        s.push_back(art::Polygon({{16, 7}, {26, 23}, {6, 23}}));
    } else if (n == "down" || n == "rollout-close") {
        s.push_back(art::Polygon({{6, 9}, {26, 9}, {16, 25}}));
    } else if (n == "left") {
        s.push_back(art::Polygon({{7, 16}, {23, 6}, {23, 26}}));
    } else if (n == "right" || Has(n, "follow")) {
        s.push_back(art::Polygon({{25, 16}, {9, 6}, {9, 26}}));
    } else if (Has(n, "plus") || Has(n, "add") || Has(n, "append")) {
        s.push_back(art::Rect(14, 6, 18, 26));
        s.push_back(art::Rect(6, 14, 26, 18));
    } else if (Has(n, "minus") || Has(n, "trash") || Has(n, "disable")) {
        s.push_back(art::Rect(6, 14, 26, 18));
    } else if (Has(n, "move") || Has(n, "Transform") || Has(n, "init")) {
        s.push_back(art::Segment({6, 16}, {26, 16}, 2));
        s.push_back(art::Segment({16, 6}, {16, 26}, 2));
    } else if (Has(n, "scale") || Has(n, "rect") || Has(n, "Size") || Has(n, "surface")) {
        // The two squares share a centre, with 4 units between their edges on each side.
        s.push_back(art::Minus(art::Rect(6, 6, 26, 26), art::Rect(10, 10, 22, 22)));
    } else {
        // Names that match nothing, such as "shuffle" or "qv-mark", get a plain dot, so the result
        // always holds at least one shape.
        s.push_back(art::Circle(16, 16, 8));
    }
    return s;
}

// The tile's colour: marks in their yellow, blue and red, everything else by its name.
Rgba Tile(const std::string& n) {
    // The numbered marks must be tested before the bare "mark", which they also contain.
    // "qv-enableMark3" is compared in full because its capital M keeps it from matching "mark3".
    if (Has(n, "mark5") || Has(n, "mark6") || n == "qv-enableMark3") return art::Hex(0xD64545);
    if (Has(n, "mark3") || Has(n, "mark4") || n == "qv-enableMark2") return art::Hex(0x3F7FD9);
    if (Has(n, "mark")) return art::Hex(0xE0B000);
    uint32_t h = NameHash(n);
    // The hash picks a point between two blues, so these tiles differ slightly but stay in one
    // family.
    return art::Mix(art::Hex(0x2E3A55), art::Hex(0x4F6D8F), art::Hash01(h));
}

bool Write(const fs::path& dir, const std::string& name) {
    art::Canvas canvas(kSize, kSize);
    canvas.Paint(0, 0, kSize, U, art::Rect(1, 1, 31, 31), Tile(name));
    // Painted after the tile so that the symbol lies on top; overlapping shapes merge, as they
    // share one colour.
    for (auto& shape : Symbol(name)) canvas.Paint(0, 0, kSize, U, shape, art::Hex(0xF2F5FA));
    canvas.Outline(0, 0, kSize, art::Hex(0x0B1020, 0.85f), 1);
    return canvas.SavePng(dir / (name + ".png"));
}

// The sprite "ship-sample" of the samples' bundle "sample/atlas": a small ship seen from above.
bool WriteShipSample(const fs::path& dir) {
    constexpr int size = 64;
    art::Canvas canvas(size, size);
    // The third point, at y 20, lies above the two tail corners at y 24 and cuts a notch into the
    // stern.
    canvas.Paint(0, 0, size, U, art::Polygon({{16, 3}, {24, 24}, {16, 20}, {8, 24}}), art::Hex(0x8FB7E8));
    canvas.Paint(0, 0, size, U, art::Polygon({{16, 8}, {19, 18}, {13, 18}}), art::Hex(0x2E4E7A));
    canvas.Paint(0, 0, size, U, art::Rect(14, 24, 18, 28), art::Hex(0xF0A040));
    // Twice the width used for the icons, matching a canvas twice as large.
    canvas.Outline(0, 0, size, art::Hex(0x0B1020, 0.85f), 2);
    return canvas.SavePng(dir / "ship-sample.png");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: GenToolIcons <generated resource dir>\n");
        return 2;
    }
    fs::path out = argv[1];
    bool ok = true;
    fs::create_directories(out / "Quenby/Layvex");
    fs::create_directories(out / "Quenby/Treespy");
    // Write stands left of && so that one failure does not skip the remaining pictures.
    for (const char* n : kLayvex) ok = Write(out / "Quenby/Layvex", n) && ok;
    for (const char* n : kTreespy) ok = Write(out / "Quenby/Treespy", n) && ok;
    fs::create_directories(out / "Quenby/Sample");
    ok = WriteShipSample(out / "Quenby/Sample") && ok;
    if (!ok)
        std::fprintf(stderr, "GenToolIcons: could not write every picture under %s\n", out.string().c_str());
    return ok ? 0 : 1;
}
