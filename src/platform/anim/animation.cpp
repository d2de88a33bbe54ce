/*
 * Plays named clips on an object, one at a time. Every lookup goes through entry, which loads a
 * clip on first use and keeps its state, so time and speed can be set before the clip is played.
 * play picks the running entry, update advances it and calls ended when it finishes, and stop or
 * disabling clears the playing flags. Event handlers may call back into the player during update,
 * which shapes how that loop is written.
 */
#include "platform/anim/animation.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"

#include <cmath>

namespace zx {

ZX_COMPONENT(Animation);

void Animation::fields(Fields& f) {
    f("clip", clip)("clips", clips)("playAutomatically", playAutomatically)("realTime", realTime);
}

void Animation::onEnable() {
    if (playAutomatically && !clip.empty()) play(clip);
}

// Unlike stop, this leaves each clip's time where it was.
void Animation::onDisable() {
    for (auto& e : entries_) e->playing = false;
}

Animation::Entry* Animation::entry(std::string_view name, bool report) {
    if (name.empty()) name = clip;
    // A clip that failed to load is kept as an entry without one, so later lookups return null
    // here without asking the store again. The report below is therefore made at most once per
    // name, and play logs its own failures instead.
    for (auto& e : entries_)
        if (e->state.name() == name) return e->state.clip() ? e.get() : nullptr;
    std::shared_ptr<const Clip> loaded;
    if (!name.empty()) {
        Resources& resources = engine().system<Resources>();
        // A missing clip is reported by the store once and by the player on each play.
        if (resources.hasClip(name)) loaded = resources.clip(name);
    }
    // Entries are held by pointer so that an Entry stays in place when the vector grows, even
    // while update is working on it.
    entries_.push_back(std::make_unique<Entry>(Entry{ClipState(std::string(name), loaded)}));
    if (!loaded && report)
        log::error("{}: no clip \"{}\" to play", object().path(), std::string(name));
    return loaded ? entries_.back().get() : nullptr;
}

bool Animation::play(std::string_view name, PlayDirection direction) {
    Entry* e = entry(name, false);
    if (!e) {
        log::error("{}: no clip \"{}\" to play", object().path(),
                   std::string(name.empty() ? std::string_view(clip) : name));
        stop();
        return false;
    }
    for (auto& other : entries_) other->playing = false;
    // The direction alone decides the sign: after setSpeed with -2, playing forward runs at 2.
    const float magnitude = std::fabs(e->state.speed);
    e->state.speed = direction == PlayDirection::Backward ? -magnitude : magnitude;
    e->state.rewind();
    e->playing = true;
    // Numbers this playback, so that update can tell a restart from the run it was advancing.
    ++e->run;
    return true;
}

void Animation::stop() {
    for (auto& e : entries_) {
        e->playing = false;
        e->state.time = 0;
    }
}

// Matches the name literally: an empty one does not stand for the default clip as it does in
// entry.
void Animation::stop(std::string_view name) {
    for (auto& e : entries_)
        if (e->state.name() == name) {
            e->playing = false;
            e->state.time = 0;
        }
}

bool Animation::isPlaying() const {
    for (auto& e : entries_)
        if (e->playing) return true;
    return false;
}

bool Animation::isPlaying(std::string_view name) const {
    for (auto& e : entries_)
        if (e->state.name() == name) return e->playing;
    return false;
}

// Loads the clip if it is not known yet, which is why this query is not const.
bool Animation::has(std::string_view name) {
    return entry(name, false) != nullptr;
}

float Animation::length(std::string_view name) {
    Entry* e = entry(name, false);
    return e ? e->state.length() : 0.0f;
}

float Animation::time(std::string_view name) {
    Entry* e = entry(name, false);
    return e ? float(e->state.time) : 0.0f;
}

void Animation::setTime(std::string_view name, float seconds) {
    if (Entry* e = entry(name, true)) e->state.time = seconds;
}

float Animation::speed(std::string_view name) {
    Entry* e = entry(name, false);
    return e ? e->state.speed : 0.0f;
}

void Animation::setSpeed(std::string_view name, float speed) {
    if (Entry* e = entry(name, true)) e->state.speed = speed;
}

void Animation::sample() {
    for (auto& e : entries_)
        if (e->playing) e->state.sample(object());
}

void Animation::update() {
    const Time& time = engine().time();
    // With realTime set, the clip ignores the game's time scale.
    const double dt = realTime ? time.unscaledDeltaTime() : time.deltaTime();
    // Loops by index and rereads the size, because a handler that plays a new clip appends to
    // entries_ and would invalidate iterators.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (!e.playing) continue;
        const int run = e.run;
        if (!e.state.advance(object(), dt)) continue;
        // An event handler may have stopped or restarted the clip; only the same run ends here.
        if (!e.playing || e.run != run) continue;
        // Cleared before ended is called, so that a restart made from there is not undone.
        e.playing = false;
        ended(e.state.name());
    }
}

}  // namespace zx
