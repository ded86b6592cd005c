// The consent check's country test ("GB" asks, "us" and "" do not, a failed
// query counts as ""), the quit plug-in, and the unused network stub's room join.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/services/AndroidBridge.h"
#include "engine/testing/Harness.h"
#include "framework/ui/AppQuit.h"
#include "framework/ui/NativeUtility.h"
#include "framework/ui/NetworkBase.h"

namespace {

using namespace QXPackage;

class NativeUtilityTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::AndroidBridge::ResetState();
        engine::Application::ResetState();
        NetworkBase::ResetState();
    }
    engine::testing::Harness h;
};

TEST_F(NativeUtilityTest, ConsentIsAskedOnlyForListedCountries) {
    struct Case {
        std::optional<std::string> network;
        bool asks;
    } cases[] = {
        {"GB", true},  {"gb", true}, {"de", true}, {"li", true},          {"us", false},
        {"kr", false}, {"", false},  {"g", false}, {std::nullopt, false},
    };
    for (auto& c : cases) {
        engine::AndroidBridge::SetNetworkCountry(c.network);
        h.log.Clear();
        EXPECT_EQ(NativeUtility::CheckLanguageCode(), c.asks) << c.network.value_or("(failed)");
        EXPECT_TRUE(h.log.Contains("디바이스 국가 코드 : " + c.network.value_or("")));
    }
    // The log is cleared for each row, so it now holds only the last one. The failed query must
    // therefore stay at the end of the table.
    EXPECT_TRUE(h.log.Contains("could not be read"));
    for (auto code : NativeUtility::gdpr) EXPECT_TRUE(NativeUtility::CheckGDPR(std::string(code))) << code;
}

TEST_F(NativeUtilityTest, QuitGoesThroughThePlugin) {
    AppQuit::Quit();
    EXPECT_EQ(engine::AndroidBridge::exitCalls(), 1);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(NativeUtilityTest, JoinRoomAnswersAtOnceOfflineAndWaitsInOfflineMode) {
    std::vector<std::tuple<bool, int, int>> answers;
    auto cb = [&answers](bool ok, int room, int ch) { answers.emplace_back(ok, room, ch); };
    int raised = 0;
    NetworkBase::onJoinRoom += QXListener<>(this, [&raised] { ++raised; });
    // Outside offline mode the callback runs inside the call with false and zeros, and onJoinRoom
    // is not raised.
    NetworkBase::JoinRoom(cb);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_tuple(false, 0, 0));
    EXPECT_EQ(raised, 0);

    NetworkBase::SetOfflineMode(true);
    // Now the event is raised and the callback is held until OnJoinRoom brings the result, so the
    // count of answers stays at 1.
    NetworkBase::JoinRoom(cb);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(answers.size(), 1u);
    NetworkBase::OnJoinRoom(true, 4, 9);
    NetworkBase::OnJoinRoom(true, 5, 9);  // the callback answers once
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], std::make_tuple(true, 4, 9));
}

}  // namespace
