/*
 * Runs the cloud save offer from request to answer. ShowWithText stores the offered values in
 * statics and starts a routine that finds the window a frame later and calls Init, which resets
 * the page, fills the texts and binds the buttons. From there _phase decides what yes and no mean,
 * until CloseWindow unbinds the buttons and hides both roots.
 */
#include "services/gameservices/cloud_game_save.h"

#include "core/game/game.h"
#include "core/localization/localization_manager.h"
#include "core/save/progress.h"
#include "platform/device/log.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "services/gameservices/game_center_wrapper.h"

namespace game {

ZX_COMPONENT(CloudGameSave);

namespace {

void show(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}

std::string levelText(int pack, int level) {
    return StringExtensions::Localize("cloud_save.level", {pack, level});
}

}  // namespace

void CloudGameSave::fields(zx::Fields& f) {
    f("_root", _root)("_rootSave", _rootSave)("goPanel", goPanel)("firstPanel", firstPanel)(
        "secondPanel", secondPanel)("txtLevel", txtLevel)("txtCoins", txtCoins)(
        "txtLevelCloud", txtLevelCloud)("txtCoinsCloud", txtCoinsCloud)("yes", yes)("no", no);
}

void CloudGameSave::ShowWithText(int pack, int level, int coins) {
    Pack = pack;
    Level = level;
    Coins = coins;
    IsOpened = true;
    // The routine is static and runs on the Game instance, so an offer can be made without holding
    // a window. If none is found after the frame, nothing is shown.
    Game::instance().start(initLater());
}

zx::Routine CloudGameSave::initLater() {
    co_await zx::nextFrame();
    if (zx::Object* root = zx::engine().scenes().find(rootName, true))
        if (CloudGameSave* window = root->getInChildren<CloudGameSave>(true)) window->Init();
}

// Reached both from onEnable and from the delayed offer, so it may run twice for one opening and
// has to start from a clean state each time.
void CloudGameSave::Init() {
    _isReplacing = false;
    _phase = 0;
    show(_root, true);
    show(_rootSave, true);
    ChangePhase(0);
    showTexts();
    // Set up again on every offer, the window never holds two bindings of a button.
    unbind();
    if (yes) yesId_ = yes->clicked.add([this] { OnYesClick(); }, this);
    if (no) noId_ = no->clicked.add([this] { OnNoClick(); }, this);
}

void CloudGameSave::unbind() {
    if (yes) yes->clicked.remove(yesId_);
    if (no) no->clicked.remove(noId_);
    yesId_ = noId_ = 0;
}

void CloudGameSave::showTexts() {
    const Progress::Levels& levels = Progress::levels();
    if (txtLevel) txtLevel->text = levelText(levels.active_pack, levels.active_level);
    if (txtCoins) txtCoins->text = std::to_string(Progress::shop().currency);
    // A negative pack or coin count means no cloud value was offered, and a dash is shown. The
    // local side is read from Progress at this moment.
    if (txtLevelCloud) txtLevelCloud->text = Pack < 0 ? "-" : levelText(Pack, Level);
    if (txtCoinsCloud) txtCoinsCloud->text = Coins < 0 ? "-" : std::to_string(Coins);
}

void CloudGameSave::ChangePhase(int phase) {
    for (const zx::Ref<zx::Object>& o : firstPanel) show(o, phase == 0);
    for (const zx::Ref<zx::Object>& o : secondPanel) show(o, phase > 0);
}

// The first yes raises _phase from 0 to 1 and only turns to the confirmation page. The second
// raises it to 2, replaces the save and closes the window.
void CloudGameSave::OnYesClick() {
    ++_phase;
    zx::log::info("_phase{}", _phase);
    if (_phase == 1) {
        _isReplacing = true;
        ChangePhase(1);
        return;
    }
    if (_isReplacing) {
        zx::log::info("REPLACE");
        // The save is replaced before the start scene is loaded, so the restarted game begins from
        // the new progress.
        GameCenterWrapper::ReplaceLocalSaveFromCloud();
        Game::LoadLevel(restartScene, false);
    } else {
        zx::log::info("NOT REPLACING");
    }
    CloseWindow();
}

// On the question page no closes the window; on the confirmation page it goes back to the
// question, and two more yes answers are needed to replace.
void CloudGameSave::OnNoClick() {
    if (_phase == 0) {
        CloseWindow();
        return;
    }
    _phase = 0;
    _isReplacing = false;
    ChangePhase(0);
}

void CloudGameSave::CloseWindow() {
    IsOpened = false;
    unbind();
    show(_root, false);
    show(_rootSave, false);
}

void CloudGameSave::update() {
    if (!_root || !_root->activeInHierarchy()) return;
    if (const zx::Input* input = engine().findSystem<zx::Input>())
        if (input->keyPressed("Escape")) CloseWindow();
}

}  // namespace game
