#pragma once
#include "engine/async/Task.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Engine;

// The engine service behind Delay, DelayFrame, WaitUntil...: its waits are checked in the
// frame's Async step. When the engine goes away, what still waits ends as canceled.
class AsyncScheduler {
public:
    explicit AsyncScheduler(Engine& engine);
    ~AsyncScheduler();

    enum class Kind { Seconds, Realtime, Frames, Until, While };
    Task<> Wait(Kind kind, double amount, std::function<bool()> predicate, CancellationToken token);

private:
    struct Waiter {
        Kind kind;
        double due;
        int frame;
        std::function<bool()> predicate;
        TaskCompletionSource<> source;
        CancellationToken token;
        int registration;
    };
    void Step();

    Engine& _engine;
    int _hook;
    std::vector<std::shared_ptr<Waiter>> _waiters;
};

} // namespace engine
