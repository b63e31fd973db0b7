#include "engine/platform/AndroidBridge.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/LanguageTags.h"

#include <cstdio>
#include <filesystem>
#include <sys/statvfs.h>

namespace engine {
namespace {

using Args = std::vector<JavaValue>;

// These names serve as table keys and as the class names of objects. ObjectArg compares them as
// they stand with an object's normalised name, so they must be written in the normalised form.
constexpr const char* kActivity = "android.app.Activity";
constexpr const char* kPackageManager = "android.content.pm.PackageManager";
constexpr const char* kPackageInfo = "android.content.pm.PackageInfo";
constexpr const char* kIntent = "android.content.Intent";
constexpr const char* kUri = "android.net.Uri";
constexpr const char* kLocale = "java.util.Locale";
constexpr const char* kLocaleList = "android.os.LocaleList";
constexpr const char* kList = "java.util.ArrayList";
constexpr const char* kFile = "java.io.File";
constexpr const char* kStatFs = "android.os.StatFs";

// State behind a Locale object. Language and region are not stored but worked out from the tag
// when asked for.
struct LocaleData {
    std::string tag;
};
struct UriData {
    std::string text;
};
struct FileData {
    std::string path;
};
// Filled once by the StatFs constructor, so the getters answer the figures of that moment and not
// later changes on the disk.
struct StatFsData {
    std::int64_t blockSize = 0, blockCount = 0, freeBlocks = 0, availableBlocks = 0, availableBytes = 0, totalBytes = 0;
};
using ListData = std::vector<JavaValue>;

// Serves both an unknown method and a wrong number of arguments, since Java looks a method up by
// its signature. As it does not return, callers go on to use their lookup result without an else
// branch.
[[noreturn]] void NoSuchMethod(const std::string& where, size_t count)
{
    throw AndroidJavaException("java.lang.NoSuchMethodError", where + " with " + std::to_string(count) + " arguments");
}

// Handlers call this before reading arguments by position. Without it a short list would fail in
// at() and surface as a RuntimeException instead of a missing method.
void Expect(const Args& args, size_t count, const std::string& where)
{
    if (args.size() != count) NoSuchMethod(where, args.size());
}

// A Java null is read as an empty string, so handlers using this cannot tell null from "".
// Messages count from one: index 0 is reported as argument 1.
std::string StringArg(const Args& args, size_t i, const std::string& where)
{
    if (auto* s = std::get_if<std::string>(&args.at(i))) return *s;
    if (std::holds_alternative<std::monostate>(args.at(i))) return {};
    throw AndroidJavaException("java.lang.NoSuchMethodError", where + ": argument " + std::to_string(i + 1) +
                                                                  " is " + DescribeJavaValue(args[i]) + ", not a String");
}

// Takes a 32-bit or 64-bit integer and widens it to 64 bits. Null and other kinds of value are
// refused, and callers that need 32 bits narrow the result themselves.
std::int64_t IntArg(const Args& args, size_t i, const std::string& where)
{
    if (auto* v = std::get_if<std::int32_t>(&args.at(i))) return *v;
    if (auto* v = std::get_if<std::int64_t>(&args.at(i))) return *v;
    throw AndroidJavaException("java.lang.NoSuchMethodError", where + ": argument " + std::to_string(i + 1) +
                                                                  " is " + DescribeJavaValue(args[i]) + ", not a number");
}

// A Java null comes back as nullptr, so the caller has to check before dereferencing. The class
// must match by exact name; there is no notion of subclasses here.
JavaRef ObjectArg(const Args& args, size_t i, const std::string& where, const char* className)
{
    if (std::holds_alternative<std::monostate>(args.at(i))) return nullptr;
    auto* r = std::get_if<JavaRef>(&args.at(i));
    // Null is expressed by the empty variant state. A reference that is held but points to nothing
    // counts as a wrong argument.
    if (!r || !*r || (*r)->className != className)
        throw AndroidJavaException("java.lang.NoSuchMethodError", where + ": argument " + std::to_string(i + 1) +
                                                                      " is " + DescribeJavaValue(args[i]) + ", not a " + className);
    return *r;
}

// Gives the C++ state kept in an object, creating a default one at first use. Each class must
// stick to one T: asking for another type replaces the stored state and leaves earlier references
// to it dangling.
template <class T>
T& Native(JavaObjectData& self)
{
    if (auto* data = std::any_cast<T>(&self.native)) return *data;
    self.native = T{};
    return *std::any_cast<T>(&self.native);
}

// Percent-encodes everything but the characters a URI part may hold as they are.
std::string EncodeUriPart(const std::string& text)
{
    static const std::string keep = "-_.!~*'()";
    std::string out;
    // Bytes are taken as unsigned because isalnum is not defined for negative values and the hex
    // form must stay two digits. Multi-byte UTF-8 characters are encoded byte by byte, so an e
    // with an acute accent becomes %C3%A9.
    for (unsigned char c : text) {
        if (std::isalnum(c) || keep.find(char(c)) != std::string::npos) {
            out += char(c);
        } else {
            // Exactly enough for the percent sign, two hex digits and the terminator; a space
            // gives %20.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// Builds the one-line text used in the log and in the exception of StartActivity. Empty parts are
// left out, except the action, which then reads "none".
std::string Describe(const AndroidIntent& intent)
{
    std::string text = "action=" + (intent.action.empty() ? std::string("none") : intent.action);
    if (!intent.data.empty()) text += " data=" + intent.data;
    for (const auto& c : intent.categories) text += " category=" + c;
    if (intent.flags) {
        char hex[16];
        // The cast prints the flags as a bit pattern, also when the top bit makes the signed value
        // negative.
        std::snprintf(hex, sizeof hex, "0x%08X", unsigned(intent.flags));
        text += std::string(" flags=") + hex;
    }
    if (!intent.package.empty()) text += " package=" + intent.package;
    for (const auto& [key, value] : intent.extras) text += " extra " + key + "=" + DescribeJavaValue(value);
    return text;
}

} // namespace

AndroidBridge::AndroidBridge() { InstallDefaults(); }

AndroidBridge& AndroidBridge::Instance() { return Engine::Current().Service<AndroidBridge>(); }

// The getter is stored, not its value, so each read of the field runs it again. Registering the
// same class and field once more replaces the getter.
void AndroidBridge::RegisterStaticField(const std::string& className, const std::string& field, StaticField getter)
{
    _staticFields[{NormalizeJavaClassName(className), field}] = std::move(getter);
}

// One handler stands for a method name with all its overloads, so it has to tell them apart by the
// arguments it receives.
void AndroidBridge::RegisterStaticMethod(const std::string& className, const std::string& method, StaticMethod handler)
{
    _staticMethods[{NormalizeJavaClassName(className), method}] = std::move(handler);
}

// Keyed by the class alone. A class without an entry here cannot be made through Construct, though
// NewObject can still make it.
void AndroidBridge::RegisterConstructor(const std::string& className, Constructor handler)
{
    _constructors[NormalizeJavaClassName(className)] = std::move(handler);
}

// The class name is normalised as NewObject does it, so that Call finds the handler with the
// object's own class name.
void AndroidBridge::RegisterMethod(const std::string& className, const std::string& method, Method handler)
{
    _methods[{NormalizeJavaClassName(className), method}] = std::move(handler);
}

// Makes a bare object without running a constructor handler or leaving a record, which is how
// handlers build their results. It must be owned by a shared pointer, because the intent methods
// call shared_from_this on it.
JavaRef AndroidBridge::NewObject(const std::string& className) const
{
    return std::make_shared<JavaObjectData>(NormalizeJavaClassName(className));
}

// Arguments are kept as text, so the record neither keeps Java objects alive nor changes when they
// do. Callers record before the lookup, which means that failed calls appear too.
void AndroidBridge::Record(JavaCall::Kind kind, const std::string& className, const std::string& member, const Args& args)
{
    JavaCall call{kind, className, member, {}};
    for (const auto& a : args) call.arguments.push_back(DescribeJavaValue(a));
    _calls.push_back(std::move(call));
}

// Forgets the recorded calls and started intents. Handlers and device settings stay as they are.
void AndroidBridge::ClearRecord()
{
    _calls.clear();
    _started.clear();
}

// Runs a handler so that callers see one kind of failure. A Java exception passes with its own
// class name, while any other standard exception, such as one from the file system, becomes a
// RuntimeException carrying its message.
template <class F>
static JavaValue Guarded(F&& call)
{
    try {
        return call();
    } catch (const AndroidJavaException&) {
        throw;
    } catch (const std::exception& e) {
        throw AndroidJavaException("java.lang.RuntimeException", e.what());
    }
}

JavaRef AndroidBridge::Construct(const std::string& rawClassName, const Args& args)
{
    const auto className = NormalizeJavaClassName(rawClassName);
    Record(JavaCall::Kind::New, className, "<init>", args);
    auto it = _constructors.find(className);
    if (it == _constructors.end()) throw AndroidJavaException("java.lang.ClassNotFoundException", className);
    auto self = NewObject(className);
    // The handler is copied out of the table, so it may register a replacement for itself without
    // destroying the function that is still running. The other calls below do the same.
    auto handler = it->second;
    // Constructor handlers return nothing, so the lambda supplies an empty value to fit Guarded.
    // If the handler throws, the half-made object is dropped with the local reference.
    Guarded([&]() -> JavaValue {
        handler(*self, args);
        return {};
    });
    return self;
}

// Reading a field is recorded without arguments. An unknown name fails with NoSuchFieldError,
// where the method calls report NoSuchMethodError.
JavaValue AndroidBridge::GetStatic(const std::string& rawClassName, const std::string& field)
{
    const auto className = NormalizeJavaClassName(rawClassName);
    Record(JavaCall::Kind::GetStatic, className, field, {});
    auto it = _staticFields.find({className, field});
    if (it == _staticFields.end()) throw AndroidJavaException("java.lang.NoSuchFieldError", className + "." + field);
    auto getter = it->second;
    return Guarded([&] { return getter(); });
}

JavaValue AndroidBridge::CallStatic(const std::string& rawClassName, const std::string& method, const Args& args)
{
    const auto className = NormalizeJavaClassName(rawClassName);
    Record(JavaCall::Kind::CallStatic, className, method, args);
    auto it = _staticMethods.find({className, method});
    if (it == _staticMethods.end()) NoSuchMethod(className + "." + method, args.size());
    auto handler = it->second;
    return Guarded([&] { return handler(args); });
}

// Uses the object's class name as it is, since NewObject has normalised it. The lookup does not
// climb to a base class, so a method must be registered for every class that offers it.
JavaValue AndroidBridge::Call(JavaObjectData& self, const std::string& method, const Args& args)
{
    Record(JavaCall::Kind::Call, self.className, method, args);
    auto it = _methods.find({self.className, method});
    if (it == _methods.end()) NoSuchMethod(self.className + "." + method, args.size());
    auto handler = it->second;
    return Guarded([&] { return handler(self, args); });
}

// Never returns an empty list: without device settings it holds the one tag derived from the
// system language. Locale.getDefault relies on that when it takes the front element.
std::vector<std::string> AndroidBridge::PreferredLanguages() const
{
    if (!_device.preferredLanguages.empty()) return _device.preferredLanguages;
    return {LanguageTags::ForSystemLanguage(Application::SystemLanguage())};
}

// The running app counts as installed even when the device settings do not list it.
bool AndroidBridge::IsInstalled(const std::string& package) const
{
    return package == Application::Identifier() || _device.installedPackages.count(package) > 0;
}

// Launches nothing: the intent is logged and added to the started list. It needs an action or a
// package; data alone does not name a target and throws ActivityNotFoundException.
void AndroidBridge::StartActivity(const AndroidIntent& intent)
{
    if (intent.action.empty() && intent.package.empty())
        throw AndroidJavaException("android.content.ActivityNotFoundException",
                                   "No Activity found to handle Intent { " + Describe(intent) + " }");
    Log::Info("Android: start activity " + Describe(intent));
    _started.push_back(intent);
}

// Many handlers capture this bridge by pointer, so they are valid only while it lives at the same
// address. The order matters in one place: the locale list borrows the handlers of the array list,
// which must be registered before it.
void AndroidBridge::InstallDefaults()
{
    // The running activity.
    _activity = NewObject(kActivity);
    RegisterStaticField(PlayerClass, "currentActivity", [this] { return JavaValue(_activity); });
    RegisterMethod(kActivity, "getPackageName", [](JavaObjectData&, const Args& a) {
        Expect(a, 0, "getPackageName");
        return JavaValue(Application::Identifier());
    });
    // The activity doubles as the application context, so both routes lead to the same object.
    RegisterMethod(kActivity, "getApplicationContext", [this](JavaObjectData&, const Args& a) {
        Expect(a, 0, "getApplicationContext");
        return JavaValue(_activity);
    });
    RegisterMethod(kActivity, "getPackageManager", [this](JavaObjectData&, const Args& a) {
        Expect(a, 0, "getPackageManager");
        return JavaValue(NewObject(kPackageManager));
    });
    // Answers the persistent data folder but does not create it, unlike getDataDirectory below.
    RegisterMethod(kActivity, "getFilesDir", [this](JavaObjectData&, const Args& a) {
        Expect(a, 0, "getFilesDir");
        auto file = NewObject(kFile);
        Native<FileData>(*file).path = Application::PersistentDataPath().string();
        return JavaValue(file);
    });
    RegisterMethod(kActivity, "startActivity", [this](JavaObjectData&, const Args& a) {
        Expect(a, 1, "startActivity");
        auto intent = ObjectArg(a, 0, "startActivity", kIntent);
        // ObjectArg lets null through, so it is caught here before the intent is dereferenced.
        if (!intent) throw AndroidJavaException("java.lang.NullPointerException", "startActivity(null)");
        StartActivity(Native<AndroidIntent>(*intent));
        return JavaValue();
    });

    // Packages.
    auto packageInfo = [this](const std::string& name) {
        // These are set as public Java fields, to be read by name and not through a method. Only
        // the app itself has its real version; other packages get a fixed one.
        auto info = NewObject(kPackageInfo);
        info->fields["packageName"] = name;
        info->fields["versionName"] = name == Application::Identifier() ? Application::Version() : std::string("1.0");
        info->fields["versionCode"] = std::int32_t(1);
        return info;
    };
    RegisterMethod(kPackageManager, "getPackageInfo", [this, packageInfo](JavaObjectData&, const Args& a) {
        Expect(a, 2, "getPackageInfo");
        auto name = StringArg(a, 0, "getPackageInfo");
        // Called for its type check only: the flags must be a number but do not change the answer.
        IntArg(a, 1, "getPackageInfo");
        // A package that is not installed throws here, whereas getLaunchIntentForPackage answers
        // null for it.
        if (!IsInstalled(name))
            throw AndroidJavaException("android.content.pm.PackageManager$NameNotFoundException", name);
        return JavaValue(packageInfo(name));
    });
    RegisterMethod(kPackageManager, "getLaunchIntentForPackage", [this](JavaObjectData&, const Args& a) {
        Expect(a, 1, "getLaunchIntentForPackage");
        auto name = StringArg(a, 0, "getLaunchIntentForPackage");
        if (!IsInstalled(name)) return JavaValue();
        auto intent = NewObject(kIntent);
        auto& data = Native<AndroidIntent>(*intent);
        // The fields describe a launcher start of the package. Passed to startActivity, the intent
        // is accepted and recorded like one built by hand.
        data.action = "android.intent.action.MAIN";
        data.categories.push_back("android.intent.category.LAUNCHER");
        data.flags = AndroidIntent::FlagActivityNewTask;
        data.package = name;
        return JavaValue(intent);
    });
    RegisterMethod(kPackageManager, "getInstalledPackages", [this, packageInfo](JavaObjectData&, const Args& a) {
        Expect(a, 1, "getInstalledPackages");
        auto list = NewObject(kList);
        auto& items = Native<ListData>(*list);
        // The app comes first, and the loop skips its name so that it is not listed twice when the
        // device settings contain it too.
        items.push_back(packageInfo(Application::Identifier()));
        for (const auto& name : _device.installedPackages)
            if (name != Application::Identifier()) items.push_back(packageInfo(name));
        return JavaValue(list);
    });
    RegisterMethod(kList, "size", [](JavaObjectData& self, const Args& a) {
        Expect(a, 0, "size");
        return JavaValue(std::int32_t(Native<ListData>(self).size()));
    });
    RegisterMethod(kList, "get", [](JavaObjectData& self, const Args& a) {
        Expect(a, 1, "get");
        auto& items = Native<ListData>(self);
        // The index is checked as a signed 64-bit number before the cast, as -1 would otherwise
        // turn into a huge unsigned position.
        auto index = IntArg(a, 0, "get");
        if (index < 0 || index >= std::int64_t(items.size()))
            throw AndroidJavaException("java.lang.IndexOutOfBoundsException",
                                       "Index: " + std::to_string(index) + ", Size: " + std::to_string(items.size()));
        return items[size_t(index)];
    });

    // Intents.
    RegisterConstructor(kIntent, [](JavaObjectData& self, const Args& a) {
        // Fetching the state first gives even an intent made without arguments its native data.
        // The constructor accepts none, an action, or an action with a URI, where a null URI
        // leaves the data empty.
        auto& intent = Native<AndroidIntent>(self);
        if (a.size() > 2) NoSuchMethod("android.content.Intent.<init>", a.size());
        if (a.size() >= 1) intent.action = StringArg(a, 0, "Intent");
        if (a.size() == 2) {
            auto uri = ObjectArg(a, 1, "Intent", kUri);
            if (uri) intent.data = Native<UriData>(*uri).text;
        }
    });
    // The builder methods answer the intent itself, as Java's do.
    auto self = [](JavaObjectData& s) { return JavaValue(s.shared_from_this()); };
    RegisterMethod(kIntent, "setAction", [self](JavaObjectData& s, const Args& a) {
        Expect(a, 1, "setAction");
        Native<AndroidIntent>(s).action = StringArg(a, 0, "setAction");
        return self(s);
    });
    RegisterMethod(kIntent, "getAction", [](JavaObjectData& s, const Args& a) {
        Expect(a, 0, "getAction");
        auto& action = Native<AndroidIntent>(s).action;
        // An action never set and one set to null or "" look the same in the state, and all of
        // them read back as null. The data and package getters follow the same rule.
        return action.empty() ? JavaValue() : JavaValue(action);
    });
    RegisterMethod(kIntent, "setData", [self](JavaObjectData& s, const Args& a) {
        Expect(a, 1, "setData");
        auto uri = ObjectArg(a, 0, "setData", kUri);
        // A null URI clears data that was set earlier.
        Native<AndroidIntent>(s).data = uri ? Native<UriData>(*uri).text : std::string();
        return self(s);
    });
    RegisterMethod(kIntent, "getDataString", [](JavaObjectData& s, const Args& a) {
        Expect(a, 0, "getDataString");
        auto& data = Native<AndroidIntent>(s).data;
        return data.empty() ? JavaValue() : JavaValue(data);
    });
    RegisterMethod(kIntent, "addCategory", [self](JavaObjectData& s, const Args& a) {
        Expect(a, 1, "addCategory");
        auto& intent = Native<AndroidIntent>(s);
        auto category = StringArg(a, 0, "addCategory");
        // A category is held once, in the order of first adding, so adding it again changes
        // nothing.
        if (!intent.HasCategory(category)) intent.categories.push_back(category);
        return self(s);
    });
    RegisterMethod(kIntent, "hasCategory", [](JavaObjectData& s, const Args& a) {
        Expect(a, 1, "hasCategory");
        return JavaValue(Native<AndroidIntent>(s).HasCategory(StringArg(a, 0, "hasCategory")));
    });
    RegisterMethod(kIntent, "setFlags", [self](JavaObjectData& s, const Args& a) {
        Expect(a, 1, "setFlags");
        // Replaces all flags, while addFlags below merges: after setFlags(1), addFlags(4) gives 5,
        // but setFlags(4) gives 4.
        Native<AndroidIntent>(s).flags = std::int32_t(IntArg(a, 0, "setFlags"));
        return self(s);
    });
    RegisterMethod(kIntent, "addFlags", [self](JavaObjectData& s, const Args& a) {
        Expect(a, 1, "addFlags");
        Native<AndroidIntent>(s).flags |= std::int32_t(IntArg(a, 0, "addFlags"));
        return self(s);
    });
    RegisterMethod(kIntent, "getFlags", [](JavaObjectData& s, const Args& a) {
        Expect(a, 0, "getFlags");
        return JavaValue(Native<AndroidIntent>(s).flags);
    });
    RegisterMethod(kIntent, "setPackage", [self](JavaObjectData& s, const Args& a) {
        Expect(a, 1, "setPackage");
        Native<AndroidIntent>(s).package = StringArg(a, 0, "setPackage");
        return self(s);
    });
    RegisterMethod(kIntent, "getPackage", [](JavaObjectData& s, const Args& a) {
        Expect(a, 0, "getPackage");
        auto& package = Native<AndroidIntent>(s).package;
        return package.empty() ? JavaValue() : JavaValue(package);
    });
    RegisterMethod(kIntent, "putExtra", [self](JavaObjectData& s, const Args& a) {
        Expect(a, 2, "putExtra");
        // The value is stored with its own type, and a repeated key overwrites the earlier one.
        // getStringExtra answers null for an extra that is not a string.
        Native<AndroidIntent>(s).extras[StringArg(a, 0, "putExtra")] = a[1];
        return self(s);
    });
    RegisterMethod(kIntent, "getStringExtra", [](JavaObjectData& s, const Args& a) {
        Expect(a, 1, "getStringExtra");
        auto& extras = Native<AndroidIntent>(s).extras;
        auto it = extras.find(StringArg(a, 0, "getStringExtra"));
        if (it == extras.end() || !std::holds_alternative<std::string>(it->second)) return JavaValue();
        return it->second;
    });

    // URIs.
    RegisterStaticMethod(kUri, "fromParts", [this](const Args& a) {
        Expect(a, 3, "android.net.Uri.fromParts");
        auto uri = NewObject(kUri);
        // The scheme is taken as it is and only the part after the colon is encoded. The parts
        // "package" and "my app" give "package:my%20app".
        std::string text = StringArg(a, 0, "fromParts") + ":" + EncodeUriPart(StringArg(a, 1, "fromParts"));
        auto fragment = StringArg(a, 2, "fromParts");
        // A null or empty fragment adds no "#" at all.
        if (!fragment.empty()) text += "#" + EncodeUriPart(fragment);
        Native<UriData>(*uri).text = text;
        return JavaValue(uri);
    });
    RegisterStaticMethod(kUri, "parse", [this](const Args& a) {
        Expect(a, 1, "android.net.Uri.parse");
        auto uri = NewObject(kUri);
        // The text is kept exactly as given, with no check and no encoding, so toString returns
        // the same string.
        Native<UriData>(*uri).text = StringArg(a, 0, "parse");
        return JavaValue(uri);
    });
    RegisterMethod(kUri, "toString", [](JavaObjectData& s, const Args& a) {
        Expect(a, 0, "toString");
        return JavaValue(Native<UriData>(s).text);
    });
    RegisterMethod(kUri, "getScheme", [](JavaObjectData& s, const Args& a) {
        Expect(a, 0, "getScheme");
        const auto& text = Native<UriData>(s).text;
        // The scheme is what stands before the first colon, "package" for "package:app". Text
        // without a colon has none and answers null.
        auto colon = text.find(':');
        return colon == std::string::npos ? JavaValue() : JavaValue(text.substr(0, colon));
    });

    // Locales, most preferred first.
    auto newLocale = [this](const std::string& tag) {
        auto locale = NewObject(kLocale);
        Native<LocaleData>(*locale).tag = tag;
        return locale;
    };
    RegisterStaticMethod(kLocale, "getDefault", [this, newLocale](const Args& a) {
        Expect(a, 0, "java.util.Locale.getDefault");
        return JavaValue(newLocale(PreferredLanguages().front()));
    });
    RegisterMethod(kLocale, "toLanguageTag", [](JavaObjectData& s, const Args& a) {
        Expect(a, 0, "toLanguageTag");
        return JavaValue(Native<LocaleData>(s).tag);
    });
    RegisterMethod(kLocale, "getLanguage", [](JavaObjectData& s, const Args& a) {
        Expect(a, 0, "getLanguage");
        return JavaValue(LanguageTags::LanguageOf(Native<LocaleData>(s).tag));
    });
    RegisterMethod(kLocale, "getCountry", [](JavaObjectData& s, const Args& a) {
        Expect(a, 0, "getCountry");
        return JavaValue(LanguageTags::RegionOf(Native<LocaleData>(s).tag));
    });
    RegisterMethod(kLocale, "toString", [](JavaObjectData& s, const Args& a) {
        Expect(a, 0, "toString");
        const auto& tag = Native<LocaleData>(s).tag;
        auto region = LanguageTags::RegionOf(tag);
        // Java joins language and region with an underscore: "pt" and "BR" give "pt_BR". Without a
        // region the language stands alone.
        return JavaValue(LanguageTags::LanguageOf(tag) + (region.empty() ? "" : "_" + region));
    });
    RegisterStaticMethod(kLocaleList, "getDefault", [this, newLocale](const Args& a) {
        Expect(a, 0, "android.os.LocaleList.getDefault");
        auto list = NewObject(kLocaleList);
        // The locales are held in the same state type as an array list, which is what lets the
        // list handlers be shared below.
        auto& items = Native<ListData>(*list);
        for (const auto& tag : PreferredLanguages()) items.push_back(newLocale(tag));
        return JavaValue(list);
    });
    // Copies the array list's handler as it is now. Were that one not registered yet, the index
    // operator would insert an empty function and the copy would fail when called.
    RegisterMethod(kLocaleList, "size", _methods[{kList, "size"}]);
    RegisterMethod(kLocaleList, "get", _methods[{kList, "get"}]);
    RegisterMethod(kLocaleList, "toLanguageTags", [](JavaObjectData& s, const Args& a) {
        Expect(a, 0, "toLanguageTags");
        std::string tags;
        for (const auto& item : Native<ListData>(s)) {
            if (!tags.empty()) tags += ",";
            // The list holds nothing but the locale objects that getDefault put there, so each
            // item can be read as a reference. Two tags come out as "en-US,de-DE".
            tags += Native<LocaleData>(*std::get<JavaRef>(item)).tag;
        }
        return JavaValue(tags);
    });

    // Build and its version codes.
    RegisterStaticField("android.os.Build$VERSION", "SDK_INT", [this] { return JavaValue(std::int32_t(_device.sdkInt)); });
    RegisterStaticField("android.os.Build$VERSION", "RELEASE", [this] { return JavaValue(_device.release); });
    RegisterStaticField("android.os.Build", "MODEL", [this] { return JavaValue(_device.model); });
    RegisterStaticField("android.os.Build", "MANUFACTURER", [this] { return JavaValue(_device.manufacturer); });
    RegisterStaticField("android.os.Build", "BRAND", [this] { return JavaValue(_device.manufacturer); });
    static const std::pair<const char*, int> codes[] = {
        {"BASE", 1},        {"CUPCAKE", 3},     {"DONUT", 4},          {"ECLAIR", 5},         {"FROYO", 8},
        {"GINGERBREAD", 9}, {"HONEYCOMB", 11},  {"ICE_CREAM_SANDWICH", 14}, {"JELLY_BEAN", 16}, {"JELLY_BEAN_MR1", 17},
        {"JELLY_BEAN_MR2", 18}, {"KITKAT", 19}, {"KITKAT_WATCH", 20},  {"LOLLIPOP", 21},      {"LOLLIPOP_MR1", 22},
        {"M", 23},          {"N", 24},          {"N_MR1", 25},         {"O", 26},             {"O_MR1", 27},
        {"P", 28},          {"Q", 29},          {"R", 30},             {"S", 31},             {"S_V2", 32},
        {"TIRAMISU", 33},   {"UPSIDE_DOWN_CAKE", 34}, {"VANILLA_ICE_CREAM", 35},
    };
    for (const auto& [name, level] : codes) {
        // A plain copy for the lambda, since structured bindings cannot be captured before C++20.
        // The storage getters at the end do the same.
        int value = level;
        RegisterStaticField("android.os.Build$VERSION_CODES", name, [value] { return JavaValue(std::int32_t(value)); });
    }

    // Storage: the app's data folder, measured on the real file system.
    RegisterStaticMethod("android.os.Environment", "getDataDirectory", [this](const Args& a) {
        Expect(a, 0, "android.os.Environment.getDataDirectory");
        std::error_code ec;
        // The folder is created so that a StatFs on the returned path has something to measure. An
        // error is not reported here; a folder that is still absent makes the StatFs constructor
        // throw.
        Files::MakeFolders(Application::PersistentDataPath(), ec);
        auto file = NewObject(kFile);
        Native<FileData>(*file).path = Application::PersistentDataPath().string();
        return JavaValue(file);
    });
    RegisterConstructor(kFile, [](JavaObjectData& s, const Args& a) {
        Expect(a, 1, "java.io.File.<init>");
        Native<FileData>(s).path = StringArg(a, 0, "File");
    });
    // Both names answer the stored path unchanged, so a relative path is not made absolute. The
    // captured pointers stay valid because they refer to string literals.
    for (const char* name : {"getPath", "getAbsolutePath"}) {
        RegisterMethod(kFile, name, [name](JavaObjectData& s, const Args& a) {
            Expect(a, 0, name);
            return JavaValue(Native<FileData>(s).path);
        });
    }
    RegisterMethod(kFile, "exists", [](JavaObjectData& s, const Args& a) {
        Expect(a, 0, "exists");
        return JavaValue(Files::Look(Native<FileData>(s).path).Stands());
    });
    RegisterConstructor(kStatFs, [](JavaObjectData& s, const Args& a) {
        Expect(a, 1, "android.os.StatFs.<init>");
        auto path = StringArg(a, 0, "StatFs");
        std::error_code ec;
        auto space = std::filesystem::space(path, ec);
        // The error code form of space does not throw, so a bad path can be reported under the
        // exception class that Java callers expect.
        if (ec) throw AndroidJavaException("java.lang.IllegalArgumentException", "Invalid path: " + path);
        struct statvfs vfs {};
        // Stands when statvfs fails or reports no fragment size, which also keeps the divisions
        // below from dividing by zero.
        std::int64_t blockSize = 4096;
        if (::statvfs(path.c_str(), &vfs) == 0 && vfs.f_frsize > 0) blockSize = std::int64_t(vfs.f_frsize);
        auto& data = Native<StatFsData>(s);
        data.blockSize = blockSize;
        data.availableBytes = std::int64_t(space.available);
        data.totalBytes = std::int64_t(space.capacity);
        // Block counts round down: 10000 bytes in blocks of 4096 make 2, so blocks times block
        // size can fall short of the byte figure. Available leaves out space reserved for
        // privileged processes, which free includes.
        data.availableBlocks = std::int64_t(space.available) / blockSize;
        data.freeBlocks = std::int64_t(space.free) / blockSize;
        data.blockCount = std::int64_t(space.capacity) / blockSize;
    });
    // Pairs each getter with the member it reads, so one handler body serves them all. A new
    // figure needs a member, a line here and a value set in the constructor.
    static const std::pair<const char*, std::int64_t StatFsData::*> statFields[] = {
        {"getBlockSizeLong", &StatFsData::blockSize},       {"getBlockCountLong", &StatFsData::blockCount},
        {"getFreeBlocksLong", &StatFsData::freeBlocks},     {"getAvailableBlocksLong", &StatFsData::availableBlocks},
        {"getAvailableBytes", &StatFsData::availableBytes}, {"getTotalBytes", &StatFsData::totalBytes},
    };
    for (const auto& [name, member] : statFields) {
        auto field = member;
        const char* method = name;
        RegisterMethod(kStatFs, name, [field, method](JavaObjectData& s, const Args& a) {
            Expect(a, 0, method);
            return JavaValue(Native<StatFsData>(s).*field);
        });
    }
}

} // namespace engine
