// The race boss: a huge mouth on wheels that chases the player's car, opens its jaw when the car
// comes near and swallows it when the car gets inside; it chews a while, biting off health,
// spits the car out faster than before, stands, and dies a few seconds later without a reward.
#pragma once

#include "core/audio/audio_manager.h"
#include "platform/anim/animation.h"
#include "platform/physics/area_effector.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <string>
#include <vector>

namespace game {

class Car2DAIController;
class Car2DConstructor;
class Car2DEngineModuleBase;
class EatSensor;

class omNomNomLogic : public zx::Component {
public:
    enum class StanCar { Follow = 0, Forvard = 1, Stop = 2, None = 3 };
    enum class StanMouth { Open = 0, Pulling = 1, Eat = 2, Close = 3, None = 4, Stop = 5 };

    static constexpr const char* kJawOpen = "miniBOS_06_jaw_open";
    static constexpr const char* kJawChew = "miniBOS_06_jaw_chew";
    static constexpr const char* kJawClose = "miniBOS_06_jaw_close";
    static constexpr const char* kJawPath = "Look/Jaw";
    static constexpr const char* kChewSound = "yum-yum-yum";

    float Damage = 1;             ///< Percent of the car's full health per bite.
    zx::Vec2 SecondDamage{0.0f};  ///< Seconds the car is held, minimum and maximum.
    zx::Vec2 SecondPause{0.0f};
    zx::Ref<zx::Animation> anim;
    zx::Ref<Car2DAIController> aiController;
    float ofssetMove = 10, ofssetBack = 10, ofssetOpen = 10;
    zx::Ref<zx::Object> areaefektor;
    zx::Ref<zx::AreaEffector> areaEffector2D;
    zx::Ref<zx::Object> Limitation, Limitation2;
    zx::Ref<zx::Object> CheckCarInOmNomNom;
    zx::Ref<zx::Object> Trampllin;
    zx::Ref<zx::Object> StartRay;
    float widtsRaycast = 2;
    bool OnDamage = true;
    StanCar stanCar = StanCar::None;
    StanMouth stanMouth = StanMouth::None;
    std::vector<zx::Ref<Car2DAIController>> controllers;
    std::vector<zx::Ref<EatSensor>> eat;
    /// The bite sensors' colliders (our enemies' mouths are boxes as well as circles).
    std::vector<zx::Ref<zx::Collider>> coll;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void update() override;

    Car2DEngineModuleBase& EngineModule();
    Car2DConstructor* constructor();
    zx::Object* target();
    bool isAhead() const;

    bool CheckCar();
    void Move(float dir);
    void Oncarin();
    void ActivateOmNomNom();
    void Open();
    void StopCar() { stanCar = StanCar::Stop; }
    void OnDamageCar();
    void OffDamageCar() { OnDamage = true; }
    void OffTramplin();
    void OnTramplin() {}
    void StartCrew() {}

private:
    /// The player's car is to the right of the boss.
    bool carAhead() const;
    void chase();
    void setRamp(bool on);
    void openFromWhereItStands();
    zx::Routine hold();
    void release();
    SoundId chewSound_;
};

/// The trigger inside the boss's mouth that pulls the player's car to its middle.
class omNomNomCarIn : public zx::Component {
public:
    zx::Ref<zx::Object> obj;  ///< The point the car is pulled to.
    float timez = 0.1f;       ///< Share of the remaining way covered per frame.

    void fields(zx::Fields& f) override { f("obj", obj)("timez", timez); }
    void onTriggerEnter(const zx::Contact& contact) override;

private:
    zx::Routine pull();
};

}  // namespace game

ZX_ENUM_NAMES(game::omNomNomLogic::StanCar, {"Follow", 0}, {"Forvard", 1}, {"Stop", 2},
              {"None", 3});
ZX_ENUM_NAMES(game::omNomNomLogic::StanMouth, {"Open", 0}, {"Pulling", 1}, {"Eat", 2}, {"Close", 3},
              {"None", 4}, {"Stop", 5});
