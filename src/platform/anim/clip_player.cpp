/*
 * Poses an object's tree from a clip and raises the events that playback passes. advance moves the
 * time, has sample write the curves and then calls raiseEvents, so handlers see the new pose.
 * sample looks up the curves' targets on first use and keeps them until rewind clears them.
 * Component fields are written by handing a FieldWrite to the component's own fields(), which
 * offers each listed field by name until one matches.
 */
#include "platform/anim/clip_player.h"

#include "platform/device/log.h"

#include <algorithm>
#include <cmath>

namespace zx {
namespace {

/// Writes one curve value into the field of that name, or, probing, only finds it.
class FieldWrite : public Fields {
public:
    // A null value makes this a probe. The name and value are only pointed to, so both must
    // outlive the writer.
    FieldWrite(std::string_view name, const CurveValue* value, bool alphaOnly)
        : name_(name), value_(value), alphaOnly_(alphaOnly) {}
    bool found = false;

    bool reading() const override { return true; }
    void field(std::string_view n, bool& v) override {
        if (hit(n)) v = value_->value[0] >= 0.5f;
    }
    void field(std::string_view n, int& v) override {
        if (hit(n)) v = truncSaturate(roundHalfEven(value_->value[0]));
    }
    void field(std::string_view n, int64_t& v) override {
        if (hit(n)) v = int64_t(roundHalfEven(value_->value[0]));
    }
    void field(std::string_view n, float& v) override {
        if (hit(n)) v = value_->value[0];
    }
    void field(std::string_view n, double& v) override {
        if (hit(n)) v = value_->value[0];
    }
    void field(std::string_view n, std::string& v) override {
        // The text is null for a curve without keys; the field then keeps what it has.
        if (hit(n) && value_->text) v = *value_->text;
    }
    void field(std::string_view n, Vec2& v) override {
        if (hit(n)) v = {value_->value[0], value_->value[1]};
    }
    void field(std::string_view n, Color& v) override {
        if (!hit(n)) return;
        const auto& c = value_->value;
        // An alpha curve carries its number in channel 0 and must leave the red, green and blue of
        // the field alone.
        if (alphaOnly_)
            v.a = c[0];
        else
            v = {c[0], c[1], c[2], c[3]};
    }
    void enumField(std::string_view n, int& v, std::span<const EnumEntry>) override {
        if (hit(n)) v = truncSaturate(value_->value[0]);
    }
    // References, records and lists never go through hit(), so a curve cannot write them and a
    // probe does not report them.
    void ref(std::string_view, RefSlot&) override {}
    bool beginRecord(std::string_view, std::string_view) override { return false; }
    void endRecord() override {}
    int beginList(std::string_view, std::string_view, int) override { return -1; }
    void endList() override {}

private:
    bool hit(std::string_view n) {
        if (n != name_) return false;
        // Set before the value is looked at, so a probe learns of the match. The false it then
        // gets keeps the callers from using the null value.
        found = true;
        return value_ != nullptr;
    }
    std::string_view name_;
    const CurveValue* value_;
    bool alphaOnly_;
};

}  // namespace

bool listsField(Component& component, std::string_view field) {
    FieldWrite probe(field, nullptr, false);
    component.fields(probe);
    return probe.found;
}

void ClipState::rewind() {
    // Reads the speed, so set that first when changing both.
    time = speed < 0 ? length() : 0.0;
    fresh_ = true;
    // Emptying the list makes the next sample() bind again, which picks up children and components
    // changed since.
    bindings_.clear();
}

void ClipState::bind(Object& root) {
    // Each curve gets an entry even if its target is missing; the size then matches in sample(),
    // and the search is not repeated every frame.
    bindings_.assign(clip_ ? clip_->curves.size() : 0, {});
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const ClipCurve& curve = clip_->curves[i];
        Binding& b = bindings_[i];
        b.bound = true;
        Object* target = curve.path.empty() ? &root : root.findChild(curve.path);
        if (!target) continue;
        b.object = target;
        // Transform and active curves name no field and write to the object itself.
        if (curve.field.empty()) continue;
        for (int c = 0; c < target->componentCount(); ++c) {
            Component& comp = target->component(c);
            // A Field curve picks the first component of its type, whether or not that lists the
            // field; colour, alpha and sprite curves pick the first component that lists theirs.
            const bool fits = curve.kind == CurveProperty::Field
                                  ? comp.typeName() == curve.component
                                  : listsField(comp, curve.field);
            if (fits) {
                b.component = &comp;
                break;
            }
        }
    }
}

void ClipState::sample(Object& root) {
    if (!clip_) return;
    if (bindings_.size() != clip_->curves.size()) bind(root);
    const float t = clip_->localTime(time);
    for (size_t i = 0; i < bindings_.size(); ++i) {
        // A target that was not found, or no longer exists, skips its curve without a message.
        Object* o = bindings_[i].object.get();
        if (!o) continue;
        const ClipCurve& curve = clip_->curves[i];
        const CurveValue v = curve.evaluate(t);
        const auto& n = v.value;
        switch (curve.kind) {
            case CurveProperty::Position:
                o->setLocalPosition({n[0], n[1]});
                break;
            case CurveProperty::PositionX:
                // Keeps the other axis as it stands, so separate x and y curves can work on one
                // object.
                o->setLocalPosition({n[0], o->localPosition().y});
                break;
            case CurveProperty::PositionY:
                o->setLocalPosition({o->localPosition().x, n[0]});
                break;
            case CurveProperty::Rotation:
                o->setLocalRotation(n[0]);
                break;
            case CurveProperty::Scale:
                o->setLocalScale({n[0], n[1]});
                break;
            case CurveProperty::ScaleX:
                o->setLocalScale({n[0], o->localScale().y});
                break;
            case CurveProperty::ScaleY:
                o->setLocalScale({o->localScale().x, n[0]});
                break;
            case CurveProperty::Active:
                o->setActive(n[0] >= 0.5f);
                break;
            case CurveProperty::Color:
            case CurveProperty::Alpha:
            case CurveProperty::Sprite:
            case CurveProperty::Field:
                if (Component* c = bindings_[i].component.get()) {
                    FieldWrite write(curve.field, &v, curve.kind == CurveProperty::Alpha);
                    c->fields(write);
                }
                break;
        }
    }
}

bool ClipState::advance(Object& root, double dt) {
    const double from = time;
    double to = time + dt * speed;
    bool ended = false;
    if (clip_ && (clip_->wrap == WrapMode::Once || clip_->wrap == WrapMode::ClampForever)) {
        const double len = clip_->length;
        // The end depends on direction: with length 2, going from 1.9 by 0.2 gives 2.1, clamped to
        // 2 and ended; backwards the end is 0. A further call at the end returns true again, so
        // the caller has to stop.
        const bool atEnd = speed >= 0 ? to >= len : to <= 0;
        to = std::clamp(to, 0.0, len);
        ended = atEnd && clip_->wrap == WrapMode::Once;
    }
    // Stored before the events are raised, so a handler that rewinds this state or sets its time
    // is not overwritten.
    time = to;
    sample(root);
    raiseEvents(root, from, to);
    return ended;
}

void ClipState::raiseEvents(Object& root, double from, double to) {
    // Cleared even when the clip has no events, so only the first step after a rewind counts its
    // starting point.
    const bool start = std::exchange(fresh_, false);
    if (!clip_ || clip_->events.empty()) return;
    const bool forward = to >= from;
    const double lo = std::min(from, to), hi = std::max(from, to);
    // Playback passes (from, to]; on the first step its starting point counts too.
    auto inside = [&](double t) {
        if (t < lo || t > hi) return false;
        if (start) return true;
        // Leaving out the starting point keeps an event on the border of two steps from being
        // raised by both.
        return forward ? t > from : t < from;
    };
    const double len = clip_->length;
    std::vector<std::pair<double, const ClipEvent*>> passed;
    const bool cycles =
        len > 0 && (clip_->wrap == WrapMode::Loop || clip_->wrap == WrapMode::PingPong);
    for (const ClipEvent& e : clip_->events) {
        if (!cycles) {
            if (inside(e.time)) passed.emplace_back(e.time, &e);
            continue;
        }
        const double period = clip_->wrap == WrapMode::Loop ? len : 2 * len;
        // Time is not wrapped here, so each event is tried in every cycle the step touches. The
        // extra cycle on each side catches events on a border: an event at len belongs to cycle k
        // but stands where cycle k + 1 begins.
        const long long first = (long long)std::floor(lo / period) - 1;
        const long long last = (long long)std::floor(hi / period) + 1;
        for (long long k = first; k <= last; ++k) {
            const double base = double(k) * period;
            if (inside(base + e.time)) passed.emplace_back(base + e.time, &e);
            // Back and forth passes an event twice per period: with len 2, one at 0.5 also comes
            // at 3.5. Events at 0 and len are left out, as their mirror is the same instant and
            // would raise them twice.
            const bool mirrored = clip_->wrap == WrapMode::PingPong && e.time > 0 && e.time < len;
            if (mirrored && inside(base + 2 * len - e.time))
                passed.emplace_back(base + 2 * len - e.time, &e);
        }
    }
    // Puts events from different cycles in the order playback meets them, descending when
    // backwards; ties keep the order they were collected in.
    std::stable_sort(passed.begin(), passed.end(), [forward](const auto& a, const auto& b) {
        return forward ? a.first < b.first : a.first > b.first;
    });
    for (const auto& [t, e] : passed) {
        const std::any arg = e->argument.empty() ? std::any() : std::any(e->argument);
        if (!root.sendMessage(e->handler, arg))
            log::warn("{}: clip {} calls {}, which nothing there handles", root.path(), clip_->name,
                      e->handler);
    }
}

}  // namespace zx
