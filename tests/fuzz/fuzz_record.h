// A record with one field of every kind the fields listing knows, for the XML and JSON fuzzers.
#pragma once

#include "platform/scene/fields.h"
#include "platform/scene/math.h"
#include "platform/storage/date_time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fuzz {

// The enumerators take the values 0 and 1, which the name table below repeats.
enum class Shade { Light, Dark };

}  // namespace fuzz

// Names and numbers are listed by hand, so a new or reordered enumerator must be changed here as
// well.
ZX_ENUM_NAMES(fuzz::Shade, {"Light", 0}, {"Dark", 1});

namespace fuzz {

struct Part {
    static constexpr std::string_view typeName = "Part";
    std::string Name;
    int LevelOfUpgrade = 0;
    // Having no name is a different state from having an empty one.
    std::optional<std::string> GadgetName;
    void fields(zx::Fields& f) {
        f("Name", Name)("LevelOfUpgrade", LevelOfUpgrade)("GadgetName", GadgetName);
    }
};

// Part appears here in a list, as an optional and as a plain member, so nesting is tried in each
// form.
struct Record {
    static constexpr std::string_view typeName = "Record";
    bool flag = false;
    int count = 0;
    int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    std::string text;
    zx::Vec2 where{0.0f};
    zx::Color tint;
    Shade shade = Shade::Light;
    zx::DateTime when;
    std::vector<int> kills;
    // std::vector<bool> hands out proxies instead of bool references, so it tests a different path
    // from the list of ints.
    std::vector<bool> flags;
    std::vector<Part> parts;
    std::optional<Part> spare;
    Part current;

    void fields(zx::Fields& f) {
        // Only members named in this chain are visited; one left out would go untested.
        f("flag", flag)("count", count)("big", big)("ratio", ratio)("precise", precise)(
            "text", text)("where", where)("tint", tint)("shade", shade)("when", when)(
            "kills", kills)("flags", flags)("parts", parts)("spare", spare)("current", current);
    }
};

}  // namespace fuzz
