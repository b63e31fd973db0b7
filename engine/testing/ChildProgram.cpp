/*
 * Runs a child with its output on a pipe, started by posix_spawn, or by a fork and exec when calls
 * are to be refused. ReadSome alone reads the pipe; the line readers and Wait loop over it until a
 * deadline fixed on entry. A positive _pid is a child not yet reaped and a non-negative _out a
 * pipe not yet at its end; each goes back to -1 when done with, so later calls leave it alone.
 */
#include "engine/testing/ChildProgram.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine::testing {

namespace {

// As posix_spawn starts it, with the refused calls in force before it starts: only calls that are
// safe between a fork and an exec.
pid_t StartRefusing(std::vector<char*>& argv, int out, bool withErrors, bool ownGroup, const test::RefusalFilter& filter)
{
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t pid = ::fork();
    if (pid != 0) {
        if (null >= 0) ::close(null);
        return pid;
    }
    ::dup2(out, STDOUT_FILENO);
    ::dup2(withErrors ? out : null, STDERR_FILENO);
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    for (int s = 1; s < NSIG; ++s) ::sigaction(s, &plain, nullptr);
    // Unblocked only after the handlers are reset, so a pending signal cannot run one of the
    // parent's handlers here.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (ownGroup) ::setpgid(0, 0);
    // Installed last, so the setup above runs unfiltered. A failure here or in the exec shows only
    // as exit status 126 or 127: the fork has already succeeded.
    if (filter.Install() != 0) ::_exit(126);
    ::execve(argv[0], argv.data(), environ);
    ::_exit(127);
}

} // namespace

ChildProgram::ChildProgram(std::vector<std::string> args, bool withErrors, bool ownGroup, const test::RefusedCalls& refused)
{
    int fds[2];
    // Close-on-exec keeps both ends out of the started program; the copies dup2 makes on the
    // standard streams do not carry the flag.
    if (args.empty() || ::pipe2(fds, O_CLOEXEC) != 0) return;
    if (refused.Any()) {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const test::RefusalFilter filter(refused);
        _pid = StartRefusing(argv, fds[1], withErrors, ownGroup, filter);
        if (_pid < 0) _pid = -1;
        ::close(fds[1]);
        _out = fds[0];
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    if (withErrors) posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    else posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // What the test's own runner ignored or blocked (a background job ignores SIGINT) is not the
    // child's: it starts as from a terminal.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (ownGroup) {
        posix_spawnattr_setpgroup(&attributes, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&attributes, flags);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&_pid, argv[0], &actions, &attributes, argv.data(), environ) != 0) _pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    // With the parent's write end closed, the read can report the end of the output.
    _out = fds[0];
}

ChildProgram::~ChildProgram()
{
    if (_pid > 0) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
    if (_out >= 0) ::close(_out);
}

bool ChildProgram::ReadSome(std::chrono::steady_clock::time_point until)
{
    if (_out < 0) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd ready{_out, POLLIN, 0};
    // A deadline already past becomes 0, since poll takes a negative timeout as no limit.
    const int n = ::poll(&ready, 1, int(std::max<long long>(0, left.count())));
    if (n < 0) return errno == EINTR;
    // True means only that the output has not ended, not that bytes came; callers check the
    // deadline themselves.
    if (n == 0) return true;
    char buffer[4096];
    const ssize_t got = ::read(_out, buffer, sizeof buffer);
    if (got < 0) return errno == EINTR || errno == EAGAIN;
    if (got == 0) {
        ::close(_out);
        _out = -1;
        return false;
    }
    _output.append(buffer, std::size_t(got));
    return true;
}

std::optional<std::string> ChildProgram::ReadLine(std::chrono::milliseconds bound)
{
    const auto until = std::chrono::steady_clock::now() + bound;
    for (;;) {
        // With "ab\ncd" buffered, this returns "ab" and moves _read to 3; "cd" waits for its
        // newline. Lines already buffered are returned even past the deadline.
        const auto end = _output.find('\n', _read);
        if (end != std::string::npos) {
            std::string line = _output.substr(_read, end - _read);
            _read = end + 1;
            return line;
        }
        if (std::chrono::steady_clock::now() >= until || !ReadSome(until)) return std::nullopt;
    }
}

std::optional<std::string> ChildProgram::ReadUntil(std::string_view text, std::chrono::milliseconds bound)
{
    const auto until = std::chrono::steady_clock::now() + bound;
    for (;;) {
        // The lines share one bound: each gets only the time the earlier ones left.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        auto line = ReadLine(std::max(left, std::chrono::milliseconds(0)));
        if (!line || line->find(text) != std::string::npos) return line;
    }
}

void ChildProgram::Signal(int signal) const
{
    if (_pid > 0) ::kill(_pid, signal);
}

void ChildProgram::SignalGroup(int signal) const
{
    // A negative pid addresses the group whose id is the child's pid, which exists when the child
    // leads its own.
    if (_pid > 0) ::kill(-_pid, signal);
}

std::optional<int> ChildProgram::Wait(std::chrono::milliseconds bound)
{
    if (_pid <= 0) return std::nullopt;
    const auto until = std::chrono::steady_clock::now() + bound;
    // Its output ends when it does.
    while (_out >= 0 && std::chrono::steady_clock::now() < until) ReadSome(until);
    if (_out >= 0) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
        return std::nullopt;
    }
    int status = 0;
    const pid_t reaped = ::waitpid(_pid, &status, 0);
    // Once reaped, the pid may be given to another process, so it must not be signalled again.
    _pid = -1;
    if (reaped < 0) return std::nullopt;
    return status;
}

int ChildProgram::Stop(int signal)
{
    if (signal) Signal(signal);
    const auto status = Wait();
    // An exit with 3 gives 3; a death by signal or a missed bound gives -1.
    return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

} // namespace engine::testing
