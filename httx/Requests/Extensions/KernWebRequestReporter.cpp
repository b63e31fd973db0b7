/*
 * Pushes transfer progress to listeners: a request and its sink are registered under an id, and a
 * callback in the engine's FixedUpdate phase polls the table and calls the sinks that are still
 * alive. The table is process-wide while the callback belongs to one engine, so adding an entry
 * also installs the callback.
 */
#include "httx/Requests/Extensions/KernWebRequestReporter.h"

#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"

namespace Httx::Requests::Extensions {

namespace {
// The engine the step is installed in: a new engine (a restart) needs it again.
struct ReporterInstallation {
    explicit ReporterInstallation(engine::Engine& e)
        : engine(e), hook(e.AddPhaseCallback(engine::FramePhase::FixedUpdate, [] { KernWebRequestReporter::UpdateFunctionImpl(); }))
    {
    }
    ~ReporterInstallation() { engine.RemovePhaseCallback(hook); }
    engine::Engine& engine;
    int hook;
};
} // namespace

std::map<std::string, std::shared_ptr<KernWebRequestReporter::ReporterWrapper>>& KernWebRequestReporter::Reporters()
{
    static std::map<std::string, std::shared_ptr<ReporterWrapper>> reporters;
    return reporters;
}

void KernWebRequestReporter::Initialize()
{
    if (!engine::Engine::HasCurrent()) return;
    engine::Engine::Current().Service<ReporterInstallation>();
}

bool KernWebRequestReporter::IsInitialized()
{
    return engine::Engine::HasCurrent() && engine::Engine::Current().FindService<ReporterInstallation>() != nullptr;
}

void KernWebRequestReporter::AddReporterRef(const std::string& id, std::shared_ptr<ReporterWrapper> wrapper)
{
    // Without a current engine this does nothing: the entry is stored all the same, but is not
    // polled until the step gets installed.
    Initialize();
    Reporters()[id] = std::move(wrapper);
}

void KernWebRequestReporter::RemoveReporterRef(const std::string& id)
{
    auto found = Reporters().find(id);
    if (found == Reporters().end()) return;
    found->second.reset();
    Reporters().erase(found);
}

std::size_t KernWebRequestReporter::Count() { return Reporters().size(); }

void KernWebRequestReporter::UpdateFunctionImpl()
{
    // A sink may remove its own entry while it is told: walk a copy.
    auto entries = Reporters();
    // The copy shares ownership of the wrappers, so an entry removed by an earlier sink is still
    // told in this step.
    for (auto& [id, wrapper] : entries) {
        if (!wrapper || !wrapper->Request()) continue;
        auto sink = wrapper->ProgressReference().lock();
        if (!sink || !*sink) continue;
        auto& request = *wrapper->Request();
        // With an upload handler present only the upload fraction is reported, even while the
        // response is coming in.
        float progress = request.GetUploadHandler() ? request.UploadProgress() : request.DownloadProgress();
        (*sink)(progress);
    }
}

} // namespace Httx::Requests::Extensions
