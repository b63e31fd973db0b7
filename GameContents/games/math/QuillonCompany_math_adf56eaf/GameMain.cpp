/*
 * Runs one take-away problem per level. StartLevelCrnt first builds all the pieces hidden or off
 * screen, then awaits three stages in turn: the objects fall in, some drop away, and the shelf
 * brings the numbers to choose from. The Initialize methods fill four lists that the stages
 * animate and ClearLevel empties, so a stage must not run before them. Positions come from layout
 * slots, which is why a forced canvas update comes before slots are read. Two flags report
 * progress: one for the numbers having arrived, one for the question having been spoken.
 */
#include "GameContents/games/math/QuillonCompany_math_adf56eaf/GameMain.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/math_kit/counting/CountingSettings.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace GameContents::QuillonCompany_math_adf56eaf {

using LessonTemplate::HintsManager;
using LessonTemplate::MurrelSoundHelper;
using MathKit::CountTracker;
using MathKit::NumberMovable;
using MathKit::SingleObject;

namespace {

// The answer and two wrong numbers.
constexpr int kOfferedNumbers = 3;

// Null when the transform is not a RectTransform.
engine::RectTransform* RectOf(const engine::Component* c) { return dynamic_cast<engine::RectTransform*>(c->GetTransform()); }

// Falls back to one static default object, so the returned reference stays valid while a coroutine
// holds it across its waits.
const MathKit::SingleObjectSettings& ObjectSettings()
{
    static const MathKit::SingleObjectSettings none;
    auto* settings = Settings::Inst();
    return settings && settings->SingleObject ? *settings->SingleObject : none;
}

// The member pointer picks which clip to read, so one null check on the task and its sounds serves
// the intro and the question alike.
engine::AudioClipPtr Clip(const MathKit::WordProblemTask* task, engine::AudioClipPtr MathKit::TaskSounds::*clip)
{
    return task && task->taskSounds ? (*task->taskSounds).*clip : nullptr;
}

engine::AudioClipPtr Condition(const MathKit::WordProblemTask* task, int index)
{
    return task && task->taskSounds ? task->taskSounds->Condition(index) : nullptr;
}

} // namespace

void GameMain::SettingsTaken()
{
    if (auto* tracker = CountTracker::Inst()) tracker->SetTimeout(Se->CountTrackerTimeOut());
}

// Returns the reason a task can't be played, or an empty string if it can. The order matters: the
// counts are checked before numbers and signs are read by index, and the blueprints' owner before
// anything is looked up in it. The level code relies on these checks and doesn't repeat them.
std::string GameMain::WhyUnplayable(const MathKit::WordProblemTask& task) const
{
    if (task.NumbersCount() != 3) return "it needs three numbers";
    if (task.SignTypesCount() != 2) return "it needs two signs";
    if (!task._singleObjectPref) return "it has no object to count";
    if (!task.taskSounds || int(task.taskSounds->conditions.size()) < 2) return "it needs two conditions";
    // Keeps the drop loop's first index from going below zero. Taking 0 is allowed, and so is
    // taking all: 5 of 5 leaves an empty row.
    if (task.GetNumber(1) < 0 || task.GetNumber(1) > task.GetNumber(0)) return "more objects drop than there are";
    auto* objects = _commonObjects.Get();
    if (!objects) return "there are no blueprints";
    for (int i = 0; i < 2; ++i)
        if (!objects->FindNumberStill(task.GetNumber(i))) return "no number blueprint for " + std::to_string(task.GetNumber(i));
    if (!objects->FindNumberMovable(task.Answer())) return "no number blueprint for " + std::to_string(task.Answer());
    for (int i = 0; i < 2; ++i)
        if (!objects->FindSign(task.GetSignType(i))) return "no sign blueprint for sign " + std::to_string(i);
    if (int(objects->nmPrefList.size()) < kOfferedNumbers) return "too few numbers to offer beside the answer";
    return {};
}

// Builds the level, then tells it. Hints are paused first and stay so until the question has
// ended.
engine::Routine GameMain::StartLevelCrnt()
{
    PauseHints();
    BeginLevel();
    _numbersOnShelf = false;
    InitializeEquationElemets();
    InitializeNm();
    InitializeSingleObjects();
    engine::Canvas::ForceUpdateCanvases();
    CheckFitObjects();
    // The tracker is given the answer box and the objects, so this must wait until
    // InitializeSingleObjects has filled the list.
    if (auto* tracker = CountTracker::Inst()) {
        tracker->ResetCount();
        tracker->InitForLevel(_answerBox.Get(), _sobjList);
    }

    SetShowHintButtonAfterMegaphone(false);
    // The flag passed along with a clip says whether another one is to follow; here either
    // condition will do.
    const bool anyCondition = Condition(_taskForLevel, 0) || Condition(_taskForLevel, 1);
    co_await VoiceCrnt(Clip(_taskForLevel, &MathKit::TaskSounds::intro), anyCondition);
    // Each stage returns only when its moves and its voice are done, so the second can count on
    // every object standing in the row.
    co_await FirstConditionCrnt();
    co_await SecondConditionCrnt();
    co_await QuestionCrnt();
}

// Lays out the equation with numbers in even places and signs in odd ones, then hides it; the
// stages later pop up each piece in its turn.
void GameMain::InitializeEquationElemets()
{
    const auto& task = *_taskForLevel;
    LessonTemplate::RectList sizes;
    std::vector<engine::Component*> pieces;
    // For 5 - 2 = 3 the loop runs for i = 0 and 1 and gives 5, minus, 2, equals. The answer is
    // left out here, since the box takes its place at the end.
    for (int i = 0; i + 1 < task.NumbersCount(); ++i) {
        auto* ns = _commonObjects->GetNsInst(task.GetNumber(i));
        ns->IndexInLayout = 2 * i;
        _nsList.emplace_back(ns);
        pieces.push_back(ns);
        if (i < task.SignTypesCount()) PlaceSign(i, _signsList, pieces);
    }
    // The last sign stands before the answer.
    for (int i = task.NumbersCount() - 1; i < task.SignTypesCount(); ++i) PlaceSign(i, _signsList, pieces);
    pieces.push_back(_answerBox.Get());
    // Sizes follow the order of the pieces, because slot i is later matched to piece i.
    for (auto* p : pieces) sizes.push_back(RectOf(p));
    _answerBox->SetMyNumber(task.Answer());
    _answerBox->SetIsDone(false);
    _equationHlg->CheckSetCapacity(int(pieces.size()), &sizes);
    engine::Canvas::ForceUpdateCanvases();
    const auto slots = _equationHlg->GetAllElementsAsRt();
    for (std::size_t i = 0; i < pieces.size() && i < slots.size(); ++i) {
        auto* t = pieces[i]->GetTransform();
        // The answer box keeps its own parent: it outlives the level, while the other pieces are
        // destroyed with it.
        if (pieces[i] != _answerBox.Get()) t->SetParent(_nonMovablesParent.Get(), false);
        t->SetPosition(slots[i]->Position());
        pieces[i]->GetSceneObject()->SetActive(false);
    }
}

// Fills the shelf with the answer and two other numbers. Each number remembers its slot as its
// base position but waits off screen until QuestionCrnt moves it there.
void GameMain::InitializeNm()
{
    const int answer = _taskForLevel->Answer();
    // The answer is already in the list, so it is excluded from the draw; otherwise the shelf
    // could show it twice.
    const int exceptions[] = {answer};
    std::vector<NumberMovable*> offered{_commonObjects->GetNmInst(answer)};
    for (auto* nm : _commonObjects->GetNmIstListExcept(kOfferedNumbers - 1, _taskForLevel->GetNumber(0), exceptions))
        offered.push_back(nm);
    // The answer was put in first, so without the shuffle it would always take the first slot. The
    // sizes are gathered afterwards to match the new order.
    LessonTemplate::ExtensionMethods::Shuffle(offered);
    LessonTemplate::RectList sizes;
    for (auto* nm : offered) sizes.push_back(RectOf(nm));
    _shelfVlg->CheckSetCapacity(int(offered.size()), &sizes);
    engine::Canvas::ForceUpdateCanvases();
    const auto slots = _shelfVlg->GetAllAsRtList();
    auto* settings = Settings::Inst();
    for (std::size_t i = 0; i < offered.size(); ++i) {
        auto* nm = offered[i];
        if (nm->InMo) {
            nm->InMo->Initialize(nm, this, settings ? settings->InMo : nullptr);
            nm->InMo->SetInteractable(true);
            if (i < slots.size()) nm->InMo->MyBasePosRt = slots[i];
        }
        nm->GetTransform()->SetParent(_movableElementParent.Get(), false);
        nm->GetSceneObject()->SetActive(true);
        if (_layout && _layout->RightOutScreen) nm->GetTransform()->SetPosition(_layout->RightOutScreen->Position());
        _nmList.emplace_back(nm);
    }
}

// Creates as many objects as the first number says and parks each above its slot.
void GameMain::InitializeSingleObjects()
{
    const int count = _taskForLevel->GetNumber(0);
    LessonTemplate::RectList sizes;
    for (int i = 0; i < count; ++i) {
        auto* o = _taskForLevel->GetSingleObjectInst();
        o->GetTransform()->SetParent(_parentForObjects.Get(), false);
        o->GetSceneObject()->SetActive(true);
        o->Interactable = true;
        _sobjList.emplace_back(o);
        sizes.push_back(RectOf(o));
    }
    _objectsHlg->CheckSetCapacity(count, &sizes);
    engine::Canvas::ForceUpdateCanvases();
    // Fitting may shrink the row and so shift its slots, so it has to come before their positions
    // are read.
    CheckFitObjects();
    const auto slots = _objectsHlg->GetAllElementsAsRt();
    const float topY = _layout && _layout->TopOutScreen ? _layout->TopOutScreen->Position().y : 0.0f;
    for (std::size_t i = 0; i < _sobjList.size() && i < slots.size(); ++i) {
        // Only the height differs from the slot's position, which lets FirstConditionCrnt drop the
        // object straight down with a move in y alone.
        auto p = slots[i]->Position();
        _sobjList[i]->GetTransform()->SetPosition({p.x, topY, p.z});
    }
}

// Shrinks the row when its slots and gaps are wider than the fitter. Five slots of 100 with gaps
// of 20 need 580; in a fitter of 464 the scale becomes 464 / 580 = 0.8. It never scales up.
void GameMain::CheckFitObjects()
{
    auto* row = RectOf(_objectsHlg.Get());
    if (!row || !_objectsHlgFitter) return;
    float width = 0;
    const auto* hlg = _objectsHlg->HLG();
    const auto slots = _objectsHlg->GetAllElementsAsRt();
    for (auto* s : slots) width += s->SizeDelta().x;
    if (hlg && slots.size() > 1) width += hlg->Spacing() * float(slots.size() - 1);
    const float fit = _objectsHlgFitter->SizeDelta().x;
    // A row that fits keeps the scale it has, so ClearLevel must put it back to 1 between levels.
    if (width <= fit || width <= 0) return;
    const float k = fit / width;
    // The scale is set, not multiplied, so calling this twice for one level gives the same result.
    // The objects' parent gets the same scale to keep them the size of their slots.
    row->SetLocalScale({k, k, k});
    if (_parentForObjects) _parentForObjects->SetLocalScale({k, k, k});
}

// Speaks the first condition while the objects fall one after another, then pops up the first
// number once all have landed. It ends when both the pop and the voice are over.
engine::Routine GameMain::FirstConditionCrnt()
{
    // The flag is shared with the voice callback, so it stays alive for whichever of the two lasts
    // longer.
    auto ended = std::make_shared<bool>(false);
    PlayVoice(Condition(_taskForLevel, 0), bool(Condition(_taskForLevel, 1)), [ended] { *ended = true; });
    const auto& se = ObjectSettings();
    const float rowY = _objectsHlg->GetTransform()->Position().y;
    // Add hands out one completion callback per move, and Done is polled each frame until all of
    // them have been called.
    Pending landed;
    for (const auto& o : _sobjList) {
        engine::DOMoveY(o->GetTransform(), rowY, se.AppearTime()).SetEase(se.AppearEase()).OnComplete(landed.Add());
        co_await engine::WaitForSeconds{Se->ObjectsAppearDelay()};
    }
    while (!landed.Done()) co_await engine::NextFrame{};
    Pending popped;
    if (!_nsList.empty()) _nsList[0]->PopAppear(popped.Add());
    while (!popped.Done() || !*ended) co_await engine::NextFrame{};
}

// Speaks the second condition while the last objects drop off, then closes up the rest of the row.
// Voice, pop and moves overlap, and the stage waits for them all at its end.
engine::Routine GameMain::SecondConditionCrnt()
{
    co_await engine::WaitForSeconds{Se->ConditionDelay()};
    auto ended = std::make_shared<bool>(false);
    PlayVoice(Condition(_taskForLevel, 1), bool(Clip(_taskForLevel, &MathKit::TaskSounds::question)),
              [ended] { *ended = true; });
    Pending popped;
    if (_nsList.size() > 1) _nsList[1]->PopAppear(popped.Add());
    if (!_signsList.empty()) _signsList[0]->PopAppear();
    co_await engine::WaitForSeconds{Se->ObjectsDropStartDelay()};

    // The last d objects drop off the bottom; the row of slots shrinks and centres again.
    const int d = _taskForLevel->GetNumber(1);
    const int first = int(_sobjList.size());
    const auto& se = ObjectSettings();
    const float bottomY = _layout && _layout->BottomOutScreen ? _layout->BottomOutScreen->Position().y : -1000.0f;
    Pending dropped;
    // With 5 objects and 2 to take, k runs over 3 and 4, so the objects at indices 0 to 2 stay.
    for (int k = first - d; k < first; ++k) {
        engine::Ref<SingleObject> o = _sobjList[std::size_t(k)];
        auto done = dropped.Add();
        // The callback holds its own reference and tests it, since the object may be gone before
        // the move ends. It reports done either way, or the wait below would never finish.
        engine::DOMoveY(o->GetTransform(), bottomY, se.DropTime()).SetEase(se.DropEase()).OnComplete([o, done] {
            if (o) engine::Object::Destroy(o->GetSceneObject());
            done();
        });
        _objectsHlg->RemoveLastElement();
        co_await engine::WaitForSeconds{Se->ObjectsDropDelay()};
    }
    while (!dropped.Done()) co_await engine::NextFrame{};
    // Trimmed only after every drop has finished. The list then holds no destroyed objects, so the
    // loops after this can use each entry without a check.
    LessonTemplate::ExtensionMethods::CheckDoTrim(_sobjList, first - d);
    // A frame's wait and a forced layout let the row settle after the removals, so the slots read
    // next are those of the shorter, centred row.
    co_await engine::NextFrame{};
    engine::Canvas::ForceUpdateCanvases();
    const auto slots = _objectsHlg->GetAllElementsAsRt();
    Pending arrived;
    for (std::size_t i = 0; i < _sobjList.size() && i < slots.size(); ++i)
        engine::DOMove(_sobjList[i]->GetTransform(), slots[i]->Position(), se.RepositionTime())
            .SetEase(se.RepositionEase())
            .OnComplete(arrived.Add());
    while (!arrived.Done() || !*ended || !popped.Done()) co_await engine::NextFrame{};
}

// Asks the question while the shelf, the answer box and the numbers come in. Touches open as soon
// as the numbers have arrived, but the stage itself lasts until the question has ended.
engine::Routine GameMain::QuestionCrnt()
{
    _questionSoundPlayed = false;
    auto ended = std::make_shared<bool>(false);
    // The voice may end after the game object is gone, so its callback goes through a checked
    // reference.
    engine::Ref<GameMain> self = this;
    auto onEnd = [self, ended] {
        *ended = true;
        if (!self) return;
        // From now on AskToUnpauseHintTimer may start the hints. If a number is being held at this
        // moment, they stay paused here and are left to that call.
        self->_questionSoundPlayed = true;
        if (!self->AnyNumberHeld()) UnpauseHints();
    };
    if (auto question = Clip(_taskForLevel, &MathKit::TaskSounds::question)) {
        SetShowHintButtonAfterMegaphone(true);
        PlayVoice(question, false, onEnd);
    } else {
        // With no question clip the end callback is run at once; without it the last wait of this
        // stage would never end and the hints would stay paused.
        if (auto* voice = MurrelSoundHelper::Inst()) voice->InterruptSoundHard(true, true);
        onEnd();
    }

    Pending shown;
    if (_shelfImage) {
        _shelfImage->GetSceneObject()->SetActive(true);
        engine::DOLocalMove(_shelfImage->GetTransform(), {0, 0, 0}, Se->ShelfAppearTime())
            .SetEase(Se->ShelfAppearEase())
            .OnComplete(shown.Add());
    }
    _answerBox->PopAppear(shown.Add());
    // Needs two signs, because the first one was already shown with the second condition.
    if (_signsList.size() > 1) _signsList.back()->PopAppear();
    while (!shown.Done()) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{Se->NmAppearDelay()};

    auto* settings = Settings::Inst();
    // Without settings for the numbers the move takes no time.
    const float time = settings && settings->Nm ? settings->Nm->AppearTime() : 0.0f;
    const auto ease = settings && settings->Nm ? settings->Nm->AppearEase() : engine::Ease::Unset;
    Pending arrived;
    for (const auto& nm : _nmList)
        if (nm->InMo && nm->InMo->MyBasePosRt)
            engine::DOMove(nm->GetTransform(), nm->InMo->MyBasePosRt->Position(), time).SetEase(ease).OnComplete(arrived.Add());
    while (!arrived.Done()) co_await engine::NextFrame{};
    _numbersOnShelf = true;
    // The child may count and drag from here, even while the question is still spoken.
    SetBlockRaycastsInvisible(false);
    while (!*ended) co_await engine::NextFrame{};
}

// Tolerates numbers that are already destroyed or have no mover, as the voice callback may ask at
// any time.
bool GameMain::AnyNumberHeld() const
{
    return std::any_of(_nmList.begin(), _nmList.end(), [](const auto& nm) { return nm && nm->InMo && nm->InMo->IsBeingHold(); });
}

// Compares the piece with the level's one answer box and ignores the target passed in. Only a
// match touches the tracker, so a wrong number leaves its reset timer running.
bool GameMain::CheckMatch(LessonTemplate::ICheckableAgainst*, LessonTemplate::ICheckable* piece)
{
    auto* nm = dynamic_cast<NumberMovable*>(piece);
    if (!nm || !_answerBox || nm->MyNumber() != _answerBox->MyNumber()) return false;
    // The objects stay dimmed through the answer voice.
    if (auto* tracker = CountTracker::Inst()) tracker->SetResetTimerOnOff(false);
    return true;
}

bool GameMain::GetHintPositions(engine::Vector2& start, engine::Vector2& end, engine::SceneObject*& objectOnHint)
{
    return HintToTheBox(_nmList, start, end, objectOnHint);
}

// Clears the count and the number shown in the box together, so that the box never shows an old
// count.
void GameMain::ResetCountRelated()
{
    if (auto* tracker = CountTracker::Inst()) tracker->ResetCount();
    if (_answerBox) _answerBox->HideNumber();
}

// A request made before the question has been spoken is dropped; the question's end callback then
// unpauses the hints itself.
void GameMain::AskToUnpauseHintTimer()
{
    if (_questionSoundPlayed) UnpauseHints();
}

// Puts the scene back as the next level expects it. The answer box and the shelf are reused, so
// they are only hidden; what the lists hold was made for this level and is destroyed.
void GameMain::ClearLevel()
{
    _answerBox->GetSceneObject()->SetActive(false);
    if (_shelfImage) {
        _shelfImage->GetSceneObject()->SetActive(false);
        // Back off screen, so that the next question can slide the shelf in again from there.
        if (_layout && _layout->OutScreenShelf) _shelfImage->GetTransform()->SetPosition(_layout->OutScreenShelf->Position());
    }
    _objectsHlg->GetTransform()->SetLocalScale({1, 1, 1});
    // The row's slots go by the end of this frame, before the next level counts them.
    _objectsHlg->CheckSetCapacity(0);
    if (_parentForObjects) _parentForObjects->SetLocalScale({1, 1, 1});
    DestroyAll(_nsList);
    DestroyAll(_nmList);
    DestroyAll(_signsList);
    DestroyAll(_sobjList);
}

} // namespace GameContents::QuillonCompany_math_adf56eaf
