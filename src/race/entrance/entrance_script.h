// The race scene's entrance: builds a race step by step around the level scene loaded on top of
// "Race" (the player car at the start, the race manager, the HUD, the pools, the camera and the
// background, the difficulty window) and hands it to the race controller. A level scene opened
// by itself is set up the same way at once, without the loading overlay.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

#include <functional>

namespace zx {
class FollowCamera;
}

namespace game {

class Car2DController;
class GuiContainer;
class PreloaderCanvas;
class RaceManager;

class EntranceScript : public zx::Component {
public:
    /// When false, the level's streamer of that kind is switched off for the next race.
    static inline bool UseEnemies = true;
    static inline bool UseObjects = true;
    static inline bool UseDecors = true;
    static inline bool UseBonuses = true;
    /// When false, no background is made for the next race.
    static inline bool UseParallax = true;
    /// When false, the HUD is not loaded for the next race.
    static inline bool UseHud = true;
    /// Raised when the new race camera exists.
    static inline zx::Event<> OnCameraLoad;
    /// The race's fuel was paid and its difficulty settled before the race scene loaded (the older
    /// level galleries): the next set-up starts the race without the difficulty window.
    static inline bool FuelPaidBefore = false;

    zx::Ref<RaceManager> race;
    zx::Ref<Car2DController> car;
    zx::Ref<GuiContainer> gui;
    bool arena = false;
    zx::Vec2 vec{0.0f};  ///< Where the background was made.

    void fields(zx::Fields& f) override { f("arena", arena); }
    void onEnable() override;
    virtual ~EntranceScript() = default;

    /// Pack and level of a level scene's name ("3_4"); pack 1, level 1 for any other name.
    static std::pair<int, int> packAndLevelOf(std::string_view sceneName);
    /// The height of the pack's background over the ground under the start.
    static float parallaxHeight(int pack, float startGround, float carY);

protected:
    /// The loading overlay of a race loaded over "Race"; none for a level opened on its own.
    virtual zx::Ref<PreloaderCanvas> findOverlay(bool test);
    /// The height of the background for the pack, over the ground under the start.
    virtual float backgroundHeight(int pack, float startGround, float carY) const {
        return parallaxHeight(pack, startGround, carY);
    }
    /// The steps after the camera: the difficulty, the hand-over to the race controller and the
    /// overlay's end.
    virtual zx::Routine handOver(int pack, int level);
    zx::Routine bar(float percent);
    /// Raises the encyclopedia's furthest level played to this race's, once the set-up ends.
    static void markLevelPlayed();

    bool test_ = false;
    zx::Ref<PreloaderCanvas> preloader_;
    /// The race camera the set-up made. The one it replaced lingers until the frame ends, so a
    /// search for a follow camera in that frame could still find the old one.
    zx::Ref<zx::FollowCamera> camera_;

private:
    zx::Routine Init();
    zx::Routine SpawnGUI();
    zx::Routine DifficultyShow(int pack, int level);
    void SpawnCar(zx::Vec2 position);
    void AddNewCanera(zx::Object& start);
    void SpawnParallax(int pack, zx::Object& carObject, float startGround);
    void AttachFollower(zx::Object& target);
    static void replaceUnboughtCar();
    void chosen();

    /// The difficulty was chosen; the entrance stands down once its set-up has ended.
    bool choiceMade_ = false;
    bool setupDone_ = false;
};

}  // namespace game
