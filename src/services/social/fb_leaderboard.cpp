/*
 * Packs a level, a percentage and a distance into one 64-bit score, takes them out again, and
 * keeps the pictures and stored identity of the players. Records are ordered through the decoded
 * distance, so the coding and the ordering must change together. The identity functions go to the
 * engine's stores on each call and cache nothing here.
 */
#include "services/social/fb_leaderboard.h"

#include "core/config/config_object.h"
#include "platform/scene/engine.h"
#include "platform/storage/credential_store.h"
#include "platform/storage/service_settings.h"
#include "platform/storage/settings_store.h"

namespace game {

namespace {
constexpr int64_t kLevelUnit = 1'000'000'000;
constexpr int64_t kPercentUnit = 1'000'000;
constexpr const char* kUserIdKey = "fb_id";
constexpr const char* kTokenName = "fb_token";
}  // namespace

FBLeaderboardSettings& FBLeaderboardSettings::instance() {
    return configInstance<FBLeaderboardSettings>();
}

// ---- user ----

Picture FBUser::defaultPicture() const {
    const FBLeaderboardSettings& s = FBLeaderboardSettings::instance();
    return userIsPlayer ? s.DefaultPlayerImage : s.DefaultUserImage;
}

// The default may itself be null, so callers must be ready for no picture at all.
Picture FBUser::image() const {
    return _imageLarge ? _imageLarge : defaultPicture();
}

void FBUser::setImage(Picture picture) {
    // The flag and the picture are set before the event fires, so a handler reading the record
    // finds both up to date.
    loadImage = true;
    _imageLarge = std::move(picture);
    OnImageUpdated(*this);
}

Picture FBUser::imageSquare() const {
    return _imageSquare ? _imageSquare : defaultPicture();
}

void FBUser::setImageSquare(Picture picture) {
    _imageSquare = std::move(picture);
    OnImageUpdated(*this);
}

void FBUser::SetScore(int64_t newScore) {
    if (!userIsPlayer) return;
    score = newScore;
    Tscore = newScore;
}

// Level and percent play no part: distance 900 on level 2 goes before distance 100 on level 9.
int FBUser::CompareTo(const FBUser& other) const {
    const int mine = FBLeaderboard::ScoreDistanse(score);
    const int theirs = FBLeaderboard::ScoreDistanse(other.score);
    return theirs < mine ? -1 : theirs > mine ? 1 : 0;
}

// ---- leaderboard ----

std::string FBLeaderboard::AppId() {
    const zx::ServiceSettings* s = zx::engine().findSystem<zx::ServiceSettings>();
    return s ? s->get("social.appId") : std::string();
}

std::string FBLeaderboard::UserId() {
    return zx::engine().system<zx::SettingsStore>().getString(kUserIdKey);
}

void FBLeaderboard::setUserId(const std::string& id) {
    zx::engine().system<zx::SettingsStore>().setString(kUserIdKey, id);
}

std::string FBLeaderboard::AccessToken() {
    return zx::engine().system<zx::CredentialStore>().get(kTokenName);
}

void FBLeaderboard::setAccessToken(const std::string& token) {
    zx::engine().system<zx::CredentialStore>().set(kTokenName, token);
}

// Level 12, distance 3450 and percent 0.5 give 12,050,003,450. The parts stay separable only while
// the distance is within 0..999,999 and the whole percent below 1000. The level is widened before
// multiplying, as the product does not fit an int.
int64_t FBLeaderboard::FBScore(int level, int distanse, float percent) {
    const int64_t whole = int64_t(percent * 100.0f);
    return distanse + int64_t(level) * kLevelUnit + whole * kPercentUnit;
}

// Anything under one level unit, such as the bare level the one-argument FBScore returns, reads as
// level 1.
int FBLeaderboard::ScoreLevel(int64_t score) {
    return score < kLevelUnit ? 1 : int(score / kLevelUnit);
}

float FBLeaderboard::ScorePercent(int64_t score) {
    if (score < kLevelUnit) return 0;
    const int64_t wholePercents = (score % kLevelUnit) / kPercentUnit;
    return float(wholePercents) * 0.01f;
}

int FBLeaderboard::ScoreDistanse(int64_t score) {
    if (score < kLevelUnit) return 0;
    // From 12,050,003,450 the first remainder leaves 50,003,450 and the second 3450.
    return int((score % kLevelUnit) % kPercentUnit);
}

}  // namespace game
