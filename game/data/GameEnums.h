// The enumerations the game's rules speak in. Saves store the numbers, so they
// never change; table ids and localisation keys are built from the member names
// (EnumText), which is why names such as PlenetRing, MeteorOutpos and Econmy keep
// their spelling. ShipType and MineralType live in the global namespace, as the
// save file names them; every other enumeration is in QXPackage::Vorlane.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/reflect/TypeName.h"

namespace engine {
template <class T>
struct EnumNames;  // defined with the JSON field reader
}

// A ship type; the nine types in play are Warden, WardenKiller, Patrol, Patrol2,
// Cruiser, Cruiser2, Fighter, Fighter2 and Observer. The *Remove numbers stay taken.
enum class ShipType : int32_t {
    None = 0,
    Warden = 10,
    WardenKiller = 20,
    Patrol = 30,
    Patrol2 = 31,
    Cruiser = 40,
    Cruiser2 = 41,
    Fighter = 50,
    Fighter2 = 51,
    CarrierRemove = 60,
    StarlinkRemove = 70,
    HarvestRemove = 80,
    Observer = 90,
};

enum class MineralType : int32_t { None = 0, Fe = 10, Mg = 20, Co = 30, Ni = 40, He = 50, Pd = 60 };

namespace QXPackage::Vorlane {

// What occupies a map cell.
enum class GridType : int32_t {
    None = 0,
    BlackHole = 10,
    Asteroid = 20,
    Gas = 30,
    Comet = 40,
    Ice = 50,
    AlienRuins = 90,
    Planet = 100,
    PlanetWarden = 110,  // a team's home planet
    PlanetGas = 120,
    PlenetRing = 130,
    Star = 140,
};

enum class BuildingType : int32_t {
    None = 0,
    MeteorOutpos = 10,
    MeteorFortress = 11,
    GasExtractor = 20,
    GasRefinery = 21,
    IceHarvester = 30,
    CryoFacility = 31,
    CometStation = 40,
    CometObservatory = 41,
    CometObservatory2 = 42,
    SolarCollector = 50,
    StellarHub = 51,
    StellarHub2 = 52,
    LunarColony = 100,
    LunarColony2 = 101,
    CosmicShelter = 110,
    ExoStation = 120,
    StarLink = 200,
};

enum class WeaponType : int32_t {
    None = 0,
    Pulse = 10,
    Missile = 20,
    MultipleMissile = 21,
    Beam = 30,
    BeamInferno = 31,
    BeamLowInferno = 32,
};

// Five groups of six tech nodes: root _0, branches _a1 _a2 _b1 _b2, final _3.
enum class TechType : int32_t {
    None = 0,
    Rock_0 = 10,
    Rock_a1 = 11,
    Rock_a2 = 12,
    Rock_b1 = 13,
    Rock_b2 = 14,
    Rock_3 = 15,
    Gas_0 = 20,
    Gas_a1 = 21,
    Gas_a2 = 22,
    Gas_b1 = 23,
    Gas_b2 = 24,
    Gas_3 = 25,
    Ice_0 = 30,
    Ice_a1 = 31,
    Ice_a2 = 32,
    Ice_b1 = 33,
    Ice_b2 = 34,
    Ice_3 = 35,
    Comet_0 = 40,
    Comet_a1 = 41,
    Comet_a2 = 42,
    Comet_b1 = 43,
    Comet_b2 = 44,
    Comet_3 = 45,
    Star_0 = 50,
    Star_a1 = 51,
    Star_a2 = 52,
    Star_b1 = 53,
    Star_b2 = 54,
    Star_3 = 55,
};

// Planet level-up options.
enum class PlanetLVType : int32_t {
    None = 0,
    Expansion = 10,
    RandomProduction = 20,
    ProductionBoost = 30,
    UnitCapIncrease = 40,
    WardenMobilization = 50,
    DefenseBoost = 60,
    AttackBoost = 70,
};

// A ship class's behaviour on the map.
enum class ShipActionType : int32_t {
    None = 0,
    Defense = 10,
    Combat = 100,
    Support = 200,
    Exploration = 300
};

// The nation of a side; None is the human player.
enum class TeamType : int32_t { None = 0, Nakar = 10, Union = 20, Mir = 30 };

enum class ScoreType : int32_t { None = 0, Econmy = 1, Combat = 2, Exploration = 3 };

enum class ModuleType : int32_t {
    None = 0,
    Pow = 10,
    Def = 20,
    DefP = 21,
    DefM = 22,
    DefL = 23,
    Hp = 30,
    Move = 40,
    Energy = 50,
    Shipyard = 60,
};

// One stat line of a module's contents.
enum class ModuleContentsType : int32_t {
    None = 0,
    AddedProdCost = 10,
    AddedGadCost = 11,
    EnergySupply = 20,
    Damage = 30,
    Hp = 40,
    Defence = 50,
    DefenceBeam = 60,
    DefenceMissile = 70,
    DefencePulse = 80,
    Thrust = 90,
    Shipyard = 100,
};

// Slot of a cosmetic part.
enum class ShipCustomPartType : int32_t {
    Body = 0,
    Head = 1,
    Thrust = 2,
    Wing = 3,
    Cylinder = 4,
    Panel = 5,
    Misc = 6
};

enum class PartType : int32_t { None = 0 };

// Classification of the opponents' build-order entries.
enum class ComCategory : int32_t {
    None = 0,
    TaskReq = 1,
    Ship = 10,
    Building = 100,
    Tech = 200,
    Category = 1000
};

enum class CommandType : int32_t {
    None = 0,
    Ship_R = 11,
    Ship_RA = 12,
    Ship_RD = 13,
    Ship_RS = 14,
    Ship_RE = 15,
    Ship_TK = 20,
    Ship_OB = 30,
    Ship_CS1 = 41,
    Ship_CS2 = 42,
    Ship_FT1 = 51,
    Ship_FT2 = 52,
    Ship_PT1 = 61,
    Ship_PT2 = 62,
    Building_R = 101,
    B_R1 = 111,
    B_StarLink = 121,
    B_R2 = 131,
    B_R3 = 151,
    B_RN = 171,
    Tech_R = 201,
    T_R3 = 211,
    T_G3 = 221,
    T_I3 = 231,
    T_C3 = 241,
    T_S3 = 251,
};

}  // namespace QXPackage::Vorlane

ENGINE_ENUM_NAME(ShipType, "ShipType");
ENGINE_ENUM_NAME(MineralType, "MineralType");
ENGINE_ENUM_NAME(QXPackage::Vorlane::GridType, "QXPackage.Vorlane.GridType");
ENGINE_ENUM_NAME(QXPackage::Vorlane::BuildingType, "QXPackage.Vorlane.BuildingType");
ENGINE_ENUM_NAME(QXPackage::Vorlane::WeaponType, "QXPackage.Vorlane.WeaponType");
ENGINE_ENUM_NAME(QXPackage::Vorlane::TechType, "QXPackage.Vorlane.TechType");
ENGINE_ENUM_NAME(QXPackage::Vorlane::PlanetLVType, "QXPackage.Vorlane.PlanetLVType");
ENGINE_ENUM_NAME(QXPackage::Vorlane::ShipActionType, "QXPackage.Vorlane.ShipActionType");
ENGINE_ENUM_NAME(QXPackage::Vorlane::TeamType, "QXPackage.Vorlane.TeamType");
ENGINE_ENUM_NAME(QXPackage::Vorlane::ScoreType, "QXPackage.Vorlane.ScoreType");
ENGINE_ENUM_NAME(QXPackage::Vorlane::ModuleType, "QXPackage.Vorlane.ModuleType");
ENGINE_ENUM_NAME(QXPackage::Vorlane::ModuleContentsType, "QXPackage.Vorlane.ModuleContentsType");
ENGINE_ENUM_NAME(QXPackage::Vorlane::ShipCustomPartType, "QXPackage.Vorlane.ShipCustomPartType");
ENGINE_ENUM_NAME(QXPackage::Vorlane::PartType, "QXPackage.Vorlane.PartType");
ENGINE_ENUM_NAME(QXPackage::Vorlane::ComCategory, "QXPackage.Vorlane.ComCategory");
ENGINE_ENUM_NAME(QXPackage::Vorlane::CommandType, "QXPackage.Vorlane.CommandType");

// The save file names each enumeration by the same full name.
constexpr std::string_view NetTypeName(ShipType) {
    return engine::EnumName<ShipType>::value;
}
constexpr std::string_view NetTypeName(MineralType) {
    return engine::EnumName<MineralType>::value;
}

namespace QXPackage::Vorlane {

#define VORLANE_NET_ENUM(Type)                     \
    constexpr std::string_view NetTypeName(Type) { \
        return engine::EnumName<Type>::value;      \
    }
VORLANE_NET_ENUM(GridType)
VORLANE_NET_ENUM(BuildingType)
VORLANE_NET_ENUM(WeaponType)
VORLANE_NET_ENUM(TechType)
VORLANE_NET_ENUM(PlanetLVType)
VORLANE_NET_ENUM(ShipActionType)
VORLANE_NET_ENUM(TeamType)
VORLANE_NET_ENUM(ScoreType)
VORLANE_NET_ENUM(ModuleType)
VORLANE_NET_ENUM(ModuleContentsType)
VORLANE_NET_ENUM(ShipCustomPartType)
VORLANE_NET_ENUM(PartType)
VORLANE_NET_ENUM(ComCategory)
VORLANE_NET_ENUM(CommandType)
#undef VORLANE_NET_ENUM

}  // namespace QXPackage::Vorlane

// Member names for designer data and for the ids built from them.
#define VORLANE_ENUM_ENTRY(Type, Member) \
    std::pair<std::string_view, Type> {  \
#Member, Type::Member            \
    }

template <>
struct engine::EnumNames<ShipType> {
    using E = ShipType;
    static constexpr std::array entries{
        VORLANE_ENUM_ENTRY(E, None),           VORLANE_ENUM_ENTRY(E, Warden),
        VORLANE_ENUM_ENTRY(E, WardenKiller),   VORLANE_ENUM_ENTRY(E, Patrol),
        VORLANE_ENUM_ENTRY(E, Patrol2),        VORLANE_ENUM_ENTRY(E, Cruiser),
        VORLANE_ENUM_ENTRY(E, Cruiser2),       VORLANE_ENUM_ENTRY(E, Fighter),
        VORLANE_ENUM_ENTRY(E, Fighter2),       VORLANE_ENUM_ENTRY(E, CarrierRemove),
        VORLANE_ENUM_ENTRY(E, StarlinkRemove), VORLANE_ENUM_ENTRY(E, HarvestRemove),
        VORLANE_ENUM_ENTRY(E, Observer),
    };
};

template <>
struct engine::EnumNames<MineralType> {
    using E = MineralType;
    static constexpr std::array entries{
        VORLANE_ENUM_ENTRY(E, None), VORLANE_ENUM_ENTRY(E, Fe), VORLANE_ENUM_ENTRY(E, Mg),
        VORLANE_ENUM_ENTRY(E, Co),   VORLANE_ENUM_ENTRY(E, Ni), VORLANE_ENUM_ENTRY(E, He),
        VORLANE_ENUM_ENTRY(E, Pd),
    };
};

template <>
struct engine::EnumNames<QXPackage::Vorlane::GridType> {
    using E = QXPackage::Vorlane::GridType;
    static constexpr std::array entries{
        VORLANE_ENUM_ENTRY(E, None),         VORLANE_ENUM_ENTRY(E, BlackHole),
        VORLANE_ENUM_ENTRY(E, Asteroid),     VORLANE_ENUM_ENTRY(E, Gas),
        VORLANE_ENUM_ENTRY(E, Comet),        VORLANE_ENUM_ENTRY(E, Ice),
        VORLANE_ENUM_ENTRY(E, AlienRuins),   VORLANE_ENUM_ENTRY(E, Planet),
        VORLANE_ENUM_ENTRY(E, PlanetWarden), VORLANE_ENUM_ENTRY(E, PlanetGas),
        VORLANE_ENUM_ENTRY(E, PlenetRing),   VORLANE_ENUM_ENTRY(E, Star),
    };
};

template <>
struct engine::EnumNames<QXPackage::Vorlane::BuildingType> {
    using E = QXPackage::Vorlane::BuildingType;
    static constexpr std::array entries{
        VORLANE_ENUM_ENTRY(E, None),
        VORLANE_ENUM_ENTRY(E, MeteorOutpos),
        VORLANE_ENUM_ENTRY(E, MeteorFortress),
        VORLANE_ENUM_ENTRY(E, GasExtractor),
        VORLANE_ENUM_ENTRY(E, GasRefinery),
        VORLANE_ENUM_ENTRY(E, IceHarvester),
        VORLANE_ENUM_ENTRY(E, CryoFacility),
        VORLANE_ENUM_ENTRY(E, CometStation),
        VORLANE_ENUM_ENTRY(E, CometObservatory),
        VORLANE_ENUM_ENTRY(E, CometObservatory2),
        VORLANE_ENUM_ENTRY(E, SolarCollector),
        VORLANE_ENUM_ENTRY(E, StellarHub),
        VORLANE_ENUM_ENTRY(E, StellarHub2),
        VORLANE_ENUM_ENTRY(E, LunarColony),
        VORLANE_ENUM_ENTRY(E, LunarColony2),
        VORLANE_ENUM_ENTRY(E, CosmicShelter),
        VORLANE_ENUM_ENTRY(E, ExoStation),
        VORLANE_ENUM_ENTRY(E, StarLink),
    };
};

template <>
struct engine::EnumNames<QXPackage::Vorlane::WeaponType> {
    using E = QXPackage::Vorlane::WeaponType;
    static constexpr std::array entries{
        VORLANE_ENUM_ENTRY(E, None),           VORLANE_ENUM_ENTRY(E, Pulse),
        VORLANE_ENUM_ENTRY(E, Missile),        VORLANE_ENUM_ENTRY(E, MultipleMissile),
        VORLANE_ENUM_ENTRY(E, Beam),           VORLANE_ENUM_ENTRY(E, BeamInferno),
        VORLANE_ENUM_ENTRY(E, BeamLowInferno),
    };
};

template <>
struct engine::EnumNames<QXPackage::Vorlane::TechType> {
    using E = QXPackage::Vorlane::TechType;
    static constexpr std::array entries{
        VORLANE_ENUM_ENTRY(E, None),     VORLANE_ENUM_ENTRY(E, Rock_0),   VORLANE_ENUM_ENTRY(E, Rock_a1),
        VORLANE_ENUM_ENTRY(E, Rock_a2),  VORLANE_ENUM_ENTRY(E, Rock_b1),  VORLANE_ENUM_ENTRY(E, Rock_b2),
        VORLANE_ENUM_ENTRY(E, Rock_3),   VORLANE_ENUM_ENTRY(E, Gas_0),    VORLANE_ENUM_ENTRY(E, Gas_a1),
        VORLANE_ENUM_ENTRY(E, Gas_a2),   VORLANE_ENUM_ENTRY(E, Gas_b1),   VORLANE_ENUM_ENTRY(E, Gas_b2),
        VORLANE_ENUM_ENTRY(E, Gas_3),    VORLANE_ENUM_ENTRY(E, Ice_0),    VORLANE_ENUM_ENTRY(E, Ice_a1),
        VORLANE_ENUM_ENTRY(E, Ice_a2),   VORLANE_ENUM_ENTRY(E, Ice_b1),   VORLANE_ENUM_ENTRY(E, Ice_b2),
        VORLANE_ENUM_ENTRY(E, Ice_3),    VORLANE_ENUM_ENTRY(E, Comet_0),  VORLANE_ENUM_ENTRY(E, Comet_a1),
        VORLANE_ENUM_ENTRY(E, Comet_a2), VORLANE_ENUM_ENTRY(E, Comet_b1), VORLANE_ENUM_ENTRY(E, Comet_b2),
        VORLANE_ENUM_ENTRY(E, Comet_3),  VORLANE_ENUM_ENTRY(E, Star_0),   VORLANE_ENUM_ENTRY(E, Star_a1),
        VORLANE_ENUM_ENTRY(E, Star_a2),  VORLANE_ENUM_ENTRY(E, Star_b1),  VORLANE_ENUM_ENTRY(E, Star_b2),
        VORLANE_ENUM_ENTRY(E, Star_3),
    };
};

template <>
struct engine::EnumNames<QXPackage::Vorlane::PlanetLVType> {
    using E = QXPackage::Vorlane::PlanetLVType;
    static constexpr std::array entries{
        VORLANE_ENUM_ENTRY(E, None),
        VORLANE_ENUM_ENTRY(E, Expansion),
        VORLANE_ENUM_ENTRY(E, RandomProduction),
        VORLANE_ENUM_ENTRY(E, ProductionBoost),
        VORLANE_ENUM_ENTRY(E, UnitCapIncrease),
        VORLANE_ENUM_ENTRY(E, WardenMobilization),
        VORLANE_ENUM_ENTRY(E, DefenseBoost),
        VORLANE_ENUM_ENTRY(E, AttackBoost),
    };
};

template <>
struct engine::EnumNames<QXPackage::Vorlane::ShipActionType> {
    using E = QXPackage::Vorlane::ShipActionType;
    static constexpr std::array entries{
        VORLANE_ENUM_ENTRY(E, None),    VORLANE_ENUM_ENTRY(E, Defense),     VORLANE_ENUM_ENTRY(E, Combat),
        VORLANE_ENUM_ENTRY(E, Support), VORLANE_ENUM_ENTRY(E, Exploration),
    };
};

template <>
struct engine::EnumNames<QXPackage::Vorlane::TeamType> {
    using E = QXPackage::Vorlane::TeamType;
    static constexpr std::array entries{
        VORLANE_ENUM_ENTRY(E, None),
        VORLANE_ENUM_ENTRY(E, Nakar),
        VORLANE_ENUM_ENTRY(E, Union),
        VORLANE_ENUM_ENTRY(E, Mir),
    };
};

template <>
struct engine::EnumNames<QXPackage::Vorlane::ScoreType> {
    using E = QXPackage::Vorlane::ScoreType;
    static constexpr std::array entries{
        VORLANE_ENUM_ENTRY(E, None),
        VORLANE_ENUM_ENTRY(E, Econmy),
        VORLANE_ENUM_ENTRY(E, Combat),
        VORLANE_ENUM_ENTRY(E, Exploration),
    };
};

template <>
struct engine::EnumNames<QXPackage::Vorlane::ModuleType> {
    using E = QXPackage::Vorlane::ModuleType;
    static constexpr std::array entries{
        VORLANE_ENUM_ENTRY(E, None),     VORLANE_ENUM_ENTRY(E, Pow),  VORLANE_ENUM_ENTRY(E, Def),
        VORLANE_ENUM_ENTRY(E, DefP),     VORLANE_ENUM_ENTRY(E, DefM), VORLANE_ENUM_ENTRY(E, DefL),
        VORLANE_ENUM_ENTRY(E, Hp),       VORLANE_ENUM_ENTRY(E, Move), VORLANE_ENUM_ENTRY(E, Energy),
        VORLANE_ENUM_ENTRY(E, Shipyard),
    };
};

template <>
struct engine::EnumNames<QXPackage::Vorlane::ModuleContentsType> {
    using E = QXPackage::Vorlane::ModuleContentsType;
    static constexpr std::array entries{
        VORLANE_ENUM_ENTRY(E, None),           VORLANE_ENUM_ENTRY(E, AddedProdCost),
        VORLANE_ENUM_ENTRY(E, AddedGadCost),   VORLANE_ENUM_ENTRY(E, EnergySupply),
        VORLANE_ENUM_ENTRY(E, Damage),         VORLANE_ENUM_ENTRY(E, Hp),
        VORLANE_ENUM_ENTRY(E, Defence),        VORLANE_ENUM_ENTRY(E, DefenceBeam),
        VORLANE_ENUM_ENTRY(E, DefenceMissile), VORLANE_ENUM_ENTRY(E, DefencePulse),
        VORLANE_ENUM_ENTRY(E, Thrust),         VORLANE_ENUM_ENTRY(E, Shipyard),
    };
};

template <>
struct engine::EnumNames<QXPackage::Vorlane::ShipCustomPartType> {
    using E = QXPackage::Vorlane::ShipCustomPartType;
    static constexpr std::array entries{
        VORLANE_ENUM_ENTRY(E, Body), VORLANE_ENUM_ENTRY(E, Head),     VORLANE_ENUM_ENTRY(E, Thrust),
        VORLANE_ENUM_ENTRY(E, Wing), VORLANE_ENUM_ENTRY(E, Cylinder), VORLANE_ENUM_ENTRY(E, Panel),
        VORLANE_ENUM_ENTRY(E, Misc),
    };
};

template <>
struct engine::EnumNames<QXPackage::Vorlane::PartType> {
    using E = QXPackage::Vorlane::PartType;
    static constexpr std::array entries{VORLANE_ENUM_ENTRY(E, None)};
};

template <>
struct engine::EnumNames<QXPackage::Vorlane::ComCategory> {
    using E = QXPackage::Vorlane::ComCategory;
    static constexpr std::array entries{
        VORLANE_ENUM_ENTRY(E, None),     VORLANE_ENUM_ENTRY(E, TaskReq), VORLANE_ENUM_ENTRY(E, Ship),
        VORLANE_ENUM_ENTRY(E, Building), VORLANE_ENUM_ENTRY(E, Tech),    VORLANE_ENUM_ENTRY(E, Category),
    };
};

template <>
struct engine::EnumNames<QXPackage::Vorlane::CommandType> {
    using E = QXPackage::Vorlane::CommandType;
    static constexpr std::array entries{
        VORLANE_ENUM_ENTRY(E, None),     VORLANE_ENUM_ENTRY(E, Ship_R),     VORLANE_ENUM_ENTRY(E, Ship_RA),
        VORLANE_ENUM_ENTRY(E, Ship_RD),  VORLANE_ENUM_ENTRY(E, Ship_RS),    VORLANE_ENUM_ENTRY(E, Ship_RE),
        VORLANE_ENUM_ENTRY(E, Ship_TK),  VORLANE_ENUM_ENTRY(E, Ship_OB),    VORLANE_ENUM_ENTRY(E, Ship_CS1),
        VORLANE_ENUM_ENTRY(E, Ship_CS2), VORLANE_ENUM_ENTRY(E, Ship_FT1),   VORLANE_ENUM_ENTRY(E, Ship_FT2),
        VORLANE_ENUM_ENTRY(E, Ship_PT1), VORLANE_ENUM_ENTRY(E, Ship_PT2),   VORLANE_ENUM_ENTRY(E, Building_R),
        VORLANE_ENUM_ENTRY(E, B_R1),     VORLANE_ENUM_ENTRY(E, B_StarLink), VORLANE_ENUM_ENTRY(E, B_R2),
        VORLANE_ENUM_ENTRY(E, B_R3),     VORLANE_ENUM_ENTRY(E, B_RN),       VORLANE_ENUM_ENTRY(E, Tech_R),
        VORLANE_ENUM_ENTRY(E, T_R3),     VORLANE_ENUM_ENTRY(E, T_G3),       VORLANE_ENUM_ENTRY(E, T_I3),
        VORLANE_ENUM_ENTRY(E, T_C3),     VORLANE_ENUM_ENTRY(E, T_S3),
    };
};

#undef VORLANE_ENUM_ENTRY
