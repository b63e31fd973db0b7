/*
 * Puts a voice in front of each colour pair. The voice queue receives a callback, and that
 * callback starts the routine that brings the pieces up and arms them for dragging. The closing
 * routine fades the pair out.
 */
#include "GameContents/sort_by_color/Color6GamePair.h"

#include "GameContents/sort_by_color/SortByColorElementActivators.h"

#include "GameContents/toolkit/core/ModuleContext.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::SortByColor {

namespace {
// The activator is looked up on the piece's first child, not on the piece itself; a piece with no
// children is skipped silently.
void EnableType1Activator(engine::Transform* piece)
{
    if (!piece || piece->ChildCount() == 0) return;
    auto* draggable = piece->GetChild(0)->GetSceneObject();
    if (auto* activator = draggable->GetComponent<SortByColorType1ElementActivator>()) activator->EnableElement();
    else engine::Log::Warning("\"" + draggable->Name() + "\": a colour piece without its activator cannot be dragged");
}
} // namespace

engine::Routine Color6GamePair::TakeNewGamePair()
{
    auto& voice = Context().voice;
    // The queue may call back after this pair is gone, so the callback tests a Ref instead of
    // using a bare this.
    engine::Ref<Color6GamePair> self(this);
    auto then = [self] {
        if (self) self->InnerTakeNewGamePair();
    };
    if (voice.ActionPlayMessage.IsEmpty()) {
        // Without a voice queue the pair would wait for a voice that never comes.
        engine::Log::Warning("Color6GamePair \"" + Name() + "\": no voice queue in the scene; the pair starts silently");
        then();
        co_return;
    }
    // With two tasks, pairs 0 and 1 play their own clips and pair 2 gets a compliment, as does a
    // pair whose clip is unset.
    const bool hasTask = curPair < int(tasks.size()) && tasks[size_t(curPair)];
    if (hasTask) voice.ActionPlayMessage.Raise(tasks[size_t(curPair)], true, then);
    else voice.ActionPlayCompliment.Raise(true, then);
    co_return;
}

void Color6GamePair::InnerTakeNewGamePair() { StartRoutine(InnerTakeNewGamePairRoutine()); }

engine::Routine Color6GamePair::InnerTakeNewGamePairRoutine() { co_await RiseAndPop(true, &EnableType1Activator); }

engine::Routine Color6GamePair::ActionBeforeEndStageAsync() { co_await FadeAndSink(true); }

} // namespace GameContents::SortByColor
