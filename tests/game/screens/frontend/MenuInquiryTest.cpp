// The inquiry form and the consent notice: which addresses pass, the mail the
// form builds (subject by category, body with the game's id, the save file
// attached when there is one), a refused address, a send without mail settings,
// the back key in and out of the title scene; agreeing to and declining the
// consent notice.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/services/Prefs.h"
#include "framework/FileManager.h"
#include "game/data/PrefServices.h"
#include "game/screens/frontend/MenuGDPR.h"
#include "game/screens/frontend/MenuInquiry.h"
#include "tests/game/SavingFixture.h"

using namespace gametest;

namespace {

// Wires a MenuInquiry by hand on an inactive root, then drives it through its input fields and
// buttons as a player would. Open() activates the root, which resets the form and loads the kept
// address, so a test sets the user's address first and types into the fields afterwards.
// BuildMail() and the send button read those fields at the time of the call. The PrefServices
// instance is shared between tests, so TearDown clears it through the small access struct here.
struct ServicesAccess : PrefServices {
    static void Clear() { SetInstance(nullptr); }
};

class Inquiry : public SavingFixture {
protected:
    void SetUp() override {
        // The mail settings are unset so that a machine with its own mail account behaves like one
        // without, and the send test ends at the missing host instead of posting a mail.
        SavingFixture::SetUp();
        for (const char* e : {"VORLANE_MAIL_HOST", "VORLANE_MAIL_ACCOUNT", "VORLANE_MAIL_PASSWORD",
                              "VORLANE_MAIL_SENDER", "VORLANE_MAIL_PORT"})
            unsetenv(e);
        FreshUser();
        auto* root = engine::SceneObject::Create("MenuInquiry");
        // Stays inactive until the fields below are set, because activation runs the form's
        // opening code, which uses them.
        root->SetActive(false);
        form = root->AddComponent<MenuInquiry>();
        form->_dropDown =
            engine::SceneObject::Create("Category", root->transform())->AddComponent<engine::Dropdown>();
        form->_email =
            engine::SceneObject::Create("Email", root->transform())->AddComponent<engine::InputField>();
        form->_inputs =
            engine::SceneObject::Create("Body", root->transform())->AddComponent<engine::InputField>();
        form->_tMessage =
            engine::SceneObject::Create("Message", root->transform())->AddComponent<engine::Text>();
        form->_btnCancel = engine::SceneObject::Create("Cancel", root->transform());
        send = engine::SceneObject::Create("Send", root->transform());
        sending = engine::SceneObject::Create("Sending", root->transform());
        // The order matters: entry 0 is the editing state and entry 1 the sending state.
        form->_sendState.objList = {engine::Ref<engine::SceneObject>(send),
                                    engine::Ref<engine::SceneObject>(sending)};
    }
    void TearDown() override {
        // A test may have registered services with its own inquiry id; left in place, that id
        // would appear in the next test's mail.
        ServicesAccess::Clear();
        SavingFixture::TearDown();
    }
    void Open() {
        form->sceneObject()->SetActive(true);
        h.Step();
    }

    MenuInquiry* form = nullptr;
    engine::SceneObject* send = nullptr;
    engine::SceneObject* sending = nullptr;
};

TEST_F(Inquiry, OnlyAnAddressWithOneAtSignAndADottedDomainPasses) {
    struct Case {
        const char* address;
        bool valid;
    };
    // The whole string has to match. A line break at either end is refused, which a pattern using
    // a loose end anchor would let through, and so are a space anywhere, a second at sign, and a
    // domain that starts with its dot.
    const std::vector<Case> cases = {
        {"a@b.c", true},    {"pilot.one@mail.example.com", true},
        {"a@bc", false},    {"a b@c.d", false},
        {"a@b@c.d", false}, {"a@@b.c", false},
        {"a@b.c\n", false}, {"\na@b.c", false},
        {"", false},        {"@b.c", false},
        {"a@b.c ", false},  {"a@.c", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuInquiry::IsValidEmail(c.address), c.valid) << "'" << c.address << "'";
}

TEST_F(Inquiry, OpeningResetsTheFormAndTakesTheKeptAddress) {
    // Both values are set before Open(): the kept address has to be copied in, and the old text
    // has to be wiped.
    user->_email = "kept@example.com";
    form->_inputs->setText("old text");
    Open();
    ASSERT_EQ(form->_dropDown->options.size(), 6u);
    // The options come out as their text keys, numbered from 1, so option 0 is contactContents1.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(form->_dropDown->options[i].text, "contactContents" + std::to_string(i + 1));
    EXPECT_EQ(form->_dropDown->value(), 0);
    EXPECT_EQ(form->_inputs->text(), "");
    EXPECT_EQ(form->_email->text(), "kept@example.com");
    EXPECT_EQ(form->_tMessage->text, "contactDesc");
    EXPECT_TRUE(send->activeSelf());
    EXPECT_FALSE(sending->activeSelf());
    EXPECT_TRUE(form->_btnCancel->activeSelf());
}

TEST_F(Inquiry, TheMailNamesTheCategoryTheGameAndTheAddressAndCarriesTheSave) {
    Open();
    // Option 1 is the second category, which is why the subject carries contactContents2.
    form->_dropDown->setValue(1);
    form->_email->setText("pilot@example.com");
    form->_inputs->setText("My fleet froze.");
    auto mail = form->BuildMail();
    EXPECT_EQ(mail.subject, "[보르레인] [contactContents2]");
    EXPECT_EQ(mail.body, "id : dlwrvi\nver : " + engine::Application::version() +
                             "\n e-mail : pilot@example.com\nMy fleet froze.");
    EXPECT_TRUE(mail.attachments.empty()) << "no save file yet";
    EXPECT_TRUE(h.log.Contains("첨부 파일을 찾을 수 없습니다."));

    // The stream is a temporary, closed at the end of this statement, so the four bytes are on
    // disk before BuildMail() looks for the file.
    std::ofstream(std::filesystem::path(QXPackage::FileManager::internalPath()) / "userData.bytes") << "SAVE";
    auto ids = std::make_shared<PrefServices>();
    ids->inquiryId = "other-id";
    // Init() has to follow the change of id. The open form needs no reopening, since the body is
    // built anew on each call.
    ids->Init();
    mail = form->BuildMail();
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].filename, "userData.bytes");
    EXPECT_EQ(std::string(mail.attachments[0].bytes.begin(), mail.attachments[0].bytes.end()), "SAVE");
    EXPECT_EQ(mail.body.substr(0, 15), "id : other-id\nv") << "the id is a setting";
}

TEST_F(Inquiry, ARefusedAddressSendsNothingAndAMissingSettingLeavesTheFormSending) {
    Open();
    // Emptied first, so that a refused address written to the user would show up below.
    user->_email = "";
    form->_email->setText("a@b.c\n");
    form->OnButtonSendEmailWithAttachment();
    EXPECT_EQ(form->_tMessage->text, "Invalid email address.");
    EXPECT_TRUE(h.log.Contains("유효하지 않은 이메일 주소입니다."));
    EXPECT_EQ(user->_email, "");
    EXPECT_TRUE(send->activeSelf()) << "still editing";

    form->_email->setText("pilot@example.com");
    form->OnButtonSendEmailWithAttachment();
    // The address is kept before the mail goes out, so it stays with the user although this send
    // fails.
    EXPECT_EQ(user->_email, "pilot@example.com");
    EXPECT_TRUE(h.log.Contains("mail: the setting 'host' is missing"));
    EXPECT_TRUE(h.log.Contains("메일 전송 실패: the mail settings are incomplete"));
    EXPECT_TRUE(sending->activeSelf());
    EXPECT_FALSE(form->_btnCancel->activeSelf()) << "the player leaves with the back key";
}

TEST_F(Inquiry, BackInTheTitleSceneHidesTheForm) {
    Open();
    form->_isinStartScene = true;
    form->OnBackEvent();
    EXPECT_FALSE(form->sceneObject()->activeSelf());
}

TEST_F(Inquiry, TheConsentAnswerIsStoredAndDecliningQuits) {
    auto* notice = engine::SceneObject::Create("GDPR")->AddComponent<MenuGDPR>();
    notice->ButtonAct_Agree();
    // The default of -1 differs from both answers, so an answer that was not stored cannot pass
    // for one.
    EXPECT_EQ(engine::Prefs::GetInt("checkForGDPR", -1), 1);
    EXPECT_FALSE(notice->sceneObject()->activeSelf());
    // Checked before declining, because the decline below raises this flag.
    EXPECT_FALSE(engine::Application::quitRequested());
    notice->ButtonAct_Disargee();
    EXPECT_EQ(engine::Prefs::GetInt("checkForGDPR", -1), 0) << "asked again at the next start";
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
