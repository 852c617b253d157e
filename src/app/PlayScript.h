// Play scripts: the automation interface. A text file of commands, one a line, that drives the
// game headless and checks what it does. Output: "ok N: ..." or "not ok N: ...: got ..." per
// check, and "N passed, M failed" last.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct ScriptLine {
    int number = 0;
    std::string text;                // as written, comment stripped
    std::vector<std::string> words;  // quoted words keep their quotes
};

// Splits a script into command lines. Throws ScriptError on an unterminated string.
std::vector<ScriptLine> ParseScript(const std::string& text, const std::string& file);

struct ScriptError {
    std::string file;
    int line;
    std::string why;
};

class PlayScriptRunner {
public:
    PlayScriptRunner(std::ostream& out, std::string file);
    ~PlayScriptRunner();
    // Runs every line; returns the exit code (0 all passed, 1 a check failed, 2 script error).
    int Run(const std::vector<ScriptLine>& lines);
    int passed() const { return passed_; }
    int failed() const { return failed_; }

private:
    struct Impl;
    Impl* impl_;
    int passed_ = 0, failed_ = 0;
};

}  // namespace app
