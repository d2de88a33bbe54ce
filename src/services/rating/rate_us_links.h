// The addresses of the rate-us flow: the store page opened by the rate button and the feedback
// e-mail address. Both are settings ("pages.store", "pages.feedback"), empty by default.
#pragma once

#include <string>

namespace game {

struct RateUsLinks {
    std::string url_android;
    std::string url_ios;  ///< Not read on this platform.
    std::string feeedbackMail;

    /// Read from the service settings on first use; empty when there are none.
    static RateUsLinks& Instance();
};

/// The feedback e-mail to the studio, with the device model and system filled in.
class SendMail {
public:
    /// Opens the mail program on a message to the feedback address; `body` is replaced by the
    /// device form. Nothing opens while the address is not set.
    static void EmailUs(const std::string& subject, const std::string& body = {});
    /// The "mailto:" address that EmailUs opens.
    static std::string mailAddress(const std::string& to, const std::string& subject);
    /// Form escaping of one URL component, with "%20" for a blank.
    static std::string MyEscapeURL(const std::string& text);
};

}  // namespace game
