/*
 * Reads a named memory counter on demand and keeps the result for the rest of the frame. Start
 * only stores the name and whether the category matches; Valid and LastValue both go through Read,
 * which picks Source or the process figures.
 */
#include "engine/core/MemoryRecorder.h"

#include "engine/core/Time.h"

#include <fstream>
#include <unistd.h>

namespace engine {

std::optional<int64_t> MemoryRecorder::ReadProcessCounter(const std::string& counter)
{
    if (counter != TotalReservedMemory && counter != SystemUsedMemory) return std::nullopt;
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return std::nullopt;
    // statm counts pages, not bytes: with 4096-byte pages, 1000 pages give 4,096,000.
    int64_t page = int64_t(::sysconf(_SC_PAGESIZE));
    if (counter == TotalReservedMemory) return size * page;
    if (counter == SystemUsedMemory) return resident * page;
    return std::nullopt;
}

MemoryRecorder MemoryRecorder::Start(std::string_view category, std::string counter, int /*capacity*/)
{
    MemoryRecorder r;
    // Only the memory category has counters here.
    r._running = category == kCategory;
    r._counter = std::move(counter);
    return r;
}

std::optional<int64_t> MemoryRecorder::Read() const
{
    if (!_running) return std::nullopt;
    // One sample a frame: asking whether it is valid and then for its value reads once.
    const int frame = Time::FrameCount();
    if (_sampledFrame != frame) {
        // An empty result is cached too, so a failed read is not retried until the frame number
        // changes.
        _sample = Source ? Source(_counter) : ReadProcessCounter(_counter);
        _sampledFrame = frame;
    }
    return _sample;
}

bool MemoryRecorder::Valid() const { return Read().has_value(); }

int64_t MemoryRecorder::LastValue() const { return Read().value_or(0); }

void MemoryRecorder::Release()
{
    _running = false;
    _sampledFrame = -1;
}

} // namespace engine
