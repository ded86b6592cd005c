// Tutorial actions at their edges: credit only where the balance falls short,
// a second message restarting the label, a slide that holds its step only when
// asked, a delay whose object goes away never reporting, and named-element
// actions that report done whatever the name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../FrameworkWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/IWallet.h"
#include "framework/ObservableDouble.h"
#include "framework/Wallet.h"
#include "framework/ui/TuaAddCredit.h"
#include "framework/ui/TuaClickNamedBtn.h"
#include "framework/ui/TuaDelay.h"
#include "framework/ui/TuaDestroyUI.h"
#include "framework/ui/TuaRichTextMessage.h"
#include "framework/ui/TuaUIMove.h"

namespace fwtest {
namespace {

using namespace QXPackage;

// Lends its three balances to the wallet by reference, so a test sets and reads the same objects
// the wallet works on.
struct Balances : IWallet {
    ObservableDouble point, cash, mileage;
    ObservableDouble& Point() override { return point; }
    ObservableDouble& CashPoint() override { return cash; }
    ObservableDouble& Mileage() override { return mileage; }
};

// Each call makes a new object, so two actions in one test can run or be switched off
// independently of each other.
template <class T>
T* Action(const std::string& name = "step") {
    return engine::SceneObject::Create(name)->AddComponent<T>();
}

TEST(TutorialActions, CreditGoesOnlyWhereTheBalanceFallsShort) {
    FrameworkWorld w;
    auto balances = std::make_shared<Balances>();
    Wallet::Instance = std::make_shared<Wallet>(balances);
    // The cost is 500 points. Against 200 the whole 500 is added, giving 700 rather than a top-up
    // to exactly 500; against 600 nothing is added.
    for (auto [before, after] : {std::pair{200.0, 700.0}, std::pair{600.0, 600.0}}) {
        balances->point.SetValue(before);
        auto* credit = Action<TuaAddCredit>();
        credit->addCredit = {Cost(CostType::Point, 500)};
        bool done = false;
        // No frame runs before the check, so the action has to report before Next returns.
        credit->Next([&](bool d) { done = d; });
        EXPECT_TRUE(done);
        EXPECT_EQ(balances->point.Value(), after) << before;
    }
    // The instance is static and outlives the test, so this reset sets up the case without a
    // wallet and also keeps these balances out of later tests.
    Wallet::Instance.reset();
    bool done = false;
    Action<TuaAddCredit>()->Next([&](bool d) { done = d; });
    EXPECT_TRUE(done);  // no wallet: nothing, still done
}

TEST(TutorialActions, ASecondMessageRestartsTheLabel) {
    FrameworkWorld w;
    auto* label = engine::SceneObject::Create("label")->AddComponent<engine::Text>();
    auto* first = Action<TuaRichTextMessage>("m1");
    first->text = label;
    first->textCode = "first message text";
    auto* second = Action<TuaRichTextMessage>("m2");
    second->text = label;
    second->textCode = "second";
    first->Next(nullptr);
    // Long enough for some characters to appear, too short for all 18 of the first message.
    w.h.StepSeconds(0.2f);
    std::string partial = label->text;
    EXPECT_FALSE(partial.empty());
    EXPECT_NE(partial, "first message text");
    second->Next(nullptr);
    // Enough time for the six characters of "second". Had the first typing gone on, it would have
    // written over them by now.
    w.h.StepSeconds(0.6f);
    EXPECT_EQ(label->text, "second");  // the first typing no longer writes into it
}

TEST(TutorialActions, ASlideHoldsItsStepOnlyWhenAsked) {
    FrameworkWorld w;
    auto* ui = engine::SceneObject::Create("ui")->AddComponent<engine::RectTransform>();
    auto* move = Action<TuaUIMove>();
    move->ui = ui;
    move->duration = 0.3f;
    // Delay and slide take 0.2 + 0.3 = 0.5 s together, so the 0.6 s step below runs past the end
    // of both.
    move->startDelay = 0.2f;
    move->targetPos = {100, 50};
    int reports = 0;
    move->Next([&](bool) { ++reports; });
    EXPECT_EQ(reports, 1);  // at once, before the slide
    w.h.StepSeconds(0.6f);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(ui->anchoredPosition, glm::vec2(100, 50));

    move->endCallOnTweenEnd = true;
    move->targetPos = {0, 0};
    reports = 0;
    move->Next([&](bool) { ++reports; });
    w.h.StepSeconds(0.4f);
    EXPECT_EQ(reports, 0);  // delay plus part of the slide
    // 0.6 s in total is past the 0.5 s end, so the held report has come, and only once.
    w.h.StepSeconds(0.2f);
    EXPECT_EQ(reports, 1);
}

TEST(TutorialActions, ADelayWhoseObjectGoesAwayNeverReports) {
    FrameworkWorld w;
    auto* delay = Action<TuaDelay>();
    delay->waitTime = 2;
    int reports = 0;
    delay->Next([&](bool) { ++reports; });
    w.h.StepSeconds(1.0f);
    delay->sceneObject()->SetActive(false);
    // 1 s before the switch-off and 2 s after it make 3 s, well past the 2 s wait.
    w.h.StepSeconds(2.0f);
    EXPECT_EQ(reports, 0);

    delay->sceneObject()->SetActive(true);
    delay->Next([&](bool) { ++reports; });
    // The wait starts over in full. A count of 1 also shows that the abandoned first callback did
    // not fire along with the new one.
    w.h.StepSeconds(2.1f);
    EXPECT_EQ(reports, 1);
}

TEST(TutorialActions, NamedElementActionsReportDoneForUnknownNames) {
    FrameworkWorld w;
    int reports = 0;
    auto* click = Action<TuaClickNamedBtn>();
    click->btnName = "bMissing";
    // A report of false would add 0, so the total of 2 needs reports that say done.
    click->Next([&](bool d) { reports += d; });
    auto* destroy = Action<TuaDestroyUI>();
    destroy->uiName = "uiMissing";
    destroy->Next([&](bool d) { reports += d; });
    EXPECT_EQ(reports, 2);
}

}  // namespace
}  // namespace fwtest
