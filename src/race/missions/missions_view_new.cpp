/*
 * Drives the missions window from the saved shop record, which holds the mission, its progress and
 * the time stamp the wait is counted from. Show() rebuilds the window from that record: it hides
 * the parts, draws a mission if none is held, fills in the texts and switches on the buttons of
 * the present state. Presses change the record or start a routine, and the reward and video paths
 * end in Show() again. GetTime() tells waiting from ready, and timer() refreshes the window when
 * the wait runs out. onEnable() has to load the waiting time before GetTime() is asked.
 */
#include "race/missions/missions_view_new.h"

#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/localization/localization_manager.h"
#include "core/save/progress.h"
#include "core/ui/shown.h"
#include "core/util/date_time.h"
#include "menus/panel/resources_pane_mv.h"
#include "menus/panel/resources_panel_twins.h"
#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/adverts/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double kVideoRequestGap = 0.2;  ///< Real seconds in which a second request is ignored.

using Type = MissionConfigNew::MissionType;

// An animator may lack some of these parameters, or be absent; both cases are passed over, so
// callers need no checks.
void flag(const zx::Ref<zx::Animator>& a, std::string_view name, bool value) {
    if (a && a->hasParameter(name)) a->setBool(name, value);
}

void setText(const zx::Ref<zx::Text>& t, std::string value) {
    if (t) t->text = std::move(value);
}

// The name is taken by value because the routine outlives the call: it sleeps until the next
// frame, when a reference to the caller's temporary string would dangle.
zx::Routine playNextFrame(std::string sound) {
    co_await zx::nextFrame();
    Audio::PlayAsync(sound);
}

// The search goes on behind the inserted text, so a replacement that itself contains the pattern
// is not replaced again. The pattern must not be empty, since an empty one matches at every
// position.
void replaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void MissionsViewNew::fields(zx::Fields& f) {
    f("ObjGlob", ObjGlob)("ShowAnim", ShowAnim)("LockedObj", LockedObj)("LockedAnim", LockedAnim)(
        "LockedCloseBut", LockedCloseBut)("MarkerNew", MarkerNew)("ShowActiveBtn", ShowActiveBtn)(
        "InActiveBtn", InActiveBtn)("ResultWindow", ResultWindow)("CloceBtn", CloceBtn)(
        "PlayBtn", PlayBtn)("SkipForVideoBtn", SkipForVideoBtn)("NextForVideoBtn", NextForVideoBtn)(
        "TakeRewardBtn", TakeRewardBtn)("TakeRewardBtnObj", TakeRewardBtnObj)(
        "SkipVideoNotWin", SkipVideoNotWin)("LevelsNotWin", LevelsNotWin)("LevelsWin", LevelsWin)(
        "RubyText", RubyText)("RubyObj", RubyObj)("PrizeText", PrizeText)(
        "MissionText", MissionText)("ProgressText", ProgressText)("TimerText", TimerText)(
        "NextMissionTextObj", NextMissionTextObj)("ProgressSlider", ProgressSlider)("Icos", Icos)(
        "MissionTextCheckAnimator", MissionTextCheckAnimator)("RewardAnimator", RewardAnimator)(
        "RewardTextAnimator", RewardTextAnimator)("IconAnimator", IconAnimator)(
        "TimeBetwinMissions", TimeBetwinMissions)("dt", dt);
}

void MissionsViewNew::handlers(zx::Handlers& h) {
    h("ShowPress", [this] { ShowPress(); })("ClosePress", [this] { ClosePress(); });
}

void MissionsViewNew::onEnable() {
    save::Shop& shop = Progress::shop();
    TimeBetwinMissions = MissionConfigNew::instance().TimeIntoMissions;
    // A save without a stamp gets the earliest date, which puts GetTime() below zero: the first
    // mission needs no wait.
    if (shop.MissionAdvertTime.empty()) shop.MissionAdvertTime = toLocalText(kMinDateTime);

    setShown(ObjGlob, false);
    setShown(MarkerNew, false);
    // timer() lights the marker itself when the wait ends, so it is lit here only when there is
    // nothing to wait for.
    if (GetTime() > 0)
        start(timer());
    else
        setShown(MarkerNew, true);

    setShown(LockedObj, false);
    setShown(ShowActiveBtn, false);
    setShown(InActiveBtn, false);
    // Missions open with level 5 of pack 1. Until then the inactive button takes the active one's
    // place and leads to the locked notice.
    if (Progress::levels().Pack(1).Level(5).isOpen) {
        setShown(ShowActiveBtn, true);
        // The window opens unasked once, and the saved flag keeps later visits quiet. The result
        // copy neither does this nor uses up the flag.
        if (!shop.MissionFirstOpen && !ResultWindow) {
            Show(true);
            shop.MissionFirstOpen = true;
        }
    } else {
        setShown(InActiveBtn, true);
    }

    // The bindings made here are cleared in onDisable(), so enabling the view again does not stack
    // a second set on the same buttons.
    const zx::Lifetime* owner = this;
    bindings_.add(
        ShowActiveBtn, [this] { ShowPress(); }, owner);
    bindings_.add(
        InActiveBtn, [this] { LockedShowPress(); }, owner);
    bindings_.add(
        LockedCloseBut, [this] { LockedHidePress(); }, owner);
    bindings_.add(
        CloceBtn, [this] { ClosePress(); }, owner);
    bindings_.add(
        PlayBtn, [this] { StartPress(); }, owner);
    bindings_.add(
        SkipForVideoBtn, [this] { SkipForVideoPress(); }, owner);
    bindings_.add(
        SkipVideoNotWin, [this] { SkipForVideoPress(); }, owner);
    bindings_.add(
        NextForVideoBtn, [this] { NextForVideoPress(); }, owner);
    bindings_.add(
        TakeRewardBtn, [this] { TakeRewardPress(); }, owner);
    bindings_.add(
        LevelsNotWin, [this] { LevelsPress(); }, owner);
    bindings_.add(
        LevelsWin, [this] { LevelsPress(); }, owner);
}

// Both flags must fall here: if one stayed set, timer() would return at once after the next
// enabling, or TakeRewardPress() would ignore presses.
void MissionsViewNew::onDisable() {
    bindings_.clear();
    timerRunning_ = false;
    takingReward_ = false;
}

int MissionsViewNew::GetTime() const {
    const double since = secondsSinceStart(Progress::shop().MissionAdvertTime);
    const double left = double(TimeBetwinMissions) * 60 - std::floor(since) - 1;
    // The earliest date gives a huge negative number. The clamp brings it into the range of int,
    // outside which the conversion would be undefined.
    return int(std::clamp(left, -1e9, 1e9));
}

// Writes the group, index and kind, but leaves MissionCurrentProgress alone; the caller resets it,
// as Show() does. A negative group means there is nothing to draw from, and the kind becomes none.
void MissionsViewNew::GnrNewMission() {
    const MissionConfigNew& config = MissionConfigNew::instance();
    save::Shop& shop = Progress::shop();
    const int group = config.filledGroupFor(Progress::levels().monstro_max_level_played);
    if (group < 0) {
        shop.MissionTupe = Type::none;
        return;
    }
    const auto& list = config.config[size_t(group)].MissionsList;
    shop.MissionConfigIndex = group;
    // The upper bound is left out of the draw: a list of 4 gives an index from 0 to 3. An empty
    // list would have no valid index, hence the need for a filled group.
    shop.MissionCurrentIndex = zx::engine().random().range(0, int(list.size()));
    shop.MissionTupe = list[size_t(shop.MissionCurrentIndex)].Type;
}

// Draws a number below the highest level reached, turns it into pack and level and accepts it if a
// scene of that name exists. With 5 reached the draw is 1 to 4.
std::pair<int, int> MissionsViewNew::chooseLevel() {
    save::Levels& levels = Progress::levels();
    const int reached = levels.monstro_max_level_played;
    const auto levelFor = [&levels](int a) {
        // The division drops the remainder, so a = 20 asks about the ninth level of pack 3 (20 / 9
        // + 1).
        const bool ninthOpen = levels.Pack(a / 9 + 1).Level(9).isOpen;
        return MissionConfigNew::levelOf(a, ninthOpen);
    };
    const auto playable = [](std::pair<int, int> pl) {
        return zx::engine().scenes().exists(fmt::format("{}_{}", pl.first, pl.second));
    };
    // With only the first level reached there is nothing earlier to draw from: play that one.
    if (reached <= 1) return {1, 1};
    const std::pair<int, int> drawn = levelFor(zx::engine().random().range(1, reached));
    if (playable(drawn)) return drawn;
    // A level of the band that this build does not hold yet: draw among those it does.
    std::vector<std::pair<int, int>> held;
    // Covers the same numbers as the draw above, so the fallback cannot go beyond the player's
    // progress either.
    for (int a = 1; a < reached; ++a)
        if (playable(levelFor(a))) held.push_back(levelFor(a));
    if (held.empty()) return {1, 1};
    return held[size_t(zx::engine().random().range(0, int(held.size())))];
}

// Integer division makes this a plain comparison: 49 of 50 gives 0, 50 of 50 gives 1. The test for
// a target above 0 comes first, which prevents a division by zero and keeps a mission without a
// target from counting as complete.
bool MissionsViewNew::missionComplete() const {
    const int target = MissionConfigNew::instance().GetCurrentMisInfo().CountToWin;
    return target > 0 && Progress::shop().MissionCurrentProgress / target >= 1;
}

// The common starting point of Show(): the root goes on, the parts that depend on the state go
// off. A new button has to be added here as well, or it would stay visible from the state before.
void MissionsViewNew::hideAll() {
    setShown(MarkerNew, false);
    setShown(ObjGlob, true);
    setShown(NextMissionTextObj, false);
    showMissionAndSlider(false);
    if (TimerText) TimerText->object().setActive(false);
    for (const auto* b : {&PlayBtn, &SkipForVideoBtn, &NextForVideoBtn, &TakeRewardBtn, &CloceBtn,
                          &SkipVideoNotWin, &LevelsNotWin, &LevelsWin})
        setShown(*b, false);
    setShown(TakeRewardBtnObj, false);
    setShown(RubyObj, false);
    flag(MissionTextCheckAnimator, "is_checked", false);
    flag(MissionTextCheckAnimator, "is_missionON", false);
    flag(IconAnimator, "is_missionON", false);
    flag(RewardAnimator, "reward_ON", false);
    flag(RewardAnimator, "reward_taken", false);
}

void MissionsViewNew::showMissionAndSlider(bool shown) {
    if (MissionText) MissionText->object().setActive(shown);
    if (ProgressSlider) ProgressSlider->object().setActive(shown);
}

void MissionsViewNew::showPlayButtons() {
    setShown(PlayBtn, true);
    // The two skip buttons exclude each other: the result window uses SkipVideoNotWin instead, and
    // both end in SkipForVideoPress().
    setShown(SkipForVideoBtn, !ResultWindow);
    if (ResultWindow) {
        setShown(SkipVideoNotWin, true);
        setShown(LevelsNotWin, true);
    }
}

void MissionsViewNew::showWaitingButtons() {
    setShown(NextMissionTextObj, true);
    setShown(NextForVideoBtn, true);
    if (ResultWindow) setShown(LevelsWin, true);
    if (TimerText) TimerText->object().setActive(true);
}

// The anim argument adds only the sound and the opening clip, so refreshes of an open window pass
// false. The mission has to be settled before SetMissionInfo() reads it, and hideAll() has to run
// before any button goes on.
void MissionsViewNew::Show(bool anim) {
    hideAll();
    const MissionConfigNew& config = MissionConfigNew::instance();
    save::Shop& shop = Progress::shop();
    // A saved mission that the configuration no longer holds is chosen afresh.
    if (shop.MissionTupe == Type::none || !config.HasCurrentMission()) {
        GnrNewMission();
        shop.MissionCurrentProgress = 0;
    }
    SetMissionInfo();
    setShown(CloceBtn, !ResultWindow);
    setShown(RubyObj, ResultWindow);

    const auto opened = [this, anim] {
        if (!anim) return;
        Audio::PlayAsync("gui_screen_on");
        if (ShowAnim) ShowAnim->play("show");
    };
    // During the wait the next mission is already drawn and saved, but its text and slider stay
    // hidden.
    if (GetTime() > 0) {
        showWaitingButtons();
        opened();
        return;
    }
    showMissionAndSlider(true);
    flag(MissionTextCheckAnimator, "is_missionON", true);
    flag(IconAnimator, "is_missionON", true);
    // A complete mission offers its reward in place of the play buttons, even if it was completed
    // in an earlier session.
    if (missionComplete()) {
        setShown(TakeRewardBtn, true);
        setShown(TakeRewardBtnObj, true);
        flag(MissionTextCheckAnimator, "is_checked", true);
        flag(RewardAnimator, "reward_ON", true);
    } else if (shop.MissionTupe != Type::none) {
        showPlayButtons();
    }
    opened();
}

void MissionsViewNew::SetMissionInfo() {
    const MissionConfigNew& config = MissionConfigNew::instance();
    const MissionConfigNew::Mission& mission = config.GetCurrentMisInfo();
    const save::Shop& shop = Progress::shop();
    const std::string key = config.GetCurrentMisDescription();
    const auto& words = LocalizationManager::instance().currentlyLanguageDatabase();
    const auto found = key.empty() ? words.end() : words.find(key);
    // A key missing from the language table is shown as it stands, and an empty key gives an empty
    // text.
    std::string text = found != words.end() ? found->second : key;
    // Asterisks in the description stand for the target: "* m" with a target of 300 reads "300 m".
    replaceAll(text, "*", std::to_string(mission.CountToWin));
    setText(MissionText, text);
    setText(PrizeText, std::to_string(mission.Reward));
    if (RewardAnimator) {
        if (RewardAnimator->hasParameter("reward_count"))
            RewardAnimator->setInteger("reward_count", mission.Reward);
        flag(RewardAnimator, "is_ON", true);
    }
    // The share is capped at 1, so 60 of 50 still shows 100%. The percentage is cut, not rounded:
    // 2 of 3 shows 66%. Without a target it stays 0.
    const float x =
        mission.CountToWin > 0
            ? std::min(float(shop.MissionCurrentProgress) / float(mission.CountToWin), 1.0f)
            : 0.0f;
    if (ProgressSlider) ProgressSlider->setNormalizedValue(x);
    setText(ProgressText, fmt::format("{}%", int(x * 100)));
    setText(RubyText, std::to_string(shop.currency));
    // The order of Icos has to follow the enum: entry 0 is shown for the kind with value 1, entry
    // 1 for value 2.
    for (size_t i = 0; i < Icos.size(); ++i) setShown(Icos[i], int(i) + 1 == int(shop.MissionTupe));
}

// The flag allows one countdown at a time. The remaining time is worked out anew from the saved
// stamp on each pass, so late wake-ups add no drift, and a stamp reset by a video ends the loop at
// its next wake. 119 seconds read as 01:59.
zx::Routine MissionsViewNew::timer() {
    if (timerRunning_) co_return;
    timerRunning_ = true;
    while (GetTime() > 0) {
        const int left = GetTime();
        setText(TimerText, fmt::format("{:02}:{:02}", left / 60, left % 60));
        co_await zx::seconds(1);
    }
    timerRunning_ = false;
    // The wait is over: the next mission stands ready.
    if (ObjGlob && ObjGlob->activeSelf()) Show(false);
    // Has to follow Show(), because hideAll() switches the marker off.
    setShown(MarkerNew, true);
}

void MissionsViewNew::ShowPress() {
    AnalyticsManager::LogEvent(EventCategory::missions, EventAction::open, "Open");
    Show(true);
}

void MissionsViewNew::LockedShowPress() {
    Audio::PlayAsync("btn_denied");
    setShown(LockedObj, true);
    if (LockedAnim) LockedAnim->play("show");
}

void MissionsViewNew::LockedHidePress() {
    if (LockedAnim) LockedAnim->play("hide");
    start(lockedClosing());
}

// Gives the hide clip half a second before the object goes inactive; switching it off at once
// would cut the clip short.
zx::Routine MissionsViewNew::lockedClosing() {
    co_await zx::seconds(0.5);
    setShown(LockedObj, false);
}

void MissionsViewNew::ClosePress() {
    Audio::PlayAsync("gui_screen_on");
    if (ShowAnim) ShowAnim->play("hide");
    start(closing());
}

// Waits for the window's own hide clip in the same way, here for one second.
zx::Routine MissionsViewNew::closing() {
    co_await zx::seconds(1);
    setShown(ObjGlob, false);
}

void MissionsViewNew::LevelsPress() {
    Game::LoadLevel("Levels", false);
}

void MissionsViewNew::StartPress() {
    save::Shop& shop = Progress::shop();
    // Checked here as well as through button visibility, so a press during the wait starts no
    // race.
    if (shop.MissionTupe == Type::none || GetTime() > 0) return;
    AnalyticsManager::LogEvent(EventCategory::missions, EventAction::start, "Start");
    // The flags and the active level are written before the scenes are loaded, so that the race
    // can read them. PauseView, for one, hides its level caption by MissionPlayedNow.
    shop.forward = true;
    shop.MissionPlayedNow = true;
    shop.MissionPlayedNowPreloader = true;
    const auto [pack, level] = chooseLevel();
    save::Levels& levels = Progress::levels();
    levels.active_pack = pack;
    levels.active_level = level;
    Game::LoadLevel("Race", false);
    zx::engine().time().setTimeScale(1);
    // The level scene, named like 2_3 for pack 2 and level 3, is added to Race, so Race has to be
    // asked for first.
    Game::LoadLevelAdditive(fmt::format("{}_{}", pack, level));
    levels.curPack = pack;
}

void MissionsViewNew::TakeRewardPress() {
    // One reward a mission: a second press while the first is paid, or on a mission already
    // paid, takes nothing.
    if (takingReward_ || !missionComplete()) return;
    takingReward_ = true;
    setShown(TakeRewardBtn, false);
    flag(RewardAnimator, "reward_taken", true);
    flag(RewardAnimator, "is_ON", false);
    start(takeReward());
}

// Nothing saved changes during the first second, so a payment broken off there leaves the mission
// complete and its reward still to be claimed.
zx::Routine MissionsViewNew::takeReward() {
    co_await zx::seconds(1);
    Audio::PlayAsync("gui_scoring");
    save::Shop& shop = Progress::shop();
    // The prize is read before Show() below draws another mission, whose prize would otherwise be
    // paid.
    shop.currency += MissionConfigNew::instance().GetCurrentMisInfo().Reward;
    ResourcesPaneMV::RubyAndFuelAct();
    ResourcesPanelMVForShop::RubyAndFuelAct();
    ResourcesPanelMVForotherPanel::RubyAndFuelAct();
    // The stamp has to be set before timer() starts: with the old one GetTime() would not be above
    // 0 and the countdown would end at once.
    shop.MissionAdvertTime = toLocalText(nowLocal());
    // Kind none makes the Show() below draw the next mission.
    shop.MissionTupe = Type::none;
    shop.MissionCurrentProgress = 0;
    takingReward_ = false;
    start(timer());
    Show(false);
}

void MissionsViewNew::SkipForVideoPress() {
    requestVideo(true);
}

void MissionsViewNew::NextForVideoPress() {
    requestVideo(false);
}

// A negative dt means no request so far. After a request at 10.0 one at 10.1 is dropped and one at
// 10.3 goes through. Unscaled time keeps the gap the same when the game is slowed or halted.
void MissionsViewNew::requestVideo(bool skip) {
    const double now = zx::engine().time().unscaledTime();
    if (dt >= 0 && now - dt < kVideoRequestGap) return;
    dt = now;
    zx::Ref<MissionsViewNew> self = refAs<MissionsViewNew>();
    AdvertWrapper::instance().ShowGevoVideo(
        true, "GetCoinsAndFuel",
        [self, skip](bool watched) {
            // An advert that was not watched to the reward changes nothing, and the view is tested
            // because the answer arrives later.
            if (watched && self) self->videoWatched(skip);
        },
        [] {});
}

void MissionsViewNew::videoWatched(bool skip) {
    AnalyticsManager::LogEvent(EventCategory::video, EventAction::ads_watched, "refresh_mission");
    Audio::ResumeBackgroundMusic();
    Audio::Resume();
    // The sound routine runs on Game, so it does not depend on this view staying enabled.
    if (Game::exists()) Game::instance().start(playNextFrame("gui_shop_purchase_01_sn"));
    save::Shop& shop = Progress::shop();
    // Skipping gives up the mission and its progress, and Show() draws another. Otherwise the
    // mission already drawn is kept and only the wait is ended, by moving the stamp to the
    // earliest date.
    if (skip) {
        shop.MissionTupe = Type::none;
        shop.MissionCurrentProgress = 0;
    } else {
        shop.MissionAdvertTime = toLocalText(kMinDateTime);
    }
    Show(false);
}

ZX_COMPONENT(MissionsViewNew);

}  // namespace game
