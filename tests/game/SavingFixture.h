// The game world of GameFixture with what the saved progress needs: class rows
// of design 1 for the nine ship types, a fixed wall clock (2026-05-10 14:30),
// the files directory of the harness, and the framework services and save-file
// state reset around each test.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "GameFixture.h"
#include "engine/core/DateTime.h"
#include "engine/core/Paths.h"
#include "framework/DayPass.h"
#include "framework/FileManager.h"
#include "framework/Flag.h"
#include "framework/Wallet.h"
#include "game/data/GameCoreState.h"

namespace gametest {

inline const std::vector<ShipType> kNineTypes = {
    ShipType::Observer, ShipType::WardenKiller, ShipType::Patrol,   ShipType::Patrol2, ShipType::Fighter,
    ShipType::Fighter2, ShipType::Cruiser,      ShipType::Cruiser2, ShipType::Warden};

// 2026-05-10 as an OLE Automation date.
constexpr double kToday = 46152.0;

struct CoreAccess : GameCoreState {
    static void Clear() {
        SetInstance(nullptr);
        SetOriginalModel(nullptr);
    }
};

inline void ResetSavingState() {
    QXPackage::FileManager::ResetState();
    QXPackage::FileManager::SetFallbackPath("");
    QXPackage::Wallet::Instance.reset();
    QXPackage::Flag::Instance.reset();
    QXPackage::DayPass::_dayPass.reset();
    GameState::_OnShipAssigned.RemoveAllListener();
    GameState::_OnPurchaseShipListChange.RemoveAllListener();
    GameCoreState::onUserDataSaveEnter.RemoveAllListener();
    GameCoreState::onUserDataSaveExit.RemoveAllListener();
    GameCoreState::inTutorial = nullptr;
    GameController::_myWarden.clear();
    GameController::_enemyWarden.clear();
}

class SavingFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ResetSavingState();
        engine::WallClock::SetProvider([] { return engine::DateTime::FromCivil(2026, 5, 10, 14, 30, 0); });
        // Only what a test puts there: not the default progress the build makes.
        engine::Paths::SetGeneratedResourceDir(h.dir() / "generated");
        for (ShipType type : kNineTypes) {
            auto row = Ship(type, 1, 100, 10, 5);
            row->_starCost = 20 + int32_t(type);
            row->_gasCost = int32_t(type) % 3;
        }
    }
    void TearDown() override {
        if (auto core = QXPackage::ModelStable<GameCoreState>::Instance()) core->WaitForSaveWorker();
        CoreAccess::Clear();
        ResetSavingState();
        engine::WallClock::SetProvider(nullptr);
        engine::Paths::SetGeneratedResourceDir({});
        GameFixture::TearDown();
    }

    // A fresh record through its start-up defaults, as the live one.
    std::shared_ptr<UserData> FreshUser() {
        user = std::make_shared<UserData>();
        UserData::Instance = user;
        user->Init();
        return user;
    }

    std::filesystem::path SaveDir() const { return engine::Paths::DataDir(); }
};

}  // namespace gametest
