/*
 * Plays a looping track for the selected button of a toggle group. Selection swaps the clip and
 * starts it, deselection stops it, and a selection also restarts the idle hint's wait. As both
 * handlers share one source, a change of button must report the deselection first, or the new loop
 * would be stopped.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8b9c9ec5/MusicController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5 {

void MusicController::Start()
{
    audio = GetComponent<engine::AudioSource>();
    // Set once here, since the handlers change only the clip.
    if (auto* source = audio.Get()) source->SetLoop(true);
    if (auto* group = musicGroup.Get()) {
        group->OnButtonSelected.Add(this, &MusicController::OnButtonSelected);
        group->OnButtonDeselected.Add(this, &MusicController::OnButtonDeselected);
        // Comes after the handlers are added, so that a selection raised during Init would be
        // heard.
        group->Init();
    }
}

MusicController::~MusicController()
{
    if (auto* group = musicGroup.Get()) {
        group->OnButtonSelected.Remove(this, &MusicController::OnButtonSelected);
        group->OnButtonDeselected.Remove(this, &MusicController::OnButtonDeselected);
    }
}

void MusicController::OnButtonSelected(ToggleButton* b)
{
    auto* source = audio.Get();
    if (b && source) {
        // An index without a clip is logged and leaves the source as it was.
        if (b->index >= 0 && size_t(b->index) < musicClips.size()) {
            source->SetClip(musicClips[size_t(b->index)]);
            source->Play();
        } else {
            engine::Log::Warning("[MusicController] no loop for button " + std::to_string(b->index));
        }
    }
    if (auto* hint = hintTapController.Get()) hint->ResetTimer();
}

void MusicController::OnButtonDeselected(ToggleButton*)
{
    if (auto* source = audio.Get()) source->Stop();
}

} // namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5
