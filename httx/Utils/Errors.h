#pragma once
#include <exception>
#include <stdexcept>
#include <string>

namespace Httx {

// The standard failures the library raises where a request is awaited or a cache is misused.
// Each carries its message as what(); an empty message stands for "no message".

class InvalidOperationException : public std::runtime_error {
public:
    InvalidOperationException() : std::runtime_error("") {}
    explicit InvalidOperationException(const std::string& message) : std::runtime_error(message) {}
};

class InvalidCastException : public std::runtime_error {
public:
    explicit InvalidCastException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner))
    {
    }
    // The cast failure that caused this one, if any.
    const std::exception_ptr& Inner() const { return _inner; }

private:
    std::exception_ptr _inner;
};

class NotImplementedException : public std::runtime_error {
public:
    explicit NotImplementedException(const std::string& message = "") : std::runtime_error(message) {}
};

class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message) : std::invalid_argument(message) {}
};

class KeyNotFoundException : public std::out_of_range {
public:
    explicit KeyNotFoundException(const std::string& message) : std::out_of_range(message) {}
};

class IOException : public std::runtime_error {
public:
    explicit IOException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Httx
