// A state machine of clips driven by parameters: each state plays a clip, and transitions move
// between states when their conditions on bool, int, float and trigger parameters hold, at an exit
// time or at once.
#pragma once

#include "platform/anim/clip_player.h"
#include "platform/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    static constexpr std::string_view typeName = "AnimatorParameter";
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float value = 0;  ///< Start value; bools and triggers are 0 or 1.
    void fields(Fields& f) { f("name", name)("type", type)("value", value); }
};

struct AnimatorCondition {
    static constexpr std::string_view typeName = "AnimatorCondition";
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    void fields(Fields& f) { f("parameter", parameter)("mode", mode)("threshold", threshold); }
};

struct AnimatorState {
    static constexpr std::string_view typeName = "AnimatorState";
    std::string name;
    std::string clip;  ///< May be empty: a state that only waits.
    float speed = 1;
    void fields(Fields& f) { f("name", name)("clip", clip)("speed", speed); }
};

struct AnimatorTransition {
    static constexpr std::string_view typeName = "AnimatorTransition";
    std::string from;  ///< Empty: from any state.
    std::string to;
    std::vector<AnimatorCondition> conditions;  ///< All must hold.
    float exitTime = -1;  ///< Fraction of the state's clip that must have played; < 0: none.
    void fields(Fields& f) {
        f("from", from)("to", to)("conditions", conditions)("exitTime", exitTime);
    }
};

class Animator : public Component {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  ///< Empty: the first state.
    bool realTime = false;     ///< Runs on unscaled time.

    void fields(Fields& f) override;
    void onEnable() override;
    void update() override;

    /// The id of a parameter name, for callers that keep ids.
    static int stringToHash(std::string_view name);

    // Unknown parameters and a type that does not match are reported as warnings and ignored.
    void setBool(std::string_view name, bool value);
    void setBool(int id, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    void setTrigger(std::string_view name);
    bool hasParameter(std::string_view name) const;

    /// Jumps to a state and plays it from its start; false for an unknown state.
    bool play(std::string_view state);
    /// The current state's name ("" before the first enable).
    const std::string& currentState() const;
    bool isInState(std::string_view state) const { return currentState() == state; }
    /// Plays of the current state's clip so far (1.5 = one and a half).
    float normalizedTime() const;

private:
    AnimatorParameter* parameter(std::string_view name, AnimatorParameterType type);
    const AnimatorParameter* find(std::string_view name) const;
    bool holds(const AnimatorTransition& t) const;
    void enter(size_t stateIndex);

    std::vector<AnimatorParameter> values_;          ///< The live values, made from `parameters`.
    std::vector<std::unique_ptr<ClipState>> clips_;  ///< One per state.
    size_t current_ = 0;
    bool entered_ = false;
};

}  // namespace zx

ZX_ENUM_NAMES(zx::AnimatorParameterType, {"Bool", 0}, {"Int", 1}, {"Float", 2}, {"Trigger", 3});
ZX_ENUM_NAMES(zx::AnimatorConditionMode, {"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3},
              {"Equals", 4}, {"NotEqual", 5});
