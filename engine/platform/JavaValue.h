#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct JavaObjectData;
using JavaRef = std::shared_ptr<JavaObjectData>;

// A boxed Java value crossing the bridge: null, a primitive, a string or an object.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, JavaRef>;

// The Java side of an object: its class, the fields a handler keeps on it, and whatever
// native state the handlers of its class attach (an intent, a locale...).
struct JavaObjectData : std::enable_shared_from_this<JavaObjectData> {
    explicit JavaObjectData(std::string className) : className(std::move(className)) {}
    std::string className; // dotted form: "android.content.Intent"
    std::map<std::string, JavaValue> fields;
    std::any native;
};

// A Java exception thrown across the bridge; JavaClassName() is the exception's class
// ("android.content.pm.PackageManager$NameNotFoundException").
class AndroidJavaException : public std::runtime_error {
public:
    AndroidJavaException(std::string javaClass, const std::string& message)
        : std::runtime_error(javaClass + ": " + message), _javaClass(std::move(javaClass))
    {
    }
    const std::string& JavaClassName() const { return _javaClass; }

private:
    std::string _javaClass;
};

// Readable form of a value, for the call record and the log.
std::string DescribeJavaValue(const JavaValue& value);
// "android/os/Build$VERSION" and "android.os.Build$VERSION" name the same class.
std::string NormalizeJavaClassName(std::string name);

} // namespace engine
