// Writes the icons of the battle map's command menus that the tables name by
// path in their "_icon" fields: the techs (Model/Tech), the buildings
// (Model/Building) and the planet level-up options (Model/PlanetLevel), and
// the icons of the techs' effect cards ("_defaultIcon"), whose symbol tells
// what the effect does: what it opens, or the rule it changes. Each
// icon is a flat emblem in a 64-pixel cell: a tinted disc in the colour of its
// terrain or kind, a symbol for what it is, and a dark rim; tiers and
// upgrades add pips. All cells share one texture; every icon is also a sprite
// of its own at the path the table gives.
//
// Usage: GenMenuIcons <generated resource dir> <resources dir>
// Writes SpriteAssets/menuIcons.png, SpriteAssets/menuIconsTexture.json and one
// engine.Sprite JSON per named path.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/ArtCanvas.h"

namespace {

namespace fs = std::filesystem;
using art::Pt;
using art::Rgba;

constexpr int kCell = 64;
constexpr int kColumns = 8;
constexpr float U = 64;

struct Layer {
    art::Shape shape;
    Rgba colour;
};
struct Icon {
    std::string path;  // the sprite's resource path, from the table
    std::vector<Layer> layers;
};

const Rgba kRock = art::Hex(0xC08A5B), kGas = art::Hex(0x7BDFF2), kIce = art::Hex(0xB9E6FF),
           kComet = art::Hex(0xF4D35E), kStar = art::Hex(0xFFB347), kPlanet = art::Hex(0x8BD17C),
           kLevel = art::Hex(0xC9A7FF), kWhite = art::Hex(0xFFFFFF), kDark = art::Hex(0x141B2D);

Rgba KindColour(const std::string& text) {
    auto has = [&](const char* s) { return text.find(s) != std::string::npos; };
    if (has("Rock") || has("Meteor")) return kRock;
    if (has("Gas")) return kGas;
    if (has("Ice") || has("Cryo")) return kIce;
    if (has("Comet")) return kComet;
    if (has("Star") || has("Stellar") || has("Solar")) return kStar;
    if (has("Lunar") || has("Cosmic") || has("Exo") || has("Planet")) return kPlanet;
    return kLevel;
}

// The symbol of an entry, drawn in white over its disc.
std::vector<Layer> Symbol(const std::string& name) {
    auto has = [&](const char* s) { return name.find(s) != std::string::npos; };
    std::vector<Layer> l;
    if (has("Expansion")) {
        for (int k = 0; k < 6; ++k) {
            float a = float(k) * 3.14159265f / 3.0f;
            l.push_back({art::Circle(32 + 14 * std::cos(a), 32 + 14 * std::sin(a), 4), kWhite});
        }
        l.push_back({art::Circle(32, 32, 6), kWhite});
    } else if (has("Production") || has("Collector") || has("Extractor") || has("Harvester")) {
        l.push_back({art::Polygon(art::StarPoints(32, 32, 17, 7, 5)), kWhite});
    } else if (has("UnitCap") || has("Shelter") || has("Colony")) {
        l.push_back({art::Rect(18, 30, 46, 46), kWhite});
        l.push_back({art::Polygon({{14, 30}, {32, 16}, {50, 30}}), kWhite});
    } else if (has("Warden") || has("Hub")) {
        l.push_back({art::Polygon({{32, 14}, {44, 46}, {32, 40}, {20, 46}}), kWhite});
    } else if (has("Defense") || has("Fortress")) {
        l.push_back({art::Polygon({{32, 14}, {48, 20}, {46, 36}, {32, 50}, {18, 36}, {16, 20}}), kWhite});
    } else if (has("Attack")) {
        l.push_back({art::Segment({18, 46}, {46, 18}, 4), kWhite});
        l.push_back({art::Segment({18, 18}, {46, 46}, 4), kWhite});
    } else if (has("StarLink")) {
        l.push_back({art::Ring(32, 32, 10, 15), kWhite});
        l.push_back({art::Circle(32, 32, 4), kWhite});
    } else if (has("Observatory") || has("Station")) {
        l.push_back({art::Ring(32, 32, 12, 16), kWhite});
        l.push_back({art::Segment({32, 32}, {46, 20}, 3), kWhite});
    } else if (has("Refinery") || has("Facility") || has("Outpos")) {
        l.push_back({art::Rect(20, 24, 44, 46), kWhite});
        l.push_back({art::Rect(26, 16, 32, 24), kWhite});
    } else {
        // A tech: its branch as a diamond.
        l.push_back({art::Polygon({{32, 14}, {48, 32}, {32, 50}, {16, 32}}), kWhite});
    }
    return l;
}

// The symbol of a tech's effect card, from its note: a rule it changes, else
// the symbol of the building it opens.
std::vector<Layer> EffectSymbol(const std::string& note) {
    auto has = [&](const char* s) { return note.find(s) != std::string::npos; };
    std::vector<Layer> l;
    if (has("may enter")) {  // an arrow into the field
        l.push_back({art::Segment({16, 32}, {40, 32}, 4), kWhite});
        l.push_back({art::Polygon({{38, 20}, {50, 32}, {38, 44}}), kWhite});
    } else if (has("range")) {  // a crosshair
        l.push_back({art::Ring(32, 32, 11, 15), kWhite});
        l.push_back({art::Segment({32, 12}, {32, 52}, 2), kWhite});
        l.push_back({art::Segment({12, 32}, {52, 32}, 2), kWhite});
    } else if (has("movement")) {  // two chevrons
        l.push_back({art::Polygon({{16, 18}, {28, 32}, {16, 46}, {22, 46}, {34, 32}, {22, 18}}), kWhite});
        l.push_back({art::Polygon({{30, 18}, {42, 32}, {30, 46}, {36, 46}, {48, 32}, {36, 18}}), kWhite});
    } else if (has("heal")) {  // a cross
        l.push_back({art::Rect(27, 16, 37, 48), kWhite});
        l.push_back({art::Rect(16, 27, 48, 37), kWhite});
    } else if (has("Defence")) {
        return Symbol("Defense");
    } else if (has("full strength")) {
        return Symbol("Attack");
    } else if (has("costs")) {  // a coin with a down arrow
        l.push_back({art::Ring(26, 30, 9, 13), kWhite});
        l.push_back({art::Polygon({{38, 36}, {50, 36}, {44, 48}}), kWhite});
        l.push_back({art::Rect(42, 18, 46, 36), kWhite});
    } else if (has("scrap")) {  // a recycling ring
        l.push_back({art::Ring(32, 32, 11, 16), kWhite});
        l.push_back({art::Polygon({{40, 12}, {52, 22}, {38, 26}}), kWhite});
    } else if (has("experience")) {  // an up arrow
        l.push_back(
            {art::Polygon({{32, 14}, {46, 30}, {37, 30}, {37, 48}, {27, 48}, {27, 30}, {18, 30}}), kWhite});
    } else {
        // "Opens the ...": the building's own symbol (names as the building table spells them).
        std::string name = note;
        for (auto [from, to] : {std::pair<const char*, const char*>{"Star Link", "StarLink"},
                                {"Warden Killer", "Warden"},
                                {"Meteor Outpost", "Outpos"}})
            if (auto at = name.find(from); at != std::string::npos) name.replace(at, std::strlen(from), to);
        return Symbol(name);
    }
    return l;
}

// A tech's tier and branch ("techRock-a2": branch a, tier 2) as pips along the bottom.
int Pips(const std::string& name) {
    auto dash = name.rfind('-');
    if (dash == std::string::npos || dash + 1 >= name.size()) return 0;
    std::string tail = name.substr(dash + 1);
    char last = tail.back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

Icon MakeIcon(const std::string& path, const std::string& kindText, const std::string* effectNote = nullptr) {
    std::string name = fs::path(path).filename().string();
    Rgba colour = KindColour(kindText + " " + name);
    Icon icon{path, {}};
    icon.layers.push_back({art::Circle(32, 32, 28), art::Scale(colour, 0.55f)});
    icon.layers.push_back({art::Circle(32, 30, 24), colour});
    for (auto& s : effectNote ? EffectSymbol(*effectNote) : Symbol(name)) icon.layers.push_back(s);
    int pips = Pips(name);
    bool branchB = name.find("-b") != std::string::npos;
    for (int k = 0; k < pips; ++k) {
        float x = 32 + (float(k) - float(pips - 1) / 2) * 10;
        icon.layers.push_back({art::Circle(x, 54, 3.5f), branchB ? kDark : kWhite});
    }
    if (name.size() > 1 && name.back() == '2' && name.find('-') == std::string::npos)
        icon.layers.push_back({art::Polygon(art::StarPoints(50, 14, 8, 3.5f, 5)), kWhite});  // an upgrade
    return icon;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every "_icon" path of the table files in folder, with the row's kind text
// (terrain, category or type) that picks the colour.
void Collect(const fs::path& folder, std::vector<Icon>& icons) {
    if (!fs::is_directory(folder)) return;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        auto j = nlohmann::json::parse(ReadFile(file), nullptr, false);
        if (j.is_discarded()) {
            std::fprintf(stderr, "GenMenuIcons: %s is no JSON\n", file.string().c_str());
            continue;
        }
        std::vector<nlohmann::json> rows =
            j.is_array() ? j.get<std::vector<nlohmann::json>>() : std::vector<nlohmann::json>{j};
        for (auto& row : rows) {
            auto fields = row.value("fields", nlohmann::json::object());
            std::string path = fields.value("_icon", "");
            if (path.empty()) continue;
            std::string kind = fields.value("_categoryId", "") + " " + fields.value("_gridType", "") + " " +
                               fields.value("_type", "") + " " + fields.value("id", "");
            icons.push_back(MakeIcon(path, kind));
            // A tech's effect cards, in the colour of the tech's branch.
            for (auto& effect : fields.value("_effect", nlohmann::json::array())) {
                auto e = effect.value("fields", nlohmann::json::object());
                std::string icon = e.value("_defaultIcon", ""), note = e.value("_note", "");
                if (!icon.empty()) icons.push_back(MakeIcon(icon, fields.value("_categoryId", ""), &note));
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: GenMenuIcons <generated resource dir> <resources dir>\n");
        return 2;
    }
    fs::path out = argv[1], res = argv[2];
    std::vector<Icon> icons;
    for (const char* folder : {"Model/Tech", "Model/Building", "Model/PlanetLevel"})
        Collect(res / folder, icons);
    if (icons.empty()) {
        std::fprintf(stderr, "GenMenuIcons: no table names an icon\n");
        return 1;
    }
    int rows = int((icons.size() + kColumns - 1) / kColumns);
    art::Canvas canvas(kCell * kColumns, kCell * rows);
    bool ok = true;
    for (size_t i = 0; i < icons.size(); ++i) {
        int ox = int(i % kColumns) * kCell, oy = int(i / kColumns) * kCell;
        for (auto& layer : icons[i].layers) canvas.Paint(ox, oy, kCell, U, layer.shape, layer.colour);
        canvas.Outline(ox, oy, kCell, art::Hex(0x0B1020, 0.85f), 2);
        nlohmann::json sprite = {{"type", "engine.Sprite"},
                                 {"name", fs::path(icons[i].path).filename().string()},
                                 {"fields",
                                  {{"texture", "SpriteAssets/menuIconsTexture"},
                                   {"rect", {ox, oy, kCell, kCell}},
                                   {"pixelsPerUnit", kCell}}}};
        ok = art::WriteJson(out / (icons[i].path + ".json"), sprite) && ok;
    }
    ok = canvas.SavePng(out / "SpriteAssets/menuIcons.png") && ok;
    ok = art::WriteJson(out / "SpriteAssets/menuIconsTexture.json",
                        {{"type", "engine.Texture"},
                         {"name", "menuIcons"},
                         {"fields",
                          {{"width", canvas.width},
                           {"height", canvas.height},
                           {"file", "SpriteAssets/menuIcons.png"}}}}) &&
         ok;
    return ok ? 0 : 1;
}
