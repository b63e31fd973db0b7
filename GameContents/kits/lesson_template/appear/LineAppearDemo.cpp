/*
 * Moves elements line by line to their final places or to a hide place, firing callbacks along the
 * way. ShowDemo and HideDemo set the direction, let CheckSetSettings point Se at the matching
 * settings and start MoveAllLines, which runs MoveOneLine per line. That starts a tween for each
 * element it doesn't skip, with an ElementCallbackCrtn to watch it. Element i belongs to final
 * place i, so both lists need the same order. Callbacks serve one run and have to be registered
 * again for the next.
 */
#include "GameContents/kits/lesson_template/appear/LineAppearDemo.h"

#include "GameContents/kits/lesson_template/appear/LSAppearDemo.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace GameContents::LessonTemplate {

void LineAppearDemoSettings::SetEase(engine::Tween& t, bool /*hide*/) const
{
    if (useCurveMoveEase) t.SetEase(curveMoveEase);
    else t.SetEase(moveEase);
}

void LineAppearDemo::Start()
{
    // The copies keep changes made to them out of the original settings objects. Se points at the
    // original show settings until CheckSetSettings picks a copy.
    if (_useRuntimeSettings) {
        if (_showSettings) _showSettingsRuntime = std::make_shared<LineAppearDemoSettings>(*_showSettings);
        if (_hideSettings) _hideSettingsRuntime = std::make_shared<LineAppearDemoSettings>(*_hideSettings);
    }
    Se = _showSettings;
}

// Has to follow a change of _actionToHide or of the runtime copies, since moves and positions are
// worked out from Se. If the chosen settings are null, Se becomes null and a run moves nothing.
void LineAppearDemo::CheckSetSettings()
{
    if (_useRuntimeSettings) Se = _actionToHide ? _hideSettingsRuntime : _showSettingsRuntime;
    else Se = _actionToHide ? _hideSettings : _showSettings;
}

void LineAppearDemo::Initialize(std::vector<engine::Transform*> elementTransList,
                                std::vector<engine::Transform*> finalPositionTransList, bool hideAll)
{
    _elementsTransformsList.assign(elementTransList.begin(), elementTransList.end());
    _finalPositionTransformList.assign(finalPositionTransList.begin(), finalPositionTransList.end());
    if (_copySettingsOnInitialize) {
        _useRuntimeSettings = true;
        _showSettingsRuntime = _showSettings ? std::make_shared<LineAppearDemoSettings>(*_showSettings) : nullptr;
        _hideSettingsRuntime = _hideSettings ? std::make_shared<LineAppearDemoSettings>(*_hideSettings) : nullptr;
    }
    if (hideAll) PositionAllToHidePos();
}

// Replaces the earlier list rather than adding to it.
void LineAppearDemo::AddIngnoreList(std::vector<engine::Transform*> transList)
{
    _ignoreList.assign(transList.begin(), transList.end());
}

// Adds to the callbacks already waiting; they run in the order they were added.
void LineAppearDemo::SetDemoFinishCallback(Callback callback)
{
    if (callback) _demoFinishCallback.push_back(std::move(callback));
}

// Stores the firing point as a share of the move, 0 to 1. With useAbsolutTime the value is a time:
// 0.5 at a moveTime of 2 becomes 0.25, and 3 is clamped to 1. It reads the current Se, so for a
// hide SetForHide has to come first.
void LineAppearDemo::AddElementCallback(engine::SceneObject* go, ElementCallback callback, float processPerc,
                                        bool /*forHide*/, bool useAbsolutTime)
{
    float p = std::fabs(processPerc);
    if (useAbsolutTime) p = (Se && Se->moveTime > 0) ? p / Se->moveTime : 1;
    p = std::clamp(p, 0.0f, 1.0f);
    auto store = std::make_shared<CallbackStore>();
    store->callback = std::move(callback);
    store->go = go;
    store->percentage = p;
    _elementCallbackStoreList.push_back(std::move(store));
}

void LineAppearDemo::ShowDemo()
{
    _actionToHide = false;
    CheckSetSettings();
    StartRoutine(MoveAllLines());
}

void LineAppearDemo::SetForHide()
{
    _actionToHide = true;
    CheckSetSettings();
}

void LineAppearDemo::HideDemo()
{
    _actionToHide = true;
    CheckSetSettings();
    StartRoutine(MoveAllLines());
}

engine::Transform* LineAppearDemo::FinalPlace(int i) const
{
    if (i < 0 || i >= int(_finalPositionTransformList.size())) return nullptr;
    return _finalPositionTransformList[std::size_t(i)].Get();
}

engine::Vector2 LineAppearDemo::GetFinalPosition(int elementIndex) const
{
    if (auto* place = FinalPlace(elementIndex)) return place->Position();
    engine::Log::Error("LineAppearDemo " + GetSceneObject()->Name() + ": no final place for element " +
                       std::to_string(elementIndex));
    return {};
}

// An element keeps the x of its final place and takes the hide place's height, unless one place
// serves all. With no hide place the final position is returned, so a hide sends the element
// there.
engine::Vector2 LineAppearDemo::GetHidePosition(int elementIndex) const
{
    if (!_hidePlace) {
        engine::Log::Error("LineAppearDemo " + GetSceneObject()->Name() + ": no hide place set");
        return GetFinalPosition(elementIndex);
    }
    auto hide = _hidePlace->Position();
    bool one = Se && Se->useOneHidePlaceForAll;
    float x = one ? hide.x : GetFinalPosition(elementIndex).x;
    return {x, hide.y};
}

void LineAppearDemo::PositionAllToHidePos()
{
    for (std::size_t i = 0; i < _elementsTransformsList.size(); ++i) {
        auto* t = _elementsTransformsList[i].Get();
        if (!t) continue;
        auto p = GetHidePosition(int(i));
        t->SetPosition({p.x, p.y, 0});
    }
}

void LineAppearDemo::GetLineStartEndIndexIncl(int lineIndex, int& startIndex, int& endIndex) const
{
    int count = Se ? Se->horizontalCount : 0;
    startIndex = lineIndex * count;
    endIndex = startIndex + count - 1;
}

std::vector<int> LineAppearDemo::GetShuffledIndexes(int from, int toIncl) const
{
    std::vector<int> out;
    for (int o : LSAppearDemo::GetOrderForShuffle(toIncl - from + 1)) out.push_back(from + o);
    return out;
}

std::vector<int> LineAppearDemo::GetUnshuffledIndexes(int from, int toIncl, bool reverse)
{
    std::vector<int> out;
    for (int i = from; i <= toIncl; ++i) out.push_back(i);
    if (reverse) std::reverse(out.begin(), out.end());
    return out;
}

// Shuffling wins over reversing when both are on. Reversed, 3 to 5 gives 5, 4, 3.
std::vector<int> LineAppearDemo::GetElementOrderIndexes(int from, int toIncl) const
{
    if (Se && Se->shuffledElementsInLine) return GetShuffledIndexes(from, toIncl);
    return GetUnshuffledIndexes(from, toIncl, Se && Se->reverseElmentsMoveOrder);
}

std::vector<int> LineAppearDemo::GetLineOrderIndexes(int from, int toIncl) const
{
    if (Se && Se->shuffleLines) return GetShuffledIndexes(from, toIncl);
    return GetUnshuffledIndexes(from, toIncl, Se && Se->reverseLineMoveOrder);
}

// Returns one entry per call, the last registered match: with 0.2 and 0.5 added in that order, a
// share of 0.6 gives the 0.5 entry first and the 0.2 entry on a later call.
LineAppearDemo::CallbackStore* LineAppearDemo::FindCallbackStore(std::vector<std::shared_ptr<CallbackStore>>& csList,
                                                                 float currentPerc, engine::SceneObject* go)
{
    CallbackStore* found = nullptr;
    for (auto& store : csList)
        if (store->go.Get() == go && !store->fired && store->percentage <= currentPerc) found = store.get();
    return found;
}

void LineAppearDemo::FireAt(float percentage, engine::SceneObject* go)
{
    auto* store = FindCallbackStore(_elementCallbackStoreList, percentage, go);
    if (!store) return;
    // Set before the call, so a callback that leads back here can't fire the same entry twice.
    store->fired = true;
    if (store->callback) store->callback(go);
}

void LineAppearDemo::ClearAllCallbacks()
{
    _elementCallbackStoreList.clear();
    _demoFinishCallback.clear();
}

// Speed-based, a distance of 6 at a moveTime of 3 takes 2 seconds; a speed of 0 or less gives a
// time of 0 instead of a division by zero.
float LineAppearDemo::CountMoveTime(float distance) const
{
    if (!Se) return 0;
    if (!Se->speedBased) return Se->moveTime;
    return Se->moveTime > 0 ? distance / Se->moveTime : 0;
}

bool LineAppearDemo::Ignored(engine::Transform* t) const
{
    return std::any_of(_ignoreList.begin(), _ignoreList.end(), [t](const auto& r) { return r.Get() == t; });
}

// Without settings the line order stays empty, so the loop that reads Se is skipped, yet the
// finish callbacks still run and a waiting caller gets its answer.
engine::Routine LineAppearDemo::MoveAllLines()
{
    _running = true;
    std::vector<int> lineOrder;
    if (Se) lineOrder = GetLineOrderIndexes(0, Se->verticalCount - 1);
    else engine::Log::Error("LineAppearDemo " + GetSceneObject()->Name() + ": Settings is missing");
    engine::RoutineHandle line;
    for (std::size_t k = 0; k < lineOrder.size(); ++k) {
        int from = 0, to = 0;
        GetLineStartEndIndexIncl(lineOrder[k], from, to);
        line = StartRoutine(MoveOneLine(from, to));
        bool awaitLine = Se->waitForEachLineCompletion || k + 1 == lineOrder.size();
        float pause = Se->delayBetweenLines;
        if (awaitLine) co_await line;
        else co_await engine::WaitForSeconds{pause};
    }
    // Moved out first, so a callback that registers another doesn't alter the list being walked.
    // ClearAllCallbacks then drops what was registered meanwhile.
    auto finish = std::move(_demoFinishCallback);
    for (auto& callback : finish)
        if (callback) callback();
    ClearAllCallbacks();
    _running = false;
}

engine::Routine LineAppearDemo::MoveOneLine(int fromIndex, int toIndexIncl)
{
    auto order = GetElementOrderIndexes(fromIndex, toIndexIncl);
    // Shared with the tweens' completion handlers. Skipped elements are in neither number, so they
    // can't hold up the line.
    auto counts = std::make_shared<std::pair<int, int>>(0, 0); // started, finished
    std::vector<engine::RoutineHandle> watchers;
    engine::Tween move;
    for (std::size_t i = 0; i < order.size(); ++i) {
        int e = order[i];
        engine::Transform* element =
            e >= 0 && e < int(_elementsTransformsList.size()) ? _elementsTransformsList[std::size_t(e)].Get() : nullptr;
        if (!element || Ignored(element)) continue; // beyond the list, gone, or left where it is
        const bool activate = !_activateBySettings || Se->activateInactiveElements;
        if (activate && !element->GetSceneObject()->ActiveSelf()) element->GetSceneObject()->SetActive(true);
        auto dest = _actionToHide ? GetHidePosition(e) : GetFinalPosition(e);
        engine::Vector2 here = element->Position();
        // Measured from where the element is now, so a speed-based move that starts halfway takes
        // half the time.
        float time = CountMoveTime(engine::Vector2::Distance(here, dest));
        move = engine::DOMove(element, {dest.x, dest.y, 0}, time);
        Se->SetEase(move, _actionToHide);
        ++counts->first;
        move.OnComplete([counts] { ++counts->second; });
        watchers.push_back(StartRoutine(ElementCallbackCrtn(move, element->GetSceneObject())));
        bool waitElement = Se->waitForEachElementCompletion;
        float pause = Se->delayBetweenElementsMove;
        while (waitElement && move.IsActive() && !move.IsComplete()) co_await engine::NextFrame{};
        if (!_pauseOnlyAboveZero || pause > 0) co_await engine::WaitForSeconds{pause};
    }
    while (counts->second < counts->first) co_await engine::NextFrame{};
    // A callback at the end of a move fires a frame after its tween, and the run drops every
    // callback when it ends: the line ends only once its watchers have fired theirs.
    while (std::any_of(watchers.begin(), watchers.end(), [](const auto& w) { return w.IsRunning(); }))
        co_await engine::NextFrame{};
}

// Polls the tween across frames, so a callback fires at a check that finds its share reached, not
// at the exact moment. A tween that no longer plays counts as complete. If the object is gone, the
// loop ends without the final firing.
engine::Routine LineAppearDemo::ElementCallbackCrtn(engine::Tween tween, engine::Ref<engine::SceneObject> go)
{
    FireAt(0, go.Get());
    while (go) {
        if (!tween.IsPlaying()) {
            FireAt(1, go.Get());
            co_return;
        }
        float e = tween.ElapsedPercentage(false);
        bool atEdge = e == 0.0f || e == 1.0f;
        if (atEdge) co_await engine::NextFrame{};
        FireAt(e, go.Get());
        co_await engine::NextFrame{};
    }
}

} // namespace GameContents::LessonTemplate
