/*
 * Runs a tracing game as a cycle driven by the blinds' events. When the loader completes, the
 * controller builds the first iteration and its scene pieces, then opens the blinds; BlindsHandler
 * plays the intro and fades the figure, and ShowItems puts out the step marks. Finished steps come
 * in through FillStep and GoToNextStep until none are left. GoToNextIteration then prepares the
 * next iteration, the blinds close, and Restart either sets up the next figure or ends the game.
 * Handlers are added for one use and remove themselves, so each turn of the cycle must add them
 * again.
 */
#include "GameContents/games/tracing/OblasterCompany_tracing_6bb50eb2/GameController.h"

#include "GameContents/kits/tracing/CurveSetter.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RectTransform.h"
#include "protocol/GameEventManager.h"

namespace GameContents::OblasterCompany_tracing_6bb50eb2 {

using Tracing::Steps;

engine::Transform* GameController::Child(const std::string& name) const { return ChildOf(_canvas.Get(), name); }

bool GameController::IsType(const std::string& type) const { return _loader && _loader->GameType() == type; }

// Returns 0 before the loader exists or for an unknown game type, so the loops over iterations
// simply do nothing.
int GameController::IterationCount() const
{
    if (!_loader) return 0;
    auto found = StrokeLoader::IterationsTable().find(_loader->GameType());
    return found == StrokeLoader::IterationsTable().end() ? 0 : found->second.Iterations;
}

// Numbers move one row on with each pass, while other types keep the base row. With base 8 the
// passes use rows 8, 9 and 0, because 10 wraps by subtracting 10.
int GameController::ColorRow(int i) const
{
    const int base = _itemData ? _itemData->ColorIndex() : 0;
    int row = IsType(StrokeLoader::NUMBERS) ? base + i : base;
    if (row >= 10) row -= 10;
    return row;
}

void GameController::Awake()
{
    if (_canvas) _ui = _canvas->GetSceneObject()->GetComponent<TapKit::UIController>();
    // The clip is looked up when asked for, not now, so the voice follows whichever iteration is
    // current and yields null when there is none.
    MakeVoice([this]() -> engine::AudioClipPtr { return _currentIteration ? _currentIteration->SoundTask() : nullptr; });
    if (!_ui || !_templateData) {
        engine::Log::Error("[GameController] the canvas has no blinds or the scene no template data; the game does not start");
        return;
    }
    _ui->OnHide.Add(this, &GameController::BlindsHandler);
    _loader = std::make_unique<StrokeLoader>(*_templateData);
    _loader->OnComplete.Add(this, &GameController::LoadHandler);
}

void GameController::OnDestroy()
{
    StrokeGame::OnDestroy();
    // Both handlers are removed because the cycle may be stopped at either point, and the blinds
    // must not call into a destroyed controller.
    if (_ui) {
        _ui->OnHide.Remove(this, &GameController::BlindsHandler);
        _ui->OnShow.Remove(this, &GameController::Restart);
    }
    if (_loader) _loader->Dispose();
}

// The order matters: CreateIteration sets the index that Init uses to choose what to hide, Init
// builds the pieces that DyeAll colours, and the blinds open last because BlindsHandler needs the
// figure and the iteration.
void GameController::LoadHandler()
{
    _loader->OnComplete.Remove(this, &GameController::LoadHandler);
    _config = _loader->MainConfig();
    _itemData = _loader->CharacterData();
    if (!_config || !_itemData) return;
    CreateIteration(FIRST_ITERATION);
    Init();
    ParseSteps(Child("Steps0"));
    DyeAll();
    _ui->HideBlinds();
    if (_config->GameMusic()) engine::SoundManager::PlayMusic(_config->GameMusic(), 1.0f, true, true);
}

void GameController::CreateIteration(int index)
{
    _iterationIndex = index;
    _currentIteration = std::make_unique<Tracing::Iteration>(index, _itemData->GetStepSprites(index));
    _currentIteration->SetSounds(_itemData->GetIntro(index), _itemData->GetTask(index), _itemData->GetEnd(index));
    const auto colours = _config->ColorAt(ColorRow(index));
    _currentIteration->SetColors(colours.Character(), colours.Drop(), colours.Rim());
}

void GameController::Init()
{
    // Must run before the figure is built, since it decides _isDoubleNumber and with it which
    // character class is created.
    HideSteps();
    ShowPictureOf(_iterationIndex);
    auto* drop = Child("DropMark");
    _dropMark = std::make_unique<Tracing::DropMark>(drop ? drop->GetSceneObject() : nullptr, _config->TapSound());
    auto* figure0 = Child("Character0");
    auto* figure1 = Child("Character1");
    if (_isDoubleNumber)
        _character = std::make_unique<Tracing::DoubleCharacter>(figure0 ? figure0->GetSceneObject() : nullptr,
                                                                 figure1 ? figure1->GetSceneObject() : nullptr);
    else
        _character = std::make_unique<Tracing::Character>(figure0 ? figure0->GetSceneObject() : nullptr);
    if (auto* a = Child("Arrow")) {
        arrow = a->GetSceneObject();
        a->SetSiblingIndex(2);
    }
    _arrow = std::make_unique<Tracing::ArrowLine>(arrow.Get());
    MakeHandAndInput(_loader->Cursor(), _canvas.Get());
    if (auto* background = dynamic_cast<engine::RectTransform*>(Child("Background"))) {
        // Keeps the height at 1080 units and scales the width to the screen's proportions: 1280 by
        // 720 gives 1280 * 1080 / 720 = 1920. A zero height is skipped to avoid the division.
        const float h = float(engine::Screen::Height());
        if (h > 0) background->SetSizeDelta({float(engine::Screen::Width()) * 1080.0f / h, 1080.0f});
    }
}

void GameController::ShowPictureOf(int iteration)
{
    // A word picture beside the figure ("Picture<i>", optional) shows only with its own figure.
    for (int i = 0; i < IterationCount(); ++i)
        if (auto* picture = Child("Picture" + std::to_string(i))) picture->GetSceneObject()->SetActive(i == iteration);
}

void GameController::HideSteps()
{
    for (int i = 0; i < IterationCount(); ++i) {
        if (i == _iterationIndex) continue;
        auto* steps = Child("Steps" + std::to_string(i));
        auto* figure = Child("Character" + std::to_string(i));
        // A second figure without steps of its own is the second digit of one number, not another
        // iteration. It stays active, because only figures that have their own steps are hidden
        // below.
        if (i == 1 && !steps && figure) _isDoubleNumber = true;
        if (steps) {
            steps->GetSceneObject()->SetActive(false);
            if (figure) figure->GetSceneObject()->SetActive(false);
        }
    }
}

void GameController::ParseSteps(engine::Transform* container)
{
    // Also protects GetChild(0) further down, which needs at least one child.
    if (!container || container->ChildCount() == 0) {
        engine::Log::Error("[GameController] no step template for iteration " + std::to_string(_iterationIndex));
        _steps.clear();
        return;
    }
    auto* object = container->GetSceneObject();
    if (auto* line = object->GetComponent<engine::LineRenderer>()) {
        if (auto* setter = object->GetComponent<Tracing::CurveSetter>()) engine::Object::DestroyImmediate(setter);
        engine::Object::DestroyImmediate(line);
    }
    _steps = Tracing::Parser::GetSteps(container);
    _slot = std::make_unique<Tracing::Mark>(container->GetChild(0)->GetSceneObject());
}

void GameController::DyeAll()
{
    if (!_currentIteration) return;
    if (_character) _character->Dye(_currentIteration->ColorCharacter());
    if (_dropMark) _dropMark->Dye(_currentIteration->ColorDrop(), _currentIteration->ColorRim());
    if (_arrow) _arrow->SetColor(_currentIteration->ColorCharacter());
}

void GameController::BlindsHandler()
{
    _ui->OnHide.Remove(this, &GameController::BlindsHandler);
    if (!_character || !_currentIteration) return;
    GameEventManager::TriggerShowIconMegafone();
    _character->OnFade.Add(this, &GameController::ShowItems);
    // The small letter's voice batch holds no intro, so its figure fades at once instead of
    // waiting for a clip.
    if (IsType(StrokeLoader::LETTERS) && _iterationIndex == 1) {
        _character->FadeCharacter();
        return;
    }
    auto intro = _currentIteration->SoundIntro();
    if (intro) engine::SoundManager::PlaySound(intro);
    StartRoutine(TapKit::WaitForSound(intro, 1.0f, [this] {
        if (_character) _character->FadeCharacter();
    }));
}

void GameController::ShowItems()
{
    // Numbers keep the same figure for every pass and BlindsHandler adds this handler each time,
    // so leaving it attached would make it run more than once per fade.
    if (_character) _character->OnFade.Remove(this, &GameController::ShowItems);
    if (!ShowStepMarks()) {
        engine::Log::Error("[GameController] the figure has no steps to trace");
        return;
    }
    if (auto appear = _config->AppearSound()) engine::SoundManager::PlaySound(appear);
    PlayTask();
}

void GameController::FillStep(int stepIndex)
{
    if (!_character || !_currentIteration) return;
    auto* view = _character->View();
    // In a double number, steps 0 and 1 fill the first digit and later ones the second. In the
    // special case below step 2 also goes to the first digit, so steps 0 to 2 fill one view and 3
    // to 5 the other.
    if (_isDoubleNumber && stepIndex >= 2) {
        view = _character->SecondView();
        // The one number drawn in six strokes whose third stroke still belongs to the first digit.
        if (_itemData->GetStepCount(FIRST_ITERATION) == 6 && _itemData->ColorIndex() == 9 && stepIndex == 2)
            view = _character->View();
    }
    const auto& sprites = _currentIteration->Sprites();
    if (stepIndex < 0 || stepIndex >= int(sprites.size())) {
        engine::Log::Warning("[GameController] no step sprite " + std::to_string(stepIndex) + " of " +
                             std::to_string(sprites.size()) + "; the step is not filled");
        return;
    }
    _character->FillAPart(sprites[size_t(stepIndex)], _currentIteration->ColorCharacter(), view);
}

void GameController::GoToNextStep(bool withDye)
{
    if (_over) return;
    if (arrow) arrow->GetTransform()->SetSiblingIndex(2);
    // Being past the last step means the figure is finished; with three steps this happens when
    // _currentStep reaches 3.
    if (_currentStep >= int(_steps.size())) {
        GoToNextIteration();
        return;
    }
    ShowNextStep(withDye);
    KillHint();
    ArmHint();
}

void GameController::GoToNextIteration()
{
    _dropMark->Disappear(kGrow);
    _slot->Withdraw();
    KillHint();
    GameEventManager::TriggerHideButtonRepetition();
    if (auto finish = _config->FinishSound()) engine::SoundManager::PlaySound(finish);
    // The clip is fetched before the iteration is destroyed below, and the local pointer is what
    // gets played and waited for.
    auto end = _currentIteration ? _currentIteration->SoundEnd() : nullptr;
    if (end) engine::SoundManager::PlaySound(end);
    StartRoutine(TapKit::WaitForSound(end, 1.0f, [this] { HideCharacter(); }));
    // Resources are released before CreateIteration moves _iterationIndex on, so the index still
    // names the finished figure. From here until Restart, the index and _currentIteration already
    // describe the next figure while the old one is still on screen. After the last iteration
    // _currentIteration is null, which Restart reads as the end of the game.
    if (_itemData) _itemData->ReleaseResources(_iterationIndex);
    if (_currentIteration) _currentIteration->Destroy();
    if (_iterationIndex + 1 < IterationCount()) CreateIteration(_iterationIndex + 1);
    else _currentIteration.reset();
}

void GameController::HideCharacter()
{
    if (_over || !_character) return;
    _character->Disappear(0.2f);
    _ui->OnShow.Add(this, &GameController::Restart);
    // The lambda captures nothing and takes the controller as a parameter, because a coroutine
    // keeps its parameters across a suspension but not the captures of a temporary lambda.
    StartRoutine([](GameController* self) -> engine::Routine {
        co_await engine::WaitForSeconds{0.5f};
        if (self->_ui) self->_ui->ShowBlinds();
    }(this));
}

void GameController::Restart()
{
    _ui->OnShow.Remove(this, &GameController::Restart);
    if (_slot) _slot->Withdraw();
    if (_dropMark) _dropMark->Withdraw();
    if (_character) _character->Empty();
    KillHint();
    if (!_currentIteration) {
        engine::Log::Info("[GAME OVER]");
        Destroy();
        GameEventManager::TriggerFinish();
        return;
    }
    // Numbers trace the same figure again, so emptying it and resetting the step is enough.
    // Letters and shapes have a figure and steps for each iteration: for index 1, "Steps0" is
    // destroyed and "Steps1" is shown and parsed.
    if (!IsType(StrokeLoader::NUMBERS)) {
        if (_character) _character->Destroy();
        auto* figure = Child("Character" + std::to_string(_iterationIndex));
        _character = std::make_unique<Tracing::Character>(figure ? figure->GetSceneObject() : nullptr);
        if (auto* previous = Child("Steps" + std::to_string(_iterationIndex - 1)))
            engine::Object::Destroy(previous->GetSceneObject());
        auto* next = Child("Steps" + std::to_string(_iterationIndex));
        if (next) next->GetSceneObject()->SetActive(true);
        ShowPictureOf(_iterationIndex);
        ParseSteps(next);
    }
    _currentStep = 0;
    DyeAll();
    if (_character) _character->Deploy(0, 0);
    // Arms the next turn of the cycle, since BlindsHandler removed itself when it last ran.
    _ui->OnHide.Add(this, &GameController::BlindsHandler);
}

void GameController::Destroy()
{
    DestroyPieces();
    _config.reset();
    if (_itemData) _itemData->Destroy();
    if (_loader) _loader->Destroy();
}

} // namespace GameContents::OblasterCompany_tracing_6bb50eb2
