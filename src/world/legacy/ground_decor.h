// A decoration that the XML level's ground streamer strews along each decor strip: how many a
// strip gets and how far above or below its line they may stand.
#pragma once

#include "platform/scene/component.h"

#include <string>
#include <vector>

namespace game {

class GroundDecor : public zx::Component {
public:
    std::vector<std::string> DecorNames;
    int minPerSegment = 5;
    int maxPerSegment = 10;
    /// Shares of the strip's height above and below its line.
    float upperCoef = 0.25f;
    float lowerCoef = -0.3f;

    void fields(zx::Fields& f) override {
        f("DecorNames", DecorNames)("minPerSegment", minPerSegment)("maxPerSegment", maxPerSegment)(
            "upperCoef", upperCoef)("lowerCoef", lowerCoef);
    }
};

}  // namespace game
