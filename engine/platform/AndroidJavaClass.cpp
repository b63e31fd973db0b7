#include "engine/platform/AndroidJavaClass.h"

namespace engine {

AndroidJavaClass::AndroidJavaClass(std::string className)
    : _className(NormalizeJavaClassName(std::move(className))), _counter(detail::AcquireJavaReference())
{
}

AndroidJavaClass::AndroidJavaClass(const AndroidJavaClass& other) : _className(other._className), _counter(other._counter)
{
    if (_counter) ++*_counter;
}

void AndroidJavaClass::Dispose() { detail::ReleaseJavaReference(_counter); }

const std::string& AndroidJavaClass::Checked() const
{
    if (!_counter) throw AndroidJavaException("java.lang.NullPointerException", "the class handle was disposed");
    return _className;
}

} // namespace engine
