#include "engine/async/HandedOffWork.h"

#include "engine/async/WorkerPool.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Engine.h"

namespace engine {

void HandedOffWork::Finish(Engine& engine)
{
    auto* pool = engine.FindService<WorkerPool>();
    if (pool) pool->WaitIdle();
    BackgroundWrites::WaitAll();
    // A write's outcome may hand the pool more (a file read back once it is stored).
    if (pool) pool->WaitIdle();
}

int HandedOffWork::FinishEachFrame(Engine& engine, std::function<bool()> when)
{
    return engine.AddPhaseCallback(FramePhase::EndOfFrame, [&engine, when = std::move(when)] {
        if (!when || when()) Finish(engine);
    });
}

} // namespace engine
