// Writes the icons that rich texts and menus name, as one sprite asset: the
// resource icons of inline sprite tags ("star", "gas", "exp", "hp", "atk",
// "def", "defLaser", "defMissile", "defPulse", "mov", "range", "kill", "pts",
// "warden", "power", "shipyard", "occupy"), the score kinds ("pBattle", "pExplorer",
// "pFactory"), one icon per ship type and per weapon type (named by the type's
// member name, and again by the sprite name that the tuning gives the type:
// "patrol", "multiMissile", ...), and the cost kinds' sprites of the
// framework settings ("coin", "gem", "mileage", "rewardAd", each also with
// "-big") and the promotion badges "shipLv0" to "shipLv4". Every icon is a flat
// shape in 64-pixel cells with a dark rim.
//
// Usage: GenIcons <generated resource dir>
// Writes SpriteAssets/icons.png, SpriteAssets/iconsTexture.json (engine.Texture)
// and SpriteAssets/icons.json (engine.SpriteAtlas), each promotion badge
// as SpriteAssets/shipLv<n>.json (engine.Sprite), and the program's icon
// vorlane.png (256 x 256, the flagship).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/ArtCanvas.h"

namespace {

namespace fs = std::filesystem;
using art::Pt;
using art::Rgba;

constexpr int kCell = 64;
constexpr int kColumns = 8;
constexpr float U = 64;  // shapes are drawn in 0..64 units, y downwards
constexpr int kPromotionLevels = 4;

struct Layer {
    art::Shape shape;
    Rgba colour;
};
struct Icon {
    std::string name;
    std::vector<Layer> layers;
};

const Rgba kGold = art::Hex(0xFFD166), kGas = art::Hex(0x7BDFF2), kExp = art::Hex(0xB8F2A0),
           kHp = art::Hex(0xFF5D73), kAtk = art::Hex(0xFF9F45), kDef = art::Hex(0x7AA7FF),
           kMov = art::Hex(0x9BE564), kRange = art::Hex(0xF7F7FF), kKill = art::Hex(0xE0E0E0),
           kPower = art::Hex(0xFFE45E), kWarden = art::Hex(0xC9A7FF), kShip = art::Hex(0xDDE7F7),
           kWeapon = art::Hex(0xFFB86B), kDark = art::Hex(0x141B2D), kWhite = art::Hex(0xFFFFFF);

std::vector<Layer> Shield(Rgba c) {
    return {{art::Polygon({{32, 6}, {54, 14}, {52, 36}, {32, 58}, {12, 36}, {10, 14}}), c},
            {art::Polygon({{32, 12}, {48, 18}, {46, 35}, {32, 51}}), art::Scale(c, 1.2f)}};
}

// A ship seen from above, pointing up: hull length and wing span in units.
std::vector<Layer> Ship(float length, float span, int engines, bool escort) {
    float top = 32 - length / 2, bottom = 32 + length / 2;
    std::vector<Layer> l;
    l.push_back({art::Polygon({{32, top},
                               {32 + span / 2, bottom - 6},
                               {32 + span / 4, bottom},
                               {32, bottom - 8},
                               {32 - span / 4, bottom},
                               {32 - span / 2, bottom - 6}}),
                 kShip});
    l.push_back(
        {art::Polygon({{32, top + 8}, {36, top + length * 0.55f}, {28, top + length * 0.55f}}), kGas});
    for (int i = 0; i < engines; ++i) {
        float x = 32 + (float(i) - float(engines - 1) / 2) * 8;
        l.push_back({art::Circle(x, bottom - 3, 3), kAtk});
    }
    if (escort) l.push_back({art::Ring(32, 32, 27, 30), art::Scale(kShip, 0.7f)});
    return l;
}

std::vector<Layer> Rocket(float x, float y, float s) {
    return {{art::Polygon({{x, y - 12 * s},
                           {x + 4 * s, y - 4 * s},
                           {x + 4 * s, y + 10 * s},
                           {x - 4 * s, y + 10 * s},
                           {x - 4 * s, y - 4 * s}}),
             kWeapon},
            {art::Polygon({{x - 4 * s, y + 4 * s}, {x - 9 * s, y + 12 * s}, {x - 4 * s, y + 10 * s}}), kHp},
            {art::Polygon({{x + 4 * s, y + 4 * s}, {x + 9 * s, y + 12 * s}, {x + 4 * s, y + 10 * s}}), kHp}};
}

std::vector<Icon> Icons() {
    std::vector<Icon> icons;
    auto add = [&](std::string name, std::vector<Layer> layers) {
        icons.push_back({std::move(name), std::move(layers)});
    };

    add("star", {{art::Polygon(art::StarPoints(32, 34, 28, 12, 5)), kGold}});
    add("gas", {{art::Circle(24, 36, 14), kGas},
                {art::Circle(40, 30, 16), kGas},
                {art::Circle(34, 44, 12), kGas},
                {art::Circle(36, 26, 6), art::Mix(kGas, kWhite, 0.5f)}});
    add("exp", {{art::Polygon({{32, 6}, {56, 30}, {44, 30}, {44, 56}, {20, 56}, {20, 30}, {8, 30}}), kExp}});
    add("hp", {{art::Rect(24, 8, 40, 56), kHp}, {art::Rect(8, 24, 56, 40), kHp}});
    add("atk", {{art::Segment({12, 52}, {50, 14}, 5), kAtk},
                {art::Segment({10, 40}, {24, 54}, 4), art::Scale(kAtk, 0.8f)},
                {art::Polygon({{44, 10}, {56, 8}, {54, 20}}), kAtk}});
    add("def", Shield(kDef));
    {
        auto l = Shield(kDef);
        l.push_back({art::Segment({20, 32}, {44, 32}, 3), kHp});
        add("defLaser", l);
    }
    {
        auto l = Shield(kDef);
        for (auto& r : Rocket(32, 32, 1.0f)) l.push_back(r);
        add("defMissile", l);
    }
    {
        auto l = Shield(kDef);
        for (int i = 0; i < 3; ++i) l.push_back({art::Circle(22 + 10 * float(i), 32, 3.5f), kGold});
        add("defPulse", l);
    }
    add("mov", {{art::Polygon({{8, 12}, {28, 32}, {8, 52}, {16, 52}, {36, 32}, {16, 12}}), kMov},
                {art::Polygon({{28, 12}, {48, 32}, {28, 52}, {36, 52}, {56, 32}, {36, 12}}), kMov}});
    add("range", {{art::Ring(32, 32, 20, 26), kRange},
                  {art::Ring(32, 32, 8, 13), kRange},
                  {art::Rect(30, 2, 34, 62), kRange},
                  {art::Rect(2, 30, 62, 34), kRange}});
    add("kill", {{art::Circle(32, 28, 20), kKill},
                 {art::Rect(22, 40, 42, 54), kKill},
                 {art::Circle(24, 28, 6), kDark},
                 {art::Circle(40, 28, 6), kDark},
                 {art::Rect(29, 46, 31, 54), kDark},
                 {art::Rect(34, 46, 36, 54), kDark}});
    add("pts", {{art::Polygon({{14, 8},
                               {50, 8},
                               {46, 32},
                               {36, 38},
                               {36, 48},
                               {46, 56},
                               {18, 56},
                               {28, 48},
                               {28, 38},
                               {18, 32}}),
                 kGold},
                {art::Polygon(art::StarPoints(32, 22, 9, 4, 5)), kDark}});
    add("warden",
        {{art::Polygon({{8, 52}, {8, 18}, {20, 30}, {32, 10}, {44, 30}, {56, 18}, {56, 52}}), kWarden},
         {art::Circle(32, 40, 6), kWhite}});
    add("power",
        {{art::Polygon({{36, 4}, {14, 36}, {30, 36}, {24, 60}, {50, 24}, {34, 24}, {42, 4}}), kPower}});
    add("shipyard", {{art::Ring(32, 32, 12, 22), kShip},
                     {art::Rect(28, 4, 36, 60), kShip},
                     {art::Rect(4, 28, 60, 36), kShip},
                     {art::Circle(32, 32, 8), kDark}});

    // Score kinds: combat (crossed blades), exploration (a compass), economy (a factory).
    add("pBattle", {{art::Segment({12, 52}, {52, 12}, 5), kAtk},
                    {art::Segment({12, 12}, {52, 52}, 5), kAtk},
                    {art::Circle(32, 32, 6), kGold}});
    add("pExplorer", {{art::Ring(32, 32, 22, 27), kMov},
                      {art::Polygon({{32, 8}, {38, 32}, {32, 56}, {26, 32}}), kMov},
                      {art::Circle(32, 32, 4), kDark}});
    add("pFactory", {{art::Rect(8, 30, 56, 56), kShip},
                     {art::Rect(12, 12, 20, 30), kShip},
                     {art::Polygon({{20, 30}, {36, 20}, {36, 30}, {52, 20}, {52, 30}}), kShip},
                     {art::Rect(16, 38, 24, 46), kGold},
                     {art::Rect(32, 38, 40, 46), kGold}});

    // Ship types in play, by member name; the Warden is the home-planet guardian.
    add("Warden", {{art::Ring(32, 32, 16, 26), kWarden},
                   {art::Circle(32, 32, 10), kWhite},
                   {art::Rect(30, 2, 34, 12), kWarden},
                   {art::Rect(30, 52, 34, 62), kWarden},
                   {art::Rect(2, 30, 12, 34), kWarden},
                   {art::Rect(52, 30, 62, 34), kWarden}});
    add("WardenKiller", Ship(54, 50, 3, false));
    add("Patrol", Ship(36, 30, 1, false));
    add("Patrol2", Ship(36, 30, 1, true));
    add("Cruiser", Ship(52, 36, 2, false));
    add("Cruiser2", Ship(52, 36, 2, true));
    add("Fighter", Ship(30, 44, 2, false));
    add("Fighter2", Ship(30, 44, 2, true));
    add("Observer", {{art::Circle(32, 32, 14), kShip},
                     {art::Circle(32, 32, 6), kGas},
                     {art::Rect(4, 28, 18, 36), kDef},
                     {art::Rect(46, 28, 60, 36), kDef}});

    // Weapon types, by member name.
    add("Pulse",
        {{art::Circle(16, 32, 6), kGold}, {art::Circle(32, 32, 7), kGold}, {art::Circle(48, 32, 8), kGold}});
    add("Missile", Rocket(32, 32, 2.0f));
    {
        std::vector<Layer> l;
        for (float x : {18.0f, 32.0f, 46.0f})
            for (auto& r : Rocket(x, 32, 1.2f)) l.push_back(r);
        add("MultipleMissile", l);
    }
    add("Beam", {{art::Segment({6, 58}, {58, 6}, 3), kHp}, {art::Circle(8, 56, 6), kWeapon}});
    add("BeamInferno", {{art::Segment({6, 58}, {58, 6}, 8), kAtk},
                        {art::Segment({6, 58}, {58, 6}, 3), kPower},
                        {art::Circle(8, 56, 8), kWeapon}});
    add("BeamLowInferno", {{art::Segment({6, 58}, {58, 6}, 5), kAtk},
                           {art::Segment({6, 58}, {58, 6}, 2), kPower},
                           {art::Circle(8, 56, 6), kWeapon}});

    // The ship and weapon types again under the sprite names that the tuning
    // asset gives them (the Warden's "warden" is the resource icon above).
    const std::pair<const char*, const char*> tuningNames[] = {{"WardenKiller", "wardenKiller"},
                                                               {"Patrol", "patrol"},
                                                               {"Patrol2", "patrol2"},
                                                               {"Cruiser", "cruiser"},
                                                               {"Cruiser2", "cruiser2"},
                                                               {"Fighter", "fighter"},
                                                               {"Fighter2", "fighter2"},
                                                               {"Observer", "observer"},
                                                               {"Pulse", "pulse"},
                                                               {"Missile", "missile"},
                                                               {"MultipleMissile", "multiMissile"},
                                                               {"Beam", "beam"},
                                                               {"BeamInferno", "inferno"},
                                                               {"BeamLowInferno", "lowInferno"}};
    for (auto [member, tuning] : tuningNames) {
        for (size_t i = 0; i < icons.size(); ++i)
            if (icons[i].name == member) {
                add(tuning, icons[i].layers);
                break;
            }
    }

    // Promotion badges of map units, "shipLv0" (unpromoted) to "shipLv4": one chevron per level.
    for (int lv = 0; lv <= kPromotionLevels; ++lv) {
        std::vector<Layer> l;
        if (lv == 0) l.push_back({art::Circle(32, 32, 8), kGold});
        for (int k = 0; k < lv; ++k) {
            float y = 8 + 12.0f * float(k);
            l.push_back(
                {art::Polygon({{8, y + 10}, {32, y}, {56, y + 10}, {56, y + 18}, {32, y + 8}, {8, y + 18}}),
                 kGold});
        }
        add("shipLv" + std::to_string(lv), l);
    }
    // The flag on a unit marker's occupy button.
    add("occupy", {{art::Rect(14, 6, 19, 58), kWhite}, {art::Polygon({{19, 8}, {54, 18}, {19, 30}}), kHp}});

    // Cost kinds (the sprite names of the framework settings), plain and big.
    std::vector<Icon> costs;
    auto cost = [&](std::string name, std::vector<Layer> layers) {
        costs.push_back({std::move(name), std::move(layers)});
    };
    cost("coin", {{art::Circle(32, 32, 26), kGold},
                  {art::Ring(32, 32, 18, 21), art::Scale(kGold, 0.75f)},
                  {art::Rect(29, 20, 35, 44), art::Scale(kGold, 0.75f)}});
    cost("gem", {{art::Polygon({{18, 10}, {46, 10}, {58, 24}, {32, 56}, {6, 24}}), art::Hex(0x5CE1E6)},
                 {art::Polygon({{18, 10}, {46, 10}, {40, 24}, {24, 24}}), art::Hex(0xB5F4F7)}});
    cost("mileage", {{art::Rect(14, 6, 19, 58), kShip},
                     {art::Polygon({{19, 8}, {54, 18}, {19, 30}}), art::Hex(0x4CC9F0)}});
    cost("rewardAd", {{art::Circle(32, 32, 26), art::Hex(0x2EC4B6)},
                      {art::Polygon({{25, 18}, {46, 32}, {25, 46}}), kWhite}});
    for (auto& c : costs) icons.push_back(c);
    for (auto& c : costs) icons.push_back({c.name + "-big", c.layers});
    return icons;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: GenIcons <generated resource dir>\n");
        return 2;
    }
    fs::path out = argv[1];
    auto icons = Icons();
    int rows = int((icons.size() + kColumns - 1) / kColumns);
    art::Canvas canvas(kCell * kColumns, kCell * rows);
    nlohmann::json sprites = nlohmann::json::array();
    for (size_t i = 0; i < icons.size(); ++i) {
        int ox = int(i % kColumns) * kCell, oy = int(i / kColumns) * kCell;
        for (auto& layer : icons[i].layers) canvas.Paint(ox, oy, kCell, U, layer.shape, layer.colour);
        canvas.Outline(ox, oy, kCell, art::Hex(0x0B1020, 0.85f), 2);
        sprites.push_back({{"type", "engine.Sprite"},
                           {"name", icons[i].name},
                           {"fields",
                            {{"texture", "SpriteAssets/iconsTexture"},
                             {"rect", {ox, oy, kCell, kCell}},
                             {"pixelsPerUnit", kCell}}}});
    }
    bool ok = canvas.SavePng(out / "SpriteAssets/icons.png");
    // The promotion badges also stand alone, so that settings can name each one by path.
    for (auto& sprite : sprites) {
        std::string name = sprite["name"];
        if (name.rfind("shipLv", 0) == 0)
            ok = art::WriteJson(out / ("SpriteAssets/" + name + ".json"), sprite) && ok;
    }
    ok = art::WriteJson(
             out / "SpriteAssets/iconsTexture.json",
             {{"type", "engine.Texture"},
              {"name", "icons"},
              {"fields",
               {{"width", canvas.width}, {"height", canvas.height}, {"file", "SpriteAssets/icons.png"}}}}) &&
         ok;
    ok = art::WriteJson(
             out / "SpriteAssets/icons.json",
             {{"type", "engine.SpriteAtlas"}, {"name", "icons"}, {"fields", {{"sprites", sprites}}}}) &&
         ok;
    // The program's own icon (desktop entry and window): the flagship icon at 256 pixels.
    for (const auto& icon : icons) {
        if (icon.name != "warden") continue;
        art::Canvas app(256, 256);
        for (auto& layer : icon.layers) app.Paint(0, 0, 256, U, layer.shape, layer.colour);
        app.Outline(0, 0, 256, art::Hex(0x0B1020, 0.85f), 6);
        ok = app.SavePng(out / "vorlane.png") && ok;
    }
    return ok ? 0 : 1;
}
