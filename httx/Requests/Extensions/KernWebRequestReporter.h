#pragma once
#include "httx/Requests/IRequest.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Engine;
class WebRequest;
} // namespace engine

namespace Httx::Requests::Extensions {

// Feeds the progress sinks of running requests once per fixed-rate engine step, on the frame
// thread.
class KernWebRequestReporter {
public:
    class ReporterWrapper {
    public:
        ReporterWrapper(ProgressRef progressRef, std::shared_ptr<engine::WebRequest> request)
            : _progressRef(std::move(progressRef)), _request(std::move(request))
        {
        }
        const ProgressRef& ProgressReference() const { return _progressRef; }
        const std::shared_ptr<engine::WebRequest>& Request() const { return _request; }

    private:
        ProgressRef _progressRef;
        std::shared_ptr<engine::WebRequest> _request;
    };

    // Names the reporter's step in the engine's loop.
    struct HttxKernWebRequestReporterFixedUpdate {};

    // Installs the step in the fixed-rate phase of the current engine; once per engine.
    static void Initialize();
    static void AddReporterRef(const std::string& id, std::shared_ptr<ReporterWrapper> wrapper);
    static void RemoveReporterRef(const std::string& id);
    static void UpdateFunctionImpl();
    static bool IsInitialized();
    static std::size_t Count();

private:
    static std::map<std::string, std::shared_ptr<ReporterWrapper>>& Reporters();
};

} // namespace Httx::Requests::Extensions
