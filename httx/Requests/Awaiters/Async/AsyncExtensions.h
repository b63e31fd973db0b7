#pragma once
#include "httx/Requests/Awaiters/Async/IAsyncOperation.h"
#include "httx/Utils/Type.h"

namespace Httx::Requests::Awaiters::Async {

// Typed access to an operation's result.
struct AsyncExtensions {
    // The result as a `T`; none gives the default of `T`. A result of another type raises an
    // invalid-cast error naming the operation, the result's type and `T`.
    template <class T>
    static T SafeResult(const AsyncOperationPtr& operation)
    {
        std::any result = operation ? operation->Result() : std::any();
        if (!result.has_value()) return Type::Unbox<T>(result, true);
        try {
            return Type::Unbox<T>(result);
        } catch (const InvalidCastException&) {
            const auto& op = *operation;
            throw InvalidCastException("can't cast operation " + ShortTypeName(typeid(op)) + " result of type " +
                                           ShortTypeName(result.type()) + " to " + ShortTypeName(typeid(T)),
                                       std::current_exception());
        }
    }

    // The result as a `T`, or the default of `T` when there is no operation, no result or a
    // result of another type. Never fails.
    template <class T>
    static T UnsafeResult(const AsyncOperationPtr& operation)
    {
        if (!operation) return T{};
        std::any result = operation->Result();
        if constexpr (std::is_same_v<T, std::any>) return result;
        else if (auto* value = std::any_cast<T>(&result)) return *value;
        else return T{};
    }
};

} // namespace Httx::Requests::Awaiters::Async
