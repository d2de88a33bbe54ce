// The app's life as the game sees it: going to the background and back, quitting, and what the
// package says of itself.
#pragma once

#include "platform/scene/engine.h"
#include "platform/scene/event.h"

#include <string>

namespace zx {

/// The game's version as the app package reports it.
struct PackageInfo {
    std::string versionName;
    int versionCode = 0;
    /// The name the app is installed under.
    std::string packageName;
};

class AppState : public System {
public:
    /// True when the app goes to the background (focus lost), false when it comes back.
    Event<bool> pauseChanged;
    /// Raised once, before anything shuts down: the window closed, a signal, or the game quit.
    Event<> quitting;

    bool paused() const { return paused_; }
    bool quitRaised() const { return quitRaised_; }
    /// The developer keys reach the game (and F12 stands for the three-finger swipe).
    bool developerKeys() const { return developerKeys_; }
    const PackageInfo& package() const { return package_; }
    /// The player's data folder; empty for the default one.
    const std::string& dataDir() const { return dataDir_; }

    // ---- set by the app ----
    void setPaused(bool paused);
    void raiseQuit();
    void setDeveloperKeys(bool on) { developerKeys_ = on; }
    void setPackage(PackageInfo info) { package_ = std::move(info); }
    void setDataDir(std::string dir) { dataDir_ = std::move(dir); }

private:
    bool paused_ = false;
    bool quitRaised_ = false;
    bool developerKeys_ = false;
    PackageInfo package_;
    std::string dataDir_;
};

}  // namespace zx
