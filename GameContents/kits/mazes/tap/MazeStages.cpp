/*
 * Runs the two stages of the tap maze. Each Init plays the task voice and subscribes to an event
 * of the shared MazesFamily, and OnDisable removes that same handler. The first stage counts
 * collected key parts until it can end, the second ends as soon as the character is reported at
 * the door.
 */
#include "GameContents/kits/mazes/tap/MazeStages.h"

#include "GameContents/kits/mazes/MazesFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/SceneObject.h"

namespace GameContents::Mazes {

void MazeStage::PlayTask()
{
    auto& play = Context().voice.ActionPlayMessage;
    if (!play.IsEmpty()) play.Raise(task, false, [] {});
}

engine::Routine MazeControllerFirstStage::Init()
{
    PlayTask();
    Context().Family<MazesFamily>().KeyPartCollected.Add(this, &MazeControllerFirstStage::KeyPartCollected);
    co_return;
}

void MazeControllerFirstStage::OnDisable()
{
    Context().Family<MazesFamily>().KeyPartCollected.Remove(this, &MazeControllerFirstStage::KeyPartCollected);
}

void MazeControllerFirstStage::KeyPartCollected()
{
    // Counting comes before the comparison, so the fourth call alone passes: a fifth would make
    // count 5 and return.
    if (++count != 4) return;
    auto& family = Context().Family<MazesFamily>();
    if (!family.AllPartsCollected.IsEmpty()) family.AllPartsCollected.Raise();
    if (blocker) blocker->SetActive(true);
    EndGameLevel();
}

engine::Routine MazeControllerSecondStage::Init()
{
    PlayTask();
    if (blocker) blocker->SetActive(false);
    Context().Family<MazesFamily>().CharacterAtDoor.Add(this, &MazeControllerSecondStage::AtDoor);
    co_return;
}

void MazeControllerSecondStage::OnDisable()
{
    Context().Family<MazesFamily>().CharacterAtDoor.Remove(this, &MazeControllerSecondStage::AtDoor);
}

} // namespace GameContents::Mazes
