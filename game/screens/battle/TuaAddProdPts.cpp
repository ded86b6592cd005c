/*
 * Reports the tutorial step first and adds the stars afterwards, so a missing user, game or side
 * leaves the step reported but changes no stars.
 */
#include "game/screens/battle/TuaAddProdPts.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/HexaPlayData.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(TuaAddProdPts) {}

void TuaAddProdPts::Next(EndCallback endCallback) {
    _endCallback = std::move(endCallback);
    Report(_endCallback);
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    auto side = game ? game->GetTeam(0) : nullptr;
    if (!side) return;
    // The whole amount is added, not a top-up: with addProdPts 5, 3 stars become 8, while 5 stays
    // 5.
    if (onlyAddIfLower && side->_star.Value() >= addProdPts) return;
    side->_star.SetValue(side->_star.Value() + addProdPts);
}

}  // namespace QXPackage::Vorlane
