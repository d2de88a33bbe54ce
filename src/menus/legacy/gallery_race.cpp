/*
 * Starts a race from a gallery in two independent steps: a routine that animates the cost and a
 * function that loads the scenes. The loader sets the static race flags first, then loads the race
 * scene and adds the level scene to it.
 */
#include "menus/legacy/gallery_race.h"

#include "core/config/price_config.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "race/controller/race_logic.h"
#include "race/entrance/entrance_script.h"

#include <fmt/format.h>

namespace game {

namespace {
constexpr float kDriftStep = 0.5f, kDriftLength = 50;
}  // namespace

void loadGalleryRace(GalleryRaceLoad how, bool boostersChosen) {
    auto& levels = Progress::levels();
    if (!boostersChosen) RaceLogic::BombIsActive = RaceLogic::HamsterIsActive = false;
    EntranceScript::FuelPaidBefore = true;
    if (how == GalleryRaceLoad::Direct)
        zx::engine().scenes().load("Race", zx::LoadMode::Single);
    else
        Game::LoadLevel("Race", false);
    levels.curPack = levels.active_pack;
    // Pack 2, level 5 gives the scene name "2_5". It is added after "Race" is loaded, since a
    // Single load would replace it.
    Game::LoadLevelAdditive(fmt::format("{}_{}", levels.active_pack, levels.active_level));
}

zx::Routine driftRaceCost(zx::Ref<zx::Text> fuel) {
    if (!fuel) co_return;
    zx::Object& copy = zx::engine().instantiate(fuel->object(), fuel->object().parent());
    copy.setName("FuelCost");
    if (auto* text = copy.get<zx::Text>())
        text->text = fmt::format("-{}", PriceConfig::instance().energy.eachStart);
    zx::Ref<zx::RectTransform> drift(copy.get<zx::RectTransform>());
    zx::Ref<zx::RectTransform> label(fuel->object().get<zx::RectTransform>());
    // d runs 0, 0.5, 1 and so on up to 49.5, which takes 100 frames. The offset is taken from the
    // label's current position, so the copy follows a label that moves.
    for (float d = 0; d < kDriftLength; d += kDriftStep) {
        if (drift && label) {
            drift->anchoredPosition = label->anchoredPosition - zx::Vec2{0, d};
            drift->sync();
        }
        co_await zx::nextFrame();
    }
}

}  // namespace game
