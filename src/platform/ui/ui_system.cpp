/*
 * Runs the UI once a frame: beginFrame() lays out the canvases, lets go of presses whose element
 * went away, and sends each pointer through dispatch() to press, move and release. Drawing and hit
 * testing share the list that collect() builds; drawing reads it forwards and hit testing
 * backwards, so the element on top gets the press. Handlers may change the scene or the pointer
 * list, so objects are held by Ref and pointer states are looked up again by id after handlers
 * have run.
 */
#include "platform/ui/ui_system.h"

#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace zx {

namespace {

/// One graphic as the canvas walk found it.
struct Entry {
    Graphic* graphic;
    float alpha;
    bool blocks;
    // No value means unclipped, while a rectangle of zero size means that the masks above leave
    // nothing to show.
    std::optional<Rect> clip;  ///< Canvas units.
};

std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    Rect r{glm::max(a->min, b.min), glm::min(a->max, b.max)};
    // Rectangles that do not meet become empty instead of inverted: 0 to 10 with 20 to 30 gives
    // min 20 and max 10, and max is raised to 20.
    r.max = glm::max(r.max, r.min);
    return r;
}

// Lists an object's graphics before those of its children, so children draw over their parent.
// Alpha, blocks and clip are passed by value, so what one branch sets does not reach its siblings.
void walk(Object& o, float alpha, bool blocks, std::optional<Rect> clip, std::vector<Entry>& out) {
    if (!o.activeInHierarchy() || o.destroyPending()) return;
    if (const CanvasGroup* g = o.get<CanvasGroup>(); g && g->isActiveAndEnabled()) {
        // A group at 0.5 inside another at 0.5 gives 0.25; with ignoreParentGroups it gives 0.5.
        alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
        blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
    }
    // Taken before the object's own mask is applied, so a mask clips its children but not the
    // graphics beside it.
    for (Graphic* g : o.getAll<Graphic>())
        if (g->isActiveAndEnabled()) out.push_back({g, alpha, blocks, clip});
    if (const RectMask* m = o.get<RectMask>(); m && m->isActiveAndEnabled())
        if (const RectTransform* rt = o.get<RectTransform>())
            clip = intersect(clip, rt->canvasRect());
    for (int i = 0; i < o.childCount(); ++i) {
        Object& child = o.child(i);
        // A canvas inside a canvas draws in its own turn.
        if (Canvas* c = child.get<Canvas>(); c && c->isActiveAndEnabled()) continue;
        walk(child, alpha, blocks, clip, out);
    }
}

std::vector<Entry> collect(Canvas& c) {
    std::vector<Entry> out;
    walk(c.object(), 1.0f, true, std::nullopt, out);
    // The sort must be stable: graphics of equal depth keep their hierarchy order, on which both
    // drawing and hit testing rely.
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        return a.graphic->depth < b.graphic->depth;
    });
    return out;
}

/// Runs a pointer callback on every live, enabled component of one object; returns those that
/// took it.
std::vector<Component*> send(Object& o, void (Component::*fn)(const PointerEvent&),
                             const PointerEvent& e, bool evenInactive = false) {
    // A handler may destroy or add components, so the whole set is held as references first and
    // each one is checked just before its call.
    std::vector<Ref<Component>> all;
    for (int i = 0; i < o.componentCount(); ++i) all.emplace_back(&o.component(i));
    std::vector<Component*> heard;
    for (auto& ref : all) {
        Component* c = ref.get();
        if (!c || (!evenInactive && !c->isActiveAndEnabled())) continue;
        // Cleared before each call, so a callback that leaves unheard set is not counted as having
        // taken the event, whatever the previous one did.
        e.unheard = false;
        o.engine().guarded(&o, [&] { (c->*fn)(e); });
        if (!e.unheard && ref) heard.push_back(c);
    }
    e.unheard = false;
    return heard;
}

/// Passes an event from `start` up the hierarchy to the first object that takes it.
Object* bubble(Object* start, void (Component::*fn)(const PointerEvent&), const PointerEvent& e,
               std::vector<Ref<Component>>* heard = nullptr) {
    for (Object* o = start; o; o = o->parent()) {
        Ref<Object> keep(o);
        auto took = send(*o, fn, e);
        if (!took.empty()) {
            if (heard)
                for (Component* c : took) heard->emplace_back(c);
            return keep.get();
        }
        // A handler may have destroyed this object without taking the event; its parent can then
        // no longer be asked for, so the climb ends.
        if (!keep) return nullptr;
        if (const Canvas* c = o->get<Canvas>(); c && c->isRoot()) return nullptr;
    }
    return nullptr;
}

bool within(const Object* o, const Object* ancestor) {
    return o && ancestor && (o == ancestor || o->isChildOf(*ancestor));
}

}  // namespace

void UiSystem::addCanvas(Canvas& c) {
    for (auto& r : canvases_)
        if (r.get() == &c) return;
    canvases_.emplace_back(&c);
}

void UiSystem::removeCanvas(Canvas& c) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || r.get() == &c; });
}

Vec2 UiSystem::screenSize() const {
    if (screenOverride_) return *screenOverride_;
    if (const Display* d = Engine::current().findSystem<Display>(); d && d->isOpen())
        return Vec2(d->pixelSize());
    if (const Input* in = Engine::current().findSystem<Input>())
        return {float(in->screenWidth()), float(in->screenHeight())};
    return Canvas::kReferenceSize;
}

// The y axis turns over: on a screen 600 high at scale 2, pixel (100, 100) becomes (50, 250), and
// canvasToScreen() gives 600 - 250 * 2 = 100 again.
Vec2 UiSystem::screenToCanvas(Vec2 screen) const {
    const Vec2 sz = screenSize();
    const float s = Canvas::scaleFor(sz);
    return {screen.x / s, (sz.y - screen.y) / s};
}

Vec2 UiSystem::canvasToScreen(Vec2 canvas) const {
    const Vec2 sz = screenSize();
    const float s = Canvas::scaleFor(sz);
    return {canvas.x * s, sz.y - canvas.y * s};
}

std::vector<Canvas*> UiSystem::sortedCanvases() const {
    std::vector<Canvas*> out;
    for (auto& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && !c->object().destroyPending())
            out.push_back(c);
    // Canvases with the same sortOrder stay in the order in which they were added.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

std::vector<Graphic*> UiSystem::drawOrder() const {
    std::vector<Graphic*> out;
    for (Canvas* c : sortedCanvases())
        for (const Entry& e : collect(*c)) out.push_back(e.graphic);
    return out;
}

void UiSystem::layout() {
    std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
    for (Canvas* c : sortedCanvases())
        c->object().forEachInTree([](Object& o) {
            if (!o.activeInHierarchy()) return;
            // Parents come first, so a group places its children before they are synced.
            if (LayoutGroup* g = o.get<LayoutGroup>(); g && g->isActiveAndEnabled()) g->arrange();
            if (RectTransform* rt = o.get<RectTransform>()) rt->sync();
        });
}

void UiSystem::draw(DrawList& list) {
    // Laid out again after beginFrame(), so that changes made during the frame are in place before
    // anything is drawn.
    layout();
    const Vec2 sz = screenSize();
    const float s = Canvas::scaleFor(sz);
    auto toScreen = [&](Vec2 p) { return Vec2{p.x * s, sz.y - p.y * s}; };
    UiMesh mesh;
    std::vector<Vertex> vertices;
    for (Canvas* c : sortedCanvases())
        for (const Entry& e : collect(*c)) {
            // Skipped before populate(), so an invisible label does not render its texture.
            if (e.alpha <= 0.0f) continue;
            mesh.clear();
            e.graphic->populate(mesh);
            if (mesh.indices.empty()) continue;
            const Affine m = e.graphic->rectTransform().toCanvas();
            vertices = mesh.vertices;
            const Color tint = e.graphic->tint;
            // Vertices go from the graphic's own space to the canvas and then to pixels; the
            // graphic's tint and the alpha of its groups are multiplied in on the way.
            for (Vertex& v : vertices) {
                v.position = toScreen(m.apply(v.position));
                v.color = v.color * tint;
                v.color.a *= e.alpha;
            }
            if (e.clip) {
                // Turning y over swaps the corners: at height 600 and scale 1, y from 100 to 200
                // becomes 500 and 400, so the smaller and larger values are picked anew.
                const Vec2 a = toScreen(e.clip->min), b = toScreen(e.clip->max);
                list.pushClip({glm::min(a, b), glm::max(a, b)});
            }
            list.add(mesh.texture, BlendMode::Alpha, vertices, mesh.indices);
            if (e.clip) list.popClip();
        }
}

// Goes through canvases and graphics from front to back, and the first one hit wins. Alpha plays
// no part, so a fully faded graphic still stops presses unless its group or raycastTarget says
// otherwise.
Object* UiSystem::hitObject(Vec2 screen) const {
    const Vec2 p = screenToCanvas(screen);
    auto canvases = sortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        auto entries = collect(**it);
        for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
            if (!e->graphic->raycastTarget || !e->blocks) continue;
            if (e->clip && !e->clip->contains(p)) continue;
            const Affine m = e->graphic->rectTransform().toCanvas();
            // The point is brought into the graphic's own space, so hits() need not know about the
            // element's placement or any transform above it.
            if (e->graphic->hits(m.inverse().apply(p))) return &e->graphic->object();
        }
    }
    return nullptr;
}

std::optional<Rect> UiSystem::screenRect(const Object& o) const {
    const RectTransform* rt = o.get<RectTransform>();
    if (!rt || !rt->canvas()) return std::nullopt;
    const Rect r = rt->canvasRect();
    const Vec2 a = canvasToScreen(r.min), b = canvasToScreen(r.max);
    return Rect{glm::min(a, b), glm::max(a, b)};
}

Object* UiSystem::pressTarget(Vec2 screen) const {
    // Found without running handlers: the hit itself, unless it is a bare graphic inside an
    // element that takes presses (a label on a button).
    Object* hit = hitObject(screen);
    // The first object upwards with a component outside these five types counts as the element.
    // The climb stops at the root canvas and then falls back to the hit, which is nullptr over
    // empty space.
    for (Object* o = hit; o; o = o->parent()) {
        for (int i = 0; i < o->componentCount(); ++i) {
            Component& c = o->component(i);
            if (!dynamic_cast<Graphic*>(&c) && !dynamic_cast<RectTransform*>(&c) &&
                !dynamic_cast<CanvasGroup*>(&c) && !dynamic_cast<RectMask*>(&c) &&
                !dynamic_cast<Canvas*>(&c))
                return o;
        }
        if (const Canvas* c = o->get<Canvas>(); c && c->isRoot()) break;
    }
    return hit;
}

bool UiSystem::tappable(const Object& o) const {
    if (!o.activeInHierarchy()) return false;
    const auto r = screenRect(o);
    if (!r) return false;
    const Vec2 sz = screenSize();
    const Vec2 c = r->center();
    if (c.x < 0 || c.y < 0 || c.x > sz.x || c.y > sz.y) return false;
    // A hit on a child counts, so a label in the middle of a button does not make the button
    // untappable.
    return within(hitObject(c), &o);
}

std::vector<UiSystem::VisibleText> UiSystem::visibleTexts() const {
    std::vector<VisibleText> out;
    for (Canvas* c : sortedCanvases())
        for (const Entry& e : collect(*c))
            if (auto* t = dynamic_cast<Text*>(e.graphic); t && e.alpha > 0 && !t->text.empty())
                out.push_back({t->object().path(), t->text});
    return out;
}

// ---- pointers ----

UiSystem::PointerState& UiSystem::state(int id) {
    // The reference points into a vector that may grow here, so one obtained before a handler ran
    // must be fetched again by id.
    for (auto& s : pointers_)
        if (s.id == id) return s;
    PointerState s;
    s.id = id;
    pointers_.push_back(s);
    return pointers_.back();
}

PointerEvent UiSystem::makeEvent(const PointerState& s, const Pointer& p) const {
    PointerEvent e;
    e.pointerId = p.id;
    e.screenPosition = p.position;
    e.canvasPosition = screenToCanvas(p.position);
    // Measured from the last canvas position, so the event has to be made before move() stores the
    // new one.
    e.delta = e.canvasPosition - s.lastCanvas;
    e.pressPosition = s.pressCanvas;
    e.dragging = s.dragging;
    return e;
}

void UiSystem::beginFrame() {
    // Tried each frame until a render system exists; a nonzero overlay_ keeps the pass from being
    // added twice.
    if (!overlay_)
        if (RenderSystem* render = Engine::current().findSystem<RenderSystem>())
            overlay_ = render->addOverlay(0, [this](DrawList& list) { draw(list); });
    layout();
    releaseLostPresses();
    const Input* in = Engine::current().findSystem<Input>();
    if (!in) return;
    if (!inputEnabled) {
        for (auto& s : pointers_)
            if (s.pressed) release(s, makeEvent(s, Pointer{}), false);
        // A finger still down when input comes back has no pressed state and no new press, so it
        // does nothing until it is lifted and put down again.
        pointers_.clear();
        return;
    }
    // Copied, because handlers may feed the input (the driver) while we go.
    const std::vector<Pointer> pointers = in->pointers();
    for (const Pointer& p : pointers) dispatch(p);
    // Fingers that vanished without a release (focus lost) end without a click.
    for (auto& s : pointers_) {
        if (!s.pressed || in->pointer(s.id)) continue;
        Pointer gone;
        gone.id = s.id;
        PointerEvent e = makeEvent(s, gone);
        e.canvasPosition = s.lastCanvas;
        release(s, e, false);
    }
    // Only held pointers outlast the frame; this also drops the states that release() has just
    // reset.
    std::erase_if(pointers_, [](const PointerState& s) { return !s.pressed; });
}

void UiSystem::dispatch(const Pointer& p) {
    // A hovering mouse is not a press: it neither enters nor presses anything.
    if (!p.pressed && !p.pressedThisFrame && !p.releasedThisFrame) return;
    PointerState& s = state(p.id);
    // A press and a release within the same frame both count: this branch sends the press, and the
    // check at the end of the function sends the release and the click.
    if (p.pressedThisFrame && !s.pressed) {
        s = PointerState{};
        s.id = p.id;
        s.pressed = true;
        s.pressCanvas = s.lastCanvas = screenToCanvas(p.position);
        press(s, p, makeEvent(s, p));
    } else if (s.pressed && !s.lost) {
        const PointerEvent e = makeEvent(s, p);
        if (e.delta != Vec2(0.0f)) move(s, e);
    }
    PointerState& now = state(p.id);
    // A lost press passes here too, but its handlers and targets were cleared earlier, so this
    // merely resets the state and lets the next press begin.
    if (p.releasedThisFrame && now.pressed) release(now, makeEvent(now, p), true);
}

void UiSystem::press(PointerState& s, const Pointer& p, const PointerEvent& e) {
    // The developer tools' immediate windows lie over the whole UI and take their own presses.
    const ImmediateGui* tools = Engine::current().findSystem<ImmediateGui>();
    Object* hit = tools && tools->covers(p.position) ? nullptr : hitObject(p.position);
    s.hit = Ref<Object>(hit);
    // Enter is sent before down. An enter handler may destroy the hit object, hence the check that
    // follows.
    updateHover(s, hit, e);
    if (!s.hit) return;
    s.pressObject =
        Ref<Object>(bubble(s.hit.get(), &Component::onPointerDown, e, &s.pressHandlers));
    // Set even when no element took the press, so an element that handles only clicks can still
    // get one in release().
    s.eligibleForClick = true;
}

void UiSystem::move(PointerState& s, const PointerEvent& e) {
    const int id = s.id;
    updateHover(s, hitObject(e.screenPosition), e);
    PointerState& st = state(id);
    st.lastCanvas = e.canvasPosition;
    // The distance is taken from the press point, not from the last step, and must exceed the
    // threshold: from (100, 100), reaching (106, 108) is exactly 10 and no drag yet.
    if (!st.dragging && st.hit && glm::length(e.canvasPosition - st.pressCanvas) > kDragThreshold) {
        // Set whether or not anything takes the drag, so the beginning is offered once per press.
        // The press and its click survive unless a different object takes it.
        st.dragging = true;
        PointerEvent begin = e;
        begin.dragging = true;
        Object* drag = bubble(st.hit.get(), &Component::onBeginDrag, begin);
        PointerState& after = state(id);
        after.dragObject = Ref<Object>(drag);
        // A drag taken by something else (a scroll view under a button) ends the press.
        if (drag && after.pressObject.get() != drag) {
            for (auto& c : after.pressHandlers)
                if (c) c->onPointerUp(begin);
            after.pressHandlers.clear();
            after.pressObject.reset();
            after.eligibleForClick = false;
        }
        return;
    }
    if (st.dragging && st.dragObject) {
        PointerEvent d = e;
        d.dragging = true;
        // Goes straight to the object that took the drag, even when the pointer has left it.
        send(*st.dragObject, &Component::onDrag, d);
    }
}

// Sends pointer up, then the click, then the end of the drag, then the exits, and resets the state
// last, since each step reads fields that the reset clears.
void UiSystem::release(PointerState& s, const PointerEvent& e, bool withClick) {
    const int id = s.id;
    // Copied, because a handler may change the pointer list and move the state that holds the
    // original.
    auto handlers = s.pressHandlers;
    for (auto& c : handlers)
        if (c) engine().guarded(&c->object(), [&] { c->onPointerUp(e); });
    PointerState& st = state(id);
    if (withClick && st.eligibleForClick) {
        Object* now = hitObject(e.screenPosition);
        // The click needs the pointer to lift over the pressed element or something inside it. If
        // no element took the press, it has to lift over the very object it landed on.
        if (st.pressObject && within(now, st.pressObject.get()))
            bubble(st.pressObject.get(), &Component::onPointerClick, e);
        else if (!st.pressObject && st.hit && now == st.hit.get())
            bubble(now, &Component::onPointerClick, e);
    }
    PointerState& st2 = state(id);
    if (st2.dragging && st2.dragObject) {
        PointerEvent end = e;
        end.dragging = true;
        // Sent even to an inactive object, so a drag that was begun also gets its end.
        send(*st2.dragObject, &Component::onEndDrag, end, true);
    }
    PointerState& st3 = state(id);
    updateHover(st3, nullptr, e);
    PointerState& last = state(id);
    last = PointerState{};
    last.id = id;
}

void UiSystem::updateHover(PointerState& s, Object* hit, const PointerEvent& e) {
    std::vector<Ref<Object>> chain;
    for (Object* o = hit; o; o = o->parent()) {
        chain.emplace_back(o);
        if (const Canvas* c = o->get<Canvas>(); c && c->isRoot()) break;
    }
    const auto old = s.hovered;
    // Stored before any handler runs; from here on only the local lists are used, as a handler may
    // move the state.
    s.hovered = chain;
    auto contains = [](const std::vector<Ref<Object>>& v, const Ref<Object>& o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    // Objects in both chains hear nothing: going from one button to another in the same panel
    // sends an exit and an enter to the buttons and none to the panel. Exits run from the
    // innermost object outwards, enters from the outermost inwards.
    for (auto& o : old)
        if (o && !contains(chain, o)) send(*o, &Component::onPointerExit, e, true);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (*it && !contains(old, *it)) send(**it, &Component::onPointerEnter, e);
}

void UiSystem::releaseLostPresses() {
    // Hiding or switching off a held element releases it, so that a held control never sticks.
    for (auto& s : pointers_) {
        if (!s.pressObject) continue;
        const bool shown = s.pressObject->activeInHierarchy();
        // One live, enabled handler is enough to keep the press; when the last one goes, the press
        // is let go even if the object is still shown.
        const bool listening =
            std::any_of(s.pressHandlers.begin(), s.pressHandlers.end(),
                        [](const Ref<Component>& c) { return c && c->isActiveAndEnabled(); });
        if (shown && listening) continue;
        PointerEvent e;
        e.pointerId = s.id;
        e.canvasPosition = s.lastCanvas;
        e.screenPosition = canvasToScreen(s.lastCanvas);
        e.pressPosition = s.pressCanvas;
        for (auto& c : s.pressHandlers)
            if (c) engine().guarded(&c->object(), [&] { c->onPointerUp(e); });
        for (auto& o : s.hovered)
            if (o) send(*o, &Component::onPointerExit, e, true);
        s.pressHandlers.clear();
        s.pressObject.reset();
        s.hovered.clear();
        s.hit.reset();
        s.dragObject.reset();
        s.eligibleForClick = false;
        s.dragging = false;
        // The state stays pressed, so the finger cannot start a new press, and dispatch() ignores
        // its movement until it lifts.
        s.lost = true;
    }
}

}  // namespace zx
