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
// Declaring the template is enough for the specialisations at the end of this header, so the
// header need not include the reader.
template <class T>
struct EnumNames;  // defined with the JSON field reader
}

// Each enumeration is declared once, as a list of X(Member, number); the enum
// and its table of member names are both made from that list, so a new member
// cannot miss its name.
#define VORLANE_ENUM_MEMBER(Member, Number) Member = Number,
// E is the alias that VORLANE_ENUM_NAMES declares, so this macro works only inside that struct. In
// ShipType's table, X(Warden, 10) becomes the pair of the text "Warden" and E::Warden; the number
// is dropped because the enum already carries it.
#define VORLANE_ENUM_NAME_ENTRY(Member, Number) std::pair<std::string_view, E>{#Member, E::Member},
// Must be used at global scope, after the enum is complete, because it specialises a template of
// namespace engine. The array's length is deduced from the list, so a new member needs no count
// changed, but a list must have at least one member for the deduction to work. The macro ends at
// the struct's closing brace, hence the semicolon after each use.
#define VORLANE_ENUM_NAMES(Type, MEMBERS)                                      \
    template <>                                                                \
    struct engine::EnumNames<Type> {                                           \
        using E = Type;                                                        \
        static constexpr std::array entries{MEMBERS(VORLANE_ENUM_NAME_ENTRY)}; \
    }

// A ship type; the nine types in play are Warden, WardenKiller, Patrol, Patrol2,
// Cruiser, Cruiser2, Fighter, Fighter2 and Observer. The *Remove numbers stay taken.
#define VORLANE_SHIP_TYPE_MEMBERS(X) \
    X(None, 0)                       \
    X(Warden, 10)                    \
    X(WardenKiller, 20)              \
    X(Patrol, 30)                    \
    X(Patrol2, 31)                   \
    X(Cruiser, 40)                   \
    X(Cruiser2, 41)                  \
    X(Fighter, 50)                   \
    X(Fighter2, 51)                  \
    X(CarrierRemove, 60)             \
    X(StarlinkRemove, 70)            \
    X(HarvestRemove, 80)             \
    X(Observer, 90)
// The list expands to Warden = 10, WardenKiller = 20 and so on; the comma left after the last
// member is legal in an enum. Members can be reordered without changing a saved value, since each
// number is written out, but the order of the name table follows the list.
enum class ShipType : int32_t { VORLANE_SHIP_TYPE_MEMBERS(VORLANE_ENUM_MEMBER) };

#define VORLANE_MINERAL_TYPE_MEMBERS(X) \
    X(None, 0)                          \
    X(Fe, 10)                           \
    X(Mg, 20)                           \
    X(Co, 30)                           \
    X(Ni, 40)                           \
    X(He, 50)                           \
    X(Pd, 60)
// With int32_t fixed as the underlying type, a MineralType can hold a number that has no member,
// such as 35. Such a value has no entry in the name table, so code that switches on or names a
// value from a file has to expect it.
enum class MineralType : int32_t { VORLANE_MINERAL_TYPE_MEMBERS(VORLANE_ENUM_MEMBER) };

namespace QXPackage::Vorlane {

// What occupies a map cell.
#define VORLANE_GRID_TYPE_MEMBERS(X)                \
    X(None, 0)                                      \
    X(BlackHole, 10)                                \
    X(Asteroid, 20)                                 \
    X(Gas, 30)                                      \
    X(Comet, 40)                                    \
    X(Ice, 50)                                      \
    X(AlienRuins, 90)                               \
    X(Planet, 100)                                  \
    X(PlanetWarden, 110) /* a team's home planet */ \
    X(PlanetGas, 120)                               \
    X(PlenetRing, 130)                              \
    X(Star, 140)
// The remark on PlanetWarden has to be a block comment. Backslashes join the lines before comments
// are removed, so a line comment there would swallow PlanetGas, PlenetRing and Star, and the enum
// would lose them.
enum class GridType : int32_t { VORLANE_GRID_TYPE_MEMBERS(VORLANE_ENUM_MEMBER) };

#define VORLANE_BUILDING_TYPE_MEMBERS(X) \
    X(None, 0)                           \
    X(MeteorOutpos, 10)                  \
    X(MeteorFortress, 11)                \
    X(GasExtractor, 20)                  \
    X(GasRefinery, 21)                   \
    X(IceHarvester, 30)                  \
    X(CryoFacility, 31)                  \
    X(CometStation, 40)                  \
    X(CometObservatory, 41)              \
    X(CometObservatory2, 42)             \
    X(SolarCollector, 50)                \
    X(StellarHub, 51)                    \
    X(StellarHub2, 52)                   \
    X(LunarColony, 100)                  \
    X(LunarColony2, 101)                 \
    X(CosmicShelter, 110)                \
    X(ExoStation, 120)                   \
    X(StarLink, 200)
// Numbers run on within a ten, as in CometStation 40, CometObservatory 41 and CometObservatory2
// 42. A new building takes an unused number, for example 43, and leaves the others as they are:
// renumbering SolarCollector from 50 would make a stored 50 mean something else.
enum class BuildingType : int32_t { VORLANE_BUILDING_TYPE_MEMBERS(VORLANE_ENUM_MEMBER) };

#define VORLANE_WEAPON_TYPE_MEMBERS(X) \
    X(None, 0)                         \
    X(Pulse, 10)                       \
    X(Missile, 20)                     \
    X(MultipleMissile, 21)             \
    X(Beam, 30)                        \
    X(BeamInferno, 31)                 \
    X(BeamLowInferno, 32)
// The variants are separate values, not flags on their base weapon. GameSimulData::DefenceAgainst
// has cases for Pulse, Missile and Beam only, so MultipleMissile 21, BeamInferno 31 and
// BeamLowInferno 32 are met with the general Def(). The weakness test in AssessDamage also
// compares exact values: a weakness to Beam does not cover BeamInferno.
enum class WeaponType : int32_t { VORLANE_WEAPON_TYPE_MEMBERS(VORLANE_ENUM_MEMBER) };

// Five groups of six tech nodes: root _0, branches _a1 _a2 _b1 _b2, final _3.
#define VORLANE_TECH_TYPE_MEMBERS(X) \
    X(None, 0)                       \
    X(Rock_0, 10)                    \
    X(Rock_a1, 11)                   \
    X(Rock_a2, 12)                   \
    X(Rock_b1, 13)                   \
    X(Rock_b2, 14)                   \
    X(Rock_3, 15)                    \
    X(Gas_0, 20)                     \
    X(Gas_a1, 21)                    \
    X(Gas_a2, 22)                    \
    X(Gas_b1, 23)                    \
    X(Gas_b2, 24)                    \
    X(Gas_3, 25)                     \
    X(Ice_0, 30)                     \
    X(Ice_a1, 31)                    \
    X(Ice_a2, 32)                    \
    X(Ice_b1, 33)                    \
    X(Ice_b2, 34)                    \
    X(Ice_3, 35)                     \
    X(Comet_0, 40)                   \
    X(Comet_a1, 41)                  \
    X(Comet_a2, 42)                  \
    X(Comet_b1, 43)                  \
    X(Comet_b2, 44)                  \
    X(Comet_3, 45)                   \
    X(Star_0, 50)                    \
    X(Star_a1, 51)                   \
    X(Star_a2, 52)                   \
    X(Star_b1, 53)                   \
    X(Star_b2, 54)                   \
    X(Star_3, 55)
// Each number is ten times the group plus the node's place in it, with Rock as group 1: Ice_b2 is
// 3 * 10 + 4 = 34 and Star_3 is 5 * 10 + 5 = 55. Places 6 to 9 of each group are free.
// GameDebug::ShowAllGrid names four of these nodes directly, so removing one of those breaks its
// build.
enum class TechType : int32_t { VORLANE_TECH_TYPE_MEMBERS(VORLANE_ENUM_MEMBER) };

// Planet level-up options.
#define VORLANE_PLANET_LV_TYPE_MEMBERS(X) \
    X(None, 0)                            \
    X(Expansion, 10)                      \
    X(RandomProduction, 20)               \
    X(ProductionBoost, 30)                \
    X(UnitCapIncrease, 40)                \
    X(WardenMobilization, 50)             \
    X(DefenseBoost, 60)                   \
    X(AttackBoost, 70)
enum class PlanetLVType : int32_t { VORLANE_PLANET_LV_TYPE_MEMBERS(VORLANE_ENUM_MEMBER) };

// A ship class's behaviour on the map.
#define VORLANE_SHIP_ACTION_TYPE_MEMBERS(X) \
    X(None, 0)                              \
    X(Defense, 10)                          \
    X(Combat, 100)                          \
    X(Support, 200)                         \
    X(Exploration, 300)
// Combat and Exploration are also members of ScoreType, with other numbers: Combat is 100 here and
// 2 there. Both are scoped enums, so the compiler refuses to mix them, but a cast through int32_t
// would not turn one into the other.
enum class ShipActionType : int32_t { VORLANE_SHIP_ACTION_TYPE_MEMBERS(VORLANE_ENUM_MEMBER) };

// The nation of a side; None is the human player.
#define VORLANE_TEAM_TYPE_MEMBERS(X) \
    X(None, 0)                       \
    X(Nakar, 10)                     \
    X(Union, 20)                     \
    X(Mir, 30)
// A zero-initialised TeamType therefore means the human side, not a missing value. These numbers
// are not team indexes either: GridData::_teamID, which GameDebug uses to look up a colour, is a
// plain integer with -1 for a cell without a team.
enum class TeamType : int32_t { VORLANE_TEAM_TYPE_MEMBERS(VORLANE_ENUM_MEMBER) };

#define VORLANE_SCORE_TYPE_MEMBERS(X) \
    X(None, 0)                        \
    X(Econmy, 1)                      \
    X(Combat, 2)                      \
    X(Exploration, 3)
// Econmy is spelled this way in the name table too, because the table's text is made from the
// member itself. Correcting the member would change the text, and with it the ids and keys built
// from it.
enum class ScoreType : int32_t { VORLANE_SCORE_TYPE_MEMBERS(VORLANE_ENUM_MEMBER) };

#define VORLANE_MODULE_TYPE_MEMBERS(X) \
    X(None, 0)                         \
    X(Pow, 10)                         \
    X(Def, 20)                         \
    X(DefP, 21)                        \
    X(DefM, 22)                        \
    X(DefL, 23)                        \
    X(Hp, 30)                          \
    X(Move, 40)                        \
    X(Energy, 50)                      \
    X(Shipyard, 60)
// DefP, DefM and DefL sit beside Def as 21, 22 and 23, but each is a type of its own: a comparison
// with Def does not match them.
enum class ModuleType : int32_t { VORLANE_MODULE_TYPE_MEMBERS(VORLANE_ENUM_MEMBER) };

// One stat line of a module's contents.
#define VORLANE_MODULE_CONTENTS_TYPE_MEMBERS(X) \
    X(None, 0)                                  \
    X(AddedProdCost, 10)                        \
    X(AddedGadCost, 11)                         \
    X(EnergySupply, 20)                         \
    X(Damage, 30)                               \
    X(Hp, 40)                                   \
    X(Defence, 50)                              \
    X(DefenceBeam, 60)                          \
    X(DefenceMissile, 70)                       \
    X(DefencePulse, 80)                         \
    X(Thrust, 90)                               \
    X(Shipyard, 100)
// Hp and Shipyard exist in ModuleType as well, under other numbers: Hp is 40 here and 30 there,
// Shipyard 100 here and 60 there. A raw number therefore says nothing until it is known which of
// the two enums it belongs to.
enum class ModuleContentsType : int32_t { VORLANE_MODULE_CONTENTS_TYPE_MEMBERS(VORLANE_ENUM_MEMBER) };

// Slot of a cosmetic part.
#define VORLANE_SHIP_CUSTOM_PART_TYPE_MEMBERS(X) \
    X(Body, 0)                                   \
    X(Head, 1)                                   \
    X(Thrust, 2)                                 \
    X(Wing, 3)                                   \
    X(Cylinder, 4)                               \
    X(Panel, 5)                                  \
    X(Misc, 6)
// Zero is a real slot here, since the list has no None: a zero-initialised value reads as Body,
// and an absent part has to be expressed some other way. The numbers are consecutive from 0 to 6.
enum class ShipCustomPartType : int32_t { VORLANE_SHIP_CUSTOM_PART_TYPE_MEMBERS(VORLANE_ENUM_MEMBER) };

#define VORLANE_PART_TYPE_MEMBERS(X) X(None, 0)
// The single None is needed as well as harmless: with an empty list the array in the name table
// would have nothing to deduce its type and length from.
enum class PartType : int32_t { VORLANE_PART_TYPE_MEMBERS(VORLANE_ENUM_MEMBER) };

// Classification of the opponents' build-order entries.
#define VORLANE_COM_CATEGORY_MEMBERS(X) \
    X(None, 0)                          \
    X(TaskReq, 1)                       \
    X(Ship, 10)                         \
    X(Building, 100)                    \
    X(Tech, 200)                        \
    X(Category, 1000)
// Ship, Building and Tech also mark where the matching numbers of CommandType begin: its ship
// entries start at 11, its building entries at 101 and its tech entries at 201.
enum class ComCategory : int32_t { VORLANE_COM_CATEGORY_MEMBERS(VORLANE_ENUM_MEMBER) };

#define VORLANE_COMMAND_TYPE_MEMBERS(X) \
    X(None, 0)                          \
    X(Ship_R, 11)                       \
    X(Ship_RA, 12)                      \
    X(Ship_RD, 13)                      \
    X(Ship_RS, 14)                      \
    X(Ship_RE, 15)                      \
    X(Ship_TK, 20)                      \
    X(Ship_OB, 30)                      \
    X(Ship_CS1, 41)                     \
    X(Ship_CS2, 42)                     \
    X(Ship_FT1, 51)                     \
    X(Ship_FT2, 52)                     \
    X(Ship_PT1, 61)                     \
    X(Ship_PT2, 62)                     \
    X(Building_R, 101)                  \
    X(B_R1, 111)                        \
    X(B_StarLink, 121)                  \
    X(B_R2, 131)                        \
    X(B_R3, 151)                        \
    X(B_RN, 171)                        \
    X(Tech_R, 201)                      \
    X(T_R3, 211)                        \
    X(T_G3, 221)                        \
    X(T_I3, 231)                        \
    X(T_C3, 241)                        \
    X(T_S3, 251)
// The numbers keep to three bands: 11 to 62 for ships, 101 to 171 for buildings and 201 to 251 for
// tech. A new entry belongs inside its own band, for example a further building between 172 and
// 199, so that the number still shows its kind.
enum class CommandType : int32_t { VORLANE_COMMAND_TYPE_MEMBERS(VORLANE_ENUM_MEMBER) };

}  // namespace QXPackage::Vorlane

// These texts are written by hand and not derived from the C++ names, so renaming a type leaves
// its text alone, and a misspelt text still compiles. They come before the NetTypeName functions,
// which read them through engine::EnumName.
ENGINE_ENUM_NAME(ShipType, "ShipType");
ENGINE_ENUM_NAME(MineralType, "MineralType");
// From here on the text carries the namespace with dots in place of the C++ colons; the two global
// enums above have the bare name.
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

// The parameter has no name because only its type matters: it picks the overload, and
// NetTypeName(TeamType::Mir) gives "QXPackage.Vorlane.TeamType" just as TeamType::None does. The
// overloads stand in the enum's own namespace so that an unqualified call finds them by
// argument-dependent lookup, which is why ShipType and MineralType have theirs outside.
#define VORLANE_NET_ENUM(Type)                     \
    constexpr std::string_view NetTypeName(Type) { \
        return engine::EnumName<Type>::value;      \
    }
// No semicolon follows these uses, since each one expands to a whole function definition. An enum
// added to this header needs a line here, one among the ENGINE_ENUM_NAME lines and one among the
// name tables below.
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
VORLANE_ENUM_NAMES(ShipType, VORLANE_SHIP_TYPE_MEMBERS);
VORLANE_ENUM_NAMES(MineralType, VORLANE_MINERAL_TYPE_MEMBERS);
// The namespace is closed again by now, so the types are written with their full names. A wrong
// list is usually caught by the compiler: MineralType's list used here would ask for GridType::Fe,
// which does not exist.
VORLANE_ENUM_NAMES(QXPackage::Vorlane::GridType, VORLANE_GRID_TYPE_MEMBERS);
VORLANE_ENUM_NAMES(QXPackage::Vorlane::BuildingType, VORLANE_BUILDING_TYPE_MEMBERS);
VORLANE_ENUM_NAMES(QXPackage::Vorlane::WeaponType, VORLANE_WEAPON_TYPE_MEMBERS);
VORLANE_ENUM_NAMES(QXPackage::Vorlane::TechType, VORLANE_TECH_TYPE_MEMBERS);
VORLANE_ENUM_NAMES(QXPackage::Vorlane::PlanetLVType, VORLANE_PLANET_LV_TYPE_MEMBERS);
VORLANE_ENUM_NAMES(QXPackage::Vorlane::ShipActionType, VORLANE_SHIP_ACTION_TYPE_MEMBERS);
VORLANE_ENUM_NAMES(QXPackage::Vorlane::TeamType, VORLANE_TEAM_TYPE_MEMBERS);
VORLANE_ENUM_NAMES(QXPackage::Vorlane::ScoreType, VORLANE_SCORE_TYPE_MEMBERS);
VORLANE_ENUM_NAMES(QXPackage::Vorlane::ModuleType, VORLANE_MODULE_TYPE_MEMBERS);
VORLANE_ENUM_NAMES(QXPackage::Vorlane::ModuleContentsType, VORLANE_MODULE_CONTENTS_TYPE_MEMBERS);
VORLANE_ENUM_NAMES(QXPackage::Vorlane::ShipCustomPartType, VORLANE_SHIP_CUSTOM_PART_TYPE_MEMBERS);
// This list is the one to watch when copying a line: its only member, None, exists in nearly every
// enum here, so pairing it with another type would compile and give a table of one name.
VORLANE_ENUM_NAMES(QXPackage::Vorlane::PartType, VORLANE_PART_TYPE_MEMBERS);
VORLANE_ENUM_NAMES(QXPackage::Vorlane::ComCategory, VORLANE_COM_CATEGORY_MEMBERS);
VORLANE_ENUM_NAMES(QXPackage::Vorlane::CommandType, VORLANE_COMMAND_TYPE_MEMBERS);

#undef VORLANE_ENUM_NAMES
#undef VORLANE_ENUM_NAME_ENTRY
