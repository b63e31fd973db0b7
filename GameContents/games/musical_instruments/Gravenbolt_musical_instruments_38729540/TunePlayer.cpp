/*
 * Links a group of toggle buttons to one audio source and one animated performer. Selecting a
 * button starts its tune and its animation together; deselecting it stops the sound and returns
 * the performer to rest. The end of the animation resets the buttons' look but leaves the sound
 * alone. The idle hint asks this component for a button to point at and gets none while a tune
 * sounds.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_38729540/TunePlayer.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Gravenbolt_musical_instruments_38729540 {

void Game::Start()
{
    audio = GetComponent<engine::AudioSource>();
    InstrumentKit::InitAndHear(buttonsGroup.Get(), this);
    ClearPerformer();
    if (auto* state = anim.Get() ? anim->GetAnimationState() : nullptr) state->OnComplete().Add(this, &Game::animCompleted);
    _hintSupply.Start(hintController.Get(), [this] { return OnHintShouldBeShown(); });
}

Game::~Game()
{
    // The hint's callback captures this, so it has to be withdrawn before the object goes.
    _hintSupply.Withdraw();
    if (auto* state = anim.Get() ? anim->GetAnimationState() : nullptr) state->OnComplete().Remove(this, &Game::animCompleted);
    if (auto* group = buttonsGroup.Get()) {
        group->OnButtonSelected.Remove(this, &Game::OnButtonSelected);
        group->OnButtonDeselected.Remove(this, &Game::OnButtonDeselected);
    }
}

void Game::ClearPerformer()
{
    auto* performer = anim.Get();
    if (!performer) return;
    if (auto* state = performer->GetAnimationState()) state->ClearTracks();
    // Clearing the tracks alone would leave the bones in their last animated pose.
    if (auto* skeleton = performer->GetSkeleton()) skeleton->SetToSetupPose();
}

void Game::OnButtonSelected(ToggleButton* btn)
{
    if (!btn) return;
    if (auto* source = audio.Get()) {
        if (btn->index >= 0 && size_t(btn->index) < musics.size()) {
            source->SetClip(musics[size_t(btn->index)]);
            source->SetLoop(false);
            source->Play();
        } else {
            engine::Log::Warning("[Game] no tune for button " + std::to_string(btn->index));
        }
    }
    // Not looped, so the completion that resets the buttons arrives after one pass. Index 2 plays
    // "tune-3", even when musics has no clip for it.
    if (auto* state = anim.Get() ? anim->GetAnimationState() : nullptr) state->SetAnimation(0, AnimationOf(btn->index), false);
}

// On a change of button this must run before the new selection is handled, since both use the same
// source and a later Stop would silence the new tune.
void Game::OnButtonDeselected(ToggleButton*)
{
    if (auto* source = audio.Get()) source->Stop();
    if (auto* hint = hintController.Get()) hint->ResetTimer();
    ClearPerformer();
}

void Game::animCompleted(engine::TrackEntry*)
{
    // The buttons look unselected again; a tune longer than its animation plays on.
    if (auto* group = buttonsGroup.Get()) group->ResetToDeselectedState();
}

engine::Transform* Game::OnHintShouldBeShown()
{
    if (auto* source = audio.Get(); source && source->IsPlaying()) {
        // Starts the idle wait over; otherwise the timer could already be past its limit when the
        // tune ends.
        if (auto* hint = hintController.Get()) hint->ResetTimer();
        return nullptr;
    }
    auto* group = buttonsGroup.Get();
    if (!group || group->buttons.empty()) return nullptr;
    auto* b = group->buttons[size_t(engine::Random::Range(0, int(group->buttons.size())))].Get();
    return b ? b->GetTransform() : nullptr;
}

} // namespace GameContents::Gravenbolt_musical_instruments_38729540
