/*
 * Keeps the level screen's state in a model, draws it through a view and feeds it swipes from a
 * scroll component. At start the model has the view build its page lists, pushes the saved level
 * records into the icons and brings the car in at the stored level. A later move goes through
 * TeleportCar, which blocks page changes by arrow or swipe until the view's routine calls back.
 * The page in view and the car's place are separate state: browsing changes activePack alone,
 * while previousActivePack and activeLevel say where the car stands.
 */
#include "menus/legacy/level_gallery.h"

#include "core/audio/audio.h"
#include "core/config/price_config.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "core/ui/widget_place.h"
#include "core/util/utilities.h"
#include "garage/wallet/shop_window_openers.h"
#include "menus/legacy/level_icon_check.h"
#include "menus/legacy/tutorial_levels.h"
#include "platform/anim/animation.h"
#include "platform/input/input.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

namespace {

constexpr int kLevelsPerPack = 9;
constexpr const char* kTeleportTemplate = "lgCarTeleport";
constexpr const char* kShopRoot = "ShopCanvasWindows";

void setAlpha(zx::Graphic* g, float a) {
    if (g) g->color.a = a;
}

}  // namespace

// ---- the model ----

void LevelGalleryModel::fields(zx::Fields& f) {
    f("previousActivePack", previousActivePack)("activePack", activePack)(
        "activeLevel", activeLevel)("levelPackCheck", levelPackCheck);
}

void LevelGalleryModel::handlers(zx::Handlers& h) {
    h("ToLeft", [this] { ToLeft(); })("ToRight", [this] { ToRight(); })(
        "OnBackButtonClick", [this] { OnBackButtonClick(); })("OnShopBtnClick", [this] {
        OnShopBtnClick();
    })("ShowMoreGames", [this] { ShowMoreGames(); });
}

LevelGalleryView* LevelGalleryModel::view() {
    // The view is looked up on first use and kept; while none is found, the search is repeated and
    // callers get null.
    if (!view_)
        view_ =
            zx::Ref<LevelGalleryView>(zx::engine().scenes().findComponent<LevelGalleryView>(true));
    return view_.get();
}

LevelPackCheck* LevelGalleryModel::pack(int p) const {
    // Pack numbers start at 1, so 0 is refused along with anything past the list, and callers get
    // null for both.
    return p >= 1 && p < int(levelPackCheck.size()) ? levelPackCheck[size_t(p)].get() : nullptr;
}

void LevelGalleryModel::awake() {
    Game::OnStateChange(Game::gameState::Levels);
    // The first level and its pack are open whatever the save holds, so there is a level to play
    // on a new profile.
    Progress::levels().Pack(1).Level(1).isOpen = true;
    Progress::levels().Pack(1).isOpen = true;
}

void LevelGalleryModel::onStart() {
    LevelGalleryView* v = view();
    // The page lists must exist before OpenLevels runs, because SetLevel ignores a pack that is
    // not in them.
    if (v) v->InitPacks(PACK_COUNT);
    previousActivePack = activePack = Progress::levels().active_pack;
    activeLevel = Progress::levels().active_level;
    OpenLevels();
    if (!v) return;
    v->focusedOn(activePack);
    v->CheckBthMove(activePack);
    if (TutorialLevels::needTutorial()) return;
    const int p = activePack, l = activeLevel;
    zx::Ref<LevelGalleryModel> self = refAs<LevelGalleryModel>();
    // Pack 0, level 0 means the car comes from nowhere: animateHideCar returns at once and just
    // the arrival is played. The callback checks self, as the gallery may be gone by the time the
    // car has landed.
    v->TeleportCarFromTo(0, 0, p, l, {[self, p, l] {
                             if (!self) return;
                             if (LevelPackCheck* page = self->pack(p))
                                 if (LevelIconCheck* icon = page->IconCheck(l))
                                     icon->StartRotation();
                         }});
}

void LevelGalleryModel::OpenLevels() {
    auto& levels = Progress::levels();
    LevelGalleryView* v = view();
    for (int p = 1; p <= PACK_COUNT; ++p) {
        for (int l = 1; l <= kLevelsPerPack; ++l) {
            auto& record = levels.Pack(p).Level(l);
            const bool open = record.isOpen;
            // The old value is read before it is overwritten, so the chain animates once. A newly
            // opened level has dropped false and passes animate true; the record then becomes
            // true, and the next visit passes false. The save after the loops makes that last.
            const bool dropped = record.lgChainDropped;
            record.lgChainDropped = open;
            if (v) v->SetLevel(p, l, open, !dropped, record.ticketCount());
        }
    }
    Progress::Save(Progress::SaveType::Levels);
}

void LevelGalleryModel::ToLeft() {
    if (pTeleporting_) return;
    // This turns the page without moving the car, whose pack stays in previousActivePack.
    --activePack;
    if (LevelGalleryView* v = view()) v->FocusedOnPack(activePack, 50);
}

void LevelGalleryModel::ToRight() {
    if (pTeleporting_) return;
    ++activePack;
    if (LevelGalleryView* v = view()) v->FocusedOnPack(activePack, 50);
}

void LevelGalleryModel::TeleportCar(int toPack, int toLevel, std::function<void()> callback) {
    if (pTeleporting_) return;
    // The comparison uses the car's pack, not the page in view. With the car on pack 1, level 3
    // and page 2 showing, a move to pack 2, level 3 is a real one. If the car is already there,
    // the callback runs at once with no animation.
    if (toPack == previousActivePack && toLevel == activeLevel) {
        if (callback) callback();
        return;
    }
    if (LevelPackCheck* page = pack(previousActivePack))
        if (LevelIconCheck* icon = page->IconCheck(activeLevel)) icon->StopRotation();
    pTeleporting_ = true;
    zx::Ref<LevelGalleryModel> self = refAs<LevelGalleryModel>();
    // This goes first in the list handed to the view, so the flag is already down and the new icon
    // is turning when the caller's callback runs.
    const auto arrived = [self, toPack, toLevel] {
        if (!self) return;
        self->pTeleporting_ = false;
        if (LevelPackCheck* page = self->pack(toPack))
            if (LevelIconCheck* icon = page->IconCheck(toLevel)) icon->StartRotation();
    };
    if (LevelGalleryView* v = view())
        v->TeleportCarFromTo(previousActivePack, activeLevel, toPack, toLevel,
                             {arrived, std::move(callback)});
    // The new place is stored as soon as the flight starts, not when it ends. It has to come after
    // the call above, which still needs the old values as the starting point.
    previousActivePack = activePack = toPack;
    activeLevel = toLevel;
}

void LevelGalleryModel::OnBackButtonClick() {
    Progress::Save(Progress::SaveType::Levels);
    Game::LoadLevel("Menu", false);
}

void LevelGalleryModel::update() {
    zx::Input& input = zx::engine().system<zx::Input>();
    // Keys "1" to "4" jump straight to a page when released; the car stays where it is.
    for (int n = 1; n <= PACK_COUNT; ++n) {
        if (!input.keyReleased(std::to_string(n))) continue;
        activePack = n;
        if (LevelGalleryView* v = view()) {
            v->focusedOn(n);
            v->CheckBthMove(n);
        }
    }
}

void LevelGalleryModel::OnShopBtnClick() {
    GUI_shop::instance().ShowShop({});
    start(showCarAfterShop());
}

// The wait lasts as long as the game state is Shop, so the picture is refreshed after the player
// has had the chance to change cars. If the state is something else, the refresh is immediate.
zx::Routine LevelGalleryModel::showCarAfterShop() {
    while (Game::currentState() == Game::gameState::Shop) co_await zx::nextFrame();
    if (LevelGalleryView* v = view()) v->ShowCarPicture();
}

zx::Routine LevelGalleryModel::LoadBuyCanvasWindow(bool /*isCoins*/) {
    // The screen always offers fuel: a race is what the player lacks.
    zx::Ref<LevelGalleryModel> self = refAs<LevelGalleryModel>();
    // The loader overlay goes up before the window is opened and comes down in the window's
    // callback, which checks that the gallery still exists.
    if (LevelGalleryView* v = view()) v->SetTransperent(true);
    GUI_shop::instance().ShowBuyCanvasWindow(false, [self] {
        if (self && self->view()) self->view()->SetTransperent(false);
    });
    co_return;
}

void LevelGalleryModel::ShowBuyCanvasWindow(bool isCoins) {
    start(LoadBuyCanvasWindow(isCoins));
}

int LevelGalleryModel::GetLastAvailablePack() {
    // The search stops at the first closed pack. With packs 1, 2 and 4 open and 3 closed the
    // answer is 2; pack 1 is taken as open, as awake makes it.
    for (int p = 2; p <= PACK_COUNT; ++p)
        if (!Progress::levels().Pack(p).isOpen) return p - 1;
    return PACK_COUNT;
}

// ---- the view ----

void LevelGalleryView::fields(zx::Fields& f) {
    f("root", root)("scrollPanel", scrollPanel)("OriginalPack", OriginalPack)(
        "moveBtnLeftAnim", moveBtnLeftAnim)("moveBtnRightAnim", moveBtnRightAnim)(
        "carIcon", carIcon)("carAlfa", carAlfa)("tankAlfa", tankAlfa)("tickets", tickets)(
        "labelCoins", labelCoins)("labelEnegry", labelEnegry)("infiniteSprite", infiniteSprite)(
        "isInfEnergy", isInfEnergy)("FuelLabelEachRace", FuelLabelEachRace)(
        "FuelLabelAnim", FuelLabelAnim)("TransperentLoader", TransperentLoader)("shopButton",
                                                                                shopButton);
}

void LevelGalleryView::onStart() {
    if (FuelLabelEachRace)
        FuelLabelEachRace->text = fmt::format("-{}", PriceConfig::instance().energy.eachStart);
    ShowCarPicture();
    if (labelCoins) labelCoins->text = std::to_string(Progress::shop().currency);
    isInfEnergy = Progress::gameEnergy().isInfinite;
    if (isInfEnergy) {
        if (labelEnegry) labelEnegry->object().setActive(false);
        if (infiniteSprite) infiniteSprite->setActive(true);
    } else {
        showFuel();
    }
}

void LevelGalleryView::showFuel() {
    if (labelEnegry) labelEnegry->text = std::to_string(Progress::gameEnergy().energy);
}

void LevelGalleryView::update() {
    if (labelCoins) labelCoins->text = std::to_string(Progress::shop().currency);
    const bool infinite = Progress::gameEnergy().isInfinite;
    // The swap to the infinite sign is made in the frame where infinite fuel begins, not on every
    // frame after it. While fuel is finite the number is rewritten each frame, so spending shows
    // at once.
    if (infinite && infinite != isInfEnergy) {
        isInfEnergy = infinite;
        if (labelEnegry) labelEnegry->object().setActive(false);
        if (infiniteSprite) infiniteSprite->setActive(true);
    } else if (!infinite) {
        showFuel();
    }
}

void LevelGalleryView::ShowCarPicture() {
    const bool tank = Progress::shop().activeCar == 1;
    if (carAlfa) carAlfa->object().setActive(!tank);
    if (tankAlfa) tankAlfa->object().setActive(tank);
}

zx::Image* LevelGalleryView::carPicture() const {
    // This must use the same test as ShowCarPicture, or the fades would act on the picture that is
    // hidden.
    return Progress::shop().activeCar == 1 ? tankAlfa.get() : carAlfa.get();
}

void LevelGalleryView::InitPacks(int count) {
    // Both lists get an empty entry 0 so that pack numbers index them directly. An absent page
    // still adds an entry to each, which keeps them the same length; iconPlace checks the size of
    // one and indexes the other.
    PackList.assign(1, {});
    PackCheckList.assign(1, {});
    for (int i = 1; i <= count && i < int(OriginalPack.size()); ++i) {
        PackList.push_back(OriginalPack[size_t(i)]);
        PackCheckList.emplace_back(
            OriginalPack[size_t(i)] ? OriginalPack[size_t(i)]->get<LevelPackCheck>() : nullptr);
    }
}

void LevelGalleryView::focusedOn(int needPack, float /*strength*/) {
    if (needPack < 1 || needPack >= int(PackList.size()) || !scrollPanel || !root) return;
    // Pages lie one root width apart, and the panel moves left to show later ones: with a width of
    // 1000, page 3 puts it at x = -2000. The jump is immediate, and strength has no effect.
    scrollPanel->setLocalPosition({-float(needPack - 1) * float(root->manualWidth), 0});
}

void LevelGalleryView::FocusedOnPack(int pack, float strength) {
    focusedOn(pack, strength);
    CheckBthMove(pack);
}

void LevelGalleryView::CheckBthMove(int pack) {
    using zx::PlayDirection;
    const auto play = [](const zx::Ref<zx::Animation>& a, PlayDirection d) {
        if (a) zx::AnimationDriver::play(*a, a->clip, d);
    };
    // The two clips run in opposite senses: at the first page the left button plays forward, while
    // at the last page the right one plays backward. On other pages the return is played just for
    // a button that is off to its side, so going from page 2 to 3 doesn't replay it.
    if (pack == 1)
        play(moveBtnLeftAnim, PlayDirection::Forward);
    else if (moveBtnLeftAnim && moveBtnLeftAnim->object().localPosition().x < 0)
        play(moveBtnLeftAnim, PlayDirection::Backward);
    if (pack == LevelGalleryModel::PACK_COUNT)
        play(moveBtnRightAnim, PlayDirection::Backward);
    else if (moveBtnRightAnim && moveBtnRightAnim->object().localPosition().x > 0)
        play(moveBtnRightAnim, PlayDirection::Forward);
}

void LevelGalleryView::SetLevel(int pack, int level, bool isOpened, bool animate,
                                int ticketsFound) {
    if (pack < 1 || pack >= int(PackCheckList.size()) || !PackCheckList[size_t(pack)]) return;
    if (LevelIconCheck* icon = PackCheckList[size_t(pack)]->IconCheck(level))
        icon->SetState(isOpened, animate, ticketsFound);
}

zx::Vec2 LevelGalleryView::iconPlace(int pack, int level) const {
    if (pack < 1 || pack >= int(PackList.size()) || !PackList[size_t(pack)]) return {};
    // The page's position and the icon's are added: a page at (800, 0) with an icon at (-100, 50)
    // gives (700, 50). Without the icon the result is the page's own position.
    zx::Vec2 place = PackList[size_t(pack)]->localPosition();
    if (PackCheckList[size_t(pack)])
        if (LevelIconCheck* icon = PackCheckList[size_t(pack)]->IconCheck(level))
            place += icon->object().localPosition();
    return place;
}

void LevelGalleryView::TeleportCarFromTo(int fromPack, int fromLevel, int toPack, int toLevel,
                                         std::vector<std::function<void()>> callbacks) {
    start(TeleportingCar(fromPack, fromLevel, toPack, toLevel, std::move(callbacks)));
}

zx::Routine LevelGalleryView::TeleportingCar(int fromPack, int fromLevel, int toPack, int toLevel,
                                             std::vector<std::function<void()>> callbacks) {
    // The effect shares the car icon's parent, so iconPlace means the same spot for both. It is
    // created before the fade-out and so already stands at the target while the car is vanishing
    // from its old icon.
    if (carIcon)
        if (zx::Object* effect = zx::engine().system<zx::Resources>().instantiate(
                kTeleportTemplate, carIcon->parent())) {
            for (zx::ParticleSystem* p : effect->getAllInChildren<zx::ParticleSystem>(true)) {
                p->sortingLayer = "Particles";
                p->sortingOrder = 100;
            }
            effect->setLocalScale(zx::Vec2(1.0f));
            placeWidget(*effect, iconPlace(toPack, toLevel) + zx::Vec2{0, teleportLift});
        }
    co_await animateHideCar(fromPack, fromLevel);
    co_await animateShowCar(toPack, toLevel);
    co_await zx::endOfFrame();
    // Callbacks run in list order, after the car has fully arrived, and empty ones are skipped.
    for (const std::function<void()>& callback : callbacks)
        if (callback) callback();
}

zx::Routine LevelGalleryView::animateHideCar(int pack, int level) {
    if (pack <= 0 || level <= 0) co_return;
    LevelIconCheck* icon = pack < int(PackCheckList.size()) && PackCheckList[size_t(pack)]
                               ? PackCheckList[size_t(pack)]->IconCheck(level)
                               : nullptr;
    zx::Ref<LevelIconCheck> source(icon);
    float alpha = 1;
    // Alpha goes 1, 0.92, 0.84 and so on down to about 0.04, which is 13 frames; the next value is
    // below zero and ends the loop. The icon's light fades in step with the car.
    while (alpha >= 0) {
        setAlpha(carPicture(), alpha);
        if (source) setAlpha(source->spriteLight.get(), alpha);
        co_await zx::endOfFrame();
        alpha -= carFadeOut;
    }
    if (source) source->Tickets(false);
}

zx::Routine LevelGalleryView::animateShowCar(int pack, int level) {
    LevelIconCheck* icon =
        pack >= 1 && pack < int(PackCheckList.size()) && PackCheckList[size_t(pack)]
            ? PackCheckList[size_t(pack)]->IconCheck(level)
            : nullptr;
    zx::Ref<LevelIconCheck> target(icon);
    // The car is made almost invisible before it is moved, so the jump to the new icon isn't seen.
    setAlpha(carPicture(), 0.01f);
    if (carIcon) carIcon->setLocalPosition(iconPlace(pack, level));
    co_await zx::seconds(0.5);
    zx::Image* light = target ? target->spriteLight.get() : nullptr;
    if (target) target->Tickets(true);
    // The target's light flickers lit, dark, lit at 0.1 second steps to announce the car. It goes
    // dark again once the car is half visible and is lit for good at the end.
    setAlpha(light, LevelIconCheck::lit);
    co_await zx::seconds(0.1);
    setAlpha(light, LevelIconCheck::dark);
    co_await zx::seconds(0.1);
    setAlpha(light, LevelIconCheck::lit);
    float alpha = 0.02f;
    while (alpha <= 0.5f) {
        setAlpha(carPicture(), alpha);
        co_await zx::endOfFrame();
        alpha += carFadeIn;
    }
    if (target) setAlpha(target->spriteLight.get(), LevelIconCheck::dark);
    // Alpha carries on from the first loop, so the fade doesn't restart when the light changes.
    while (alpha <= 1) {
        setAlpha(carPicture(), alpha);
        co_await zx::endOfFrame();
        alpha += carFadeIn;
    }
    // Steps of 0.04 from 0.02 reach about 0.98 and then 1.02, which ends the loop undrawn, so full
    // opacity has to be set here.
    setAlpha(carPicture(), 1);
    if (target) setAlpha(target->spriteLight.get(), LevelIconCheck::lit);
    if (carIcon) carIcon->setActive(true);
}

void LevelGalleryView::PlayFuelLabelAnim(std::function<void()> callback) {
    Audio::Play("fuel-1");
    // Without an animation the callback still runs, so whatever the caller chained to it goes
    // ahead.
    if (!FuelLabelAnim) {
        if (callback) callback();
        return;
    }
    Utilities::RunActor(FuelLabelAnim.get(), true, std::move(callback));
}

void LevelGalleryView::HideShopButton() {
    if (shopButton) shopButton->setActive(false);
}

void LevelGalleryView::SetTransperent(bool shown) {
    if (TransperentLoader) TransperentLoader->setActive(shown);
}

// ---- swipes ----

void LevelGalleryCustomScroll::fields(zx::Fields& f) {
    f("model", model)("igroreTouchIfActive", igroreTouchIfActive)("isTouching", isTouching)(
        "startTouchPosition", startTouchPosition);
}

bool LevelGalleryCustomScroll::swipeAllowed() {
    if (!model || model->isTeleporting()) return false;
    for (const zx::Ref<zx::Object>& o : igroreTouchIfActive)
        if (o && o->activeInHierarchy()) return false;
    if (Game::currentState() == Game::gameState::Shop) return false;
    // The shop's root object blocks swipes while it is in the scene, even if the game state is no
    // longer Shop.
    return zx::engine().scenes().find(kShopRoot, true) == nullptr;
}

void LevelGalleryCustomScroll::update() {
    const zx::Input& input = zx::engine().system<zx::Input>();
    const auto& pointers = input.pointers();
    int pressed = 0;
    const zx::Pointer* finger = nullptr;
    // A pointer released in this frame still counts, otherwise the release of a lone finger would
    // not reach the branch below that handles it.
    for (const zx::Pointer& p : pointers)
        if (p.pressed || p.releasedThisFrame) {
            ++pressed;
            finger = &p;
        }
    // With two or more fingers down the swipe is paused, not cancelled: isTouching and the start
    // position are kept.
    if (pressed != 1 || !finger) {
        if (pressed == 0) isTouching = false;
        return;
    }
    if (finger->releasedThisFrame) {
        isTouching = false;
        return;
    }
    if (finger->pressedThisFrame) {
        isTouching = true;
        startTouchPosition = finger->position;
        return;
    }
    if (!isTouching) return;
    // On a screen 1280 wide the finger must travel more than 64. Moving left makes the difference
    // positive and turns to the next page. swipeAllowed searches the scene, so it is asked after
    // the distance test; if it refuses, the press stays live and is tried again next frame.
    if (std::abs(startTouchPosition.x - finger->position.x) >
            float(input.screenWidth()) * swipeShare &&
        swipeAllowed())
        moveScroll(startTouchPosition.x - finger->position.x >= 0 ? 1 : -1);
}

void LevelGalleryCustomScroll::moveScroll(int dir) {
    // Clearing this first limits a press to one page, even at the ends: on page 4 a further swipe
    // fails 4 <= 3, nothing moves, and the finger must be lifted before another try.
    isTouching = false;
    if (!model) return;
    if (dir > 0 && model->activePack <= LevelGalleryModel::PACK_COUNT - 1) model->ToRight();
    if (dir < 0 && model->activePack > 1) model->ToLeft();
}

ZX_COMPONENT(LevelGalleryModel);
ZX_COMPONENT(LevelGalleryView);
ZX_COMPONENT(LevelGalleryCustomScroll);

}  // namespace game
