#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A memory counter of the process, started by name the way a profiler's recorder is: valid
// when the counter exists here, its last value a whole number of bytes. The counters are
// "Total Reserved Memory" (the address space reserved), "System Used Memory" (resident
// pages) and "GC Reserved Memory", never valid: the app has no collector.
class MemoryRecorder {
public:
    static constexpr std::string_view kCategory = "Memory";
    static constexpr const char* TotalReservedMemory = "Total Reserved Memory";
    static constexpr const char* GcReservedMemory = "GC Reserved Memory";
    static constexpr const char* SystemUsedMemory = "System Used Memory";

    // Where values come from; tests set it, null reads the operating system's figures.
    static inline std::function<std::optional<int64_t>(const std::string& counter)> Source;
    static std::optional<int64_t> ReadProcessCounter(const std::string& counter);

    MemoryRecorder() = default;
    // A recorder of `counter` in `category` keeping `capacity` samples (at least one).
    static MemoryRecorder Start(std::string_view category, std::string counter, int capacity = 1);

    bool Valid() const;
    // The latest sample (taken once a frame), 0 when not valid.
    int64_t LastValue() const;
    // Stops the recorder; it is not valid after.
    void Release();

private:
    std::optional<int64_t> Read() const;
    std::string _counter;
    bool _running = false;
    mutable std::optional<int64_t> _sample;
    mutable int _sampledFrame = -1;
};

} // namespace engine
