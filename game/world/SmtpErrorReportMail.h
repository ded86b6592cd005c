// The error report sent as mail through the SMTP client, to the account of the
// mail settings (the same account and recipient as the inquiry form).
#pragma once

#include "game/world/IErrorReportMail.h"

namespace QXPackage::Vorlane {

class SmtpErrorReportMail : public IErrorReportMail {
public:
    void SendAsync(const ErrorReportMessage& message,
                   std::function<void(const std::string& error)> done) override;
};

}  // namespace QXPackage::Vorlane
