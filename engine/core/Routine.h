#pragma once
#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;

// What a routine can wait for with co_await.
struct WaitForSeconds { float seconds; };          // scaled time
struct WaitForSecondsRealtime { float seconds; };  // unscaled time
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct NextFrame {};
struct WaitUntil { std::function<bool()> predicate; };
struct WaitWhile { std::function<bool()> predicate; };

class Routine;
class RoutineHandle;

namespace detail {
struct RoutineRun;

enum class RoutineWaitKind { None, Frame, Seconds, Realtime, EndOfFrame, FixedUpdate, Until, While, Nested, Other };

struct RoutinePromise;
using RoutinePromiseHandle = std::coroutine_handle<RoutinePromise>;

struct RoutineWait {
    RoutineWaitKind kind = RoutineWaitKind::None;
    double until = 0;
    int frame = 0;
    std::function<bool()> predicate;
    RoutinePromiseHandle nested;
    std::shared_ptr<RoutineRun> other;
};

struct RoutinePromise {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(WaitForEndOfFrame);
    std::suspend_always await_transform(WaitForFixedUpdate);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(WaitWhile w);
    std::suspend_always await_transform(Routine&& nested);
    std::suspend_always await_transform(const RoutineHandle& other);
    // `co_yield nullptr` waits one frame, as in classic engine routines.
    std::suspend_always yield_value(std::nullptr_t);
};

// One started routine: a stack of nested routine frames and the behaviour that runs it.
struct RoutineRun {
    Behaviour* owner = nullptr;
    std::shared_ptr<Anchor> ownerAlive; // the owner's anchor
    std::vector<RoutinePromiseHandle> stack;
    bool finished = false;
    // While one of its frames runs, a stop (the routine deactivating its own object, say) only
    // marks it: the frames go once the running one has suspended, never under its feet.
    bool resuming = false;
    bool stopPending = false;
    ~RoutineRun();
    void DestroyFrames();
};
} // namespace detail

// A frame-stepped routine: write a function returning Routine and co_await the waits above.
class Routine {
public:
    using promise_type = detail::RoutinePromise;
    Routine() = default;
    explicit Routine(detail::RoutinePromiseHandle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();
    detail::RoutinePromiseHandle Release()
    {
        auto h = _handle;
        _handle = {};
        return h;
    }
    bool Valid() const { return bool(_handle); }

private:
    detail::RoutinePromiseHandle _handle;
};

// The handle of a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineRun> run) : _run(std::move(run)) {}
    bool IsRunning() const { return _run && !_run->finished; }
    bool operator==(const RoutineHandle& o) const { return _run == o._run; }
    explicit operator bool() const { return bool(_run); }
    const std::shared_ptr<detail::RoutineRun>& Run() const { return _run; }

private:
    std::shared_ptr<detail::RoutineRun> _run;
};

} // namespace engine
