/*
 * Runs a game in which words are traced letter by letter. Move and Drop pass the controller to
 * Tracing::StepHandler, and the StepDriver overrides expose the marks, input, guide and steps that
 * the shared stepping rules work on. Progress is kept in three nested counters: word in the game,
 * letter in the word, step in the letter. The controller owns its tracing parts through
 * unique_ptr, while config and round data are shared.
 */
#pragma once
#include "GameContents/OblasterCompany_tracing_40aa751c/Loader.h"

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

#include <map>
#include <memory>

namespace GameContents::OblasterCompany_tracing_40aa751c {

// Word tracing: the letters of each word traced one after another on one large figure, each
// coloured in the small preview once traced; the word's clip, the preview grows, the blinds.
class GameController : public engine::Behaviour, public Tracing::StepDriver {
public:
    static constexpr int FIRST_WORD = 0;
    static constexpr int FIRST_CHAR = 0;
    static constexpr float HINT_DELAY = 8.0f;
    static constexpr float kGrow = 0.2f;
    static constexpr float kFill = 0.2f;

    std::shared_ptr<GameTemplateData> _templateData;

    const char* TypeName() const override { return "GameController"; }

    template <class V>
    void Fields(V& v)
    {
        v("_templateData", _templateData);
    }

    void PlayTask();
    void ShowHint();
    void Tap();
    // The position is dropped: a tap counts the same wherever it lands.
    void TapAt(engine::Vector3) { Tap(); }
    void Move() { Tracing::StepHandler::Move(*this); }
    void Drop() { Tracing::StepHandler::Drop(*this); }

    // This getter and the three after it lend a pointer that the controller still owns. It is null
    // until the part is made and dangles once the part is replaced, so it should not be kept.
    Tracing::Mark* GetSlot() const override { return _slot.get(); }
    Tracing::DropMark* GetDropMark() const override { return _dropMark.get(); }
    Tracing::DragController* GetInput() const override { return _input.get(); }
    Tracing::ArrowLine* GetGuide() const override { return _arrow.get(); }
    const Tracing::Steps& CurrentSteps() const override { return _steps; }
    // Returned by reference, so a write through the StepDriver interface moves this controller's
    // own step counter.
    int& CurrentStep() override { return _currentStepInChar; }
    // Gives a null clip as long as the config is not set.
    engine::AudioClipPtr IntoSound() const override { return _config ? _config->IntoSound() : nullptr; }
    void FillStep(int stepIndex) override;
    void GoToNextStep(bool withDye) override;

    // For the game's tests.
    Loader* GetLoader() const { return _loader.get(); }
    Tracing::Word* GetWord() const { return _word.get(); }
    int WordIndex() const { return _currentWordInGame; }
    char CurrentChar() const { return _currentChar; }
    int Parses() const { return _parses; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadHandler();
    void Init();
    void HideSteps();
    void StartGame();
    void BlindsHandler();
    void ShowChar();
    void ParseSteps(engine::Transform* container);
    void DyeAll();
    void ShowItems();
    void TaskPlayHandler();
    void ArmHint();
    void KillHint();
    void GoToNextChar();
    void HideCharacter();
    void PrepareNextChar();
    void FillCharData(int index);
    void FillWord();
    void GoToNextWord();
    void GameOver();
    void Destroy();
    engine::Transform* Child(const std::string& name) const;
    // The letter's case is kept: 'a' looks up "Steps_a" and 'A' looks up "Steps_A".
    engine::Transform* Template(char letter) const { return Child("Steps_" + std::string(1, letter)); }
    Tracing::IterationColor RowColours() const;

    engine::Ref<engine::Transform> _canvas;
    engine::Ref<TapKit::UIController> _ui;
    // Members are destroyed in reverse order of declaration, so of the parts still held at that
    // point the voice goes first and this input last.
    std::unique_ptr<Tracing::DragController> _input;
    std::unique_ptr<Tracing::Hint> _hint;
    Tracing::Steps _steps;
    engine::Sequence _hintDelay;
    std::unique_ptr<Tracing::Mark> _slot;
    std::unique_ptr<Tracing::DropMark> _dropMark;
    std::unique_ptr<Tracing::Character> _character;
    std::unique_ptr<Tracing::ArrowLine> _arrow;
    std::unique_ptr<Loader> _loader;
    std::unique_ptr<TapKit::TaskVoice> _voice;
    char _currentChar = 0;
    // Keyed by character, so a repeated letter shares one entry: "banana" needs three, for b, a
    // and n. Capital and small letters have separate entries.
    std::map<char, Tracing::Steps> _cacheSteps;
    // This and the next two counters start at 0. The third step of the second letter of the first
    // word is letter 1, step 2, word 0.
    int _currentCharInWord = 0;
    int _currentStepInChar = 0;
    int _currentWordInGame = 0;
    std::unique_ptr<CharData> _currentCharData;
    std::unique_ptr<Tracing::Word> _word;
    std::shared_ptr<CommonData> _config;
    std::shared_ptr<MiniGameData> _miniGameData;
    bool _over = false;
    int _parses = 0;
};

} // namespace GameContents::OblasterCompany_tracing_40aa751c
