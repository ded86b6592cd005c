/*
 * Builds a mail from an error report and passes it to the SMTP client with the loaded mail
 * settings. Without settings, done is called before SendAsync returns; otherwise it is called from
 * the client's completion.
 */
#include "game/world/SmtpErrorReportMail.h"

#include <fstream>
#include <iterator>

#include "engine/services/SmtpMail.h"

namespace QXPackage::Vorlane {

void SmtpErrorReportMail::SendAsync(const ErrorReportMessage& message,
                                    std::function<void(const std::string& error)> done) {
    auto settings = engine::MailSettings::Load();
    if (!settings) {
        if (done) done("the mail settings are incomplete");
        return;
    }
    engine::MailMessage mail;
    mail.subject = message.subject;
    mail.body = message.body;
    if (message.attachmentPath) {
        std::ifstream in(*message.attachmentPath, std::ios::binary);
        // A file that cannot be opened is left out and the report still goes, without an
        // attachment.
        if (in)
            mail.attachments.push_back(
                {"userData.bytes",
                 std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    engine::SmtpMail::SendAsync(std::move(*settings), std::move(mail),
                                [done = std::move(done)](engine::MailResult r) {
                                    if (done) done(r.ok ? "" : r.message);
                                });
}

}  // namespace QXPackage::Vorlane
