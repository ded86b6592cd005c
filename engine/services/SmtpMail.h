// Mail through an SMTP server (libcurl): STARTTLS is required, the server's
// certificate and host name are verified, and the account's credentials go out
// only inside TLS. The settings (host, port, account, password, sender, and an
// optional CA file) come from "mail.json" in the user's config directory or
// from the environment (<prefix>_MAIL_HOST, _PORT, _ACCOUNT, _PASSWORD, _SENDER,
// _CA_FILE), never from the game's files; the password is never logged. The
// message goes to the account itself: nothing a player types picks the
// recipient, and header texts lose their line breaks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct MailSettings {
    std::string host;
    int port = 587;
    std::string account;
    std::string password;
    std::string sender;
    std::string caFile;  // empty: the system's certificate authorities

    // The settings file, each key overridden by its environment variable; none
    // (with a log line naming each missing key) when host, account, password or
    // sender is missing or the port is not a port.
    static std::optional<MailSettings> Load();
    static std::filesystem::path FilePath();
};

struct MailAttachment {
    std::string filename;
    std::vector<uint8_t> bytes;
    std::string mimeType = "application/octet-stream";
};

struct MailMessage {
    std::string subject;  // UTF-8
    std::string body;     // UTF-8 text
    std::vector<MailAttachment> attachments;
};

struct MailResult {
    bool ok = false;
    int code = 0;  // libcurl's code; 0 on success
    std::string message;
};

class SmtpMail {
public:
    // The whole message as sent: headers (UTF-8 subject as an encoded word), the
    // body as base64 text, each attachment as a base64 MIME part.
    static std::string BuildMime(const MailSettings& settings, const MailMessage& message,
                                 const std::string& boundary = "mail-part-boundary");
    // Sends and waits (any thread).
    static MailResult Send(const MailSettings& settings, const MailMessage& message);
    // Sends on a worker thread; done runs on the main thread.
    static void SendAsync(MailSettings settings, MailMessage message, std::function<void(MailResult)> done);
    // Waits until every started send has ended (tests, the stop).
    static void WaitForSends();
};

}  // namespace engine
