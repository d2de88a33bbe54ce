// Markers that pass the player car's arrival on to the level: calls bound in the scene on entry
// and exit, and objects switched off and on.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/selectable.h"

#include <vector>

namespace game {

/// Runs its enter calls each time a part of the player's car enters, its exit calls as one
/// leaves.
class TriggerMessenger : public zx::Component {
public:
    std::vector<zx::PersistentCall> onEnter, onExit;

    void fields(zx::Fields& f) override { f("onEnter", onEnter)("onExit", onExit); }
    void onTriggerEnter(const zx::Contact& contact) override;
    void onTriggerExit(const zx::Contact& contact) override;
};

/// Each time a part of the player's car enters: switches its off list off, then its on list on.
class OnOffObjects : public zx::Component {
public:
    std::vector<zx::Ref<zx::Object>> OffObjects, OnObjects;

    void fields(zx::Fields& f) override { f("OffObjects", OffObjects)("OnObjects", OnObjects); }
    void onTriggerEnter(const zx::Contact& contact) override;
};

}  // namespace game
