#pragma once
#include "engine/platform/AndroidJavaObject.h"

namespace engine {

// A reference to a Java class, for its static fields and static methods. The class name may
// be written with slashes or dots ("android/os/Build$VERSION", "android.os.Build$VERSION").
// Creating one off Android throws: there is no Java there.
class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className);
    AndroidJavaClass(const AndroidJavaClass& other);
    AndroidJavaClass& operator=(const AndroidJavaClass& other) = delete;
    ~AndroidJavaClass() { Dispose(); }

    void Dispose();
    const std::string& GetClassName() const { return _className; }

    template <class T>
    T GetStatic(const std::string& field) const
    {
        return detail::FromJava<T>(detail::GetJavaStatic(Checked(), field), field);
    }
    template <class T = void, class... A>
    T CallStatic(const std::string& method, A&&... args) const
    {
        return detail::FromJava<T>(
            detail::CallJavaStatic(Checked(), method, {detail::ToJava(std::forward<A>(args))...}), method);
    }

private:
    const std::string& Checked() const;

    std::string _className;
    std::shared_ptr<int> _counter;
};

} // namespace engine
