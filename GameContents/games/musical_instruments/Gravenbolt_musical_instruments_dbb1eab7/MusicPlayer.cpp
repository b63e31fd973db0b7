/*
 * Plays one chosen piece of music on a loop, with buttons for play, pause, resume, speed, restart
 * and volume. Three toggle groups report to Game, whose handlers lead to PlayMusic and StopMusic,
 * and these two keep the audio source and the animations in step. Choosing a piece sets the clip
 * and unlocks the play and restart controls, and dropping it clears the clip and locks them again.
 * The restart button only swaps its own pictures, and the volume bar works on its source directly.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_dbb1eab7/MusicPlayer.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace GameContents::Gravenbolt_musical_instruments_dbb1eab7 {

namespace {
// Null for a missing graphic as well as for one without a state, so callers need a single test.
engine::AnimationState* StateOf(engine::SkeletonGraphic* anim) { return anim ? anim->GetAnimationState() : nullptr; }

void ToSetupPose(engine::SkeletonGraphic* anim)
{
    if (auto* skeleton = anim ? anim->GetSkeleton() : nullptr) skeleton->SetToSetupPose();
}

// Picks a random button of the group, or null when the group is missing, empty or holds a dead
// reference. The index is valid because the upper bound given to the integer Range is left out.
engine::Transform* DrawButton(ToggleGroup* group)
{
    if (!group || group->buttons.empty()) return nullptr;
    auto* b = group->buttons[size_t(engine::Random::Range(0, int(group->buttons.size())))].Get();
    return b ? b->GetTransform() : nullptr;
}
} // namespace

// Each group is initialised before the handlers are attached, and play and pause stay locked until
// a piece is chosen.
void Game::Start()
{
    audioSource = GetComponent<engine::AudioSource>();
    if (auto* speed = speedToggleGroup.Get()) {
        speed->Init();
        speed->OnButtonSelected.Add(this, &Game::OnSpeedButtonSelected);
        speed->OnButtonDeselected.Add(this, &Game::OnSpeedButtonDeselected);
        speed->ResetToDeselectedState();
    }
    if (auto* playPause = playPauseGroup.Get()) {
        playPause->Init();
        playPause->OnButtonSelected.Add(this, &Game::OnPlayPauseSelected);
        playPause->OnButtonDeselected.Add(this, &Game::OnPlayPauseDeselected);
        playPause->ResetToDeselectedState();
        playPause->EnableInteraction(false);
        if (playPause->buttons.size() < 3)
            engine::Log::Warning("[Game] the play and pause group needs play, pause and resume buttons");
        // Pause and resume take turns on the screen, and resume waits for the first pause.
        ShowPlayPauseButton(Resume, false);
    }
    if (auto* music = buttonsGroup.Get()) {
        music->Init();
        music->OnButtonSelected.Add(this, &Game::OnMusicButtonSelected);
        music->OnButtonDeselected.Add(this, &Game::OnMusicButtonDeselected);
    }
    _hintSupply.Start(hintController.Get(), [this] { return OnHintShouldBeShown(); });
    if (auto* tunes = tunesAnim.Get()) tunes->GetSceneObject()->SetActive(false);
    // Lets the equalizer be frozen at the moment its "stop" animation begins.
    if (auto* state = StateOf(equalizerAnim.Get())) state->OnStart().Add(this, &Game::AnimationStateOnStart);
}

// Undoes the subscriptions of Start, as the groups and the equalizer may outlive this object and
// would call into it. Each reference is tested because any of them may also have gone first.
Game::~Game()
{
    _hintSupply.Withdraw();
    if (auto* state = StateOf(equalizerAnim.Get())) state->OnStart().Remove(this, &Game::AnimationStateOnStart);
    if (auto* speed = speedToggleGroup.Get()) {
        speed->OnButtonSelected.Remove(this, &Game::OnSpeedButtonSelected);
        speed->OnButtonDeselected.Remove(this, &Game::OnSpeedButtonDeselected);
    }
    if (auto* playPause = playPauseGroup.Get()) {
        playPause->OnButtonSelected.Remove(this, &Game::OnPlayPauseSelected);
        playPause->OnButtonDeselected.Remove(this, &Game::OnPlayPauseDeselected);
    }
    if (auto* music = buttonsGroup.Get()) {
        music->OnButtonSelected.Remove(this, &Game::OnMusicButtonSelected);
        music->OnButtonDeselected.Remove(this, &Game::OnMusicButtonDeselected);
    }
}

void Game::ResetHint()
{
    if (auto* hint = hintController.Get()) hint->ResetTimer();
}

// An index past the end is ignored, so a group with fewer than three buttons only loses the
// missing ones.
void Game::ShowPlayPauseButton(int index, bool show)
{
    auto* group = playPauseGroup.Get();
    if (!group || index < 0 || size_t(index) >= group->buttons.size()) return;
    if (auto* b = group->buttons[size_t(index)].Get()) b->GetSceneObject()->SetActive(show);
}

void Game::PlayLooping(engine::SkeletonGraphic* anim, const char* name)
{
    if (auto* state = StateOf(anim)) state->SetAnimation(0, name, true);
}

// Serves a fresh start and a resume alike.
void Game::PlayMusic()
{
    if (auto* source = audioSource.Get()) {
        // A paused piece goes on from where it stood.
        if (source->IsPaused()) source->UnPause();
        else source->Play();
        source->SetLoop(true);
    }
    PlayLooping(soundAnim.Get(), "start");
    PlayLooping(equalizerAnim.Get(), "start");
    // Needed after every stop, since AnimationStateOnStart leaves the time scale at 0 and "start"
    // would stand still.
    if (auto* eq = equalizerAnim.Get()) eq->SetTimeScale(1);
    if (auto* tunes = tunesAnim.Get()) tunes->GetSceneObject()->SetActive(true);
}

// With pause the source keeps its position, so the next PlayMusic goes on from there. Without it
// the piece begins anew.
void Game::StopMusic(bool pause)
{
    if (auto* source = audioSource.Get()) {
        if (pause) source->Pause();
        else source->Stop();
    }
    PlayLooping(soundAnim.Get(), "stop");
    ToSetupPose(soundAnim.Get());
    if (auto* tunes = tunesAnim.Get()) tunes->GetSceneObject()->SetActive(false);
    PlayLooping(equalizerAnim.Get(), "stop");
}

// Runs for every animation that starts on the equalizer, hence the test of the name. On "stop" it
// restores the setup pose and halts time, so the bars rest instead of moving.
void Game::AnimationStateOnStart(engine::TrackEntry* te)
{
    if (!te || !te->Animation() || te->Animation()->Name() != "stop") return;
    auto* eq = equalizerAnim.Get();
    if (!eq) return;
    ToSetupPose(eq);
    eq->SetTimeScale(0);
}

// The clip is set before PlayMusic, which plays whatever the source holds. An index without music
// empties the clip, so the piece before it cannot sound under the wrong button.
void Game::OnMusicButtonSelected(ToggleButton* button)
{
    if (auto* source = audioSource.Get(); source && button) {
        if (button->index >= 0 && size_t(button->index) < musics.size()) {
            source->SetClip(musics[size_t(button->index)]);
        } else {
            engine::Log::Warning("[Game] no music for button " + std::to_string(button->index));
            source->SetClip(nullptr);
        }
    }
    PlayMusic();
    if (auto* playPause = playPauseGroup.Get()) {
        // Unlocked before the initial button is selected, the reverse of the order used when the
        // piece is dropped.
        playPause->EnableInteraction(true);
        playPause->SelectInitialButton();
    }
    if (auto* restart = restartButton.Get()) restart->SetInteractable(true);
    ResetHint();
}

// Stops fully instead of pausing, so no position is left over for the next piece.
void Game::OnMusicButtonDeselected(ToggleButton*)
{
    if (auto* source = audioSource.Get()) source->SetClip(nullptr);
    StopMusic(false);
    if (auto* playPause = playPauseGroup.Get()) {
        playPause->EnableInteraction(false);
        playPause->ResetToDeselectedState();
    }
    if (auto* restart = restartButton.Get()) restart->SetInteractable(false);
}

void Game::OnSpeedButtonSelected(ToggleButton* b)
{
    if (auto* source = audioSource.Get(); source && b) {
        const float speed = b->index == 0 ? SLOW_PITCH : FAST_PITCH;
        // Only the size of the pitch changes and its sign is kept: a source at -1 goes to
        // -SLOW_PITCH with button 0.
        source->SetPitch(source->Pitch() > 0 ? speed : -speed);
    }
    ResetHint();
}

void Game::OnSpeedButtonDeselected(ToggleButton*)
{
    if (auto* source = audioSource.Get()) source->SetPitch(1);
    ResetHint();
}

// The cases follow the order of the buttons in the group, with play at index 0.
void Game::OnPlayPauseSelected(ToggleButton* b)
{
    if (!b) return;
    switch (b->index) {
    case Play:
        // Without a clip there is nothing to play, so the buttons stay as they are.
        if (auto* source = audioSource.Get(); source && source->Clip()) {
            PlayMusic();
            ShowPlayPauseButton(Resume, false);
            ShowPlayPauseButton(Pause, true);
        }
        ResetHint();
        break;
    case Pause:
        ShowPlayPauseButton(Resume, true);
        ShowPlayPauseButton(Pause, false);
        // Passes true to keep the place in the piece for resume.
        StopMusic(true);
        ResetHint();
        break;
    case Resume:
        // As if play had been pressed: the group moves the selection to it.
        if (auto* group = playPauseGroup.Get(); group && !group->buttons.empty())
            if (auto* play = group->buttons[0].Get()) play->onClickedCallback.Raise(play);
        ShowPlayPauseButton(Resume, false);
        ShowPlayPauseButton(Pause, true);
        break;
    default:
        ResetHint();
        break;
    }
}

// Stop comes first so that Play begins at the start of the clip. Clip and pitch stay as they were.
void Game::OnRestartClicked()
{
    if (auto* source = audioSource.Get()) {
        source->Stop();
        source->Play();
    }
}

// While music plays, the hint points with equal chance to the play and pause group or the speed
// group. Otherwise it points to the pieces, as one has to be chosen or started first.
engine::Transform* Game::OnHintShouldBeShown()
{
    auto* source = audioSource.Get();
    if (source && source->IsPlaying())
        return DrawButton(engine::Random::Value() < 0.5f ? playPauseGroup.Get() : speedToggleGroup.Get());
    return DrawButton(buttonsGroup.Get());
}

void RestartButton::Start()
{
    image = GetComponent<engine::Image>();
    button = GetComponent<engine::Button>();
}

// Leaves the picture alone while the button is locked, so a touch on it shows no reaction.
void RestartButton::Show(const std::shared_ptr<engine::Sprite>& sprite)
{
    auto* b = button.Get();
    if (!b || !b->Interactable()) return;
    if (auto* img = image.Get()) img->SetSprite(sprite);
}

void RestartButton::OnPointerDown(engine::PointerEventData&) { Show(pressedState); }

void RestartButton::OnPointerUp(engine::PointerEventData&) { Show(defaultState); }

// Left null when the object has no RectTransform, and calculateSound then does nothing.
void VolumeController::Start() { barTr = dynamic_cast<engine::RectTransform*>(GetTransform()); }

// Turns the pointer's place on the bar into a volume from 0 to 1, shown as the bar's fill. It
// counts on the bar's pivot being in the middle, where local x is 0.
void VolumeController::calculateSound()
{
    auto* bar = barTr.Get();
    if (!bar) return;
    const float half = bar->GetRect().width / 2;
    // A bar without width would mean dividing by zero below.
    if (half <= 0) return;
    const auto pointer = engine::Input::MousePosition();
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(bar, {pointer.x, pointer.y}, camera.Get(), local))
        return;
    // On a bar 400 wide, half is 200: x = 100 gives (0.5 + 1) / 2 = 0.75, and x = -300 gives
    // -0.25, which is clamped to 0. A drag past either end thus stays at silent or full.
    const float v = std::clamp((local.x / half + 1) / 2, 0.0f, 1.0f);
    if (auto* source = audio.Get()) source->SetVolume(v);
    if (auto* fill = barImage.Get()) fill->SetFillAmount(v);
}

void VolumeController::OnPointerDown(engine::PointerEventData&)
{
    calculateSound();
    if (auto* hint = hintTapController.Get()) hint->ResetTimer();
}

void VolumeController::OnDrag(engine::PointerEventData&) { calculateSound(); }

} // namespace GameContents::Gravenbolt_musical_instruments_dbb1eab7
