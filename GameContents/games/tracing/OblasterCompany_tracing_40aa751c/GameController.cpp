/*
 * Runs a word tracing game from loading to the finish event. Awake starts the loader, LoadHandler
 * takes over its data, and StartGame builds the pieces and hides the blinds. From there ShowChar,
 * GoToNextStep and GoToNextChar carry one letter after another, much of it in callbacks that wait
 * for a clip. Between words the blinds are shown, GoToNextWord refills the scene behind them, and
 * BlindsHandler starts the next word. The word index, the letter index and _currentChar together
 * say where the game stands, so the order in which they change matters.
 */
#include "GameContents/games/tracing/OblasterCompany_tracing_40aa751c/GameController.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "protocol/GameEventManager.h"

namespace GameContents::OblasterCompany_tracing_40aa751c {

engine::Transform* GameController::Child(const std::string& name) const { return ChildOf(_canvas.Get(), name); }

void GameController::Awake()
{
    if (auto* canvas = engine::SceneObject::Find("CanvasTracingType4")) {
        _canvas = canvas->GetTransform();
        _ui = canvas->GetComponent<TapKit::UIController>();
    }
    // The lambda looks the clip up when it is called, so it follows _currentChar from letter to
    // letter and gives null until the data has arrived.
    MakeVoice([this]() -> engine::AudioClipPtr { return _miniGameData ? _miniGameData->GetTask(_currentChar) : nullptr; });
    _voice->keepSubscription = true;
    // Returning here leaves _loader null, which is why OnDestroy tests it before disposing.
    if (!_ui || !_templateData) {
        engine::Log::Error("[GameController] the scene lacks CanvasTracingType4 with its blinds or the template data");
        return;
    }
    _loader = std::make_unique<WordLoader>(*_templateData);
    _loader->OnComplete.Add(this, &GameController::LoadHandler);
}

// The object can go away while a blinds handler is still waiting for its event, so both are
// removed here as well as in the handlers themselves.
void GameController::OnDestroy()
{
    StrokeGame::OnDestroy();
    if (_ui) {
        _ui->OnHide.Remove(this, &GameController::BlindsHandler);
        _ui->OnShow.Remove(this, &GameController::GoToNextWord);
    }
    if (_loader) _loader->Dispose();
}

void GameController::LoadHandler()
{
    _loader->OnComplete.Remove(this, &GameController::LoadHandler);
    _config = _loader->MainConfig();
    _miniGameData = _loader->CharacterData();
    // Without both configurations and at least one word the game stops here: no pieces are built
    // and the blinds are not told to hide.
    if (!_config || !_miniGameData || _miniGameData->WordsCount() == 0) return;
    Init();
    if (_config->GameMusic()) engine::SoundManager::PlayMusic(_config->GameMusic(), 1.0f, true, true);
}

void GameController::Init()
{
    _currentWordInGame = FIRST_WORD;
    _currentCharInWord = FIRST_CHAR;
    _currentChar = _miniGameData->GetWord(FIRST_WORD).front();
    HideSteps();
    StartGame();
}

// Puts the templates out of sight before the first letter; ParseSteps later activates just the one
// being traced. A letter that occurs several times is simply hidden again.
void GameController::HideSteps()
{
    for (int w = 0; w < _miniGameData->WordsCount(); ++w)
        for (char c : _miniGameData->GetWord(w))
            if (_miniGameData->HasSprites(c))
                if (auto* t = Template(c)) t->GetSceneObject()->SetActive(false);
}

// Needs _currentChar and the word index from Init, since FillWord and FillCharData read them. A
// scene child that is not found is passed to its piece as null.
void GameController::StartGame()
{
    auto* word = Child("Word");
    _word = std::make_unique<Tracing::Word>(word ? word->GetSceneObject() : nullptr);
    auto* drop = Child("DropMark");
    _dropMark = std::make_unique<Tracing::DropMark>(drop ? drop->GetSceneObject() : nullptr, _config->TapSound());
    auto* figure = Child("Character");
    _character = std::make_unique<Tracing::Character>(figure ? figure->GetSceneObject() : nullptr);
    if (figure) figure->GetSceneObject()->SetActive(false);
    auto* arrow = Child("Arrow");
    _arrow = std::make_unique<Tracing::ArrowLine>(arrow ? arrow->GetSceneObject() : nullptr);
    MakeHandAndInput(_config->Cursor(), _canvas.Get());
    if (auto* background = dynamic_cast<engine::RectTransform*>(Child("Background"))) {
        // Keeps the height at 1080 and scales the width by the screen's aspect: a 2048 x 1536
        // screen gives 2048 * 1080 / 1536 = 1440. The height test avoids dividing by zero.
        const float h = float(engine::Screen::Height());
        if (h > 0) background->SetSizeDelta({float(engine::Screen::Width()) * 1080.0f / h, 1080.0f});
    }
    FillWord();
    FillCharData(FIRST_CHAR);
    engine::Log::Info("[StartGame]");
    // Subscribed before the blinds are hidden, so the event can't be raised with nobody listening.
    _ui->OnHide.Add(this, &GameController::BlindsHandler);
    _ui->HideBlinds();
}

// Builds the small preview from the first picture of each letter. Both lists get one entry per
// letter, with null for a letter without pictures, so a position in them stays the letter's
// position in the word.
void GameController::FillWord()
{
    const auto word = _miniGameData->GetWord(_currentWordInGame);
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<bool> lowered;
    for (char c : word) {
        const auto list = _miniGameData->GetCharSprites(c);
        sprites.push_back(list.empty() ? nullptr : list.front());
        lowered.push_back(_templateData->id == "letters_249" && c == 'g');
    }
    _word->FillWithChars(sprites, lowered);
}

// Removes itself so that one hiding of the blinds starts one word; StartGame and GoToNextWord
// subscribe it again. The intro is therefore played before every word, not just the first.
void GameController::BlindsHandler()
{
    _ui->OnHide.Remove(this, &GameController::BlindsHandler);
    GameEventManager::TriggerShowIconMegafone();
    engine::Log::Info("[INTRO sound]");
    auto intro = _miniGameData->GetIntro();
    if (intro) engine::SoundManager::PlaySound(intro);
    StartRoutine(TapKit::WaitForSound(intro, 1.0f, [this] { ShowChar(); }));
}

// Expects FillCharData to have run for the current letter, because the skin and colours come from
// _currentCharData. It is also reached from a delayed callback, hence the test of _over before any
// piece is touched.
void GameController::ShowChar()
{
    if (_over) return;
    ParseSteps(Template(_currentChar));
    _currentStep = 0;
    _character->Deploy(0, 0);
    DyeAll();
    if (_currentCharData && !_currentCharData->Sprites().empty()) _character->SetSkin(_currentCharData->Sprites().front());
    // The step marks wait for the fade: ShowItems is subscribed first, then the fade is started.
    _character->OnFade.Add(this, &GameController::ShowItems);
    _character->FadeCharacter();
    PlayTask();
}

// Parses a letter's template once and reuses the result when the letter comes back. In "mama" the
// parser runs for m and a, so _parses ends at 2. The mark is made anew on the template's first
// child in both cases. Without a template the steps are emptied, so those of the previous letter
// are not traced again.
void GameController::ParseSteps(engine::Transform* container)
{
    if (!container || container->ChildCount() == 0) {
        engine::Log::Error("[GameController] no template Steps_" + std::string(1, _currentChar));
        _steps.clear();
        return;
    }
    auto cached = _cacheSteps.find(_currentChar);
    if (cached != _cacheSteps.end()) {
        _steps = cached->second;
    } else {
        _steps = Tracing::Parser::GetSteps(container);
        _cacheSteps[_currentChar] = _steps;
        ++_parses;
    }
    _slot = std::make_unique<Tracing::Mark>(container->GetChild(0)->GetSceneObject());
    container->GetSceneObject()->SetActive(true);
}

// Gives each word its own colour row, counted from the configured start: with a colour index of 2,
// words 0, 1 and 2 use rows 2, 3 and 4. A row outside the list logs a warning and yields default
// colours. The result depends on the current word index, so a finished letter must be coloured
// before that index moves on.
Tracing::IterationColor GameController::RowColours() const
{
    const int row = _miniGameData->ColorIndex() + _currentWordInGame;
    const auto& rows = _config->Colors().Colors();
    if (row < 0 || row >= int(rows.size())) {
        engine::Log::Warning("[GameController] no colour row " + std::to_string(row));
        return {};
    }
    return rows[size_t(row)];
}

void GameController::DyeAll()
{
    if (!_currentCharData) return;
    _character->Dye(_currentCharData->ColorCharacter());
    _dropMark->Dye(_currentCharData->ColorDrop(), _currentCharData->ColorRim());
    _arrow->SetColor(_currentCharData->ColorCharacter());
}

void GameController::ShowItems()
{
    _character->OnFade.Remove(this, &GameController::ShowItems);
    ShowStepMarks();
}

// Picture 0 is the whole letter, so step n uses picture n + 1. With four pictures, steps 0 to 2
// are drawn, while step 3 asks for picture 4, logs a warning and draws nothing.
void GameController::FillStep(int stepIndex)
{
    if (!_currentCharData) return;
    const auto& sprites = _currentCharData->Sprites();
    const int at = stepIndex + 1;
    if (at >= int(sprites.size())) {
        engine::Log::Warning("[GameController] the letter has no picture for step " + std::to_string(stepIndex));
        return;
    }
    _character->FillAPart(sprites[size_t(at)], _currentCharData->ColorCharacter(), _character->View(), kFill);
}

// Once _currentStep has reached the number of steps the letter is done: its preview is coloured,
// the tracing aids go, and the end clip leads on to GoToNextChar. Until then it just shows the
// next step.
void GameController::GoToNextStep(bool withDye)
{
    if (_over) return;
    if (_currentStep >= int(_steps.size())) {
        _word->DyeLetter(_currentCharData ? _currentCharData->IndexInWord() : 0, RowColours().Character());
        _dropMark->Disappear(kGrow);
        _slot->Withdraw();
        KillHint();
        GameEventManager::TriggerHideButtonRepetition();
        GameEventManager::TriggerShowIconMegafone();
        // Has to come before the end clip is played, or it would silence that clip too.
        engine::SoundManager::StopAllSounds();
        auto end = _miniGameData->GetEnd(_currentChar);
        if (end) engine::SoundManager::PlaySound(end);
        StartRoutine(TapKit::WaitForSound(end, 1.0f, [this] { GoToNextChar(); }));
        return;
    }
    ShowNextStep(withDye);
}

// Finds the template through _currentChar, so it must run before PrepareNextChar changes the
// letter.
void GameController::HideCharacter()
{
    if (auto* t = Template(_currentChar)) t->GetSceneObject()->SetActive(false);
    _slot->Withdraw();
    _dropMark->Withdraw();
    _character->Empty();
}

void GameController::GoToNextChar()
{
    if (_over) return;
    GameEventManager::TriggerHideIconMegafone();
    HideCharacter();
    ++_currentCharInWord;
    // For a word of three letters the raised index 1 or 2 goes on to the next letter, and 3 falls
    // through to the end of the word.
    if (_currentCharInWord < _miniGameData->CharCount(_currentWordInGame)) {
        PrepareNextChar();
        ShowChar();
        return;
    }
    // Worked out before the word index is raised below and captured by value, so the delayed
    // callback keeps the right answer. With two words, index 0 gives 1 >= 2, false, and index 1
    // gives 2 >= 2, true.
    const bool last = _currentWordInGame + 1 >= _miniGameData->WordsCount();
    if (!last) {
        KillHint();
        _ui->OnShow.Add(this, &GameController::GoToNextWord);
    }
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    auto clip = _miniGameData->GetWordSound(_currentWordInGame);
    if (clip) engine::SoundManager::PlaySound(clip);
    StartRoutine(TapKit::WaitForSound(clip, 1.0f, [this, last] {
        if (last) GameOver();
        else if (_ui) _ui->ShowBlinds();
    }));
    // The indexes move only after the word's clip has been chosen with the old one. After the last
    // word the index equals WordsCount and no longer names a word.
    _currentCharInWord = 0;
    ++_currentWordInGame;
    _character->Withdraw();
    _word->ShowBig();
}

// Reads both indexes, so they must already point at the new letter. The old letter's data is
// destroyed before FillCharData replaces it.
void GameController::PrepareNextChar()
{
    _currentChar = _miniGameData->GetWord(_currentWordInGame)[size_t(_currentCharInWord)];
    if (_currentCharData) _currentCharData->Destroy();
    FillCharData(_currentCharInWord);
}

void GameController::FillCharData(int index)
{
    _currentCharData = std::make_unique<CharData>(index, _miniGameData->GetCharSprites(_currentChar));
    const auto colours = RowColours();
    _currentCharData->SetColors(colours.Character(), colours.Drop(), colours.Rim());
}

// Runs once the blinds are shown, so the swap of words is covered. It doesn't hide them itself;
// the new word starts when OnHide is raised.
void GameController::GoToNextWord()
{
    _ui->OnShow.Remove(this, &GameController::GoToNextWord);
    _word->Clear();
    FillWord();
    PrepareNextChar();
    engine::Log::Info("[GoToNextWord]");
    _ui->OnHide.Add(this, &GameController::BlindsHandler);
}

// Pieces and data are released before the finish event goes out, so its listeners run after the
// clean-up.
void GameController::GameOver()
{
    engine::Log::Info("[GAME OVER]");
    Destroy();
    GameEventManager::TriggerFinish();
}

// _miniGameData is emptied but the pointer is kept, so a later request for the task clip finds no
// entry and gets null.
void GameController::Destroy()
{
    DestroyPieces();
    _cacheSteps.clear();
    _config.reset();
    if (_miniGameData) _miniGameData->Destroy();
    if (_loader) _loader->Destroy();
}

} // namespace GameContents::OblasterCompany_tracing_40aa751c
