// The social login and its leaderboard. This build has no social network: nobody is ever logged
// in, and logging in or out does nothing, while the player's stored id, the score coding and the
// user records work in full.
#pragma once

#include "platform/render/image_file.h"
#include "platform/scene/event.h"
#include "platform/scene/fields.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

using Picture = std::shared_ptr<const zx::PixelImage>;

/// The defaults of the social records, from the configuration object "FBLeaderboard".
struct FBLeaderboardSettings {
    static constexpr std::string_view assetName = "FBLeaderboard";
    static constexpr std::string_view typeName = "FBLeaderboardSettings";

    std::string DefaultPlayerName = "Player";
    /// Shown until a record's own picture arrives; none on this platform.
    Picture DefaultPlayerImage, DefaultUserImage;

    static FBLeaderboardSettings& instance();
    void fields(zx::Fields& f) { f("DefaultPlayerName", DefaultPlayerName); }
};

/// One player of the social network, with a coded score (see FBLeaderboard::FBScore).
class FBUser {
public:
    zx::Event<FBUser&> OnImageUpdated;
    bool loadImage = false;  ///< The large picture has been set.
    std::string userID;
    std::string username;
    int64_t score = 0;
    bool userIsPlayer = false;
    /// The player's own score, shared by every record.
    static inline int64_t Tscore = 0;

    /// The large picture, or the default one while there is none.
    Picture image() const;
    void setImage(Picture picture);
    Picture imageSquare() const;
    void setImageSquare(Picture picture);

    /// Only the player's own record takes a new score.
    void SetScore(int64_t newScore);
    /// Orders by the distance part of the scores, the larger first: < 0 when this one goes first.
    int CompareTo(const FBUser& other) const;

private:
    Picture defaultPicture() const;
    Picture _imageSquare, _imageLarge;
};

class FBLeaderboard {
public:
    static inline zx::Event<bool> OnUserLoggedIn;
    static inline zx::Event<const std::vector<FBUser>&> OnScoresLoaded;
    static inline zx::Event<const std::vector<std::string>&> OnRequestComplete;
    static inline std::vector<FBUser> users;
    static inline std::optional<FBUser> CurrentUser;
    static inline bool initCalled = false;

    /// The social network's id of the game: the setting "social.appId".
    static std::string AppId();

    static void Init() { initCalled = true; }
    static bool IsFBInited() { return false; }
    static bool IsUserLoggedIn() { return false; }
    static void LogIn() {}
    static void LogOut() {}
    static void FORFB() {}
    static void LoadAppScores() {}

    /// The player's id on the social network, kept under "fb_id"; empty when there is none.
    static std::string UserId();
    static void setUserId(const std::string& id);
    /// The access token, kept only in the device's protected credential storage.
    static std::string AccessToken();
    static void setAccessToken(const std::string& token);

    /// distanse + level x 10^9 + whole percent x 10^6; `percent` is a share 0..1.
    static int64_t FBScore(int level, int distanse, float percent);
    static int64_t FBScore(int realLastLevel) { return realLastLevel; }
    static int ScoreLevel(int64_t score);
    static float ScorePercent(int64_t score);
    static int ScoreDistanse(int64_t score);
};

}  // namespace game
