#pragma once
#include "GameContents/kits/toolkit/pairs/MiniGamePairController.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::SortByColor {

// What the sort-by-colour pair drivers share: a row of holes rises from below, the pieces pop
// up one after the other and become draggable after their pop-in; at a pair's end the pieces
// fade and the holes sink away.
class SortByColorPairBase : public Toolkit::MiniGamePairController {
public:
    int delayBeforeNext = 500;    // ms
    int delayBeforePuzzles = 1000; // ms
    float animationDurationHole = 0;
    float animationDurationPuzzle = 0;
    int timeBetweenAnimations = 0; // ms
    engine::AudioClipPtr appearPuzzle, appearHole, hideHole;

    template <class V>
    void Fields(V& v)
    {
        MiniGamePairController::Fields(v);
        v("delayBeforeNext", delayBeforeNext)("delayBeforePuzzles", delayBeforePuzzles)(
            "animationDurationHole", animationDurationHole)("animationDurationPuzzle", animationDurationPuzzle)(
            "timeBetweenAnimations", timeBetweenAnimations)("appearPuzzle", appearPuzzle)("appearHole", appearHole)(
            "hideHole", hideHole);
    }

    // Local x of the k-th of n objects in a row `spacing` apart, centred on 0.
    static float RowX(int k, int n, float spacing) { return spacing * (float(k) + (1.0f - float(n)) / 2.0f); }

protected:
    engine::Routine ActionBeforeStartStageAsync() override;

    // The pair's start: holes hidden below (`keepTint`: only their alpha goes to 0), then they
    // rise one by one, and the pieces pop in. `enable` makes a popped-in piece draggable.
    // With `collect`, the images of every piece slot are appended to it before the pop-ins.
    engine::Routine RiseAndPop(bool keepTint, std::function<void(engine::Transform*)> enable,
                               std::vector<engine::Ref<engine::Image>>* collect = nullptr);
    // The pair's end after its voice: wait, pieces fade, holes sink (or only fade), a pause.
    // `afterWait` runs once the wait is over, before the pieces fade.
    // With `images`, those fade one by one (a sound and a wait each, also for one gone) instead
    // of the piece slots.
    engine::Routine FadeAndSink(bool sinkHoles, std::function<void()> afterWait = nullptr,
                                const std::vector<engine::Ref<engine::Image>>* images = nullptr);

    float HoleSpacing();
    static void EnableActivatorOf(engine::Transform* piece);
};

} // namespace GameContents::SortByColor
