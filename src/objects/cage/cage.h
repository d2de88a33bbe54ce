// A cage with creatures inside: when the player's car arrives its bars swing open, the trapped
// pieces vanish at the car's touch, the cage's cries start or stop, and a few seconds later the
// cage itself breaks.
#pragma once

#include "core/audio/audio_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

#include <string>

namespace game {

/// Breaks the cage a while after the player's car first reaches the marker.
class markerDeathCage : public zx::Component {
public:
    zx::Ref<zx::Object> cage;  ///< Carries the cage's ObjectActor.
    bool chek = true;
    float timeForDeathCage = 4;  ///< Seconds of game time.

    void fields(zx::Fields& f) override {
        f("cage", cage)("chek", chek)("timeForDeathCage", timeForDeathCage);
    }
    void onTriggerEnter(const zx::Contact& contact) override;

private:
    zx::Routine Corr();
};

/// Opens every enabled cage of the level when the player's car first reaches it.
class OpenСage : public zx::Component {
public:
    bool first = false;
    static inline zx::Event<> OnTrigger;

    void fields(zx::Fields& f) override { f("first", first); }
    void onTriggerEnter(const zx::Contact& contact) override;
};

/// One bar or door of a cage: turns by `Rotate` degrees over `time` seconds when a cage opens.
class OpenСageItem : public zx::Component {
public:
    float Rotate = 0;
    float time = 0;

    void fields(zx::Fields& f) override { f("Rotate", Rotate)("time", time); }
    void onEnable() override { OpenСage::OnTrigger.add(this, &OpenСageItem::StartRotate); }
    void onDisable() override { OpenСage::OnTrigger.remove(this, &OpenСageItem::StartRotate); }
    void StartRotate();

private:
    zx::Routine rotate();
};

/// A trapped creature: cries while it is enabled inside a cage, vanishes at the car's touch.
class DestroyIfCar : public zx::Component {
public:
    std::string cageSoundID;  ///< The cry it started; empty when none.

    void fields(zx::Fields& f) override { f("cageSoundID", cageSoundID); }
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(const zx::Contact& contact) override;
};

/// Starts one of the cage's cries, or stops the one named, when the player's car arrives.
class MarkerSound : public zx::Component {
public:
    enum class Type { On = 0, Off = 1 };
    Type type = Type::On;
    std::string NameSound;

    void fields(zx::Fields& f) override { f("type", type)("NameSound", NameSound); }
    void onTriggerEnter(const zx::Contact& contact) override;
};

}  // namespace game

ZX_ENUM_NAMES(game::MarkerSound::Type, {"On", 0}, {"Off", 1});
