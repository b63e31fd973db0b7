/*
 * Takes file writes from callers and carries them out on one background thread, so the caller need
 * not wait for the disk. Requests for a path that is still waiting are joined into one write,
 * while each request's callback is still called. A path stays in the files map from the request
 * until its write and callbacks are over, and the Wait functions watch that map. Once the process
 * is ending, requests are written directly on the calling thread.
 */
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
    std::vector<Files::Compose> merges; // waiting too, applied in turn over the content or the disk's
    std::vector<BackgroundWrites::Done> done;
    // True while the path stands in the order queue, which keeps it there at most once.
    bool queued = false;

    bool Waiting() const { return content || !merges.empty(); }
};

bool WriteOut(const std::filesystem::path& path, std::optional<std::string> content, std::vector<Files::Compose> merges)
{
    // With no merges there must be content, as it is dereferenced unchecked; Enqueue always leaves
    // one or the other.
    if (merges.empty()) return Files::WriteAtomic(path, *content);
    return Files::WriteMerged(path, [&](const std::optional<std::string>& onDisk) {
        // Waiting content takes the place of what is on disk. Each merge then sees the result of
        // the one before, and a merge that returns nothing leaves the text as it was.
        std::optional<std::string> text = content ? content : onDisk;
        bool changed = content.has_value();
        for (const auto& merge : merges)
            if (auto merged = merge(text)) {
                text = std::move(merged);
                changed = true;
            }
        // Returns no text when there was no content and no merge changed anything.
        return changed ? text : std::nullopt;
    });
}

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
            // The thread ends only with an empty queue, so all that was accepted before stopping
            // is still written.
            if (order.empty()) return; // stopping, nothing left
            auto path = std::move(order.front());
            order.pop_front();
            auto& pending = files[path];
            // Cleared before the write, so a request that comes in while it runs puts the path in
            // the queue again.
            pending.queued = false;
            auto content = std::move(pending.content);
            // A moved-from optional still counts as holding a value. Without the reset, Waiting()
            // would stay true and the entry would never be erased.
            pending.content.reset();
            auto merges = std::move(pending.merges);
            pending.merges.clear();
            auto done = std::move(pending.done);
            pending.done.clear();
            // The disk work and the callbacks run unlocked, so other threads can queue meanwhile
            // and a callback may ask for a new write. A callback must not wait for its own path,
            // whose entry is erased only after it returns.
            lock.unlock();
            const bool written = WriteOut(path, std::move(content), std::move(merges));
            for (auto& d : done)
                if (d) d(written);
            lock.lock();
            auto it = files.find(path);
            // Kept when a new request arrived during the write; the path is then in the queue
            // again.
            if (it != files.end() && !it->second.Waiting()) files.erase(it);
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
        // The lock above is released before joining, because the loop needs the mutex to finish.
        if (w.thread.joinable()) w.thread.join();
        std::lock_guard lock(w.mutex);
        w.stopped = true;
    }
};

} // namespace

namespace {

// Queues the content (or, with none, the merge) for the writer thread; false once the process
// is ending, when the caller writes at once.
bool Enqueue(std::filesystem::path& path, std::optional<std::string>& content, Files::Compose& merge,
             BackgroundWrites::Done& done)
{
    auto& w = TheWriter();
    std::lock_guard lock(w.mutex);
    // Checked before the thread is started, so a late request cannot start it again after the
    // join. Nothing has been moved from yet, so on false the caller still has its arguments to
    // write with.
    if (w.stopped || w.stopping) return false;
    if (!w.thread.joinable()) {
        static WriterStop stop; // constructed once, with the thread
        w.thread = std::thread([&w] { w.Loop(); });
    }
    auto& pending = w.files[path];
    if (content) {
        pending.content = std::move(content);
        // Only the merges are dropped. Their callbacks stay and get the result of the newer write:
        // three plain writes to a waiting path cost one disk write and three calls.
        pending.merges.clear(); // the newer content holds everything
    } else {
        pending.merges.push_back(std::move(merge));
    }
    pending.done.push_back(std::move(done));
    if (!pending.queued) {
        pending.queued = true;
        w.order.push_back(std::move(path));
    }
    w.wake.notify_one();
    return true;
}

} // namespace

void BackgroundWrites::Write(std::filesystem::path path, std::string content, Done done)
{
    std::optional<std::string> text(std::move(content));
    Files::Compose none;
    if (Enqueue(path, text, none, done)) return;
    const bool written = Files::WriteAtomic(path, *text);
    if (done) done(written);
}

void BackgroundWrites::WriteMerged(std::filesystem::path path, Files::Compose compose, Done done)
{
    std::optional<std::string> none;
    if (Enqueue(path, none, compose, done)) return;
    const bool written = WriteOut(path, std::nullopt, {std::move(compose)});
    if (done) done(written);
}

BackgroundWrites::Tracked BackgroundWrites::WriteTracked(std::filesystem::path path, std::string content, Done done)
{
    Tracked tracked;
    Write(std::move(path), std::move(content), [state = tracked._state, done = std::move(done)](bool written) {
        if (done) done(written);
        // Stored after the callback, so whoever reads 1 (written) or 2 (failed) knows the callback
        // has finished.
        state->store(written ? 1 : 2);
    });
    return tracked;
}

BackgroundWrites::Tracked BackgroundWrites::WriteMergedTracked(std::filesystem::path path, Files::Compose compose,
                                                               Done done)
{
    Tracked tracked;
    WriteMerged(std::move(path), std::move(compose), [state = tracked._state, done = std::move(done)](bool written) {
        if (done) done(written);
        state->store(written ? 1 : 2);
    });
    return tracked;
}

void BackgroundWrites::Wait(const std::filesystem::path& path)
{
    auto& w = TheWriter();
    std::unique_lock lock(w.mutex);
    // Ends when the path has nothing waiting or running, whether the write worked or not. The path
    // is compared as spelled, so pass it the way it was given to Write.
    w.idle.wait(lock, [&] { return !w.files.contains(path); });
}

void BackgroundWrites::WaitUnder(const std::filesystem::path& folder)
{
    auto& w = TheWriter();
    const auto base = folder.lexically_normal();
    auto under = [&](const std::filesystem::path& file) {
        // With the folder /d/save, the file /d/save/a gives "a" and counts, while /d/other gives
        // "../other" and does not. An empty result, as between an absolute and a relative path,
        // does not count either.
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
    // Writes queued by others during the wait are waited for too.
    w.idle.wait(lock, [&] { return w.files.empty(); });
}

bool BackgroundWrites::WaitAllFor(std::chrono::milliseconds bound)
{
    auto& w = TheWriter();
    std::unique_lock lock(w.mutex);
    // False means the time ran out with writes still open; they stay queued and go on.
    return w.idle.wait_for(lock, bound, [&] { return w.files.empty(); });
}

} // namespace engine
