// The mail service behind the in-game error report: one message with an
// optional attachment, sent asynchronously; the result comes back through the
// callback (empty error on success). Account, host and addresses are the
// service's settings, never the caller's.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace QXPackage::Vorlane {

struct ErrorReportMessage {
    std::string subject;
    std::string body;
    std::optional<std::string> attachmentPath;
};

class IErrorReportMail {
public:
    virtual ~IErrorReportMail() = default;
    virtual void SendAsync(const ErrorReportMessage& message,
                           std::function<void(const std::string& error)> done) = 0;
};

}  // namespace QXPackage::Vorlane
