// A garage built in code over a small catalogue and a recording publisher: five platforms with
// their slots, the carousel on a strip, the panes, the tab buttons and the hints.
#pragma once

#include "../../core/core_fixture.h"
#include "../../services/services_fixture.h"
#include "core/save/progress.h"
#include "garage/hints/tutorial_lab.h"
#include "garage/lab/lab_model.h"
#include "garage/lab/lab_transporter.h"
#include "garage/lab/lab_view.h"
#include "garage/lab/shop_car_scroller.h"
#include "garage/lab/shop_parallax.h"
#include "garage/lab/slot_container.h"
#include "platform/anim/animation.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <cmath>
#include <string>
#include <vector>

namespace game::testing {

// Supplies a garage put together in code, with a publisher that records purchases instead of
// making them. The constructor installs the small catalogue, the resources and the publisher; a
// test then adjusts the saved progress and calls lab(), which wires the whole screen while it is
// inactive and activates it last. Saved state that the garage reads on opening must therefore be
// set before lab(). Frames advance only when a test runs them, at 60 to the second. The catalogue
// sells the second and third cars and two slot bundles; a car or slot without a bundle here has no
// price.
inline constexpr const char* kLabCatalogue = R"({
  "currencies": [{"id": 7, "name": "rubies"}],
  "bundles": [
    {"id": 1, "name": "car2_purchase", "prices": [{"currencyId": 7, "value": 1500}], "items": []},
    {"id": 2, "name": "car3_purchase", "prices": [{"currencyId": 7, "value": 3500}], "items": []},
    {"id": 3, "name": "craft_slot_1", "prices": [{"currencyId": 7, "value": 300}],
     "items": [{"id": 61, "amount": 1}]},
    {"id": 4, "name": "craft_slot_2", "prices": [{"currencyId": 7, "value": 600}],
     "items": [{"id": 62, "amount": 1}]}
  ]
})";

// Has the catalogue, the resources and the publisher in place, but builds no garage, so that a
// test can use a few platforms or a single card on their own.
struct LabTest : CoreTest {
    LabTest() {
        smallCatalogue();
        engine.addSystem(std::make_unique<zx::Resources>());
        auto r = std::make_unique<RecordingGevo>();
        // The replies are filled in before the publisher component is created and the frame runs,
        // so they are ready if that frame asks for them.
        r->gameData = kLabCatalogue;
        r->wallet = "{}";
        r->inventory = "{}";
        // Taken before the move, which leaves r empty. The installed implementation owns the
        // object; this pointer just lets tests read what was recorded.
        publisher = r.get();
        sdk::Gevo::UseImplementation(std::move(r));
        engine.scenes().active()->create("Publisher").add<sdk::Gevo>();
        engine.frame();
        // A static flag, so a test that sets it would otherwise pass it on to the next.
        LabView::FromGame = false;
    }

    /// A platform with four slots, each slot showing Magnet or Shield through its own objects.
    LabTransporter& platform(zx::Object& parent, const std::string& car) {
        zx::Object& o = parent.addChild("Platform_" + car);
        auto& t = o.add<LabTransporter>();
        t.carType = car;
        for (int i = 0; i < 4; ++i) {
            zx::Object& s = o.addChild("Slot_" + std::to_string(i));
            auto& slot = s.add<SlotContainer>();
            // The order matters to tests that index the list: types[0] is Magnet and types[1] is
            // Shield. Both icons start hidden, so a visible one was switched on by its slot.
            for (const char* g : {"Magnet", "Shield"}) {
                zx::Object& icon = s.addChild(g);
                icon.setActive(false);
                slot.types.push_back({g, {zx::Ref<zx::Object>(&icon)}});
            }
            t.containers.push_back(slot.refAs<SlotContainer>());
        }
        auto text = [&o](const char* name) {
            return o.addChild(name).add<zx::Text>().refAs<zx::Text>();
        };
        t.textStarsCur = text("Have");
        t.textStarsMax = text("Need");
        t.textPrice = text("Price");
        t.textPrice2 = text("Price2");
        t.lockedPane = zx::Ref<zx::Object>(&o.addChild("Locked"));
        t.panelBuy = zx::Ref<zx::Object>(&o.addChild("Buy"));
        t.funcPane = zx::Ref<zx::Object>(&o.addChild("Func"));
        t.buttonBuySlot = o.addChild("BuySlot").add<zx::Button>().refAs<zx::Button>();
        t.buttonBuyTransporter = o.addChild("BuyCar").add<zx::Button>().refAs<zx::Button>();
        t.lightColumn = zx::Ref<zx::Object>(&o.addChild("Light"));
        t.teleport = zx::Ref<zx::Object>(&o.addChild("Teleport"));
        return t;
    }

    /// The whole garage: platforms 500 strip units apart, a carousel whose strip unit is one
    /// screen pixel, panes with their contents, the tab buttons and the hints.
    LabView& lab() {
        zx::Scene& scene = *engine.scenes().active();
        zx::Object& root = scene.create("LabRoot");
        // Inactive until the last reference is set. Activation at the end of this method is what
        // starts the components, and they need their fields by then.
        root.setActive(false);
        view = &root.add<LabView>();
        model = &root.add<LabModel>();
        view->model = model->refAs<LabModel>();
        model->view = view->refAs<LabView>();

        zx::Object& strip = root.addChild("Strip");
        zx::Object& platforms = strip.addChild("Platforms");
        // The group's offset and the platforms' own cancel out: platform i lies at 750 + 500 * i -
        // 750 = 500 * i on the strip, just where page i lies. The home place of platform 1 within
        // the group is thus -250, a number the tab test checks.
        platforms.setLocalPosition({750.0f, 0.0f});
        for (int i = 0; i < 5; ++i) {
            // Takes the first five cars of the shop's list, which must hold at least that many.
            LabTransporter& t = platform(platforms, ShopManager::instance().cars[size_t(i)].name);
            t.object().setLocalPosition({500.0f * float(i) - 750.0f, 0.0f});
            t.Init(t.carType);
            view->transporters.push_back(t.refAs<LabTransporter>());
        }

        zx::Object& canvas = root.addChild("Canvas");
        canvas.add<zx::Canvas>();
        zx::Object& surface = canvas.addChild("DragSurface");
        scroller = &surface.add<ShopCarScroller>();
        scroller->canvasScaler = canvas.get<zx::Canvas>()->refAs<zx::Canvas>();
        scroller->rectToScroll = zx::Ref<zx::Object>(&strip);
        // Pages are pushed in the same order as the platforms, so the scroller's page number also
        // serves as an index into view->transporters.
        for (int i = 0; i < 5; ++i) {
            zx::Object& page = strip.addChild("Page_" + std::to_string(i));
            page.setLocalPosition({500.0f * float(i), 0.0f});
            scroller->scrollPages.emplace_back(&page);
        }
        view->shopScroller = scroller->refAs<ShopCarScroller>();

        auto content = [&root](const char* name) {
            zx::Object& o = root.addChild(name);
            // The panes start closed, so a test that finds one open knows that its tab opened it.
            o.setActive(false);
            return zx::Ref<zx::Object>(&o);
        };
        view->paneUpgrades = content("Upgrades");
        view->paneBombs = content("Bombs");
        view->paneGuns = content("Guns");
        view->paneGadgets = content("Gadgets");
        view->panelBuyCar = content("PanelBuyCar");
        auto button = [&root](const char* name) {
            return root.addChild(name).add<zx::Button>().refAs<zx::Button>();
        };
        view->buttonUpgrades = button("ButtonUpgrades");
        view->buttonBombs = button("ButtonBombs");
        view->buttonGuns = button("ButtonGuns");
        view->buttonGadgets = button("ButtonGadgets");
        view->buttonBack = button("ButtonBack");

        zx::Object& hints = root.addChild("Hints");
        tutorial = &hints.add<TutorialLab>();
        tutorial->labView = view->refAs<LabView>();
        tutorial->btn = button("HintClose");
        // Hidden until a hint is up; the first-visit test checks that it then appears.
        tutorial->btn->object().setActive(false);
        // Pairs the address of each field with its clip name, so that the loop can fill the
        // tutorial's own references.
        const std::pair<zx::Ref<zx::Animation>*, const char*> hintClips[] = {
            {&tutorial->upgrade, "upgrade_panel_tutorial"},
            {&tutorial->gadgets, "Gadgets_panel_tutorial"},
            {&tutorial->guns, "Guns_panel_tutorial"},
            {&tutorial->bombs, "Bombs_panel_tutorial"}};
        for (auto [slot, clip] : hintClips) {
            zx::Object& hint = hints.addChild("Hint");
            hint.setActive(false);
            auto& anim = hint.add<zx::Animation>();
            anim.clips = {clip};
            // Activating the hint does not start its clip by itself; the tutorial has to play it.
            anim.playAutomatically = false;
            *slot = anim.refAs<zx::Animation>();
        }
        view->tutorial = tutorial->refAs<TutorialLab>();

        root.setActive(true);
        return *view;
    }

    /// Runs frames for that many seconds of game time.
    void run(double seconds) {
        // Rounding keeps a product that comes out a hair under a whole number from losing a frame:
        // 0.3 s is 18 frames.
        for (long i = 0; i < std::lround(seconds * 60.0); ++i) engine.frame();
    }

    /// Runs through the loading overlay and the first car's arrival.
    void arrive() { run(5.0); }

    RecordingGevo* publisher = nullptr;
    // These four are null until lab() has run. The scene's objects own the components, so nothing
    // here is to be deleted.
    LabView* view = nullptr;
    LabModel* model = nullptr;
    ShopCarScroller* scroller = nullptr;
    TutorialLab* tutorial = nullptr;
};

}  // namespace game::testing
