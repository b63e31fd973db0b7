#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine::test {

// What a test's other threads (a server's answer, a worker's job) wait at until the test opens
// it; a wait lasts 20 s at the most, so a test that fails before opening it still ends.
class Gate {
public:
    void Open()
    {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _opened.notify_all();
    }
    void Pass()
    {
        std::unique_lock lock(_mutex);
        _opened.wait_for(lock, std::chrono::seconds(20), [this] { return _open; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _opened;
    bool _open = false;
};

} // namespace engine::test
