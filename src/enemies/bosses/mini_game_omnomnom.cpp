/*
 * Runs the tap duel from start to finish and then hands the player back to the race. Enabling the
 * component picks the food, dresses the displayed car and starts the count-in; from then on
 * update() calls step() each frame while taps lower `life`. Life reaching zero starts win(), the
 * clock reaching zero starts loss(), and both end in EndGame(), which lets only its first call
 * through to backToRace(). The damage texts and speed lines are reused: the duel switches an idle
 * one on, and its own component switches it off again.
 */
#include "enemies/bosses/mini_game_omnomnom.h"

#include "car/car2d_controller.h"
#include "car/modules/engine_module.h"
#include "car/modules/health_module.h"
#include "core/audio/audio.h"
#include "core/config/shop_manager.h"
#include "core/save/progress.h"
#include "enemies/bosses/duel_car.h"
#include "enemies/bosses/mg_preloader.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/render/follow_camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "race/controller/race_logic.h"
#include "race/hud/gui_container.h"
#include "race/hud/ui_car_info_fields.h"
#include "race/hud/ui_control_messenger.h"
#include "race/hud/ui_position_bar.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

// Each text is put back here before it is shown, because MiniGameDMG::update() has moved it away
// during its last use.
constexpr zx::Vec2 kDamageTextAt{250, 20};
/// Life left below this is none: twenty taps of 0.05 empty the bar despite rounding.
constexpr float kNoLife = 1e-4f;

void show(const MiniGameOmnomnom::Objects& list, bool on = true) {
    for (const auto& o : list)
        if (o) o->setActive(on);
}

/// The entry at `index`, or nullptr when the list is too short for it.
zx::Object* entry(const MiniGameOmnomnom::Objects& list, int index) {
    // The negative check must come first: cast to size_t, a negative index would become a huge
    // one.
    if (index < 0 || index >= int(list.size())) return nullptr;
    return list[size_t(index)].get();
}

// Changes only the horizontal scale, so a bar shrinks in length and keeps its height.
void setScaleX(zx::Object* o, float x) {
    if (!o) return;
    zx::Vec2 s = o->localScale();
    s.x = x;
    o->setLocalScale(s);
}

// Index of the item called `name`, or -1 when the list has none. showCar() adds one to the result,
// so -1 lands on entry 0.
int position(const std::vector<ShopManager::Item>& list, const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return int(i);
    return -1;
}

}  // namespace

void MiniGameOmnomnom::fields(zx::Fields& f) {
    f("FirstTime", FirstTime)("FirstDmg", FirstDmg)("ChiliTime", ChiliTime)("ChiliDmg", ChiliDmg)(
        "KetchupTime", KetchupTime)("KetchupDmg", KetchupDmg)("MustardTime", MustardTime)(
        "MustardDmg", MustardDmg)("WasbiTime", WasbiTime)("WasbiDmg", WasbiDmg)("time", time)(
        "dmg", dmg)("foodNum", foodNum)("eyes", eyes)("fatality", fatality)("Green", Green)(
        "TimeLine", TimeLine)("Timer", Timer)("ElementsToDeactive", ElementsToDeactive)(
        "LinesList", LinesList)("CarALLGM", CarALLGM)("DMGTexts", DMGTexts)("Omnomnom", Omnomnom)(
        "Wheels", Wheels)("Car1", Car1)("Car1Wheels", Car1Wheels)("Car1Ups", Car1Ups)(
        "Car1Food", Car1Food)("Car2", Car2)("Car2Wheels", Car2Wheels)("Car2Ups", Car2Ups)(
        "Car2Food", Car2Food)("Car3", Car3)("Car3Wheels", Car3Wheels)("Car3Ups", Car3Ups)(
        "Car3Food", Car3Food)("Car4", Car4)("Car4Food", Car4Food)("Car5", Car5)(
        "Car5Food", Car5Food)("Guns", Guns)("Turbos", Turbos)("Engines", Engines)(
        "WheelsCar", WheelsCar)("foodObj", foodObj)("carNum", carNum)("startTime", startTime)(
        "life", life)("cam", cam)("cam2", cam2)("gameEndFlag", gameEndFlag)(
        "speedMultipler", speedMultipler)("played", played)("play", play)("timeToNext", timeToNext)(
        "eat", eat)("eatTime", eatTime)("moveCar", moveCar)("chengColor", chengColor)(
        "point1", point1)("point2", point2)("playSND1", playSND1)("playSND2", playSND2)("playSND3",
                                                                                        playSND3);
}

// Sets the food and the duel's difficulty from the active level pack. An unlisted pack gets food 0
// and leaves `time` and `dmg` as they are.
void MiniGameOmnomnom::chooseFood() {
    switch (Progress::levels().active_pack) {
        case 4:
            time = ChiliTime, dmg = ChiliDmg, foodNum = 0;
            break;
        case 1:
            time = KetchupTime, dmg = KetchupDmg, foodNum = 3;
            break;
        case 2:
            time = MustardTime, dmg = MustardDmg, foodNum = 1;
            break;
        case 3:
            time = WasbiTime, dmg = WasbiDmg, foodNum = 2;
            break;
        default:
            foodNum = 0;
            break;
    }
    save::Levels& levels = Progress::levels();
    // This comes after the switch so that the very first duel overrides the pack's time and damage
    // but keeps its food: opened first from pack 1, it shows food 3 with FirstTime and FirstDmg.
    // The flag is stored in the saved levels, so this happens once.
    if (!levels.MGFirstOpen) {
        levels.MGFirstOpen = true;
        time = FirstTime;
        dmg = FirstDmg;
    }
}

void MiniGameOmnomnom::showCar() {
    save::Shop::CarData& data = Progress::shop().carData;
    const ShopManager& shop = ShopManager::instance();
    carNum = duelCarNumber();
    // With no gun chosen, no entry of Guns is switched on.
    if (data.CurrentGunName && !data.CurrentGunName->empty()) {
        const int gun = position(shop.guns, *data.CurrentGunName);
        // The pictures are shifted by one against the shop list: the gun at shop index 2 shows
        // Guns[3], and a name the shop doesn't know shows Guns[0].
        if (zx::Object* g = entry(Guns, gun + 1)) g->setActive(true);
    }
    const save::Shop::CarShop* car = data.CurrentCar();
    // Without a current car all three levels count as 0.
    const int engineLevel = car ? car->engineLevel : 0, turboLevel = car ? car->turboLevel : 0;
    const int armorLevel = car ? car->armorLevel : 0;
    // The pictures are listed per model and level; a list too short for an index shows nothing.
    if (zx::Object* e = entry(Engines, carNum * engineLevel)) e->setActive(true);
    if (zx::Object* t = entry(Turbos, carNum * turboLevel)) t->setActive(true);

    struct Model {
        const Objects *parts, *wheels, *ups, *food;
    };
    // Row n - 1 belongs to car number n. The last two models have no separate wheels or armor
    // pictures, hence the null pointers, which must be checked before use.
    const Model models[] = {{&Car1, &Car1Wheels, &Car1Ups, &Car1Food},
                            {&Car2, &Car2Wheels, &Car2Ups, &Car2Food},
                            {&Car3, &Car3Wheels, &Car3Ups, &Car3Food},
                            {&Car4, nullptr, nullptr, &Car4Food},
                            {&Car5, nullptr, nullptr, &Car5Food}};
    // Keeps the index below within the table's five rows.
    if (carNum < 1 || carNum > 5) return;
    const Model& m = models[carNum - 1];
    show(*m.parts);
    // step() spins whatever is in WheelsCar, so the chosen model's wheels are copied there.
    if (m.wheels) WheelsCar = *m.wheels;
    // Relies on foodNum, so chooseFood() has to run before showCar().
    if (zx::Object* food = entry(*m.food, foodNum)) foodObj = zx::Ref<zx::Object>(food);
    // Armor pictures add up instead of replacing each other: level 2 switches on entries 0, 1 and
    // 2.
    if (m.ups)
        for (int i = 0; i <= armorLevel; ++i)
            if (zx::Object* up = entry(*m.ups, i)) up->setActive(true);
}

// Resets the duel and starts its routines. The order matters: chooseFood() sets `time` and
// `foodNum`, which startTime and showCar() then read.
void MiniGameOmnomnom::onEnable() {
    chooseFood();
    eat = false;
    life = 1;
    play = true;
    timeToNext = 5;
    eatTime = 0;
    moveCar = 0;
    chengColor = false;
    // Kept as the full length of the clock; step() divides by it to get the share of time left.
    startTime = time;
    // Tap() takes only inactive texts, so they all start switched off.
    show(DMGTexts, false);
    showCar();
    if (foodObj) foodObj->setActive(true);
    if (Timer) Timer->text = fmt::format("{:.2f}", time);
    start(countIn());
    start(blink());
    Audio::Play("minigame_omnomnom_start_roar");
}

// Gives the player three seconds before the clock starts by itself; a tap sets `played` sooner.
zx::Routine MiniGameOmnomnom::countIn() {
    co_await zx::seconds(3.0);
    played = true;
}

// Loops without an exit of its own, with a new random pause of one to two seconds after each
// blink.
zx::Routine MiniGameOmnomnom::blink() {
    co_await zx::seconds(2.0);
    for (;;) {
        if (eyes) eyes->play("enemy_01_eyelid");
        co_await zx::seconds(zx::engine().random().range(1.0f, 2.0f));
    }
}

void MiniGameOmnomnom::onPointerDown(const zx::PointerEvent& /*e*/) {
    Tap();
}

void MiniGameOmnomnom::Tap() {
    // The first tap starts the clock at once, even during the count-in.
    played = true;
    // Once either side has lost, taps do nothing. This also keeps win() from being started twice
    // and a late tap from beating the boss after the time is up.
    if (life <= 0 || time <= 0) return;
    life = std::max(0.0f, life - dmg);
    if (life < kNoLife) life = 0;
    setScaleX(Green.get(), life);
    // The exact comparison works because the two lines that lower `life` set it to exactly 0 at
    // the bottom.
    if (life == 0) start(win());
    // Shows one idle text per tap. The tap sound sits inside the loop, so when all texts are still
    // drifting the tap takes life but is silent and shows nothing.
    for (const auto& text : DMGTexts) {
        if (!text || text->activeSelf()) continue;
        if (auto* rect = text->get<zx::RectTransform>()) rect->anchoredPosition = kDamageTextAt;
        text->setActive(true);
        Audio::Play("minigame_tap");
        break;
    }
}

void MiniGameOmnomnom::update() {
    if (zx::engine().system<zx::Input>().keyPressed("Space")) Tap();
    step(zx::engine().time().deltaTime());
}

// Reuses the first idle line; when all are in flight, none is added.
void MiniGameOmnomnom::spawnLine() {
    for (const auto& line : LinesList) {
        if (!line || line->activeSelf()) continue;
        // Starts at local x 10, and MiniGameLine::update() switches the line off at -10, so each
        // one crosses 20 units at a random height.
        line->setLocalPosition({10, zx::engine().random().range(-3.0f, 2.5f)});
        line->setActive(true);
        return;
    }
}

// Moves the car group each frame in one of two ways: swaying while the duel is on, or into the
// boss's mouth once `eat` is set.
void MiniGameOmnomnom::moveCarGroup() {
    if (!CarALLGM) return;
    if (eat) {
        // The car slides from point1 to point2 in steps of 0.05, about 20 frames. step() has by
        // then set these points to the car's and the boss's positions.
        if (eatTime < 1) {
            eatTime += 0.05f;
            CarALLGM->setPosition(point1 + (point2 - point1) * eatTime);
            return;
        }
        // This branch is reached every frame after the slide, so the flag makes the eating sounds
        // start once.
        if (!playSND3) {
            playSND3 = true;
            start(eating());
        }
        // Boss and car back off together by the same step, 0.03 units per frame at multiplier 3,
        // which keeps the car in the mouth.
        if (Omnomnom && Omnomnom->position().x > kEatenBackOffX) {
            const zx::Vec2 back{-0.01f * speedMultipler, 0};
            Omnomnom->setPosition(Omnomnom->position() + back);
            CarALLGM->setPosition(CarALLGM->position() + back);
        }
        return;
    }
    // One sway is about 100 frames left and 100 right, until moveCar passes 2 and starts over. At
    // multiplier 3 that is 0.006 units a frame, about 0.6 units each way, so the car doesn't
    // wander off.
    moveCar += 0.01f;
    const float sway = 0.002f * speedMultipler;
    if (moveCar <= 1)
        CarALLGM->setPosition(CarALLGM->position() + zx::Vec2(-sway, 0));
    else if (moveCar <= 2)
        CarALLGM->setPosition(CarALLGM->position() + zx::Vec2(sway, 0));
    else
        moveCar = 0;
}

// Runs beside loss(): three bites half a second apart, then the closing sound.
zx::Routine MiniGameOmnomnom::eating() {
    for (int i = 0; i < 3; ++i) {
        Audio::Play("minigame_omnomnom_eating");
        co_await zx::seconds(0.5);
    }
    Audio::Play("minigame_omnomnom_mmm");
}

// Called every frame after the win: the food spins and flies left, 0.3 units per frame at
// multiplier 3, and sweeps the boss along once it reaches him.
void MiniGameOmnomnom::moveBeatenBoss() {
    if (!playSND1) {
        playSND1 = true;
        Audio::Play("minigame_omnomnom_die");
    }
    if (!foodObj) return;
    foodObj->setRotation(foodObj->rotation() + speedMultipler);
    foodObj->setPosition(foodObj->position() + zx::Vec2(-0.1f * speedMultipler, 0));
    if (Omnomnom && foodObj->position().x <= Omnomnom->position().x) {
        Omnomnom->setRotation(Omnomnom->rotation() + speedMultipler);
        // Only x follows the food; the boss keeps his own height.
        Omnomnom->setPosition({foodObj->position().x, Omnomnom->position().y});
    }
}

// Advances the duel by one frame. Only the clock uses `dt`; the wheels, lines, sway and food move
// by a fixed amount per call.
void MiniGameOmnomnom::step(float dt) {
    for (const Objects* wheels : {&Wheels, &WheelsCar})
        for (const auto& w : *wheels)
            if (w) w->setLocalRotation(w->localRotation() - 10 * speedMultipler);
    // Counts frames, not seconds: the first line comes on the fifth frame, then one every second
    // frame until the duel has ended.
    if (--timeToNext <= 0 && !gameEndFlag) {
        timeToNext = 2;
        spawnLine();
    }
    // Before the duel begins only the wheels and the lines move.
    if (!played) return;
    // Turns the time bar red once, for the last three seconds.
    if (time <= 3 && !chengColor) {
        chengColor = true;
        if (zx::Image* bar = TimeLine ? TimeLine->get<zx::Image>() : nullptr)
            bar->color = zx::Color::rgba(255, 0, 0, 255);
    }
    moveCarGroup();
    // Returning here stops the clock after a win, so loss() can't start as well.
    if (life <= 0) {
        moveBeatenBoss();
        return;
    }
    if (time > 0) {
        time = std::max(0.0f, time - dt);
        // The bar shows the share left: 6 of 15 seconds scale it to 0.4.
        setScaleX(TimeLine.get(), startTime > 0 ? time / startTime : 0);
    }
    if (Timer) Timer->text = fmt::format("{:.2f}", time);
    // After a loss `play` is false; otherwise the lines below would keep overwriting the boss's
    // position while he backs off.
    if (!play || !Omnomnom) return;
    // An x of 1, the initial value, means the start position hasn't been taken yet. It is read on
    // the first running frame, and the goal lies kCreep to the right.
    if (point1.x == 1) {
        point1 = Omnomnom->position();
        point2 = point1 + zx::Vec2(kCreep, 0);
    }
    const float left = startTime > 0 ? std::clamp(time / startTime, 0.0f, 1.0f) : 0.0f;
    // The boss's place follows the clock directly: with 6 of 15 seconds left the share is 0.4, so
    // he has covered 0.6 of the 8 units, that is 4.8.
    Omnomnom->setPosition(point2 + (point1 - point2) * left);
    if (time < 3 && !playSND2) {
        playSND2 = true;
        Audio::Play("minigame_omnomnom_start_roar");
    }
    // Clearing `play` makes this block run once. point1 and point2 now change their meaning: from
    // here on they are the car's way into the mouth, read by moveCarGroup().
    if (time <= 0) {
        play = false;
        eat = true;
        if (CarALLGM) point1 = CarALLGM->position();
        point2 = Omnomnom->position();
        start(loss());
    }
}

// The three-second wait leaves moveBeatenBoss() time to play out before the curtain is told to
// end.
zx::Routine MiniGameOmnomnom::win() {
    co_await zx::seconds(3.0);
    if (MGPreloader* curtain = MGPreloader::latest()) curtain->EndPlay();
    if (RaceLogic::HasInstance() && RaceLogic::instance().CamMG)
        RaceLogic::instance().CamMG->setActive(true);
    co_await zx::seconds(1.0);
    EndGame(false);
}

// Paced against the eating in moveCarGroup(): the cameras shake after 1 second, `fatality` appears
// after 4 and the duel ends after 6.
zx::Routine MiniGameOmnomnom::loss() {
    co_await zx::seconds(1.0);
    for (const auto& c : {cam, cam2})
        if (c) c->object().sendMessage("Shake");
    co_await zx::seconds(3.0);
    if (fatality) fatality->setActive(true);
    Audio::Play("wpn_tomat");
    co_await zx::seconds(2.0);
    EndGame(true);
}

void MiniGameOmnomnom::EndGame(bool dead) {
    if (gameEndFlag) return;
    gameEndFlag = true;
    if (!dead) Progress::shop().SetMonstroCarInfo(4, 1);
    // The component's own object is spared because backToRace(), started below, still has to run
    // on it.
    for (const auto& o : ElementsToDeactive)
        if (o && o.get() != &object()) o->setActive(false);
    if (RaceLogic::HasInstance() && RaceLogic::instance().CamMG)
        RaceLogic::instance().CamMG->setActive(true);
    // Only the closing after a win brings the music back up; a loss must not leave it low.
    if (dead) Audio::setMusicVolume(1);
    start(backToRace(dead));
}

// Gives the race its state back after a second: interface, car and enemies first, then the
// outcome's effect on health.
zx::Routine MiniGameOmnomnom::backToRace(bool dead) {
    co_await zx::seconds(1.0);
    if (RaceLogic::HasInstance()) {
        RaceLogic& race = RaceLogic::instance();
        if (GuiContainer* gui = race.gui.get()) {
            if (race.activeRedButton && gui->redButton) gui->redButton->setActive(true);
            if (gui->interface_CarInfoBars) gui->interface_CarInfoBars->Show();
            if (gui->uIControlMessenger) gui->uIControlMessenger->Show(false);
            if (gui->interface_PositionBar) gui->interface_PositionBar->Show(false);
        }
        if (Car2DController* car = race.car.get()) {
            for (zx::Body* b : car->object().getAllInChildren<zx::Body>(true))
                b->setType(zx::BodyType::Dynamic);
            car->EngineModule().Break(false);
            car->percentDebuff = 0;
            car->OnOmnomnom = false;
        }
        for (const auto& ai : race.Ais())
            if (ai) ai->EngineModule().Break(false);
        if (race.gui && race.gui->interface_CarInfoBars) {
            UICarInfoFields& bars = *race.gui->interface_CarInfoBars;
            bars.ChangeEatBar(0);
            if (bars.eatPanel) bars.eatPanel->setActive(false);
        }
        race.MGplay = false;
        if (Car2DController* car = race.car.get()) {
            // A loss sets the health gauge below zero; a win restores the value kept in THealthVal
            // and clears the other cars.
            if (dead) {
                car->HealthModule().gauge().setValue(-1);
            } else {
                car->HealthModule().gauge().setValue(race.THealthVal);
                race.KillAllCars();
            }
        }
    }
    // Has to stay last: this takes away the parent that holds the duel, and with it the object
    // this routine runs on.
    if (zx::Object* root = object().parent()) root->destroy();
}

// The text object is reused, so its opacity must go back to full each time it is switched on.
void MiniGameDMG::onEnable() {
    if (!txt) txt = zx::Ref<zx::Text>(object().get<zx::Text>());
    alp = 1;
    if (txt) txt->text = "-1 Kcal";
}

void MiniGameDMG::update() {
    if (txt) txt->color = txt->color.withAlpha(alp);
    // Moves by a fixed step per frame, so over its 20 or so frames the text travels about 400 left
    // and 140 up.
    if (auto* rect = object().get<zx::RectTransform>()) rect->anchoredPosition += zx::Vec2(-20, 7);
    alp -= 0.05f;
    // Switching itself off makes the text available to Tap() again.
    if (alp <= 0) object().setActive(false);
}

// Speed and length are drawn anew at each reuse. At multiplier 3 the speed is 0.3 to 1.5 units per
// frame, so a crossing takes roughly 14 to 67 frames.
void MiniGameLine::onEnable() {
    zx::Random& random = zx::engine().random();
    speed = random.range(0.1f, 0.5f) * speedMultipler;
    object().setLocalScale({random.range(1.0f, 3.0f), 1});
}

void MiniGameLine::update() {
    object().setLocalPosition(object().localPosition() - zx::Vec2(speed, 0));
    if (object().localPosition().x <= -10) object().setActive(false);
}

ZX_COMPONENT(MiniGameOmnomnom);
ZX_COMPONENT(MiniGameDMG);
ZX_COMPONENT(MiniGameLine);

}  // namespace game
