#pragma once
// Name lookups of hosts under ".slow-lookup.test" hang in the lookup until the test lets them go;
// every other name is looked up as usual. The definition of getaddrinfo below is the one
// libcurl's resolver thread calls, so include this header in one source file of a test program
// only.
#include <chrono>
#include <condition_variable>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <netdb.h>
#include <string>
#include <string_view>

namespace engine::test {

struct SlowLookups {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, bool> started, released, returned;
};

inline SlowLookups& Lookups()
{
    // Never destroyed: a lookup let go may still be returning while the process exits.
    static auto* lookups = new SlowLookups;
    return *lookups;
}

inline bool IsSlowHost(const char* node)
{
    static constexpr std::string_view suffix = ".slow-lookup.test";
    std::string_view name = node ? node : "";
    return name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

// Whether a lookup of `host` has begun.
inline bool LookupStarted(const std::string& host)
{
    std::lock_guard lock(Lookups().mutex);
    return Lookups().started[host];
}

// Lets every hanging lookup return.
inline void ReleaseAllLookups()
{
    auto& l = Lookups();
    {
        std::lock_guard lock(l.mutex);
        for (auto& [host, started] : l.started) l.released[host] = true;
    }
    l.changed.notify_all();
}

} // namespace engine::test

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints, struct addrinfo** res)
{
    if (engine::test::IsSlowHost(node)) {
        auto& l = engine::test::Lookups();
        std::unique_lock lock(l.mutex);
        l.started[node] = true;
        l.changed.notify_all();
        // Bounded, so that a run where nothing lets it go still ends.
        l.changed.wait_for(lock, std::chrono::seconds(20), [&] { return l.released[node]; });
        l.returned[node] = true;
        return EAI_NONAME;
    }
    using Real = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    return real ? real(node, service, hints, res) : EAI_FAIL;
}
