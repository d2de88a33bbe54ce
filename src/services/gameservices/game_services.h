// The platform's game services (sign-in, achievements, leaderboards) as the game reaches them,
// and the local stand-in that the desktop build uses: it signs the player in at once, keeps what
// is reported to it in the settings store and shows it as plain lists.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameServices {
public:
    virtual ~GameServices() = default;

    /// Signs the local player in; `done` hears whether that worked.
    virtual void authenticate(std::function<void(bool)> done) = 0;
    /// Progress 0..100 of an achievement by its service id; 100 unlocks it.
    virtual void reportProgress(const std::string& achievementId, double percent,
                                std::function<void(bool)> done) = 0;
    virtual void submitScore(const std::string& leaderboardId, int64_t score) = 0;
    /// The platform's own screens.
    virtual void showAchievements() = 0;
    virtual void showLeaderboards() = 0;

    /// What the achievements and boards are called, as the platform's console is set up.
    virtual void describeAchievement(const std::string& id, const std::string& title) = 0;
    virtual void describeLeaderboard(const std::string& id, const std::string& title) = 0;

    /// The services in use: the local stand-in until another is installed.
    static GameServices& current();
    static void use(std::unique_ptr<GameServices> services);
};

class LocalGameServices : public GameServices {
public:
    /// Prefix of the settings-store keys that keep the reports.
    static constexpr const char* storeKey = "LocalGameServices";

    void authenticate(std::function<void(bool)> done) override;
    void reportProgress(const std::string& achievementId, double percent,
                        std::function<void(bool)> done) override;
    void submitScore(const std::string& leaderboardId, int64_t score) override;
    void showAchievements() override;
    void showLeaderboards() override;
    void describeAchievement(const std::string& id, const std::string& title) override;
    void describeLeaderboard(const std::string& id, const std::string& title) override;

    bool unlocked(const std::string& achievementId) const;
    /// The best score submitted to a board; none before the first.
    std::optional<int64_t> best(const std::string& leaderboardId) const;

private:
    struct Entry {
        std::string id, title;
    };
    static void describe(std::vector<Entry>& list, const std::string& id, const std::string& title);

    std::vector<Entry> achievements_, leaderboards_;
};

}  // namespace game
