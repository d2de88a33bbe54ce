// The developer-menu step of the older menu screens: with cheat mode on, the cheat menu is made in
// an object of its own and becomes the debug panel's custom action.
#pragma once

namespace game {

/// Does nothing unless `DebugFacade::CheatsEnabled` is set.
void openCheatMenu();

}  // namespace game
