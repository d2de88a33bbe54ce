/*
 * Records a body's pose at each physics step as text and plays such a record back. Init() must
 * come first, because it supplies the body, the record name and the header that save() writes
 * before the frames. Recording fills shadowList until the body is gone or SaveRecord() stores it;
 * StartPlay() reads the text back, announces the ghost's look and hands the frames to replay().
 * Both loops idle while the module is disabled.
 */
#include "car/legacy/ghost_module.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/settings_store.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace game {
namespace {

zx::SettingsStore& store() {
    return zx::engine().system<zx::SettingsStore>();
}

// std::fmod keeps the sign of its input, so -450 gives -90 and then 270.
float angle360(float degrees) {
    const float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

}  // namespace

void Car2DGhostModuleBase::fields(zx::Fields& f) {
    f("Wheels", Wheels)("Body", Body)("recordName", recordName)("header", header)("i", i)(
        "rotZ", rotZ)("isWrite", isWrite);
}

void Car2DGhostModuleBase::Init(std::vector<zx::Ref<zx::Object>> wheels, zx::Object& body,
                                std::string name, int engine, int turbo, int bodyType,
                                int wheelsType, int absorbers, const std::vector<int>& tuning,
                                int paint, int colour) {
    Wheels = std::move(wheels);
    Body = body;
    recordName = std::move(name);
    std::string digits;
    // Each value is written one higher, as a single digit, so it must lie between -1 and 8. The
    // values -1, 0 and 2 become "013", and StartPlay() subtracts 1 again.
    for (int t : tuning) digits += std::to_string(t + 1);
    header = fmt::format("{} {} {} {} {} {} {} {}", engine, turbo, bodyType, wheelsType, absorbers,
                         digits, paint + 1, colour);
    setModuleInited(true);
}

// The last character is replaced, not appended to: "run0" with slot 3 gives "run3". The slot must
// be 0 to 9 to give a digit.
std::string Car2DGhostModuleBase::slotName(int slot) const {
    if (recordName.empty()) return {};
    std::string name = recordName;
    name.back() = char('0' + slot);
    return name;
}

void Car2DGhostModuleBase::StartRecording() {
    setModuleEnabled(true);
    if (recordName.empty()) return;
    isWrite = true;
    start(record());
}

zx::Routine Car2DGhostModuleBase::record() {
    for (;;) {
        co_await zx::nextPhysicsStep();
        if (!moduleEnabled()) continue;
        // Losing the body ends the recording and stores what has been gathered so far.
        if (!Body) {
            save();
            co_return;
        }
        const zx::Vec2 p = Body->position();
        shadowList.push_back(
            fmt::format("{:.2f} {:.2f} {:.0f}", p.x, p.y, angle360(Body->rotation())));
    }
}

void Car2DGhostModuleBase::SaveRecord(float seconds) {
    start(saveLater(seconds));
}

zx::Routine Car2DGhostModuleBase::saveLater(float seconds) {
    // Recording goes on during this wait, so those frames are saved too.
    co_await zx::seconds(seconds);
    save();
}

void Car2DGhostModuleBase::save() {
    if (shadowList.empty() || recordName.empty()) return;
    // All ten slots are cleared because StartPlay() takes the lowest one present, and an older
    // record could otherwise win. The text is then stored under recordName itself, which is found
    // again only if it ends in a digit.
    for (int slot = 0; slot <= 9; ++slot) store().remove(slotName(slot));
    std::string text = header;
    text += kNumberSeparator;
    for (const std::string& frame : shadowList) (text += frame) += kFrameSeparator;
    store().setString(recordName, text);
}

void Car2DGhostModuleBase::StartPlay() {
    setModuleEnabled(true);
    int slot = 0;
    while (slot <= 9 && !store().has(slotName(slot))) ++slot;
    if (slot > 9 || recordName.empty()) return;
    std::vector<std::string> frames;
    std::stringstream text(store().getString(slotName(slot)));
    for (std::string frame; std::getline(text, frame, kFrameSeparator);)
        if (!frame.empty()) frames.push_back(frame);
    if (frames.empty()) return;
    // The header stands before the first frame: eight numbers.
    std::istringstream first(frames.front());
    int engine = 0, turbo = 0, body = 0, wheels = 0, absorbers = 0, paint = 0, colour = 0;
    std::string tuning;
    // The tuning digits are read as a string, which keeps their leading zeros.
    if (!(first >> engine >> turbo >> body >> wheels >> absorbers >> tuning >> paint >> colour)) {
        zx::log::warn("Ghost record {} has no header", slotName(slot));
        return;
    }
    std::string rest;
    // What follows the header in the first piece is the first frame, so it is put back without the
    // header.
    std::getline(first >> std::ws, rest);
    frames.front() = rest;
    if (slot == 0 && GhostSkinEvent.count() > 0) {
        std::vector<int> values;
        for (char c : tuning)
            if (c >= '0' && c <= '9') values.push_back(c - '0' - 1);
        zx::log::info("Ghost color {}", colour);
        // The event's argument order differs from the header's: body and wheels come before turbo
        // and engine.
        GhostSkinEvent(body, wheels, turbo, engine, absorbers, values, paint, colour);
    }
    i = 0;
    start(replay(std::move(frames)));
}

zx::Routine Car2DGhostModuleBase::replay(std::vector<std::string> frames) {
    const int count = int(frames.size());
    for (;;) {
        co_await zx::nextPhysicsStep();
        if (!moduleEnabled() || !Body || i >= count) continue;
        std::istringstream frame(frames[size_t(i)]);
        float x = 0, y = 0, angle = 0;
        // A frame that cannot be read leaves the body where it is, while the wheels and the index
        // carry on.
        if (frame >> x >> y >> angle) {
            Body->setPosition({x, y});
            Body->setRotation(angle);
        }
        // The angle comes from the frame number rather than adding up, so the wheels stand still
        // once i stops.
        for (auto& wheel : Wheels)
            if (wheel) wheel->setLocalRotation(rotZ * float(i));
        // The index stops ten short of the end: with 100 frames it stays at 90 and that pose is
        // set again each step. With ten frames or fewer it stays at 0.
        if (i < count - 10) ++i;
    }
}

ZX_COMPONENT(Car2DGhostModuleBase);

}  // namespace game
