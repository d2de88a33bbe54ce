// The two ruby magnets: one that pulls the level's rubies within reach toward the car, and one
// whose trigger catches rubies that come close and draws them in.
#pragma once

#include "platform/physics/body.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class NewLevelGeneratorItem;

/// Pulls every ruby of the level's pickup streamer that lies within `_collectDistance`.
class MagnetScript : public zx::Component {
public:
    zx::Ref<zx::Object> _magnet;           ///< The point the rubies are pulled to.
    zx::Ref<zx::Object> _magnetTransform;  ///< The point distances are measured from.
    float _collectDistance = 6;            ///< World units.
    float _pullSpeed = 1.5f;               ///< Tenths of a world unit per second.
    static inline bool isActive = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

    void Enable();
    void Disable();

private:
    void pull(zx::Object& ruby, zx::Vec2 target, float step) const;

    zx::Ref<NewLevelGeneratorItem> _collectibleGenerator;
};

/// Draws each ruby that enters its trigger toward `magnet`, faster the farther it is.
class Magnet_2 : public zx::Component {
public:
    zx::Ref<zx::Object> magnet;
    float speed = 8;  ///< Share of the distance covered per second.
    zx::Ref<zx::Body> rb2d;

    void fields(zx::Fields& f) override;
    void onTriggerEnter(const zx::Contact& contact) override;
    void update() override;

private:
    zx::Routine pullRuby(zx::Ref<zx::Object> ruby);
};

}  // namespace game
