#include "engine/platform/AndroidJavaObject.h"

#include "engine/core/Application.h"
#include "engine/platform/AndroidBridge.h"

namespace engine {

namespace detail {

std::shared_ptr<int> AcquireJavaReference()
{
    if (Application::Platform() != RuntimePlatform::Android)
        throw AndroidJavaException("java.lang.UnsupportedOperationException", "there is no Java bridge on this platform");
    auto counter = AndroidBridge::Instance().ReferenceCounter();
    ++*counter;
    return counter;
}

void ReleaseJavaReference(std::shared_ptr<int>& counter)
{
    if (!counter) return;
    --*counter;
    counter.reset();
}

JavaRef ConstructJava(const std::string& className, const std::vector<JavaValue>& args)
{
    return AndroidBridge::Instance().Construct(className, args);
}

JavaValue GetJavaStatic(const std::string& className, const std::string& field)
{
    return AndroidBridge::Instance().GetStatic(className, field);
}

JavaValue CallJavaStatic(const std::string& className, const std::string& method, const std::vector<JavaValue>& args)
{
    return AndroidBridge::Instance().CallStatic(className, method, args);
}

JavaValue CallJava(const JavaRef& self, const std::string& method, const std::vector<JavaValue>& args)
{
    if (!self)
        throw AndroidJavaException("java.lang.NullPointerException",
                                   "calling " + method + "() on a null object reference");
    return AndroidBridge::Instance().Call(*self, method, args);
}

void ThrowJavaTypeMismatch(const JavaValue& value, const char* wanted, const std::string& member)
{
    throw AndroidJavaException("java.lang.ClassCastException",
                               member + " gave " + DescribeJavaValue(value) + ", not a " + wanted);
}

} // namespace detail

AndroidJavaObject AndroidJavaObject::FromRef(JavaRef ref)
{
    AndroidJavaObject handle;
    if (!ref) return handle;
    handle._counter = detail::AcquireJavaReference();
    handle._ref = std::move(ref);
    return handle;
}

AndroidJavaObject::AndroidJavaObject(const AndroidJavaObject& other) : _ref(other._ref), _counter(other._counter)
{
    if (_counter) ++*_counter;
}

AndroidJavaObject::AndroidJavaObject(AndroidJavaObject&& other) noexcept
    : _ref(std::move(other._ref)), _counter(std::move(other._counter))
{
    other._ref.reset();
    other._counter.reset();
}

AndroidJavaObject& AndroidJavaObject::operator=(AndroidJavaObject other) noexcept
{
    Dispose();
    _ref = std::move(other._ref);
    _counter = std::move(other._counter);
    other._ref.reset();
    other._counter.reset();
    return *this;
}

void AndroidJavaObject::Dispose()
{
    _ref.reset();
    detail::ReleaseJavaReference(_counter);
}

std::string AndroidJavaObject::GetClassName() const
{
    if (!_ref) throw AndroidJavaException("java.lang.NullPointerException", "getClass() on a null object reference");
    return _ref->className;
}

JavaValue AndroidJavaObject::GetField(const std::string& field) const
{
    if (!_ref) throw AndroidJavaException("java.lang.NullPointerException", "reading " + field + " of a null object reference");
    auto it = _ref->fields.find(field);
    if (it == _ref->fields.end()) throw AndroidJavaException("java.lang.NoSuchFieldError", _ref->className + "." + field);
    return it->second;
}

void AndroidJavaObject::SetField(const std::string& field, JavaValue value) const
{
    if (!_ref) throw AndroidJavaException("java.lang.NullPointerException", "writing " + field + " of a null object reference");
    _ref->fields[field] = std::move(value);
}

} // namespace engine
