/*
 * Holds the build's fixed target and the small services that report the platform and the free
 * storage. Context answers at compile time apart from its string, while a PlatformsService reports
 * whatever platform it was constructed with, so a change of target has to be made in both.
 */
#pragma once
#include <cstdint>
#include <string>

namespace PelloMi::Utils::Environment {

enum class Store { STORE_APPLE = 0, STORE_GOOGLE_PLAY = 1, STORE_AMAZON = 2 };
enum class Platforms { Unknown = 0, Android = 1, iOS = 2, Amazon = 3 };

// The build's constants: this build targets Google Play on Android.
struct Context {
    static constexpr Store TargetStore = Store::STORE_GOOGLE_PLAY;
    // The lower-case "android" does not compare equal to PlatformKey, which carries ToString's
    // "Android".
    static const std::string& PlatformString()
    {
        static const std::string value = "android";
        return value;
    }
    static constexpr bool IsIOS = false;
    static constexpr bool IsAndroid = true;
    static constexpr bool IsEditor = false;
};

const char* ToString(Platforms platform);

class IPlatformsService {
public:
    virtual ~IPlatformsService() = default;
    virtual Platforms Platform() const = 0;
    virtual const std::string& PlatformKey() const = 0;
};

class PlatformsService : public IPlatformsService {
public:
    // The key is built once here, so PlatformKey can return a reference that lasts as long as the
    // service.
    explicit PlatformsService(Platforms platform) : _platform(platform), _key(ToString(platform)) {}
    Platforms Platform() const override { return _platform; }
    const std::string& PlatformKey() const override { return _key; }

private:
    Platforms _platform;
    std::string _key;
};

// The implementation the installers bind: Android.
class KernPlatformsService : public PlatformsService {
public:
    KernPlatformsService() : PlatformsService(Platforms::Android) {}
};

class IStorageService {
public:
    virtual ~IStorageService() = default;
    virtual uint64_t GetFreeSpaceSize() = 0;
};

// Free space of the drive holding the current directory; 0 when it cannot be read.
class DesktopStorageService : public IStorageService {
public:
    uint64_t GetFreeSpaceSize() override;
};

// Gives 0 without a query, the same answer DesktopStorageService gives when it cannot read the
// drive.
class iOSStorageService : public IStorageService {
public:
    uint64_t GetFreeSpaceSize() override { return 0; }
};

} // namespace PelloMi::Utils::Environment
