// The legacy clip player: plays the clips of one object by name, forwards or backwards, in game
// or real time; clips can be posed at a time, raise events and report their end.
#pragma once

#include "platform/anim/clip_player.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

enum class PlayDirection { Forward, Backward };

class Animation : public Component {
public:
    std::string clip;                ///< The default clip: played on enable, and by play().
    std::vector<std::string> clips;  ///< The clips this player is set up with.
    bool playAutomatically = true;   ///< Plays `clip` each time the object is enabled.
    bool realTime = false;           ///< Runs on unscaled time, so a pause does not stop it.

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    /// Starts a clip from its start (from its end backwards), stopping the others. A clip that
    /// does not exist logs an error and leaves nothing playing; false then. isPlaying() is true
    /// at once after a successful play.
    bool play(std::string_view name = {}, PlayDirection direction = PlayDirection::Forward);
    /// Stops every clip (or one) where it stands; the pose stays and the time goes back to 0.
    void stop();
    void stop(std::string_view name);
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    /// Whether the clip exists (loading it if needed).
    bool has(std::string_view name);
    /// Seconds; 0 for a clip that does not exist.
    float length(std::string_view name);
    float time(std::string_view name);
    void setTime(std::string_view name, float seconds);
    float speed(std::string_view name);
    void setSpeed(std::string_view name, float speed);
    /// Writes the pose of every playing clip at its time, now, raising no events.
    void sample();

    /// Raised with the clip's name when a clip that plays once reaches its end.
    Event<const std::string&> ended;

private:
    struct Entry {
        ClipState state;
        bool playing = false;
        int run = 0;  ///< Counts plays, so that a restart inside an event is told apart.
    };
    Entry* entry(std::string_view name, bool report);

    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace zx
