// One day card of the daily bonus: a plain or today's frame, a check mark once taken, the day's
// number and the day's prize picture.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

#include <vector>

namespace zx {
class Text;
}

namespace game {

class DailyBonus_Day : public zx::Component {
public:
    static constexpr const char* dayKey = "DAY *";

    zx::Ref<zx::Object> NormalDay, ToDay, Check;
    zx::Ref<zx::Text> DayText;
    std::vector<zx::Ref<zx::Object>> Icos;  ///< Days 1, 2, 3, 4, and day 5 and later.

    void fields(zx::Fields& f) override;
    void SetInfo(int day, bool check, bool current);
};

}  // namespace game
