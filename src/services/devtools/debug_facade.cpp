/*
 * Keeps a single debug panel alive, draws its buttons and gathers log text for the console. A
 * swipe sets or clears pIsDebug, which draw looks at on each pass. Log messages collect in one
 * string whether or not a console is open, and the console receives that whole string each time.
 */
#include "services/devtools/debug_facade.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"
#include "platform/ui/immediate_gui.h"
#include "services/devtools/debug_settings.h"
#include "services/devtools/hud_fps.h"

namespace game {

DebugFacade& DebugFacade::instance() {
    // The return below relies on awake having set instance_ by the time add comes back.
    if (!instance_) zx::engine().scenes().persistent().create(objectName).add<DebugFacade>();
    return *instance_;
}

bool DebugFacade::Init() {
    instance();
    return exists();
}

void DebugFacade::fields(zx::Fields& f) {
    f("pIsDebug", pIsDebug)("console", console)("showFPS", showFPS);
}

void DebugFacade::awake() {
    instance_ = this;
    // These statics outlive the engine, so they are put back to their defaults for a further start
    // in the same process.
    zx::engine().atShutdown([] {
        instance_ = nullptr;
        CheatsEnabled = false;
        CustomAction = [] {};
    });
}

void DebugFacade::onEnable() {
    swipe = zx::Ref<SwipeHandler>(&object().getOrAdd<SwipeHandler>());
    swipe->SetTouchCount(DebugSettings::Instance().touchesToSwipe);
    swipe->onShow.add(this, &DebugFacade::OnShow);
    swipe->onHide.add(this, &DebugFacade::OnHide);
    pass_ = engine().system<zx::ImmediateGui>().add([this] { draw(); });
}

void DebugFacade::onDisable() {
    if (swipe) {
        swipe->onShow.remove(this, &DebugFacade::OnShow);
        swipe->onHide.remove(this, &DebugFacade::OnHide);
    }
    // The drawing pass holds a pointer to this panel and must go with it. The GUI is looked up
    // with findSystem since it may already be gone.
    if (auto* gui = engine().findSystem<zx::ImmediateGui>()) gui->remove(pass_);
    pass_ = 0;
}

void DebugFacade::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void DebugFacade::OnShow() {
    pIsDebug = true;
    isFirstOpen = true;
}

void DebugFacade::OnHide() {
    pIsDebug = false;
    // A console that was toggled off is destroyed with the panel's closing, while one still
    // showing stays on the screen.
    if (console && !console->object().activeSelf()) console->object().destroy();
}

void DebugFacade::OnFPS() {
    showFPS = !showFPS;
    if (showFPS)
        object().add<HUDFPS>();
    else if (auto* fps = object().get<HUDFPS>())
        fps->destroy();
}

// The first press creates the console and later ones toggle it. The text is cleared and written
// anew in either case, because the string already holds the full log.
void DebugFacade::OnConsole() {
    if (!console) {
        zx::Object* made = engine().system<zx::Resources>().instantiate(Console::templateName);
        if (!made) return;
        Console* c = made->get<Console>();
        if (!c) {
            // An instance without a Console component is of no use and would otherwise stay in the
            // scene.
            made->destroy();
            return;
        }
        console = zx::Ref<Console>(c);
    } else {
        console->Toggle();
    }
    console->ClearText();
    console->AddText(s);
}

void DebugFacade::OnCustom() {
    if (CustomAction) CustomAction();
}

void DebugFacade::OnReceiveLog(const LogHandler::Log& log) {
    counletter += int(log.message.size());
    // Only message lengths are counted, not the type names. At 9990, a message of 20 makes 10010:
    // the old text is dropped, the count returns to 0 and this message becomes the first of the
    // new text.
    if (counletter > kLogLimit) {
        counletter = 0;
        s.clear();
    }
    s += "\n" + std::string(LogHandler::typeName(log.type)) + ": " + log.message;
    if (console) {
        console->ClearText();
        console->AddText(s);
    }
}

void DebugFacade::draw() {
    if (!pIsDebug) return;
    const auto& input = engine().system<zx::Input>();
    const float W = float(input.screenWidth()), H = float(input.screenHeight());
    const float w = 0.5f * W;
    zx::gui::beginArea({{0.5f * w, 0}, {1.5f * w, 0.075f * H}}, true);
    // On a screen of 1000 by 800, w is 500, a button is 162.5 by 48 and the font size is 25; three
    // buttons in a row take 487.5.
    const zx::Vec2 size{0.325f * w, 0.075f * H * 0.8f};
    const float font = float(int(0.05f * w));
    const bool fps = zx::gui::button("FPS", size, font);
    zx::gui::sameLine();
    const bool log = zx::gui::button("CONSOLE", size, font);
    zx::gui::sameLine();
    const bool custom = zx::gui::button("CUSTOM", size, font);
    zx::gui::endArea();
    // Clicks are acted on after the area is closed, so whatever an action does cannot fall between
    // its begin and end.
    if (fps) OnFPS();
    if (log) OnConsole();
    if (custom && CustomAction) CustomAction();
}

ZX_COMPONENT(DebugFacade);

}  // namespace game
