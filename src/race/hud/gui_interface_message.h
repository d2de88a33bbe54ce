// The words that pop up over the race ("AWESOME!", "YOU ROCK!"): one label that grows in, holds
// for a moment and shrinks away, and the localisation keys of the words.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <string>

namespace zx {
class ScaleTween;
class Text;
}  // namespace zx

namespace game {

/// The localisation key of each popup word, set in the HUD scene.
class GUIMessagesWords : public zx::Component {
public:
    std::string thunder, meteor, ice, engima, bosskiller, yourock, yumyum, wow, awesome, Slowdown;

    void fields(zx::Fields& f) override;
    /// The key of word n (0..9 in the order above); empty for any other n.
    const std::string& keyOf(int word) const;
    /// The text of a key in the current language.
    static std::string GetTextValue(const std::string& key);
};

class GUIInterfaceMessage : public zx::Component {
public:
    enum class Words {
        thunder = 0,
        meteor = 1,
        iceage = 2,
        enigma = 3,
        bosskiller = 4,
        yourock = 5,
        yumyum = 6,
        wow = 7,
        awesome = 8,
        Slowdown = 9,
    };

    zx::Ref<GUIMessagesWords> tr;
    zx::Ref<zx::Text> label;
    /// Grows the label in; played backwards it shrinks the label away.
    zx::Ref<zx::ScaleTween> tween;
    /// Set when the race ends: no more words.
    bool Block = false;
    /// Seconds of game time a word stays up before it shrinks away.
    float holdTime = 0.9f;

    void fields(zx::Fields& f) override;
    void AnimateWithText(Words word);
    void AnimateWithText(const std::string& text);
    /// Shrinks a word that is up away at once, so that a window can open in its place.
    void Hide();

private:
    zx::Routine popUp();
    zx::RoutineRef shown_;
};

}  // namespace game
