/*
 * Holds the registered variables and the named actions in two lists behind one mutex. Lookups and
 * listings copy what they need under the lock, while setting a variable and running an action
 * happen after it is released.
 */
#include "engine/platform/DeveloperConsole.h"

#include "engine/core/Log.h"
#include "engine/platform/ConsoleBoolVariable.h"

#include <algorithm>

namespace engine {

DeveloperConsole& DeveloperConsole::Default()
{
    // Built on the first call, so it is ready even for a caller that runs during static
    // initialization.
    static DeveloperConsole console;
    return console;
}

// Stores the bare pointer without owning it, so Remove has to be called before the variable is
// destroyed. A duplicate name is only warned about: both stay listed, and FindVariable returns the
// one added first.
void DeveloperConsole::Add(ConsoleBoolVariable* variable)
{
    std::lock_guard lock(_mutex);
    for (auto* v : _variables)
        if (v->Name() == variable->Name()) Log::Warning("Developer console: a second variable named \"" + v->Name() + "\"");
    _variables.push_back(variable);
}

void DeveloperConsole::Remove(ConsoleBoolVariable* variable)
{
    std::lock_guard lock(_mutex);
    std::erase(_variables, variable);
}

std::vector<ConsoleBoolVariable*> DeveloperConsole::Variables() const
{
    std::lock_guard lock(_mutex);
    return _variables;
}

ConsoleBoolVariable* DeveloperConsole::FindVariable(const std::string& name) const
{
    std::lock_guard lock(_mutex);
    for (auto* v : _variables)
        if (v->Name() == name) return v;
    return nullptr;
}

bool DeveloperConsole::SetVariable(const std::string& name, bool value)
{
    auto* variable = FindVariable(name);
    if (!variable) {
        Log::Warning("Developer console: no variable \"" + name + "\"");
        return false;
    }
    variable->SetBool(value);
    return true;
}

void DeveloperConsole::RegisterAction(const std::string& name, std::function<void()> action)
{
    std::lock_guard lock(_mutex);
    for (auto& [n, a] : _actions) {
        if (n == name) {
            Log::Warning("Developer console: action \"" + name + "\" replaced");
            // Replacing in place keeps the action's position in the list that Actions returns.
            a = std::move(action);
            return;
        }
    }
    _actions.emplace_back(name, std::move(action));
}

void DeveloperConsole::UnregisterAction(const std::string& name)
{
    std::lock_guard lock(_mutex);
    std::erase_if(_actions, [&](const auto& a) { return a.first == name; });
}

std::vector<std::string> DeveloperConsole::Actions() const
{
    std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    for (const auto& a : _actions) names.push_back(a.first);
    return names;
}

bool DeveloperConsole::HasAction(const std::string& name) const
{
    std::lock_guard lock(_mutex);
    return std::any_of(_actions.begin(), _actions.end(), [&](const auto& a) { return a.first == name; });
}

bool DeveloperConsole::RunAction(const std::string& name)
{
    // The action is copied under the lock and run without it. std::mutex is not recursive, so an
    // action that registers, unregisters or runs actions would otherwise lock it a second time.
    // The copy also lets an action unregister itself while running.
    std::function<void()> action;
    {
        std::lock_guard lock(_mutex);
        for (const auto& a : _actions)
            if (a.first == name) action = a.second;
    }
    // An action registered with an empty function also counts as not found.
    if (!action) {
        Log::Warning("Developer console: no action \"" + name + "\"");
        return false;
    }
    Log::Info("Developer console: run \"" + name + "\"");
    try {
        action();
    } catch (const std::exception& e) {
        Log::Error("Developer console: action \"" + name + "\" failed: " + e.what());
    } catch (...) {
        Log::Error("Developer console: action \"" + name + "\" failed");
    }
    // True means that the action was found and started, even if it threw.
    return true;
}

} // namespace engine
