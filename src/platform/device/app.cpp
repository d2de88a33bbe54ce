/*
 * The constructor brings things up in a fixed order: SDL, the engine, the data folder, the
 * display, the audio root, the added setups and then the first scene. After that run() alternates
 * between pumpEvents(), which turns SDL events into input, focus and quit, and frame(), which it
 * calls as often as the pacer asks. A quit can come from the window, the engine or a signal, and
 * running() joins them into one answer. Failures travel as exceptions to main(), which turns them
 * into an exit status.
 */
#include "platform/device/app.h"

#include "platform/audio/audio_system.h"
#include "platform/device/log.h"
#include "platform/device/screen_control.h"
#include "platform/input/input.h"
#include "platform/render/atlas_loader.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings_store.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <random>
#include <thread>

namespace zx {
namespace {

// Number of the signal that asked to quit, 0 while there is none.
std::atomic<int> gSignal{0};

// Runs in the middle of whatever the thread was doing, so it must not lock, allocate or log. It
// stores the number and leaves the shutdown to the loop.
extern "C" void onQuitSignal(int signal) {
    gSignal.store(signal);
}

void installSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

std::vector<App::Setup>& setups() {
    // Built on first use, because static initialisers in other files may call addSetup() before
    // this file's globals exist.
    static std::vector<App::Setup> list;
    return list;
}

// Monotonic, so a change of the system's date cannot stall or flood the pacer. Only differences
// between two readings mean anything.
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

/// Letters (but the A, D and W of the controls), digits and F5 are the game's developer keys.
bool isDeveloperKey(std::string_view name) {
    if (name == "F5") return true;
    if (name.size() != 1) return false;
    const char c = name[0];
    if (c >= '0' && c <= '9') return true;
    // Only upper case matches: "B" is a developer key, "D" is not, and "Left" has already failed
    // the length test.
    return c >= 'A' && c <= 'Z' && c != 'A' && c != 'D' && c != 'W';
}

}  // namespace

/// SDL's side of the app: what it started, and which touch fingers stand for which pointers.
struct App::Sdl {
    // Set once SDL_InitSubSystem() succeeds, so a failed start does not shut down what was never
    // opened.
    bool started = false;
    std::map<SDL_FingerID, int> fingers;

    ~Sdl() {
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    // Keeps one pointer number for a finger's whole touch and gives a new finger the lowest free
    // one. Numbers start at 1 because pumpEvents() uses 0 for the mouse. With 1 and 3 taken, the
    // search passes 1 and returns 2.
    int pointerOf(SDL_FingerID finger) {
        if (auto it = fingers.find(finger); it != fingers.end()) return it->second;
        int id = 1;
        for (bool taken = true; taken; ++id) {
            taken = false;
            for (auto& [f, p] : fingers) taken = taken || p == id;
            if (!taken) break;
        }
        fingers[finger] = id;
        return id;
    }
};

/// Three fingers moving together, a frame a step, down the screen or up it.
struct App::Swipe {
    static constexpr int kSteps = 8;
    // Far above the numbers pointerOf() counts up from 1, which keeps a played swipe apart from
    // real fingers.
    static constexpr int kFirstPointer = 9001;
    static constexpr float kFrom = 0.25f;  ///< Start and end as fractions of the screen height.
    static constexpr float kTo = 0.75f;
    bool down = true;
    int step = -1;  ///< -1 when no swipe runs.

    // Position of a finger at step s, in pixels. On a 1280x720 screen, finger 1 of a downward
    // swipe at step 2 has t = 0.25 and a height of 0.25 + 0.5 * 0.25 = 0.375, which gives (640,
    // 270).
    Vec2 at(int finger, int s, const Input& input) const {
        const float w = float(input.screenWidth()), h = float(input.screenHeight());
        const float t = float(s) / kSteps;
        const float from = down ? kFrom : kTo, to = down ? kTo : kFrom;
        return {w * (0.4f + 0.1f * float(finger)), h * (from + (to - from) * t)};
    }
};

void App::addSetup(Setup setup) {
    setups().push_back(std::move(setup));
}

// When a step throws, ~App() does not run, but the members already built are destroyed in reverse
// order, so the engine still goes before SDL.
App::App(AppOptions options, GameInfo game)
    : options_(std::move(options)),
      game_(std::move(game)),
      sdl_(std::make_unique<Sdl>()),
      swipe_(std::make_unique<Swipe>()),
      pacer_(Time::kFrame, steadySeconds()) {
    // A signal that ended an earlier App in this process must not end this one too.
    gSignal.store(0);
    installSignalHandlers();
    startSdl();

    EngineOptions engineOptions;
    // Tests for presence, so a seed of 0 counts as chosen.
    engineOptions.seed = options_.seed ? *options_.seed : std::random_device{}();
    engineOptions.fixedNow = options_.now;
    engine_ = std::make_unique<Engine>(engineOptions);

    openDataFolder();
    auto& state = engine_->system<AppState>();
    state.setDeveloperKeys(options_.devKeys);
    state.setPackage(game_.package);
    openDisplay();
    auto& resources = engine_->system<Resources>();
    auto& audio = engine_->system<AudioSystem>();
    if (!resources.root().empty()) audio.setRoot(resources.root() / "audio");

    for (auto& setup : setups()) setup(*this);
    loadFirstScene();
}

App::~App() {
    // The quit event needs living systems, so it is raised before the engine is destroyed.
    quit();
    engine_.reset();
}

// The hints come before SDL_InitSubSystem(), since SDL picks its video driver while it
// initialises.
void App::startSdl() {
    if (options_.mode == AppMode::Headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // The app handles SIGINT and SIGTERM itself; the game decides about the screen saver.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A touch is a touch and a click is a click: no copies of one as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw AppError(fmt::format("cannot open the display: {}", SDL_GetError()));
    sdl_->started = true;
    // With no display SDL falls back to a surface nobody sees, and the game would run on unseen.
    // A window asked for must be seen, unless the surface was chosen on purpose.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver name can be null, and a string_view must not be built from null.
    const bool unseen =
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    if (options_.mode == AppMode::Window && unseen && !SDL_getenv("SDL_VIDEODRIVER"))
        throw AppError(
            "cannot open the display: there is none to show a window on (DISPLAY and "
            "WAYLAND_DISPLAY are not set)");
}

void App::openDataFolder() {
    const std::filesystem::path folder =
        options_.dataDir.empty() ? defaultDataFolder() : std::filesystem::path(options_.dataDir);
    // A filled result is the reason for a failure, an empty one means success; open() below
    // follows the same rule.
    if (auto why = prepareDataFolder(folder)) throw AppError(*why);
    setDataFolder(folder);
    engine_->system<AppState>().setDataDir(folder.string());
    // A second game on the same folder stops here, before it shows anything.
    if (auto why = engine_->system<SettingsStore>().open(folder)) throw AppError(*why);
}

void App::openDisplay() {
    DisplayOptions display;
    display.title = game_.name;
    display.width = options_.width;
    display.height = options_.height;
    display.fullscreen = !options_.windowed;
    // The driver draws only for its screenshots, as fast as it can.
    display.vsync = options_.mode == AppMode::Window;
    auto& window = engine_->system<Display>();
    try {
        window.open(display);
    } catch (const DisplayError& e) {
        throw AppError(e.what());
    }
    auto& screen = engine_->system<ScreenControl>();
    // Reports whether the window really ended up in the wanted mode. The lambda holds a reference
    // to Display, so it must not be called once the engine has destroyed that system.
    screen.setFullScreenSwitch(
        [&window](bool on) {
            window.setFullscreen(on);
            return window.fullscreen() == on;
        },
        window.fullscreen());
    // No size event has been handled yet, so the size is passed on here, before setups and the
    // first scene can ask for it.
    resized();

    engine_->system<RenderSystem>().drawEachFrame = options_.mode == AppMode::Window;
    const int sheets = loadBakedArt(engine_->system<TextureStore>());
    if (sheets == 0) log::warn("no baked art found in {}", bakedArtDirectory());
}

void App::resized() {
    const glm::ivec2 size = engine_->system<Display>().pixelSize();
    engine_->system<Input>().setScreenSize(size.x, size.y);
    engine_->system<ScreenControl>().setSize(size.x, size.y);
}

// A scene named in the options must exist, while a missing first scene of the game is only logged
// and the app starts empty.
void App::loadFirstScene() {
    SceneManager& scenes = engine_->scenes();
    const bool chosen = !options_.scene.empty();
    const std::string& name = chosen ? options_.scene : game_.firstScene;
    if (name.empty()) return;
    if (!scenes.exists(name)) {
        if (chosen) throw AppError(fmt::format("no scene named {}", name));
        log::warn("the first scene {} is not there; starting with none", name);
        return;
    }
    scenes.load(name);
}

bool App::running() const {
    return !engine_->quitRequested() && gSignal.load() == 0;
}

// Has to bear repeated calls: run() ends with one and the destructor makes another.
void App::quit() {
    if (!engine_) return;
    engine_->requestQuit();
    engine_->system<AppState>().raiseQuit();
}

// F11 and F12 stop here on press and release alike, so they never reach Input. F11 works without
// developer keys, F12 does not.
void App::keyEvent(std::string_view name, bool down, bool shift) {
    if (name == "F11") {
        if (down) {
            auto& screen = engine_->system<ScreenControl>();
            screen.setFullScreen(!screen.fullScreen());
        }
        return;
    }
    const bool developer = engine_->system<AppState>().developerKeys();
    if (name == "F12") {
        if (down && developer) swipeThreeFingers(!shift);
        return;
    }
    if (isDeveloperKey(name) && !developer) return;
    auto& input = engine_->system<Input>();
    if (down)
        input.keyDown(name);
    else
        input.keyUp(name);
}

void App::setFocus(bool focused) {
    auto& state = engine_->system<AppState>();
    // Nothing changes, so nothing is done. Minimising can bring both a lost focus and a minimised
    // event, and the second ends here.
    if (focused == !state.paused()) return;
    if (!focused) {
        // The release of a key held now may go to another window, which would leave it down after
        // the return.
        engine_->system<Input>().releaseAll();
        state.setPaused(true);
        engine_->system<AudioSystem>().suspend(true);
        return;
    }
    engine_->system<AudioSystem>().suspend(false);
    state.setPaused(false);
    // No burst of frames for the time spent away.
    pacer_.reset(steadySeconds());
}

void App::swipeThreeFingers(bool down) {
    // A running swipe is not restarted, because its three pointers are down and must still reach
    // their release.
    if (swipe_->step >= 0) return;
    swipe_->down = down;
    swipe_->step = 0;
}

// Takes ten frames in all: step 0 presses, steps 1 to 8 move, step 9 releases, and then the step
// goes back to -1.
void App::advanceSwipe() {
    Swipe& s = *swipe_;
    if (s.step < 0) return;
    auto& input = engine_->system<Input>();
    for (int finger = 0; finger < 3; ++finger) {
        const int id = Swipe::kFirstPointer + finger;
        // Step 9 is held to 8, so the fingers lift where the last move left them.
        const Vec2 at = s.at(finger, std::min(s.step, Swipe::kSteps), input);
        if (s.step == 0)
            input.pointerDown(id, at);
        else if (s.step <= Swipe::kSteps)
            input.pointerMove(id, at);
        else
            input.pointerUp(id, at);
    }
    s.step = s.step > Swipe::kSteps ? -1 : s.step + 1;
}

void App::frame() {
    // Comes before the engine's frame, so that the touches are in Input when it runs.
    advanceSwipe();
    auto& render = engine_->system<RenderSystem>();
    // The driver draws only for its pictures, so only a real window calms down.
    render.drawThisFrame =
        calm_.mayDraw(steadySeconds(), render.calmWhenIdle && options_.mode == AppMode::Window);
    engine_->frame();
}

void App::pumpEvents() {
    if (gSignal.load() != 0) engine_->requestQuit();
    auto& input = engine_->system<Input>();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        calm_.touched(steadySeconds());
        switch (e.type) {
            case SDL_QUIT:
                engine_->requestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized();
                // A window put away runs nothing, as one without focus; one uncovered again
                // needs its picture back even when nothing in it changed.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    setFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED)
                    engine_->system<RenderSystem>().redraw();
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) engine_->requestQuit();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (e.key.repeat) break;
                keyEvent(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN,
                         (e.key.keysym.mod & KMOD_SHIFT) != 0);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Only the left button is a pointer. A mouse event made from a touch is dropped,
                // since the finger cases below handle that touch.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    input.pointerDown(0, {float(e.button.x), float(e.button.y)}, true);
                else
                    input.pointerUp(0, {float(e.button.x), float(e.button.y)}, true);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                input.pointerMove(0, {float(e.motion.x), float(e.motion.y)}, true);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives finger positions as fractions of the window: x = 0.5 on a screen 1280
                // wide becomes 640.
                const Vec2 at{e.tfinger.x * float(input.screenWidth()),
                              e.tfinger.y * float(input.screenHeight())};
                const int id = sdl_->pointerOf(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN) input.pointerDown(id, at);
                if (e.type == SDL_FINGERMOTION) input.pointerMove(id, at);
                if (e.type == SDL_FINGERUP) {
                    input.pointerUp(id, at);
                    // Frees the number only after the release was sent under it, so that a later
                    // finger can take it.
                    sdl_->fingers.erase(e.tfinger.fingerId);
                }
                break;
            }
            default:
                break;
        }
    }
}

int App::run() {
    // Time spent starting up must not count as frames due.
    pacer_.reset(steadySeconds());
    calm_.touched(steadySeconds());
    while (true) {
        pumpEvents();
        if (!running()) break;
        // The wait below gets a null event, which leaves the queue untouched for the next
        // pumpEvents(). Its limit of 100 ms also bounds how long a signal can go unnoticed.
        if (engine_->system<AppState>().paused()) {
            // In the background nothing runs, as on a phone; the wall clock goes on.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        const int frames = pacer_.due(steadySeconds());
        // A frame may ask to quit, so the rest of the batch is dropped then.
        for (int i = 0; i < frames && running(); ++i) frame();
        // Reads the clock again because the frames took time; when the next one is already due,
        // the loop goes on without sleeping.
        const double wait = pacer_.nextDue() - steadySeconds();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    if (const int signal = gSignal.load()) log::info("quitting on signal {}", signal);
    quit();
    return 0;
}

int App::main(int argc, const char* const* argv, GameInfo game) {
    const Parsed<AppOptions> parsed = parseAppOptions(argc, argv);
    if (!parsed.options) {
        // Status 0 means help was asked for, which belongs on stdout; usage errors go to stderr.
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        std::fputc('\n', parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    try {
        App app(*parsed.options, std::move(game));
        return app.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorbix: %s\n", e.what());
        return 1;
    }
}

}  // namespace zx
