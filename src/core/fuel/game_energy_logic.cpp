#include "core/fuel/game_energy_logic.h"

#include "core/config/price_config.h"
#include "core/localization/localization_manager.h"
#include "core/save/progress.h"
#include "core/util/date_time.h"
#include "core/util/notifications_wrapper.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "services/publisher/gevo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

ZX_COMPONENT_NAMED(game::GameEnergyLogic, "GameEnergyLogic", GameEnergyLogic);

namespace game {

namespace {
constexpr int kFullFuelChannel = 2;
constexpr int kFuelTankUpgrade = 50;
constexpr const char* kFullFuelText = "Your gas has refilled in Zorbix. Let's go race!";
}  // namespace

void GameEnergyLogic::cBarrel::setVolume(float value) {
    volume = value;
    if (callback) callback(fraction());
}

void GameEnergyLogic::cBarrel::Use(float amount) {
    const float total = Volume() - amount;
    volume = std::clamp(total, 0.0f, maxVolume);
    overVolume = total > maxVolume ? total - maxVolume : 0;
    if (callback) callback(fraction());
}

GameEnergyLogic& GameEnergyLogic::instance() {
    if (current_) return *current_;
    zx::Object& object = zx::engine().scenes().persistent().create("_enegry");
    return object.add<GameEnergyLogic>();
}

void GameEnergyLogic::Reset() {
    if (current_) {
        current_->object().destroy();
        current_ = nullptr;
    }
    instance();
}

void GameEnergyLogic::awake() {
    current_ = this;
    const PriceConfig::Energy& e = PriceConfig::instance().energy;
    energyConfig = GameEnergy();
    energyConfig.eachStart = e.eachStart;
    energyConfig.maximum = e.maxValue + (Progress::shop().FuelUpgradeBought ? kFuelTankUpgrade : 0);
    energyConfig.restoreTime = e.restoreTime;
    energyConfig.prices = {e.fuelPack1Price, e.fuelPack2Price, e.fuelPack3Price, e.fuelPack4Price};
    energyConfig.values = {e.fuelPack1, e.fuelPack2, e.fuelPack3, e.fuelPack4};
    barrel.maxVolume = float(energyConfig.maximum);

    const Progress::GameEnergy& stored = Progress::gameEnergy();
    // A stored meter below empty cannot come from play; it is read as empty, so refills go on.
    float volume = float(std::max(stored.energy, 0));
    if (stored.isInfinite && volume < barrel.maxVolume) volume = barrel.maxVolume;
    // Fuel above the maximum (from packs) is kept apart, as when it was added.
    barrel.volume = std::min(volume, barrel.maxVolume);
    barrel.overVolume = std::max(0.0f, volume - barrel.maxVolume);
    if (barrel.callback) barrel.callback(barrel.fraction());

    restoreTime = float(energyConfig.restoreTime) * 60.0f;
    if (full()) {
        Progress::Notifications& n = Progress::notifications();
        NotificationsWrapper::Clear(n.GetNotificationId(notificationName));
        n.Remove(std::string_view(notificationName));
    }
}

void GameEnergyLogic::onDestroy() {
    if (current_ == this) current_ = nullptr;
}

double GameEnergyLogic::lastRefill() {
    const double now = nowLocal();
    if (!lastRefill_) {
        Progress::GameEnergy& stored = Progress::gameEnergy();
        if (stored.lastAddedDate.empty()) {
            // First start: a full meter, and the refill clock starts now.
            barrel.setVolume(std::floor(barrel.maxVolume));
            store();
            stored.lastAddedDate = toFuelText(now);
        }
        lastRefill_ = parseFuelText(stored.lastAddedDate, now);
    }
    // A last refill later than now means the clock was moved back, before this start or while
    // the game runs. The period starts again from now instead of waiting for the clock to catch
    // up, which could take years.
    if (*lastRefill_ > now) setLastRefill(now);
    return *lastRefill_;
}

void GameEnergyLogic::setLastRefill(double local) {
    Progress::gameEnergy().lastAddedDate = toFuelText(local);
    lastRefill_ = local;
}

void GameEnergyLogic::store() {
    Progress::gameEnergy().energy = Energy();
}

int GameEnergyLogic::Energy() const {
    return int(barrel.Volume());
}

void GameEnergyLogic::update() {
    // A meter that `Reset` replaced lives to the end of the frame; only the new one refills.
    if (current_ != this || full()) return;
    const double now = nowLocal();
    timeSpan = now - lastRefill();
    if (restoreTime <= 0 || timeSpan <= restoreTime) return;
    int amount = int(timeSpan / restoreTime);
    if (barrel.Volume() + float(amount) > float(energyConfig.maximum))
        amount = int(barrel.maxVolume) - int(barrel.Volume());
    // The clock restarts before the fuel goes in, so that the full-meter notification that the
    // addition reschedules counts from this refill and not from the one before it.
    setLastRefill(now);
    AddFuel(amount, "restore");
}

bool GameEnergyLogic::GetFuelForRace() {
    GameEnergyLogic& m = instance();
    if (m.barrel.Volume() < float(m.energyConfig.eachStart)) return false;
    if (m.full()) m.setLastRefill(nowLocal());
    const Progress::GameEnergy& stored = Progress::gameEnergy();
    if (!stored.isInfinite) m.barrel.Use(float(m.energyConfig.eachStart));
    const int d = std::abs(stored.energy - m.Energy());
    sdk::Gevo::OnFuelUpdate(-d, "race", 0);
    m.store();
    m.rescheduleNotification();
    return true;
}

bool GameEnergyLogic::isEnoughForRace() {
    return instance().Energy() >= instance().energyConfig.eachStart;
}

bool GameEnergyLogic::isEnergyFull() {
    return instance().full();
}

int GameEnergyLogic::GetEnergy() {
    return instance().Energy();
}

int GameEnergyLogic::AddFuel(int amount, const std::string& reason) {
    GameEnergyLogic& m = instance();
    m.barrel.Use(float(-amount));
    const int d = std::abs(Progress::gameEnergy().energy - m.Energy());
    sdk::Gevo::OnFuelUpdate(d, reason, 0);
    m.store();
    if (amount != 1) m.rescheduleNotification();
    OnFuelRestored(Progress::gameEnergy().energy);
    return m.Energy();
}

void GameEnergyLogic::rescheduleNotification() {
    Progress::Notifications& n = Progress::notifications();
    NotificationsWrapper::Clear(n.GetNotificationId(notificationName));
    n.Remove(std::string_view(notificationName));

    const double now = nowLocal();
    const double sinceRefill = now - lastRefill();
    const double fullTime =
        now + (double(restoreTime) * (float(energyConfig.maximum) - barrel.Volume()) - sinceRefill);
    if (fullTime <= now || full() || !Progress::shop().notifi) return;
    const auto& texts = LocalizationManager::instance().currentlyLanguageDatabase();
    const auto text = texts.find(kFullFuelText);
    const int id = NotificationsWrapper::ScheduleLocalNotification(
        kFullFuelChannel, "Zorbix 2", text == texts.end() ? std::string() : text->second,
        int(fullTime - now), false, false);
    n.Add(id, notificationName);
}

std::string GameEnergyLogic::FuelTimer() const {
    const long long seconds = std::max(0LL, (long long)(double(restoreTime) - timeSpan));
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

}  // namespace game
