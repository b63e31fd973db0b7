#pragma once
#include "GameContents/kits/tracing/Step.h"

#include "engine/audio/AudioClip.h"

namespace GameContents::Tracing {

class ArrowLine;
class DragController;
class DropMark;
class Mark;

// What a stroke game's driver lends the step rules: its pieces, its steps and the step being
// traced, how it fills a finished step and how it goes on to the next one.
class StepDriver {
public:
    virtual ~StepDriver() = default;
    virtual Mark* GetSlot() const = 0;
    virtual DropMark* GetDropMark() const = 0;
    virtual DragController* GetInput() const = 0;
    virtual ArrowLine* GetGuide() const = 0;
    virtual const Steps& CurrentSteps() const = 0;
    virtual int& CurrentStep() = 0;
    virtual engine::AudioClipPtr IntoSound() const = 0;
    // Lays the current step's sprite over the figure.
    virtual void FillStep(int stepIndex) = 0;
    virtual void GoToNextStep(bool withDye) = 0;
};

// When a step is finished and when the drop mark goes back, the same in every stroke game.
class StepHandler {
public:
    static constexpr float kReach = 0.06f;   // of the screen height: the slot reached while dragging
    static constexpr float kRelease = 0.04f; // a release this near the slot finishes the step
    static constexpr float kBack = 0.3f;

    // After every move of the drop mark.
    static void Move(StepDriver& driver);
    // The finger was lifted.
    static void Drop(StepDriver& driver);
    static void FillAPart(StepDriver& driver, bool withDye);
};

} // namespace GameContents::Tracing
