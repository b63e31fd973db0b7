#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace PelloMi {

// Writes large byte arrays on worker threads so the frame loop never stalls, reports each
// outcome through its callback (on the worker) and then has unreferenced resources unloaded.
class BigFileTransfer : public engine::Behaviour {
public:
    using OnWriteComplete = std::function<void(bool success)>;

    ~BigFileTransfer() override;

    // The component whose creation step ran last; must exist before the first write.
    static BigFileTransfer* Instance() { return instance.Get(); }
    static void WriteAllBytesAsync(std::shared_ptr<const std::vector<uint8_t>> data, const std::string& savePath,
                                   OnWriteComplete callback);

    // Waits until every started worker has ended (tests and shutdown).
    void JoinWorkers();
    bool HasEntries(const std::string& savePath);
    // Heard on a writer's thread, the path's turns locked, each time a write that has replaced the
    // file waits for the callbacks of the writes issued before it to return (tests hold one there).
    std::function<void(const std::string& savePath, uint64_t ticket)> onWaitingToReport;

protected:
    void Awake() override;

private:
    struct Pending {
        std::shared_ptr<const std::vector<uint8_t>> data;
        OnWriteComplete callback;
        int writesInFlight = 0;
    };
    // Writes to one path take turns in the order they were issued, so the last issued is the
    // one left on disk, and report in that order too: a write's callback runs once the earlier
    // ones' have returned (and never with the turn held, so it may issue another write).
    struct PathTurns {
        std::mutex mutex;
        std::condition_variable turnChanged;
        uint64_t issued = 0;
        uint64_t turn = 0;
        uint64_t reported = 0;
    };
    void SaveDataThreaded(const std::string& savePath, std::shared_ptr<const std::vector<uint8_t>> data,
                          OnWriteComplete callback, std::shared_ptr<PathTurns> turns, uint64_t ticket);
    void SaveDataTaskThreaded(const std::string& savePath, std::shared_ptr<const std::vector<uint8_t>> data,
                              OnWriteComplete callback, const std::shared_ptr<PathTurns>& turns, uint64_t ticket);
    static void CallCB(const OnWriteComplete& callback, bool flag);
    engine::Routine NowCheckForResourceUnload(std::string savePath);

    static inline engine::Ref<BigFileTransfer> instance;

    std::mutex _mutex; // guards the maps below; never held while a file is written
    std::map<std::string, Pending> dataPool;
    std::map<std::string, std::vector<std::thread>> threadPool;
    std::map<std::string, bool> completedFlagPool;
    std::map<std::string, std::shared_ptr<PathTurns>> _pathLocks;
};

} // namespace PelloMi
