// Writes the floor tile atlas: an 8 x 8 grid of 64-pixel tiles, tile code t at
// atlas origin ((t mod 8) / 8, (t div 8) / 8) with v measured from the bottom.
// Codes: 0 and 3 the deep fill, 1 fog, 2 explored, 8 + i a cell owned by team
// colour i, 24 + i the same cell when the player cannot enter it (hatched),
// 63 any other cell the player cannot enter. Only the hexagon that the floor
// mesh samples is drawn with a rim; the rest of each tile carries the fill.
// Team colours: the 16 of _teamColors in resources/Pref/PrefGame.json when it
// exists (missing entries from the fixed palette below), else the fixed palette.
//
// Usage: GenTileAtlas <generated resource dir> <resource dir>
// Writes Floor/TileAtlas.png, Floor/TileAtlasTexture.json (engine.Texture),
// Floor/TileAtlas.json (engine.SpriteAtlas, one sprite "tile<code>" per code),
// Floor/TileUV.json (the UV table) and Floor/FloorMaterial.json.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Color.h"
#include "tools/ArtCanvas.h"

namespace {

namespace fs = std::filesystem;
using art::Rgba;

constexpr int kTile = 64;
constexpr int kGrid = 8;
constexpr int kColours = 16;

// The fixed palette: bright, well separated hues that read on a dark floor.
constexpr std::array<uint32_t, kColours> kPalette = {
    0x3FA9F5, 0xF25C54, 0x8CD867, 0xF7B538, 0xB07CF2, 0x2EC4B6, 0xFF8FAB, 0xF4F1BB,
    0x5E60CE, 0xFF9F1C, 0xA3B18A, 0xE0E1DD, 0x00B4D8, 0xC1121F, 0x7FB800, 0x9D8189,
};

std::array<Rgba, kColours> TeamColours(const fs::path& resources, std::string& source) {
    std::array<Rgba, kColours> out;
    for (int i = 0; i < kColours; ++i) out[size_t(i)] = art::Hex(kPalette[size_t(i)]);
    source = "fixed";
    std::ifstream in(resources / "Pref/PrefGame.json");
    if (!in) return out;
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    const nlohmann::json* list = nullptr;
    if (j.is_object() && j.contains("fields") && j["fields"].is_object() &&
        j["fields"].contains("_teamColors"))
        list = &j["fields"]["_teamColors"];
    if (!list || !list->is_array()) {
        std::fprintf(stderr, "GenTileAtlas: PrefGame.json has no _teamColors list; fixed palette used\n");
        return out;
    }
    source = "PrefGame";
    for (size_t i = 0; i < list->size() && i < size_t(kColours); ++i) {
        const auto& e = (*list)[i];
        engine::Color c;
        if (e.is_string() && engine::Color::Parse(e.get<std::string>(), c)) {
            out[i] = {c.r, c.g, c.b, 1};
        } else if (e.is_array() && e.size() >= 3) {
            out[i] = {e[0].get<float>(), e[1].get<float>(), e[2].get<float>(), 1};
        } else {
            std::fprintf(stderr, "GenTileAtlas: _teamColors[%zu] is not a colour; fixed colour used\n", i);
        }
    }
    return out;
}

// The hexagon of the floor mesh inside a tile, in tile units (u right, v up).
constexpr std::array<art::Pt, 6> kHex = {{{0.025f, 0.2625f},
                                          {0.025f, 0.7375f},
                                          {0.5f, 0.975f},
                                          {0.975f, 0.7375f},
                                          {0.975f, 0.2625f},
                                          {0.5f, 0.025f}}};

// Distance inside the hexagon (negative outside), in tile units.
float HexInside(float u, float v) {
    float d = 1e9f;
    for (size_t i = 0; i < kHex.size(); ++i) {
        // The hexagon winds clockwise (u right, v up): the inside is to the right of each edge.
        art::Pt a = kHex[i], b = kHex[(i + 1) % kHex.size()];
        float ex = b.x - a.x, ey = b.y - a.y, len = std::sqrt(ex * ex + ey * ey);
        float side = ((u - a.x) * ey - (v - a.y) * ex) / len;
        d = std::min(d, side);
    }
    return d;
}

struct TileLook {
    Rgba fill, rim, glow;
    float rimWidth = 0.05f;
    bool hatch = false, speckle = false, flat = false;
};

void DrawTile(art::Canvas& c, int code, const TileLook& look) {
    int ox = (code % kGrid) * kTile, oy = (kGrid - 1 - code / kGrid) * kTile;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            float u = (float(x) + 0.5f) / kTile, v = 1.0f - (float(y) + 0.5f) / kTile;
            Rgba col = look.fill;
            if (!look.flat) {
                float d = HexInside(u, v);
                // A soft light towards the centre, the rim, and a glow just inside it.
                float centre = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f));
                col = art::Mix(look.fill, art::Scale(look.fill, 1.25f), std::max(0.0f, 0.45f - centre));
                if (look.hatch && ((x + (kTile - y)) / 6) % 2 == 0) col = art::Scale(col, 0.62f);
                if (look.speckle && art::Hash01(uint32_t(code * 9173 + y * kTile + x)) > 0.985f)
                    col = art::Mix(col, art::Hex(0x55607F), 0.7f);
                if (d < look.rimWidth + 0.05f && d >= look.rimWidth)
                    col = art::Mix(col, look.glow, (look.rimWidth + 0.05f - d) / 0.05f * 0.5f);
                if (d < look.rimWidth) col = look.rim;
            }
            col.a = 1;
            c.Set(ox + x, oy + y, col);
        }
}

const char* KindOf(int code) {
    if (code == 0) return "none";
    if (code == 1) return "hidden";
    if (code == 2) return "explored";
    if (code == 3) return "fill";
    if (code >= 8 && code <= 23) return "owned";
    if (code >= 24 && code <= 39) return "ownedBlocked";
    if (code == 63) return "blocked";
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: GenTileAtlas <generated resource dir> <resource dir>\n");
        return 2;
    }
    fs::path out = argv[1], resources = argv[2];
    std::string source;
    auto team = TeamColours(resources, source);

    art::Canvas c(kTile * kGrid, kTile * kGrid);
    const Rgba deep = art::Hex(0x05070D), fog = art::Hex(0x0B1020), explored = art::Hex(0x18233A);
    std::vector<int> codes;
    auto draw = [&](int code, const TileLook& look) {
        DrawTile(c, code, look);
        codes.push_back(code);
    };
    draw(0, {deep, deep, deep, 0, false, false, true});
    draw(1, {fog, art::Hex(0x1A2238), fog, 0.03f, false, true, false});
    draw(2, {explored, art::Hex(0x3C4E73), art::Hex(0x3C4E73), 0.04f});
    draw(3, {deep, deep, deep, 0, false, false, true});
    for (int i = 0; i < kColours; ++i) {
        Rgba t = team[size_t(i)];
        draw(8 + i, {art::Mix(explored, t, 0.35f), t, t, 0.06f});
    }
    for (int i = 0; i < kColours; ++i) {
        Rgba t = team[size_t(i)];
        draw(24 + i, {art::Mix(explored, t, 0.3f), art::Scale(t, 0.8f), t, 0.06f, true});
    }
    draw(63, {art::Hex(0x2A2F3A), art::Hex(0x59606E), art::Hex(0x59606E), 0.05f, true});
    std::sort(codes.begin(), codes.end());

    bool ok = c.SavePng(out / "Floor/TileAtlas.png");
    ok = art::WriteJson(
             out / "Floor/TileAtlasTexture.json",
             {{"type", "engine.Texture"},
              {"name", "TileAtlas"},
              {"fields", {{"width", c.width}, {"height", c.height}, {"file", "Floor/TileAtlas.png"}}}}) &&
         ok;
    nlohmann::json sprites = nlohmann::json::array(), tiles = nlohmann::json::array();
    for (int code : codes) {
        int x = (code % kGrid) * kTile, y = (kGrid - 1 - code / kGrid) * kTile;
        sprites.push_back({{"type", "engine.Sprite"},
                           {"name", "tile" + std::to_string(code)},
                           {"fields",
                            {{"texture", "Floor/TileAtlasTexture"},
                             {"rect", {x, y, kTile, kTile}},
                             {"pixelsPerUnit", kTile}}}});
        tiles.push_back({{"code", code},
                         {"kind", KindOf(code)},
                         {"uv", {art::R4((code % kGrid) * 0.125), art::R4((code / kGrid) * 0.125)}},
                         {"rect", {x, y, kTile, kTile}}});
    }
    ok = art::WriteJson(
             out / "Floor/TileAtlas.json",
             {{"type", "engine.SpriteAtlas"}, {"name", "TileAtlas"}, {"fields", {{"sprites", sprites}}}}) &&
         ok;
    nlohmann::json palette = nlohmann::json::array();
    for (auto& t : team) palette.push_back(art::ColorJson(t));
    ok = art::WriteJson(out / "Floor/TileUV.json", {{"tileSize", 0.125},
                                                    {"grid", kGrid},
                                                    {"paletteSource", source},
                                                    {"palette", palette},
                                                    {"tiles", tiles}}) &&
         ok;
    ok = art::WriteJson(out / "Floor/FloorMaterial.json",
                        {{"type", "engine.Material"},
                         {"name", "FloorMaterial"},
                         {"fields",
                          {{"shader", "Unlit"},
                           {"renderQueue", 1000},
                           {"textures", {{"_MainTex", "Floor/TileAtlasTexture"}}}}}}) &&
         ok;
    return ok ? 0 : 1;
}
