/*
 * Supplies the store link and feedback address from the service settings and builds the feedback
 * message as a "mailto:" URL. EmailUs takes the address from the shared RateUsLinks, mailAddress
 * adds the device form, and MyEscapeURL encodes subject and body.
 */
#include "services/rating/rate_us_links.h"

#include "platform/device/url_opener.h"
#include "platform/scene/engine.h"
#include "platform/storage/service_settings.h"

#include <cctype>
#include <optional>

namespace game {

RateUsLinks& RateUsLinks::Instance() {
    static std::optional<RateUsLinks> links;
    if (!links) {
        // The object is made before the settings are looked up, so without a settings system the
        // links exist with empty strings.
        links.emplace();
        if (const zx::ServiceSettings* s = zx::engine().findSystem<zx::ServiceSettings>()) {
            links->url_android = s->get("pages.store");
            links->feeedbackMail = s->get("pages.feedback");
        }
        // A new engine (a restart, the next test) reads its own settings.
        zx::engine().atShutdown([] { links.reset(); });
    }
    return *links;
}

std::string SendMail::MyEscapeURL(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep values above 127 valid for isalnum and non-negative for the hex lookup
    // below.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            // High half first, then low half: a line feed is byte 10, giving "%0A".
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string SendMail::mailAddress(const std::string& to, const std::string& subject) {
    const std::string text =
        "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify "
        "This\n\nModel: " +
        zx::deviceModel() + "\n\nOS: " + zx::operatingSystem() + "\n\n________";
    return "mailto:" + to + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(text);
}

void SendMail::EmailUs(const std::string& subject, const std::string& /*body*/) {
    const std::string& to = RateUsLinks::Instance().feeedbackMail;
    if (to.empty()) return;
    zx::openUrl(mailAddress(to, subject));
}

}  // namespace game
