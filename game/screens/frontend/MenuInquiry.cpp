/*
 * Takes the inquiry form from input to mail: the send button checks the address, SendEmail puts a
 * cover over the form and builds the message, and OnSent handles the result. The cover has to be
 * closed on each way out, so missing mail settings also go through OnSent, and the send callback
 * closes it itself when the form no longer exists. A successful send leaves the form by the same
 * path as the back key.
 */
#include "game/screens/frontend/MenuInquiry.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FileManager.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "framework/ui/MenuManager.h"
#include "game/data/PrefServices.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuInquiry) {
    type.BaseType<Menu>();
    type.Method("OnButtonSendEmailWithAttachment", &MenuInquiry::OnButtonSendEmailWithAttachment);
    type.Method("OnBackEvent", &MenuInquiry::OnBackEvent);
}

namespace {

constexpr const char* kCover = "menuCoverDimmTrans";

std::string InputText(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : "";
}

}  // namespace

void MenuInquiry::OnEnable() {
    _sendState.Select(0);
    if (_btnCancel) _btnCancel->SetActive(true);
    if (_tMessage) _tMessage->SetText(Localization::Get("contactDesc"));
    if (_dropDown) {
        _dropDown->options.clear();
        // The text keys count from 1 and the dropdown from 0: value 0 shows contactContents1 and
        // value 5 shows contactContents6.
        for (int i = 1; i <= kCategories; ++i)
            _dropDown->options.push_back({Localization::Get("contactContents" + std::to_string(i)), nullptr});
        _dropDown->SetValueWithoutNotify(0);
        _dropDown->RefreshShownValue();
    }
    if (_inputs) _inputs->SetTextWithoutNotify("");
    // An address used before is offered again; with none stored the field keeps the text it has.
    if (_email && UserData::Instance && !UserData::Instance->_email.empty())
        _email->SetTextWithoutNotify(UserData::Instance->_email);
}

bool MenuInquiry::IsValidEmail(const std::string& email) {
    // One at sign, no white space, a dot after the at sign; the end of the text is
    // its end (a trailing line break does not pass).
    static const std::regex pattern(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)");
    return std::regex_match(email, pattern);
}

void MenuInquiry::OnButtonSendEmailWithAttachment() {
    const std::string address = InputText(_email);
    if (IsValidEmail(address)) {
        // Remembered before the mail goes out, so OnEnable can fill it in again even if sending
        // fails.
        if (UserData::Instance) UserData::Instance->_email = address;
        if (_tMessage) _tMessage->SetText(Localization::Get("contactDesc"));
        SendEmail();
    } else {
        engine::Log::Warning("유효하지 않은 이메일 주소입니다.");
        if (_tMessage) _tMessage->SetText("Invalid email address.");
    }
}

engine::MailMessage MenuInquiry::BuildMail() const {
    engine::MailMessage mail;
    const int category = _dropDown ? _dropDown->value() : 0;
    // The value is checked against the option list before it serves as an index; outside that
    // range, or without a dropdown, the category text is empty and the mail is still built.
    const std::string categoryText = _dropDown && category >= 0 && category < int(_dropDown->options.size())
                                         ? _dropDown->options[category].text
                                         : "";
    mail.subject = "[보르레인] [" + categoryText + "]";
    mail.body = "id : " + PrefServices::Current().inquiryId + "\nver : " + engine::Application::version() +
                "\n e-mail : " + InputText(_email) + "\n" + InputText(_inputs);
    const std::filesystem::path save = std::filesystem::path(FileManager::internalPath()) / "userData.bytes";
    std::ifstream in(save, std::ios::binary);
    // With an empty internal path the file name would be relative to the working directory, so
    // that case counts as no save file. The mail is then returned without an attachment.
    if (!FileManager::internalPath().empty() && in) {
        mail.attachments.push_back(
            {"userData.bytes",
             std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    } else {
        engine::Log::Warning("첨부 파일을 찾을 수 없습니다.");
    }
    return mail;
}

void MenuInquiry::SendEmail() {
    auto* menus = MenuManager::Instance();
    if (menus) menus->OpenMenu<Menu>(kCover);
    _sendState.Select(1);
    if (_btnCancel) _btnCancel->SetActive(false);
    auto settings = engine::MailSettings::Load();
    if (!settings) {
        OnSent({false, -1, "the mail settings are incomplete"});
        return;
    }
    // Built before the asynchronous send starts, so the mail holds the form's text as it is now
    // and the form is not read later.
    engine::MailMessage mail = BuildMail();
    engine::Log::Info("메일 전송 시작...");
    engine::Ref<MenuInquiry> self(this);
    engine::SmtpMail::SendAsync(std::move(*settings), std::move(mail), [self](engine::MailResult result) {
        if (self) {
            self->OnSent(result);
        } else if (auto* menus = MenuManager::Instance()) {
            menus->CloseMenu<Menu>(kCover);
        }
    });
}

void MenuInquiry::OnSent(const engine::MailResult& result) {
    if (result.ok) {
        engine::Log::Info("메일 전송 완료!");
        OnBackEvent();
    } else {
        engine::Log::Error("메일 전송 실패: " + result.message);
    }
    // Runs after success and failure alike; on success the form has already been told to leave.
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<Menu>(kCover);
}

// In the start scene the form is hidden directly; elsewhere the state machine is asked to leave
// it.
void MenuInquiry::OnBackEvent() {
    if (_isinStartScene)
        sceneObject()->SetActive(false);
    else
        FsmEntity::SendEvent("BACK");
}

}  // namespace QXPackage::Vorlane
