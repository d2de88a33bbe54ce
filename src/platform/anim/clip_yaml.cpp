/*
 * Builds a Clip from a parsed YAML document. A document with an error, or whose root is not a map,
 * gives null; otherwise ClipReader goes through the settings, curves and events, notes each
 * problem with its line and goes on without the faulty part, so one load can report several
 * mistakes. A curve's property is read before its keys, because it decides which values they may
 * hold. Keys and events end up sorted by time, and the clip's length is taken from them unless the
 * file gives one.
 */
#include "platform/anim/clip_yaml.h"

#include "platform/scene/math.h"

#include <fmt/format.h>

#include <algorithm>

namespace zx {
namespace {

// A channel count of 0 marks a property whose keys hold a name instead of numbers.
struct PropertyInfo {
    const char* name;
    CurveProperty kind;
    int channels;
};

constexpr PropertyInfo kProperties[] = {
    {"position", CurveProperty::Position, 2},    {"position.x", CurveProperty::PositionX, 1},
    {"position.y", CurveProperty::PositionY, 1}, {"rotation", CurveProperty::Rotation, 1},
    {"scale", CurveProperty::Scale, 2},          {"scale.x", CurveProperty::ScaleX, 1},
    {"scale.y", CurveProperty::ScaleY, 1},       {"active", CurveProperty::Active, 1},
    {"color", CurveProperty::Color, 4},          {"alpha", CurveProperty::Alpha, 1},
    {"sprite", CurveProperty::Sprite, 0},
};

class ClipReader {
public:
    // Keeps a reference to the caller's problem list, which must outlive the reader.
    ClipReader(const yaml::Document& doc, LoadProblems& problems)
        : file_(doc.file), problems_(problems) {}

    // Returns nothing, so callers that need a result write "return problem(...), false" and let
    // the comma operator supply it.
    void problem(const YAML::Node& where, std::string message) {
        problems_.push_back({file_, yaml::lineOf(where), std::move(message)});
    }

    std::optional<Interpolation> interpolation(const YAML::Node& n) {
        const std::string text = n.Scalar();
        if (text == "linear") return Interpolation::Linear;
        if (text == "step") return Interpolation::Step;
        if (text == "smooth") return Interpolation::Smooth;
        problem(n, "unknown interpolation " + text + " (linear, step or smooth)");
        // Empty after reporting, so that callers can fall back to their own default with
        // value_or().
        return std::nullopt;
    }

    /// Reads a key's value into the key; false with a message when it does not fit the curve.
    bool value(const YAML::Node& n, const ClipCurve& curve, ClipKey& key) {
        if (curve.channels == 0) {
            if (!n.IsScalar()) return problem(n, "expected a name"), false;
            key.text = n.Scalar();
            return true;
        }
        const Value v = yaml::toValue(n);
        // Flags are also taken by curves other than active, such as a bool field of a component.
        // They always step, whatever the file asks for, since a blend from 0 to 1 would flip the
        // flag halfway between the keys.
        if (curve.kind == CurveProperty::Active || v.as<bool>()) {
            if (auto* b = v.as<bool>()) {
                key.value[0] = *b ? 1.0f : 0.0f;
                key.interpolation = Interpolation::Step;
                return true;
            }
            if (curve.kind == CurveProperty::Active)
                return problem(n, "expected true or false"), false;
        }
        if (auto* s = v.as<std::string>()) {
            // Only the color property has 4 channels. A Field curve has 1, so a colour written as
            // text falls through and is kept as plain text below.
            if (auto c = Color::parse(*s); c && curve.channels == 4) {
                key.value = {c->r, c->g, c->b, c->a};
                return true;
            }
            // A text value drives a text field (a label, a sprite name) by steps.
            if (curve.kind == CurveProperty::Field) {
                key.text = *s;
                key.interpolation = Interpolation::Step;
                return true;
            }
        }
        if (auto num = v.number(); num && curve.channels == 1) {
            key.value[0] = float(*num);
            return true;
        }
        if (auto* list = v.as<ValueList>()) {
            // A Field curve does not know its field's type here, so it takes one to four numbers.
            // Other curves need their exact count, except that a colour may leave out alpha.
            const int n4 = int(list->size());
            const bool fits = curve.kind == CurveProperty::Field
                                  ? n4 >= 1 && n4 <= 4
                                  : n4 == curve.channels || (curve.channels == 4 && n4 == 3);
            if (fits) {
                // The last channel starts at 1 so that a colour of three numbers is opaque: [1,
                // 0.5, 0] becomes (1, 0.5, 0, 1).
                key.value = {0, 0, 0, 1};
                for (int i = 0; i < n4; ++i) {
                    auto num2 = (*list)[size_t(i)].number();
                    if (!num2) return problem(n, "expected numbers"), false;
                    key.value[size_t(i)] = float(*num2);
                }
                return true;
            }
        }
        return problem(n, fmt::format("{}: a value of {} numbers expected", curve.property,
                                      curve.channels)),
               false;
    }

    bool property(const YAML::Node& n, ClipCurve& curve) {
        curve.property = n.Scalar();
        // The table goes first because some of its names contain a dot: position.x would otherwise
        // be split into a component "position" and a field "x".
        for (const auto& p : kProperties)
            if (curve.property == p.name) {
                curve.kind = p.kind;
                curve.channels = p.channels;
                // Alpha shares the colour's field; the field name is what makes the player look
                // for a component that lists it.
                if (p.kind == CurveProperty::Color || p.kind == CurveProperty::Alpha)
                    curve.field = "color";
                if (p.kind == CurveProperty::Sprite) curve.field = "sprite";
                return true;
            }
        // Splits at the first dot, so "Label.text" gives component "Label" and field "text", and
        // later dots stay in the field. A missing dot or an empty side is an error. Whether the
        // component exists is not checked here.
        const size_t dot = curve.property.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == curve.property.size())
            return problem(n, "unknown property " + curve.property), false;
        curve.kind = CurveProperty::Field;
        curve.component = curve.property.substr(0, dot);
        curve.field = curve.property.substr(dot + 1);
        // Lets value() accept a single number; lists of up to four are let through there by the
        // kind.
        curve.channels = 1;
        return true;
    }

    void curve(const YAML::Node& n, Clip& clip) {
        // Without a property or a key list the whole curve is dropped, whereas a bad key further
        // down costs only that key.
        if (!n.IsMap() || !n["property"] || !n["keys"].IsSequence())
            return problem(n, "a curve has a property and a list of keys");
        ClipCurve curve;
        if (n["path"]) curve.path = n["path"].Scalar();
        if (!property(n["property"], curve)) return;
        Interpolation fallback = Interpolation::Linear;
        // An unknown name is reported and the curve stays linear.
        if (n["interpolation"]) fallback = interpolation(n["interpolation"]).value_or(fallback);
        for (const auto& k : n["keys"]) {
            ClipKey key;
            key.interpolation = fallback;
            YAML::Node time, valueNode;
            // The short form [time, value] takes the curve's interpolation; the map form may set
            // its own.
            if (k.IsSequence() && k.size() == 2) {
                // reset() points the handle at another node, whereas = on a yaml-cpp node can
                // write through to the document.
                time.reset(k[0]);
                valueNode.reset(k[1]);
            } else if (k.IsMap() && k["time"] && k["value"]) {
                time.reset(k["time"]);
                valueNode.reset(k["value"]);
                if (k["interpolation"])
                    key.interpolation = interpolation(k["interpolation"]).value_or(fallback);
            } else {
                problem(k, "a key is [time, value] or {time:, value:}");
                continue;
            }
            auto t = yaml::toValue(time).number();
            if (!t || *t < 0) {
                problem(time, "a key's time is seconds from the start");
                continue;
            }
            key.time = float(*t);
            // value() may replace the interpolation set above with Step, for flags and texts. A
            // curve whose keys all fail is still added, empty.
            if (value(valueNode, curve, key)) curve.keys.push_back(std::move(key));
        }
        // evaluate() searches by halving and needs this order. Stability lets two keys share a
        // time to make a jump: from that time on, the one later in the file leads.
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
        clip.curves.push_back(std::move(curve));
    }

    void event(const YAML::Node& n, Clip& clip) {
        if (!n.IsMap() || !n["time"] || !n["handler"])
            return problem(n, "an event has a time and a handler");
        auto t = yaml::toValue(n["time"]).number();
        // Negative times are refused, as for keys; the event is dropped and the rest of the clip
        // is kept.
        if (!t || *t < 0) return problem(n["time"], "an event's time is seconds from the start");
        ClipEvent e{float(*t), n["handler"].Scalar(), {}};
        if (n["argument"]) e.argument = n["argument"].Scalar();
        clip.events.push_back(std::move(e));
    }

    std::shared_ptr<Clip> read(const YAML::Node& root, std::string name) {
        if (!root.IsMap()) return problem(root, "a clip file is a map"), nullptr;
        auto clip = std::make_shared<Clip>();
        clip->name = std::move(name);
        for (const auto& kv : root) {
            const std::string key = kv.first.Scalar();
            // Reported only, so a misspelt key does not stop the rest from loading.
            if (key != "length" && key != "wrap" && key != "curves" && key != "events")
                problem(kv.first, "unknown key " + key);
        }
        if (const YAML::Node wrap = root["wrap"]) {
            // An unknown mode is reported and leaves the clip at Once.
            const std::string w = wrap.Scalar();
            if (w == "once")
                clip->wrap = WrapMode::Once;
            else if (w == "loop")
                clip->wrap = WrapMode::Loop;
            else if (w == "pingpong")
                clip->wrap = WrapMode::PingPong;
            else if (w == "clampForever")
                clip->wrap = WrapMode::ClampForever;
            else
                problem(wrap, "unknown wrap " + w + " (once, loop, pingpong, clampForever)");
        }
        if (const YAML::Node curves = root["curves"]) {
            if (curves.IsSequence())
                for (const auto& c : curves) curve(c, *clip);
            else
                problem(curves, "curves is a list");
        }
        if (const YAML::Node events = root["events"]) {
            if (events.IsSequence())
                for (const auto& e : events) event(e, *clip);
            else
                problem(events, "events is a list");
        }
        // Events at the same time keep their order in the file.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        // With the last key at 1.5 and the last event at 2, the length is 2. Keys are sorted by
        // now, so the last one of each curve is enough.
        float end = 0;
        for (const auto& c : clip->curves)
            if (!c.keys.empty()) end = std::max(end, c.keys.back().time);
        for (const auto& e : clip->events) end = std::max(end, e.time);
        clip->length = end;
        if (const YAML::Node length = root["length"]) {
            auto l = yaml::toValue(length).number();
            // Replaces the derived length, and may be shorter than it: a clip that plays once then
            // stops before the later keys. A negative or non-numeric value is reported and the
            // derived length stays.
            if (l && *l >= 0)
                clip->length = float(*l);
            else
                problem(length, "length is seconds");
        }
        return clip;
    }

private:
    std::string file_;
    LoadProblems& problems_;
};

}  // namespace

std::shared_ptr<Clip> readClip(const yaml::Document& doc, std::string name,
                               LoadProblems& problems) {
    // The document's own error goes into the same list, so the caller has one place to look when
    // the result is null.
    if (doc.error) {
        problems.push_back(*doc.error);
        return nullptr;
    }
    return ClipReader(doc, problems).read(doc.root, std::move(name));
}

}  // namespace zx
