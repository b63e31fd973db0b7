#include "apptoolkit/analytics/SkylogExtensions.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace KernUtils::SkylogAnalytics {

namespace {
struct EventSink {
    SkylogExtensions::Sink sink;
};
EventSink& Current() { return engine::Engine::Current().Service<EventSink>(); }
} // namespace

void SkylogExtensions::SendEventWithLog(const std::string& name, const Parameters& parameters)
{
    DebugLogEvent(name, parameters);
    if (auto& sink = Current().sink) sink(name, parameters);
}

void SkylogExtensions::DebugLogEvent(const std::string& name, const Parameters& parameters)
{
    std::string line = "[SKYLOG] Event: " + name;
    for (const auto& [key, value] : parameters) line += "\nParameter: " + key + ", Value: " + value;
    engine::Log::Info(line);
}

void SkylogExtensions::SetSink(Sink sink) { Current().sink = std::move(sink); }

} // namespace KernUtils::SkylogAnalytics
