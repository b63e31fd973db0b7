#pragma once
#include "engine/testing/RefusedCalls.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace engine::testing {

// A built program a test runs as a child process, as a person starts it from a terminal (every
// signal at its default), its output read line by line from a pipe. Every wait has a bound, past
// which the child is killed: a program that hangs fails its test instead of hanging it.
class ChildProgram {
public:
    static constexpr std::chrono::milliseconds kBound{std::chrono::minutes(5)};

    // Runs args[0] with the rest. Its standard output is on the pipe, and its standard error too
    // with `withErrors` (else the error output goes to /dev/null). With `ownGroup` it leads a
    // process group of its own, as a shell's job or a service does, which SignalGroup reaches.
    // With `refused`, the child's calls answer as a filesystem that refuses them does, from before
    // it starts (RefuseCalls).
    explicit ChildProgram(std::vector<std::string> args, bool withErrors = false, bool ownGroup = false,
                          const test::RefusedCalls& refused = {});
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Started() const { return _pid > 0; }
    // The next line of its output, without its newline; none once the output has ended or when
    // no whole line came within `bound`.
    std::optional<std::string> ReadLine(std::chrono::milliseconds bound = kBound);
    // Reads lines until one holds `text`: that line; none as ReadLine.
    std::optional<std::string> ReadUntil(std::string_view text, std::chrono::milliseconds bound = kBound);
    void Signal(int signal) const;
    // To its whole process group (one of its own: see `ownGroup`).
    void SignalGroup(int signal) const;
    // Reads its output to the end and waits for it: its wait status (WIFEXITED, WTERMSIG...); none
    // when it did not end within `bound`, and it is killed.
    std::optional<int> Wait(std::chrono::milliseconds bound = kBound);
    // Sends `signal` (none for 0) and waits: its exit status, -1 when it did not exit by itself.
    int Stop(int signal);
    // Everything it wrote on the pipe so far.
    const std::string& Output() const { return _output; }

private:
    // Reads what the pipe has until `until` or its end; false at its end.
    bool ReadSome(std::chrono::steady_clock::time_point until);

    pid_t _pid = -1;
    int _out = -1;
    std::string _output;
    std::size_t _read = 0; // where the next line begins in _output
};

} // namespace engine::testing
