/*
 * Runs the puzzle from the opening voice to the finish. Start plays the opening voice and starts
 * the wait for the first hint, while Update polls until that voice ends, then starts voice 1 and
 * unlocks the pieces. From there the pieces drive it: a placed piece starts InitHint again, raises
 * progress and calls Complete, which ends the game through WaitForEnd.
 */
#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureController.h"

#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureDrag.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureSlot.h"

#include "GameContents/kits/counting_kit/DragHint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "protocol/GameEventManager.h"

namespace GameContents::TaskelCompany_puzzles_6d9330c9 {

void PictureController::Awake()
{
    if (auto* megaphone = megaphoneController.Get()) megaphone->RemoveListener();
}

void PictureController::Start()
{
    if (auto* sound = soundController.Get()) sound->PlayFirstTask(0);
    if (auto* megaphone = megaphoneController.Get()) {
        megaphone->ShowMegaphoneIconFirstTime();
        megaphone->RepeatTask();
    }
    StartRoutine(InitHint());
}

void PictureController::Update()
{
    if (isIntroPlayed) return;
    auto* sound = soundController.Get();
    // With no sound controller this falls through, so the pieces unlock on the first update.
    if (sound && sound->VoicePlaying()) return;
    if (auto* megaphone = megaphoneController.Get()) megaphone->SetIsFirstRun(false);
    if (sound) sound->PlayVoice(1);
    isIntroPlayed = true;
    MakeInteractable();
}

void PictureController::MakeInteractable()
{
    for (auto& piece : draggablePictures) {
        if (!piece) continue;
        piece->SetEnabled(true);
        piece->SetInteractable(true);
    }
}

engine::Routine PictureController::InitHint()
{
    auto* sound = soundController.Get();
    co_await engine::WaitForSeconds{sound ? CountingKit::LengthOf(sound->CurrentVoiceClip()) : 0.0f};
    // At progress 9 one piece is still loose and gets a hint; at 10 none is. The test follows the
    // wait, so it sees pieces placed meanwhile.
    if (progress <= kPieces - 1) HintValidator();
}

void PictureController::InitHelper()
{
    if (progress <= kPieces - 1) HintValidator();
}

void PictureController::HintValidator()
{
    // The callback goes through InitHelper, which tests progress again but skips InitHint's wait
    // for the voice.
    CountingKit::HintToOpenSlot<PictureDrag>(hintController.Get(), pictures, pictureSlots, &PictureSlot::IsItOccupied,
                                             [this] { InitHelper(); });
}

void PictureController::Complete()
{
    if (progress != kPieces) return;
    // The picture form's hide leaves both marks set: nothing shows the icon or the button again.
    if (auto* megaphone = megaphoneController.Get()) megaphone->HideRepetition();
    if (auto* sound = soundController.Get()) {
        sound->PlaySound(3);
        sound->PlayLastTask(2);
    }
    StartRoutine(WaitForEnd());
}

engine::Routine PictureController::WaitForEnd()
{
    // Index 2 must match the one Complete gives PlayLastTask, or the finish would not fit the
    // closing voice.
    co_await engine::WaitForSeconds{soundController ? CountingKit::LengthOf(soundController->Voices(), 2) : 0.0f};
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::TaskelCompany_puzzles_6d9330c9
