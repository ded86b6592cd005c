/*
 * Builds the ship colours and materials of the teams, sums the extra turns, and passes rewards and
 * purchased modules on to the wallet and the saved progress. InitShipMat reads the palette from
 * the tuning and the player's choice from the options, and fills four lists that share one index,
 * the team. Tuning, options, flags, wallet and saved progress are each checked for null, so a call
 * made without them falls back or logs an error. The static members are one set for the whole
 * program, not one per object.
 */
#include "game/data/GameState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Flag.h"
#include "framework/Pref.h"
#include "framework/Wallet.h"
#include "game/data/PlanetData.h"
#include "game/data/PrefGame.h"
#include "game/data/PrefStandard.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

std::shared_ptr<engine::Texture> GameState::_CaptureBackground;
QXAction<UnitData*> GameState::_OnShipModuleListChange;
QXAction<> GameState::_OnPurchaseShipListChange;
QXAction<> GameState::_OnNewModulePurchased;
QXAction<ShipType> GameState::_OnShipAssigned;
std::shared_ptr<PlanetData> GameState::_starLinkTargetPlanet;
std::vector<engine::Ref<GridMover>> GameState::_starLinkConnectedShip;
QXAction<> GameState::_OnStarLinkConnectiedShipListChange;
QXAction<GridMover*> GameState::_OnShipPromotionLevelUp;
QXAction<GridMover*> GameState::_OnShipHpChange;
Point GameState::_starLinkPoint;
bool GameState::_stageClear = false;
bool GameState::_endGame = false;
std::shared_ptr<PlanetData> GameState::_planetUp;

namespace {

// A copy of the original material tinted towards the team colour.
std::shared_ptr<engine::Material> TintedCopy(const std::shared_ptr<engine::Material>& original,
                                             const engine::Color& pull, float weight,
                                             const engine::Color& colour) {
    // Each call makes a new Material, so every team has its own to colour; without an original a
    // default one stands in and the lists keep one entry per team.
    auto mat =
        original ? std::make_shared<engine::Material>(*original) : std::make_shared<engine::Material>();
    float w = std::clamp(weight, 0.0f, 1.0f);
    // Weight 0 leaves the team colour and weight 1 gives the pull colour: red 0.2 with pull 1.0
    // and weight 0.25 becomes 0.2 + 0.8 x 0.25 = 0.4.
    engine::Color tint{colour.r + (pull.r - colour.r) * w, colour.g + (pull.g - colour.g) * w,
                       colour.b + (pull.b - colour.b) * w, colour.a + (pull.a - colour.a) * w};
    mat->SetColor("_NewColor", tint);
    mat->SetColor("_TeamColor", tint);  // what the team-colour shader tints with
    return mat;
}

}  // namespace

void GameState::InitShipMat() {
    // Clearing first lets a repeated call rebuild the lists instead of appending to them; without
    // a palette they stay empty.
    _teamColor.clear();
    _teamMat.clear();
    _teamWardenMat.clear();
    _teamColorIndex.clear();
    auto tuning = Pref<PrefGame>::Instance();
    if (!tuning || tuning->_teamColors.empty()) {
        engine::Log::Error("GameState.InitShipMat: no team colour palette");
        return;
    }
    const auto& palette = tuning->_teamColors;
    int32_t n = int32_t(palette.size());
    auto options = Pref<PrefStandard>::Instance();
    int32_t c = options ? options->teamColorId : 0;
    if (c < 0 || c >= n) {
        engine::Log::Warningf("GameState.InitShipMat: team colour {} is outside the palette of {}; using 0",
                              c, n);
        c = 0;
    }
    // With c inside the palette no sum is negative, and the modulo makes each a valid index: 16
    // colours and c = 5 give 5, 13, 1, 15, 9, 3.
    _teamColorIndex = {c, (c + 8) % n, (c + 12) % n, (c + 10) % n, (c + 4) % n, (c + 14) % n};
    for (int32_t index : _teamColorIndex) _teamColor.push_back(palette[size_t(index)]);
    for (const engine::Color& colour : _teamColor) {
        _teamMat.push_back(TintedCopy(tuning->_matShipOriginal, tuning->_matShipOriginalColor,
                                      tuning->_matShipOriginalColorWeight, colour));
        _teamWardenMat.push_back(TintedCopy(tuning->_matWardenOriginal, tuning->_matWardenOriginalColor,
                                            tuning->_matWardenOriginalColorWeight, colour));
    }
}

int32_t GameState::GetTurnBonus() const {
    auto tuning = Pref<PrefGame>::Instance();
    if (!tuning) return 0;
    int32_t sum = 0;
    auto flags = Flag::Instance;
    for (const auto& bonus : tuning->_flagBonus) {
        if (bonus._turnBonus <= 0) continue;
        // Bonuses add up: set flags worth 1 and 2 give 3. Without a flag store the sum stays 0.
        if (flags && flags->GetFlag(bonus._flagId) > 0) sum += bonus._turnBonus;
    }
    return sum;
}

void GameState::GetRewardPack(const RewardPack& pack) {
    if (pack.goodCost.empty()) return;
    if (auto wallet = Wallet::Instance)
        wallet->AddCredit(pack.goodCost);
    else
        engine::Log::Error("GameState.GetRewardPack: no wallet");
}

void GameState::PurchaseModule(const std::string& moduleId) {
    if (auto user = UserData::Instance) {
        auto& owned = user->_modulePurchased;
        if (std::find(owned.begin(), owned.end(), moduleId) == owned.end()) owned.push_back(moduleId);
    } else {
        engine::Log::Error("GameState.PurchaseModule: no saved progress");
    }
    // Raised after the list is updated, and also when the module was already owned, so it does not
    // prove a new entry.
    _OnNewModulePurchased.Raise();
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::GameState) {
    type.BaseType<QXPackage::ModelStable<>>();
}
