/*
 * Turns a content fault into one log line and passes it to whoever listens on the running engine.
 * Both Report overloads end in the scene one, which builds the line, logs it and calls Notify.
 * Listeners and the scene namer live in a service of the engine, so they belong to that engine and
 * not to the process.
 */
#include "engine/core/ContentFaults.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <map>

namespace engine {
namespace {

// The listeners of one engine.
struct ContentFaultListeners {
    // Keyed by rising ids, so listeners are told in the order they were added.
    std::map<int, ContentFaults::Listener> listeners;
    int next = 1;
    std::function<std::string(const Scene*)> namer;
};

} // namespace

void ContentFaults::Report(const SceneObject* owner, std::string_view where, std::string_view field, std::string_view what)
{
    Report(owner ? owner->GetScene() : nullptr, where, field, what);
}

void ContentFaults::Report(const Scene* scene, std::string_view where, std::string_view field, std::string_view what)
{
    std::string line = "Content fault: ";
    // The file name is optional: without an engine, scene, namer or a non-empty name the line goes
    // out without it.
    if (Engine::HasCurrent() && scene)
        if (auto* service = Engine::Current().FindService<ContentFaultListeners>(); service && service->namer)
            if (std::string file = service->namer(scene); !file.empty()) line += file + ": ";
    line += std::string(where) + ": ";
    if (!field.empty()) line += std::string(field) + ": ";
    line += what;
    Log::Error(line);
    Notify(scene, line);
}

void ContentFaults::SetSceneNamer(std::function<std::string(const Scene* scene)> namer)
{
    Engine::Current().Service<ContentFaultListeners>().namer = std::move(namer);
}

void ContentFaults::Notify(const Scene* scene, const std::string& line)
{
    if (!Engine::HasCurrent()) return;
    auto* service = Engine::Current().FindService<ContentFaultListeners>();
    if (!service) return;
    // A copy: a listener may remove itself (or others) while it is told.
    auto listeners = service->listeners;
    // The live map is asked again before each call, so a listener removed by an earlier one is not
    // called; one added meanwhile is first told of the next fault.
    for (auto& [id, listener] : listeners)
        if (service->listeners.contains(id)) listener(scene, line);
}

int ContentFaults::AddListener(Listener listener)
{
    auto& service = Engine::Current().Service<ContentFaultListeners>();
    const int id = service.next++;
    service.listeners.emplace(id, std::move(listener));
    return id;
}

void ContentFaults::RemoveListener(int id)
{
    // Removal after the engine has gone does nothing, whereas AddListener and SetSceneNamer throw
    // without an engine.
    if (!Engine::HasCurrent()) return;
    if (auto* service = Engine::Current().FindService<ContentFaultListeners>()) service->listeners.erase(id);
}

} // namespace engine
