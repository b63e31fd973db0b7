#pragma once
#include "engine/core/Event.h"

#include <atomic>
#include <string>

namespace engine {

class DeveloperConsole;

// A boolean variable shown by the developer console. It lists itself with its console while
// it exists (typically for the whole run, as a static). Setting a different value raises
// OnChanged with the variable; setting the same value raises nothing. Thread-safe.
class ConsoleBoolVariable {
public:
    ConsoleBoolVariable(std::string name, bool defaultValue, int flags = 0);
    ConsoleBoolVariable(DeveloperConsole& console, std::string name, bool defaultValue, int flags = 0);
    ~ConsoleBoolVariable();
    ConsoleBoolVariable(const ConsoleBoolVariable&) = delete;
    ConsoleBoolVariable& operator=(const ConsoleBoolVariable&) = delete;

    const std::string& Name() const { return _name; }
    bool DefaultValue() const { return _default; }
    int Flags() const { return _flags; }

    bool BoolValue() const { return _value.load(); }
    int IntValue() const { return BoolValue() ? 1 : 0; }
    void SetBool(bool value);

    EventAccessor<ConsoleBoolVariable&> OnChanged() { return EventAccessor(_changed); }

private:
    DeveloperConsole& _console;
    std::string _name;
    bool _default;
    int _flags;
    std::atomic<bool> _value;
    Event<ConsoleBoolVariable&> _changed;
};

} // namespace engine
