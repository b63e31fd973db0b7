/*
 * Runs a stroke-tracing game that goes through a series of figures, one iteration at a time. Touch
 * moves and drops go to Tracing::StepHandler, with the controller passing itself; the StepDriver
 * overrides give the stepping rules the marks, input, guide and steps of the present figure. Two
 * counters hold the place, one for the iteration and one for the step within it. The tracing parts
 * are owned here, while the config and the figure data are shared pointers.
 */
#pragma once
#include "GameContents/OblasterCompany_tracing_6bb50eb2/Loader.h"

#include "GameContents/tap_kit/TaskVoice.h"
#include "GameContents/tap_kit/UIController.h"
#include "GameContents/tracing/ArrowLine.h"
#include "GameContents/tracing/Character.h"
#include "GameContents/tracing/DragController.h"
#include "GameContents/tracing/Hint.h"
#include "GameContents/tracing/Marks.h"
#include "GameContents/tracing/StepHandler.h"

#include "engine/core/Behaviour.h"
#include "engine/tween/Sequence.h"

#include <memory>

namespace GameContents::OblasterCompany_tracing_6bb50eb2 {

// Stroke tracing of a number (three times), a letter (capital, then small) or three shapes: the
// figure fades to a pale template and the child drags the drop mark along each of its steps;
// every finished step fills in colour. The blinds close between figures.
class GameController : public engine::Behaviour, public Tracing::StepDriver {
public:
    static constexpr int FIRST_ITERATION = 0;
    static constexpr float HINT_DELAY = 8.0f;
    static constexpr float kGrow = 0.2f;

    engine::Ref<engine::Transform> _canvas;
    std::shared_ptr<GameTemplateData> _templateData;
    // Not the same as _arrow below: this is a reference to a scene object that Fields passes on,
    // _arrow is the ArrowLine that the controller owns and lends as the guide.
    engine::Ref<engine::SceneObject> arrow;

    const char* TypeName() const override { return "GameController"; }

    template <class V>
    void Fields(V& v)
    {
        // The calls are chained, so the visitor's call operator has to return something that can
        // be called again in the same way.
        v("_canvas", _canvas)("_templateData", _templateData)("arrow", arrow);
    }

    void PlayTask();
    void ShowHint();
    void Tap();
    // The position is ignored, so a tap anywhere is handled alike.
    void TapAt(engine::Vector3) { Tap(); }
    void Move() { Tracing::StepHandler::Move(*this); }
    void Drop() { Tracing::StepHandler::Drop(*this); }

    // The step rules' view of this game.
    Tracing::Mark* GetSlot() const override { return _slot.get(); }
    // Lent, not handed over: the pointer is null before the mark exists and must not be used after
    // the mark is replaced. The same holds for the input and the guide below.
    Tracing::DropMark* GetDropMark() const override { return _dropMark.get(); }
    Tracing::DragController* GetInput() const override { return _input.get(); }
    Tracing::ArrowLine* GetGuide() const override { return _arrow.get(); }
    const Tracing::Steps& CurrentSteps() const override { return _steps; }
    // A reference to the member itself, so the stepping rules can advance or reset the step
    // without a setter.
    int& CurrentStep() override { return _currentStep; }
    // Without a config the result is a null clip.
    engine::AudioClipPtr IntoSound() const override { return _config ? _config->IntoSound() : nullptr; }
    void FillStep(int stepIndex) override;
    void GoToNextStep(bool withDye) override;

    // For the game's tests.
    Loader* GetLoader() const { return _loader.get(); }
    Tracing::Character* Figure() const { return _character.get(); }
    Tracing::Hint* GetHint() const { return _hint.get(); }
    // Points into the iteration held now; it is null before the first one is made, and a pointer
    // kept from earlier dangles when the next one takes its place.
    const Tracing::Iteration* CurrentIteration() const { return _currentIteration.get(); }
    int IterationIndex() const { return _iterationIndex; }
    bool IsDoubleNumber() const { return _isDoubleNumber; }
    TapKit::TaskVoice* Voice() const { return _voice.get(); }
    // The colour row of iteration `i` (the game-type table, wrapped once past 9).
    int ColorRow(int i) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadHandler();
    void CreateIteration(int index);
    void Init();
    void HideSteps();
    void ParseSteps(engine::Transform* container);
    void DyeAll();
    void BlindsHandler();
    void ShowItems();
    void TaskPlayHandler();
    void ArmHint();
    void KillHint();
    void GoToNextIteration();
    void HideCharacter();
    void Restart();
    void Destroy();
    engine::Transform* Child(const std::string& name) const;
    int IterationCount() const;
    bool IsType(const std::string& type) const;

    // Parts still held when the controller dies are destroyed in reverse order of declaration: the
    // voice first, then the loader, the arrow line and the marks, with this input after them.
    std::unique_ptr<Tracing::DragController> _input;
    engine::Ref<TapKit::UIController> _ui;
    std::unique_ptr<Tracing::Hint> _hint;
    Tracing::Steps _steps;
    int _currentStep = 0;
    std::unique_ptr<Tracing::Iteration> _currentIteration;
    // Counts figures, whereas _currentStep counts strokes inside one figure, so the step has to
    // start again whenever this moves on.
    int _iterationIndex = 0;
    engine::Sequence _hintDelay;
    std::unique_ptr<Tracing::Mark> _slot;
    std::unique_ptr<Tracing::DropMark> _dropMark;
    std::unique_ptr<Tracing::Character> _character;
    std::unique_ptr<Tracing::ArrowLine> _arrow;
    std::unique_ptr<Loader> _loader;
    std::shared_ptr<Tracing::MainConfig> _config;
    std::shared_ptr<Tracing::CharData> _itemData;
    bool _isDoubleNumber = false;
    std::unique_ptr<TapKit::TaskVoice> _voice;
    bool _over = false;
};

} // namespace GameContents::OblasterCompany_tracing_6bb50eb2
