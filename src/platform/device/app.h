// The app shell: starts the engine with its systems, turns the window's events into input, focus
// and quit, and runs the frames, 60 a second in a window and as fast as it can for the driver.
#pragma once

#include "platform/device/app_options.h"
#include "platform/device/app_state.h"
#include "platform/device/calm_drawing.h"
#include "platform/device/frame_pacer.h"
#include "platform/scene/engine.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zx {

/// What the game tells the shell about itself.
struct GameInfo {
    std::string name = "Zorbix 2";
    std::string firstScene;
    PackageInfo package;
};

/// The app cannot start (no display, an unknown scene); what() is the one line to print.
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class App {
public:
    using Setup = std::function<void(App&)>;
    /// Game code adds what it needs at start-up (systems, services, driver commands), from a
    /// static initialiser in its own file; setups run in each new app before the first scene.
    static void addSetup(Setup setup);

    /// Starts SDL, the engine and its systems, and queues the first scene.
    App(AppOptions options, GameInfo game);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Engine& engine() { return *engine_; }
    const AppOptions& options() const { return options_; }
    const GameInfo& game() const { return game_; }

    /// Runs until quit, 60 frames a second; returns the exit status.
    int run();
    /// Takes the window's events (and a pending signal) into input, focus and quit.
    void pumpEvents();
    /// One engine frame.
    void frame();
    /// False once a quit was asked for.
    bool running() const;
    /// Raises the quit event once; the engine shuts down with the app.
    void quit();

    // ---- what the window's events turn into (the driver and tests call these too) ----
    /// A key by its name ("Left", "A", "Escape", "F11"); repeats are not passed.
    void keyEvent(std::string_view name, bool down, bool shift = false);
    /// Focus lost is the app's pause; regained, its resume.
    void setFocus(bool focused);
    /// The three-finger swipe, down or up, played over the next frames as real touches.
    void swipeThreeFingers(bool down);

    /// Parses the command line, runs the game and returns the exit status; every failure to start
    /// is one line on stderr.
    static int main(int argc, const char* const* argv, GameInfo game);

private:
    struct Sdl;
    struct Swipe;
    void startSdl();
    void openDataFolder();
    void openDisplay();
    void resized();
    void loadFirstScene();
    void advanceSwipe();

    AppOptions options_;
    GameInfo game_;
    std::unique_ptr<Sdl> sdl_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Swipe> swipe_;
    FramePacer pacer_;
    CalmDrawing calm_;
};

}  // namespace zx
