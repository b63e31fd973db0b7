#pragma once
#include <optional>
#include <type_traits>

namespace GameContents::Toolkit {

// Calls on a pointer that may be null (a Ref converts to one).
struct ObjectExtension {
    template <class T, class F>
        requires std::is_void_v<std::invoke_result_t<F, T*>>
    static void IfNotNull(T* self, F action)
    {
        if (self) action(self);
    }
    // The function's result, or the empty result for null.
    template <class T, class F>
        requires(!std::is_void_v<std::invoke_result_t<F, T*>>)
    static std::optional<std::invoke_result_t<F, T*>> IfNotNull(T* self, F func)
    {
        if (!self) return std::nullopt;
        return func(self);
    }
    // The function's result, or `fallback` (a value, or a function that makes one) for null.
    template <class T, class F, class D>
    static std::invoke_result_t<F, T*> IfNotNull(T* self, F func, D fallback)
    {
        if (self) return func(self);
        if constexpr (std::is_invocable_v<D>) return fallback();
        else return fallback;
    }
};

} // namespace GameContents::Toolkit
