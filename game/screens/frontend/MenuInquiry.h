// The inquiry form: a category, the player's address and a message, mailed to
// the game's own account with the save file attached. While it sends, the
// cancel button hides; a failure is only logged and the form stays sending.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/services/SmtpMail.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabSelectValue.h"

namespace QXPackage::Vorlane {

class MenuInquiry : public MenuWithTween<MenuInquiry>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuInquiry";
    static constexpr int kCategories = 6;

    bool _isinStartScene = false;
    engine::Ref<engine::Dropdown> _dropDown;
    engine::Ref<engine::InputField> _email;
    engine::Ref<engine::InputField> _inputs;
    engine::Ref<engine::Text> _tMessage;
    engine::Ref<engine::SceneObject> _btnCancel;
    TabSelectValue _sendState;

    void OnEnable() override;
    void OnButtonSendEmailWithAttachment();
    static bool IsValidEmail(const std::string& email);
    void SendEmail();
    void OnBackEvent() override;

    // The mail as SendEmail builds it from the form.
    engine::MailMessage BuildMail() const;

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuInquiry>::Fields(v);
        v("_isinStartScene", _isinStartScene);
        v("_dropDown", _dropDown);
        v("_email", _email);
        v("_inputs", _inputs);
        v("_tMessage", _tMessage);
        v("_btnCancel", _btnCancel);
        v("_sendState", _sendState);
    }

private:
    void OnSent(const engine::MailResult& result);
};

}  // namespace QXPackage::Vorlane
