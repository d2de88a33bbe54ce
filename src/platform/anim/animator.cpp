/*
 * Runs one ClipState per state, kept in clips_ at the same index as in states, so the two lists
 * must stay in step once the machine has been entered. onEnable builds the live values and the
 * clip players and enters a start state; update advances the current clip, then takes a transition
 * whose conditions the live values meet. Entering a state rewinds and poses its clip at once, but
 * events standing at its start wait for the next update.
 */
#include "platform/anim/animator.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"

#include <cmath>

namespace zx {

ZX_COMPONENT(Animator);

void Animator::fields(Fields& f) {
    f("parameters", parameters)("states", states)("transitions", transitions);
    f("defaultState", defaultState)("realTime", realTime);
}

int Animator::stringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, unlike std::hash.
    uint32_t h = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the id by platform. Ids may be negative: "a" hashes to 3826002220, returned as
    // -468965076.
    for (char c : name) h = (h ^ uint8_t(c)) * 16777619u;
    return int(h);
}

// Once a state has been entered, enabling again does nothing, so a disabled animator resumes with
// its state, clip time and parameter values.
void Animator::onEnable() {
    if (entered_) return;
    values_ = parameters;
    clips_.clear();
    Resources& resources = engine().system<Resources>();
    for (const AnimatorState& s : states) {
        std::shared_ptr<const Clip> clip;
        if (!s.clip.empty()) {
            clip = resources.clip(s.clip);
            if (!clip) log::error("{}: state {} has no clip {}", object().path(), s.name, s.clip);
        }
        // Added even when the clip is missing, because clips_ is indexed by state number. Such a
        // state has length 0 and poses nothing.
        clips_.push_back(std::make_unique<ClipState>(s.clip, clip));
    }
    if (states.empty()) return;
    // An empty or unknown defaultState leaves the first state as the start.
    size_t start = 0;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == defaultState) start = i;
    enter(start);
}

void Animator::enter(size_t index) {
    current_ = index;
    entered_ = true;
    ClipState& clip = *clips_[index];
    // The speed has to be set before rewind(), which starts a clip with negative speed at its end.
    clip.speed = states[index].speed;
    clip.rewind();
    clip.sample(object());
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return entered_ ? states[current_].name : none;
}

float Animator::normalizedTime() const {
    if (!entered_) return 0;
    const ClipState& clip = *clips_[current_];
    const float len = clip.length();
    // A looping 2 second clip at time 3 gives 1.5. A clip without length counts as fully played,
    // so an exit time of up to 1 is met at once.
    return len > 0 ? float(std::fabs(clip.time) / len) : 1.0f;
}

const AnimatorParameter* Animator::find(std::string_view name) const {
    for (const auto& p : values_)
        if (p.name == name) return &p;
    return nullptr;
}

AnimatorParameter* Animator::parameter(std::string_view name, AnimatorParameterType type) {
    // Before the first enable the live values are not made yet: make them now.
    if (values_.empty() && !parameters.empty()) values_ = parameters;
    auto* p = const_cast<AnimatorParameter*>(find(name));
    if (!p) {
        log::warn("{}: the animator has no parameter {}", object().path(), std::string(name));
        return nullptr;
    }
    if (p->type != type) {
        log::warn("{}: animator parameter {} is of another type", object().path(),
                  std::string(name));
        return nullptr;
    }
    return p;
}

bool Animator::hasParameter(std::string_view name) const {
    // Looks in the declared list, not the live values, so it also answers before the first enable.
    for (const auto& p : parameters)
        if (p.name == name) return true;
    return false;
}

void Animator::setBool(std::string_view name, bool value) {
    if (auto* p = parameter(name, AnimatorParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}

void Animator::setBool(int id, bool value) {
    // Goes on by name, so the type check in parameter() applies here too. If two names share a
    // hash, the first one declared is used.
    for (const auto& p : parameters)
        if (stringToHash(p.name) == id) return setBool(p.name, value);
    log::warn("{}: the animator has no parameter with id {}", object().path(), id);
}

bool Animator::getBool(std::string_view name) const {
    const auto* p = find(name);
    return p ? p->value != 0 : false;
}

void Animator::setInteger(std::string_view name, int value) {
    // Stored as a float, which is exact for whole numbers only up to 16777216 in size.
    if (auto* p = parameter(name, AnimatorParameterType::Int)) p->value = float(value);
}

void Animator::setFloat(std::string_view name, float value) {
    if (auto* p = parameter(name, AnimatorParameterType::Float)) p->value = value;
}

void Animator::setTrigger(std::string_view name) {
    // Stays set until update() takes a transition that has a condition on this trigger.
    if (auto* p = parameter(name, AnimatorParameterType::Trigger)) p->value = 1;
}

bool Animator::play(std::string_view state) {
    // The clip players must exist before enter() can index them; this also enters the default
    // state for a moment. Playing the current state restarts it.
    if (!entered_) onEnable();
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) {
            enter(i);
            return true;
        }
    log::error("{}: the animator has no state {}", object().path(), std::string(state));
    return false;
}

bool Animator::holds(const AnimatorTransition& t) const {
    // With neither a condition nor an exit time there is nothing to wait for, and the transition
    // would fire on every check.
    if (t.conditions.empty() && t.exitTime < 0) return false;
    // Compares total plays, so with exitTime 0.75 a looping clip still qualifies at 1.2.
    if (t.exitTime >= 0 && normalizedTime() < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter* p = find(c.parameter);
        if (!p) return false;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = p->value != 0;
                break;
            case AnimatorConditionMode::IfNot:
                ok = p->value == 0;
                break;
            case AnimatorConditionMode::Greater:
                ok = p->value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = p->value < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = p->value == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = p->value != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::update() {
    if (!entered_) return;
    const Time& time = engine().time();
    // Event handlers run inside this call and may call play(); the transitions below are then
    // checked from the state they chose.
    clips_[current_]->advance(object(), realTime ? time.unscaledDeltaTime() : time.deltaTime());
    // One transition a frame: those from any state come first, then the current state's.
    const AnimatorTransition* taken = nullptr;
    for (int pass = 0; pass < 2 && !taken; ++pass)
        for (const AnimatorTransition& t : transitions) {
            // Pass 0 looks at transitions with an empty from, pass 1 at those naming the current
            // state; list order decides within a pass. A transition to the current state is
            // skipped, or an any-state one would restart its target each frame while it holds.
            const bool fromHere = pass == 0 ? t.from.empty() : t.from == states[current_].name;
            if (fromHere && t.to != states[current_].name && holds(t)) {
                taken = &t;
                break;
            }
        }
    if (!taken) return;
    // Uses up only the triggers this transition tested; others stay set for a later one.
    for (const AnimatorCondition& c : taken->conditions)
        for (auto& p : values_)
            if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) p.value = 0;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == taken->to) return enter(i);
    log::error("{}: the animator has no state {}", object().path(), taken->to);
}

}  // namespace zx
