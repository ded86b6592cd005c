// The economy of a game in progress on the saved progress: each turn's harvest,
// paying for buildings, ships and techs, the recall refund, the counts the side
// menu shows and the score. Failures of the rules return false and change
// nothing; only the tech purchase tells the player, with a toast.
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "framework/Localization.h"
#include "framework/ui/ToasterMessage.h"
#include "game/data/BuildingModel.h"
#include "game/data/EnumText.h"
#include "game/data/GameContext.h"
#include "game/data/ShipModel.h"
#include "game/data/Tech.h"
#include "game/data/UserData.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {
namespace {

// Balances stop at the ends of their range instead of overflowing on absurd values.
int32_t Sum(int32_t a, int64_t b) {
    // The sum is formed in 64 bits so that it cannot wrap before the range checks. For example,
    // 2147483000 + 1000 is 2147484000, which is past the int32_t maximum, so 2147483647 is
    // returned.
    const int64_t s = int64_t(a) + b;
    if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(s);
}

// Income and payment both come through here, a payment as a negative amount. Callers widen to
// int64_t before they multiply or negate; done in 32 bits, that step could overflow before Sum had
// a chance to clamp it.
void Add(ObservableInt& balance, int64_t amount) {
    balance.SetValue(Sum(balance.Value(), amount));
}

// A tech's price for a side: by its planet count, with that side's Ice_3 discount.
int32_t TechCost(const Tech& row, const UserState& side, int32_t teamID) {
    // The planet count is read at each call and no price is kept, so a tech's price can change
    // when the side gains or loses a planet.
    return row.GetCost(int32_t(side._ownedPlanets.size()), teamID);
}

// BuyTech asks this to decide whether the player's new tech calls for a refresh of the grid
// records. Another tech that affects those records has to be added here, or they stay as they were
// until something else refreshes them.
bool OpensTerrain(TechType tech) {
    return tech == TechType::Rock_a2 || tech == TechType::Gas_a2 || tech == TechType::Ice_a2;
}

// The deepest chain of first prerequisites BuyTechAll follows.
constexpr int kMaxTechChain = 16;

// Tries the wanted tech first and goes down to its prerequisite only when that fails, then buys on
// the way back up. If C needs B and B needs A, with none learned, C and B are refused, A is
// bought, then B, then C. Nothing is rolled back: if the star runs out after A, the result is
// false but A stays learned and paid for.
bool BuyTechChain(UserData& user, TechType data, int32_t teamID, int32_t mode, int depth) {
    if (user.BuyTech(data, teamID, mode)) return true;
    auto row = Tech::GetTech(data);
    // With no prerequisite, or one already learned, going deeper cannot help; the purchase failed
    // for another reason, such as the price. Only the front entry of _prevLink is followed. A
    // prerequisite of TechType::None also ends the chain here, because IsLearned answers true for
    // it.
    if (!row || row->_prevLink.empty() || user.IsLearned(row->_prevLink.front(), teamID, mode)) {
        engine::Log::Infof("못 배움 {}", EnumText(data));
        return false;
    }
    // The requested tech is depth 0, so at most 16 prerequisites below it are tried. This limit is
    // what ends the recursion when the tech table loops, such as A needing B and B needing A.
    if (depth >= kMaxTechChain) {
        engine::Log::Errorf("the prerequisites of {} go deeper than {} steps or loop", EnumText(data),
                            kMaxTechChain);
        return false;
    }
    if (BuyTechChain(user, row->_prevLink.front(), teamID, mode, depth + 1))
        return user.BuyTech(data, teamID, mode);
    engine::Log::Infof("못 배움 {}", EnumText(data));
    return false;
}

// The player's recall share: the sale rate of the first of the player's flagships.
float PlayerSaleRate() {
    // The first warden that is not null decides. If it has no ship record the search stops there
    // instead of trying the next one, and the rate falls back to 1.
    for (auto& warden : GameContext::_myWarden) {
        if (!warden) continue;
        if (auto record = warden->GetShipInfo()) return record->_saleRate;
        break;
    }
    engine::Log::Warning("recall refund: the player has no flagship; its sale rate counts as 1");
    return 1.0f;
}

// Opponents get half the cost, rounded down: 27 gives 13. The player's half is scaled by the sale
// rate and rounded to the nearest whole number; in the default rounding mode ties go to the even
// one, so at rate 1 a cost of 25 gives 12 and 27 gives 14.
int32_t Refund(int32_t cost, int32_t teamID) {
    if (teamID != 0) return cost / 2;
    return int32_t(std::nearbyint(PlayerSaleRate() * float(cost) * 0.5f));
}

}  // namespace

void UserData::WarnPlayer(const std::string& key) {
    // The key is looked up in the localized texts. While no toaster exists the message is dropped,
    // and the purchase result is the same either way.
    if (ToasterMessage* toast = ToasterMessage::Instance())
        toast->PopMessage(Localization::Get(key), nullptr, "warn");
}

// ---------------------------------------------------------------- income

void UserData::HarvestResources(int32_t mode) {
    auto game = GetPlayData(mode);
    if (!game) return;
    for (size_t team = 0; team < game->_player.size(); ++team) {
        auto& side = game->_player[team];
        if (!side) continue;
        // Team 0 is the player and earns the plain yield; the other teams earn double, so a planet
        // worth 3 star gives an opponent 6. The factor is 64-bit, which keeps the products below
        // from overflowing.
        const int64_t m = team == 0 ? 1 : 2;
        for (const auto& planet : side->_ownedPlanets) {
            if (!planet) continue;
            Add(side->_star, int64_t(planet->_resourcePerTurn) * m);
            if (planet->_advResourcePerTurn > 0) Add(side->_gas, int64_t(planet->_advResourcePerTurn) * m);
        }
    }
}

// Covers team 0 only, so it needs no opponent factor. Both results start at 0 and stay 0 when the
// mode has no game or no player side.
int32_t UserData::GetResourcePerTurn(int32_t& advResPerTurn, int32_t mode) {
    advResPerTurn = 0;
    int32_t star = 0;
    if (auto side = Team(0, mode)) {
        for (const auto& planet : side->_ownedPlanets) {
            if (!planet) continue;
            star = Sum(star, planet->_resourcePerTurn);
            advResPerTurn = Sum(advResPerTurn, planet->_advResourcePerTurn);
        }
    }
    return star;
}

void UserData::UpdateResourcePerTurn(int32_t mode) {
    auto game = GetPlayData(mode);
    if (!game) return;
    int32_t gas = 0;
    const int32_t star = GetResourcePerTurn(gas, mode);
    // Each figure is written only when it differs, so a refresh with unchanged income leaves the
    // observables untouched.
    if (game->_addStar.Value() != star) game->_addStar.SetValue(star);
    if (game->_addGas.Value() != gas) game->_addGas.SetValue(gas);
}

// ---------------------------------------------------------------- paying

bool UserData::IsPurchasable(int32_t teamID, int32_t star, int32_t gas,
                             std::shared_ptr<UserState>& playerData, int32_t mode) {
    // The side is handed back even when the answer is false for lack of funds; it is null only
    // when the team was not found. ValidateAndConsume pays from this same side, so check and
    // payment cannot fall on different ones.
    playerData = Team(teamID, mode);
    if (!playerData) return false;
    return playerData->_star.Value() >= star && playerData->_gas.Value() >= gas;
}

bool UserData::IsPurchasable(int32_t teamID, int32_t star, int32_t gas, int32_t mode) {
    std::shared_ptr<UserState> side;
    return IsPurchasable(teamID, star, gas, side, mode);
}

bool UserData::ValidateAndConsume(int32_t teamID, int32_t star, int32_t gas) {
    return ValidateAndConsume(teamID, star, gas, GameContext::_gameMode);
}

bool UserData::ValidateAndConsume(int32_t teamID, int32_t star, int32_t gas, int32_t mode) {
    std::shared_ptr<UserState> side;
    // Both balances are checked before either is reduced, so a side with enough star but too
    // little gas loses nothing.
    if (!IsPurchasable(teamID, star, gas, side, mode)) return false;
    Add(side->_star, -int64_t(star));
    if (gas > 0) Add(side->_gas, -int64_t(gas));
    return true;
}

// Takes star only, and does no more than pay: the caller has to place the building once this
// returns true.
bool UserData::BuyBuilding(BuildingType type, int32_t teamID, int32_t mode) {
    auto side = Team(teamID, mode);
    auto row = BuildingModel::GetBuilding(type);
    if (!side || !row) return false;
    if (side->_star.Value() < row->_cost) return false;
    Add(side->_star, -int64_t(row->_cost));
    return true;
}

bool UserData::BuyShipInGame(ShipType type, int32_t teamID, int32_t mode) {
    auto side = Team(teamID, mode);
    if (!side) return false;
    int32_t star = 0, gas = 0;
    // Opponents pay the listed cost of design number 1 of the type. The player pays the cost
    // stored in the design that serves the type, so the price follows the hangar assignment.
    if (teamID != 0) {
        auto row = ShipModel::GetShip(type, 1);
        if (!row) return false;
        star = row->_starCost;
        gas = row->_gasCost;
    } else {
        auto design = GetEquippedSpaceship(type);
        if (!design) return false;
        star = design->_starCost;
        gas = design->_gasCost;
    }
    if (side->_star.Value() < star || side->_gas.Value() < gas) return false;
    Add(side->_star, -int64_t(star));
    Add(side->_gas, -int64_t(gas));
    return true;
}

// Only compares the price with the coin or gem balance; neither is reduced here. Other cost types,
// such as Free and RealCash, give false.
bool UserData::ConsumeCost(const ShipModel& shipModel) const {
    if (!_wallet) return false;
    const Cost& price = shipModel._purchaseCost;
    if (price._type == CostType::Point) return _wallet->_coin.Value() >= price._cost;
    if (price._type == CostType::CashPoint) return _wallet->_gem.Value() >= price._cost;
    return false;
}

// ---------------------------------------------------------------- techs

bool UserData::IsLearned(TechType tech, int32_t teamID) {
    return IsLearned(tech, teamID, GameContext::_gameMode);
}

bool UserData::IsLearned(TechType tech, int32_t teamID, int32_t mode) {
    // Answered before the team is looked up, so something that requires no tech passes even when
    // the side does not exist.
    if (tech == TechType::None) return true;
    auto side = Team(teamID, mode);
    return side && side->IsLearned(tech);
}

bool UserData::IsExistProdPointForTechLearn(TechType techType, int32_t teamId) {
    return IsExistProdPointForTechLearn(techType, teamId, GameContext::_gameMode);
}

bool UserData::IsExistProdPointForTechLearn(TechType techType, int32_t teamId, int32_t mode) {
    auto side = Team(teamId, mode);
    auto row = Tech::GetTech(techType);
    // Looks at the star balance alone. Whether the tech is already learned or its prerequisites
    // are met is not part of the answer.
    return side && row && side->_star.Value() >= TechCost(*row, *side, teamId);
}

bool UserData::BuyTech(TechType data, int32_t teamID) {
    return BuyTech(data, teamID, GameContext::_gameMode);
}

// True means either bought now or already learned, and the latter is not charged again.
// Learnability is tested before the price, so a player who lacks both the prerequisite and the
// star is told about the prerequisite.
bool UserData::BuyTech(TechType data, int32_t teamID, int32_t mode) {
    if (IsLearned(data, teamID)) {
        engine::Log::Infof("이미 배움 : {}", EnumText(data));
        return true;
    }
    if (!Tech::IsLearnable(data, teamID)) {
        if (teamID == 0) WarnPlayer("learnPrevTech");
        return false;
    }
    auto game = GetPlayData(mode);
    auto side = Team(teamID, mode);
    auto row = Tech::GetTech(data);
    if (!game || !side || !row) return false;
    // Fixed before AddTech runs, so a discount that comes with the tech cannot lower its own
    // price.
    const int32_t cost = TechCost(*row, *side, teamID);
    if (side->_star.Value() >= cost) {
        game->AddTech(data, teamID);
        Add(side->_star, -int64_t(cost));
        // Runs after AddTech so that the refresh finds the tech already recorded. Opponents' techs
        // do not trigger it.
        if (teamID == 0 && OpensTerrain(data)) UpdateGridInfo(mode);
        engine::Log::Infof("배움 : {} -> 남은돈 : {}", EnumText(data), side->_star.Value());
        return true;
    }
    if (teamID == 0) WarnPlayer("notEnoughProdPoint");
    engine::Log::Infof("돈이 부족[{}] {}  {} <= {} ", teamID, EnumText(data), cost, side->_star.Value());
    return false;
}

bool UserData::BuyTechAll(TechType data, int32_t teamID) {
    return BuyTechAll(data, teamID, GameContext::_gameMode);
}

// A false result can still have cost star, as prerequisites bought along the way are kept.
bool UserData::BuyTechAll(TechType data, int32_t teamID, int32_t mode) {
    return BuyTechChain(*this, data, teamID, mode, 0);
}

int32_t UserData::GetAvailableTechCount(int32_t teamID, int32_t mode) {
    auto side = Team(teamID, mode);
    if (!side) return 0;
    int32_t count = 0;
    // Each pending tech is held against the full balance, not against what is left after the
    // others. With 10 star and three learnable techs at 6 each, the count is 3 although only one
    // can be paid for.
    for (TechType tech : side->_pendingSkills) {
        if (!Tech::IsLearnable(tech, teamID)) continue;
        auto row = Tech::GetTech(tech);
        if (row && side->_star.Value() >= TechCost(*row, *side, teamID)) ++count;
    }
    return count;
}

// ---------------------------------------------------------------- recall refund

int32_t UserData::GetDisposalStar(ShipType type, int32_t teamID) {
    // Worked out from the design that serves the type now, not from the unit being recalled, so a
    // new assignment changes the refund.
    auto design = GetEquippedSpaceship(type);
    if (!design) return 0;
    return Refund(design->_starCost, teamID);
}

int32_t UserData::GetDisposalGas(ShipType type, int32_t teamID) {
    auto design = GetEquippedSpaceship(type);
    // A design that costs no gas returns here, before the sale rate is looked up.
    if (!design || design->_gasCost < 1) return 0;
    return Refund(design->_gasCost, teamID);
}

// Only credits the balances; taking the unit off the map is up to the caller.
void UserData::AddDisposalCost(ShipType type, int32_t teamID, int32_t mode) {
    auto side = Team(teamID, mode);
    if (!side) return;
    Add(side->_star, GetDisposalStar(type, teamID));
    const int32_t gas = GetDisposalGas(type, teamID);
    if (gas > 0) Add(side->_gas, gas);
}

// ---------------------------------------------------------------- counts and score

bool UserData::CanProduceUnit(int32_t teamID, int32_t mode) {
    auto side = Team(teamID, mode);
    // The cap itself is excluded: with a cap of 5, a side with 4 units may build and one with 5
    // may not. A missing side may not build.
    return side && side->GetUnitCount() < side->_maxUnit.Value();
}

int32_t UserData::GetUnitActionable(int32_t mode) {
    auto side = Team(0, mode);
    if (!side) return 0;
    int32_t count = 0;
    for (const auto& unit : side->_unitList)
        if (unit && unit->IsActionable()) ++count;
    return count;
}

std::vector<std::string> UserData::GetMakeSpaceship(int32_t teamID, int32_t mode) {
    std::vector<std::string> ids;
    // Goes through the assigned designs, so there is at most one id per ship type, in the
    // dictionary's order. Ids without a class row are left out, as are classes whose tech the team
    // has not learned.
    for (const auto& [type, id] : _equipmentDict) {
        auto row = ShipModel::GetShip(id);
        if (row && IsLearned(row->_techType, teamID, mode)) ids.push_back(id);
    }
    return ids;
}

void UserData::UpdateScore(const PlayerScores& scores) {
    if (auto side = Team(scores._teamID, GameContext::_gameMode)) side->UpdateScore(scores);
}

}  // namespace QXPackage::Vorlane
