// The build-made art and sounds: the generators write the same bytes every run,
// every floor tile code has its atlas square, every icon that texts and menus
// name is in the rich-text sprite asset, every tech, building and level-up
// option the tables give an icon path has its own cell there, every module, part
// and design icon is a picture of its own, meshes are well formed, and the sound
// registry's clips are WAV files of their stated length.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/WavFile.h"
#include "engine/core/Paths.h"
#include "engine/reflect/JsonFields.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureLoader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/text/SpriteAssetLibrary.h"
#include "engine/text/TextSettings.h"
#include "framework/AudioProvider.h"
#include "game/data/GameEnums.h"

namespace {

namespace fs = std::filesystem;
using QXPackage::Vorlane::BuildingType;
using QXPackage::Vorlane::WeaponType;

// Binary mode keeps the bytes as they are on disk, with no newline translation. A file that cannot
// be opened gives an empty vector rather than an error.
std::vector<uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keys are paths relative to the root with forward slashes, so trees under different roots can be
// compared key by key. Only regular files are entered, so an empty directory leaves no trace, and
// a root that does not exist makes the iterator throw.
std::map<std::string, std::vector<uint8_t>> Tree(const fs::path& root) {
    std::map<std::string, std::vector<uint8_t>> out;
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out[fs::relative(e.path(), root).generic_string()] = ReadAll(e.path());
    return out;
}

// Text that is not found gives a null value and malformed text gives a discarded one, because
// parsing runs with exceptions off. Neither passes is_array() or is_object(), so a caller that
// asserts the shape first catches both cases.
nlohmann::json Json(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

class GeneratedArtTest : public ::testing::Test {
protected:
    // A fresh fixture is built for each test, so what one test loaded is dropped before the next
    // one loads. The harness member is constructed before this body runs, so the clearing happens
    // with the harness already in place.
    GeneratedArtTest() {
        engine::Resources::ClearCache();
        engine::TextSettings::Reload();
        engine::SpriteAssetLibrary::Clear();
    }
    engine::testing::Harness h;
};

// Comparing run a with run b catches output that varies from run to run, and comparing run a with
// the build's directory catches built files that no longer match the generators. The walk goes
// over run a's files, so the build's directory may hold others besides.
TEST_F(GeneratedArtTest, GeneratorsWriteTheSameBytesEveryRunAsTheBuildDid) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's output.
    fs::path base = fs::temp_directory_path() / ("vorlane-gen-" + std::to_string(::getpid()));
    const std::string tools = VORLANE_TOOL_DIR;
    for (const char* run : {"a", "b"}) {
        // The tools of one run all write into the same directory, so each run ends as one tree
        // that can be set against the build's.
        for (std::string tool :
             {"GenTileAtlas", "GenIcons", "GenMeshes", "GenSounds", "GenMenuIcons", "GenHangarIcons"}) {
            // Each tool takes the output directory and then the resource directory. The quotes
            // keep a path with spaces as one argument when the shell splits the command.
            std::string cmd = "\"" + tools + "/" + tool + "\" \"" + (base / run).string() + "\" \"" +
                              engine::Paths::ResourceDir().string() + "\"";
            ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        }
    }
    auto a = Tree(base / "a"), b = Tree(base / "b");
    auto built = Tree(engine::Paths::GeneratedResourceDir());
    // Without a lower bound, an empty tree would let the loop below pass having compared nothing.
    ASSERT_GT(a.size(), 50u);
    for (auto& [file, bytes] : a) {
        // The count comes first because operator[] on a missing key would insert an empty entry,
        // which would then equal an empty file in run a.
        EXPECT_TRUE(b.count(file) && b[file] == bytes) << file << " differs between two runs";
        EXPECT_TRUE(built.count(file) && built[file] == bytes) << file << " differs from the build's";
    }
    fs::remove_all(base);
}

// The set of cell corners spans the three tables, so a building may not reuse a tech's cell, nor
// an effect card the cell of the tech it belongs to.
TEST_F(GeneratedArtTest, EveryTableIconPathIsASpriteOfItsOwnCell) {
    std::set<std::pair<float, float>> cells;
    int named = 0;
    for (const char* table :
         {"Model/Tech/Techs", "Model/Building/Buildings", "Model/PlanetLevel/PlanetLevels"}) {
        auto rows = Json(table);
        ASSERT_TRUE(rows.is_array()) << table;
        for (auto& row : rows) {
            std::string path = row["fields"].value("_icon", "");
            std::string id = row["fields"].value("id", "");
            EXPECT_FALSE(path.empty()) << table << " " << id << " names no icon";
            // The expectation above records the failure but does not stop the test, so the row is
            // skipped here instead of loading an empty path.
            if (path.empty()) continue;
            std::vector<std::string> paths{path};
            // A tech's effect cards carry icons of their own.
            for (auto& effect : row["fields"].value("_effect", nlohmann::json::array())) {
                // An effect without an icon is reported but not queued, so the loop below sees
                // only paths that can be looked up.
                std::string icon = effect["fields"].value("_defaultIcon", "");
                EXPECT_FALSE(icon.empty()) << id << "'s effect names no icon";
                if (!icon.empty()) paths.push_back(icon);
            }
            for (const std::string& path : paths) {
                ++named;
                auto sprite = engine::Resources::Load<engine::Sprite>(path);
                ASSERT_TRUE(sprite) << path;
                EXPECT_EQ(sprite->rect.z, 64.0f) << path;
                // insert() reports false when the corner is already in the set, so the second of
                // two sprites in one cell is the one named in the failure.
                EXPECT_TRUE(cells.insert({sprite->rect.x, sprite->rect.y}).second)
                    << path << " shares a cell";
                // The pixels have to be in memory before alpha() indexes them, and the null check
                // has to come before the texture is dereferenced.
                ASSERT_TRUE(sprite->texture && engine::TextureLoader::EnsurePixels(*sprite->texture)) << path;
                // The disc's centre is painted, the cell's corner is not.
                auto alpha = [&](int x, int y) {
                    // Pixels are four bytes each, row after row, with alpha last. In a texture 512
                    // wide, the alpha of (32, 20) is at (20 * 512 + 32) * 4 + 3 = 41091.
                    return sprite->texture
                        ->pixels[(size_t(y) * size_t(sprite->texture->width) + size_t(x)) * 4 + 3];
                };
                int x0 = int(sprite->rect.x), y0 = int(sprite->rect.y);
                EXPECT_GT(alpha(x0 + 32, y0 + 20), 200) << path;
                EXPECT_EQ(alpha(x0 + 1, y0 + 1), 0) << path;
            }
        }
    }
    // The sum is 84. It guards against rows vanishing from a table, which the loops alone would
    // not notice. A change in the number of rows or effects needs the matching term changed here.
    EXPECT_EQ(named, 30 + 30 + 17 + 7) << "techs and their effect cards, buildings, level-up options";
}

// The hangar's pictures: a module's icon and its grid picture over its
// footprint, a part's icon, a design's square and wide icons. Each is a sprite
// of the size its use needs, in a place of its own on the sheet, painted in
// the middle and clear in the corner, and no two rows share a picture.
TEST_F(GeneratedArtTest, EveryModulePartAndDesignIconIsAPictureOfItsOwn) {
    // The size is a function of the row rather than a constant because an install picture is as
    // large as the module's own footprint.
    struct Case {
        const char* table;
        const char* field;
        // The picture's size in 64-pixel cells, from the row.
        std::function<std::pair<int, int>(const nlohmann::json&)> cells;
    };
    auto square = [](const nlohmann::json&) { return std::pair{1, 1}; };
    // A module whose _size is 2 by 1 must have an install picture of 128 by 64 pixels.
    auto footprint = [](const nlohmann::json& f) {
        return std::pair{f["_size"]["x"].get<int>(), f["_size"]["y"].get<int>()};
    };
    auto wide = [](const nlohmann::json&) { return std::pair{2, 1}; };
    const std::vector<Case> cases = {{"Model/Module/Modules", "_icon", square},
                                     {"Model/Module/Modules", "_iconInstall", footprint},
                                     {"Model/ShipCustomParts/Parts", "_icon", square},
                                     {"Model/Ship/Ships", "_icon", square},
                                     {"Model/Ship/Ships", "_iconWide", wide}};
    // Shared by all five cases, so no two pictures may start at the same corner even when they
    // come from different tables or fields.
    std::set<std::pair<float, float>> places;
    for (auto& c : cases) {
        auto rows = Json(c.table);
        ASSERT_TRUE(rows.is_array() && !rows.empty()) << c.table;
        // Begun anew for each case: pictures must differ between the rows of one field, while a
        // row's square icon and its larger picture are not compared with each other.
        std::map<std::vector<uint8_t>, std::string> seen;
        for (auto& row : rows) {
            auto& f = row["fields"];
            std::string id = f.value("id", ""), path = f.value(c.field, "");
            SCOPED_TRACE(std::string(c.table) + " " + id + " " + c.field);
            ASSERT_FALSE(path.empty()) << "names no picture";
            auto sprite = engine::Resources::Load<engine::Sprite>(path);
            ASSERT_TRUE(sprite) << path;
            auto [cols, rowsHigh] = c.cells(f);
            EXPECT_EQ(sprite->rect.z, float(64 * cols));
            EXPECT_EQ(sprite->rect.w, float(64 * rowsHigh));
            EXPECT_TRUE(places.insert({sprite->rect.x, sprite->rect.y}).second) << path << " shares a place";
            ASSERT_TRUE(sprite->texture && engine::TextureLoader::EnsurePixels(*sprite->texture));
            auto& tex = *sprite->texture;
            int x0 = int(sprite->rect.x), y0 = int(sprite->rect.y), w = int(sprite->rect.z),
                h = int(sprite->rect.w);
            // These two bounds must stop the test, since the pixel reads below index the texture
            // without a check of their own.
            ASSERT_LE(x0 + w, tex.width);
            ASSERT_LE(y0 + h, tex.height);
            // Gives a pointer to the pixel's four bytes, so index 3 is its alpha and the pointer
            // can also serve as the start of a row to copy.
            auto px = [&](int x, int y) {
                return &tex.pixels[(size_t(y) * size_t(tex.width) + size_t(x)) * 4];
            };
            EXPECT_GT(px(x0 + w / 2, y0 + h / 2)[3], 200) << "the middle is not painted";
            EXPECT_EQ(px(x0 + 1, y0 + 1)[3], 0) << "the corner is painted";
            std::vector<uint8_t> bytes;
            // A picture's rows are not adjacent in the sheet, so they are gathered one at a time.
            // A wide icon gives 64 rows of 128 * 4 = 512 bytes, 32768 in all.
            for (int y = y0; y < y0 + h; ++y) bytes.insert(bytes.end(), px(x0, y), px(x0, y) + size_t(w) * 4);
            // The whole picture is the key. If an equal one is already there, emplace() keeps it
            // and the iterator points at it, so the message can name the earlier row.
            auto [it, fresh] = seen.emplace(bytes, id);
            EXPECT_TRUE(fresh) << "looks the same as " << it->second;
        }
    }
}

// A list cell tints its design icon's background white (grey when not owned),
// so a background without a picture of its own is a white rectangle showing
// past the icon's rounded corners. Each list's background is a picture, clear
// wherever the design icons are clear.
TEST_F(GeneratedArtTest, TheListsPlateBehindADesignsWideIconIsClearWhereTheIconIs) {
    // Coordinates count from the sprite's own corner, so the same x and y address matching pixels
    // of two sprites that lie at different places on their sheets.
    auto pixel = [](const engine::Sprite& s, int x, int y) {
        const auto& tex = *s.texture;
        return &tex.pixels[(size_t(int(s.rect.y) + y) * size_t(tex.width) + size_t(int(s.rect.x) + x)) * 4];
    };
    for (const char* menu :
         {"Menu/MenuOwendShipList", "Menu/MenuPurchaseShipList", "Menu/MenuShipTypeAssign"}) {
        SCOPED_TRACE(menu);
        // A depth-first search that returns the first node named IconBg, or null. It is held in a
        // std::function because it calls itself. The result points into the document passed in, so
        // that document must outlive it.
        std::function<const nlohmann::json*(const nlohmann::json&)> find =
            [&](const nlohmann::json& o) -> const nlohmann::json* {
            if (o.value("name", "") == "IconBg") return &o;
            if (o.contains("children"))
                for (auto& child : o["children"])
                    if (auto* hit = find(child)) return hit;
            return nullptr;
        };
        // Kept in a variable because bg points inside it for the rest of this pass.
        auto doc = Json(menu);
        const nlohmann::json* bg = find(doc["root"]);
        ASSERT_NE(bg, nullptr);
        std::string path;
        // A background with no engine.Image component, or one whose image names no sprite, leaves
        // the path empty and fails the assertion below.
        for (auto& c : (*bg)["components"])
            if (c.value("type", "") == "engine.Image") path = c["fields"].value("sprite", "");
        ASSERT_FALSE(path.empty()) << "a bare rectangle behind the icon";
        auto plate = engine::Resources::Load<engine::Sprite>(path);
        ASSERT_TRUE(plate && plate->texture && engine::TextureLoader::EnsurePixels(*plate->texture)) << path;
        for (auto& row : Json("Model/Ship/Ships")) {
            std::string id = row["fields"].value("id", "");
            auto icon = engine::Resources::Load<engine::Sprite>(row["fields"].value("_iconWide", ""));
            ASSERT_TRUE(icon && icon->texture && engine::TextureLoader::EnsurePixels(*icon->texture)) << id;
            // The loops below use one x and y for both pictures, so equal sizes are what makes the
            // comparison meaningful and keeps the plate's reads within its own rectangle.
            ASSERT_EQ(icon->rect.z, plate->rect.z) << id;
            ASSERT_EQ(icon->rect.w, plate->rect.w) << id;
            // Counts pixels where the icon is fully clear and the plate is not. A pixel where the
            // icon is only partly transparent, as on a smoothed edge, does not count.
            int shows = 0;
            for (int y = 0; y < int(icon->rect.w); ++y)
                for (int x = 0; x < int(icon->rect.z); ++x)
                    if (pixel(*icon, x, y)[3] == 0 && pixel(*plate, x, y)[3] > 0) ++shows;
            EXPECT_EQ(shows, 0) << id << ": pixels of the plate show past the icon";
        }
    }
}

// The framework atlas's marks: "uArea-n" lights the n cells a module covers of
// a 2 x 2 square (the top left, the left column, all), "uGrade-n" lights n
// stars of five; the settings name the atlas.
TEST_F(GeneratedArtTest, TheFrameworkAtlasHoldsFootprintAndGradeMarks) {
    auto settings = Json("Pref/PrefQXPackage");
    EXPECT_EQ(settings["fields"].value("atlas", ""), "Atlas/framework");
    auto atlas = engine::Resources::Load<engine::SpriteAtlas>("Atlas/framework");
    ASSERT_TRUE(atlas);
    // A mark counts as lit when it is nearly opaque and strong in red or green. Blue is not looked
    // at, so a mark in pure blue would read as unlit.
    auto lit = [](const engine::Sprite& s, int x, int y) {
        const auto& tex = *s.texture;
        const uint8_t* p =
            &tex.pixels[(size_t(int(s.rect.y) + y) * size_t(tex.width) + size_t(int(s.rect.x) + x)) * 4];
        return p[3] > 200 && (p[0] > 100 || p[1] > 100);  // bright, not the dark unlit grey
    };
    struct AreaCase {
        const char* name;
        std::vector<bool> cells;  // top left, top right, bottom left, bottom right
    };
    for (const AreaCase& c :
         {AreaCase{"uArea-1", {true, false, false, false}}, AreaCase{"uArea-2", {true, false, true, false}},
          AreaCase{"uArea-4", {true, true, true, true}}}) {
        auto s = atlas->GetSprite(c.name);
        ASSERT_TRUE(s) << c.name;
        ASSERT_TRUE(s->texture && engine::TextureLoader::EnsurePixels(*s->texture));
        // One point is read in each quarter. With y in the outer loop the results come as top
        // left, top right, bottom left, bottom right, the order of the expected list. The offsets
        // 20 and 43 mirror each other in a 64-pixel square, so uArea-2 gives true, false, true,
        // false.
        std::vector<bool> cells;
        for (int y : {20, 43})
            for (int x : {20, 43}) cells.push_back(lit(*s, x, y));
        EXPECT_EQ(cells, c.cells) << c.name;
    }
    for (int grade = 1; grade <= 5; ++grade) {
        auto s = atlas->GetSprite("uGrade-" + std::to_string(grade));
        ASSERT_TRUE(s) << grade;
        ASSERT_TRUE(s->texture && engine::TextureLoader::EnsurePixels(*s->texture));
        int stars = 0;
        // The stars are sampled at x = 16, 48, 80, 112 and 144. Each lit one adds 1, so the test
        // fixes how many are lit, not which.
        for (int k = 0; k < 5; ++k) stars += lit(*s, 16 + 32 * k, 17);
        EXPECT_EQ(stars, grade);
    }
}

// Ties three things together for each code: its entry in the UV table, its named sprite in the
// atlas, and the place both must have in a grid of eight by eight squares.
TEST_F(GeneratedArtTest, EveryFloorTileCodeHasItsAtlasSquare) {
    auto table = Json("Floor/TileUV");
    ASSERT_TRUE(table.is_object());
    // Indexed by code so the order of the table does not matter. Should a code appear twice, the
    // later entry is the one tested.
    std::map<int, nlohmann::json> tiles;
    for (auto& t : table["tiles"]) tiles[t["code"].get<int>()] = t;
    // With 8 to 39 added below, 37 codes are required. Entries in the table for other codes are
    // not looked at.
    std::vector<int> codes = {0, 1, 2, 3, 63};
    for (int c = 8; c <= 39; ++c) codes.push_back(c);
    auto atlas = engine::Resources::Load<engine::SpriteAtlas>("Floor/TileAtlas");
    ASSERT_TRUE(atlas);
    for (int code : codes) {
        ASSERT_TRUE(tiles.count(code)) << code;
        // A square is an eighth of the atlas. Code 10 is column 2, row 1, so u is 0.25 and v is
        // 0.125.
        EXPECT_FLOAT_EQ(tiles[code]["uv"][0].get<float>(), float(code % 8) * 0.125f) << code;
        EXPECT_FLOAT_EQ(tiles[code]["uv"][1].get<float>(), float(code / 8) * 0.125f) << code;
        auto sprite = atlas->GetSprite("tile" + std::to_string(code));
        // For code 10 the rectangle starts at x = 128 and y = (7 - 1) * 64 = 384.
        ASSERT_TRUE(sprite) << code;
        // v grows upwards, texture rows downwards: the square's top row is 7 - code / 8.
        EXPECT_EQ(sprite->rect, glm::vec4(float(code % 8 * 64), float((7 - code / 8) * 64), 64, 64)) << code;
    }
    // The rim of an owned tile is its team's colour, the same with the blocked variant's glow.
    auto texture = atlas->GetSprite("tile8")->texture;
    ASSERT_TRUE(texture && engine::TextureLoader::EnsurePixels(*texture));
    auto palette = table["palette"];
    ASSERT_EQ(palette.size(), 16u);
    // The first, a middle and the last palette entry are sampled. Entry 5 belongs to code 13, read
    // at x = 5 * 64 + 1 = 321 and y = 6 * 64 + 32 = 416.
    for (int i : {0, 5, 15}) {
        int code = 8 + i;
        int x = code % 8 * 64 + 1, y = (7 - code / 8) * 64 + 32;  // left rim, half way up
        const uint8_t* px = &texture->pixels[(size_t(y) * size_t(texture->width) + size_t(x)) * 4];
        // Palette values run from 0 to 1 and texture bytes from 0 to 255. The margin of 1.5 allows
        // for rounding when the colour was stored.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(px[k], palette[size_t(i)][size_t(k)].get<float>() * 255, 1.5) << i;
    }
}

// The names come from a fixed list plus the ship and weapon enums, so adding a value to either
// enum makes this test demand an icon of that name. None is left out, and so are ship types with
// Remove in their name.
TEST_F(GeneratedArtTest, EveryNamedIconIsInTheRichTextSpriteAsset) {
    std::vector<std::string> names = {
        "star", "gas", "exp",     "hp",       "atk",      "def",        "mov",         "range",
        "kill", "pts", "warden",  "power",    "defLaser", "defMissile", "defPulse",    "shipyard",
        "coin", "gem", "mileage", "rewardAd", "coin-big", "gem-big",    "mileage-big", "rewardAd-big"};
    for (auto& [name, type] : engine::EnumNames<ShipType>::entries)
        if (type != ShipType::None && name.find("Remove") == std::string_view::npos) names.emplace_back(name);
    for (auto& [name, type] : engine::EnumNames<WeaponType>::entries)
        if (type != WeaponType::None) names.emplace_back(name);

    // Tags without an asset name use the default asset; cost texts name "icons".
    auto byDefault = engine::SpriteAssetLibrary::Default();
    auto byName = engine::SpriteAssetLibrary::Find("icons");
    ASSERT_TRUE(byDefault);
    ASSERT_EQ(byDefault, byName);
    // The first sprite's texture stands for the whole asset. The loop checks that each named
    // sprite uses that same texture, so loading the pixels once is enough.
    auto texture = byName->sprites.front()->texture;
    ASSERT_TRUE(texture && engine::TextureLoader::EnsurePixels(*texture));
    for (auto& name : names) {
        auto s = byName->GetSprite(name);
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(s->texture, texture) << name;
        auto r = s->PixelRect();
        // A rectangle reaching past the texture must stop the test here, before the loops below
        // read its pixels.
        ASSERT_LE(r.x + r.z, float(texture->width)) << name;
        ASSERT_LE(r.y + r.w, float(texture->height)) << name;
        // Each comparison adds 0 or 1. The first 200 is the alpha a pixel must exceed, the one
        // after the loops is the number of such pixels required: a solid block of 15 by 14, or 210
        // pixels, would just pass.
        int opaque = 0;
        for (int y = int(r.y); y < int(r.y + r.w); ++y)
            for (int x = int(r.x); x < int(r.x + r.z); ++x)
                opaque += texture->pixels[(size_t(y) * size_t(texture->width) + size_t(x)) * 4 + 3] > 200;
        EXPECT_GT(opaque, 200) << name << " is (nearly) empty";
    }
}

struct MeshCase {
    std::string path;
    bool team;  // carries a team mask
};

// Building and ship paths are made from the enum names, so a new enum value requires a mesh of
// exactly that name. Those meshes are expected to carry a team mask, while the environment ones
// are not.
std::vector<MeshCase> MeshCases() {
    std::vector<MeshCase> out = {{"Meshes/Planets/Planet", false},
                                 {"Meshes/Planets/PlanetGas", false},
                                 {"Meshes/Planets/PlenetRing", false},
                                 {"Meshes/Planets/PlanetWarden", true}};
    for (auto& [name, type] : engine::EnumNames<BuildingType>::entries)
        if (type != BuildingType::None) out.push_back({"Meshes/Buildings/" + std::string(name), true});
    for (auto& [name, type] : engine::EnumNames<ShipType>::entries)
        if (type != ShipType::None && name.find("Remove") == std::string_view::npos)
            out.push_back({"Meshes/Ships/" + std::string(name), true});
    for (auto* n : {"Asteroid", "Gas", "Ice", "Comet", "Star", "BlackHole"})
        out.push_back({std::string("Meshes/Environment/") + n, false});
    return out;
}

// The array sizes and index ranges are asserted first because the triangle loop indexes vertices
// and normals with no further check.
TEST_F(GeneratedArtTest, MeshesAreWellFormedWithOutwardNormalsAndTeamMasks) {
    for (auto& c : MeshCases()) {
        SCOPED_TRACE(c.path);
        auto m = engine::Resources::Load<engine::Mesh>(c.path);
        ASSERT_TRUE(m);
        ASSERT_FALSE(m->triangles.empty());
        ASSERT_EQ(m->triangles.size() % 3, 0u);
        ASSERT_EQ(m->normals.size(), m->vertices.size());
        ASSERT_EQ(m->colors.size(), m->vertices.size());
        for (int i : m->triangles) ASSERT_TRUE(i >= 0 && size_t(i) < m->vertices.size());
        // Counts triangle corners, not triangles, whose normal does not point to the side the
        // winding faces.
        int againstWinding = 0;
        for (size_t t = 0; t < m->triangles.size(); t += 3) {
            auto a = m->vertices[size_t(m->triangles[t])], b = m->vertices[size_t(m->triangles[t + 1])],
                 d = m->vertices[size_t(m->triangles[t + 2])];
            // The cross product gives the facing side. Corners (0,0,0), (1,0,0), (0,1,0) yield
            // (0,0,1), so their normals must have a positive z. A triangle with no area yields
            // zero and is counted as a failure as well.
            glm::vec3 face = glm::cross(b - a, d - a);
            for (int k = 0; k < 3; ++k) {
                auto n = m->normals[size_t(m->triangles[t + size_t(k)])];
                EXPECT_NEAR(glm::length(n), 1.0f, 2e-3f);
                if (glm::dot(n, face) <= 0) ++againstWinding;
            }
        }
        EXPECT_EQ(againstWinding, 0);
        bool masked = false, unmasked = false;
        // The conditional picks which of the two flags to set, so one pass finds out whether both
        // kinds of vertex occur. The mask is the vertex colour's alpha, split at 0.5.
        for (auto& col : m->colors) (col.a > 0.5f ? masked : unmasked) = true;
        // The same alpha is read in two ways: in a team mesh it separates tinted from plain parts,
        // so both must occur, while in other meshes each vertex has to be above 0.5.
        if (c.team) {
            EXPECT_TRUE(masked && unmasked) << "a team mesh needs team-tinted and plain parts";
        } else {
            EXPECT_FALSE(unmasked) << "an opaque mesh has no transparent vertex";
        }
    }
    // A closed planet's faces all face away from its centre.
    auto planet = engine::Resources::Load<engine::Mesh>("Meshes/Planets/Planet");
    // The vertex position serves as the direction from the centre, which assumes the planet is
    // modelled around the origin.
    for (size_t i = 0; i < planet->vertices.size(); ++i)
        EXPECT_GT(glm::dot(planet->normals[i], planet->vertices[i]), 0);
    auto material = Json("Materials/TeamColor");
    EXPECT_EQ(material["fields"]["shader"], "TeamColor");
}

// The registry's stated channels, frequency and length are compared with what the WAV data itself
// says, so a clip regenerated with another length fails until its entry matches.
TEST_F(GeneratedArtTest, RegisteredSoundsAreWavFilesOfTheirStatedLength) {
    auto provider = engine::Resources::Load<QXPackage::AudioProvider>("Audio/Sounds");
    ASSERT_TRUE(provider);
    std::set<std::string> names;
    for (auto& entry : provider->audioList) {
        SCOPED_TRACE(entry.name);
        names.insert(entry.name);
        ASSERT_TRUE(entry.clip);
        ASSERT_FALSE(entry.clip->file.empty());
        auto bytes = engine::Resources::LoadBytes(entry.clip->file);
        ASSERT_TRUE(bytes);
        auto wav = engine::WavFile::Parse(*bytes);
        ASSERT_TRUE(wav);
        EXPECT_EQ(wav->channels, entry.clip->channels);
        EXPECT_EQ(wav->frequency, entry.clip->frequency);
        // The margin is the duration of one sample at 44100 Hz, about 0.00002 seconds.
        EXPECT_NEAR(wav->length(), entry.clip->length, 1.0f / 44100);
        bool sounding = false;
        // A file of silence would pass the checks above. At least one sample has to exceed 1000 in
        // size, about 3 percent of the 16-bit range.
        for (auto s : wav->samples) sounding = sounding || std::abs(s) > 1000;
        EXPECT_TRUE(sounding);
    }
    // These names must be present, but the registry may hold more, and the loop above checks those
    // too.
    for (auto* n :
         {"build",     "warn",    "move",     "select",    "develop",  "warp", "click",   "attack",
          "explosion", "levelUp", "assign",   "buildShip", "complete", "exp",  "missile", "missileEnd",
          "occupy",    "pulse",   "pulseEnd", "laser",     "win",      "lose"})
        EXPECT_TRUE(names.count(n)) << n;
}

// Needs no fixture, because the bytes are encoded and parsed in memory without touching resources.
TEST(WavFileTest, RoundTripsAndRejectsWhatIsNotPcm16) {
    std::vector<float> s = {0, 0.5f, -0.5f, 1.5f, -2};
    auto bytes = engine::WavFile::Encode(s, 1, 22050);
    auto wav = engine::WavFile::Parse(bytes);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->frequency, 22050);
    // Samples are scaled by 32767 and rounded: 0.5 gives 16383.5, which becomes 16384. Values
    // outside -1 to 1 are clamped first, so 1.5 gives 32767 and -2 gives -32767, not -32768.
    EXPECT_EQ(wav->samples, (std::vector<int16_t>{0, 16384, -16384, 32767, -32767}));
    auto truncated = bytes;
    // Five mono samples take 10 bytes, so cutting 3 leaves less data than the header states. The
    // parser has to refuse this rather than return a shorter clip.
    truncated.resize(bytes.size() - 3);
    EXPECT_FALSE(engine::WavFile::Parse(truncated));
    auto notPcm = bytes;
    // Byte 20 is the low byte of the format tag, which follows the 12-byte RIFF header and the
    // 8-byte chunk header. Plain PCM has 1 there.
    notPcm[20] = 3;  // IEEE float
    EXPECT_FALSE(engine::WavFile::Parse(notPcm));
    EXPECT_FALSE(engine::WavFile::Parse({}));
}

}  // namespace
