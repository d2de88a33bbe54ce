/*
 * Slows the game almost to a halt at a tutorial marker and runs that marker's lesson on the HUD.
 * The trigger shows the HUD hints and starts two coroutines: one takes the taught control's hint
 * off after a short real-time wait, the other plays the ring and hand and waits for a flag in the
 * save's shop section. Both start before the time scale drops. The second marker type switches the
 * game to its tutorial state.
 */
#include "objects/markers/marker_time.h"

#include "core/game/game.h"
#include "core/save/progress.h"
#include "menus/tutorial/tutorial_race_zbx2.h"
#include "objects/markers/car_tags.h"
#include "platform/anim/animation.h"
#include "platform/input/input.h"
#include "platform/physics/contact.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "race/hud/gui_container.h"

namespace game {

ZX_COMPONENT_NAMED(game::markerTime, "markerTime", markerTime);
ZX_COMPONENT_NAMED(game::returnTime, "returnTime", returnTime);

namespace {

constexpr double kFirstHintTime = 1;  ///< Real seconds the lesson's own cover stays.
constexpr const char* kPressClip = "Bomb_nitro_anim";

void show(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}

void showAndPlay(const zx::Ref<zx::Animation>& anim, const std::string& clip) {
    if (!anim) return;
    anim->object().setActive(true);
    anim->play(clip);
}

}  // namespace

// Compares the whole name, so a marker called "markerTimeScale0(turbo) 2" gives None. Such a
// marker still slows the game in onTriggerEnter but starts no lesson.
markerTime::Lesson markerTime::lessonOf(std::string_view name) {
    if (name == "markerTimeScale0(turbo)") return Lesson::Turbo;
    if (name == "markerTimeScale0(bomb)") return Lesson::Bomb;
    if (name == "markerTimeScale0(flip)") return Lesson::Tilt;
    return Lesson::None;
}

// Null when no race runs or when its HUD or tutorial panel is absent, so callers must test the
// result.
tutorialRaceZbx2* markerTime::hints() {
    if (!RaceLogic::HasInstance()) return nullptr;
    GuiContainer* gui = RaceLogic::instance().gui.get();
    return gui ? gui->GUItutorial.get() : nullptr;
}

void markerTime::showHints(bool on) {
    if (tutorialRaceZbx2* h = hints()) {
        show(h->turbo, on);
        show(h->bomb, on);
        show(h->left, on);
        show(h->right, on);
    }
}

void markerTime::onTriggerEnter(const zx::Contact& contact) {
    if (!contact.other || !isPlayerCar(*contact.other)) return;
    // The car's parts come in one after another, and the level's streamer may switch the marker
    // off and on around the car: the lesson is given once, or the game would stop again after
    // the press.
    if (fired_) return;
    fired_ = true;
    const Lesson kind = lessonOf(object().name());
    if (kind != Lesson::None) {
        showHints(true);
        // The lesson's first steps run now, before the game slows down.
        switch (kind) {
            case Lesson::Turbo:
                start(turbo2());
                break;
            case Lesson::Bomb:
                start(bomb2());
                break;
            default:
                start(flip2());
                break;
        }
        start(sleep(kind));
    }
    // Runs for Lesson::None too. A frame of 0.02 real seconds now moves the game on by 2e-9
    // seconds.
    zx::engine().time().setTimeScale(frozenTimeScale);
}

zx::Routine markerTime::sleep(Lesson kind) {
    // The wait has to be in real seconds: at a scale of 1e-7, one second of game time would take
    // ten million real ones.
    co_await zx::realSeconds(kFirstHintTime);
    // Looked up afresh after the wait, because the race or its HUD may have gone in the meantime.
    tutorialRaceZbx2* h = hints();
    if (!h) co_return;
    // Only the taught control is uncovered here. The other hints stay up until lesson() ends and
    // hides all four.
    if (kind == Lesson::Turbo) show(h->turbo, false);
    if (kind == Lesson::Bomb) show(h->bomb, false);
    if (kind == Lesson::Tilt) {
        show(h->left, false);
        show(h->right, false);
    }
}

zx::Routine markerTime::lesson(Lesson kind) {
    tutorialRaceZbx2* h = hints();
    if (!h) co_return;
    // A pointer to member lets one wait serve all three lessons. The values set here are those of
    // the tilt lesson; the branches below replace them for turbo and bomb.
    bool save::Shop::*flag = &save::Shop::forTutorialRace;
    std::vector<zx::Ref<zx::Animation>> circles{h->CirclLeft, h->CirclRight};
    zx::Ref<zx::Animation> hand = h->animLeftRight;
    std::string clip;
    if (kind == Lesson::Turbo) {
        flag = &save::Shop::forTutorialTurbo;
        circles = {h->CirclTurbo};
        hand = h->animTurbo;
        clip = kPressClip;
    } else if (kind == Lesson::Bomb) {
        flag = &save::Shop::forTutorialBomb;
        circles = {h->CirclBomb};
        hand = h->animBomb;
        clip = kPressClip;
    }
    // Cleared first, because a flag still true from an earlier lesson would end the wait below at
    // once.
    Progress::shop().*flag = false;
    for (const auto& circle : circles) showAndPlay(circle, {});
    if (hand) {
        // The hand is shown and hidden through its parent object, which must be on before the clip
        // plays and goes off again at the end.
        if (zx::Object* holder = hand->object().parent()) holder->setActive(true);
        hand->play(clip);
    }
    // The lambda holds only the member pointer and reads the shop section anew at each check.
    co_await zx::until([flag] { return Progress::shop().*flag; });
    showHints(false);
    for (const auto& circle : circles)
        if (circle) circle->object().setActive(false);
    if (hand)
        if (zx::Object* holder = hand->object().parent()) holder->setActive(false);
    show(pref, false);
}

zx::Routine markerTime::turbo2() {
    co_await lesson(Lesson::Turbo);
}

zx::Routine markerTime::bomb2() {
    co_await lesson(Lesson::Bomb);
}

zx::Routine markerTime::flip2() {
    co_await lesson(Lesson::Tilt);
}

// Has no once-only guard, so every part of the car that enters sets the state again.
void returnTime::onTriggerEnter(const zx::Contact& contact) {
    if (!contact.other || !isPlayerCar(*contact.other)) return;
    Game::OnStateChange(Game::gameState::Tutorial);
}

void returnTime::update() {
    // A developer key: normal speed in any state.
    if (zx::engine().system<zx::Input>().keyPressed("F5")) zx::engine().time().setTimeScale(1);
}

}  // namespace game
