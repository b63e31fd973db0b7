#include "engine/platform/ConsoleBoolVariable.h"

#include "engine/platform/DeveloperConsole.h"

namespace engine {

ConsoleBoolVariable::ConsoleBoolVariable(std::string name, bool defaultValue, int flags)
    : ConsoleBoolVariable(DeveloperConsole::Default(), std::move(name), defaultValue, flags)
{
}

ConsoleBoolVariable::ConsoleBoolVariable(DeveloperConsole& console, std::string name, bool defaultValue, int flags)
    : _console(console), _name(std::move(name)), _default(defaultValue), _flags(flags), _value(defaultValue)
{
    _console.Add(this);
}

ConsoleBoolVariable::~ConsoleBoolVariable() { _console.Remove(this); }

void ConsoleBoolVariable::SetBool(bool value)
{
    if (_value.exchange(value) == value) return;
    _changed.Raise(*this);
}

} // namespace engine
