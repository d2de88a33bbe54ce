// The log: plain text lines with a level, sent to every installed sink.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace zx {

enum class LogLevel { Info, Warning, Error };

namespace log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Writes one line to every sink (stderr when none is installed).
void write(LogLevel level, std::string_view text);

/// Installs a sink and returns its id; errors are also counted for the driver and the tests.
int addSink(Sink sink);
void removeSink(int id);

/// Errors logged since the start or the last reset.
int errorCount();
void resetErrorCount();

/// Silences the default stderr output while sinks are installed (the driver keeps its own).
void setEcho(bool echo);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace log
}  // namespace zx
