#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class ConsoleBoolVariable;

// The developer console's side that the app talks to: the variables it shows and the named
// actions it offers as buttons. Whoever plays the console (a drawn overlay, the command
// line, a test) lists them, sets variables and runs actions. An action that throws is
// logged; the console goes on. Process-wide (Default()), like the variables declared on it;
// thread-safe.
class DeveloperConsole {
public:
    DeveloperConsole() = default;
    DeveloperConsole(const DeveloperConsole&) = delete;
    DeveloperConsole& operator=(const DeveloperConsole&) = delete;

    static DeveloperConsole& Default();

    std::vector<ConsoleBoolVariable*> Variables() const;
    ConsoleBoolVariable* FindVariable(const std::string& name) const;
    // False (and a warning) when no variable has this name.
    bool SetVariable(const std::string& name, bool value);

    // A second action of the same name replaces the first (logged).
    void RegisterAction(const std::string& name, std::function<void()> action);
    void UnregisterAction(const std::string& name);
    std::vector<std::string> Actions() const;
    bool HasAction(const std::string& name) const;
    // False (and a warning) when there is no such action.
    bool RunAction(const std::string& name);

private:
    friend class ConsoleBoolVariable;
    void Add(ConsoleBoolVariable* variable);
    void Remove(ConsoleBoolVariable* variable);

    mutable std::mutex _mutex;
    std::vector<ConsoleBoolVariable*> _variables;
    std::vector<std::pair<std::string, std::function<void()>>> _actions;
};

} // namespace engine
