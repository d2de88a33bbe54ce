// Where the developers' configuration server is: an FTP folder and its account, all settings
// ("developer.configServer", "configUser", "configPassword"), empty by default and never logged;
// and the reading of one line of a Unix-style FTP listing.
#pragma once

#include "platform/net/http_client.h"
#include "platform/storage/date_time.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct ConfigSettings {
    /// The configuration folder, ending with a separator.
    std::string httpAddress;
    std::string username;
    std::string password;
    /// The developer's switch for the downloaded configuration files; only the toggle sets it.
    bool useCache = false;

    static ConfigSettings& Instance();

    /// A request for a file of the folder: its ftp:// address and options with the account.
    struct FtpRequest {
        std::string method;
        std::string url;
        zx::HttpOptions options;
    };
    FtpRequest CreateRequest(std::string_view method, std::string_view fileName) const;

    /// One line of a Unix-style directory listing.
    struct FTPListDetail {
        std::string Dir, Permission, Filecode, Owner, Group;
        int Size = 0;
        std::string Name, FullPath, Month, Day, YearTime;

        /// Reads a listing line; none when it is not one.
        static std::optional<FTPListDetail> parse(std::string_view line);
        bool IsDirectory() const { return Dir == "d" || Dir == "D"; }
        /// The line's date: this year's, at its time, or the day of the year it names.
        std::optional<zx::DateTime> Date(int currentYear) const;
        std::string ToString(int currentYear) const;
    };
};

}  // namespace game
