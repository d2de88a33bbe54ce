// The level icons of the widget-kit level gallery and the table of each pack page that finds
// them. An icon shows whether its level is open (chains and a stop sign over a closed level, a
// light under the car, a swinging lamp over the car's level of the first two packs, a badge with
// the level's boxes), animates the moment its level opens, and starts the race when clicked.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

namespace zx {
class Graphic;
class Image;
class Object;
}  // namespace zx

namespace game {

class LevelGalleryModel;
class LevelGalleryView;
class LevelIconCheck;

/// The icons of one pack page by level number 1..9 (entry 0 stays empty).
class LevelPackCheck : public zx::Component {
public:
    std::array<zx::Ref<LevelIconCheck>, 10> _iconCheck;

    /// The icon of level `i`; an empty entry first rebuilds the table from the page's children.
    LevelIconCheck* IconCheck(int i);
};

class LevelIconCheck : public zx::Component {
public:
    /// Lamp angles and light alphas.
    static constexpr float lit = 1, dark = 0.01f, lampStep = 0.1f;
    /// Units the badge stands over the chains' centre.
    static constexpr float badgeLift = 70;
    /// The dropped sign's toss and fall, canvas units a second (and a second squared).
    static constexpr float signToss = 180, signGravity = 0.3f * 981;

    zx::Ref<zx::Image> spriteLamp, spriteLight;
    zx::Ref<zx::Object> chainObject;
    zx::Ref<zx::Image> chainSprite;
    zx::Ref<zx::Object> levelLabel;
    int _number = 1;
    /// Degrees the lamp swings to either side.
    float rotAngle = 5;
    bool rotLeft = false;

    int Number() const { return _number; }
    int Pack() const { return _pack; }

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void awake() override;
    void fixedUpdate() override;

    void SetState(bool isAvailable, bool animated, int ticketsFound);
    void OpenRoad(bool animate, int ticketsFound);
    void Tickets(bool hide);
    void StartRotation();
    void StopRotation();
    void OnClick();
    void DropChains(bool animated, std::function<void()> callback);
    zx::Routine AnimateClosedChains(std::function<void()> callback);
    zx::Routine AnimateDropChains(std::function<void()> callback);

    zx::Object* ticketsObject() const { return ticketsObject_.get(); }
    bool swinging() const { return swinging_; }

private:
    zx::Routine fadeChains(bool thenBadge);
    zx::Routine HideTickets(bool hide);
    zx::Routine swingChains(float step, std::vector<zx::Image*> parts);
    /// The chains' parts by name; none, with the error logged, when one is missing.
    std::vector<zx::Image*> chainParts(std::initializer_list<const char*> names);
    std::vector<zx::Graphic*> badgeGraphics() const;
    LevelGalleryModel* model();
    LevelGalleryView* view();
    void setLight(float alpha);
    void setChainsAlpha(float alpha);

    int _pack = 0;
    bool swinging_ = false;
    zx::Ref<zx::Object> ticketsObject_;
    zx::RoutineRef hidingTickets_;
    zx::Ref<LevelGalleryModel> model_;
    zx::Ref<LevelGalleryView> view_;
};

}  // namespace game
