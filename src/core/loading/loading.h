// Overlays for loads that take a while: one object template loaded in the background, and the old
// garage's overlay that goes once the garage stands.
#pragma once

#include "platform/scene/component.h"

#include <functional>
#include <string>

namespace game {

/// The overlay of a background load, on a copy of the template "GUI/Loading".
class Loading : public zx::Component {
public:
    static constexpr const char* overlayTemplate = "GUI/Loading";
    /// Receives the loaded template, or nullptr when the name is not a template.
    using OnLoad = std::function<void(const zx::Object* loaded)>;

    /// Loads one object template in the background behind the overlay, then calls `onLoad` with
    /// it and removes the overlay; the caller makes the copies it needs.
    static void LoadResource(const std::string& resourceName, OnLoad onLoad);

private:
    zx::Routine load(std::string resourceName, OnLoad onLoad);
};

/// The overlay over the old garage while it builds.
class OnGarageLoaded : public zx::Component {
public:
    /// Seconds of real time before `DestroyOnLoad` removes the overlay.
    static constexpr double kDestroyDelay = 0.1;

    void handlers(zx::Handlers& h) override;
    /// Removes the overlay now.
    void EndLoad();
    /// Removes the overlay a moment after it starts.
    zx::Routine DestroyOnLoad();
};

}  // namespace game
