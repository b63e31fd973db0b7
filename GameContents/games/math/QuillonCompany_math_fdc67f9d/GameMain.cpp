/*
 * Runs a lesson in which tapped cards open equations, using coroutines that wait on flags set by
 * voice, movement and card-turn callbacks. Start keeps the indices of the playable tasks,
 * GenerateCards makes cards from them, and ShowTask opens one with its row and number cards.
 * CorrectAnswerFound hides the task, turns its card and gives the grid back, or goes on to the
 * closing voice once the last card is done. _exampleIsShown separates an open task from the grid,
 * _repetitionButtonLocked protects voices whose end moves the lesson on, and the blackout panel
 * blocks touches while things move.
 */
#include "GameContents/games/math/QuillonCompany_math_fdc67f9d/GameMain.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/math_kit/lesson/LessonCommon.h"
#include "GameContents/kits/math_kit/row/Hidden.h"
#include "GameContents/kits/math_kit/row/Sign.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "protocol/GameEventManager.h"

namespace GameContents::QuillonCompany_math_fdc67f9d {

using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

namespace {

// Each task is two numbers, a sign, "=" and the result: five places in the row.
constexpr int kRowElements = 5;
// The two operands and the result, so the result is the third number, at index 2.
constexpr int kNumbers = 3;
// Offered beside the right card, so a task shows 1 + 2 = 3 number cards.
constexpr int kOtherNumbers = 2;

// The lesson's one task record holds the grid voice (taskOne) and the card voice (taskTwo).
engine::AudioClipPtr TaskOne()
{
    auto* sounds = LessonTemplate::Sounds::Complete();
    return sounds ? sounds->S->TaskOneSound(0) : nullptr;
}

engine::AudioClipPtr TaskTwo()
{
    auto* sounds = LessonTemplate::Sounds::Complete();
    return sounds ? sounds->S->TaskTwoSound(0) : nullptr;
}

// The flag lives on the shared voice player and holds until the next call: off for the intro, the
// praise and the closing, on for the grid and task voices.
void SetHintButtonAfterMegaphone(bool show)
{
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = show;
}

// The grid's hand, running and allowed to show.
void HintsOnGrid()
{
    // Reverses what ShowTask does to the hints: it picks object 2 instead of 1, runs the timer
    // again and allows showing.
    if (auto* hints = HintsManager::Inst()) {
        hints->ChangeHintObject(2);
        hints->UnpauseHintTimer();
        hints->SetShowAllowedIfReady(true);
    }
}

// Copies element by element, since a list of rects does not convert to a vector of their base type
// as a whole.
std::vector<engine::Transform*> TransformsOf(const LessonTemplate::RectList& rects)
{
    return {rects.begin(), rects.end()};
}

engine::Vector2 WorldOf(const engine::Component* c)
{
    auto p = c->GetTransform()->Position();
    return {p.x, p.y};
}

} // namespace

// CheckTasks has to fill _playable before the level routine starts, because GenerateCards makes
// cards from that list alone.
void GameMain::Start()
{
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
    MathKit::INumberCardLesson::SetCurrent(this);
    _repeat.Subscribe();
    CheckTasks();
    StartRoutine(StartLevelCrtn());
}

// Returns the reason of the first check that fails; a task that reaches the end can be played. The
// order matters, as later checks use what earlier ones proved: the CommonObjects pointer before
// its blueprints, the parsed text before its elements.
std::string GameMain::WhyUnplayable(int index)
{
    if (index >= int(_cardPrefs.size()) || !_cardPrefs[std::size_t(index)]) return "no card template";
    if (!_commonObjects) return "no CommonObjects";
    const auto& objects = *_commonObjects;
    if (!objects.ELResHiddenPref) return "no equation row blueprint";
    if (!objects.hiddenPref) return "no hidden slot blueprint";
    if (!_taskList.InitializeTask(index)) return "its text cannot be read";
    const auto* task = _taskList.GetTask(index);
    const auto elements = task->GetAsArrayListReadOnly();
    std::vector<int> numbers;
    for (const auto& e : elements) {
        if (e.isNumber) numbers.push_back(e.number);
        if (e.isNumber && !objects.NumberCardFor(e.number))
            return "Number still with this number value does not exist: " + std::to_string(e.number);
        if (!e.isNumber && !objects.FindSign(e.sign)) return "Sign with this sign type does not exist";
    }
    // For 2+3=5 the elements are 2, +, 3, = and 5: five places, three numbers. 1+2+3=6 has seven
    // elements and four numbers and is refused. The size test comes first, so elements[0] and
    // elements[1] are read only when they exist.
    if (int(elements.size()) != kRowElements || int(numbers.size()) != kNumbers || !elements[0].isNumber ||
        elements[1].isNumber)
        return "not two numbers, a sign and a result: " + task->TaskStr();
    // Makes the same request as GenerateMovables will, with the equation's own numbers excluded.
    // For 2+3=5 two cards other than 2, 3 and 5 must exist.
    if (int(objects.GetRandomExcept(kOtherNumbers, numbers).size()) < kOtherNumbers)
        return "too few other number cards to offer";
    return "";
}

void GameMain::CheckTasks()
{
    // Holds task indices, not positions: if only the fourth task passes, the list is {3}.
    _playable = MathKit::PlayableTaskIndices(_taskList.Count(), [this](int i) { return WhyUnplayable(i); });
    if (_playable.empty()) engine::Log::Error("GameMain: no task can be played");
}

// The cards fade in alongside the intro, but only the intro's end opens the grid. The grid voice
// that follows frees the repeat press and starts the hints when it ends.
engine::Routine GameMain::StartLevelCrtn()
{
    GenerateCards();
    StartRoutine(FadeCardsCrt());
    // A repeat during the intro or the grid voice would replace it and lose what follows it.
    _repetitionButtonLocked = true;
    SetHintButtonAfterMegaphone(false);
    // Shared between the coroutine and the callback, so the flag stays valid whichever of them is
    // gone first.
    auto introEnded = std::make_shared<bool>(false);
    auto* sounds = LessonTemplate::Sounds::Complete();
    MathKit::PlayLessonVoice(sounds ? sounds->S->intro : nullptr, true, [introEnded] { *introEnded = true; });
    while (!*introEnded) co_await engine::NextFrame{};
    // Lifts the block that FadeCardsCrt set.
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(false);
    // Happens when no task passed the checks or no card found a grid cell.
    if (_cardsList.empty()) {
        // Nothing to solve: the lesson still ends.
        sounds = LessonTemplate::Sounds::Complete();
        MathKit::PlayLessonVoice(sounds ? sounds->S->finishClip : nullptr, false, [] { GameEventManager::TriggerFinish(); });
        co_return;
    }
    SetHintButtonAfterMegaphone(true);
    engine::Ref<GameMain> self = this;
    MathKit::PlayLessonVoice(TaskOne(), false, [self] {
        if (!self) return;
        // With a task already open the lock belongs to ShowTaskCrtn, so it is left as it is.
        if (!self->_exampleIsShown) self->_repetitionButtonLocked = false;
        HintsOnGrid();
    });
}

void GameMain::GenerateCards()
{
    // The grid cells need their laid-out positions before the loop copies them to the cards.
    engine::Canvas::ForceUpdateCanvases();
    for (int index : _playable) {
        // The cell is chosen by the number of cards already placed, not by the task index, so
        // tasks left out leave no hole: with _playable {3} the card goes to cell 0.
        auto* cell = _gridHelper ? _gridHelper->GetGridRtByIndex(int(_cardsList.size())) : nullptr;
        if (!cell) {
            engine::Log::Error("GameMain: task " + std::to_string(index) + " left out: no grid cell for its card");
            continue;
        }
        auto* card = engine::Instantiate(_cardPrefs[std::size_t(index)].Get());
        card->SetMyTaskIndex(index);
        // Parenting without keeping the world position would shift a card already placed, so the
        // position is set after it.
        card->GetTransform()->SetParent(_parentForCards.Get(), false);
        card->GetTransform()->SetPosition(cell->Position());
        card->GetSceneObject()->SetActive(true);
        card->FadMinInst();
        if (auto* flipper = card->Flipper()) flipper->SetInteractable(false);
        _cardsList.emplace_back(card);
    }
}

engine::Routine GameMain::FadeCardsCrt()
{
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(true);
    auto* settings = Settings::Inst();
    const float delay = settings && settings->Game ? settings->Game->CardFadeDelay() : 0.0f;
    // The routine pauses between cards, so it walks a copy; a card destroyed meanwhile is caught
    // by the null test.
    const auto cards = _cardsList;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]) cards[i]->FadeMax();
        // Waits only between cards: three cards with a delay of 0.2 start at about 0, 0.2 and 0.4
        // seconds, with no wait after the last.
        if (i + 1 < cards.size()) co_await engine::WaitForSeconds{delay};
    }
}

// Searches by task index because a card's place in _cardsList differs from it once tasks are left
// out; returns null for a task without a card.
Card* GameMain::CardOfTask(int taskIndex) const
{
    for (const auto& c : _cardsList)
        if (c && c->MyTaskIndex() == taskIndex) return c.Get();
    return nullptr;
}

// Ignored while a task is open or when the index has no card. The hint then needs two things to
// show again: the timer, resumed when the task voice ends, and the permission, given when the task
// has arrived.
void GameMain::ShowTask(int index)
{
    if (_exampleIsShown || !CardOfTask(index)) return;
    if (auto* hints = HintsManager::Inst()) {
        hints->ResetHintTimerAndPause();
        hints->HideHintBeingShown(nullptr);
        hints->SetShowAllowedIfReady(false);
        hints->ChangeHintObject(1);
    }
    // Set before the routine starts, so a second tap is refused at once and the routine finds its
    // task index in place.
    _exampleIsShown = true;
    _currentTaskIndex = index;
    _selectedCardIndex = index;
    _taskArrived = false;
    StartRoutine(ShowTaskCrtn());
}

// Lets the end of the task voice leave the hint timer paused while a card is being dragged.
bool GameMain::AnyCardHeld() const
{
    for (const auto& c : _ncMovableList)
        if (c && c->InMo && c->InMo->IsBeingHold()) return true;
    return false;
}

// The task voice and the arrival of the cards run side by side. The voice's end frees the repeat
// press, and the arrival opens the touches, in either order.
engine::Routine GameMain::ShowTaskCrtn()
{
    _repetitionButtonLocked = true;
    SetHintButtonAfterMegaphone(true);
    engine::Ref<GameMain> self = this;
    MathKit::PlayLessonVoice(TaskTwo(), false, [self] {
        if (!self) return;
        self->_repetitionButtonLocked = false;
        if (!self->AnyCardHeld())
            if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
    });
    if (!GenerateEquationLine()) {
        // Checked at the start; a row that still fails gives the grid back.
        engine::Log::Error("GameMain: task " + std::to_string(_currentTaskIndex) + " could not be built");
        ClearLevel();
        _exampleIsShown = false;
        _repetitionButtonLocked = false;
        HintsOnGrid();
        co_return;
    }
    GenerateMovables();
    // The row was built inactive. It is switched on before the forced canvas update so the update
    // covers it, and its rects are read afterwards.
    _el->GetSceneObject()->SetActive(true);
    engine::Canvas::ForceUpdateCanvases();
    const auto rowElements = _el->GetAllActiveRt();
    if (_blackoutPanelLow) _blackoutPanelLow->Blackout({}, -1);
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(true);

    auto rowArrived = std::make_shared<bool>(false);
    auto cardsArrived = std::make_shared<bool>(false);
    // The row's elements are paired with the places in _elHlg, which GenerateEquationLine has
    // already sized for them.
    _demoForEl->Initialize(TransformsOf(rowElements), _elHlg->GetAllElementsAsTrans(), true);
    _demoForEl->SetDemoFinishCallback([rowArrived] { *rowArrived = true; });
    _demoForEl->ShowDemo();
    std::vector<engine::Transform*> cards;
    for (const auto& c : _ncMovableList) {
        c->GetSceneObject()->SetActive(true);
        cards.push_back(c->GetTransform());
    }
    _demoForMovables->Initialize(cards, _movablesHlg->GetAllElementsAsTrans(), true);
    _demoForMovables->SetDemoFinishCallback([cardsArrived] { *cardsArrived = true; });
    _demoForMovables->ShowDemo();
    while (!*rowArrived || !*cardsArrived) co_await engine::NextFrame{};
    _taskArrived = true;
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(false);
    if (auto* hints = HintsManager::Inst()) hints->SetShowAllowedIfReady(true);
}

// Builds the row for _currentTaskIndex and leaves it inactive. On failure _el may already hold a
// half-built row, which the caller removes through ClearLevel.
bool GameMain::GenerateEquationLine()
{
    _el = engine::Instantiate(_commonObjects->ELResHiddenPref.Get());
    auto* task = _taskList.GetTask(_currentTaskIndex);
    if (!task || !_taskList.InitializeTask(_currentTaskIndex)) return false;
    auto* settings = Settings::Inst();
    const bool built = _el->Initalize(_commonObjects.Get(), settings ? settings->Colors : nullptr, *task);
    _el->GetTransform()->SetParent(_parentForEl.Get(), false);
    _el->GetTransform()->SetLocalPosition({0, 0, 0});
    _el->GetSceneObject()->SetActive(false);
    // GenerateMovables reads numbers 0 to 2 and the hint reads the first gap, so a row without
    // these is refused here.
    if (!built || int(_el->_numberCardsList.size()) != kNumbers || _el->hiddensList.empty()) return false;
    auto* rowGroup = _el->GetSceneObject()->GetComponent<engine::HorizontalLayoutGroup>();
    // Gives the places the row's own spacing, so the elements land as far apart as the row lays
    // them out.
    if (auto* group = _elHlg->HLG(); group && rowGroup) group->SetSpacing(rowGroup->Spacing());
    const auto rects = _el->GetAllActiveRt();
    _elHlg->CheckSetCapacity(kRowElements, &rects);
    return true;
}

void GameMain::GenerateMovables()
{
    const auto& row = _el->_numberCardsList;
    // A copy of the result's card is the right answer, so the row keeps its own. For 2+3=5 the
    // child is offered 5 and two numbers outside 2, 3 and 5.
    _ncMovableList.emplace_back(engine::Instantiate(row[2].Get()));
    const std::vector<int> numbers{row[0]->MyNumber(), row[1]->MyNumber(), row[2]->MyNumber()};
    for (auto* other : _commonObjects->GetRandomExcept(kOtherNumbers, numbers))
        _ncMovableList.emplace_back(engine::Instantiate(other));
    // Shuffled before the rects are collected and the places handed out, so that card i and place
    // i still belong together below.
    LessonTemplate::ExtensionMethods::Shuffle(_ncMovableList);
    LessonTemplate::RectList rects;
    for (const auto& c : _ncMovableList) {
        rects.push_back(dynamic_cast<engine::RectTransform*>(c->GetTransform()));
        c->GetTransform()->SetParent(_parentForMovables.Get(), false);
        c->GetSceneObject()->SetActive(false);
    }
    _movablesHlg->CheckSetCapacity(int(_ncMovableList.size()), &rects);
    auto* settings = Settings::Inst();
    for (std::size_t i = 0; i < _ncMovableList.size(); ++i) {
        auto* c = _ncMovableList[i].Get();
        if (!c->InMo) continue;
        c->InMo->Initialize(c, this, settings ? settings->InMo : nullptr);
        c->InMo->SetInteractable(true);
        // The place a card belongs to while it is not in the gap; the places exist only after
        // CheckSetCapacity above.
        c->InMo->MyBasePosRt = _movablesHlg->GetElement(int(i));
    }
}

// Matches by number, and an object of another kind on either side is simply no match. The other
// cards exclude the equation's numbers, so one offered card fits.
bool GameMain::CheckMatch(LessonTemplate::ICheckableAgainst* ca, LessonTemplate::ICheckable* c)
{
    auto* gap = dynamic_cast<MathKit::Hidden*>(ca);
    auto* card = dynamic_cast<NumberCard*>(c);
    return gap && card && gap->MyNumber == card->MyNumber();
}

void GameMain::BlockAllRaycastFromUser()
{
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(true);
}

void GameMain::UnblockAllRaycastFromUser()
{
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(false);
}

// A missing panel or canvas group counts as open, since nothing is there to block.
bool GameMain::TouchesOpen() const
{
    return !_blackoutPanel || !_blackoutPanel->cg || !_blackoutPanel->cg->BlocksRaycasts();
}

void GameMain::CorrectAnswerFound()
{
    // Marked before the routine runs, because the routine counts the solved cards at its end and
    // the grid's hint skips those marked.
    if (auto* card = CardOfTask(_currentTaskIndex)) card->done = true;
    StartRoutine(AnswerFoundCrtn());
}

// The praise plays while the task flies away. Once the row and cards are gone the dimmer lifts,
// the card turns and the grid is free again; only when every card is done does the routine go on
// to the closing voice.
engine::Routine GameMain::AnswerFoundCrtn()
{
    const double t0 = engine::Time::TimeSinceStart();
    GameEventManager::TriggerHideButtonRepetition();
    _repetitionButtonLocked = true;
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(true);

    auto* sounds = LessonTemplate::Sounds::Complete();
    const auto praise = sounds ? sounds->G->GetRandomEmotion() : nullptr;
    const float praiseLength = engine::ClipSeconds(praise);
    auto praiseDone = std::make_shared<bool>(false);
    SetHintButtonAfterMegaphone(false);
    MathKit::PlayLessonVoice(praise, false, [praiseDone] {
        SetHintButtonAfterMegaphone(true);
        GameEventManager::TriggerShowButtonRepetition();
        *praiseDone = true;
    });

    auto objectHide = [](engine::SceneObject*) {
        auto* s = LessonTemplate::Sounds::Inst();
        LessonTemplate::SoundManager::Play(s && s->G ? s->G->ObjectHide() : nullptr);
    };
    auto rowGone = std::make_shared<bool>(false);
    auto cardsGone = std::make_shared<bool>(false);
    _demoForEl->SetDemoFinishCallback([rowGone] { *rowGone = true; });
    // The sound callbacks are added before HideDemo starts, one for each element of the row.
    for (auto* rt : _el->GetAllActiveRt()) _demoForEl->AddElementCallback(rt->GetSceneObject(), objectHide, 0, true, false);
    _demoForEl->HideDemo();
    std::vector<engine::Transform*> inGap;
    for (const auto& c : _ncMovableList) {
        // The card that filled the gap goes on the ignore list and gets no hide sound; the other
        // two get one each.
        if (c->IsDone) inGap.push_back(c->GetTransform());
        else _demoForMovables->AddElementCallback(c->GetSceneObject(), objectHide, 0, true, false);
    }
    _demoForMovables->AddIngnoreList(inGap);
    _demoForMovables->SetDemoFinishCallback([cardsGone] { *cardsGone = true; });
    _demoForMovables->HideDemo();
    while (!*rowGone || !*cardsGone) co_await engine::NextFrame{};

    auto turned = std::make_shared<bool>(false);
    engine::Ref<GameMain> self = this;
    // Holds its own references to the lesson and the flag, as the panel may call it later. It
    // reads the current task's card before clearing _exampleIsShown, after which ShowTask may
    // change the index.
    auto lifted = [self, turned] {
        if (!self) return;
        if (self->_blackoutPanel) self->_blackoutPanel->SetBlockRaycastsInvisible(false);
        HintsOnGrid();
        auto* s = LessonTemplate::Sounds::Inst();
        LessonTemplate::SoundManager::Play(s && s->G ? s->G->FlipSound() : nullptr);
        auto* card = self->CardOfTask(self->_currentTaskIndex);
        // The flag is set even without a card or flipper, otherwise the closing would wait
        // forever.
        if (card && card->Flipper()) card->Flipper()->FlipOnBack([turned] { *turned = true; });
        else *turned = true;
        self->_repetitionButtonLocked = false;
        self->_exampleIsShown = false;
        self->ClearLevel();
    };
    if (_blackoutPanelLow) _blackoutPanelLow->Return(lifted, -1);
    else lifted();

    // Stops when both the turn and the praise are over, or once the praise's length has passed
    // since t0. With a praise of 2 seconds and a task that took 3 to fly away, it does not wait at
    // all.
    while (!(*turned && *praiseDone) && engine::Time::TimeSinceStart() - t0 <= praiseLength)
        co_await engine::NextFrame{};
    std::size_t solved = 0;
    for (const auto& c : _cardsList)
        if (c && c->done) ++solved;
    // With two of three cards solved the routine ends here and the grid carries on.
    if (solved < _cardsList.size()) co_return;

    // The closing waits for the last card's turn, which also lifts the dimmer and frees the
    // repeat press: both must be over before the lesson speaks its end.
    while (!*turned) co_await engine::NextFrame{};
    // The card's turn began with the lock released, so it is taken again to keep a repeat press
    // from replacing the closing voice.
    _repetitionButtonLocked = true;
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    SetHintButtonAfterMegaphone(false);
    sounds = LessonTemplate::Sounds::Complete();
    MathKit::PlayLessonVoice(sounds ? sounds->S->finishClip : nullptr, false, [] { GameEventManager::TriggerFinish(); });
}

// Also clears a level that was only partly built: a null row and an empty card list are both
// accepted. The objects are destroyed before the references to them are dropped.
void GameMain::ClearLevel()
{
    if (_el) engine::Object::Destroy(_el->GetSceneObject());
    for (const auto& c : _ncMovableList)
        if (c) engine::Object::Destroy(c->GetSceneObject());
    _ncMovableList.clear();
    _el = nullptr;
    _taskArrived = false;
}

// A press does nothing while the lesson holds the lock or an earlier repeat still has its flag
// set. The flag is raised before the voice plays, so a quick second press is dropped.
void GameMain::RepetitionButtonHandler()
{
    if (_repetitionButtonLocked) return;
    auto* voice = VoiceOver::Inst();
    if (!voice || voice->RepetitionButtonDoesNothing) return;
    voice->RepetitionButtonDoesNothing = true;
    voice->PlayInterruptableSound(_exampleIsShown ? TaskTwo() : TaskOne(), true, false, false, {});
}

// In a task the hint runs from the right card to the gap and objectOnHint stays null; on the grid
// both points are the first unsolved card, which is also returned as the object. Positions are
// read at the call, so a card being dragged gives its present place. False means there is nothing
// to point at.
bool GameMain::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    startPos = endPos = {0, 0};
    objectOnHint = nullptr;
    if (_exampleIsShown) {
        if (!_el || _el->hiddensList.empty() || !_el->hiddensList[0]) return false;
        auto* gap = _el->hiddensList[0].Get();
        for (const auto& c : _ncMovableList) {
            if (!c || c->MyNumber() != gap->MyNumber) continue;
            startPos = WorldOf(c.Get());
            endPos = WorldOf(gap);
            return true;
        }
        return false;
    }
    for (const auto& card : _cardsList) {
        if (!card || card->done) continue;
        startPos = endPos = WorldOf(card.Get());
        objectOnHint = card->GetSceneObject();
        return true;
    }
    return false;
}

} // namespace GameContents::QuillonCompany_math_fdc67f9d
