// Script commands that look at the level streaming: how many of the level's props, pickups or
// decor are out on the road now, so that scripts can check what the streamers show and what a
// streamer switched off has taken away.
#include "platform/device/drive.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "world/streaming/new_level_generator.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace game {
namespace {

struct StreamedKind {
    std::string_view word;    ///< As the script names it.
    std::string_view parent;  ///< The level's root that holds the items of this kind.
};

constexpr std::array<StreamedKind, 3> kKinds{{
    {"objects", "Objects"},
    {"bonuses", "Bonuses"},
    {"decors", "Decor"},
}};

/// `expect-streamed objects|bonuses|decors COUNT|some`: that many items of the kind are shown
/// now (some: one or more). Items are the children of the level's root of that kind; a streamer
/// shows those near the camera and keeps the rest switched off.
zx::DriveResult expectStreamed(zx::Driver& d, const std::vector<std::string>& args) {
    const StreamedKind* kind = nullptr;
    for (const StreamedKind& k : kKinds)
        if (k.word == args[0]) kind = &k;
    if (!kind) return zx::DriveResult::fail("expect-streamed objects|bonuses|decors COUNT|some");
    const bool some = args[1] == "some";
    const auto want = zx::driveNumber(args[1]);
    if (!some && !want) return zx::DriveResult::fail("expect-streamed KIND COUNT|some");

    auto* level = d.engine().scenes().findComponent<NewLevelGenerator>(true);
    zx::Scene* scene = level ? level->object().scene() : nullptr;
    zx::Object* parent = scene ? scene->findRoot(kind->parent) : nullptr;
    if (!parent) return zx::DriveResult::fail("expect-streamed: no level is loaded");
    int out = 0;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i).activeInHierarchy()) ++out;

    if (some ? out > 0 : double(out) == *want) return {};
    return zx::DriveResult::fail(
        fmt::format("expect-streamed: {} {} are out, not {}", out, args[0], args[1]));
}

const zx::DriveCommand expectStreamedCommand{"expect-streamed", "expect-streamed KIND COUNT|some",
                                             2, 2, &expectStreamed};

}  // namespace
}  // namespace game
