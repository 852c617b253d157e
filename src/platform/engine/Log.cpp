/*
 * Sends each log line to stderr while echo is on, then to the log file while one is open, then to
 * the listeners in id order. Info and Error both go through Write, and the file, echo flag and
 * listeners live in one State reached through S(). Both outputs are flushed after each line, so
 * the last lines are not left sitting in a buffer.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <ctime>
#include <map>

namespace engine::Log {
namespace {

struct State {
    FILE* file = nullptr;
    bool echo = true;
    int nextId = 1;
    std::map<int, Listener> listeners;
};

// Built on first use, so static initializers in other source files can already log.
State& S() {
    static State s;
    return s;
}

}  // namespace

void Write(LogLevel level, const std::string& text) {
    State& s = S();
    const char* tag = level == LogLevel::Error ? "error" : "info";
    if (s.echo) {
        std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
        std::fflush(stderr);
    }
    if (s.file) {
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        std::fprintf(s.file, "%s [%s] %s\n", stamp, tag, text.c_str());
        std::fflush(s.file);
    }
    // Copy so a listener may remove itself.
    auto listeners = s.listeners;
    for (auto& [id, l] : listeners) l(level, text);
}

void Info(const std::string& text) {
    Write(LogLevel::Info, text);
}
void Error(const std::string& text) {
    Write(LogLevel::Error, text);
}

bool OpenFile(const std::string& path) {
    // Closes the earlier file first, or its handle would be lost. If fopen then fails, file stays
    // null and Write skips it.
    CloseFile();
    S().file = std::fopen(path.c_str(), "a");
    return S().file != nullptr;
}

void CloseFile() {
    if (S().file) std::fclose(S().file);
    S().file = nullptr;
}

void SetEcho(bool on) {
    S().echo = on;
}

int AddListener(Listener listener) {
    int id = S().nextId++;
    S().listeners[id] = std::move(listener);
    return id;
}

void RemoveListener(int id) {
    S().listeners.erase(id);
}

}  // namespace engine::Log
