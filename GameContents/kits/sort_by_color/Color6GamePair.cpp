/*
 * Plays a pair's voice or a compliment, makes the holes rise and the pieces pop in after it or
 * under it, and fades the pair out at the stage's end. A module setting picks the timing and is
 * read afresh at each step. In the form under the voice, `children` carries the pair's images from
 * the rise to the fade.
 */
#include "GameContents/kits/sort_by_color/Color6GamePair.h"

#include "GameContents/kits/sort_by_color/SortByColorElementActivators.h"
#include "GameContents/kits/sort_by_color/SortByColorFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::SortByColor {

namespace {
// Expects the draggable, which holds the activator, as the piece's first child; a null or
// childless piece is passed over in silence.
void EnableType1Activator(engine::Transform* piece)
{
    if (!piece || piece->ChildCount() == 0) return;
    auto* draggable = piece->GetChild(0)->GetSceneObject();
    if (auto* activator = draggable->GetComponent<SortByColorType1ElementActivator>()) activator->EnableElement();
    else engine::Log::Warning("\"" + draggable->Name() + "\": a colour piece without its activator cannot be dragged");
}
} // namespace

bool Color6GamePair::RisesUnderVoice()
{
    return Context().Family<SortByColorFamily>().settings.color6Form == SortByColorSettings::Color6Form::RisesUnderVoice;
}

engine::Routine Color6GamePair::TakeNewGamePair()
{
    auto& voice = Context().voice;
    // A missing or null clip means a compliment: with two tasks, pair index 2 gets one.
    const bool hasTask = curPair < int(tasks.size()) && tasks[size_t(curPair)];
    if (RisesUnderVoice()) {
        if (hasTask) voice.ActionPlayMessage.Raise(tasks[size_t(curPair)], true, [] {});
        else voice.ActionPlayCompliment.Raise(true, [] {});
        InnerTakeNewGamePair();
        co_return;
    }
    // The voice may end after this driver is gone, so the callback goes through a checked
    // reference.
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
    if (hasTask) voice.ActionPlayMessage.Raise(tasks[size_t(curPair)], true, then);
    else voice.ActionPlayCompliment.Raise(true, then);
    co_return;
}

void Color6GamePair::InnerTakeNewGamePair() { StartRoutine(InnerTakeNewGamePairRoutine()); }

engine::Routine Color6GamePair::InnerTakeNewGamePairRoutine()
{
    if (!RisesUnderVoice()) {
        co_await RiseAndPop(true, &EnableType1Activator);
        co_return;
    }
    co_await RiseAndPop(false, &EnableType1Activator, &children);
}

engine::Routine Color6GamePair::ActionBeforeEndStageAsync()
{
    if (!RisesUnderVoice()) {
        co_await FadeAndSink(true);
        co_return;
    }
    co_await FadeAndSink(true, nullptr, &children);
    // Emptied only after the fade, which is given this same list; the next pair then starts
    // without old images.
    children.clear();
}

} // namespace GameContents::SortByColor
