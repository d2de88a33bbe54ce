/*
 * Connects the pause window's buttons with actions handed in by the race. Show() stores those
 * actions, opens the window and silences the audio; onEnable() binds the buttons to PauseModel and
 * starts the opening clips. A press goes to the model, which runs a stored action or changes a
 * setting and has the view swap its switch buttons. ResumeGame() closes the window and runs the
 * sound and music actions.
 */
#include "race/windows/pause_view.h"

#include "core/audio/audio.h"
#include "core/save/progress.h"
#include "platform/anim/animation.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "race/difficulty/level_difficulty_star.h"
#include "race/windows/window_clips.h"

namespace game {

ZX_COMPONENT(PauseModel);
ZX_COMPONENT(PauseView);

namespace {
void run(const PauseView::Action& a) {
    if (a) a();
}
void show(const zx::Ref<zx::Button>& b, bool visible) {
    if (b) b->object().setActive(visible);
}
}  // namespace

// ---- model ----

void PauseModel::Init(PauseView& v) {
    view = v;
    onResumeClicked = false;
}

// Acts on the first press only; further ones are ignored until Init() runs again.
void PauseModel::OnButtonResumeClick() {
    if (onResumeClicked || !view) return;
    onResumeClicked = true;
    run(view->OnResumeAction);
}

void PauseModel::OnButtonRestartClick() {
    if (!view) return;
    // Show() has switched both channels off, so the sound and music actions run before the race is
    // left, as they also do for the levels button and in ResumeGame().
    run(view->OnSoundAction);
    run(view->OnMusicAction);
    run(view->OnRestartAction);
}

void PauseModel::OnButtonLevelsClick() {
    if (!view) return;
    run(view->OnSoundAction);
    run(view->OnMusicAction);
    run(view->OnLevelsAction);
    // Leaving an arena fight through the pause ends arena mode.
    if (Progress::shop().arena) Progress::shop().arena = false;
}

// This button is visible while music is on, so pressing it turns music off. Only the setting and
// the buttons change here; the audio stays silent while the window is open.
void PauseModel::OnButtonMusicOnClick() {
    Progress::settings().isMusic = false;
    if (view) view->SetMusicButton(false);
}
void PauseModel::OnButtonMusicOffClick() {
    Progress::settings().isMusic = true;
    if (view) view->SetMusicButton(true);
}
// Works like the music pair: the pressed button shows the present state, and the press reverses
// it.
void PauseModel::OnButtonSoundOnClick() {
    Progress::settings().isSound = false;
    if (view) view->SetSoundButton(false);
}
void PauseModel::OnButtonSoundOffClick() {
    Progress::settings().isSound = true;
    if (view) view->SetSoundButton(true);
}

// ---- view ----

void PauseView::fields(zx::Fields& f) {
    f("LevelCaption", LevelCaption)("model", model)("window", window)(
        "CloseWithAnim", CloseWithAnim)("OpenWithAnim", OpenWithAnim)("buttonResume", buttonResume)(
        "buttonRestart", buttonRestart)("buttonLevels", buttonLevels)(
        "buttonMusicOn", buttonMusicOn)("buttonMusicOff", buttonMusicOff)(
        "buttonSoundOn", buttonSoundOn)("buttonSoundOff", buttonSoundOff)(
        "textBriefingTop", textBriefingTop)("textBriefingBottom", textBriefingBottom)(
        "textLevel", textLevel)("stars", stars)("animWindow", animWindow)("animLevel", animLevel)(
        "animButtons", animButtons)("WINDOW_SHOW", WINDOW_SHOW)("WINDOW_HIDE", WINDOW_HIDE)(
        "LEVEL_SHOW", LEVEL_SHOW)("LEVEL_HIDE", LEVEL_HIDE)("BUTTONS_SHOW", BUTTONS_SHOW)(
        "BUTTONS_HIDE", BUTTONS_HIDE)("timeToFly", timeToFly);
}

void PauseView::handlers(zx::Handlers& h) {
    h("OnButtonResumeClick", [this] {
        if (model) model->OnButtonResumeClick();
    });
}

void PauseView::Show(int starCount, const std::string&, Action onResumeAction,
                     Action onRestartAction, Action onLevelsAction, Action Sound, Action Music,
                     bool isSound, bool isMusic) {
    // With a starCount of 2, the stars at index 0 and 1 are lit and the rest are not.
    for (int i = 0; i < int(stars.size()); ++i)
        if (stars[size_t(i)]) stars[size_t(i)]->SetState(i, i < starCount);
    // The actions are stored before the window becomes active, so no press can meet those of an
    // earlier opening.
    OnResumeAction = std::move(onResumeAction);
    OnRestartAction = std::move(onRestartAction);
    OnLevelsAction = std::move(onLevelsAction);
    OnSoundAction = std::move(Sound);
    OnMusicAction = std::move(Music);
    if (window) window->setActive(true);
    SetMusicButton(isMusic);
    SetSoundButton(isSound);
    // Silence while the window is open; the switches take effect when it closes.
    Audio::setMusicEnabled(false);
    Audio::setSoundEnabled(false);
}

void PauseView::onEnable() {
    // These three buttons are bound once and stay bound, unlike the switches, which are bound at
    // each enabling and released in onDisable().
    if (!actionsBound_ && model) {
        actionsBound_ = true;
        // The callbacks keep a plain pointer, so the model has to live as long as the buttons can
        // be pressed.
        PauseModel* m = model.get();
        auto bind = [this](const zx::Ref<zx::Button>& b, std::function<void()> fn) {
            // A button that already has an onClick entry is left alone; a second binding could
            // make one press count twice.
            if (b && b->onClick.empty()) b->clicked.add(std::move(fn), this);
        };
        bind(buttonResume, [m] { m->OnButtonResumeClick(); });
        bind(buttonRestart, [m] { m->OnButtonRestartClick(); });
        bind(buttonLevels, [m] { m->OnButtonLevelsClick(); });
    }
    if (model) model->Init(*this);
    onResumeClicked = false;
    isHiding = false;
    if (textLevel) {
        const Progress::Levels& levels = Progress::levels();
        // Numbers the levels through all packs, nine to a pack: pack 2, level 3 gives 2 * 9 + 3 -
        // 9 = 12.
        textLevel->text = std::to_string(levels.active_pack * 9 + levels.active_level - 9);
    }
    start(open());
    bindSwitches(true);
    // Mission and arena races are not played as a numbered level, so the caption is hidden for
    // them.
    if (LevelCaption)
        LevelCaption->setActive(!Progress::shop().MissionPlayedNow && !Progress::shop().arena);
}

void PauseView::onDisable() {
    bindSwitches(false);
}

// Old bindings are removed before new ones are added, so repeated calls never double a switch. The
// list holds plain pointers, so the buttons have to exist until they are released.
void PauseView::bindSwitches(bool bind) {
    for (auto& [button, id] : switchClicks_) button->clicked.remove(id);
    switchClicks_.clear();
    if (!bind || !model) return;
    PauseModel* m = model.get();
    auto add = [&](const zx::Ref<zx::Button>& b, std::function<void()> fn) {
        if (b) switchClicks_.emplace_back(b.get(), b->clicked.add(std::move(fn), this));
    };
    add(buttonMusicOn, [m] { m->OnButtonMusicOnClick(); });
    add(buttonMusicOff, [m] { m->OnButtonMusicOffClick(); });
    add(buttonSoundOn, [m] { m->OnButtonSoundOnClick(); });
    add(buttonSoundOff, [m] { m->OnButtonSoundOffClick(); });
}

// All three parts are put into their starting pose first, because their clips run one after
// another: the level and button parts would otherwise stand in view before their turn.
zx::Routine PauseView::open() {
    if (!OpenWithAnim) co_return;
    for (auto [anim, clip] : {std::pair{animWindow.get(), WINDOW_SHOW},
                              {animLevel.get(), LEVEL_SHOW},
                              {animButtons.get(), BUTTONS_SHOW}})
        windows::poseAtStart(anim, clip);
    co_await windows::playAndWait(animWindow.get(), WINDOW_SHOW);
    co_await windows::playAndWait(animLevel.get(), LEVEL_SHOW);
    co_await windows::playAndWait(animButtons.get(), BUTTONS_SHOW);
}

// With musicOnly the window stays open and just the two audio actions run. isHiding keeps a second
// call from starting another close() while the clips play.
void PauseView::ResumeGame(bool musicOnly) {
    if (!musicOnly && !isHiding) start(close());
    run(OnSoundAction);
    run(OnMusicAction);
}

// The window goes inactive only after the three hide clips have played in turn; without
// CloseWithAnim it goes at once.
zx::Routine PauseView::close() {
    isHiding = true;
    if (CloseWithAnim) {
        co_await windows::playAndWait(animWindow.get(), WINDOW_HIDE);
        co_await windows::playAndWait(animLevel.get(), LEVEL_HIDE);
        co_await windows::playAndWait(animButtons.get(), BUTTONS_HIDE);
    }
    isHiding = false;
    if (window) window->setActive(false);
}

// Exactly one button of the pair is shown, and it stands for the present state.
void PauseView::SetMusicButton(bool enable) {
    show(buttonMusicOn, enable);
    show(buttonMusicOff, !enable);
}

void PauseView::SetSoundButton(bool enable) {
    show(buttonSoundOn, enable);
    show(buttonSoundOff, !enable);
}

void PauseView::SetupMissionInfo(const std::string& top, const std::string& bottom) {
    if (textBriefingTop) textBriefingTop->text = top;
    if (textBriefingBottom) textBriefingBottom->text = bottom;
}

}  // namespace game
