#include "engine/core/BackgroundWrites.h"

#include "engine/core/Files.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

namespace {

struct Pending {
    std::optional<std::string> content; // waiting to be written; none while only being written
    std::vector<BackgroundWrites::Done> done;
    bool queued = false;
};

struct Writer {
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::map<std::filesystem::path, Pending> files; // every file with a write waiting or running
    std::deque<std::filesystem::path> order;
    std::thread thread;
    bool stopping = false, stopped = false;

    void Loop()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !order.empty(); });
            if (order.empty()) return; // stopping, nothing left
            auto path = std::move(order.front());
            order.pop_front();
            auto& pending = files[path];
            pending.queued = false;
            std::string content = std::move(*pending.content);
            pending.content.reset();
            auto done = std::move(pending.done);
            pending.done.clear();
            lock.unlock();
            const bool written = Files::WriteAtomic(path, content);
            for (auto& d : done)
                if (d) d(written);
            lock.lock();
            auto it = files.find(path);
            if (it != files.end() && !it->second.content) files.erase(it);
            idle.notify_all();
        }
    }
};

// Never destroyed: writes may be asked for while statics are torn down at exit.
Writer& TheWriter()
{
    static auto* writer = new Writer;
    return *writer;
}

// Writes what waits and ends the thread when the process ends.
struct WriterStop {
    ~WriterStop()
    {
        auto& w = TheWriter();
        {
            std::lock_guard lock(w.mutex);
            w.stopping = true;
        }
        w.wake.notify_all();
        if (w.thread.joinable()) w.thread.join();
        std::lock_guard lock(w.mutex);
        w.stopped = true;
    }
};

} // namespace

void BackgroundWrites::Write(std::filesystem::path path, std::string content, Done done)
{
    auto& w = TheWriter();
    {
        std::lock_guard lock(w.mutex);
        if (!w.stopped && !w.stopping) {
            if (!w.thread.joinable()) {
                static WriterStop stop; // constructed once, with the thread
                w.thread = std::thread([&w] { w.Loop(); });
            }
            auto& pending = w.files[path];
            pending.content = std::move(content);
            pending.done.push_back(std::move(done));
            if (!pending.queued) {
                pending.queued = true;
                w.order.push_back(std::move(path));
            }
            w.wake.notify_one();
            return;
        }
    }
    const bool written = Files::WriteAtomic(path, content);
    if (done) done(written);
}

BackgroundWrites::Tracked BackgroundWrites::WriteTracked(std::filesystem::path path, std::string content, Done done)
{
    Tracked tracked;
    Write(std::move(path), std::move(content), [state = tracked._state, done = std::move(done)](bool written) {
        if (done) done(written);
        state->store(written ? 1 : 2);
    });
    return tracked;
}

void BackgroundWrites::Wait(const std::filesystem::path& path)
{
    auto& w = TheWriter();
    std::unique_lock lock(w.mutex);
    w.idle.wait(lock, [&] { return !w.files.contains(path); });
}

void BackgroundWrites::WaitUnder(const std::filesystem::path& folder)
{
    auto& w = TheWriter();
    const auto base = folder.lexically_normal();
    auto under = [&](const std::filesystem::path& file) {
        auto rel = file.lexically_normal().lexically_relative(base);
        return !rel.empty() && *rel.begin() != "..";
    };
    std::unique_lock lock(w.mutex);
    w.idle.wait(lock, [&] {
        for (const auto& [file, pending] : w.files)
            if (under(file)) return false;
        return true;
    });
}

void BackgroundWrites::WaitAll()
{
    auto& w = TheWriter();
    std::unique_lock lock(w.mutex);
    w.idle.wait(lock, [&] { return w.files.empty(); });
}

} // namespace engine
