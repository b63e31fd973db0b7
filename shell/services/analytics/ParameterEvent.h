#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

namespace Velmora::Analytics {

// Thrown when a parameter's value cannot be read as the asked type.
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One event parameter: a text or a number.
class ParameterEvent {
public:
    using ValueType = std::variant<std::monostate, std::string, std::int64_t, double>;

    ParameterEvent(std::string name, std::string value) : _name(std::move(name)), _value(std::move(value)) {}
    ParameterEvent(std::string name, const char* value)
        : _name(std::move(name)), _value(value ? ValueType(std::string(value)) : ValueType())
    {
    }
    ParameterEvent(std::string name, std::int64_t value) : _name(std::move(name)), _value(value) {}
    ParameterEvent(std::string name, int value) : _name(std::move(name)), _value(std::int64_t(value)) {}
    ParameterEvent(std::string name, double value) : _name(std::move(name)), _value(value) {}
    ParameterEvent(std::string name, float value) : _name(std::move(name)), _value(double(value)) {}
    // A parameter without a value.
    explicit ParameterEvent(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const ValueType& Value() const { return _value; }

    // The value as T (std::string, std::int64_t, int, double or float). Numbers are written
    // and read the same way whatever the device's language ("0.5", never "0,5"); a missing
    // value gives T's default. A value that cannot be read as T throws InvalidCastException
    // "Unable to cast value of type {0} to {1}.".
    template <class T>
    T GetValue() const;

    bool operator==(const ParameterEvent&) const = default;

private:
    std::string _name;
    ValueType _value;
};

template <> std::string ParameterEvent::GetValue<std::string>() const;
template <> std::int64_t ParameterEvent::GetValue<std::int64_t>() const;
template <> int ParameterEvent::GetValue<int>() const;
template <> double ParameterEvent::GetValue<double>() const;
template <> float ParameterEvent::GetValue<float>() const;

} // namespace Velmora::Analytics
