// The platform log: two levels, info and error. Lines go to stderr and, once a data folder
// is known, to "intercity.log" there. Listeners (the play-script runner, the debug overlay)
// see every line.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Error };

namespace Log {

void Info(const std::string& text);
void Error(const std::string& text);
void Write(LogLevel level, const std::string& text);

// Opens (appends to) the log file; lines written before this are kept only on stderr.
bool OpenFile(const std::string& path);
void CloseFile();
// Lines on stderr can be turned off (benchmarks, quiet test runs); the file still gets them.
void SetEcho(bool on);

using Listener = std::function<void(LogLevel, const std::string&)>;
// Returns an id for RemoveListener.
int AddListener(Listener listener);
void RemoveListener(int id);

}  // namespace Log

}  // namespace engine
