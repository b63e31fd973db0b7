#pragma once
#include "engine/platform/AndroidIntent.h"
#include "engine/platform/JavaValue.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// The desktop's stand-in for the device behind the Java bridge; the built-in handlers answer
// from it, and tests change it freely.
struct DesktopAndroidDevice {
    int sdkInt = 33;
    std::string release = "13";
    std::string manufacturer = "Velmora";
    std::string model = "Desktop";
    // Packages installed besides the app itself (whose id is Application::Identifier()).
    std::set<std::string> installedPackages;
    // The user's preferred languages, most preferred first; empty means the tag that matches
    // Application::SystemLanguage().
    std::vector<std::string> preferredLanguages;
};

// One crossing of the bridge, as recorded.
struct JavaCall {
    enum class Kind { New, GetStatic, CallStatic, Call, Get } kind;
    std::string className;
    std::string member; // method or field; "<init>" for New
    std::vector<std::string> arguments;
};

// Answers the Java bridge on this machine. Static fields, static methods, constructors and
// instance methods of a class are served by registered handlers; a call with no handler
// throws java.lang.NoSuchMethodError (NoSuchFieldError, ClassNotFoundException) the way
// the phone would. The built-in handlers serve the engine's player class, activities and
// the package manager, intents, URIs, locales and locale lists, Build and its version
// codes, the data directory and StatFs (measured on the real file system). Registering a
// handler replaces the built-in one. Every crossing is recorded, and every intent an
// activity was started with. An engine service: AndroidBridge::Instance().
class AndroidBridge {
public:
    // The engine's player class; its static field "currentActivity" is the running activity.
    static constexpr const char* PlayerClass = "com.velmora.engine.VelmoraPlayer";

    using StaticField = std::function<JavaValue()>;
    using StaticMethod = std::function<JavaValue(const std::vector<JavaValue>& args)>;
    using Constructor = std::function<void(JavaObjectData& self, const std::vector<JavaValue>& args)>;
    using Method = std::function<JavaValue(JavaObjectData& self, const std::vector<JavaValue>& args)>;

    AndroidBridge();
    AndroidBridge(const AndroidBridge&) = delete;
    AndroidBridge& operator=(const AndroidBridge&) = delete;

    static AndroidBridge& Instance();

    void RegisterStaticField(const std::string& className, const std::string& field, StaticField getter);
    void RegisterStaticMethod(const std::string& className, const std::string& method, StaticMethod handler);
    void RegisterConstructor(const std::string& className, Constructor handler);
    void RegisterMethod(const std::string& className, const std::string& method, Method handler);

    // A fresh object of the class, without its constructor (for handlers that return objects).
    JavaRef NewObject(const std::string& className) const;

    // The bridge's operations; the handles (AndroidJavaClass, AndroidJavaObject) go through
    // these. Handler failures other than Java exceptions become java.lang.RuntimeException.
    JavaRef Construct(const std::string& className, const std::vector<JavaValue>& args);
    JavaValue GetStatic(const std::string& className, const std::string& field);
    JavaValue CallStatic(const std::string& className, const std::string& method, const std::vector<JavaValue>& args);
    JavaValue Call(JavaObjectData& self, const std::string& method, const std::vector<JavaValue>& args);

    DesktopAndroidDevice& Device() { return _device; }
    // The preferred languages in effect (see DesktopAndroidDevice::preferredLanguages).
    std::vector<std::string> PreferredLanguages() const;
    bool IsInstalled(const std::string& package) const;

    // Recorder.
    const std::vector<JavaCall>& Calls() const { return _calls; }
    const std::vector<AndroidIntent>& StartedActivities() const { return _started; }
    // Handles (class and object references) not yet released.
    int LiveReferences() const { return *_references; }
    const std::shared_ptr<int>& ReferenceCounter() const { return _references; }
    void ClearRecord();

private:
    void InstallDefaults();
    void Record(JavaCall::Kind kind, const std::string& className, const std::string& member,
                const std::vector<JavaValue>& args);
    void StartActivity(const AndroidIntent& intent);

    std::map<std::pair<std::string, std::string>, StaticField> _staticFields;
    std::map<std::pair<std::string, std::string>, StaticMethod> _staticMethods;
    std::map<std::string, Constructor> _constructors;
    std::map<std::pair<std::string, std::string>, Method> _methods;
    DesktopAndroidDevice _device;
    JavaRef _activity;
    std::vector<JavaCall> _calls;
    std::vector<AndroidIntent> _started;
    std::shared_ptr<int> _references = std::make_shared<int>(0);
};

} // namespace engine
