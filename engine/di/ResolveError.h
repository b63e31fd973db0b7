#pragma once
#include <stdexcept>
#include <string>

namespace engine::di {

// Thrown when the container cannot hand out what was asked for: no binding (the message names
// the type, readably, and what was being created when it was needed), a circular dependency,
// two bindings for one type, a binding without a target, a bound scene object that was
// destroyed, or a disposed container. The message is also written to the error log, so a
// caller that only catches still leaves a trace.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
// Writes `message` to the error log and throws it as a ResolveError.
[[noreturn]] void ThrowResolveError(const std::string& message);
} // namespace detail

} // namespace engine::di
