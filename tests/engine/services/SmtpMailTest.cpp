// The mail client against a real server (Debian's aiosmtpd, peer/smtp_peer.py)
// with a self-signed certificate: the mail arrives with its UTF-8 subject, body
// and attachment; a server without TLS and a certificate from an unknown
// authority are refused before the login goes out; the settings come from the
// config file or the environment, and neither the log nor a failure tells the
// password.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/services/SmtpMail.h"
#include "engine/testing/Harness.h"

namespace {

namespace fs = std::filesystem;
// Built from the path of this source file, so the script is found next to the test and not in the
// build directory.
const fs::path kPeer = fs::path(__FILE__).parent_path() / "peer" / "smtp_peer.py";
// The server, the client and the searches of logs and messages share this one text, so a leak is
// found by an exact match. It goes into a shell command without quotes and must stay free of
// spaces and shell characters.
constexpr const char* kPassword = "s3cret-Pa55";

// Tries the import with the same interpreter path that Peer starts, since another Python on the
// machine may have other packages.
bool HavePeer() {
    return std::system("/usr/bin/python3 -c 'import aiosmtpd' >/dev/null 2>&1") == 0 &&
           std::system("openssl version >/dev/null 2>&1") == 0;
}

// One server process for one case, stopped with it.
class Peer {
public:
    // Starts the server in the background and returns once it has written its port, or after about
    // 5 seconds (100 waits of 50 ms). Each mode writes to its own subdirectory, while the
    // certificate is shared by all peers of one directory.
    Peer(const fs::path& dir, const std::string& mode) : _out(dir / mode) {
        fs::create_directories(_out);
        const fs::path cert = dir / "cert.pem", key = dir / "key.pem";
        if (!fs::exists(cert))
            std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost -keyout " +
                         key.string() + " -out " + cert.string() +
                         " -addext subjectAltName=DNS:localhost,IP:127.0.0.1 >/dev/null 2>&1")
                            .c_str());
        // The & lets std::system return while the server runs on, and echo $! saves the process id
        // that the destructor needs.
        const std::string cmd = "/usr/bin/python3 " + kPeer.string() + " --mode " + mode + " --out " +
                                _out.string() + " --cert " + cert.string() + " --key " + key.string() +
                                " --user acct@example.com" + " --password " + kPassword + " >" +
                                (_out / "peer.log").string() + " 2>&1 & echo $! >" + (_out / "pid").string();
        std::system(cmd.c_str());
        for (int i = 0; i < 100 && !fs::exists(_out / "port"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // If the file never appeared, the read fails and port stays 0, which the tests check
        // before they send.
        std::ifstream(_out / "port") >> port;
    }
    ~Peer() {
        int pid = 0;
        std::ifstream(_out / "pid") >> pid;
        // Without a readable pid file the value is 0, and kill with 0 would signal the whole
        // process group, the test program included.
        if (pid > 0) kill(pid, SIGTERM);
    }
    bool SawLogin() const { return fs::exists(_out / "auth.log"); }
    // Gives null when no mail was stored and a discarded value when the file does not parse,
    // without throwing. Neither is an object, so is_object() tells whether a mail arrived.
    nlohmann::json Mail() const {
        std::ifstream in(_out / "mail.json");
        return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }
    int port = 0;

private:
    fs::path _out;
};

class SmtpMailTest : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so a machine without the tools
    // reports skipped cases, not failures.
    void SetUp() override {
        if (!HavePeer()) GTEST_SKIP() << "no aiosmtpd or openssl on this machine";
    }
    // Without withCa the caFile stays at its default, so the client is not told to trust the
    // peer's certificate.
    engine::MailSettings Settings(int port, bool withCa) const {
        engine::MailSettings s;
        s.host = "127.0.0.1";
        s.port = port;
        s.account = "acct@example.com";
        s.password = kPassword;
        s.sender = "Vorlane <noreply@example.com>";
        if (withCa) s.caFile = (h.dir() / "cert.pem").string();
        return s;
    }
    // The Korean text and the 5000 bytes of 0xA5 lie outside ASCII, so they arrive whole only if
    // the mail encodes them properly.
    static engine::MailMessage Message() {
        engine::MailMessage m;
        m.subject = "[보르레인] [Bug report]";
        m.body = "id : dlwrvi\nver : 1.0.0\n e-mail : pilot@example.com\n함대가 멈췄어요.";
        m.attachments.push_back({"userData.bytes", std::vector<uint8_t>(5000, 0xA5)});
        return m;
    }

    engine::testing::Harness h;
};

TEST_F(SmtpMailTest, TheMailArrivesWithSubjectBodyAndAttachment) {
    Peer peer(h.dir(), "tls");
    ASSERT_GT(peer.port, 0);
    engine::MailResult result = engine::SmtpMail::Send(Settings(peer.port, true), Message());
    ASSERT_TRUE(result.ok) << result.code << " " << result.message;
    auto mail = peer.Mail();
    ASSERT_TRUE(mail.is_object());
    EXPECT_EQ(mail["subject"], "[보르레인] [Bug report]");
    // The message names no recipient; the address comes from the account in the settings.
    EXPECT_EQ(mail["to"], nlohmann::json::array({"acct@example.com"}));
    EXPECT_EQ(mail["header_from"], "Vorlane <noreply@example.com>");
    EXPECT_TRUE(mail["authenticated"].get<bool>());
    // The first 12 characters include the line break, so a body that arrived with \r\n would fail
    // here.
    EXPECT_EQ(mail["body"].get<std::string>().substr(0, 12), "id : dlwrvi\n");
    EXPECT_NE(mail["body"].get<std::string>().find("함대가 멈췄어요."), std::string::npos);
    ASSERT_EQ(mail["attachments"].size(), 1u);
    EXPECT_EQ(mail["attachments"][0]["filename"], "userData.bytes");
    EXPECT_EQ(mail["attachments"][0]["size"], 5000);
    EXPECT_FALSE(h.log.Contains(kPassword));
}

TEST_F(SmtpMailTest, NoLoginGoesOutWithoutVerifiedTls) {
    struct Case {
        const char* mode;
        bool withCa;
        int code;  // libcurl: 64 TLS not offered, 60 certificate not trusted
    };
    // Each case breaks one thing only: the plain server gets a CA file but offers no TLS, and the
    // TLS server is sound but its authority is unknown to the client.
    for (const Case& c : {Case{"plain", true, 64}, Case{"tls", false, 60}}) {
        SCOPED_TRACE(std::string(c.mode) + (c.withCa ? " with CA" : " unknown CA"));
        // Made anew in each pass and stopped at its end; the separate output directories keep one
        // server's auth.log from counting for the other.
        Peer peer(h.dir(), c.mode);
        ASSERT_GT(peer.port, 0);
        engine::MailResult result = engine::SmtpMail::Send(Settings(peer.port, c.withCa), Message());
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.code, c.code) << result.message;
        EXPECT_EQ(result.message.find(kPassword), std::string::npos);
        EXPECT_FALSE(peer.SawLogin()) << "the server saw a login";
        EXPECT_FALSE(peer.Mail().is_object());
    }
}

TEST_F(SmtpMailTest, HeaderTextsStayOneLineAndTheRecipientIsTheAccount) {
    // Nothing is sent here, so the port is only a filler; the test reads the text that BuildMime
    // returns.
    engine::MailSettings s = Settings(587, false);
    engine::MailMessage m;
    // Written out raw, the \r\n would end the subject and turn the rest into a header of its own.
    m.subject = "[보르레인] [x]\r\nBcc: victim@example.com";
    m.body = "line one\nBcc: nobody@example.com";
    const std::string mime = engine::SmtpMail::BuildMime(s, m);
    EXPECT_EQ(mime.find("\r\nBcc:"), std::string::npos);
    EXPECT_NE(mime.find("To: acct@example.com\r\n"), std::string::npos);
    // The encoded-word form carries the subject as base64, in which a line break is no longer a
    // line break.
    EXPECT_NE(mime.find("Subject: =?UTF-8?B?"), std::string::npos);
}

TEST(MailSettingsTest, SettingsComeFromTheConfigFileOrTheEnvironmentAndNameWhatIsMissing) {
    engine::testing::Harness h;
    // Variables set on the machine would take the place of the missing settings and spoil the
    // first check.
    for (const char* e : {"VORLANE_MAIL_HOST", "VORLANE_MAIL_PORT", "VORLANE_MAIL_ACCOUNT",
                          "VORLANE_MAIL_PASSWORD", "VORLANE_MAIL_SENDER", "VORLANE_MAIL_CA_FILE"})
        unsetenv(e);
    EXPECT_FALSE(engine::MailSettings::Load());
    for (const char* key : {"host", "account", "password", "sender"})
        EXPECT_TRUE(h.log.Contains(std::string("mail: the setting '") + key + "' is missing"));

    // The port is left out on purpose, to show the default below. The stream closes at the end of
    // the statement, before Load reads the file.
    std::ofstream(engine::MailSettings::FilePath())
        << R"({"host": "mail.example.com", "account": "a@example.com", "password": ")" << kPassword
        << R"(", "sender": "s@example.com"})";
    auto s = engine::MailSettings::Load();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->port, 587) << "the default port";
    EXPECT_EQ(s->host, "mail.example.com");

    // The environment wins over the file setting by setting: host and port change, while the
    // account, password and sender still come from the file.
    setenv("VORLANE_MAIL_HOST", "env.example.com", 1);
    setenv("VORLANE_MAIL_PORT", "2525", 1);
    s = engine::MailSettings::Load();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->host, "env.example.com");
    EXPECT_EQ(s->port, 2525);
    // 99999 is above 65535, the highest port. Load must fail and not fall back to 587.
    setenv("VORLANE_MAIL_PORT", "99999", 1);
    EXPECT_FALSE(engine::MailSettings::Load());
    EXPECT_TRUE(h.log.Contains("mail: the setting 'port' is not a port number"));
    // With the variables gone, the broken file is the only cause left for the next failure, and
    // later tests in this process do not inherit them.
    unsetenv("VORLANE_MAIL_HOST");
    unsetenv("VORLANE_MAIL_PORT");

    std::ofstream(engine::MailSettings::FilePath()) << "{broken";
    EXPECT_FALSE(engine::MailSettings::Load());
    EXPECT_TRUE(h.log.Contains("mail: the settings file does not read"));
    // Checked last, so it covers the log of every Load above, including those that read the
    // password.
    EXPECT_FALSE(h.log.Contains(kPassword));
}

}  // namespace
