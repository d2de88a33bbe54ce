/*
 * Turns the stored server address and account into FTP requests for single files, and reads the
 * lines of a directory listing. The settings are loaded once, on the first call of Instance, and
 * CreateRequest works from that shared copy. A listing line is split into text fields first; its
 * date is worked out later, when a caller supplies the current year.
 */
#include "services/devtools/config_settings.h"

#include "platform/scene/engine.h"
#include "platform/storage/service_settings.h"

#include <array>
#include <charconv>
#include <regex>

namespace game {

ConfigSettings& ConfigSettings::Instance() {
    // Held as an optional so that shutdown can empty it; the next call then fills it from the
    // settings again and registers a new reset.
    static std::optional<ConfigSettings> settings;
    if (!settings) {
        settings.emplace();
        if (const auto* s = zx::engine().findSystem<zx::ServiceSettings>()) {
            settings->httpAddress = s->get("developer.configServer");
            settings->username = s->get("developer.configUser");
            settings->password = s->get("developer.configPassword");
        }
        zx::engine().atShutdown([] { settings.reset(); });
    }
    return *settings;
}

ConfigSettings::FtpRequest ConfigSettings::CreateRequest(std::string_view method,
                                                         std::string_view fileName) const {
    // The folder's address with its scheme set to FTP: an address of another scheme loses its
    // port for FTP's default one; an ftp:// address keeps the port it names.
    std::string address = httpAddress;
    bool wasFtp = false;
    if (const size_t scheme = address.find("://"); scheme != std::string::npos) {
        wasFtp = address.compare(0, scheme, "ftp") == 0;
        address.erase(0, scheme + 3);
    }
    const size_t slash = address.find('/');
    const size_t colon = address.rfind(':', slash == std::string::npos ? address.size() : slash);
    if (!wasFtp && colon != std::string::npos && (slash == std::string::npos || colon < slash))
        address.erase(colon, (slash == std::string::npos ? address.size() : slash) - colon);
    FtpRequest r;
    r.method = method;
    r.url = address.empty() ? std::string() : "ftp://" + address + std::string(fileName);
    r.options.ftp = true;
    r.options.username = username;
    r.options.password = password;
    r.options.fileTimeOnly = method == "MDTM";
    return r;
}

std::optional<ConfigSettings::FTPListDetail> ConfigSettings::FTPListDetail::parse(
    std::string_view line) {
    // The whole line has to match, without its line break, so a "total 12" heading gives none. The
    // last group takes all that is left, which keeps spaces in file names.
    static const std::regex pattern(
        R"(^([\-ld])([\-rwx]{9})\s+(\d+)\s+(\w+)\s+(\w+)\s+(\d+)\s+(\w{3})\s+(\d{1,2})\s+([\d:]{4,5})\s+((.*))$)");
    std::cmatch m;
    if (!std::regex_match(line.begin(), line.end(), m, pattern)) return std::nullopt;
    FTPListDetail d;
    d.Dir = m[1];
    d.Permission = m[2];
    d.Filecode = m[3];
    d.Owner = m[4];
    d.Group = m[5];
    const std::string size = m[6];
    // A size too large for an int is stored as 0 and the line still counts as read.
    if (std::from_chars(size.data(), size.data() + size.size(), d.Size).ec != std::errc())
        d.Size = 0;
    d.Month = m[7];
    d.Day = m[8];
    d.YearTime = m[9];
    d.Name = m[10];
    return d;
}

// With "Mar", "5" and "09:30" and a current year of 2015 this gives 5 March 2015, 09:30; with
// "2014" in place of the time it gives 5 March 2014.
std::optional<zx::DateTime> ConfigSettings::FTPListDetail::Date(int currentYear) const {
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int month = 0;
    for (size_t i = 0; i < kMonths.size(); ++i)
        if (Month == kMonths[i]) month = int(i) + 1;
    const auto number = [](std::string_view s) -> std::optional<int> {
        int v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The number must fill the whole text, so "12a" is refused and not read as 12.
        if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
        return v;
    };
    const auto day = number(Day);
    if (!month || !day) return std::nullopt;
    const size_t colon = YearTime.find(':');
    if (colon == std::string::npos) {
        const auto year = number(YearTime);
        return year ? zx::DateTime::fromParts(*year, month, *day) : std::nullopt;
    }
    const auto hour = number(std::string_view(YearTime).substr(0, colon));
    const auto minute = number(std::string_view(YearTime).substr(colon + 1));
    // The listing pattern also lets "1:2:3" through, whose minute part "2:3" is no number; the day
    // is then kept without a time.
    if (!hour || !minute) return zx::DateTime::fromParts(currentYear, month, *day);
    return zx::DateTime::fromParts(currentYear, month, *day, *hour, *minute);
}

std::string ConfigSettings::FTPListDetail::ToString(int currentYear) const {
    const auto date = Date(currentYear);
    return Dir + " " + Permission + " " + Filecode + " " + Owner + " " + Group + " " +
           std::to_string(Size) + " " + (date ? date->format("M/d/yyyy") : std::string()) + " " +
           Name;
}

}  // namespace game
