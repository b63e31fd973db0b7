#include "engine/platform/AnalyticsClient.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"

#include <algorithm>
#include <utility>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

const char* ToString(AnalyticsDependencyStatus status)
{
    switch (status) {
    case AnalyticsDependencyStatus::Available: return "Available";
    case AnalyticsDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case AnalyticsDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case AnalyticsDependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case AnalyticsDependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case AnalyticsDependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case AnalyticsDependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case AnalyticsDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

AnalyticsClient::AnalyticsClient(Engine& engine)
    : _engine(engine), _logPath(Application::PersistentDataPath() / LogFileName)
{
    _hook = _engine.AddPhaseCallback(FramePhase::Update, [this] {
        auto due = std::move(_nextFrame);
        _nextFrame.clear();
        for (auto& f : due) f();
    });
}

AnalyticsClient::~AnalyticsClient() { _engine.RemovePhaseCallback(_hook); }

AnalyticsClient& AnalyticsClient::Instance() { return Engine::Current().Service<AnalyticsClient>(); }

Task<AnalyticsDependencyStatus> AnalyticsClient::CheckAndFixDependenciesAsync()
{
    TaskCompletionSource<AnalyticsDependencyStatus> source;
    auto status = _dependencyStatus;
    _nextFrame.push_back([source, status]() mutable { source.TrySetResult(status); });
    return source.GetTask();
}

void AnalyticsClient::SetAnalyticsCollectionEnabled(bool enabled)
{
    if (_collection == enabled) return;
    _collection = enabled;
    Log::Info(std::string("Analytics: collection ") + (enabled ? "enabled" : "disabled"));
}

bool AnalyticsClient::IsValidName(const std::string& name)
{
    if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

void AnalyticsClient::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    if (!_collection) return;
    if (!IsValidName(name)) {
        Log::Warning("Analytics: event name \"" + name + "\" breaks the naming rule; event dropped");
        return;
    }
    AnalyticsEvent event{name, {}, std::chrono::system_clock::now()};
    for (const auto& p : parameters) {
        if (!IsValidName(p.name)) {
            Log::Warning("Analytics: parameter \"" + p.name + "\" of \"" + name + "\" breaks the naming rule; dropped");
            continue;
        }
        event.parameters.push_back(p);
    }
    _events.push_back(event);
    Append(event);
}

void AnalyticsClient::Append(const AnalyticsEvent& event)
{
    nlohmann::json parameters = nlohmann::json::object();
    for (const auto& p : event.parameters) std::visit([&](const auto& v) { parameters[p.name] = v; }, p.value);
    nlohmann::json line = {
        {"time", std::chrono::duration_cast<std::chrono::milliseconds>(event.time.time_since_epoch()).count()},
        {"name", event.name},
        {"parameters", std::move(parameters)}};
    std::error_code ec;
    Files::MakeFolders(_logPath.parent_path(), ec);
    // The trim writes the log anew through a temporary: one that a kill left behind goes.
    if (!std::exchange(_leftTrimsRemoved, true)) Files::RemoveTemporaries(_logPath);
    // An append-only log: a torn last line after a crash costs one event, nothing else. A pipe
    // or a folder in its place is not waited on: the event stays in memory only. A link there is
    // set aside with its line, never appended through.
    const auto opened = Files::OpenForAppend(_logPath, "Analytics", false);
    bool ok = opened.IsOpen();
    off_t size = 0;
    if (ok) {
        ok = Files::AppendAll(opened.fd, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
        struct stat st {};
        if (::fstat(opened.fd, &st) == 0) size = st.st_size;
        ok = Files::CloseFile(opened.fd) && ok;
    }
    if (ok && std::uint64_t(size) > _logCap) Trim();
    if (!ok && !_logFailed) {
        _logFailed = true;
        if (opened.outcome == Files::Opened::Outcome::Refused)
            Log::Error("Analytics: " + _logPath.string() + " is " + opened.reason + "; events are not written to it");
        else Log::Error("Analytics: could not write " + _logPath.string());
    }
}

void AnalyticsClient::Trim()
{
    // Nothing reads the log back: past its cap it keeps the newest half, whole lines only, and
    // is replaced in one step so a crash leaves the old log or the trimmed one. Only that half
    // is read, however large an older log grew.
    const auto opened = Files::OpenChecked(_logPath, O_RDONLY, 0, {});
    if (!opened.IsOpen()) return;
    struct stat st {};
    std::string tail;
    bool read = ::fstat(opened.fd, &st) == 0;
    const auto keep = std::min<std::uint64_t>(_logCap / 2, read ? std::uint64_t(st.st_size) : 0);
    if (read && keep < std::uint64_t(st.st_size)) {
        // One byte before the kept part too, to tell whether it begins at a line's start.
        tail.resize(std::size_t(keep) + 1);
        const off_t from = off_t(std::uint64_t(st.st_size) - keep - 1);
        std::size_t done = 0;
        while (read && done < tail.size()) {
            const ssize_t n = ::pread(opened.fd, tail.data() + done, tail.size() - done, from + off_t(done));
            if (n < 0 && errno == EINTR) continue;
            read = n > 0;
            if (read) done += std::size_t(n);
        }
    } else {
        read = false;
    }
    Files::CloseFile(opened.fd);
    if (!read) return;
    const auto start = tail.find('\n');
    const std::string_view kept = start == std::string::npos ? std::string_view() : std::string_view(tail).substr(start + 1);
    if (!Files::WriteReplacing(_logPath, kept)) Log::Warning("Analytics: could not trim " + _logPath.string());
}

} // namespace engine
