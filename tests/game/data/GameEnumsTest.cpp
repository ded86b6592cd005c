// Enumeration numbers as saved, and the names that ids and keys are built from.
#include <gtest/gtest.h>

#include "engine/reflect/JsonFields.h"
#include "game/data/EnumText.h"
#include "game/data/GameEnums.h"

using namespace QXPackage::Vorlane;

TEST(GameEnums, SavedNumbersAreFixed) {
    EXPECT_EQ(int(ShipType::Warden), 10);
    EXPECT_EQ(int(ShipType::WardenKiller), 20);
    EXPECT_EQ(int(ShipType::Patrol2), 31);
    EXPECT_EQ(int(ShipType::Observer), 90);
    EXPECT_EQ(int(BuildingType::MeteorFortress), 11);
    EXPECT_EQ(int(BuildingType::StarLink), 200);
    EXPECT_EQ(int(GridType::PlenetRing), 130);
    EXPECT_EQ(int(TechType::Rock_0), 10);
    EXPECT_EQ(int(TechType::Rock_3), 15);
    EXPECT_EQ(int(TechType::Star_b2), 54);
    EXPECT_EQ(int(ShipActionType::Exploration), 300);
    EXPECT_EQ(int(ScoreType::Exploration), 3);
    EXPECT_EQ(int(ModuleType::DefL), 23);
    EXPECT_EQ(int(CommandType::T_S3), 251);
    EXPECT_EQ(int(MineralType::Pd), 60);
}

TEST(GameEnums, TextIsTheMemberNameOrTheNumber) {
    EXPECT_EQ(EnumText(BuildingType::StarLink), "StarLink");
    EXPECT_EQ(EnumText(static_cast<BuildingType>(7)), "7");
    EXPECT_EQ(EnumText(GridType::PlenetRing), "PlenetRing");
    EXPECT_EQ(EnumText(BuildingType::MeteorOutpos), "MeteorOutpos");
    EXPECT_EQ(EnumText(ScoreType::Econmy), "Econmy");
    EXPECT_EQ(EnumText(ShipType::Fighter2), "Fighter2");
    EXPECT_EQ(EnumText(WeaponType::BeamInferno), "BeamInferno");
    EXPECT_EQ(EnumText(TechType::Comet_b1), "Comet_b1");
    EXPECT_EQ(EnumText(static_cast<TechType>(-3)), "-3");
}

TEST(GameEnums, EveryNameIsUniqueAndNamesItsOwnValue) {
    auto check = [](const auto& entries) {
        for (size_t i = 0; i < entries.size(); ++i)
            for (size_t j = i + 1; j < entries.size(); ++j) {
                EXPECT_NE(entries[i].first, entries[j].first);
                EXPECT_NE(entries[i].second, entries[j].second)
                    << entries[i].first << " / " << entries[j].first;
            }
    };
    check(engine::EnumNames<ShipType>::entries);
    check(engine::EnumNames<GridType>::entries);
    check(engine::EnumNames<BuildingType>::entries);
    check(engine::EnumNames<TechType>::entries);
    check(engine::EnumNames<CommandType>::entries);
    EXPECT_EQ(engine::EnumNames<TechType>::entries.size(), 31u);
    EXPECT_EQ(engine::EnumNames<BuildingType>::entries.size(), 18u);
}

TEST(GameEnums, DataMayUseNamesOrNumbers) {
    engine::LoadContext ctx("test");
    BuildingType b = BuildingType::None;
    engine::FromJson(nlohmann::json("GasRefinery"), b, ctx);
    EXPECT_EQ(b, BuildingType::GasRefinery);
    engine::FromJson(nlohmann::json(200), b, ctx);
    EXPECT_EQ(b, BuildingType::StarLink);
    EXPECT_FALSE(ctx.failed());
}

TEST(GameEnums, RuntimeNamesFollowTheSaveFile) {
    EXPECT_EQ(engine::TypeNameOf<ShipType>(), "ShipType");
    EXPECT_EQ(engine::TypeNameOf<MineralType>(), "MineralType");
    EXPECT_EQ(engine::TypeNameOf<GridType>(), "QXPackage.Vorlane.GridType");
    EXPECT_EQ(engine::TypeNameOf<TechType>(), "QXPackage.Vorlane.TechType");
}

// A member added to an enumeration's one list is in the enum and in its name
// table alike, so designer data can name it and ids print it.
#define MEMBER_ROW(Member, Number) Row{#Member, Number},
TEST(GameEnums, NameTableIsMadeFromTheOneDeclaration) {
    struct Row {
        std::string_view name;
        int number;
    };
    auto check = [](auto type, std::initializer_list<Row> declared) {
        using E = decltype(type);
        const auto& entries = engine::EnumNames<E>::entries;
        ASSERT_EQ(entries.size(), declared.size()) << engine::TypeNameOf<E>();
        size_t i = 0;
        for (const Row& row : declared) {
            EXPECT_EQ(entries[i].first, row.name);
            EXPECT_EQ(int(entries[i].second), row.number) << row.name;
            EXPECT_EQ(EnumText(static_cast<E>(row.number)), row.name);
            engine::LoadContext ctx("test");
            E parsed{};
            engine::FromJson(nlohmann::json(std::string(row.name)), parsed, ctx);
            EXPECT_EQ(int(parsed), row.number) << row.name;
            EXPECT_FALSE(ctx.failed()) << row.name;
            ++i;
        }
    };
    check(ShipType{}, {VORLANE_SHIP_TYPE_MEMBERS(MEMBER_ROW)});
    check(MineralType{}, {VORLANE_MINERAL_TYPE_MEMBERS(MEMBER_ROW)});
    check(GridType{}, {VORLANE_GRID_TYPE_MEMBERS(MEMBER_ROW)});
    check(BuildingType{}, {VORLANE_BUILDING_TYPE_MEMBERS(MEMBER_ROW)});
    check(WeaponType{}, {VORLANE_WEAPON_TYPE_MEMBERS(MEMBER_ROW)});
    check(TechType{}, {VORLANE_TECH_TYPE_MEMBERS(MEMBER_ROW)});
    check(PlanetLVType{}, {VORLANE_PLANET_LV_TYPE_MEMBERS(MEMBER_ROW)});
    check(ShipActionType{}, {VORLANE_SHIP_ACTION_TYPE_MEMBERS(MEMBER_ROW)});
    check(TeamType{}, {VORLANE_TEAM_TYPE_MEMBERS(MEMBER_ROW)});
    check(ScoreType{}, {VORLANE_SCORE_TYPE_MEMBERS(MEMBER_ROW)});
    check(ModuleType{}, {VORLANE_MODULE_TYPE_MEMBERS(MEMBER_ROW)});
    check(ModuleContentsType{}, {VORLANE_MODULE_CONTENTS_TYPE_MEMBERS(MEMBER_ROW)});
    check(ShipCustomPartType{}, {VORLANE_SHIP_CUSTOM_PART_TYPE_MEMBERS(MEMBER_ROW)});
    check(PartType{}, {VORLANE_PART_TYPE_MEMBERS(MEMBER_ROW)});
    check(ComCategory{}, {VORLANE_COM_CATEGORY_MEMBERS(MEMBER_ROW)});
    check(CommandType{}, {VORLANE_COMMAND_TYPE_MEMBERS(MEMBER_ROW)});
}
#undef MEMBER_ROW
