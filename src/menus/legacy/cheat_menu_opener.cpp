#include "menus/legacy/cheat_menu_opener.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "services/debug/debug_facade.h"

namespace game {

namespace {
constexpr const char* kCheatsObject = "_cheats";
constexpr const char* kCheatsComponent = "GameCheats";
}  // namespace

void openCheatMenu() {
    if (!DebugFacade::CheatsEnabled) return;
    zx::Scene* scene = zx::engine().scenes().active();
    if (!scene) return;
    zx::Object& cheats = scene->create(kCheatsObject);
    // The cheat menu belongs to the developer tools; it is reached by its name, and answers "Show".
    cheats.add(kCheatsComponent);
    DebugFacade::Init();
    zx::Ref<zx::Object> menu(&cheats);
    DebugFacade::CustomAction = [menu] {
        if (menu) menu->sendMessage("Show");
    };
}

}  // namespace game
