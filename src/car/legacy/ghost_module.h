// The ghost recorder: records a car's track into the settings store, one text entry per record,
// and replays a stored track onto another car. The record names end in a slot digit 0 to 9.
#pragma once

#include "car/modules/car2d_module_base.h"
#include "platform/scene/event.h"
#include "platform/scene/routine.h"

#include <string>
#include <vector>

namespace game {

/// What a ghost recorder offers.
class IGhostModule {
public:
    virtual ~IGhostModule() = default;
    virtual void StartRecording() = 0;
    virtual void SaveRecord(float seconds) = 0;
    virtual void StartPlay() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

class Car2DGhostModuleBase : public Car2DModuleBase, public IGhostModule {
public:
    static constexpr char kNumberSeparator = ' ';
    static constexpr char kFrameSeparator = '|';

    std::vector<zx::Ref<zx::Object>> Wheels;
    zx::Ref<zx::Object> Body;
    std::string recordName;  ///< The store key; its last character is the slot digit.
    std::string header;      ///< engine turbo body wheels absorbers tuning paint+1 colour
    std::vector<std::string> shadowList;  ///< The recorded frames: "x y angle".
    int i = 0;                            ///< The frame being replayed.
    float rotZ = -10.0f;                  ///< Degrees the wheels turn per replayed frame.
    bool isWrite = false;
    /// Raised when slot 0 is replayed, with the loadout it was recorded with: body, wheels,
    /// turbo, engine, absorbers, the tuning values, paint and colour.
    zx::Event<int, int, int, int, int, std::vector<int>, int, int> GhostSkinEvent;

    void fields(zx::Fields& f) override;

    void Init(std::vector<zx::Ref<zx::Object>> wheels, zx::Object& body, std::string name,
              int engine, int turbo, int bodyType, int wheelsType, int absorbers,
              const std::vector<int>& tuning, int paint, int colour);

    void StartRecording() override;
    void SaveRecord(float seconds) override;
    void StartPlay() override;
    void Pause() override { setModuleEnabled(false); }
    void Resume() override { setModuleEnabled(true); }

    void onModuleInited() override {}

    /// The store key of a slot: the record name with its last character replaced by the digit.
    std::string slotName(int slot) const;

private:
    zx::Routine record();
    zx::Routine saveLater(float seconds);
    zx::Routine replay(std::vector<std::string> frames);
    void save();
};

}  // namespace game
