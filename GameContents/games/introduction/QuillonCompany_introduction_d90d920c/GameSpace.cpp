/*
 * Plays a lesson in which all boxes stand on screen together and each tap opens one, showing its
 * card while the voice names it. Coroutines hand over to one another: the intro grows the boxes, a
 * task asks and opens the input, a tap starts the finish step, and that leads to the next task or
 * the closing. The panel's raycast block and isClicked together keep taps out between questions.
 * Tasks are counted by turn, so the voice follows the number of boxes opened and not which box was
 * tapped.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_d90d920c/GameSpace.h"

#include "GameContents/kits/introduction_kit/core/LessonSteps.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::QuillonCompany_introduction_d90d920c {

using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;
using namespace IntroductionKit::Steps;

namespace {
// Empties the slot before running its content, so a callback that registers a new one does not
// have it wiped, and a repeated end event finds nothing to run. The explicit reset is needed
// because a moved-from callback is not sure to be empty.
void RunOnce(Callback& list)
{
    auto run = std::move(list);
    list = {};
    if (run) run();
}
// Keeps callbacks that are already waiting and runs them in the order they came: adding A, B and C
// gives a call that runs A and B, then C. Empty callbacks are dropped here, so the joined call
// needs no tests.
void Chain(Callback& list, Callback callback)
{
    if (!callback) return;
    if (!list) {
        list = std::move(callback);
        return;
    }
    list = [first = std::move(list), then = std::move(callback)] {
        first();
        then();
    };
}
} // namespace

// ---- card

void SpaceCard::Awake()
{
    // The receivers of the animations' end events.
    RegisterMethod("FinishAppearAnim", [this] { FinishAppearAnim(); });
    RegisterMethod("FinishDisappearAnim", [this] { FinishDisappearAnim(); });
}

void SpaceCard::Appear(Callback callback)
{
    GetSceneObject()->SetActive(true);
    if (_myAnimator) _myAnimator->SetEnabled(true);
    Chain(_appearAnimCallback, std::move(callback));
}

// The callback waits for the animation's end event, which calls FinishDisappearAnim.
// FinishTaskCrnt can't go on without it, so the disappear animation has to carry that event.
void SpaceCard::Disappear(Callback callback)
{
    if (_myAnimator) _myAnimator->SetTrigger("disappear");
    Chain(_disappearAnimCallback, std::move(callback));
}

void SpaceCard::FinishAppearAnim() { RunOnce(_appearAnimCallback); }
void SpaceCard::FinishDisappearAnim() { RunOnce(_disappearAnimCallback); }

// ---- box

void SpaceBox::Start()
{
    GetSceneObject()->SetActive(false);
    if (_spaceCard) _spaceCard->GetSceneObject()->SetActive(false);
}

// Taps are allowed from the start of the growth, yet the lesson's raycast block holds them off
// until the first question has ended.
void SpaceBox::Appear(Callback finishCallback)
{
    GetSceneObject()->SetActive(true);
    auto* t = GetTransform();
    // Starts from zero so that the tween shows the whole growth, whatever scale the box had; it
    // ends at 1 on each axis.
    t->SetLocalScale({0, 0, 0});
    const auto& se = Settings::SpaceBoxOf();
    auto grow = engine::DOScale(t, engine::Vector3{1, 1, 1}, se.AppearTime());
    grow.SetEase(se.AppearEase());
    if (finishCallback) grow.OnComplete(std::move(finishCallback));
    _allowClick = true;
}

void SpaceBox::Disappear()
{
    const auto& se = Settings::SpaceBoxOf();
    engine::Ref<SpaceBox> self = this;
    auto shrink = engine::DOScale(GetTransform(), engine::Vector3{0, 0, 0}, se.AppearTime());
    shrink.SetEase(se.DisappearEase());
    shrink.OnComplete([self] {
        if (self) self->GetSceneObject()->SetActive(false);
    });
}

void SpaceBox::OnClick()
{
    auto* game = GameSpace::Inst();
    // _allowClick stops a second tap on this box, while isClicked stops a tap on another box in
    // the same turn. Nothing here raises _allowClick again after a tap, so a box opens once.
    if (!_allowClick || !game || game->isClicked) return;
    _allowClick = false;
    game->SpaceBoxClicked(*this);
    Disappear();
    engine::Log::Info("space box click");
}

// ---- lesson

void GameSpace::Start()
{
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
    auto* sounds = LessonTemplate::Sounds::Inst();
    _sounds = sounds ? sounds->S : nullptr;
    // Done before the sizes are compared, because the number of boxes left is also the number of
    // tasks.
    std::erase_if(_spaceBoxList, [](const engine::Ref<SpaceBox>& b) {
        if (!b) engine::Log::Error("GameSpace: a box of the list is missing; it is left out");
        return !b;
    });
    if (_taskSounds.size() < _spaceBoxList.size())
        engine::Log::Error("GameSpace: " + std::to_string(_taskSounds.size()) + " task voices for " +
                           std::to_string(_spaceBoxList.size()) + " boxes; the tasks past them go unspoken");
    StartRoutine(StartGameCrnt());
    _repeat.Subscribe();
}

void GameSpace::BlockInput(bool isTrue)
{
    if (_blackoutPanel) _blackoutPanel->SetBlockRaycastsInvisible(isTrue);
}

// Null for a task beyond the recorded voices: with 3 voices and 5 boxes, indices 3 and 4 get none.
engine::AudioClipPtr GameSpace::TaskSound() const
{
    if (_currentTaskIndex < 0 || _currentTaskIndex >= int(_taskSounds.size())) return nullptr;
    return _taskSounds[std::size_t(_currentTaskIndex)];
}

engine::Routine GameSpace::StartGameCrnt()
{
    engine::Ref<IntroductionKit::Character> character = _character;
    if (auto* hints = HintsManager::Inst()) hints->SetShowAllowedIfReady(false);
    BlockInput(true);
    co_await FirstFlip(character);
    SetShowHintButtonAfterMegaphone(false);
    const auto intro1 = _sounds ? _sounds->intro1 : nullptr;
    const auto intro2 = _sounds ? _sounds->intro2 : nullptr;
    if (intro1) co_await Talk(character, intro1, intro2 != nullptr);
    auto busy = NewFlag(true);
    if (character) character->MoveToCorner(Set(busy, false));
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
    if (intro2) {
        SetShowHintButtonAfterMegaphone(false);
        co_await Talk(character, intro2);
    }
    if (character) character->SetIdle();
    // One counter shared by the callbacks of all boxes. With 3 boxes the wait ends at the third
    // callback; with none it ends at once and the empty case is handled below.
    auto grown = std::make_shared<std::size_t>(0);
    for (auto& box : _spaceBoxList) box->Appear([grown] { ++*grown; });
    while (*grown < _spaceBoxList.size()) co_await engine::NextFrame{};
    if (_spaceBoxList.empty()) {
        engine::Log::Error("GameSpace: no boxes to open; the lesson goes to its closing");
        StartRoutine(Closing(_character, _sounds));
        co_return;
    }
    StartRoutine(TaskCrtn());
}

// Input stays blocked until the question has been spoken. The repetition button, the raycasts, the
// hint timer and isClicked are then released without a wait between them, so no tap can meet a
// half-opened state.
engine::Routine GameSpace::TaskCrtn()
{
    engine::Ref<IntroductionKit::Character> character = _character;
    BlockInput(true);
    if (character) character->MakeEmphasis();
    SetShowHintButtonAfterMegaphone(true);
    co_await Talk(character, TaskSound());
    RepetitionButtonLocked = false;
    BlockInput(false);
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
    if (character) character->SetIdle();
    if (auto* hints = HintsManager::Inst()) hints->SetShowAllowedIfReady(true);
    isClicked = false;
}

// isClicked is set first and stays up until the next question has ended, which makes OnClick
// refuse the other boxes meanwhile.
void GameSpace::SpaceBoxClicked(SpaceBox& sb)
{
    isClicked = true;
    RepetitionButtonLocked = true;
    BlockInput(true);
    if (auto* voice = VoiceOver::Inst()) voice->InterruptSoundHard(true, true);
    if (auto* hints = HintsManager::Inst()) {
        hints->HideHintBeingShown(nullptr);
        hints->ResetHintTimerAndPause();
        hints->_hintShowingAllowed = false;
    }
    StartRoutine(FinishTaskCrnt(engine::Ref<SpaceBox>(&sb)));
}

// Takes the Ref by value, so the coroutine holds its own copy across its waits.
engine::Routine GameSpace::FinishTaskCrnt(engine::Ref<SpaceBox> sb)
{
    engine::Ref<IntroductionKit::Character> character = _character;
    engine::Ref<SpaceCard> card = sb ? sb->Card() : nullptr;
    if (!card) engine::Log::Error("GameSpace: the tapped box has no card; nothing is shown");
    if (_blackoutPanel) {
        // A return still under way from the card before would fight the darkening.
        if (_blackoutPanel->cg) engine::DOKill(_blackoutPanel->cg);
        _blackoutPanel->Blackout({}, -1);
    }
    if (card) card->Appear({});
    if (character) character->MakeIdle();
    // Made before the wait: GCC 12 destroys a conditional's temporary inside a co_await twice.
    {
        auto awaitedCall = Talk(character, card ? card->sound : nullptr);
        co_await std::move(awaitedCall);
    }
    if (character) {
        character->SetIdle();
        character->MakeIdle();
    }
    engine::Ref<LessonTemplate::BlackoutPanel> panel = _blackoutPanel;
    engine::Ref<GameSpace> self = this;
    // The return may outlast the card and a short next question: input opened by that
    // question stays open.
    if (panel)
        panel->Return(
            [panel, self] {
                // isClicked still up means the next question has not ended, so the rays are
                // blocked again; once TaskCrtn has lowered it, the panel is left as it is. After
                // the last box no further task lowers it, so the block stays.
                if (panel && self && self->isClicked) panel->SetBlockRaycastsInvisible(true);
            },
            1.3f);
    // Only the card's disappearance is waited for; the panel's return runs on beside it. A missing
    // card sets the flag directly, or the loop would not end.
    auto gone = NewFlag();
    if (card) card->Disappear(Set(gone));
    else *gone = true;
    while (!*gone) co_await engine::NextFrame{};
    ++_currentTaskIndex;
    // One task per box: with 4 boxes, index 3 becomes 4 and the closing starts.
    if (_currentTaskIndex < int(_spaceBoxList.size())) StartRoutine(TaskCrtn());
    else StartRoutine(Closing(_character, _sounds));
}

void GameSpace::RepetitionButtonHandler()
{
    auto* voice = VoiceOver::Inst();
    if (RepetitionButtonLocked || !voice || voice->RepetitionButtonDoesNothing) return;
    voice->RepetitionButtonDoesNothing = true;
    voice->PlayInterruptableSound(TaskSound(), true, false, false, {});
}

// Any box still on screen is a right answer, so the hint picks one of them at random. Opened boxes
// drop out once their shrinking ends and they turn inactive.
bool GameSpace::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    std::vector<SpaceBox*> active;
    for (auto& b : _spaceBoxList)
        if (b && b->GetSceneObject()->ActiveSelf()) active.push_back(b.Get());
    // Leaves before the draw below, which needs at least one entry to index.
    if (active.empty()) {
        startPos = endPos = {0, 0};
        objectOnHint = nullptr;
        return false;
    }
    auto* pick = active[std::size_t(engine::Random::Range(0, int(active.size())))];
    const auto p = pick->GetTransform()->Position();
    startPos = endPos = {p.x, p.y};
    objectOnHint = pick->GetSceneObject();
    return true;
}

} // namespace GameContents::QuillonCompany_introduction_d90d920c
