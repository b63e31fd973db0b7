#include "engine/core/StopSignals.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <time.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Only lock-free atomics and the calls POSIX lists as async-signal-safe are used in the handlers.
std::atomic<int> g_received{0};
static_assert(std::atomic<int>::is_always_lock_free);
// When the first came (monotonic nanoseconds), 0 until its handler has noted it.
std::atomic<long long> g_receivedAt{0};
static_assert(std::atomic<long long>::is_always_lock_free);
std::atomic<bool> g_taken{false};
std::atomic<void (*)()> g_whileNoting{nullptr};
static_assert(std::atomic<void (*)()>::is_always_lock_free);
unsigned g_bound = StopSignals::kBoundSeconds;
long long g_sameStopNs = StopSignals::kSameStopMs * 1'000'000LL;
char g_overdue[160];
std::size_t g_overdueSize = 0;

void Say(const char* text, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        size -= std::size_t(n);
    }
}

long long MonotonicNs()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::max(1LL, now.tv_sec * 1'000'000'000LL + now.tv_nsec);
}

extern "C" void OnStopSignal(int signal)
{
    const int saved = errno;
    const long long now = MonotonicNs();
    int none = 0;
    if (g_received.compare_exchange_strong(none, signal)) {
        if (auto seam = g_whileNoting.load()) seam();
        g_receivedAt.store(now);
        // The bound runs from the signal, so a frame thread that never gets to notice it is bounded too.
        ::alarm(g_bound);
        errno = saved;
        return;
    }
    // A signal to the process and then to its group, handled as the first is being noted (on
    // another thread) or a moment after it: the same stop, whichever signal it is.
    const long long first = g_receivedAt.load();
    if (first == 0 || now - first < g_sameStopNs) {
        errno = saved;
        return;
    }
    static constexpr char line[] = "[warning] A second stop signal: the app ends at once\n";
    Say(line, sizeof line - 1);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    // Delivered, by its default action, once this handler returns.
    ::raise(signal);
    errno = saved;
}

extern "C" void OnStopOverdue(int)
{
    Say(g_overdue, g_overdueSize);
    ::_exit(1);
}

const char* NameOf(int signal)
{
    switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    }
    return "a stop signal";
}

} // namespace

void StopSignals::Install(int boundSeconds, int sameStopMs)
{
    g_bound = unsigned(boundSeconds > 0 ? boundSeconds : 1);
    g_sameStopNs = std::max(0, sameStopMs) * 1'000'000LL;
    const int size = std::snprintf(g_overdue, sizeof g_overdue,
                                   "[error] The app did not end within %u s of the stop signal: it ends now, "
                                   "without the saves it had not yet written\n",
                                   g_bound);
    g_overdueSize = size > 0 ? std::min(std::size_t(size), sizeof g_overdue - 1) : 0;

    struct sigaction overdue {};
    overdue.sa_handler = OnStopOverdue;
    sigemptyset(&overdue.sa_mask);
    ::sigaction(SIGALRM, &overdue, nullptr);

    struct sigaction stop {};
    stop.sa_handler = OnStopSignal;
    sigemptyset(&stop.sa_mask);
    // Other threads' system calls go on as if nothing happened; only the frame loop looks.
    stop.sa_flags = SA_RESTART;
    for (int signal : kStopSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &stop, nullptr);
    }
}

void StopSignals::SetWhileNoting(void (*seam)()) { g_whileNoting.store(seam); }

int StopSignals::BoundSeconds() { return int(g_bound); }

int StopSignals::Received() { return g_received.load(); }

bool StopSignals::TakeStop()
{
    const int signal = g_received.load();
    if (signal == 0 || g_taken.exchange(true)) return false;
    Log::Info(std::string("Stopping on ") + NameOf(signal) + ": the app quits once its saves are written");
    return true;
}

} // namespace engine
