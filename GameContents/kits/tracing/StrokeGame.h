#pragma once
#include "GameContents/kits/tap_kit/HintDelay.h"
#include "GameContents/kits/tap_kit/TaskVoice.h"
#include "GameContents/kits/tracing/ArrowLine.h"
#include "GameContents/kits/tracing/Character.h"
#include "GameContents/kits/tracing/DragController.h"
#include "GameContents/kits/tracing/Hint.h"
#include "GameContents/kits/tracing/Marks.h"
#include "GameContents/kits/tracing/StepHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/tween/Sequence.h"

#include <memory>

namespace engine {
class Prefab;
}

namespace GameContents::Tracing {

// What every stroke game's controller does alike: the drop mark, slot, figure and guide it
// drives through the step rules, the drag reader, the demonstrating hand with its 8 s wait, the
// task voice and the clean-up. The games differ in what they trace and how a figure ends.
class StrokeGame : public engine::Behaviour, public StepDriver {
public:
    static constexpr float HINT_DELAY = 8.0f;
    static constexpr float kGrow = 0.2f;

    void PlayTask();
    void ShowHint();
    void Tap();
    void TapAt(engine::Vector3) { Tap(); }
    void Move() { StepHandler::Move(*this); }
    void Drop() { StepHandler::Drop(*this); }

    // The step rules' view of this game.
    Mark* GetSlot() const override { return _slot.get(); }
    DropMark* GetDropMark() const override { return _dropMark.get(); }
    DragController* GetInput() const override { return _input.get(); }
    ArrowLine* GetGuide() const override { return _arrow.get(); }
    const Steps& CurrentSteps() const override { return _steps; }
    int& CurrentStep() override { return _currentStep; }

    // For the games' tests.
    Hint* GetHint() const { return _hint.get(); }
    TapKit::TaskVoice* Voice() const { return _voice.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // No hint waits and the voice is closed.
    void OnDestroy() override;

    // The game's voice: `clip` is the task voice of the moment.
    void MakeVoice(std::function<engine::AudioClipPtr()> clip);
    // The hand from the cursor prefab (under `parent`; a silent hand without one) and the drag
    // reader on the drop mark and the guide, which must exist by then.
    void MakeHandAndInput(const std::shared_ptr<engine::Prefab>& cursor, engine::Transform* parent);
    // The current step's marks: under the finger when a drag is still on, else they grow in and
    // the hand is armed; the guide is drawn. False when there is no such step.
    bool ShowStepMarks();
    // The next step's slot and guide; the drop mark appears again where the step does not go on
    // from the last one's end.
    void ShowNextStep(bool withDye);
    void TaskPlayHandler();
    void ArmHint();
    void KillHint();
    // Stops answering and lets go of every piece.
    void DestroyPieces();
    // A direct child of `canvas` by name.
    static engine::Transform* ChildOf(engine::Transform* canvas, const std::string& name);

    std::unique_ptr<DragController> _input;
    std::unique_ptr<Hint> _hint;
    Steps _steps;
    int _currentStep = 0;
    TapKit::HintDelay _hintDelay;
    std::unique_ptr<Mark> _slot;
    std::unique_ptr<DropMark> _dropMark;
    std::unique_ptr<Character> _character;
    std::unique_ptr<ArrowLine> _arrow;
    std::unique_ptr<TapKit::TaskVoice> _voice;
    bool _over = false;
};

} // namespace GameContents::Tracing
