/*
 * Runs picked-up bonuses one after another. ActiveBonus queues a kind, arms it on the red button
 * or starts it at once; startEffect then switches the effect's object on, starts the HUD timer and
 * passes the effect an end callback. That callback reaches OnSkillFinished, which clears inProcess
 * and sends the oldest queued kind back through ActiveBonus. Init has to come first, as a pickup
 * before it is dropped with a warning.
 */
#include "objects/bonuses/super_bonuses_manager.h"

#include "car/car2d_controller.h"
#include "car/look/car_holder.h"
#include "core/audio/audio.h"
#include "objects/bonuses/cloud_script.h"
#include "objects/bonuses/ice_effect.h"
#include "objects/bonuses/meteor_shower.h"
#include "objects/bonuses/slowdown_ai.h"
#include "platform/device/log.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"
#include "race/controller/race_logic.h"
#include "race/controller/scene_singleton.h"
#include "race/hud/ui_boost_timer.h"

namespace game {

ZX_COMPONENT(SuperBonusesManager);

namespace {

constexpr const char* kPickupSound = "bns_super_pickup_sn";

/// The race controller, when a race runs; the bonuses also work without one (in tests, say).
RaceLogic* race() {
    return RaceLogic::HasInstance() ? &RaceLogic::instance() : nullptr;
}

template <class T>
zx::Ref<T> spawn(zx::Object& parent, const char* templateName) {
    zx::Object* o = zx::engine().system<zx::Resources>().instantiate(templateName, &parent);
    T* effect = o ? o->get<T>() : nullptr;
    // The log tells the two failures apart: "file" when nothing was instantiated, "effect" when
    // the object has no T. Both return an empty reference, which startEffect treats as a bonus
    // that has already ended.
    if (!effect) {
        zx::log::error("super bonus template \"{}\" has no {}", templateName,
                       o ? "effect" : "file");
        return {};
    }
    return zx::Ref<T>(effect);
}

}  // namespace

SuperBonusesManager& SuperBonusesManager::instance() {
    return instance_ ? *instance_ : findOrCreate<SuperBonusesManager>(objectName);
}

void SuperBonusesManager::awake() {
    // The first manager to awake keeps the slot; a second one neither replaces it nor, in
    // onDestroy, clears it.
    if (!instance_) instance_ = this;
}

void SuperBonusesManager::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void SuperBonusesManager::Init(zx::Object* neutralTarget, const EnemyList* targets) {
    NeutralTarget = zx::Ref<zx::Object>(neutralTarget);
    Targets = targets;
    SpawnBoosts();
    IsInited = true;
}

void SuperBonusesManager::SpawnBoosts() {
    // A second Init makes a fresh set: the old one's end could never come, so nothing waits.
    for (SuperBonusEffect* old : {effectOf(enBonus::Cloud), effectOf(enBonus::Metor),
                                  effectOf(enBonus::Freeze), effectOf(enBonus::Slowdown)})
        if (old) old->object().destroy();
    inProcess = false;
    bonusesQueue.clear();
    Cloud = spawn<CloudScript>(object(), "Cloud");
    Meteor = spawn<MeteorShowerScript>(object(), "MeteorShower");
    Freeze = spawn<IceEffecrScript>(object(), "FreezeStorm");
    slowdownAI = spawn<SlowdownAI>(object(), "Slowdown");
}

void SuperBonusesManager::ActiveBonus(enBonus type) {
    if (!IsInited) {
        zx::log::warn("{}", notInited);
        return;
    }
    // With Cloud running, picking up Freeze and then Metor leaves the queue as Freeze, Metor, and
    // Cloud's end starts Freeze.
    if (inProcess) {
        bonusesQueue.push_back(type);
        return;
    }
    // Set before the red button is considered, so a bonus that is armed but not yet pushed also
    // holds back later pickups.
    inProcess = true;
    RaceLogic* logic = race();
    const bool redButton =
        logic && logic->car && logic->car->carHolder && logic->car->carHolder->HasRedButton;
    if (!redButton) {
        SetBonusActive(type);
        return;
    }
    // The waiting icons belong to the four real bonuses; the mystery bonus has none of its own,
    // so pushing its button leaves the other bonuses' icons standing.
    const bool ownIcon = type != enBonus::Enigma;
    zx::Ref<SuperBonusesManager> self(this);
    // The push comes later, when the manager or the race may be gone, so the closure checks its
    // reference and looks the race up again instead of keeping `logic`.
    logic->MakeRedButton([self, type, ownIcon] {
        if (!self) return;
        self->SetBonusActive(type);
        RaceLogic* now = race();
        if (!now || !ownIcon) return;
        std::vector<zx::Ref<zx::Object>>& icons = now->forRedButton;
        if (icons.empty()) return;
        // The front icon is the pushed bonus's own. It goes off before the erase, because
        // afterwards front() is the next waiting icon, which is then shown.
        if (icons.front()) icons.front()->setActive(false);
        icons.erase(icons.begin());
        if (!icons.empty() && icons.front()) icons.front()->setActive(true);
    });
}

void SuperBonusesManager::SetBonusActive(enBonus type) {
    switch (type) {
        case enBonus::Cloud:
        case enBonus::Metor:
        case enBonus::Freeze:
        case enBonus::Slowdown:
            startEffect(type);
            break;
        case enBonus::Enigma:
            startEffect(EnigmaDraw(zx::engine().random().range(1, 5)));
            // When the drawn effect exists, startEffect has already shown its popup, so the
            // mystery popup is the second of the two.
            if (RaceLogic* logic = race()) logic->textSB(PopupCode(enBonus::Enigma));
            break;
    }
}

void SuperBonusesManager::startEffect(enBonus type) {
    SuperBonusEffect* effect = effectOf(type);
    if (!effect) {
        // Its template failed to load (logged at Init): the queue must not wait for it.
        OnSkillFinished();
        return;
    }
    // The race may have put up a new camera since Init: the effects follow the one in use.
    if (!NeutralTarget)
        if (zx::Camera* camera = zx::Camera::main())
            NeutralTarget = zx::Ref<zx::Object>(&camera->object());
    Audio::PlayAsync(kPickupSound);
    // finish switched the object off after the previous run, so it has to go on again before
    // Activate.
    effect->object().setActive(true);
    RaceLogic* logic = race();
    if (UIBoostTimer* timer = logic ? logic->GetBoostersForCloud() : nullptr)
        timer->StartTimer(effect->_Time, TimerLabel(type));
    zx::Ref<SuperBonusesManager> self(this);
    // Activate gets the live list pointer, and the callback holds a checked reference because the
    // effect may end after the manager is gone.
    effect->Activate(NeutralTarget.get(), Targets, [self] {
        if (self) self->OnSkillFinished();
    });
    if (logic) logic->textSB(PopupCode(type));
}

void SuperBonusesManager::OnSkillFinished() {
    // Cleared before ActiveBonus is called; otherwise the next kind would go to the back of the
    // queue and nothing would start.
    inProcess = false;
    if (bonusesQueue.empty()) return;
    const enBonus next = bonusesQueue.front();
    // Popped before the start, since a kind whose effect is missing comes straight back into this
    // method and must find the queue already shorter.
    bonusesQueue.pop_front();
    ActiveBonus(next);
}

// Leaves inProcess set: clearing it falls to OnSkillFinished, when the effect reports its end.
void SuperBonusesManager::Stop() {
    if (Cloud) Cloud->t = 0;
    if (Freeze) Freeze->t = 0;
    if (Meteor) Meteor->time = 0;
    RaceLogic* logic = race();
    if (UIBoostTimer* timer = logic ? logic->GetBoostersForCloud() : nullptr) timer->Stop();
}

// Null for a template that failed to load and for Enigma, which has no effect object and must be
// resolved by EnigmaDraw before startEffect.
SuperBonusEffect* SuperBonusesManager::effectOf(enBonus type) const {
    switch (type) {
        case enBonus::Cloud:
            return Cloud.get();
        case enBonus::Metor:
            return Meteor.get();
        case enBonus::Freeze:
            return Freeze.get();
        case enBonus::Slowdown:
            return slowdownAI.get();
        case enBonus::Enigma:
            break;
    }
    return nullptr;
}

std::string SuperBonusesManager::TimerLabel(enBonus type) {
    switch (type) {
        case enBonus::Cloud:
            return "Cloud";
        case enBonus::Metor:
            return "Meteors";
        case enBonus::Freeze:
            return "Frozen";
        case enBonus::Slowdown:
            return "Slowdown";
        case enBonus::Enigma:
            // The mystery bonus needs no label, because the timer is started with the kind it
            // turned into.
            break;
    }
    return {};
}

int SuperBonusesManager::PopupCode(enBonus type) {
    using Item = RaceLogic::enItem;
    switch (type) {
        case enBonus::Cloud:
            return int(Item::Cloud);
        case enBonus::Metor:
            return int(Item::Metor);
        case enBonus::Freeze:
            return int(Item::Freeze);
        case enBonus::Enigma:
            return int(Item::Enigma);
        case enBonus::Slowdown:
            return int(Item::Slowdown);
    }
    return 0;
}

// The draw numbers don't follow the enum: a draw of 2 is Freeze and 3 is Metor, while the enum has
// Metor as 1 and Freeze as 2, so a cast can't replace this table.
SuperBonusesManager::enBonus SuperBonusesManager::EnigmaDraw(int draw) {
    switch (draw) {
        case 1:
            return enBonus::Cloud;
        case 2:
            return enBonus::Freeze;
        case 3:
            return enBonus::Metor;
        default:
            return enBonus::Slowdown;
    }
}

}  // namespace game
