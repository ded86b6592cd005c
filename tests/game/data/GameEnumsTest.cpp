// Enumeration numbers as saved, and the names that ids and keys are built from.
#include <gtest/gtest.h>

#include "engine/reflect/JsonFields.h"
#include "game/data/EnumText.h"
#include "game/data/GameEnums.h"

using namespace QXPackage::Vorlane;

// Pins the numbers and the text of the game's enumerations. Saved data holds the numbers, while
// ids and keys are built from the names, so renumbering or respelling a member breaks existing
// data even though the code still compiles. EnumText covers the way from value to text,
// engine::FromJson the way back from a name or a number, and the engine::EnumNames tables are
// compared entry by entry for duplicates.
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
    // No building has the number 7, so the text falls back to the decimal digits. The last case
    // below does the same for a negative value and keeps its sign.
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
        // Starting j at i + 1 compares each pair once and keeps an entry from being compared with
        // itself.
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
    // The count has to change together with the enumeration when a tech is added or removed.
    EXPECT_EQ(engine::EnumNames<TechType>::entries.size(), 31u);
    EXPECT_EQ(engine::EnumNames<BuildingType>::entries.size(), 18u);
}

TEST(GameEnums, DataMayUseNamesOrNumbers) {
    engine::LoadContext ctx("test");
    BuildingType b = BuildingType::None;
    engine::FromJson(nlohmann::json("GasRefinery"), b, ctx);
    EXPECT_EQ(b, BuildingType::GasRefinery);
    // b still holds GasRefinery here, so this read must also replace an earlier value.
    engine::FromJson(nlohmann::json(200), b, ctx);
    EXPECT_EQ(b, BuildingType::StarLink);
    EXPECT_FALSE(ctx.failed());
}

TEST(GameEnums, RuntimeNamesFollowTheSaveFile) {
    EXPECT_EQ(engine::TypeNameOf<ShipType>(), "ShipType");
    EXPECT_EQ(engine::TypeNameOf<MineralType>(), "MineralType");
    // This name carries the namespace prefix and ShipType does not; the two forms must not be
    // unified.
    EXPECT_EQ(engine::TypeNameOf<GridType>(), "QXPackage.Vorlane.GridType");
    EXPECT_EQ(engine::TypeNameOf<TechType>(), "QXPackage.Vorlane.TechType");
}
