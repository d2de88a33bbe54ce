/*
 * Compares the configuration files in a local folder with a list from the server and downloads
 * single files. Init reads the local list before it asks for the server's, and GetAvailableConfigs
 * then joins the two by file name. Downloads update the matching local record, so the lists can be
 * compared again without another scan. Answers arrive through callbacks, and those of
 * GetServerConfigs and UpdateFile use this object, so it must still exist when they run.
 */
#include "services/devtools/debug_config.h"

#include "core/config/configs.h"
#include "platform/device/log.h"
#include "platform/net/http_client.h"
#include "platform/net/reachability.h"
#include "platform/scene/engine.h"
#include "platform/storage/data_folder.h"
#include "services/devtools/config_settings.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

namespace game {

namespace {

/// Shown times are two hours on from UTC, as the developers' office reads them.
constexpr double kShownOffset = 2 * 3600;

// The comparison is case-sensitive: "a.XML" does not count.
bool isXml(const std::filesystem::path& p) {
    return p.extension() == ".xml";
}

}  // namespace

zx::DateTime DebugConfig::writeTime(const std::filesystem::path& file) {
    std::error_code ec;
    const auto when = std::filesystem::last_write_time(file, ec);
    // A file that is missing or cannot be asked gives a default DateTime, not an error.
    if (ec) return {};
    // The file clock may count from another epoch than 1970, so the time is converted to the
    // system clock before it is read as Unix seconds.
    const auto system = std::chrono::file_clock::to_sys(when);
    return zx::DateTime::fromUnix(std::chrono::duration<double>(system.time_since_epoch()).count());
}

std::string DebugConfig::Config::text() const {
    return lastModified.addSeconds(kShownOffset).format("dd.MM HH:mm");
}

std::function<bool()> DebugConfig::networkCheck = zx::networkReachable;

// The check is copied here, so a later change of networkCheck reaches new lists and leaves
// existing ones alone.
DebugConfig::DebugConfig(std::filesystem::path folder)
    : reachable(networkCheck), folder_(folder.empty() ? zx::dataFolder() : folder) {}

// The name is joined to the data folder's path, so separators and colons are refused to keep it a
// single file in that folder. "Levels.xml" passes; "../a.xml", ".a.xml" and a bare ".xml" do not.
bool DebugConfig::plainXmlName(std::string_view name) {
    if (name.size() <= 4 || !name.ends_with(".xml")) return false;
    if (name.find_first_of("/\\:") != std::string_view::npos) return false;
    if (name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x20; });
}

void DebugConfig::Init(std::function<void()> done) {
    GetLocalConfigs();
    GetServerConfigs(std::move(done));
}

void DebugConfig::GetLocalConfigs() {
    // The shipped list decides which names are known: a file in the folder that it does not name
    // gets no record, and without the list there are no records at all.
    localConfigs = Configs::Load<AllConfigs>(versionsAsset).value_or(AllConfigs{});
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (!entry.is_regular_file() || !isXml(entry.path())) continue;
        const std::string name = entry.path().filename().string();
        for (Config& c : localConfigs.allConfigs)
            if (c.fileName == name) {
                // A copy in the folder replaces the shipped time with its own, so later
                // comparisons are made against the copy.
                c.cached = true;
                c.lastModified = writeTime(entry.path());
            }
    }
}

void DebugConfig::GetServerConfigs(std::function<void()> done) {
    // Emptied first, so that a failed request or an unreadable reply leaves no server files on
    // offer rather than those of an earlier call.
    serverConfigs = {};
    if (!reachable()) {
        zx::log::error("Network is not reachable");
        // Here the callback runs before this method returns; callers must be ready for that.
        if (done) done();
        return;
    }
    auto request = ConfigSettings::Instance().CreateRequest("RETR", versionsFile);
    zx::engine().system<zx::HttpClient>().get(
        request.url,
        [this, done = std::move(done)](const zx::HttpReply& reply) {
            if (reply.ok) {
                // An exception from the reader is caught here so that the callback below still
                // runs and nobody waits for it in vain.
                try {
                    serverConfigs = XML::Deserialize<AllConfigs>(reply.text);
                } catch (const std::exception& e) {
                    zx::log::warn("{} does not read: {}", versionsFile, e.what());
                }
            } else {
                zx::log::warn("{} did not download: {}", versionsFile, reply.error);
            }
            if (done) done();
        },
        request.options);
}

// A file that is not cached, with a local time of 09:00, is listed if the server has 10:00 and
// left out if it has 09:00 too. A cached one is listed in both cases. The map orders the result by
// name and keeps the first pair of a repeated name.
std::map<std::string, DebugConfig::ConfigPair> DebugConfig::GetAvailableConfigs() const {
    std::map<std::string, ConfigPair> out;
    for (const Config& server : serverConfigs.allConfigs)
        for (const Config& local : localConfigs.allConfigs)
            if (local.fileName == server.fileName &&
                (local.cached || server.lastModified > local.lastModified)) {
                out.emplace(server.fileName, ConfigPair{server.fileName, server, local});
                break;
            }
    return out;
}

void DebugConfig::UpdateFile(const std::string& filename, Done callback) {
    // Checked before the name goes into either the address or the target path.
    if (!plainXmlName(filename)) {
        zx::log::error("A configuration file must be a plain .xml name: {}", filename);
        if (callback) callback(false);
        return;
    }
    if (!reachable()) {
        if (callback) callback(false);
        return;
    }
    auto request = ConfigSettings::Instance().CreateRequest("RETR", filename);
    request.options.toFile = folder_ / filename;
    zx::engine().system<zx::HttpClient>().get(
        request.url,
        [this, filename, callback = std::move(callback)](const zx::HttpReply& reply) {
            if (!reply.ok) {
                zx::log::warn("{} did not download: {}", filename, reply.error);
                if (callback) callback(false);
                return;
            }
            for (Config& c : localConfigs.allConfigs)
                if (c.fileName == filename) {
                    c.cached = true;
                    // The time is read back from the file just written, not taken from the
                    // server's list.
                    c.lastModified = writeTime(folder_ / filename);
                    break;
                }
            if (callback) callback(true);
        },
        request.options);
}

void DebugConfig::ClearCache() {
    std::error_code ec;
    // The paths are gathered before anything is removed, because it is unspecified whether a
    // directory iterator notices files deleted during the walk. The records in localConfigs keep
    // their cached marks until GetLocalConfigs runs on a fresh list.
    std::vector<std::filesystem::path> doomed;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
        if (entry.is_regular_file() && isXml(entry.path())) doomed.push_back(entry.path());
    for (const auto& p : doomed) std::filesystem::remove(p, ec);
}

bool DebugConfig::HasLocalVersion(const std::string& name) const {
    std::error_code ec;
    return plainXmlName(name) && std::filesystem::exists(folder_ / name, ec);
}

std::optional<zx::DateTime> DebugConfig::LastModifiedLocal(const std::string& name) const {
    if (!HasLocalVersion(name)) return std::nullopt;
    return writeTime(folder_ / name);
}

void DebugConfig::LastModifiedOnServer(const std::string& name,
                                       std::function<void(std::optional<zx::DateTime>)> done) {
    auto request = ConfigSettings::Instance().CreateRequest("MDTM", name);
    zx::engine().system<zx::HttpClient>().get(
        request.url,
        [done = std::move(done)](const zx::HttpReply& reply) {
            if (!done) return;
            // A failed request and a reply without a time look the same to the caller.
            if (!reply.ok || !reply.fileTime) return done(std::nullopt);
            done(zx::DateTime::fromUnix(double(*reply.fileTime)));
        },
        request.options);
}

void DebugConfig::HasNewVersion(const std::string& name, Done done) {
    const auto local = LastModifiedLocal(name);
    LastModifiedOnServer(name, [local, done = std::move(done)](std::optional<zx::DateTime> server) {
        // No answer from the server means no new version. With an answer, a missing local copy
        // counts as outdated, and equal times do not.
        if (done) done(server && (!local || *server > *local));
    });
}

bool DebugConfig::CreateDebugVersions(const std::filesystem::path& configFolder) {
    AllConfigs list;
    std::error_code ec;
    // Subfolders are searched too, but only the bare file name is recorded, so equal names in two
    // folders give two records. The list itself ends in ".txt" and is therefore not picked up on
    // the next run.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(configFolder, ec))
        if (entry.is_regular_file() && isXml(entry.path()))
            list.allConfigs.push_back(
                {entry.path().filename().string(), writeTime(entry.path()), false});
    std::ofstream out(configFolder / versionsFile);
    out << XML::Serialize(list);
    return bool(out);
}

}  // namespace game
