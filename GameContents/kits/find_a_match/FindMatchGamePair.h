#pragma once
#include "GameContents/kits/toolkit/anim/AttachmentHiders.h"
#include "GameContents/kits/toolkit/pairs/MiniGamePairController.h"

#include "engine/audio/AudioClip.h"

#include <vector>

namespace GameContents::FindAMatch {

// The drag game's stage forms.
struct FindMatchPairSettings {
    // Each character starts its entrance and shows its hole 0.3 s later, instead of showing it
    // with the entrance.
    bool entranceBeforeHole = false;
    // The hints resume once the pieces are in and pause first thing at the stage's end.
    bool hintsAroundPieces = false;
};

// The drag game's stages: the characters open their holes, the pieces slide in from above one
// after the other, and at the stage end a voice plays and the holes close again.
class FindMatchGamePair : public Toolkit::MiniGamePairController {
public:
    int delayBeforePuzzles = 1000; // ms
    float animationDurationPuzzle = 0;
    int timeBetweenAnimationsFirst = 0;  // ms, in the first stage of a group
    int timeBetweenAnimationsSecond = 0; // ms, in every later stage
    bool waitEndOfTask = false;
    engine::AudioClipPtr appearPuzzle, appearHole, hideHole;
    bool useCompliments = false;
    std::vector<engine::AudioClipPtr> tasksStart; // by stage index
    std::vector<engine::AudioClipPtr> tasksEnd;   // by stage index
    bool onlyFirstTaskSave = false;
    std::vector<engine::Ref<Toolkit::BaseAttachmentController>> characters;

    template <class V>
    void Fields(V& v)
    {
        MiniGamePairController::Fields(v);
        v("delayBeforePuzzles", delayBeforePuzzles)("animationDurationPuzzle", animationDurationPuzzle)(
            "timeBetweenAnimationsFirst", timeBetweenAnimationsFirst)(
            "timeBetweenAnimationsSecond", timeBetweenAnimationsSecond)("waitEndOfTask", waitEndOfTask)(
            "appearPuzzle", appearPuzzle)("appearHole", appearHole)("hideHole", hideHole)(
            "useCompliments", useCompliments)("tasksStart", tasksStart)("tasksEnd", tasksEnd)(
            "onlyFirstTaskSave", onlyFirstTaskSave)("characters", characters);
    }

protected:
    engine::Routine TakeNewGamePair() override;
    engine::Routine ActionBeforeEndStageAsync() override;
    engine::Routine ActionBeforeStartStageAsync() override;

private:
    engine::Routine StageRoutine(int stage);
};

} // namespace GameContents::FindAMatch
