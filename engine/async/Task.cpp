/*
 * Holds the part of a task's state that does not depend on its result type: settling once, running
 * continuations and reporting failures. Finish runs waiting continuations on the spot, in the
 * order they were added. A fault nobody marked as observed is logged when the state is destroyed.
 */
#include "engine/async/Task.h"

#include "engine/core/Log.h"

namespace engine {
namespace detail {

static std::string Describe(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

TaskStateBase::~TaskStateBase()
{
    if (status == TaskStatus::Faulted && !observed) Log::Error("Unobserved task exception: " + Describe(error));
}

bool TaskStateBase::Finish(TaskStatus outcome, std::exception_ptr e)
{
    if (status != TaskStatus::Pending) return false;
    // Set before the continuations run, so they see a finished task and anything they add through
    // OnComplete runs immediately.
    status = outcome;
    error = e;
    auto pending = std::move(continuations);
    continuations.clear();
    for (auto& c : pending) {
        try {
            c();
        } catch (...) {
            Log::Error("Exception in task continuation: " + Describe(std::current_exception()));
        }
    }
    return true;
}

void TaskStateBase::FinishFromException(std::exception_ptr e)
{
    // Cancellation keeps its exception as well, since RethrowIfFailed needs one for both outcomes.
    Finish(IsCancellation(e) ? TaskStatus::Canceled : TaskStatus::Faulted, e);
}

void TaskStateBase::OnComplete(std::function<void()> continuation)
{
    if (IsDone()) continuation();
    else continuations.push_back(std::move(continuation));
}

void TaskStateBase::RethrowIfFailed()
{
    if (status == TaskStatus::Faulted || status == TaskStatus::Canceled) std::rethrow_exception(error);
}

} // namespace detail

void ForgetState(const std::shared_ptr<detail::TaskStateBase>& state)
{
    // Keeps the destructor from logging the same fault a second time.
    state->observed = true;
    // A strong pointer stored in the state's own continuation list would keep a never-finished
    // state alive.
    std::weak_ptr<detail::TaskStateBase> weak = state;
    state->OnComplete([weak] {
        auto s = weak.lock();
        if (s && s->status == detail::TaskStatus::Faulted) Log::Error("Exception in task: " + detail::Describe(s->error));
    });
}

Task<> CompletedTask()
{
    auto s = std::make_shared<detail::TaskState<void>>();
    s->Finish(detail::TaskStatus::Succeeded);
    return Task<>(s);
}

} // namespace engine
