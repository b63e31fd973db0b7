/*
 * Sends each log line to stderr and to the registered sinks, and lets a LogCapture gather lines
 * through a sink of its own. One mutex guards the shared settings and the sink list, but printing
 * and sinks run after it is released, on the thread that logged. LogCapture therefore guards its
 * entries with a second mutex.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    // Ordered by id, so sinks run in the order they were added.
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool console = true;
    LogLevel minimumConsole = LogLevel::Info;
};
// Never destroyed: statics' destructors at exit still log.
LogState& State()
{
    static auto* state = new LogState;
    return *state;
}
const char* Prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    }
    return "";
}
} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message)
{
    LogEntry entry{level, std::string(message)};
    std::vector<Sink> sinks;
    bool console;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // Copied under the lock and called outside it, so a sink may itself log, or add and remove
        // sinks, without deadlock.
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
        // The switch and the minimum level apply to the console only; sinks get lines of every
        // level.
        console = s.console && level >= s.minimumConsole;
    }
    if (console) std::fprintf(stderr, "%s%s\n", Prefix(level), entry.message.c_str());
    for (auto& sink : sinks) sink(entry);
}

int Log::AddSink(Sink sink)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up and are not handed out again after a removal, so an old id cannot remove a
    // newer sink.
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::SetConsoleEnabled(bool enabled)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

void Log::SetMinimumConsoleLevel(LogLevel level)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minimumConsole = level;
}

LogCapture::LogCapture()
{
    // The sink holds `this`, so the capture has to stay at one address and unregister in its
    // destructor.
    _sinkId = Log::AddSink([this](const LogEntry& e) {
        std::lock_guard lock(_mutex);
        _entries.push_back(e);
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(_sinkId); }

std::vector<LogEntry> LogCapture::Entries() const
{
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<std::string> LogCapture::Lines() const
{
    std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    for (auto& e : _entries) lines.push_back(e.message);
    return lines;
}

// Takes no lock here: Count locks the same non-recursive mutex.
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const
{
    std::lock_guard lock(_mutex);
    for (auto& e : _entries)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view text) const
{
    std::lock_guard lock(_mutex);
    int n = 0;
    for (auto& e : _entries)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

std::string LogCapture::FirstMissingInOrder(const std::vector<std::string>& texts) const
{
    std::lock_guard lock(_mutex);
    size_t at = 0;
    // A line advances `at` by one step at most: for the texts "a" and "b", a single line "a b"
    // matches only "a", and "b" is returned.
    for (auto& e : _entries)
        if (at < texts.size() && e.message.find(texts[at]) != std::string::npos) ++at;
    return at < texts.size() ? texts[at] : std::string();
}

void LogCapture::Clear()
{
    std::lock_guard lock(_mutex);
    _entries.clear();
}

} // namespace engine
