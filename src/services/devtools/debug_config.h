// The configuration files that the developers' server offers, beside the copies in the data
// folder: which are newer there, and their download. Downloads go only to plain "*.xml" names in
// the data folder, and a failed one leaves the old copy as it was.
#pragma once

#include "platform/scene/fields.h"
#include "platform/storage/date_time.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class DebugConfig {
public:
    static constexpr const char* versionsAsset = "DebugVersions";
    static constexpr const char* versionsFile = "DebugVersions.txt";

    struct Config {
        static constexpr std::string_view typeName = "Config";
        std::string fileName;
        zx::DateTime lastModified;  ///< UTC.
        bool cached = false;
        void fields(zx::Fields& f) {
            f("fileName", fileName)("lastModified", lastModified)("cached", cached);
        }
        /// Its time two hours on, as "dd.MM HH:mm".
        std::string text() const;
    };
    struct AllConfigs {
        static constexpr std::string_view typeName = "AllConfigs";
        std::vector<Config> allConfigs;
        void fields(zx::Fields& f) { f("allConfigs", allConfigs); }
    };
    struct ConfigPair {
        std::string name;
        Config server, local;
    };
    using Done = std::function<void(bool)>;

    AllConfigs localConfigs, serverConfigs;
    /// How every new list asks whether the network can be reached: the device's answer.
    static std::function<bool()> networkCheck;
    /// This list's question, `networkCheck` unless set otherwise.
    std::function<bool()> reachable;

    explicit DebugConfig(std::filesystem::path folder = {});

    /// The local list, then the server's; `done` runs once the server's is in.
    void Init(std::function<void()> done = {});
    void GetLocalConfigs();
    void GetServerConfigs(std::function<void()> done = {});
    /// Server files whose local record is cached or older, by name.
    std::map<std::string, ConfigPair> GetAvailableConfigs() const;
    /// Fetches a file into the data folder and reports whether it arrived.
    void UpdateFile(const std::string& filename, Done callback);
    void ClearCache();
    bool HasLocalVersion(const std::string& name) const;
    std::optional<zx::DateTime> LastModifiedLocal(const std::string& name) const;
    /// The server's time of a file, through `done` (none when it could not be asked).
    void LastModifiedOnServer(const std::string& name,
                              std::function<void(std::optional<zx::DateTime>)> done);
    void HasNewVersion(const std::string& name, Done done);
    /// Lists every "*.xml" configuration asset with its time as the shipped version list.
    static bool CreateDebugVersions(const std::filesystem::path& configFolder);

    /// A file's last write time, UTC.
    static zx::DateTime writeTime(const std::filesystem::path& file);
    /// A name the server may give for a download: a plain "*.xml" file name.
    static bool plainXmlName(std::string_view name);

private:
    std::filesystem::path folder_;
};

}  // namespace game
