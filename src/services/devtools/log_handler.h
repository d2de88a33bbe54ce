// Collects the engine's log messages by kind and hands each to the handler of its kind.
#pragma once

#include "platform/scene/component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LogHandler : public zx::Component {
public:
    /// The kinds of the engine's log, in their order.
    enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

    struct Log {
        std::string message;
        std::string stackTrace;
        LogType type = LogType::Log;
    };
    using Handler = std::function<void(const Log&)>;

    Handler OnError, OnAssert, OnWarning, OnLog, OnException;
    std::vector<Log> allLogs;

    void onEnable() override;
    void onDisable() override;

    void HandleLog(std::string_view message, std::string_view stackTrace, LogType type);
    std::vector<Log> GetAllLogs() const { return allLogs; }
    std::vector<Log> GetAllLogs(LogType type) const;

    /// "Error", "Assert", "Warning", "Log" or "Exception".
    static std::string_view typeName(LogType type);

private:
    int sink_ = 0;
};

}  // namespace game
