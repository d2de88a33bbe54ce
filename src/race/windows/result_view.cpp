/*
 * Runs the end of a race: fills the win or lose panel, plays it open and turns button presses into
 * the next step. Init has to come before Show, which works out the level number from the pack and
 * level stored there. Enabling the view hands it to the model and binds the clicks. The model then
 * checks the fuel where another race would follow and passes the chosen step through an advert
 * gate. That step may run after the window is gone, so it holds references and tests them first.
 */
#include "race/windows/result_view.h"

#include "core/audio/audio.h"
#include "core/config/level_difficulty_manager.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "core/util/utilities.h"
#include "garage/lab/lab_view.h"
#include "garage/wallet/shop_window_openers.h"
#include "objects/critters/space_trash.h"
#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "race/controller/race_logic.h"
#include "race/difficulty/level_difficulty_star.h"
#include "race/missions/missions_manager.h"
#include "race/windows/result_shop_controller.h"
#include "race/windows/window_clips.h"
#include "services/adverts/advert_wrapper.h"
#include "services/publisher/gevo.h"

namespace game {

ZX_COMPONENT(ResultModel);
ZX_COMPONENT(ResultView);

namespace {

constexpr double kCrossPromoDelay = 1.5;  ///< Game seconds from the results to the promo block.

// An action that was not given to Init is empty, and calling an empty std::function would throw.
void run(const ResultView::Action& a) {
    if (a) a();
}
void setText(const zx::Ref<zx::Text>& t, int value) {
    if (t) t->text = std::to_string(value);
}
void setActive(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}
void setActive(const zx::Ref<zx::Button>& b, bool on) {
    if (b) b->object().setActive(on);
}

}  // namespace

// ---- model ----

void ResultModel::Init(ResultView& v) {
    view = v;
    id = 0;
}

// Only asks whether the fuel is enough; nothing is spent here. On false the caller must stop, as
// the purchase window is then opening over the results.
bool ResultModel::fuelForRace() {
    if (GameEnergyLogic::isEnoughForRace()) return true;
    GUI_shop::instance().ShowBuyCanvasWindow(false);
    return false;
}

void ResultModel::afterAdvert(const std::string& placement, std::function<void()> effect) {
    // No advert before the first level is open, nor after a race that took a revive.
    const bool revived = RaceLogic::HasInstance() && RaceLogic::instance().reviveUSE;
    if (!Progress::levels().Pack(1).Level(1).isOpen || revived) {
        effect();
        return;
    }
    // The effect is handed over and may run well after this call returns, so callers must not
    // capture a bare pointer to the view or the model.
    AdvertWrapper::instance().ShowInterstitial(std::move(effect), placement);
}

// Reports the level by its number across all packs, worked out from the view's level and pack, so
// it needs the values that Init stored.
void ResultModel::levelComplete() const {
    if (!view) return;
    sdk::Gevo::TrackLevelCompleteEvent(
        std::to_string(Utilities::LevelNumberGlobal(view->level, view->pack)));
}

void ResultModel::OnButtonWinNextClick() {
    Audio::PlayAsync("gui_button_02_sn");
    // The fuel test comes before the report, so a press without enough fuel sends no level event
    // and the player can press again later.
    if (!view || !fuelForRace()) return;
    levelComplete();
    zx::Ref<ResultView> v = view;
    afterAdvert("Result_WinNext", [v] {
        if (v) run(v->onNextAction);
    });
}

void ResultModel::OnButtonWinRestartClick() {
    Audio::PlayAsync("gui_button_02_sn");
    if (!view || !fuelForRace()) return;
    levelComplete();
    zx::Ref<ResultView> v = view;
    afterAdvert("Result_WinRestart", [v] {
        if (v) run(v->onRestartAction);
    });
}

void ResultModel::OnButtonWinLevelsClick() {
    Audio::PlayAsync("gui_button_02_sn");
    // On the way to the final comic the level event is left out; the flags are read here for the
    // report and again in the effect for the choice of scene.
    const bool finalComic = On36Lvl && !Progress::levels().ShowedFinComix;
    if (!finalComic) levelComplete();
    zx::Ref<ResultModel> self(this);
    afterAdvert("Result_WinLevels", [self] {
        if (!self) return;
        if (self->On36Lvl && !Progress::levels().ShowedFinComix) {
            // Marked as shown before the scene changes, so later presses go to the level map and
            // the comic opens once per save.
            Progress::levels().ShowedFinComix = true;
            self->On36Lvl = false;
            Game::LoadLevel("Comix", false);
            return;
        }
        Game::LoadLevel("Levels", false);
    });
}

void ResultModel::OnButtonLooseRestartClick() {
    Audio::PlayAsync("gui_button_02_sn");
    // A lost race needs fuel for the retry as a won one does, but sends no level event.
    if (!view || !fuelForRace()) return;
    Audio::Stop(SoundId{});
    zx::Ref<ResultView> v = view;
    afterAdvert("Result_LooseRestart", [v] {
        if (v) run(v->onRestartAction);
    });
}

// Going back to the map starts no race, so the fuel is not checked here.
void ResultModel::OnButtonLooseLevelsClick() {
    Audio::PlayAsync("gui_button_02_sn");
    if (!view) return;
    zx::Ref<ResultView> v = view;
    afterAdvert("Result_LooseLevels", [v] {
        if (v) run(v->onLevelsAction);
    });
}

void ResultModel::OnButtonShopClick() {
    Audio::PlayAsync("gui_button_02_sn");
    start(openLab());
}

// The first press loads the garage scene on top of the race and remembers its root; later presses
// find labRoot set and go straight to OpenShop. Without a controller in the scene the routine ends
// before anything is loaded.
zx::Routine ResultModel::openLab() {
    LabView::FromGame = true;
    engine().time().setTimeScale(1.0f);
    if (!labRoot) {
        zx::Object* controller = engine().scenes().find(ResultShopController::objectName);
        resultShopController = controller ? controller->get<ResultShopController>() : nullptr;
        if (!resultShopController) co_return;
        // The controller needs the view before OpenShop runs, as it is the one that hides the
        // results and later shows them again.
        resultShopController->resultView = view;
        // Lowered only while the scene loads and raised again a frame later, so code that reads
        // the flag during the load sees false.
        Progress::shop().chekPreloader = false;
        engine().scenes().load("LAB", zx::LoadMode::Additive);
        // The garage's objects are looked up a frame after the load is asked for, not in the same
        // one.
        co_await zx::nextFrame();
        Progress::shop().chekPreloader = true;
        labRoot = engine().scenes().find("LabRoot", true);
        // Tested again because the controller may have been destroyed during the frame waited.
        if (resultShopController) resultShopController->labRoot = labRoot;
    }
    if (resultShopController) resultShopController->OpenShop();
}

// Raises the grade of the first mission whose name equals the race's key, such as "2_5" for pack
// 2, level 5. Missions without a name are passed over, and with no match nothing changes.
void ResultModel::OnButtonSkipMissionClick() {
    for (auto& m : Progress::missions().levels)
        if (m.LevelName && *m.LevelName == levelName) {
            ++m.CurrentGrade;
            return;
        }
}

// ---- view ----

void ResultView::fields(zx::Fields& f) {
    f("ResultsObj", ResultsObj)("MissionObj", MissionObj)("LevelCaption", LevelCaption)(
        "TextMode", TextMode)("CaptionLoose", CaptionLoose)("CrossPromoAnim", CrossPromoAnim)(
        "model", model)("WithAnimations", WithAnimations)("window", window)(
        "windowLoose", windowLoose)("windowWin", windowWin)("windowWinLevel", windowWinLevel)(
        "windowLooseButtons", windowLooseButtons)("windowWinButtons", windowWinButtons)(
        "difficultyModesLoose", difficultyModesLoose)("textLevelNumberLoose", textLevelNumberLoose)(
        "textCollectedLoose", textCollectedLoose)("texKilledLoose", texKilledLoose)(
        "btnLooseShop", btnLooseShop)("btnLooseRestart", btnLooseRestart)(
        "btnLooseLevels", btnLooseLevels)("difficultyModesWin", difficultyModesWin)(
        "textCollectedWin", textCollectedWin)("textKillWin", textKillWin)(
        "textBonusWin", textBonusWin)("textTotalWin", textTotalWin)("btnWinShop", btnWinShop)(
        "btnWinNext", btnWinNext)("btnWinLevels", btnWinLevels)("btnWinRestart", btnWinRestart)(
        "textLevel", textLevel)("stars", stars)("missionUncomplete", missionUncomplete)(
        "missionComplete", missionComplete)("btnSkipMission", btnSkipMission)(
        "animLooseButtons", animLooseButtons)("animWinButtons", animWinButtons)(
        "animLooseWindow", animLooseWindow)("animWinWindow", animWinWindow)(
        "animWinLevel", animWinLevel)("BUTTONS_SHOW", BUTTONS_SHOW)("BUTTONS_HIDE", BUTTONS_HIDE)(
        "LOOSE_SHOW", LOOSE_SHOW)("LOOSE_HIDE", LOOSE_HIDE)("WIN_SHOW", WIN_SHOW)(
        "WIN_HIDE", WIN_HIDE)("WIN_LEVEL_SHOW", WIN_LEVEL_SHOW)("WIN_LEVEL_HIDE", WIN_LEVEL_HIDE);
}

// The buttons that are locked while a panel opens. The skip button is not among them, so locking
// leaves it as it is.
std::vector<zx::Ref<zx::Button>> ResultView::buttons() const {
    return {btnLooseShop, btnLooseRestart, btnLooseLevels, btnWinShop,
            btnWinNext,   btnWinLevels,    btnWinRestart};
}

// Binds the buttons to the model and keeps each connection's id for onDisable. Without a model
// nothing is bound, and the buttons then do nothing through this view.
void ResultView::onEnable() {
    if (!model) return;
    model->Init(*this);
    ResultModel* m = model.get();
    auto add = [&](const zx::Ref<zx::Button>& b, std::function<void()> fn) {
        if (b) clicks_.emplace_back(b.get(), b->clicked.add(std::move(fn), this));
    };
    add(btnLooseLevels, [m] { m->OnButtonLooseLevelsClick(); });
    add(btnLooseRestart, [m] { m->OnButtonLooseRestartClick(); });
    add(btnWinRestart, [m] { m->OnButtonWinRestartClick(); });
    add(btnLooseShop, [m] { m->OnButtonShopClick(); });
    add(btnWinShop, [m] { m->OnButtonShopClick(); });
    add(btnWinNext, [m] { m->OnButtonWinNextClick(); });
    add(btnSkipMission, [m] { m->OnButtonSkipMissionClick(); });
    add(btnWinLevels, [m] { m->OnButtonWinLevelsClick(); });
    // Level 36 is the last, so there is no next race to offer.
    if (m->On36Lvl) setActive(btnWinNext, false);
}

void ResultView::onDisable() {
    for (auto& [button, id] : clicks_) button->clicked.remove(id);
    // Emptied so that the next enabling starts from nothing; a connection left behind would make
    // one press act twice.
    clicks_.clear();
}

// Stores the race's place and the actions of the buttons, and builds the model's mission key from
// them: pack 2, level 5 gives "2_5".
void ResultView::Init(int packNumber, int levelNumber, Action next, Action restart, Action levels,
                      Action shop) {
    pack = packNumber;
    level = levelNumber;
    onNextAction = std::move(next);
    onRestartAction = std::move(restart);
    onLevelsAction = std::move(levels);
    onShopAction = std::move(shop);
    if (model) model->levelName = std::to_string(pack) + "_" + std::to_string(level);
}

void ResultView::Show(int starCount, int levelnum, int collect, int kill, int total, bool IsWin,
                      bool, bool) {
    // The level's band of critters would drift over the window.
    if (SpaceTrashGenerator* trash = SpaceTrashGenerator::existing())
        trash->object().setActive(false);
    isWin = IsWin;
    Progress::Levels& levels = Progress::levels();
    // Only stars gained since the stored count feed the achievement. With 40 stored and 43
    // counted, the counter goes up by 3 and 43 is stored, so opening the results again adds
    // nothing.
    const int counted = levels.GetTotalStars();
    if (counted > levels.countOfStars) {
        Progress::achievements().SuperStar.IncreaseCounter(float(counted - levels.countOfStars),
                                                           50);
        levels.countOfStars = counted;
    }
    setText(textLevel, levelnum);
    if (model && levelnum == 36) model->On36Lvl = true;
    setText(textCollectedLoose, collect);
    setText(textCollectedWin, collect);
    setText(texKilledLoose, kill);
    setText(textKillWin, kill);
    // The bonus is not passed in but is what remains of the total: 120 in all, with 70 collected
    // and 30 for kills, leaves 20.
    setText(textBonusWin, total - collect - kill);
    setText(textTotalWin, total);
    // The first starCount entries are passed as earned: with 2 of 3 stars, indexes 0 and 1 get
    // true and index 2 gets false.
    for (int i = 0; i < int(stars.size()); ++i)
        if (stars[size_t(i)]) stars[size_t(i)]->SetState(i, i < starCount);

    setActive(ResultsObj, true);
    setActive(MissionObj, false);
    setActive(window, true);
    // Both panels are set each time, so one left from an earlier showing cannot stay up beside the
    // other.
    for (const auto& o : {windowLoose, windowLooseButtons}) setActive(o, !IsWin);
    for (const auto& o : {windowWin, windowWinLevel, windowWinButtons}) setActive(o, IsWin);
    for (const auto& o : difficultyModesLoose) setActive(o, false);
    for (const auto& o : difficultyModesWin) setActive(o, false);
    // The marks are all hidden first, then the one for the current difficulty is shown. The two
    // lists are checked apart, as the scene may fill them to different lengths.
    const int d = int(LevelDifficultyManager::instance().currentLevelDifficult());
    if (d >= 0 && d < int(difficultyModesLoose.size()))
        setActive(difficultyModesLoose[size_t(d)], true);
    if (d >= 0 && d < int(difficultyModesWin.size()))
        setActive(difficultyModesWin[size_t(d)], true);
    // Turns pack and level into one running number, nine levels to a pack: pack 1, level 4 stays
    // 4, pack 3, level 4 gives 22, and pack 4, level 9 gives 36.
    const int number = level + 9 * pack - 9;
    // On a win this replaces the number written to the same text from levelnum above.
    setText(IsWin ? textLevel : textLevelNumberLoose, number);

    start(IsWin ? openWin() : openLose());
    start(crossPromo());

    // A mission race keeps only the levels button of either panel: restart, next and garage go,
    // and so do the captions of an ordinary level.
    if (Progress::shop().MissionPlayedNow) {
        for (const auto& b : {btnLooseShop, btnWinShop, btnLooseRestart, btnWinRestart, btnWinNext})
            setActive(b, false);
        for (const auto& o : {LevelCaption, TextMode, CaptionLoose}) setActive(o, false);
    }
}

void ResultView::setButtonsClickable(bool clickable) {
    for (const auto& b : buttons())
        if (b) b->interactable = clickable;
}

// Opens the win panel in three steps, window, level caption, buttons, each waiting for the one
// before. The buttons stay locked until the last clip ends, so a press cannot leave the window
// half open.
zx::Routine ResultView::openWin() {
    setButtonsClickable(false);
    const bool completed = MissionsManager::Instance().IsMissionCompleted();
    setActive(missionComplete, completed);
    setActive(missionUncomplete, !completed);
    setActive(btnSkipMission, false);
    if (WithAnimations) {
        // All three parts take their first pose before any clip plays; otherwise the caption and
        // the buttons would stand in view while the window is still coming in.
        windows::poseAtStart(animWinWindow.get(), WIN_SHOW);
        windows::poseAtStart(animWinButtons.get(), BUTTONS_SHOW);
        windows::poseAtStart(animWinLevel.get(), WIN_LEVEL_SHOW);
        Audio::PlayAsync("gui_screen_on");
        co_await windows::playAndWait(animWinWindow.get(), WIN_SHOW);
        co_await windows::playAndWait(animWinLevel.get(), WIN_LEVEL_SHOW);
        co_await windows::playAndWait(animWinButtons.get(), BUTTONS_SHOW);
    } else {
        // Without animations the parts are put straight into their final poses, so the panel looks
        // the same as after the clips.
        windows::jumpToEnd(animWinWindow.get(), WIN_SHOW);
        windows::jumpToEnd(animWinLevel.get(), WIN_LEVEL_SHOW);
        windows::jumpToEnd(animWinButtons.get(), BUTTONS_SHOW);
    }
    setButtonsClickable(true);
}

// The lose panel has two steps, window then buttons, under the same lock. Its buttons use the clip
// name of the win buttons on their own animation.
zx::Routine ResultView::openLose() {
    setButtonsClickable(false);
    if (WithAnimations) {
        windows::poseAtStart(animLooseWindow.get(), LOOSE_SHOW);
        windows::poseAtStart(animLooseButtons.get(), BUTTONS_SHOW);
        co_await windows::playAndWait(animLooseWindow.get(), LOOSE_SHOW);
        co_await windows::playAndWait(animLooseButtons.get(), BUTTONS_SHOW);
    } else {
        windows::jumpToEnd(animLooseWindow.get(), LOOSE_SHOW);
        windows::jumpToEnd(animLooseButtons.get(), BUTTONS_SHOW);
    }
    setButtonsClickable(true);
}

zx::Routine ResultView::crossPromo() {
    // Counted in game time, so a stopped clock also holds the block back.
    co_await zx::seconds(kCrossPromoDelay);
    if (!CrossPromoAnim) co_return;
    const Progress::Levels& levels = Progress::levels();
    // Pack 1, level 3 keeps the block hidden; pack 1, level 4 and pack 2, level 1 both show it.
    if (levels.active_pack > 1 || levels.active_level > 3)
        if (zx::Object* block = CrossPromoAnim->object().parent()) block->setActive(true);
    // The parameter is checked first, as the animator in the scene may not have it.
    if (CrossPromoAnim->hasParameter("is_active")) CrossPromoAnim->setBool("is_active", true);
}

void ResultView::ShowForMission() {
    setActive(window, true);
    setActive(ResultsObj, false);
    setActive(MissionObj, true);
}

// Only turns the window back on, with the texts and panels as they were; the full Show fills them.
// The garage uses this on its way back.
void ResultView::Show() {
    setActive(window, true);
}
void ResultView::Hide() {
    setActive(window, false);
}

}  // namespace game
