/*
 * Draws the older garage from the levels, prices and balances passed to its setters, and plays its
 * opening and closing. It decides no purchase: a negative price means a line is at its maximum,
 * and the item texts of the confirmation panel are asked back from ShopModel. Scene references are
 * checked before use, so a scene that leaves one unset loses just that piece. Hiding and the
 * turning cog wheels run as routines over several frames, so both outlast the call that starts
 * them.
 */
#include "garage/legacy/shop_view.h"

#include "core/audio/audio.h"
#include "core/localization/localization_manager.h"
#include "core/util/utilities.h"
#include "garage/legacy/shop_model.h"
#include "platform/anim/animation.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets.h"
#include "services/analytics/attribution_wrapper.h"

#include <algorithm>

namespace game {

ZX_COMPONENT(LocalizedWords);
ZX_COMPONENT(UpgControl);
ZX_COMPONENT(ShopView);

namespace {

constexpr const char* kPanelClip = "Garage_animation";
constexpr const char* kRollerLeftClip = "garage_roller_left";
constexpr const char* kRollerRightClip = "garage_roller_right";
constexpr zx::Color kGreyText = zx::Color::rgba(200, 200, 200);
constexpr zx::Color kWhiteText = zx::Color::rgba(255, 255, 255);

// Takes the reference rather than the object so that callers can pass scene fields that may be
// unset.
void show(zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}

void setTabText(zx::Object& tab, zx::Color colour) {
    for (zx::Text* t : tab.getAllInChildren<zx::Text>(true)) t->color = colour;
}

void setInteractable(zx::Object& o, bool on) {
    if (auto* s = o.get<zx::Selectable>()) s->interactable = on;
}

// Without an animation the callback runs at once, inside this call, so work hung on the end of a
// clip still happens in a scene that lacks the clip's component.
void play(zx::Ref<zx::Animation>& a, const char* clip, zx::PlayDirection direction,
          std::function<void()> onFinished = nullptr) {
    if (a) {
        zx::AnimationDriver::play(*a, clip, direction, std::move(onFinished));
    } else if (onFinished) {
        onFinished();
    }
}

}  // namespace

// ---- the words ----

void LocalizedWords::fields(zx::Fields& f) {
    f("armor", armor)("turbo", turbo)("wheels", wheels)("engine", engine)("bombs", bombs);
    f("armorDescription", armorDescription)("turboDescription", turboDescription)(
        "wheelsDescription", wheelsDescription)("engineDescription", engineDescription)(
        "bombsDescription", bombsDescription);
    f("magnet", magnet)("ram", ram)("recharger", recharger)("shield", shield)("regenerator",
                                                                              regenerator);
    f("magnetDescription", magnetDescription)("ramDescription", ramDescription)(
        "rechargerDescription", rechargerDescription)("shieldDescription", shieldDescription)(
        "regeneratorDescription", regeneratorDescription);
    f("close", close)("buy", buy)("bought", bought)("maximum", maximum);
}

// The key is looked up again on each call and no text is kept here, so labels already filled keep
// their old words until they are set again.
std::string LocalizedWords::KetTextValue(const std::string& key) const {
    return StringExtensions::Localize(key);
}

// ---- looks ----

const ButtonLook ButtonLook::darkGreen{
    {zx::Color::rgba(0, 103, 0), zx::Color::rgba(39, 138, 17), zx::Color::rgba(0, 66, 0)}};
// Worn by the tab that can be clicked; darkGreen marks the tab whose panel is open.
const ButtonLook ButtonLook::brightGreen{
    {zx::Color::rgba(0, 197, 31), zx::Color::rgba(204, 255, 135), zx::Color::rgba(0, 92, 19)}};
// Marks what can't be bought any further: a line at its maximum or an owned gadget.
const ButtonLook ButtonLook::orange{
    {zx::Color::rgba(215, 102, 0), zx::Color::rgba(255, 191, 23), zx::Color::rgba(148, 71, 0)}};
// Marks a button that still shows a price.
const ButtonLook ButtonLook::blue{
    {zx::Color::rgba(0, 150, 255), zx::Color::rgba(152, 220, 255), zx::Color::rgba(0, 82, 163)}};

// Pictures are matched to colours by position, so the order of the pictures under a button
// matters. The shorter list sets the end: a button with two pictures takes the first two colours,
// and a fourth picture keeps its own.
void ButtonLook::apply(zx::Object& button) const {
    const std::vector<zx::Image*> images = button.getAllInChildren<zx::Image>(true);
    for (size_t i = 0; i < images.size() && i < colours.size(); ++i) images[i]->color = colours[i];
}

// ---- an upgrade line ----

void UpgControl::fields(zx::Fields& f) {
    f("gradient", gradient)("priceLabel", priceLabel)("rubyIcon", rubyIcon)("buyBtn", buyBtn);
}

// Levels 0 to 4 take their fill from kFills, so level 2 fills 0.4 of the bar; a negative level
// counts as 0. From kMaxLevel up the bar is drawn whole as a sliced picture.
void UpgControl::SetProgress(int level) {
    if (!gradient) return;
    if (level >= ShopModel::kMaxLevel) {
        gradient->type = zx::Image::Type::Sliced;
        gradient->fillAmount = 1;
        return;
    }
    // Type and method are set on each call because an earlier call at the maximum leaves the
    // picture sliced.
    gradient->type = zx::Image::Type::Filled;
    gradient->fillMethod = zx::Image::FillMethod::Horizontal;
    gradient->fillAmount = kFills[size_t(std::clamp(level, 0, 4))];
}

// Only a negative price means the maximum; a price of 0 is printed as a number. Every property is
// written in both cases, so one control can go from price to maximum and back without keeping
// traces of the other state.
void UpgControl::SetUpgPriceLabel(int price, const std::string& maximum) {
    const bool atMaximum = price < 0;
    if (priceLabel) {
        priceLabel->text = atMaximum ? maximum : std::to_string(price);
        if (auto* rt = priceLabel->object().get<zx::RectTransform>()) {
            rt->anchoredPosition = {atMaximum ? -78.75f : -91.72497f, -2};
            const float scale = atMaximum ? 1.2f : 1.0f;
            priceLabel->object().setLocalScale({scale, scale});
        }
    }
    if (buyBtn) (atMaximum ? ButtonLook::orange : ButtonLook::blue).apply(*buyBtn);
    if (rubyIcon) rubyIcon->object().setActive(!atMaximum);
}

// ---- the view ----

void ShopView::fields(zx::Fields& f) {
    f("localizedWordsShop", localizedWordsShop)("shopContent", shopContent)(
        "ShopTransparent", ShopTransparent)("ShopCanvasTransparent", ShopCanvasTransparent);
    f("upgradesPanel", upgradesPanel)("gadgetsPanel", gadgetsPanel)(
        "upgradeBtnChenge", upgradeBtnChenge)("gadgetsBtnChenge", gadgetsBtnChenge);
    f("confirmPanel", confirmPanel)("confirmTransparent", confirmTransparent)(
        "bluePrintItemPrice", bluePrintItemPrice)("bluePrintItemName", bluePrintItemName)(
        "bluePrintItemDescription", bluePrintItemDescription);
    f("upgradeImages", upgradeImages)("gadgetImages", gadgetImages)("gadgetsBtns", gadgetsBtns)(
        "rubinsIcons", rubinsIcons)("upgValue", upgValue)("coinsLabel", coinsLabel)(
        "FueLabel", FueLabel)("FuelInfinytyIcon", FuelInfinytyIcon);
    f("TVBackground", TVBackground)("tvBacks", tvBacks)("BombIconSprite", BombIconSprite)(
        "bombIcons", bombIcons)("BombRecharger", BombRecharger);
    f("shopPanelAnim", shopPanelAnim)("rollerLeftAnim", rollerLeftAnim)(
        "rollerRightAnim", rollerRightAnim)("shineGetCoinsButton", shineGetCoinsButton)(
        "cogWheels", cogWheels)("carSpawnParentTransform", carSpawnParentTransform);
}

void ShopView::handlers(zx::Handlers& h) {
    h("RotateCogWheels", [this] { RotateCogWheels(); })("StopRotateCogWheels",
                                                        [this] { StopRotateCogWheels(); });
}

// Searches the scenes on first need and keeps the result. While no model is found the search is
// repeated on each call and the result is null, so callers must check it.
ShopModel* ShopView::model() {
    if (!_shopModel)
        if (ShopModel* m = zx::engine().scenes().findComponent<ShopModel>())
            _shopModel = m->refAs<ShopModel>();
    return _shopModel.get();
}

// Switches the content on before its clips are started, and sets the pack's picture and bomb
// pictures before the panel begins to move.
void ShopView::Show(int pack, int bombsLevel, bool regeneratorBought) {
    show(shopContent, true);
    show(ShopTransparent, true);
    if (TVBackground && !tvBacks.empty()) {
        // Packs 1 to 3 take pictures 0 to 2, pack 4 and above take picture 3, and a pack below 1
        // takes picture 0. The next line then limits this to the list: pack 5 with three pictures
        // gives 3, then 2.
        const size_t i = pack < 4 ? size_t(std::max(pack, 1) - 1) : 3;
        TVBackground->sprite = tvBacks[std::min(i, tvBacks.size() - 1)];
    }
    SetBombIcon(bombsLevel);
    SetBombRecharger(regeneratorBought);
    // The analytics call waits for the end of the panel's clip, or is made at once if there is no
    // panel animation.
    play(shopPanelAnim, kPanelClip, zx::PlayDirection::Forward,
         [] { AttributionWrapper::instance().OnAdImoression(); });
    play(rollerLeftAnim, kRollerLeftClip, zx::PlayDirection::Forward);
    play(rollerRightAnim, kRollerRightClip, zx::PlayDirection::Forward);
    Audio::Play("gui_screen_on");
}

// Returns while the garage is still closing; onHidden runs about a second later, at the end of
// hideRoutine. Code that needs the garage gone belongs in that callback, not after this call.
void ShopView::Hide(std::function<void()> onHidden) {
    for (auto& a : shineGetCoinsButton)
        if (a) a->stop();
    play(shopPanelAnim, kPanelClip, zx::PlayDirection::Backward);
    Audio::Play("gui_window_01_sn");
    start(hideRoutine(std::move(onHidden)));
}

// The panel, already moving back, gets half a second before the rollers start, and the rollers get
// another half before everything is switched off. Switching the content off earlier would cut the
// movement short.
zx::Routine ShopView::hideRoutine(std::function<void()> onHidden) {
    co_await Utilities::WaitForRealSeconds(0.5f);
    play(rollerLeftAnim, kRollerLeftClip, zx::PlayDirection::Backward);
    play(rollerRightAnim, kRollerRightClip, zx::PlayDirection::Backward);
    co_await Utilities::WaitForRealSeconds(0.5f);
    show(ShopTransparent, false);
    show(shopContent, false);
    // Comes last, so the callback finds the content already inactive.
    if (onHidden) onHidden();
}

void ShopView::ChangePanels(bool upgrades) {
    show(upgradesPanel, upgrades);
    show(gadgetsPanel, !upgrades);
    zx::Object* chosen = upgrades ? upgradeBtnChenge.get() : gadgetsBtnChenge.get();
    zx::Object* other = upgrades ? gadgetsBtnChenge.get() : upgradeBtnChenge.get();
    if (chosen) {
        // The open panel's tab takes no clicks, which leaves the other tab as the one way to
        // switch.
        setInteractable(*chosen, false);
        setTabText(*chosen, kGreyText);
        ButtonLook::darkGreen.apply(*chosen);
    }
    if (other) {
        setInteractable(*other, true);
        setTabText(*other, kWhiteText);
        ButtonLook::brightGreen.apply(*other);
    }
}

// Expects the level reached and the price of the one after it, with a negative price at the
// maximum. A line outside upgValue, or with no control set, is ignored, bomb picture included.
void ShopView::SetUpgPrices(int line, int level, int price) {
    if (line < 0 || line >= int(upgValue.size()) || !upgValue[size_t(line)]) return;
    UpgControl& control = *upgValue[size_t(line)];
    control.SetProgress(level);
    const std::string maximum =
        localizedWordsShop ? localizedWordsShop->KetTextValue(localizedWordsShop->maximum) : "MAX";
    control.SetUpgPriceLabel(price, maximum);
    if (line == 4) SetBombIcon(level);
}

void ShopView::SetBombIcon(int level) {
    if (!BombIconSprite || bombIcons.empty()) return;
    // A level past the last picture keeps the last one: level 5 with four pictures shows picture
    // 3.
    BombIconSprite->sprite = bombIcons[size_t(std::clamp(level, 0, int(bombIcons.size()) - 1))];
}

// Makes the button clickable again as well as pricing it, since SetGadgetBought may have locked it
// before.
void ShopView::SetGadgetPrice(int gadget, int price) {
    if (gadget < 0 || gadget >= int(gadgetsBtns.size()) || !gadgetsBtns[size_t(gadget)]) return;
    zx::Object& button = *gadgetsBtns[size_t(gadget)];
    setInteractable(button, true);
    ButtonLook::blue.apply(button);
    if (zx::Text* t = button.getInChildren<zx::Text>(true)) {
        t->text = std::to_string(price);
        if (auto* rt = t->object().get<zx::RectTransform>())
            rt->anchoredPosition = {-91.72497f, -2};
    }
    // The icon list is checked on its own because it may be shorter than the button list.
    if (gadget < int(rubinsIcons.size())) show(rubinsIcons[size_t(gadget)], true);
}

// Locks the button, so an owned gadget can't be clicked for a second purchase, and puts the word
// for owned where the price and ruby stood.
void ShopView::SetGadgetBought(int gadget) {
    if (gadget < 0 || gadget >= int(gadgetsBtns.size()) || !gadgetsBtns[size_t(gadget)]) return;
    zx::Object& button = *gadgetsBtns[size_t(gadget)];
    setInteractable(button, false);
    ButtonLook::orange.apply(button);
    if (zx::Text* t = button.getInChildren<zx::Text>(true)) {
        t->text = localizedWordsShop ? localizedWordsShop->KetTextValue(localizedWordsShop->bought)
                                     : "OWNED";
        if (auto* rt = t->object().get<zx::RectTransform>()) {
            rt->anchoredPosition = {-79.03f, -2};
            rt->sizeDelta = {118, 48};
        }
    }
    if (gadget < int(rubinsIcons.size())) show(rubinsIcons[size_t(gadget)], false);
}

void ShopView::ShowConfirm(bool upgrades, int index, int price) {
    show(confirmPanel, true);
    show(confirmTransparent, true);
    if (bluePrintItemPrice) bluePrintItemPrice->text = std::to_string(price);
    // Both lists are cleared, not just the one in use, because the panel may last have shown an
    // item of the other kind.
    for (auto& o : upgradeImages) show(o, false);
    for (auto& o : gadgetImages) show(o, false);
    std::vector<zx::Ref<zx::Object>>& pictures = upgrades ? upgradeImages : gadgetImages;
    if (index >= 0 && index < int(pictures.size())) show(pictures[size_t(index)], true);
    // Without a model the name and description keep their previous text, while picture and price
    // are still updated.
    ShopModel* m = model();
    if (bluePrintItemName && m) bluePrintItemName->text = m->GetNameUpgOrGad(upgrades, index);
    if (bluePrintItemDescription && m)
        bluePrintItemDescription->text = m->GetDescriptionUpgOrGad(upgrades, index);
}

void ShopView::HideConfirm() {
    show(confirmPanel, false);
    show(confirmTransparent, false);
}

void ShopView::SetCoins(int coins) {
    for (auto& t : coinsLabel)
        if (t) t->text = std::to_string(coins);
}

void ShopView::SetFuel(int fuel) {
    for (auto& t : FueLabel)
        if (t) t->text = std::to_string(fuel);
}

// The endless-fuel icon and the fuel numbers exclude each other, so each call switches both.
void ShopView::SetFuelInfinite(bool infinite) {
    show(FuelInfinytyIcon, infinite);
    for (auto& t : FueLabel)
        if (t) t->object().setActive(!infinite);
}

void ShopView::SetCanvasTransparent(bool enable) {
    show(ShopCanvasTransparent, enable);
}

void ShopView::SetBombRecharger(bool on) {
    show(BombRecharger, on);
}

void ShopView::RotateCogWheels() {
    // A second start while turning would run another routine, doubling the speed, and overwrite
    // the id needed to stop the first sound.
    if (_isTurn) return;
    _isTurn = true;
    snd_id = Audio::Play("gui_shop_cogweels_sn", Audio::soundVolume(), true, false);
    start(turnCogWheels());
}

// Clearing the flag is what ends turnCogWheels, which tests it before each step.
void ShopView::StopRotateCogWheels() {
    _isTurn = false;
    Audio::Stop(snd_id);
    snd_id.reset();
}

// Each wheel turns by 5 per frame, so the speed follows the frame rate. Even and odd places in the
// list turn opposite ways, as meshing wheels do; an empty entry still counts as a place.
zx::Routine ShopView::turnCogWheels() {
    while (_isTurn) {
        for (size_t i = 0; i < cogWheels.size(); ++i)
            if (zx::Object* cog = cogWheels[i].get())
                cog->setLocalRotation(cog->localRotation() + (i % 2 == 0 ? 5.0f : -5.0f));
        co_await zx::nextFrame();
    }
}

}  // namespace game
