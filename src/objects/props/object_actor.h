// A breakable prop of a level (a crate, a barrel, a fence, a rock): impacts, bites and markers
// wear it down or break it, and a broken prop is gone with its crash sound and, in a race, flies
// apart into debris.
#pragma once

#include "core/pool/pool_kinds.h"
#include "objects/props/scrap_choice.h"
#include "platform/scene/component.h"

namespace game {

class ObjectActor : public zx::Component {
public:
    /// Contact sounds; the member's name is the sound's.
    enum class enCollSound {
        none = 0,
        actor_creature_01_sn = 1,
        actor_creature_02_sn = 2,
        actor_creature_03_sn = 3,
        crash_metal_01_sn = 4,
        crash_metal_02_sn = 5
    };
    /// Break sounds; the member's name is the sound's.
    enum class enCrashSound {
        none = 0,
        crash_metal_01_sn = 1,
        crash_metal_02_sn = 2,
        crash_rock_04_sn = 3,
        crash_wood_01_sn = 4,
        crash_wood_02_sn = 5
    };
    struct Scrap {
        static constexpr std::string_view typeName = "Scrap";
        PoolKind::Scraps scrap = PoolKind::Scraps::none;
        int num = 2;
        void fields(zx::Fields& f) { f("scrap", scrap)("num", num); }
    };
    /// One debris entry of a prop as the level data lists it: which piece, and how many.
    struct ScrapDynamicObject {
        static constexpr std::string_view typeName = "ScrapDynamicObject";
        PoolKind::ScrapDynamic scrap = PoolKind::ScrapDynamic::sc_barrel1;
        int num = 0;
        void fields(zx::Fields& f) { f("scrap", scrap)("num", num); }
        ScrapDynamicObject Clone() const { return *this; }
    };
    struct Explosion {
        static constexpr std::string_view typeName = "Explosion";
        PoolKind::Explosion exp = PoolKind::Explosion::none;
        int num = 2;
        void fields(zx::Fields& f) { f("exp", exp)("num", num); }
    };

    int Health = 1;
    int Damage = 0;  ///< Taken from the player's car on each contact.
    /// Made with no health: no hit wears it, though markers can still break it.
    bool _immortal = false;
    enCollSound CollisionSound = enCollSound::none;
    enCrashSound CrashSound = enCrashSound::none;
    ScrapChoice scraps;

    void fields(zx::Fields& f) override;
    void awake() override;
    void onEnable() override { broken_ = false; }
    void onCollisionEnter(const zx::Contact& contact) override;

    /// Wears the prop down by the whole part of `magnitude` (an impact speed, or a bite's 50).
    void OnHit(float magnitude);
    /// Breaks the prop at once, whatever its health; a broken prop breaks no more.
    void ObjectDestroy();
    /// Breaks the prop when it has no health left.
    void HealthCheck();
    void SetSoudnColl(enCollSound sound);
    void SetSoudnExp(enCrashSound sound);

    bool broken() const { return broken_; }

private:
    bool broken_ = false;
};

/// Labels a scene object for the level designer; nothing reads it.
class ObjectType : public zx::Component {
public:
    enum class Type {
        Default = 0,
        Decor = 1,
        StaticObject = 2,
        SimpleObject = 3,
        Construction = 4,
        Collectible = 5,
        AI = 6
    };
    Type type = Type::Default;
    void fields(zx::Fields& f) override { f("type", type); }
};

}  // namespace game

ZX_ENUM_NAMES(game::ObjectActor::enCollSound, {"none", 0}, {"actor_creature_01_sn", 1},
              {"actor_creature_02_sn", 2}, {"actor_creature_03_sn", 3}, {"crash_metal_01_sn", 4},
              {"crash_metal_02_sn", 5});
ZX_ENUM_NAMES(game::ObjectActor::enCrashSound, {"none", 0}, {"crash_metal_01_sn", 1},
              {"crash_metal_02_sn", 2}, {"crash_rock_04_sn", 3}, {"crash_wood_01_sn", 4},
              {"crash_wood_02_sn", 5});
ZX_ENUM_NAMES(game::ObjectType::Type, {"Default", 0}, {"Decor", 1}, {"StaticObject", 2},
              {"SimpleObject", 3}, {"Construction", 4}, {"Collectible", 5}, {"AI", 6});
