// The boss duel: the om-nom-nom chases the player's car, and the player taps (or presses Space)
// to drain its life bar before the timer runs out. A win beats the boss, clears the ordinary
// enemies and gives the car its health back; a loss lets the boss eat the car, which dies.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

#include <vector>

namespace zx {
class FollowCamera;
class Image;
}  // namespace zx

namespace game {

class MiniGameOmnomnom : public zx::Component {
public:
    using Objects = std::vector<zx::Ref<zx::Object>>;

    /// While eating, the boss backs off until its x is at most this (world units).
    static constexpr float kEatenBackOffX = 1254.6f;
    static constexpr float kCreep = 8;  ///< Units the boss gains on the car as time runs out.

    float FirstTime = 15, FirstDmg = 0.05f;
    float ChiliTime = 15, ChiliDmg = 0.05f, KetchupTime = 15, KetchupDmg = 0.05f;
    float MustardTime = 15, MustardDmg = 0.05f, WasbiTime = 15, WasbiDmg = 0.05f;
    float time = 15;    ///< Seconds left.
    float dmg = 0.05f;  ///< Life taken per tap.
    int foodNum = 0;    ///< 0 chili, 1 mustard, 2 wasabi, 3 ketchup.
    zx::Ref<zx::Animation> eyes;
    zx::Ref<zx::Object> fatality, Green, TimeLine;
    zx::Ref<zx::Text> Timer;
    Objects ElementsToDeactive, LinesList;
    zx::Ref<zx::Object> CarALLGM;
    Objects DMGTexts;
    zx::Ref<zx::Object> Omnomnom;
    Objects Wheels;
    Objects Car1, Car1Wheels, Car1Ups, Car1Food, Car2, Car2Wheels, Car2Ups, Car2Food, Car3,
        Car3Wheels, Car3Ups, Car3Food, Car4, Car4Food, Car5, Car5Food;
    Objects Guns, Turbos, Engines, WheelsCar;
    zx::Ref<zx::Object> foodObj;
    int carNum = 0;
    float startTime = 15;
    float life = 1;  ///< The boss's life, 1 full to 0.
    zx::Ref<zx::FollowCamera> cam, cam2;
    bool gameEndFlag = false;
    float speedMultipler = 3;
    bool played = false;
    bool play = true;
    int timeToNext = 5;
    bool eat = false;
    float eatTime = 0;
    float moveCar = 0;
    bool chengColor = false;
    zx::Vec2 point1{1.0f}, point2{1.0f};
    bool playSND1 = false, playSND2 = false, playSND3 = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;
    void onPointerDown(const zx::PointerEvent& e) override;
    void handlers(zx::Handlers& h) override {
        h("Tap", [this] { Tap(); });
    }

    void Tap();
    void EndGame(bool dead);

private:
    void chooseFood();
    void showCar();
    void step(float dt);
    void spawnLine();
    void moveBeatenBoss();
    void moveCarGroup();
    zx::Routine countIn();
    zx::Routine blink();
    zx::Routine eating();
    zx::Routine win();
    zx::Routine loss();
    zx::Routine backToRace(bool dead);
};

/// A floating "-1 Kcal" over a tap: it drifts up and left and fades out in 20 frames.
class MiniGameDMG : public zx::Component {
public:
    zx::Ref<zx::Text> txt;
    float alp = 1;

    void fields(zx::Fields& f) override { f("txt", txt)("alp", alp); }
    void onEnable() override;
    void update() override;
};

/// A speed line rushing past the duel.
class MiniGameLine : public zx::Component {
public:
    float speed = 0;
    float speedMultipler = 3;

    void fields(zx::Fields& f) override { f("speed", speed)("speedMultipler", speedMultipler); }
    void onEnable() override;
    void update() override;
};

}  // namespace game
