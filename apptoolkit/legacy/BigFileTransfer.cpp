/*
 * Saves byte arrays with one new thread per write, keeping the writes to each path in the order
 * they were issued. WriteAllBytesAsync draws a ticket, and the worker waits for its turn, writes,
 * reports and counts itself off. The last worker of a path removes its records and sets its
 * completion flag. A routine polls that flag each frame, then joins the path's threads and has
 * unused resources unloaded.
 */
#include "apptoolkit/legacy/BigFileTransfer.h"

#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace PelloMi {

// The workers use this object's members, and destroying a std::thread that is still joinable ends
// the program.
BigFileTransfer::~BigFileTransfer() { JoinWorkers(); }

void BigFileTransfer::Awake()
{
    // Renaming the first object makes this search succeed for later components, so those are not
    // renamed or kept while it exists.
    if (!engine::SceneObject::Find("BigFileTransfer1")) {
        engine::Object::KeepAcrossSceneLoads(GetSceneObject());
        GetSceneObject()->SetName("BigFileTransfer1");
    }
    instance = this;
}

void BigFileTransfer::WriteAllBytesAsync(std::shared_ptr<const std::vector<uint8_t>> data, const std::string& savePath,
                                         OnWriteComplete callback)
{
    BigFileTransfer* self = instance.Get();
    if (!self) {
        engine::Log::Error("BigFileTransfer: no instance for " + savePath);
        // Without an instance the callback runs right here on the caller's thread, not on a
        // worker.
        CallCB(callback, false);
        return;
    }
    std::shared_ptr<PathTurns> turns;
    uint64_t ticket = 0;
    {
        std::lock_guard lock(self->_mutex);
        auto& pending = self->dataPool[savePath];
        pending.data = data;
        pending.callback = callback;
        // Counted before the thread exists, so an earlier worker that finishes now cannot take the
        // path for idle and erase its records.
        ++pending.writesInFlight;
        self->completedFlagPool[savePath] = false;
        auto& slot = self->_pathLocks[savePath];
        if (!slot) slot = std::make_shared<PathTurns>();
        turns = slot;
        // The lock order is _mutex, then the path's mutex. Workers release the path's mutex before
        // taking _mutex, so the two cannot deadlock. Three writes issued in a row to an idle path
        // draw tickets 0, 1 and 2.
        std::lock_guard order(turns->mutex);
        ticket = turns->issued++;
    }
    self->SaveDataThreaded(savePath, std::move(data), std::move(callback), std::move(turns), ticket);
    self->StartRoutine(self->NowCheckForResourceUnload(savePath));
}

void BigFileTransfer::SaveDataThreaded(const std::string& savePath, std::shared_ptr<const std::vector<uint8_t>> data,
                                       OnWriteComplete callback, std::shared_ptr<PathTurns> turns, uint64_t ticket)
{
    // The lock is held until the thread is in the list. A quick worker needs it for its last step,
    // so the completion flag cannot be set before its thread is recorded.
    std::lock_guard lock(_mutex);
    threadPool[savePath].emplace_back([this, savePath, data = std::move(data), callback = std::move(callback),
                                       turns = std::move(turns), ticket]() mutable {
        SaveDataTaskThreaded(savePath, std::move(data), std::move(callback), turns, ticket);
    });
}

void BigFileTransfer::SaveDataTaskThreaded(const std::string& savePath, std::shared_ptr<const std::vector<uint8_t>> data,
                                           OnWriteComplete callback, const std::shared_ptr<PathTurns>& turns,
                                           uint64_t ticket)
{
    bool ok = false;
    {
        // Each write waits for the ones issued before it, then replaces the file whole.
        std::unique_lock writing(turns->mutex);
        turns->turnChanged.wait(writing, [&] { return turns->turn == ticket; });
        // Null data reports failure but still passes the turn on, or later writes to the path
        // would wait forever.
        if (!data) {
            engine::Log::Warning("Data Not Saved");
        } else {
            engine::Files::RemoveTemporaries(savePath); // of a write killed in an earlier run
            ok = engine::Files::WriteAtomic(savePath,
                                            std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
            if (!ok) engine::Log::Error("Data Not Saved: could not write " + savePath);
        }
        // The turn moves on before this write reports, so the next write can reach the disk while
        // this callback is still running.
        ++turns->turn;
        turns->turnChanged.notify_all();
        // It reports once the callbacks of the earlier writes have returned.
        while (turns->reported != ticket) {
            if (onWaitingToReport) onWaitingToReport(savePath, ticket);
            turns->turnChanged.wait(writing);
        }
    }
    CallCB(callback, ok);
    {
        std::lock_guard reporting(turns->mutex);
        ++turns->reported;
    }
    turns->turnChanged.notify_all();
    std::lock_guard lock(_mutex);
    auto it = dataPool.find(savePath);
    // With two writes in flight, the first to arrive leaves the count at 1 and the second brings
    // it to 0 and cleans up. The next write to the path then starts a new PathTurns at ticket 0.
    if (it != dataPool.end() && --it->second.writesInFlight <= 0) {
        dataPool.erase(it);
        _pathLocks.erase(savePath);
        completedFlagPool[savePath] = true;
    }
}

void BigFileTransfer::CallCB(const OnWriteComplete& callback, bool flag)
{
    if (!callback) return;
    // An exception leaving a worker thread would end the program. Catching it here also lets the
    // caller go on to advance the reported count, which later writes wait for.
    try {
        callback(flag);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("BigFileTransfer: callback failed: ") + e.what());
    }
}

engine::Routine BigFileTransfer::NowCheckForResourceUnload(std::string savePath)
{
    co_await engine::NextFrame{};
    for (;;) {
        bool done;
        {
            std::lock_guard lock(_mutex);
            auto it = completedFlagPool.find(savePath);
            // Each write starts its own routine, but the first to see the flag set erases it. The
            // others for that path find no entry and stop here.
            if (it == completedFlagPool.end()) co_return;
            done = it->second;
            if (done) {
                completedFlagPool.erase(it);
                // The finished threads of this path are joined here, off the hot path.
            }
        }
        if (done) {
            std::vector<std::thread> finished;
            {
                std::lock_guard lock(_mutex);
                auto t = threadPool.find(savePath);
                if (t != threadPool.end()) {
                    finished = std::move(t->second);
                    threadPool.erase(t);
                }
            }
            // Joined without the lock, because a worker needs _mutex for its last step and would
            // otherwise never finish.
            for (auto& th : finished) th.join();
            engine::Resources::UnloadUnusedAssets();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void BigFileTransfer::JoinWorkers()
{
    std::map<std::string, std::vector<std::thread>> threads;
    {
        std::lock_guard lock(_mutex);
        // The threads are swapped out so that the joins run unlocked, as workers still have to
        // take _mutex.
        threads.swap(threadPool);
    }
    for (auto& [path, list] : threads)
        for (auto& t : list)
            if (t.joinable()) t.join();
}

// Stays true for a while after the last write, until the polling routine has removed the flag and
// the threads.
bool BigFileTransfer::HasEntries(const std::string& savePath)
{
    std::lock_guard lock(_mutex);
    return dataPool.count(savePath) || threadPool.count(savePath) || completedFlagPool.count(savePath) ||
           _pathLocks.count(savePath);
}

} // namespace PelloMi
