#pragma once
#include "engine/platform/JavaValue.h"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class AndroidJavaObject;

namespace detail {

template <class>
inline constexpr bool kNotJavaConvertible = false;

// Opens the bridge for a new handle: throws off Android (there is no Java there) and gives
// the current bridge's reference counter.
std::shared_ptr<int> AcquireJavaReference();
void ReleaseJavaReference(std::shared_ptr<int>& counter);
JavaRef ConstructJava(const std::string& className, const std::vector<JavaValue>& args);
JavaValue GetJavaStatic(const std::string& className, const std::string& field);
JavaValue CallJavaStatic(const std::string& className, const std::string& method, const std::vector<JavaValue>& args);
JavaValue CallJava(const JavaRef& self, const std::string& method, const std::vector<JavaValue>& args);
[[noreturn]] void ThrowJavaTypeMismatch(const JavaValue& value, const char* wanted, const std::string& member);

template <class T>
JavaValue ToJava(T&& value);

template <class T>
T FromJava(JavaValue value, const std::string& member);

} // namespace detail

// A reference to a Java object. Calls go by method name with boxed arguments and read the
// result as T (void, bool, int, long long, float, double, std::string, AndroidJavaObject).
// Each handle holds one reference until it is destroyed or disposed; a Java null (or a
// disposed handle) is a null handle, and calls on it throw java.lang.NullPointerException.
class AndroidJavaObject {
public:
    AndroidJavaObject() = default;
    // `new className(args...)`.
    template <class... A>
    explicit AndroidJavaObject(const std::string& className, A&&... args)
        : _counter(detail::AcquireJavaReference())
    {
        try {
            _ref = detail::ConstructJava(className, {detail::ToJava(std::forward<A>(args))...});
        } catch (...) {
            detail::ReleaseJavaReference(_counter);
            throw;
        }
    }
    // A handle on an object the bridge gave out; null gives a null handle.
    static AndroidJavaObject FromRef(JavaRef ref);

    AndroidJavaObject(const AndroidJavaObject& other);
    AndroidJavaObject(AndroidJavaObject&& other) noexcept;
    AndroidJavaObject& operator=(AndroidJavaObject other) noexcept;
    ~AndroidJavaObject() { Dispose(); }

    // Releases the reference; the handle reads null afterwards.
    void Dispose();
    bool IsNull() const { return !_ref; }
    explicit operator bool() const { return bool(_ref); }
    std::string GetClassName() const;
    const JavaRef& Ref() const { return _ref; }

    template <class T = void, class... A>
    T Call(const std::string& method, A&&... args) const
    {
        return detail::FromJava<T>(detail::CallJava(_ref, method, {detail::ToJava(std::forward<A>(args))...}), method);
    }
    template <class T = void, class... A>
    T CallStatic(const std::string& method, A&&... args) const
    {
        return detail::FromJava<T>(
            detail::CallJavaStatic(GetClassName(), method, {detail::ToJava(std::forward<A>(args))...}), method);
    }
    template <class T>
    T GetStatic(const std::string& field) const
    {
        return detail::FromJava<T>(detail::GetJavaStatic(GetClassName(), field), field);
    }
    // An instance field.
    template <class T>
    T Get(const std::string& field) const
    {
        return detail::FromJava<T>(GetField(field), field);
    }
    template <class T>
    void Set(const std::string& field, T&& value) const
    {
        SetField(field, detail::ToJava(std::forward<T>(value)));
    }

private:
    JavaValue GetField(const std::string& field) const;
    void SetField(const std::string& field, JavaValue value) const;

    JavaRef _ref;
    std::shared_ptr<int> _counter;
};

namespace detail {

template <class T>
JavaValue ToJava(T&& value)
{
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, JavaValue>) return value;
    else if constexpr (std::is_same_v<D, std::nullptr_t>) return std::monostate{};
    else if constexpr (std::is_same_v<D, bool>) return value;
    else if constexpr (std::is_integral_v<D> && sizeof(D) <= 4) return static_cast<std::int32_t>(value);
    else if constexpr (std::is_integral_v<D>) return static_cast<std::int64_t>(value);
    else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) return value;
    else if constexpr (std::is_convertible_v<T, std::string_view>) return std::string(std::string_view(value));
    else if constexpr (std::is_same_v<D, AndroidJavaObject>) {
        if (value.IsNull()) return std::monostate{};
        return value.Ref();
    } else static_assert(kNotJavaConvertible<D>, "this type cannot cross the Java bridge");
}

template <class T>
T FromJava(JavaValue value, const std::string& member)
{
    if constexpr (std::is_void_v<T>) {
        (void)value;
        (void)member;
    } else if constexpr (std::is_same_v<T, JavaValue>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (auto* b = std::get_if<bool>(&value)) return *b;
        ThrowJavaTypeMismatch(value, "boolean", member);
    } else if constexpr (std::is_integral_v<T>) {
        std::int64_t wide;
        if (auto* i = std::get_if<std::int32_t>(&value)) wide = *i;
        else if (auto* l = std::get_if<std::int64_t>(&value)) wide = *l;
        else ThrowJavaTypeMismatch(value, sizeof(T) <= 4 ? "int" : "long", member);
        const bool below = wide < std::int64_t(std::numeric_limits<T>::min());
        const bool above = wide > 0 && std::uint64_t(wide) > std::uint64_t(std::numeric_limits<T>::max());
        if (below || above)
            ThrowJavaTypeMismatch(value, sizeof(T) <= 4 ? "int" : "long", member);
        return static_cast<T>(wide);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (auto* f = std::get_if<float>(&value)) return static_cast<T>(*f);
        if (auto* d = std::get_if<double>(&value)) return static_cast<T>(*d);
        ThrowJavaTypeMismatch(value, "double", member);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto* s = std::get_if<std::string>(&value)) return std::move(*s);
        if (std::holds_alternative<std::monostate>(value)) return {};
        ThrowJavaTypeMismatch(value, "String", member);
    } else if constexpr (std::is_same_v<T, AndroidJavaObject>) {
        if (auto* r = std::get_if<JavaRef>(&value)) return AndroidJavaObject::FromRef(*r);
        if (std::holds_alternative<std::monostate>(value)) return AndroidJavaObject();
        ThrowJavaTypeMismatch(value, "Object", member);
    } else {
        static_assert(kNotJavaConvertible<T>, "this type cannot be read from the Java bridge");
    }
}

} // namespace detail
} // namespace engine
