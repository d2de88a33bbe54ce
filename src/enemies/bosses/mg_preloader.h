// The curtain between the race and the boss duel: it shows the player's car facing the boss,
// clears the race HUD away, loads the duel on top and plays the move into it; after a won duel
// it closes and opens a gateway over the return and brings the music back.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <vector>

namespace game {

class MGPreloader : public zx::Component {
public:
    static constexpr float kDuelMusicVolume = 0.3f;

    std::vector<zx::Ref<zx::Object>> objs;  ///< Switched off at the very end.
    zx::Ref<zx::Object> StartObj;           ///< The opening picture.
    zx::Ref<zx::Animation> Amin;            ///< "transition_to_the_game".
    zx::Ref<zx::Object> EndObj;             ///< The closing gateway.
    zx::Ref<zx::Animation> EndAnim;         ///< "gateway_show", "gateway_hide".
    zx::Ref<zx::Object> Car1, Car2, Car3, Car4, Car5;

    void fields(zx::Fields& f) override;
    void onStart() override;

    /// The closing after a won duel.
    void EndPlay();
    void Fin();
    /// The opening or the closing is under way.
    bool busy() const { return busy_; }
    /// The curtain that opened the current duel: a second duel in one race loads a new one
    /// while the first stays loaded.
    static MGPreloader* latest() { return latest_; }
    void onDestroy() override;

private:
    zx::Routine opening();
    zx::Routine closing();
    void clearHud();
    bool busy_ = false;
    static inline MGPreloader* latest_ = nullptr;
};

}  // namespace game
