// The driver's commands that act through the screen: taps and drags on UI objects by path, what
// can be seen, and pictures of the frame.
#include "platform/device/drive.h"

#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

#include <fmt/format.h>

#include <functional>
#include <variant>

namespace zx {
namespace {

/// The finger the driver presses with; the game sees it as a touch.
constexpr int kFinger = 1;
/// Frames a drag takes from press to release.
constexpr int kDragSteps = 10;

void forEachObject(Object& o, const std::function<void(Object&)>& fn) {
    fn(o);
    for (int i = 0; i < o.childCount(); ++i) forEachObject(o.child(i), fn);
}

void forEachObject(Engine& engine, const std::function<void(Object&)>& fn) {
    std::vector<Scene*> scenes = engine.scenes().loaded();
    scenes.push_back(&engine.scenes().persistent());
    for (Scene* s : scenes)
        for (int i = 0; i < s->rootCount(); ++i) forEachObject(s->root(i), fn);
}

/// An object by name, by path from a root, or by the end of its path as `ls` prints it; active
/// ones first.
Object* findByPath(Engine& engine, const std::string& path) {
    for (bool inactive : {false, true})
        if (Object* o = engine.scenes().find(path, inactive)) return o;
    Object* found = nullptr;
    const std::string tail = "/" + path;
    forEachObject(engine, [&](Object& o) {
        if (found && found->activeInHierarchy()) return;
        if (o.path().ends_with(tail)) found = &o;
    });
    return found;
}

/// The screen point at the centre of a tappable object, or why there is none.
std::variant<Vec2, std::string> tapPoint(Driver& d, const std::string& path) {
    Object* o = findByPath(d.engine(), path);
    if (!o) return std::string("no such object");
    if (!o->activeInHierarchy()) return std::string("it is hidden");
    auto& ui = d.engine().system<UiSystem>();
    const auto rect = ui.screenRect(*o);
    if (!rect) return std::string("it is not on a canvas");
    if (!ui.tappable(*o)) return std::string("it is hidden or covered");
    return rect->center();
}

DriveResult press(Driver& d, const std::string& path, bool down, bool up) {
    auto at = tapPoint(d, path);
    if (auto* why = std::get_if<std::string>(&at)) return DriveResult::fail(*why);
    auto& input = d.engine().system<Input>();
    if (down) {
        input.pointerDown(kFinger, std::get<Vec2>(at));
        d.runFrames(1);
    }
    if (up) {
        input.pointerUp(kFinger, std::get<Vec2>(at));
        d.runFrames(1);
    }
    return {};
}

DriveResult tap(Driver& d, const std::vector<std::string>& args) {
    return press(d, args[0], true, true);
}
DriveResult hold(Driver& d, const std::vector<std::string>& args) {
    return press(d, args[0], true, false);
}

DriveResult release(Driver& d, const std::vector<std::string>& args) {
    auto& input = d.engine().system<Input>();
    const Pointer* finger = input.pointer(kFinger);
    if (!finger || !finger->pressed) return DriveResult::fail("nothing is held");
    // A held object may have moved or gone; the finger lifts where the object is, if anywhere.
    Vec2 at = finger->position;
    if (Object* o = findByPath(d.engine(), args[0]))
        if (auto rect = d.engine().system<UiSystem>().screenRect(*o)) at = rect->center();
    input.pointerUp(kFinger, at);
    d.runFrames(1);
    return {};
}

/// Taps a button of the developer tools' immediate windows by its caption.
DriveResult guiTap(Driver& d, const std::vector<std::string>& args) {
    const ImmediateGui* gui = d.engine().findSystem<ImmediateGui>();
    const auto rect = gui ? gui->itemRect(args[0]) : std::nullopt;
    if (!rect) return DriveResult::fail("no such button on the developer tools");
    auto& input = d.engine().system<Input>();
    // The windows settle for a frame before a finger finds them, as a player's never comes sooner.
    d.runFrames(1);
    input.pointerDown(kFinger, rect->center());
    d.runFrames(1);
    input.pointerUp(kFinger, rect->center());
    d.runFrames(1);
    return {};
}

DriveResult drag(Driver& d, const std::vector<std::string>& args) {
    const auto dx = driveNumber(args[1]), dy = driveNumber(args[2]);
    if (!dx || !dy) return DriveResult::fail("DX and DY are pixels");
    auto at = tapPoint(d, args[0]);
    if (auto* why = std::get_if<std::string>(&at)) return DriveResult::fail(*why);
    const Vec2 from = std::get<Vec2>(at);
    auto& input = d.engine().system<Input>();
    input.pointerDown(kFinger, from);
    d.runFrames(1);
    for (int i = 1; i <= kDragSteps; ++i) {
        const float t = float(i) / kDragSteps;
        input.pointerMove(kFinger, from + Vec2(float(*dx), float(*dy)) * t);
        d.runFrames(1);
    }
    input.pointerUp(kFinger, from + Vec2(float(*dx), float(*dy)));
    d.runFrames(1);
    return {};
}

DriveResult list(Driver& d, const std::vector<std::string>&) {
    for (const std::string& path : tappableNow(d)) d.out() << "tap  " << path << "\n";
    for (const auto& text : d.engine().system<UiSystem>().visibleTexts())
        d.out() << "text " << text.path << " \"" << text.text << "\"\n";
    return {};
}

/// The label at a path shows these words (the arguments joined by single spaces).
DriveResult expectText(Driver& d, const std::vector<std::string>& args) {
    Object* o = findByPath(d.engine(), args[0]);
    if (!o) return DriveResult::fail("no such object");
    const Text* label = o->get<Text>();
    if (!label) return DriveResult::fail("it has no text");
    std::string wanted = args[1];
    for (size_t i = 2; i < args.size(); ++i) wanted += " " + args[i];
    if (label->text == wanted) return {};
    return DriveResult::fail("it shows \"" + label->text + "\"");
}

/// Lists every label on screen whose words do not fit its rectangle; fails when there is one.
DriveResult cutOff(Driver& d, const std::vector<std::string>&) {
    int cut = 0;
    forEachObject(d.engine(), [&](Object& o) {
        Text* label = o.get<Text>();
        if (!label || !o.activeInHierarchy() || !label->enabled() || !label->overflows()) return;
        d.out() << "cut  " << o.path() << " \"" << label->text << "\"\n";
        ++cut;
    });
    if (cut == 0) return {};
    return DriveResult::fail(fmt::format("{} label{} cut off", cut, cut == 1 ? " is" : "s are"));
}

DriveResult shot(Driver& d, const std::vector<std::string>& args) {
    if (!args[0].ends_with(".png")) return DriveResult::fail("the picture is a .png file");
    if (!d.engine().system<RenderSystem>().screenshot(args[0]))
        return DriveResult::fail("the frame could not be drawn or written");
    return {};
}

/// Draws every frame from now on, as a window does (`on`), or only for pictures (`off`).
DriveResult draw(Driver& d, const std::vector<std::string>& args) {
    if (args[0] != "on" && args[0] != "off") return DriveResult::fail("draw on|off");
    d.engine().system<RenderSystem>().drawEachFrame = args[0] == "on";
    return {};
}

const DriveCommand kTap{"tap", "tap PATH", 1, 1, tap};
const DriveCommand kHold{"hold", "hold PATH", 1, 1, hold};
const DriveCommand kRelease{"release", "release PATH", 1, 1, release};
const DriveCommand kGuiTap{"gui-tap", "gui-tap CAPTION", 1, 1, guiTap};
const DriveCommand kDrag{"drag", "drag PATH DX DY", 3, 3, drag};
const DriveCommand kList{"ls", "ls", 0, 0, list};
const DriveCommand kShot{"shot", "shot FILE.png", 1, 1, shot};
const DriveCommand kDraw{"draw", "draw on|off", 1, 1, draw};
const DriveCommand kCutOff{"expect-uncut", "expect-uncut", 0, 0, cutOff};
const DriveCommand kExpectText{"expect-text", "expect-text PATH WORDS...", 2, 64, expectText};

const DriveCondition kVisible{"visible", [](Driver& d, const std::string& path) {
                                  return std::holds_alternative<Vec2>(tapPoint(d, path));
                              }};

}  // namespace

std::vector<std::string> tappableNow(Driver& d) {
    auto& ui = d.engine().system<UiSystem>();
    std::vector<std::string> paths;
    forEachObject(d.engine(), [&](Object& o) {
        if (!o.activeInHierarchy() || !ui.tappable(o)) return;
        const auto rect = ui.screenRect(o);
        if (rect && ui.pressTarget(rect->center()) == &o) paths.push_back(o.path());
    });
    return paths;
}

}  // namespace zx
