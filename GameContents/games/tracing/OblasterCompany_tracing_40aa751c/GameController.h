/*
 * Extends StrokeGame from a single traced figure to a list of words. The two public overrides draw
 * a traced step and decide what follows it, while the private methods move between letters and
 * words. The loader's results are held as shared pointers, the scene's objects as Ref handles, and
 * the pieces made for the game through unique pointers.
 */
#pragma once
#include "GameContents/games/tracing/OblasterCompany_tracing_40aa751c/Loader.h"

#include "GameContents/kits/tap_kit/UIController.h"
#include "GameContents/kits/tracing/StrokeGame.h"

#include <map>
#include <memory>

namespace GameContents::OblasterCompany_tracing_40aa751c {

// Word tracing: the letters of each word traced one after another on one large figure, each
// coloured in the small preview once traced; the word's clip, the preview grows, the blinds.
class GameController : public Tracing::StrokeGame {
public:
    static constexpr int FIRST_WORD = 0;
    static constexpr int FIRST_CHAR = 0;
    static constexpr float kFill = 0.2f;

    // Filled in through Fields and needed by the time Awake runs; its id also decides which folder
    // the loader reads.
    std::shared_ptr<GameTemplateData> _templateData;

    const char* TypeName() const override { return "GameController"; }

    template <class V>
    void Fields(V& v)
    {
        v("_templateData", _templateData);
    }

    // Gives null until LoadHandler has stored the configuration, and again after Destroy drops it.
    engine::AudioClipPtr IntoSound() const override { return _config ? _config->IntoSound() : nullptr; }
    void FillStep(int stepIndex) override;
    void GoToNextStep(bool withDye) override;

    // For the game's tests.
    WordLoader* GetLoader() const { return _loader.get(); }
    Tracing::Word* GetWord() const { return _word.get(); }
    int WordIndex() const { return _currentWordInGame; }
    char CurrentChar() const { return _currentChar; }
    // Counts real runs of the parser; a letter served from _cacheSteps does not raise it.
    int Parses() const { return _parses; }

protected:
    void Awake() override;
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
    void GoToNextChar();
    void HideCharacter();
    void PrepareNextChar();
    void FillCharData(int index);
    void FillWord();
    void GoToNextWord();
    void GameOver();
    void Destroy();
    engine::Transform* Child(const std::string& name) const;
    // Template('b') looks for the child "Steps_b" and gives whatever Child finds, so callers test
    // for null.
    engine::Transform* Template(char letter) const { return Child("Steps_" + std::string(1, letter)); }
    Tracing::IterationColor RowColours() const;

    engine::Ref<engine::Transform> _canvas;
    engine::Ref<TapKit::UIController> _ui;
    std::unique_ptr<WordLoader> _loader;
    // Copy of the letter the two indexes point at. It lags behind them in GoToNextChar until
    // PrepareNextChar refreshes it, and HideCharacter relies on that.
    char _currentChar = 0;
    std::map<char, Tracing::Steps> _cacheSteps;
    int _currentCharInWord = 0;
    int _currentWordInGame = 0;
    // Belongs to one letter at a time and is replaced by FillCharData; its colours are those of
    // the current word's row.
    std::unique_ptr<CharData> _currentCharData;
    std::unique_ptr<Tracing::Word> _word;
    std::shared_ptr<CommonData> _config;
    std::shared_ptr<WordGameData> _miniGameData;
    int _parses = 0;
};

} // namespace GameContents::OblasterCompany_tracing_40aa751c
