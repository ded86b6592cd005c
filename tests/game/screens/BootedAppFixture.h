// The app booted headless as it starts on the device, on the shipped data: no
// window, no external addresses opened, a network country that asks for no
// consent notice, and the start-up hooks run up to the title page. The walk
// tests of the front end, the hangar and a whole chapter start here and tap
// their way on. `Base` is the test base (a parameterised test passes its own).
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/StartupHooks.h"
#include "engine/services/AndroidBridge.h"
#include "engine/testing/Harness.h"
#include "framework/ui/Menu.h"
#include "game/data/GameCoreState.h"

namespace bootedapp {

// Whether the menu of that kind stands open (its opening tween done).
template <class M>
bool Live() {
    M* m = M::Instance();
    return m && m->_MenuLifeStep() == QXPackage::MenuLifeStep::Live;
}

template <class Base = ::testing::Test>
class BootedApp : public Base {
protected:
    void SetUp() override {
        engine::Application::setHeadless(true);
        engine::Application::setUrlOpenerEnabled(false);
        engine::AndroidBridge::SetNetworkCountry("us");
        engine::StartupHooks::Boot("Boot");
    }
    void TearDown() override {
        // A save still writing would outlive the test's data folder.
        if (auto core = QXPackage::Vorlane::GameCoreState::Instance()) core->WaitForSaveWorker();
        engine::AndroidBridge::ResetState();
    }

    engine::testing::Harness h;
};

}  // namespace bootedapp
