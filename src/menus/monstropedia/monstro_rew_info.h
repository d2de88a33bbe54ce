// The encyclopedia's reward table: rubies paid and kills needed for every entry, read by the
// encyclopedia and by the map's resources panel for its marker.
#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace game {

class MonstroRewInfo : public zx::Component {
public:
    static constexpr const char* kTemplate = "MonstroRewardInfo";

    std::vector<int> Revards;     ///< Rubies per entry index.
    std::vector<int> KilledMaxs;  ///< Kills needed per entry index.

    void fields(zx::Fields& f) override { f("Revards", Revards)("KilledMaxs", KilledMaxs); }
    void onDestroy() override;

    /// The first one loaded, else one made from the template and kept for the process.
    static MonstroRewInfo& instance();

    int reward(int index) const;
    int killsNeeded(int index) const;

private:
    static inline MonstroRewInfo* instance_ = nullptr;
};

}  // namespace game
