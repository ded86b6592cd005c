/*
 * Turns a message into MIME text and sends it over SMTP with libcurl. Load gathers the settings,
 * BuildMime writes the text, and Send blocks while libcurl pulls that text through ReadPayload.
 * SendAsync runs Send on a detached thread and posts the result back through Runtime. A
 * mutex-guarded count of running sends lets WaitForSends block until the last thread has reported.
 */
#include "engine/services/SmtpMail.h"

#include <curl/curl.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/services/Base64.h"

namespace engine {
namespace {

// Counts the asynchronous sends only; a direct call to Send is not included.
struct Sends {
    std::mutex lock;
    std::condition_variable idle;
    int running = 0;
};

Sends& S() {
    static Sends s;
    return s;
}

// Header texts are one line: a line break would start a header of its own.
std::string OneLine(std::string text) {
    // Each break character becomes a space of its own, so the length is kept: a CR LF pair turns
    // into two spaces.
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

// Cuts the base64 text into lines of at most 76 characters, the MIME limit. For example, 114 bytes
// encode to 152 characters and give two full lines. Empty data gives no line at all.
std::string Base64Lines(std::span<const uint8_t> data) {
    const std::string flat = Base64::Encode(data);
    std::string out;
    for (size_t i = 0; i < flat.size(); i += 76) out += flat.substr(i, 76) + "\r\n";
    return out;
}

std::string Base64Of(const std::string& text) {
    return Base64::Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

struct Payload {
    std::string data;
    size_t offset = 0;
};

// The read callback for libcurl, called until it returns 0, which marks the end of the mail. With
// 100 bytes left and room for 64, successive calls return 64, 36 and 0.
size_t ReadPayload(char* buffer, size_t size, size_t count, void* user) {
    auto* p = static_cast<Payload*>(user);
    const size_t room = size * count;
    const size_t n = std::min(room, p->data.size() - p->offset);
    std::memcpy(buffer, p->data.data() + p->offset, n);
    p->offset += n;
    return n;
}

bool ValidPort(long port) {
    return port > 0 && port < 65536;
}

}  // namespace

std::filesystem::path MailSettings::FilePath() {
    return Paths::ConfigDir() / "mail.json";
}

std::optional<MailSettings> MailSettings::Load() {
    MailSettings s;
    nlohmann::json file = nlohmann::json::object();
    std::error_code ec;
    // The error_code overload does not throw: a path that cannot be checked counts as no file.
    if (std::filesystem::exists(FilePath(), ec)) {
        std::ifstream in(FilePath());
        // With exceptions off, bad JSON comes back as a discarded value, tested on the next line.
        file = nlohmann::json::parse(in, nullptr, false);
        if (file.is_discarded() || !file.is_object()) {
            Log::Warning("mail: the settings file does not read; only the environment is used");
            file = nlohmann::json::object();
        }
    }
    // A variable that is set wins even when it is empty, which hides the file's value. From the
    // file, strings and integers are accepted, so the port may be 587 or "587"; other JSON types
    // read as empty.
    auto value = [&](const char* key, const char* env) -> std::string {
        if (const char* e = std::getenv(AppIdentity::EnvName(env).c_str())) return e;
        auto it = file.find(key);
        if (it != file.end() && it->is_string()) return it->get<std::string>();
        if (it != file.end() && it->is_number_integer()) return std::to_string(it->get<long>());
        return "";
    };
    s.host = value("host", "MAIL_HOST");
    s.account = value("account", "MAIL_ACCOUNT");
    s.password = value("password", "MAIL_PASSWORD");
    s.sender = value("sender", "MAIL_SENDER");
    s.caFile = value("caFile", "MAIL_CA_FILE");
    const std::string port = value("port", "MAIL_PORT");
    // Problems are collected here instead of returning at once, so that one call logs all of them.
    bool ok = true;
    if (!port.empty()) {
        char* end = nullptr;
        const long p = std::strtol(port.c_str(), &end, 10);
        // The whole text must be consumed: "587x" stops at the x and is refused, and "70000" fails
        // the range check. An empty port never gets here and keeps the default.
        if (!end || *end != '\0' || !ValidPort(p)) {
            Log::Warning("mail: the setting 'port' is not a port number");
            ok = false;
        } else {
            s.port = static_cast<int>(p);
        }
    }
    // Only the key is logged, not its value, as one of these is the password. caFile is absent
    // from the list because it may be empty.
    for (auto [key, text] : {std::pair{"host", &s.host}, std::pair{"account", &s.account},
                             std::pair{"password", &s.password}, std::pair{"sender", &s.sender}}) {
        if (text->empty()) {
            Log::Warning(std::string("mail: the setting '") + key + "' is missing");
            ok = false;
        }
    }
    if (!ok) return std::nullopt;
    return s;
}

std::string SmtpMail::BuildMime(const MailSettings& settings, const MailMessage& message,
                                const std::string& boundary) {
    std::string out;
    out += "From: " + OneLine(settings.sender) + "\r\n";
    out += "To: " + OneLine(settings.account) + "\r\n";
    // An encoded word keeps the header ASCII: the subject "Hi" becomes =?UTF-8?B?SGk=?=.
    out += "Subject: =?UTF-8?B?" + Base64Of(OneLine(message.subject)) + "?=\r\n";
    out += "MIME-Version: 1.0\r\n";
    // The empty line ends the headers. Parts follow, each opened by two dashes and the boundary; a
    // dash is not in the MIME base64 alphabet, so encoded content cannot look like a delimiter.
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    out += Base64Lines(std::span(reinterpret_cast<const uint8_t*>(message.body.data()), message.body.size()));
    for (const MailAttachment& a : message.attachments) {
        const std::string name = OneLine(a.filename);
        out += "--" + boundary + "\r\n";
        out += "Content-Type: " + OneLine(a.mimeType) + "; name=\"" + name + "\"\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n\r\n";
        out += Base64Lines(a.bytes);
    }
    // The two trailing dashes mark the end of the last part.
    out += "--" + boundary + "--\r\n";
    return out;
}

MailResult SmtpMail::Send(const MailSettings& settings, const MailMessage& message) {
    MailResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        // No libcurl code is negative, so -1 tells this failure from those of the transfer.
        result.code = -1;
        result.message = "the mail client could not start";
        return result;
    }
    // libcurl keeps pointers to the payload, the recipient list and the error buffer, so all three
    // must outlive curl_easy_perform.
    Payload payload{BuildMime(settings, message)};
    const std::string url = "smtp://" + settings.host + ":" + std::to_string(settings.port);
    // The account serves as both envelope sender and recipient; settings.sender appears only in
    // the From header.
    const std::string from = "<" + settings.account + ">";
    curl_slist* recipients = curl_slist_append(nullptr, from.c_str());
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    // STARTTLS or nothing: the login never travels in the clear.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, settings.account.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadPayload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &payload);
    // Makes libcurl send a mail with the data from ReadPayload.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    // Limits the whole transfer, connecting included, to 60 seconds, so large attachments must fit
    // in that time.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    // Send runs on worker threads, where libcurl must not use signals for its timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const CURLcode code = curl_easy_perform(curl);
    result.code = static_cast<int>(code);
    result.ok = code == CURLE_OK;
    // libcurl does not fill the buffer for every failure; the general text for the code is the
    // fallback.
    if (!result.ok) result.message = error[0] ? std::string(error) : curl_easy_strerror(code);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    return result;
}

void SmtpMail::SendAsync(MailSettings settings, MailMessage message, std::function<void(MailResult)> done) {
    {
        // Counted before the thread starts; otherwise a WaitForSends right after this call could
        // see 0 and return early.
        std::lock_guard guard(S().lock);
        ++S().running;
    }
    std::thread([settings = std::move(settings), message = std::move(message),
                 done = std::move(done)]() mutable {
        MailResult result = Send(settings, message);
        // Posted before the count drops, so once WaitForSends returns, the callback is queued,
        // though it may not have run yet.
        Runtime::Post([done = std::move(done), result = std::move(result)] {
            if (done) done(result);
        });
        std::lock_guard guard(S().lock);
        --S().running;
        S().idle.notify_all();
    }).detach();
}

void SmtpMail::WaitForSends() {
    std::unique_lock guard(S().lock);
    S().idle.wait(guard, [] { return S().running == 0; });
}

}  // namespace engine
