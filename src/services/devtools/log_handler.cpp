/*
 * While enabled, listens to the engine's log through a sink, stores each message in allLogs and
 * then calls the handler set for its kind. HandleLog can also be called directly with a kind and a
 * stack trace of the caller's choice.
 */
#include "services/devtools/log_handler.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace game {

void LogHandler::onEnable() {
    sink_ = zx::log::addSink([this](zx::LogLevel level, std::string_view text) {
        // The sink yields three kinds only, with an empty stack trace; any level other than Error
        // or Warning becomes Log.
        const LogType type = level == zx::LogLevel::Error     ? LogType::Error
                             : level == zx::LogLevel::Warning ? LogType::Warning
                                                              : LogType::Log;
        HandleLog(text, {}, type);
    });
}

void LogHandler::onDisable() {
    // The sink captures this, so it must not outlive the enabled component; 0 means none is
    // registered.
    if (sink_) zx::log::removeSink(sink_);
    sink_ = 0;
}

void LogHandler::HandleLog(std::string_view message, std::string_view stackTrace, LogType type) {
    allLogs.push_back({std::string(message), std::string(stackTrace), type});
    const Log& log = allLogs.back();
    const Handler* handler = nullptr;
    switch (type) {
        case LogType::Error:
            handler = &OnError;
            break;
        case LogType::Assert:
            handler = &OnAssert;
            break;
        case LogType::Warning:
            handler = &OnWarning;
            break;
        case LogType::Log:
            handler = &OnLog;
            break;
        case LogType::Exception:
            handler = &OnException;
            break;
    }
    // Handlers are optional, and calling an empty std::function would throw.
    if (handler && *handler) (*handler)(log);
}

// Returns copies in order of arrival, which later messages do not change.
std::vector<LogHandler::Log> LogHandler::GetAllLogs(LogType type) const {
    std::vector<Log> out;
    for (const Log& l : allLogs)
        if (l.type == type) out.push_back(l);
    return out;
}

std::string_view LogHandler::typeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

ZX_COMPONENT(LogHandler);

}  // namespace game
