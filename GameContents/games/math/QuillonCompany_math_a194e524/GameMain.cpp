/*
 * Runs a word problem told with groups of objects. StartLevelCrnt drives each level: it builds the
 * row and the shelf out of sight, flies a group in for each spoken condition, asks the question
 * while the answer box comes down, then pops in the shelf groups and signs and opens touches.
 * CheckMatch judges a dragged group by its number, and ClearLevel removes what the level made.
 * _taskSoundPlayed and _hintUnpauseLocked together decide whether the hint timer may run again.
 */
#include "GameContents/games/math/QuillonCompany_math_a194e524/GameMain.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace GameContents::QuillonCompany_math_a194e524 {

using LessonTemplate::HintsManager;
using MathKit::CountTracker;
using MathKit::Group;

namespace {

// Gives null when the component's transform is not a RectTransform; the component itself must not
// be null.
engine::RectTransform* RectOf(const engine::Component* c) { return dynamic_cast<engine::RectTransform*>(c->GetTransform()); }

void SetShowAllowed(bool isTrue)
{
    if (auto* hints = HintsManager::Inst()) hints->SetShowAllowedIfReady(isTrue);
}

} // namespace

void GameMain::Start()
{
    // Hints are paused before the base class starts the lesson, and stay so until a question has
    // been spoken.
    PauseHints();
    WordProblemLesson::Start();
}

// Returns the first reason found, or an empty string for a playable task. These checks are the
// preconditions of the level setup, which uses the sounds, signs and blueprints without testing
// them again. A task of three numbers needs two signs and two conditions.
std::string GameMain::WhyUnplayable(const MathKit::WordProblemTask& task) const
{
    const int numbers = task.NumbersCount();
    if (numbers < 2) return "it needs at least two numbers";
    if (task.SignTypesCount() < numbers - 1) return "it needs a sign for each gap of the row";
    if (!task.taskSounds || int(task.taskSounds->conditions.size()) < numbers - 1)
        return "it needs a condition for each group of the row";
    for (int i = 0; i < numbers; ++i)
        if (!task.GroupBlueprint(task.GetNumber(i))) return "no group blueprint for " + std::to_string(task.GetNumber(i));
    // Wrong groups can be larger than a small answer, so at least 1 to 3 are checked: an answer of
    // 2 checks 1, 2 and 3, an answer of 7 checks 1 to 7.
    const int alternatives = std::max(task.Answer(), 3);
    for (int n = 1; n <= alternatives; ++n)
        if (!task.GroupBlueprint(n)) return "no group blueprint for the alternative " + std::to_string(n);
    if (!_commonObjects) return "there are no blueprints";
    for (int i = 0; i < numbers - 1; ++i)
        if (!_commonObjects->FindSign(task.GetSignType(i))) return "no sign blueprint for sign " + std::to_string(i);
    // The shelf holds the answer and up to one wrong group fewer than there are numbers, so it
    // needs as many slots as numbers.
    if (!_shelfHlg || _shelfHlg->ElementCount() < numbers) return "the shelf has too few slots";
    return {};
}

engine::Routine GameMain::StartLevelCrnt()
{
    _taskSoundPlayed = false;
    _shelfShown = false;
    BeginLevel();
    InitializeEquationElemets();
    InitializeLowLineElements();
    if (auto* tracker = CountTracker::Inst()) {
        tracker->SetCurrentCount(0);
        tracker->SetAnswerBox(_answerBox.Get());
    }
    MakeAllStillSinglesInteractable(false);
    if (_shelfImage && _layout && _layout->BottomOutScreen) {
        auto* t = _shelfImage->GetTransform();
        // Only the height changes, because the shelf later rises by a move along y alone.
        t->SetPosition({t->Position().x, _layout->BottomOutScreen->Position().y, t->Position().z});
    }

    SetShowHintButtonAfterMegaphone(false);
    const auto& sounds = *_taskForLevel->taskSounds;
    co_await VoiceCrnt(sounds.intro, true);
    SetShowAllowed(false);
    const auto slots = _equationHlg->GetAllElementsAsRt();
    for (std::size_t i = 0; i < _stillGroups.size(); ++i) {
        auto* general = LessonTemplate::Sounds::General();
        LessonTemplate::SoundManager::Play(general ? general->ObjectFly() : nullptr);
        auto* group = _stillGroups[i].Get();
        // Voice and flight start together and both must end before the next group sets off, so the
        // longer of the two sets the pace.
        Pending landed;
        const std::size_t slot = std::size_t(group->IndexInLayout);
        if (slot < slots.size())
            engine::DOMove(group->GetTransform(), slots[slot]->Position(), Se->GroupStillDropTime())
                .SetEase(Se->GroupStillDropEase())
                .OnComplete(landed.Add());
        co_await VoiceCrnt(sounds.Condition(int(i)), true);
        while (!landed.Done()) co_await engine::NextFrame{};
    }

    SetShowHintButtonAfterMegaphone(true);
    // The question is not awaited: the box and the shelf arrive while it is spoken. The callback
    // may therefore run late, and it holds a Ref so that it can tell when the lesson is gone.
    engine::Ref<GameMain> self = this;
    PlayVoice(sounds.question, false, [self] {
        if (!self) return;
        self->_taskSoundPlayed = true;
        if (self->AnyGroupHeld()) {
            engine::Log::Info("GameMain: a group is held as the question ends; the hints wait for its put-down");
            return;
        }
        UnpauseHints();
        self->_hintUnpauseLocked = false;
    });

    // Only the box's move is tracked. The shelf's move starts with it and has the same duration,
    // so one wait serves for both.
    Pending boxDown;
    if (_shelfImage) {
        _shelfImage->GetSceneObject()->SetActive(true);
        engine::DOMoveY(_shelfImage->GetTransform(), _shelfHlg->GetTransform()->Position().y, Se->ActionObjectsAppearTime())
            .SetEase(Se->ActionObjectsAppearEase());
    }
    _answerBox->GetSceneObject()->SetActive(true);
    engine::DOMoveY(_answerBox->GetTransform(), _equationHlg->GetTransform()->Position().y, Se->ActionObjectsAppearTime())
        .SetEase(Se->ActionObjectsAppearEase())
        .OnComplete(boxDown.Add());
    while (!boxDown.Done()) co_await engine::NextFrame{};

    // Each pops only once the one before it has.
    std::vector<engine::Component*> pops;
    for (const auto& g : _movableGroups) pops.push_back(g.Get());
    for (const auto& s : _signsList) pops.push_back(s.Get());
    for (auto* piece : pops) {
        Pending popped;
        // The list holds nothing but groups and signs, so whatever is not a Group can be cast to
        // Sign unchecked.
        if (auto* g = dynamic_cast<Group*>(piece)) g->PopAppear(popped.Add());
        else static_cast<MathKit::Sign*>(piece)->PopAppear(popped.Add());
        auto* general = LessonTemplate::Sounds::General();
        LessonTemplate::SoundManager::Play(general ? general->Pop() : nullptr);
        while (!popped.Done()) co_await engine::NextFrame{};
    }
    // Hints and touches come back last, when every piece has popped in and can be dragged to or
    // from its place.
    _shelfShown = true;
    SetShowAllowed(true);
    SetBlockRaycastsInvisible(false);
}

void GameMain::InitializeEquationElemets()
{
    const auto& task = *_taskForLevel;
    std::vector<engine::Component*> pieces;
    for (int i = 0; i + 1 < task.NumbersCount(); ++i) {
        auto* group = task.GetGroupInstance(task.GetNumber(i));
        // Groups take the even slots and leave the odd ones to the signs. With three numbers the
        // groups stand at 0 and 2, the signs at 1 and 3, and the answer box at 4.
        group->IndexInLayout = 2 * i;
        _stillGroups.emplace_back(group);
        pieces.push_back(group);
        if (i < task.SignTypesCount()) PlaceSign(i, _signsList, pieces);
    }
    pieces.push_back(_answerBox.Get());
    // The same box serves every level, so its number and its done state are set afresh here.
    _answerBox->SetMyNumber(task.Answer());
    _answerBox->SetIsDone(false);

    _equationHlg = _commonObjects->GetEquationHlgInst();
    if (!_equationHlg) {
        engine::Log::Error("GameMain: no row layout for this screen");
        return;
    }
    _equationHlg->GetTransform()->SetParent(_parentForEquationHlg.Get(), false);
    _equationHlg->GetSceneObject()->SetActive(true);
    LessonTemplate::RectList sizes;
    for (auto* p : pieces) sizes.push_back(RectOf(p));
    _equationHlg->CheckSetCapacity(int(pieces.size()), &sizes);
    // The slot positions and sizes are read right below, so the layout has to be worked out now
    // and not at the next frame.
    engine::Canvas::ForceUpdateCanvases();
    const auto slots = _equationHlg->GetAllElementsAsRt();
    // This width, the slots plus one gap fewer than there are slots, goes to the log and places
    // nothing.
    float total = 0;
    for (auto* slot : slots) {
        engine::Log::Info("added: " + std::to_string(slot->SizeDelta().x) + " from: " + slot->GetSceneObject()->Name());
        total += slot->SizeDelta().x;
    }
    if (auto* hlg = _equationHlg->HLG(); hlg && slots.size() > 1) {
        const float spacing = hlg->Spacing() * float(slots.size() - 1);
        engine::Log::Info("added: " + std::to_string(spacing));
        total += spacing;
    }
    engine::Log::Info("ww: " + std::to_string(total));

    const float topY = _layout && _layout->TopOutScreen ? _layout->TopOutScreen->Position().y : 0.0f;
    // Groups and the box wait above their slots at topY, to drop in later. Signs already stand in
    // their slots but are inactive until their pop. The box keeps its parent, and StartLevelCrnt
    // activates it.
    for (std::size_t i = 0; i < pieces.size() && i < slots.size(); ++i) {
        auto* t = pieces[i]->GetTransform();
        const auto at = slots[i]->Position();
        if (auto* group = dynamic_cast<Group*>(pieces[i])) {
            if (group->InMo) group->InMo->SetInteractable(false);
            group->HideOtlines();
            t->SetParent(_equationElementsParent.Get(), false);
            group->GetSceneObject()->SetActive(true);
            t->SetPosition({at.x, topY, at.z});
        } else if (pieces[i] == _answerBox.Get()) {
            t->SetPosition({at.x, topY, at.z});
        } else {
            t->SetParent(_equationElementsParent.Get(), false);
            t->SetPosition(at);
            pieces[i]->GetSceneObject()->SetActive(false);
        }
    }
}

void GameMain::InitializeLowLineElements()
{
    const auto& task = *_taskForLevel;
    const int answer = task.Answer();
    // Keeping the answer out of the random picks leaves exactly one right group on the shelf.
    const int exceptions[] = {answer};
    auto prefs = task.GetRandomGroupsExcept(exceptions, answer);
    // With three numbers at most two wrong groups stay, which makes three with the answer.
    LessonTemplate::ExtensionMethods::CheckDoTrim(prefs, task.NumbersCount() - 1);
    std::vector<Group*> groups;
    for (auto* pref : prefs) groups.push_back(engine::Instantiate(pref));
    groups.insert(groups.begin(), task.GetGroupInstance(answer));
    // The answer was put in front, so without the shuffle it would always take the first slot.
    LessonTemplate::ExtensionMethods::Shuffle(groups);
    engine::Canvas::ForceUpdateCanvases();
    auto* settings = Settings::Inst();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        auto* g = groups[i];
        auto* slot = _shelfHlg->GetElement(int(i));
        if (g->InMo) {
            g->InMo->Initialize(g, this, settings ? settings->InMo : nullptr);
            g->InMo->SetInteractable(true);
            // The slot is recorded as the group's base position, the same place it is set down at
            // below.
            g->InMo->MyBasePosRt = slot;
        }
        g->SetAsMovableGroup();
        g->HideOtlines();
        g->GetTransform()->SetParent(_movableElementParent.Get(), false);
        if (slot) g->GetTransform()->SetPosition(slot->Position());
        // Inactive until StartLevelCrnt pops it in.
        g->GetSceneObject()->SetActive(false);
        _movableGroups.emplace_back(g);
    }
}

// Groups already destroyed, or without a movable part, count as not held.
bool GameMain::AnyGroupHeld() const
{
    return std::any_of(_movableGroups.begin(), _movableGroups.end(),
                       [](const auto& g) { return g && g->InMo && g->InMo->IsBeingHold(); });
}

bool GameMain::CheckMatch(LessonTemplate::ICheckableAgainst*, LessonTemplate::ICheckable* piece)
{
    auto* group = dynamic_cast<Group*>(piece);
    if (!group || !_answerBox || group->MyNumber() != _answerBox->MyNumber()) return false;
    // From the match on, AskToUnpauseHintTimer leaves the hints paused. The lock opens when a
    // later question ends with no group held.
    _hintUnpauseLocked = true;
    return true;
}

bool GameMain::GetHintPositions(engine::Vector2& start, engine::Vector2& end, engine::SceneObject*& objectOnHint)
{
    return HintToTheBox(_movableGroups, start, end, objectOnHint);
}

// Starts the counting over: the tally returns to zero, the row's objects take taps and the box
// stops showing a number.
void GameMain::ResetCountRelated()
{
    if (auto* tracker = CountTracker::Inst()) tracker->SetCurrentCount(0);
    MakeAllStillSinglesInteractable(true);
    if (_answerBox) _answerBox->HideNumber();
}

// Despite its name the flag is an on/off switch: StartLevelCrnt passes false while the conditions
// are told, ResetCountRelated passes true.
void GameMain::MakeAllStillSinglesInteractable(bool reset)
{
    for (const auto& g : _stillGroups)
        if (g) g->MakeMyObjectsInteractable(reset);
}

// Does nothing before the question has been heard to its end, or once the right group has been
// matched.
void GameMain::AskToUnpauseHintTimer()
{
    if (_taskSoundPlayed && !_hintUnpauseLocked) UnpauseHints();
}

// Speaks the question without a callback, so _taskSoundPlayed and the hint timer stay as they are.
void GameMain::PlayQuestionInitialCrtn()
{
    SetShowHintButtonAfterMegaphone(true);
    if (_taskForLevel && _taskForLevel->taskSounds) PlayVoice(_taskForLevel->taskSounds->question, false);
}

// The box and the shelf picture are only hidden, since the next level shows them again; the groups
// and signs are made anew for each level and destroyed here.
void GameMain::ClearLevel()
{
    _answerBox->GetSceneObject()->SetActive(false);
    if (_shelfImage) _shelfImage->GetSceneObject()->SetActive(false);
    DestroyAll(_movableGroups);
    DestroyAll(_stillGroups);
    DestroyAll(_signsList);
    // Each level makes its own row layout; the finished one goes with its level.
    if (_equationHlg) engine::Object::Destroy(_equationHlg->GetSceneObject());
    _equationHlg = nullptr;
}

} // namespace GameContents::QuillonCompany_math_a194e524
