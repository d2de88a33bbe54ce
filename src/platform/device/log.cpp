/*
 * Keeps one log state for the whole process; write counts errors, echoes to stderr and then calls
 * the sinks in order of their ids.
 */
#include "platform/device/log.h"

#include <cstdio>
#include <map>

namespace zx::log {
namespace {

struct State {
    std::map<int, Sink> sinks;
    int nextId = 1;
    int errors = 0;
    bool echo = true;
};

State& state() {
    static State s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void write(LogLevel level, std::string_view text) {
    State& s = state();
    if (level == LogLevel::Error) ++s.errors;
    // A string_view need not end in a null, so its length is passed along.
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", prefix(level), int(text.size()), text.data());
    // A sink may remove itself while it runs.
    auto sinks = s.sinks;
    // Runs over the copy, so a sink added meanwhile starts with the next line, and one removed
    // meanwhile may still get this one.
    for (auto& [id, sink] : sinks) sink(level, text);
}

int addSink(Sink sink) {
    State& s = state();
    s.sinks.emplace(s.nextId, std::move(sink));
    // Ids are not reused after removal, so an old id cannot remove a newer sink.
    return s.nextId++;
}

void removeSink(int id) {
    state().sinks.erase(id);
}
int errorCount() {
    return state().errors;
}
void resetErrorCount() {
    state().errors = 0;
}
void setEcho(bool echo) {
    state().echo = echo;
}

}  // namespace zx::log
