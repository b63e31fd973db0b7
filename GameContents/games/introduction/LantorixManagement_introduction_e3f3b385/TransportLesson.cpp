/*
 * Runs the transport lesson, one vehicle per round. StartGame checks the scene data and begins the
 * rounds while the vehicles fade in. A tap enters through SelectableTransportElmnt::Play, which
 * takes the isTapedCard lock and bounces the vehicle; PlayCard then marks it done and
 * PlayWithAwaiter presents it, calls Check and releases the lock. A vehicle's id doubles as its
 * index into the vehicle, animation and audio lists, so ids must follow list order.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_e3f3b385/TransportLesson.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::LantorixManagement_introduction_e3f3b385 {

// The lock is taken before the bounce starts, so a tap on another vehicle during those 0.4 s is
// already ignored.
void SelectableTransportElmnt::Play()
{
    auto* scenario = transportIntroductionGameScenario.Get();
    if (!scenario || scenario->IsTapedCard()) return;
    if (auto* button = _button.Get()) button->SetInteractable(false);
    scenario->BlockedCards();
    // The bounce ends later than this call, so the callback goes through a Ref and checks both the
    // vehicle and its game before using them.
    engine::Ref<SelectableTransportElmnt> self = this;
    auto bounce = engine::Sequence::Create();
    bounce.Append(engine::DOScale(GetTransform(), 1.2f, 0.2f))
        .Append(engine::DOScale(GetTransform(), 1.0f, 0.2f))
        .OnComplete([self] {
            auto* item = self.Get();
            auto* game = item ? item->transportIntroductionGameScenario.Get() : nullptr;
            if (game) game->PlayCard(item->id);
        });
    bounce.SetLink(GetSceneObject());
}

// For a 2 s animation the fade starts at 3.5 s and ends at 4.5 s; with no animation val is 0 and
// it starts at 1.5 s.
engine::Routine SelectableTransportElmnt::Hide(float val)
{
    co_await engine::WaitForSeconds{val + 1.5f};
    if (rigVisual) engine::DOFade(rigVisual, 0.0f, 1.0f);
}

// Gives null both for an id out of range and for an empty slot, so callers need a single check.
SelectableTransportElmnt* TransportIntroductionGameScenario::Item(int id) const
{
    return id >= 0 && id < int(_selectableFruitElmnt.size()) ? _selectableFruitElmnt[size_t(id)].Get() : nullptr;
}

void TransportIntroductionGameScenario::StartGame()
{
    ResetHelpers();
    _audioSource = GetSceneObject()->GetComponent<engine::AudioSource>();
    CheckSceneData(IdsOf(_selectableFruitElmnt), {{"name", &fruitsAudio}, {"second", &itGoesAudio}});
    if (clickAnimationNames.size() < _selectableFruitElmnt.size())
        Log(std::to_string(clickAnimationNames.size()) + " vehicle animations for " +
            std::to_string(_selectableFruitElmnt.size()) + " vehicles; the later ones stand still");
    BeginRounds(Play(), SpawnFruits());
}

engine::Routine TransportIntroductionGameScenario::SpawnFruits()
{
    for (const auto& ref : _selectableFruitElmnt) {
        if (auto* item = ref.Get(); item && item->rigVisual) engine::DOFade(item->rigVisual, 1.0f, 0.5f);
        co_await engine::WaitForSeconds{0.2f};
    }
}

void TransportIntroductionGameScenario::ResetHelpers()
{
    for (const auto& ref : _selectableFruitElmnt)
        if (auto* item = ref.Get())
            if (auto* hand = item->Intro9Helper.Get()) hand->DontNeedShowHelp();
}

void TransportIntroductionGameScenario::PlayRandomHelper()
{
    for (const auto& ref : _selectableFruitElmnt)
        if (auto* item = ref.Get(); item && !item->isDone) {
            if (auto* hand = item->Intro9Helper.Get()) hand->StartCount();
            return;
        }
}

// isDone is set before the presentation, so the next hand goes to a vehicle still to be chosen.
void TransportIntroductionGameScenario::PlayCard(int id)
{
    if (auto* item = Item(id)) item->isDone = true;
    ResetHelpers();
    StartRoutine(PlayWithAwaiter(id));
}

engine::Routine TransportIntroductionGameScenario::PlayWithAwaiter(int id)
{
    if (isBusy) co_return;
    if (!Item(id)) {
        Log("no item " + std::to_string(id) + " to present");
        // Without this release, Play would turn away every later tap.
        isTapedCard = false;
        co_return;
    }
    OpenPresentation();
    co_await engine::WaitForSeconds{1.0f};

    co_await SayName(id);

    TeacherPlays("idle");
    TeacherPlays(teacherTalkAnimationName);
    if (auto* item = Item(id)) {
        float duration = 0;
        auto* rig = item->rigVisual.Get();
        if (rig && id < int(clickAnimationNames.size())) {
            const auto& animation = clickAnimationNames[size_t(id)];
            if (auto* state = rig->GetAnimationState()) state->SetAnimation(0, animation, false);
            if (auto* data = rig->GetSkeletonData()) duration = data->AnimationDuration(animation);
        }
        // Started on the vehicle and not awaited, so the fade runs alongside the second voice
        // instead of holding up the round.
        item->StartRoutine(item->Hide(duration));
    }
    auto second = ClipAt(itGoesAudio, id, "second");
    Speak(second);
    co_await engine::WaitForSeconds{LengthOf(second)};

    TeacherPlays("idle");
    co_await engine::WaitForSeconds{1.0f};

    ++iteration;
    Check();
    // Released last, so taps stay ignored through the whole presentation.
    isTapedCard = false;
}

// The round limit is the length of the vehicle list: four slots give a limit of 4.
void TransportIntroductionGameScenario::Check() { NextRoundOrGoodbye(int(_selectableFruitElmnt.size()), Play()); }

} // namespace GameContents::LantorixManagement_introduction_e3f3b385
