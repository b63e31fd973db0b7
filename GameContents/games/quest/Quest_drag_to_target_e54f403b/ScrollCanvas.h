#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace GameContents::Quest_drag_to_target_e54f403b {

class Stage;

// The row of stage panels and its slide: after a slide the panel at index 1 is the one in view.
class ScrollCanvas : public engine::Behaviour {
public:
    static constexpr float kReadyDelay = 3.5f;
    static constexpr float kSoundsDelay = 1.5f;
    // From this many panels set up on, each slide first drops the oldest.
    static constexpr int kDropFromStep = 4;

    engine::Ref<engine::RectTransform> canvasRectTransform;
    float canvasWidth = 0;
    float backgroundWidth = 2772;
    float currentX = 0;
    std::vector<engine::Ref<engine::RectTransform>> panels;
    int currentStep = 0;
    engine::AudioClipPtr snow;
    engine::Ref<engine::Transform> parentStages;
    int speedMove = 5;
    engine::Event<> BlockItems;
    engine::Event<> OnEndMoveCanvas;

    template <class V>
    void Fields(V& v)
    {
        v("backgroundWidth", backgroundWidth)("snow", snow)("parentStages", parentStages)("speedMove", speedMove);
    }

    void Init();
    void SetupStage(engine::SceneObject* blueprint);
    // The slide; the caller does not wait. `bringLastIntoView`: the slide that brings the last
    // stage into view also drops the oldest of three panels, so the last one comes to index 1.
    void MoveNextStage(bool bringLastIntoView = false);
    // The stage of panel `index`, or null (with a log line) when there is none.
    Stage* GetCurrentStage(int index);
    void Bloked() { BlockItems.Raise(); }

private:
    engine::Routine Sliding();
};

} // namespace GameContents::Quest_drag_to_target_e54f403b
