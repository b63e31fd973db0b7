/*
 * Leads the game through its dolls and, for each doll, through its body parts. StartGame hides
 * everything, shows the first doll, waits for the intro and lays out the first row of items. A
 * piece put in place starts EndIteration, which dresses the doll and then moves on to the next
 * part, the next doll or the finish. _iteration and _step say where the game stands, and the slots
 * and laid-out items are rebuilt after they change. Input is off while these routines run, and
 * _endIterationRunning keeps a second ending from starting.
 */
#include "GameContents/games/dress_up/VashmereCompany_dress_up_e196be0e/DressUpController.h"

#include "GameContents/kits/color_sort_kit/Actions.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::VashmereCompany_dress_up_e196be0e {

namespace {
// Gives GetActiveStepItems something lasting to refer to when there is no current doll.
const std::vector<engine::Ref<Item>> kNone;
}

// Null when _iteration is outside the list or the entry is empty, so callers test the result.
Doll* DressUpController::CurrentDoll() const
{
    return _iteration >= 0 && _iteration < int(dolls.size()) ? dolls[size_t(_iteration)].Get() : nullptr;
}

void DressUpController::SetInput(bool on)
{
    _inputOn = on;
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(on);
}

void DressUpController::StartDragDrop()
{
    SetupEnumsValues();
    StartRoutine(StartGame());
}

void DressUpController::SetupEnumsValues()
{
    _allBodyParts.clear();
    for (auto& n : EnumNames(BodyPart{})) _allBodyParts.push_back(BodyPart(n.value));
    // EnumNames lists boots, pants, shirt (2, 0, 1); sorted, the list runs 0, 1, 2, the same order
    // in which _step counts.
    std::sort(_allBodyParts.begin(), _allBodyParts.end(), [](BodyPart a, BodyPart b) { return int(a) < int(b); });
}

engine::Routine DressUpController::StartGame()
{
    SetInput(false);
    _iteration = 0;
    _step = 0;
    // A callback and not a fixed pair, so that each call answers for the step then current.
    if (_hint) _hint->GetHintDicrectionsDelegate = [this] { return GetHintDicrections(); };
    for (auto& d : dolls) {
        if (!d) continue;
        // A time of 0 places the doll at its hidden position at once, without a tween.
        d->Hide(0);
        for (auto* list : {&d->pantsItems, &d->shirtsItems, &d->bootItems})
            for (auto& item : *list)
                if (item) item->Hide(0);
        d->OnClick.Add(this, &DressUpController::OnDollClick);
    }
    if (auto* first = CurrentDoll()) first->Show(0);
    // The sounds object is tested again after each frame of waiting, since it may be gone by then.
    if (_sounds) {
        _sounds->PlayMusic();
        _sounds->PlayIntro();
        while (_sounds && _sounds->IsIntroPlaying()) co_yield nullptr;
    }
    SetupSlots();
    SetItemsOnInitialSlotsAndSuffle();
    co_await ShowActiveItems();
    if (_hint) _hint->ResetTimer();
    SetInput(true);
}

void DressUpController::SetupSlots()
{
    _slots.clear();
    // All three slots of the doll are offered to the drop check, not just the one of the current
    // step.
    if (auto* doll = CurrentDoll()) _slots = {doll->bootsSlot, doll->pantsSlot, doll->shirtSlot};
}

const std::vector<engine::Ref<Item>>& DressUpController::GetActiveStepItems() const
{
    auto* doll = CurrentDoll();
    // _step is used directly as the BodyPart value: 0 pants, 1 shirt, 2 boots.
    return doll ? doll->GetItems(BodyPart(_step)) : kNone;
}

void DressUpController::SetItemsOnInitialSlotsAndSuffle()
{
    // A uniform shuffle: a sort whose comparison draws new random numbers has no defined result.
    _stepItems = GetActiveStepItems();
    // Shuffles the copy in _stepItems, so the doll's own list keeps its order.
    ColorSortKit::Actions::ShuffleList(_stepItems);
    if (_itemsSlots.size() < _stepItems.size())
        engine::Log::Warning("[DressUpController] " + std::to_string(_itemsSlots.size()) + " item places for " +
                             std::to_string(_stepItems.size()) + " items: the items without one stay where they are");
    for (size_t i = 0; i < _stepItems.size(); ++i) {
        auto* item = _stepItems[i].Get();
        if (!item) continue;
        // The move comes before SetInitPositionTransform, which is handed the item's own transform
        // and should find it at the new place.
        if (i < _itemsSlots.size() && _itemsSlots[i]) item->GetTransform()->SetPosition(_itemsSlots[i]->Position());
        item->SetAsNotInstalled();
        item->SetInitPositionTransform(item->GetTransform());
    }
}

// Shows the row one item after another. With three items and the default times they start at 0.1,
// 0.2 and 0.3 s, and the routine ends at about 0.45 s.
engine::Routine DressUpController::ShowActiveItems()
{
    if (_sounds) _sounds->PlayAppearClothes();
    // A copy, because the loop is suspended between items and _stepItems could be refilled
    // meanwhile.
    const auto items = _stepItems;
    for (auto& item : items) {
        co_await engine::WaitForSeconds{_itemsShowAnimDelay};
        if (item) item->Show(_itemsShowAnimTime);
    }
    co_await engine::WaitForSeconds{_itemsShowAnimTime};
}

void DressUpController::CustomActionWhenPointerDown()
{
    if (_sounds) _sounds->PlayPickUp();
}

void DressUpController::CustomActionWhenPointerUp()
{
    if (_hint) _hint->ResetTimer();
    CheckPositionActionWhenPointerUp(touchedObject.Get(), _slots);
}

void DressUpController::CustomActionWhenWrong(engine::SceneObject*)
{
    if (auto* doll = CurrentDoll()) doll->PlayWrong();
}

void DressUpController::CustomActionWhenObjectPutInPlace(engine::SceneObject*, engine::SceneObject*)
{
    if (_endIterationRunning) return;
    if (_sounds) _sounds->PlayApplyClothes();
    // Set before the routine starts, so that another placement returns above and the step cannot
    // advance twice.
    _endIterationRunning = true;
    StartRoutine(EndIteration());
}

ColorSortKit::HintTrigger::Directions DressUpController::GetHintDicrections() const
{
    auto* doll = CurrentDoll();
    // Before the first row is laid out _stepItems is empty, and the doll's own list serves
    // instead.
    const auto& items = _stepItems.empty() ? GetActiveStepItems() : _stepItems;
    for (auto& item : items) {
        // An item with slotObjects is taken as the right piece; the hint leads from the first such
        // item to the slot of the current part.
        if (!item || item->slotObjects.empty()) continue;
        auto* slot = doll ? doll->GetSlot(BodyPart(_step)) : nullptr;
        return {item->GetTransform(), slot ? slot->GetTransform() : nullptr};
    }
    return {nullptr, nullptr};
}

void DressUpController::OnDollClick(Doll* doll)
{
    // Tap, correct, wrong and fun animations share one track, so a tap during any of them would
    // cut it off.
    if (!doll || doll->IsMoveAnimationIsPlaying() || _endIterationRunning) return;
    if (_hint) _hint->ResetTimer();
    doll->PlayTap();
}

engine::Routine DressUpController::EndIteration()
{
    SetInput(false);
    // Both are worked out before anything advances. With three parts and two dolls, the game ends
    // at _step 2 and _iteration 1.
    const bool lastStep = _step >= int(_allBodyParts.size()) - 1;
    const bool lastDoll = _iteration >= int(dolls.size()) - 1;
    if (_hint) _hint->Hide();
    if (_sounds) _sounds->StopIntro();
    // Held as a Ref because the routine waits several times, and the doll is tested again after
    // each wait.
    engine::Ref<Doll> doll(CurrentDoll());
    if (doll) {
        doll->SetCloses(BodyPart(_step));
        if (lastStep)
            doll->PlayFun();
        else
            doll->PlayCorrect();
    }
    engine::SceneObject* slot = doll ? doll->GetSlot(BodyPart(_step)) : nullptr;
    for (auto& item : _stepItems) {
        if (!item) continue;
        item->Hide(_itemsHideAnimTime);
        // Only the correct piece travels to the doll while it hides; the others hide where they
        // lie.
        if (item->IsCorrect() && slot) engine::DOMove(item->GetTransform(), slot->GetTransform()->Position(), _itemsHideAnimTime);
    }
    if (lastStep && lastDoll) {
        if (_hint) _hint->GetSceneObject()->SetActive(false);
        if (_sounds) _sounds->PlayOutro();
        // The finish waits for both the outro and the fun animation.
        while ((_sounds && _sounds->IsOutroPlaying()) || (doll && doll->IsMoveAnimationIsPlaying())) co_yield nullptr;
        GameEventManager::TriggerFinish();
        _endIterationRunning = false;
        // Leaves without SetInput(true), so the pieces stay out of reach after the finish.
        co_return;
    }
    if (_hint) _hint->ResetTimer();
    if (_sounds) {
        _sounds->PlayCompliment();
        while (_sounds && _sounds->IsComplimentPlaying()) co_yield nullptr;
    }
    if (!lastStep) {
        // The next row uses the same places, so the old pieces get their hiding time first.
        co_await engine::WaitForSeconds{_itemsHideAnimTime};
        _step += 1;
        SetupSlots();
        SetItemsOnInitialSlotsAndSuffle();
        co_await ShowActiveItems();
    } else {
        while (doll && doll->IsMoveAnimationIsPlaying()) co_yield nullptr;
        if (_sounds) _sounds->PlayCharacterDisapear();
        if (doll) doll->Hide(_dollsMoveAnimTime);
        // Waiting once for the longer time covers both: 0.5 and 0.5 s make 0.5 s, not 1 s.
        co_await engine::WaitForSeconds{std::max(_itemsHideAnimTime, _dollsMoveAnimTime)};
        // From here CurrentDoll() is the next doll, while the local `doll` is still the one just
        // dressed. The counters must change before the slots and items are rebuilt from them.
        _iteration += 1;
        _step = 0;
        SetupSlots();
        SetItemsOnInitialSlotsAndSuffle();
        if (_sounds) {
            _sounds->PlayCharacterAppear();
            _sounds->PlayIntro();
        }
        if (auto* next = CurrentDoll()) next->Show(_dollsMoveAnimTime);
        co_await ShowActiveItems();
    }
    SetInput(true);
    _endIterationRunning = false;
}

} // namespace GameContents::VashmereCompany_dress_up_e196be0e
