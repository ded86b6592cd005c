// Writes the hangar's pictures that the tables name by path: each module's
// icon ("_icon") and its picture on the module grid ("_iconInstall", as many
// 64-pixel cells wide and high as the module's footprint), each cosmetic
// part's icon, and each ship design's square and wide icons ("_icon",
// "_iconWide"). A module shows its kind by colour and symbol and its number
// by pips; a part shows the shape of its kind; a design is its class's
// silhouette, sized by its module grid, with its number as pips. Besides, the
// framework atlas's footprint marks "uArea-1", "uArea-2", "uArea-4" (the cells
// a module covers in a 2 x 2 square) and grade marks "uGrade-1" to "uGrade-5"
// (that many lit stars of five), and the plates behind a design's icons in the
// lists ("Sprites/Ship/IconBg", "Sprites/ShipWide/IconBg"), shaped as the
// icons' plates. All pictures share one texture; every one is
// also a sprite of its own at the table's path.
//
// Usage: GenHangarIcons <generated resource dir> <resources dir>
// Writes SpriteAssets/hangarIcons.png, SpriteAssets/hangarIconsTexture.json,
// one engine.Sprite JSON per named path and per mark (Atlas/<name>), and the
// engine.SpriteAtlas Atlas/framework holding the marks.
#include <algorithm>
#include <cmath>
#include <cstdio>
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
constexpr int kSheetWidth = 1024;

struct Layer {
    art::Shape shape;
    Rgba colour;
};
struct Picture {
    std::string path;  // the sprite's resource path, from the table
    int width = kCell, height = kCell;
    std::vector<Layer> layers;  // in pixels of the picture
    int x = 0, y = 0;           // where it sits on the sheet
};

const Rgba kWhite = art::Hex(0xFFFFFF), kDark = art::Hex(0x141B2D), kPlate = art::Hex(0x26324F),
           kFlame = art::Hex(0xFF9F43), kGlass = art::Hex(0x7BDFF2);

// A shape drawn in a 64-unit square, moved to (dx, dy) and scaled by k.
art::Shape Place(art::Shape s, float dx, float dy, float k) {
    return [s = std::move(s), dx, dy, k](float x, float y) { return s((x - dx) / k, (y - dy) / k); };
}

art::Shape RoundRect(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
}

// Pips for a number along the bottom of a picture w pixels wide.
void AddPips(std::vector<Layer>& l, int count, float w, float y, Rgba colour) {
    // Long rows of pips close up to stay inside the picture.
    float step = std::min(9.0f, (w - 12) / float(std::max(count, 1)));
    float r = std::min(3.2f, step * 0.38f);
    for (int k = 0; k < count; ++k) {
        float x = w / 2 + (float(k) - float(count - 1) / 2) * step;
        l.push_back({art::Circle(x, y, r), colour});
    }
}

// ---- Modules ----

Rgba ModuleColour(const std::string& type) {
    if (type == "Energy") return art::Hex(0xFFD84D);
    if (type == "Pow") return art::Hex(0xFF6B5E);
    if (type == "Hp") return art::Hex(0x6EDC7E);
    if (type == "Def") return art::Hex(0x6FA8FF);
    if (type == "DefP") return art::Hex(0x9C8CFF);
    if (type == "DefM") return art::Hex(0xFF9FD2);
    if (type == "DefL") return art::Hex(0x5EE6E0);
    if (type == "Move") return art::Hex(0xFFB35C);
    if (type == "Shipyard") return art::Hex(0xC9D3E0);
    return art::Hex(0xA0A8B8);
}

std::vector<art::Shape> Shield() {
    return {art::Polygon({{32, 12}, {48, 18}, {46, 36}, {32, 50}, {18, 36}, {16, 18}})};
}

// The symbol of a module kind, in a 64-unit square.
std::vector<art::Shape> ModuleSymbol(const std::string& type) {
    if (type == "Energy")  // a lightning bolt
        return {art::Polygon({{36, 10}, {20, 35}, {30, 35}, {26, 54}, {44, 27}, {34, 27}, {40, 10}})};
    if (type == "Pow")  // two crossed blades
        return {art::Segment({18, 46}, {46, 18}, 4), art::Segment({18, 18}, {46, 46}, 4)};
    if (type == "Hp")  // a repair cross
        return {art::Rect(27, 14, 37, 50), art::Rect(14, 27, 50, 37)};
    if (type == "Def") return Shield();
    if (type == "DefP") {  // shield against pulses: rings
        auto s = Shield();
        s.push_back(art::Ring(32, 31, 6, 9));
        return s;
    }
    if (type == "DefM")  // shield against missiles: a rocket beside it
        return {art::Polygon({{26, 12}, {40, 18}, {38, 36}, {26, 48}, {14, 36}, {12, 18}}),
                art::Polygon({{47, 16}, {52, 24}, {52, 46}, {42, 46}, {42, 24}})};
    if (type == "DefL")  // shield against lasers: a beam across it
        return {art::Polygon({{32, 14}, {46, 19}, {44, 35}, {32, 48}, {20, 35}, {18, 19}}),
                art::Segment({8, 52}, {56, 12}, 2.5f)};
    if (type == "Move")  // two chevrons forward
        return {art::Polygon({{16, 34}, {32, 18}, {48, 34}, {48, 42}, {32, 26}, {16, 42}}),
                art::Polygon({{16, 48}, {32, 32}, {48, 48}, {48, 55}, {32, 40}, {16, 55}})};
    if (type == "Shipyard")  // a gear
        return {art::Minus(art::Polygon(art::StarPoints(32, 32, 20, 14, 8)), art::Circle(32, 32, 6))};
    return {art::Polygon({{32, 14}, {48, 32}, {32, 50}, {16, 32}})};
}

Picture ModuleIcon(const std::string& path, const std::string& type, int no) {
    Rgba c = ModuleColour(type);
    Picture p{path, kCell, kCell, {}};
    p.layers.push_back({RoundRect(4, 4, 60, 60, 10), kPlate});
    p.layers.push_back({RoundRect(7, 7, 57, 57, 8), art::Scale(c, 0.45f)});
    for (auto& s : ModuleSymbol(type)) p.layers.push_back({Place(s, 8, 4, 0.75f), c});
    AddPips(p.layers, no, 64, 53, kWhite);
    return p;
}

// The module as it sits on the grid: a plate over its footprint, cell seams
// marked, the symbol in the middle.
Picture ModuleInstall(const std::string& path, const std::string& type, int no, int cols, int rows) {
    Rgba c = ModuleColour(type);
    Picture p{path, kCell * std::max(cols, 1), kCell * std::max(rows, 1), {}};
    float w = float(p.width), h = float(p.height);
    p.layers.push_back({RoundRect(3, 3, w - 3, h - 3, 9), art::Scale(c, 0.35f)});
    p.layers.push_back({RoundRect(6, 6, w - 6, h - 6, 7), art::Scale(c, 0.6f)});
    for (int i = 1; i < cols; ++i)
        p.layers.push_back(
            {art::Rect(float(i * kCell) - 1, 10, float(i * kCell) + 1, h - 10), art::Scale(c, 0.35f)});
    for (int j = 1; j < rows; ++j)
        p.layers.push_back(
            {art::Rect(10, float(j * kCell) - 1, w - 10, float(j * kCell) + 1), art::Scale(c, 0.35f)});
    float k = std::min(w, h) / 64.0f * 0.7f;
    for (auto& s : ModuleSymbol(type))
        p.layers.push_back({Place(s, w / 2 - 32 * k, h / 2 - 32 * k, k), kWhite});
    AddPips(p.layers, no, w, h - 11, kDark);
    return p;
}

// ---- Cosmetic parts ----

Rgba PartColour(const std::string& type) {
    if (type == "Body") return art::Hex(0xB8C4D6);
    if (type == "Head") return art::Hex(0x7BDFF2);
    if (type == "Thrust") return art::Hex(0xFFB347);
    if (type == "Wing") return art::Hex(0x8BD17C);
    if (type == "Cylinder") return art::Hex(0xC9A7FF);
    if (type == "Panel") return art::Hex(0x6FA8FF);
    return art::Hex(0xF4D35E);
}

std::vector<Layer> PartShape(const std::string& type, Rgba c) {
    std::vector<Layer> l;
    if (type == "Body") {  // a long hull
        l.push_back({RoundRect(22, 8, 42, 56, 10), c});
        l.push_back({art::Rect(26, 20, 38, 23), kPlate});
        l.push_back({art::Rect(26, 40, 38, 43), kPlate});
    } else if (type == "Head") {  // a nose cone with a canopy
        l.push_back({art::Polygon({{32, 8}, {46, 44}, {46, 54}, {18, 54}, {18, 44}}), c});
        l.push_back({art::Circle(32, 36, 6), kPlate});
    } else if (type == "Thrust") {  // a nozzle and its flame
        l.push_back({art::Polygon({{24, 8}, {40, 8}, {46, 36}, {18, 36}}), c});
        l.push_back({art::Polygon({{21, 38}, {43, 38}, {32, 58}}), kFlame});
    } else if (type == "Wing") {  // a swept wing
        l.push_back({art::Polygon({{12, 50}, {30, 12}, {38, 12}, {52, 50}, {40, 54}, {24, 54}}), c});
        l.push_back({art::Segment({32, 16}, {32, 50}, 2), kPlate});
    } else if (type == "Cylinder") {  // a tank seen from the side
        l.push_back({art::Rect(14, 22, 50, 42), c});
        l.push_back({art::Circle(14, 32, 10), c});
        l.push_back({art::Circle(50, 32, 10), art::Scale(c, 0.75f)});
        l.push_back({art::Rect(28, 22, 31, 42), kPlate});
    } else if (type == "Panel") {  // a flat panel with cells
        l.push_back({art::Polygon({{10, 18}, {54, 12}, {54, 46}, {10, 52}}), c});
        l.push_back({art::Segment({32, 15}, {32, 49}, 1.5f), kPlate});
        l.push_back({art::Segment({10, 35}, {54, 29}, 1.5f), kPlate});
    } else {  // an antenna dish
        l.push_back({art::Minus(art::Circle(30, 30, 20), art::Circle(38, 22, 18)), c});
        l.push_back({art::Segment({30, 30}, {44, 16}, 2), c});
        l.push_back({art::Rect(26, 44, 34, 56), c});
    }
    return l;
}

Picture PartIcon(const std::string& path, const std::string& type, int variant) {
    Rgba c = PartColour(type);
    Picture p{path, kCell, kCell, {}};
    p.layers.push_back({art::Circle(32, 32, 29), kPlate});
    p.layers.push_back({art::Ring(32, 32, 26, 29), art::Scale(c, 0.6f)});
    for (auto& l : PartShape(type, c)) p.layers.push_back({Place(l.shape, 6.4f, 6.4f, 0.8f), l.colour});
    // The second part of a kind is marked by a corner tab.
    if (variant > 1) p.layers.push_back({art::Polygon(art::StarPoints(52, 12, 8, 3.5f, 4)), kWhite});
    return p;
}

// ---- Ship designs ----

Rgba ShipColour(const std::string& type) {
    if (type == "Warden") return art::Hex(0xC9A7FF);
    if (type == "WardenKiller") return art::Hex(0xFF6B5E);
    if (type == "Patrol" || type == "Patrol2") return art::Hex(0x6FA8FF);
    if (type == "Cruiser" || type == "Cruiser2") return art::Hex(0x8BD17C);
    if (type == "Fighter" || type == "Fighter2") return art::Hex(0xFFB347);
    if (type == "Observer") return art::Hex(0x7BDFF2);
    return art::Hex(0xDDE7F7);
}

// A ship seen from above pointing right, in a box of length len and span
// across centred at (cx, cy); the class gives the outline.
std::vector<Layer> ShipShape(const std::string& type, float cx, float cy, float len, float span, Rgba c) {
    float x0 = cx - len / 2, x1 = cx + len / 2, s = span / 2;
    std::vector<Layer> l;
    auto poly = [&](std::vector<Pt> pts, Rgba col) { l.push_back({art::Polygon(std::move(pts)), col}); };
    if (type.rfind("Warden", 0) == 0) {  // a broad flagship with side hulls
        poly({{x1, cy},
              {x1 - len * 0.3f, cy - s * 0.55f},
              {x0, cy - s * 0.45f},
              {x0, cy + s * 0.45f},
              {x1 - len * 0.3f, cy + s * 0.55f}},
             c);
        poly({{x1 - len * 0.35f, cy - s}, {x0 + len * 0.1f, cy - s}, {x0 + len * 0.2f, cy - s * 0.4f}},
             art::Scale(c, 0.8f));
        poly({{x1 - len * 0.35f, cy + s}, {x0 + len * 0.1f, cy + s}, {x0 + len * 0.2f, cy + s * 0.4f}},
             art::Scale(c, 0.8f));
        if (type == "WardenKiller")
            l.push_back({art::Segment({x1 - len * 0.1f, cy}, {x1 + 4, cy}, 2), kWhite});
    } else if (type.rfind("Fighter", 0) == 0) {  // a dart with swept wings
        poly({{x1, cy},
              {x0 + len * 0.2f, cy - s},
              {x0, cy - s * 0.8f},
              {x0 + len * 0.25f, cy},
              {x0, cy + s * 0.8f},
              {x0 + len * 0.2f, cy + s}},
             c);
    } else if (type.rfind("Cruiser", 0) == 0) {  // a long block with a bridge
        poly({{x1, cy - s * 0.2f},
              {x1, cy + s * 0.2f},
              {x1 - len * 0.2f, cy + s * 0.6f},
              {x0, cy + s * 0.6f},
              {x0, cy - s * 0.6f},
              {x1 - len * 0.2f, cy - s * 0.6f}},
             c);
        l.push_back({art::Rect(cx - len * 0.15f, cy - s, cx + len * 0.05f, cy + s), art::Scale(c, 0.8f)});
    } else if (type == "Observer") {  // a dish on a short boom
        l.push_back({art::Circle(cx + len * 0.1f, cy, s * 0.9f), c});
        l.push_back({art::Rect(x0, cy - s * 0.2f, cx, cy + s * 0.2f), c});
        l.push_back({art::Ring(cx + len * 0.1f, cy, s * 0.35f, s * 0.55f), kPlate});
    } else {  // a patrol boat: an arrowhead with a tail
        poly({{x1, cy},
              {x0 + len * 0.3f, cy - s * 0.75f},
              {x0, cy - s * 0.75f},
              {x0 + len * 0.15f, cy},
              {x0, cy + s * 0.75f},
              {x0 + len * 0.3f, cy + s * 0.75f}},
             c);
    }
    if (type.back() == '2')  // the second line of a class: a stripe
        l.push_back({art::Rect(cx - len * 0.3f, cy - 1.5f, cx + len * 0.2f, cy + 1.5f), kWhite});
    l.push_back({art::Circle(cx + len * 0.18f, cy, std::max(2.5f, s * 0.14f)), kGlass});  // the bridge
    l.push_back({art::Rect(x0 - 6, cy - s * 0.25f, x0, cy + s * 0.25f), kFlame});         // the engine glow
    return l;
}

// Larger classes fill more of the picture: the module grid's width and height
// stand for the hull's length and span.
void ShipSize(int cols, int rows, float maxLen, float maxSpan, float& len, float& span) {
    len = maxLen * std::clamp(0.55f + 0.075f * float(cols), 0.6f, 1.0f);
    span = maxSpan * std::clamp(0.45f + 0.12f * float(rows), 0.55f, 1.0f);
}

Picture ShipIcon(const std::string& path, const std::string& type, int no, int cols, int rows) {
    Rgba c = ShipColour(type);
    Picture p{path, kCell, kCell, {}};
    p.layers.push_back({RoundRect(2, 2, 62, 62, 10), kPlate});
    float len, span;
    ShipSize(cols, rows, 46, 42, len, span);
    for (auto& l : ShipShape(type, 35, 28, len, span, c)) p.layers.push_back(l);
    AddPips(p.layers, no, 64, 55, c);
    return p;
}

Picture ShipWide(const std::string& path, const std::string& type, int no, int cols, int rows) {
    Rgba c = ShipColour(type);
    Picture p{path, 2 * kCell, kCell, {}};
    p.layers.push_back({RoundRect(2, 2, 126, 62, 12), kPlate});
    p.layers.push_back({art::Rect(2, 48, 126, 50), art::Scale(c, 0.4f)});
    float len, span;
    ShipSize(cols, rows, 92, 38, len, span);
    for (auto& l : ShipShape(type, 66, 26, len, span, c)) p.layers.push_back(l);
    AddPips(p.layers, no, 128, 56, c);
    return p;
}

// The plate a design's icon lies on in a list cell, shaped as the icon's own
// plate so that nothing shows past the icon's rounded corners.
Picture IconBackground(const std::string& path, int width) {
    Picture p{path, width, kCell, {}};
    p.layers.push_back({RoundRect(2, 2, float(width) - 2, 62, width > kCell ? 12.f : 10.f), kPlate});
    return p;
}

// ---- Framework atlas marks ----

// The footprint of a module of cells cells in a 2 x 2 square: 1 the top left,
// 2 the left column, 4 all.
Picture AreaMark(int cells) {
    Picture p{"Atlas/uArea-" + std::to_string(cells), kCell, kCell, {}};
    p.layers.push_back({RoundRect(4, 4, 60, 60, 8), kPlate});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            bool lit = cells == 4 || (x == 0 && (y == 0 || cells == 2));
            float x0 = 10 + float(x) * 23, y0 = 10 + float(y) * 23;
            p.layers.push_back(
                {RoundRect(x0, y0, x0 + 21, y0 + 21, 3), lit ? art::Hex(0x7BDFF2) : art::Hex(0x3A4868)});
        }
    return p;
}

// A design's grade: grade lit stars of five.
Picture GradeMark(int grade) {
    Picture p{"Atlas/uGrade-" + std::to_string(grade), 5 * 32, 32, {}};
    for (int k = 0; k < 5; ++k)
        p.layers.push_back({art::Polygon(art::StarPoints(16 + 32 * float(k), 17, 14, 6, 5)),
                            k < grade ? art::Hex(0xFFD84D) : art::Hex(0x3A4868)});
    return p;
}

// ---- Tables ----

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<nlohmann::json> Rows(const fs::path& folder) {
    std::vector<nlohmann::json> out;
    if (!fs::is_directory(folder)) return out;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        auto j = nlohmann::json::parse(ReadFile(file), nullptr, false);
        if (j.is_discarded()) {
            std::fprintf(stderr, "GenHangarIcons: %s is no JSON\n", file.string().c_str());
            continue;
        }
        if (!j.is_array()) j = nlohmann::json::array({j});
        for (auto& row : j) out.push_back(row.value("fields", nlohmann::json::object()));
    }
    return out;
}

int Digit(const std::string& id) {
    size_t end = id.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(id[end - 1]))) --end;
    return end < id.size() ? std::atoi(id.c_str() + end) : 1;
}

void Collect(const fs::path& res, std::vector<Picture>& out) {
    for (auto& f : Rows(res / "Model/Module")) {
        std::string type = f.value("_type", ""), icon = f.value("_icon", ""),
                    install = f.value("_iconInstall", "");
        int no = f.value("_no", 1);
        auto size = f.value("_size", nlohmann::json::object());
        if (!icon.empty()) out.push_back(ModuleIcon(icon, type, no));
        if (!install.empty())
            out.push_back(ModuleInstall(install, type, no, size.value("x", 1), size.value("y", 1)));
    }
    for (auto& f : Rows(res / "Model/ShipCustomParts")) {
        std::string icon = f.value("_icon", "");
        if (!icon.empty()) out.push_back(PartIcon(icon, f.value("_type", ""), Digit(f.value("id", ""))));
    }
    for (auto& f : Rows(res / "Model/Ship")) {
        std::string type = f.value("_type", ""), icon = f.value("_icon", ""), wide = f.value("_iconWide", "");
        int no = f.value("_no", 1);
        auto size = f.value("_size", nlohmann::json::object());
        int cols = size.value("x", 3), rows = size.value("y", 2);
        if (!icon.empty()) out.push_back(ShipIcon(icon, type, no, cols, rows));
        if (!wide.empty()) out.push_back(ShipWide(wide, type, no, cols, rows));
    }
}

// Shelves of pictures left to right, each shelf as high as its tallest picture.
int Pack(std::vector<Picture>& pictures) {
    int x = 0, y = 0, shelf = 0;
    for (auto& p : pictures) {
        if (x + p.width > kSheetWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        p.x = x;
        p.y = y;
        x += p.width;
        shelf = std::max(shelf, p.height);
    }
    return y + shelf;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: GenHangarIcons <generated resource dir> <resources dir>\n");
        return 2;
    }
    fs::path out = argv[1], res = argv[2];
    std::vector<Picture> pictures;
    Collect(res, pictures);
    if (pictures.empty()) {
        std::fprintf(stderr, "GenHangarIcons: no table names a hangar icon\n");
        return 1;
    }
    pictures.push_back(IconBackground("Sprites/Ship/IconBg", kCell));
    pictures.push_back(IconBackground("Sprites/ShipWide/IconBg", 2 * kCell));
    const size_t firstMark = pictures.size();
    for (int cells : {1, 2, 4}) pictures.push_back(AreaMark(cells));
    for (int grade = 1; grade <= 5; ++grade) pictures.push_back(GradeMark(grade));
    int height = Pack(pictures);
    art::Canvas canvas(kSheetWidth, height);
    bool ok = true;
    nlohmann::json marks = nlohmann::json::array();
    for (size_t i = 0; i < pictures.size(); ++i) {
        auto& p = pictures[i];
        for (auto& layer : p.layers) canvas.PaintArea(p.x, p.y, p.width, p.height, layer.shape, layer.colour);
        canvas.OutlineArea(p.x, p.y, p.width, p.height, art::Hex(0x0B1020, 0.85f), 2);
        nlohmann::json sprite = {{"type", "engine.Sprite"},
                                 {"name", fs::path(p.path).filename().string()},
                                 {"fields",
                                  {{"texture", "SpriteAssets/hangarIconsTexture"},
                                   {"rect", {p.x, p.y, p.width, p.height}},
                                   {"pixelsPerUnit", kCell}}}};
        ok = art::WriteJson(out / (p.path + ".json"), sprite) && ok;
        if (i >= firstMark) marks.push_back(sprite);
    }
    ok = art::WriteJson(
             out / "Atlas/framework.json",
             {{"type", "engine.SpriteAtlas"}, {"name", "framework"}, {"fields", {{"sprites", marks}}}}) &&
         ok;
    ok = canvas.SavePng(out / "SpriteAssets/hangarIcons.png") && ok;
    ok = art::WriteJson(out / "SpriteAssets/hangarIconsTexture.json",
                        {{"type", "engine.Texture"},
                         {"name", "hangarIcons"},
                         {"fields",
                          {{"width", canvas.width},
                           {"height", canvas.height},
                           {"file", "SpriteAssets/hangarIcons.png"}}}}) &&
         ok;
    return ok ? 0 : 1;
}
