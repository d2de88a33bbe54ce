// What the older garage shows: its body sliding in between two rollers, the two panels and their
// tabs, the level bars and price buttons of the upgrade lines, the gadget buttons, the
// confirmation panel, the rubies and fuel read-outs, the pack's TV picture, the bomb picture and
// the turning cog wheels.
#pragma once

#include "core/audio/audio_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

#include <array>
#include <string>
#include <vector>

namespace zx {
class Animation;
class Image;
class Selectable;
class SpriteRenderer;
class Text;
}  // namespace zx

namespace game {

class ShopModel;

/// The text keys of the garage, set in the scene, and their text in the current language.
class LocalizedWords : public zx::Component {
public:
    std::string armor, turbo, wheels, engine, bombs;
    std::string armorDescription, turboDescription, wheelsDescription, engineDescription,
        bombsDescription;
    std::string magnet, ram, recharger, shield, regenerator;
    std::string magnetDescription, ramDescription, rechargerDescription, shieldDescription,
        regeneratorDescription;
    std::string close, buy, bought, maximum;

    void fields(zx::Fields& f) override;
    std::string KetTextValue(const std::string& key) const;
};

/// The three colours a button look gives the three pictures of a button.
struct ButtonLook {
    std::array<zx::Color, 3> colours;
    static const ButtonLook darkGreen, brightGreen, orange, blue;
    /// Tints the first three pictures under `button`, in tree order.
    void apply(zx::Object& button) const;
};

/// One upgrade line: its level bar and its price button.
class UpgControl : public zx::Component {
public:
    /// Fill of the level bar at levels 0 to 4; level 5 is a full bar.
    static constexpr std::array<float, 5> kFills = {0, 0.17f, 0.4f, 0.63f, 0.85f};

    zx::Ref<zx::Image> gradient;
    zx::Ref<zx::Text> priceLabel;
    zx::Ref<zx::Image> rubyIcon;
    zx::Ref<zx::Object> buyBtn;

    void fields(zx::Fields& f) override;
    void SetProgress(int level);
    /// A price with the blue look, or the word for the maximum (`price` < 0) with the orange one.
    void SetUpgPriceLabel(int price, const std::string& maximum);
};

class ShopView : public zx::Component {
public:
    zx::Ref<LocalizedWords> localizedWordsShop;
    zx::Ref<zx::Object> shopContent, ShopTransparent, ShopCanvasTransparent;
    zx::Ref<zx::Object> upgradesPanel, gadgetsPanel, upgradeBtnChenge, gadgetsBtnChenge;
    zx::Ref<zx::Object> confirmPanel, confirmTransparent;
    zx::Ref<zx::Text> bluePrintItemPrice, bluePrintItemName, bluePrintItemDescription;
    std::vector<zx::Ref<zx::Object>> upgradeImages, gadgetImages, gadgetsBtns, rubinsIcons;
    std::vector<zx::Ref<UpgControl>> upgValue;
    std::vector<zx::Ref<zx::Text>> coinsLabel, FueLabel;
    zx::Ref<zx::Object> FuelInfinytyIcon;
    /// The picture behind the preview car, one per pack.
    zx::Ref<zx::SpriteRenderer> TVBackground;
    std::vector<std::string> tvBacks;
    zx::Ref<zx::Image> BombIconSprite;
    std::vector<std::string> bombIcons;
    zx::Ref<zx::Object> BombRecharger;
    zx::Ref<zx::Animation> shopPanelAnim, rollerLeftAnim, rollerRightAnim;
    std::vector<zx::Ref<zx::Animation>> shineGetCoinsButton;
    std::vector<zx::Ref<zx::Object>> cogWheels;
    /// Where the preview car stands, in front of the TV.
    zx::Ref<zx::Object> carSpawnParentTransform;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;

    ShopModel* model();

    void Show(int pack, int bombsLevel, bool regeneratorBought);
    void Hide(std::function<void()> onHidden);
    void ShowAnim() {}
    void ChangePanels(bool upgrades);
    void SetUpgPrices(int line, int level, int price);
    void SetBombIcon(int level);
    void SetGadgetPrice(int gadget, int price);
    void SetGadgetBought(int gadget);
    void ShowConfirm(bool upgrades, int index, int price);
    void HideConfirm();
    void SetCoins(int coins);
    void SetFuel(int fuel);
    void SetFuelInfinite(bool infinite);
    void SetCanvasTransparent(bool enable);
    void SetBombRecharger(bool show);
    void RotateCogWheels();
    void StopRotateCogWheels();

private:
    zx::Routine hideRoutine(std::function<void()> onHidden);
    zx::Routine turnCogWheels();
    zx::Ref<ShopModel> _shopModel;
    bool _isTurn = false;
    SoundId snd_id{};
};

}  // namespace game
