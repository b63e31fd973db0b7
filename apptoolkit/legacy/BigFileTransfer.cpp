#include "apptoolkit/legacy/BigFileTransfer.h"

#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace PelloMi {

BigFileTransfer::~BigFileTransfer() { JoinWorkers(); }

void BigFileTransfer::Awake()
{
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
        CallCB(callback, false);
        return;
    }
    {
        std::lock_guard lock(self->_mutex);
        auto& pending = self->dataPool[savePath];
        pending.data = data;
        pending.callback = callback;
        ++pending.writesInFlight;
        self->completedFlagPool[savePath] = false;
    }
    self->SaveDataThreaded(savePath, std::move(data), std::move(callback));
    self->StartRoutine(self->NowCheckForResourceUnload(savePath));
}

void BigFileTransfer::SaveDataThreaded(const std::string& savePath, std::shared_ptr<const std::vector<uint8_t>> data,
                                       OnWriteComplete callback)
{
    std::lock_guard lock(_mutex);
    threadPool[savePath].emplace_back(
        [this, savePath, data = std::move(data), callback = std::move(callback)]() mutable {
            SaveDataTaskThreaded(savePath, std::move(data), std::move(callback));
        });
}

std::shared_ptr<std::mutex> BigFileTransfer::PathLock(const std::string& savePath)
{
    std::lock_guard lock(_mutex);
    auto& l = _pathLocks[savePath];
    if (!l) l = std::make_shared<std::mutex>();
    return l;
}

void BigFileTransfer::SaveDataTaskThreaded(const std::string& savePath, std::shared_ptr<const std::vector<uint8_t>> data,
                                           OnWriteComplete callback)
{
    bool ok = false;
    if (!data) {
        engine::Log::Warning("Data Not Saved");
    } else {
        // Writes to one path take turns, and each replaces the file whole.
        auto pathLock = PathLock(savePath);
        std::lock_guard writing(*pathLock);
        ok = engine::Files::WriteAtomic(savePath, std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
        if (!ok) engine::Log::Error("Data Not Saved: could not write " + savePath);
    }
    CallCB(callback, ok);
    std::lock_guard lock(_mutex);
    auto it = dataPool.find(savePath);
    if (it != dataPool.end() && --it->second.writesInFlight <= 0) {
        dataPool.erase(it);
        _pathLocks.erase(savePath);
        completedFlagPool[savePath] = true;
    }
}

void BigFileTransfer::CallCB(const OnWriteComplete& callback, bool flag)
{
    if (!callback) return;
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
        threads.swap(threadPool);
    }
    for (auto& [path, list] : threads)
        for (auto& t : list)
            if (t.joinable()) t.join();
}

bool BigFileTransfer::HasEntries(const std::string& savePath)
{
    std::lock_guard lock(_mutex);
    return dataPool.count(savePath) || threadPool.count(savePath) || completedFlagPool.count(savePath) ||
           _pathLocks.count(savePath);
}

} // namespace PelloMi
