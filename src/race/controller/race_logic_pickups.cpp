// The race controller's pickups, box tickets, kills and damage to the player's car.
#include "car/car2d_controller.h"
#include "car/look/car_holder.h"
#include "core/audio/audio.h"
#include "core/config/level_difficulty_settings.h"
#include "core/save/progress.h"
#include "enemies/car2d_ai_controller.h"
#include "objects/bonuses/super_bonuses_manager.h"
#include "objects/effects/effect_selection.h"
#include "platform/scene/engine.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"
#include "race/hud/gui_container.h"
#include "race/hud/gui_interface_message.h"
#include "race/hud/hud_box.h"
#include "race/hud/ui_car_info_fields.h"
#include "race/missions/missions_manager.h"
#include "services/gameservices/game_center.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

using Word = GUIInterfaceMessage::Words;

constexpr float kWinLead = 6;  ///< Units before the finish that the win cheat puts the car.
// Puts the car above the finish's height, so that it drops onto the track instead of starting
// inside it.
constexpr float kWinLift = 3;

SuperBonusesManager::enBonus superBonusOf(RaceLogic::enItem item) {
    using Bonus = SuperBonusesManager::enBonus;
    switch (item) {
        case RaceLogic::enItem::Cloud:
            return Bonus::Cloud;
        case RaceLogic::enItem::Metor:
            return Bonus::Metor;
        case RaceLogic::enItem::Freeze:
            return Bonus::Freeze;
        case RaceLogic::enItem::Slowdown:
            return Bonus::Slowdown;
        // Collect passes only the four items above; any other would become Enigma.
        default:
            return Bonus::Enigma;
    }
}

}  // namespace

// Mission races earn no rubies, so the code that counts or pays them asks this first.
bool RaceLogic::missionRace() {
    return Progress::shop().MissionPlayedNow;
}

void RaceLogic::showPopup(Word word) {
    // The revive offer stands where the words pop up.
    if (outcome_ == Outcome::ReviveOffered) return;
    if (gui && gui->interface_messanger) gui->interface_messanger->AnimateWithText(word);
}

// Does nothing without a car, and showColumn relies on that check. The bars may be null without a
// HUD: the pickup then still counts and only the display is left out.
void RaceLogic::Collect(enItem item, int amount) {
    if (!car) return;
    UICarInfoFields* bars = gui ? gui->interface_CarInfoBars.get() : nullptr;
    switch (item) {
        case enItem::Rubin:
            // A ruby mission counts pickups, not their value: one ruby worth 5 raises the count by
            // 1.
            if (missionRace() &&
                Progress::shop().MissionTupe == MissionConfigNew::MissionType::CollectRuby)
                ++MissionCurrentLevCount;
            MissionsManager::Instance().OnRuby();
            Audio::Play("bns_rubi_pickup_sn");
            if (car->carHolder && car->carHolder->HasMagnet)
                Progress::achievements().Perfectionist.IncreaseCounter(1, 500);
            if (!missionRace()) OnRubinsCollect(amount, false);
            break;
        case enItem::Health:
            car->HealthModule().IncreaseHealth(float(amount));
            Audio::Play("bns_health_pickup_sn");
            if (bars) bars->ChangeHealth();
            MissionsManager::Instance().OnHeal();
            showColumn(efekt_selection::change::eheal);
            break;
        case enItem::Nitro:
            // The active hamster doubles the turbo of a pickup, 20 becoming 40; the turbo earned
            // by a flip below is not doubled.
            car->TurboModule().Increase(float(HamsterIsActive ? amount * 2 : amount));
            Audio::Play("bns_turbo_pickup_sn");
            if (bars) bars->ChangeTurbo();
            MissionsManager::Instance().OnNitro();
            showColumn(efekt_selection::change::eturbo);
            break;
        case enItem::Rocket:
            Audio::Play("bns_bomb_pickup_sn");
            car->BombModule().Increase(BombIsActive ? amount * 2 : amount);
            MissionsManager::Instance().OnBomb();
            showColumn(efekt_selection::change::ebomb);
            break;
        case enItem::Flip:
            Audio::Play("bns_turbo_pickup_sn");
            car->TurboModule().Increase(float(amount));
            // The range leaves out its upper bound, so the draw is 0 or 1 and both words are
            // equally likely.
            showPopup(zx::engine().cosmeticRandom().range(0, 2) == 0 ? Word::wow : Word::awesome);
            GameCenter::OnFlip();
            break;
        case enItem::Cloud:
        case enItem::Metor:
        case enItem::Freeze:
        case enItem::Slowdown:
            queueBonusIcon(item);
            SuperBonusesManager::instance().ActiveBonus(superBonusOf(item));
            break;
        // Enigma starts its bonus without queueing an icon, since queueBonusIcon has none for it
        // and would show the slowdown's.
        case enItem::Enigma:
            SuperBonusesManager::instance().ActiveBonus(SuperBonusesManager::enBonus::Enigma);
            break;
        // Tickets need a position and a slot, so CollectTicket handles them.
        case enItem::Ticket:
            break;
    }
}

// Uses the car unchecked, so call it only where the car is known to exist.
void RaceLogic::showColumn(efekt_selection::change column) {
    efekt_selection* selection = car->object().get<efekt_selection>();
    if (!selection) return;
    selection->Change = column;
    selection->Pusk();
}

void RaceLogic::queueBonusIcon(enItem item) {
    if (!gui) return;
    zx::Ref<zx::Object> icon = item == enItem::Cloud    ? gui->cloud
                               : item == enItem::Metor  ? gui->armagedon
                               : item == enItem::Freeze ? gui->freeze
                                                        : gui->sleep;
    if (!icon) return;
    // The oldest bonus in the queue is the one shown: a freeze picked up while a cloud waits stays
    // hidden behind it. All are switched off before the front one is switched on, because the same
    // icon may be queued twice and would otherwise be hidden again by its second entry.
    forRedButton.push_back(icon);
    for (auto& queued : forRedButton)
        if (queued) queued->setActive(false);
    forRedButton.front()->setActive(true);
}

// ---- super bonuses ----

void RaceLogic::textSB(int item) {
    // Items that have no word of their own, such as rubies or health, show nothing.
    switch (enItem(item)) {
        case enItem::Cloud:
            showPopup(Word::thunder);
            break;
        case enItem::Metor:
            showPopup(Word::meteor);
            break;
        case enItem::Freeze:
            showPopup(Word::iceage);
            break;
        case enItem::Enigma:
            showPopup(Word::enigma);
            break;
        case enItem::Slowdown:
            showPopup(Word::Slowdown);
            break;
        default:
            break;
    }
}

void RaceLogic::MakeRedButton(std::function<void()> callback) {
    if (gui) gui->MakeRedButton(std::move(callback));
}

UIBoostTimer* RaceLogic::GetBoostersForCloud() const {
    return gui ? gui->interface_BoostTimer.get() : nullptr;
}

void RaceLogic::CollectTicket(int posX, zx::Vec2 realPos) {
    // In the arena a ticket only fills a place in the HUD: it is not saved, gives no box at the
    // finish and does not count for missions.
    const bool arena = Progress::shop().arena;
    if (!arena) {
        MissionsManager::Instance().OnBox();
        // The positions of collected tickets are kept as one string split by bars: tickets at 120
        // and 340 make "120|340".
        std::string& tickets =
            Progress::levels().Pack(Progress::levels().active_pack).Level().tickets;
        if (!tickets.empty()) tickets += "|";
        tickets += std::to_string(posX);
    }
    // Copied because the callback may run after ticketz has moved on, and it must fill the place
    // this ticket was given.
    const int slot = ticketz;
    if (gui) {
        // The callback holds the HUD itself, not the controller, and tests it in case it is gone
        // by the time the box arrives.
        zx::Ref<GuiContainer> hud = gui;
        gui->SetBox(realPos, slot, [hud, slot] {
            if (hud && hud->interface_CarInfoBars)
                hud->interface_CarInfoBars->AddTicket(HudBox::BoxType::Silver, slot);
        });
    }
    if (!arena) {
        Audio::Play("bns_health_man_01_sn");
        ++Progress::levels().tickets;
        // This list being filled is what sends OnFinish through the box scene before the result.
        boxes.push_back(HudBox::BoxType::Silver);
    }
    ++ticketz;
}

void RaceLogic::refreshRubies() {
    if (gui && gui->interface_CarInfoBars && race)
        gui->interface_CarInfoBars->SetRubins(race->rubins + race->rubinsAI);
}

void RaceLogic::SetRubins(int rubinsCount, bool) {
    if (missionRace() || !race) return;
    // Adds to the count despite the name: two calls with 5 give 10.
    race->rubins += rubinsCount;
    refreshRubies();
}

void RaceLogic::SetRubinsAI(int rubinsCount, bool) {
    if (missionRace() || !race) return;
    race->rubinsAI += rubinsCount;
    refreshRubies();
}

// Takes no amount into the race's count; it only redraws the sum of collected and kill rubies.
void RaceLogic::SetRubinsBonus(int, bool) {
    refreshRubies();
}

int RaceLogic::Rubins() const {
    // Leaves out the rubies from kills, so it can be lower than the number on the HUD.
    return race ? race->rubins : 0;
}

// The path for kills with a reward: it counts the kill, pays, and then takes the enemy off the
// live list through the other overload. Bosses stop there and never count towards a streak.
void RaceLogic::onAIKilled(int, bool isCar, int Reward, Car2DAIController* controller) {
    ++Progress::achievements().killsHighscore;
    OnRubinsAICollect(Reward, false);
    onAIKilled(controller);
    if (!isCar) {
        showPopup(Word::bosskiller);
        return;
    }
    ++EnemiesKilledPerDT;
    // One watcher runs at a time; a kill made while it runs only raises the count that it reads
    // each frame.
    if (!streakRunning_) start(CheckEnemiesKilledPerTime(0.2f));
}

void RaceLogic::onAIKilled(Car2DAIController* controller) {
    if (!race || !controller) return;
    // Also clears out entries whose enemy no longer exists.
    std::erase_if(race->activeAIs, [controller](const zx::Ref<Car2DAIController>& ai) {
        return !ai || ai.get() == controller;
    });
}

// Started by the first kill, it waits for a second. If that comes within about 0.2 seconds, the
// streak word shows; if not, a kill made with the car nearly wrecked gets a word of its own.
zx::Routine RaceLogic::CheckEnemiesKilledPerTime(float time) {
    streakRunning_ = true;
    bool streak = false;
    while (time >= 0) {
        if (EnemiesKilledPerDT >= 2) {
            showPopup(Word::yourock);
            streak = true;
            break;
        }
        time -= zx::engine().time().deltaTime();
        co_await zx::nextFrame();
    }
    if (!streak && car) {
        Barrel& health = car->HealthModule().gauge();
        // Below a tenth of full health: with a maximum of 200, that is under 20.
        if (health.Value() < 0.1f * health.MaxValue) {
            const Word words[] = {Word::wow, Word::yumyum, Word::awesome};
            showPopup(words[zx::engine().cosmeticRandom().range(0, 3)]);
        }
    }
    // Cleared on both ways out, so the next kill starts a new count and a new watcher.
    EnemiesKilledPerDT = 0;
    streakRunning_ = false;
}

void RaceLogic::HitMainCar(float damage) {
    // The sign is dropped, so 5 and -5 both cost 5 health. EatMainCar keeps the sign, and there a
    // negative bite would add health.
    if (car) car->HealthModule().ChangeHealth(-std::abs(damage));
}

void RaceLogic::KillAllCars() {
    // From the last live enemy to the first; each death takes its enemy off the list.
    const std::vector<zx::Ref<Car2DAIController>> live = Ais();
    for (auto it = live.rbegin(); it != live.rend(); ++it) {
        const zx::Ref<Car2DAIController>& ai = *it;
        // Inactive enemies and those with "BOS" in their name are spared. The rest take a flat
        // 1000 through the ordinary damage path, not the unlimited damage of KillEnemy.
        if (ai && ai->object().activeInHierarchy() &&
            ai->object().name().find("BOS") == std::string::npos)
            ai->TakeDamage(1000);
    }
}

void RaceLogic::EatMainCar(float damage) {
    if (car) car->HealthModule().ChangeHealth(-damage);
}

void RaceLogic::OnBulletReachCar(int bulletType) {
    if (car) car->OnEnemyBullet(bulletType);
}

void RaceLogic::accelerationAI(float) {
    // Only raises the flag and ignores its argument; InitAI reads the flag for each enemy that
    // registers afterwards.
    LevelDifficultySettings::instance().debuff.OnDebuff = true;
}

void RaceLogic::SetHamster() {
    if (!car || !car->carHolder) return;
    car->carHolder->HasHamster = true;
    car->carHolder->SetHamster(true);
}

void RaceLogic::SetRegarger(bool active) {
    UICarInfoFields* bars = gui ? gui->interface_CarInfoBars.get() : nullptr;
    if (!bars) return;
    // Each call of this action adds one bomb, and the car is tested then because it may be gone by
    // that time.
    bars->SetActiveRecharger(active, [this] {
        if (car) car->BombModule().Increase(1);
    });
}

void RaceLogic::WinRace() {
    // Just short of this level's finish, which levels place at any length.
    if (!car || !race || !race->finish()) return;
    const zx::Vec2 finish = race->finish()->position();
    // With the finish at (500, 10) the car lands at (494, 13). It is only moved: the win itself is
    // still settled by OnFinish, with its usual checks.
    car->object().setPosition({finish.x - kWinLead, finish.y + kWinLift});
}

}  // namespace game
