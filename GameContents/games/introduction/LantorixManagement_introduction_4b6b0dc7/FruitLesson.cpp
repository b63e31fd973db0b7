/*
 * Runs a choosing game in rounds: the items appear one by one, and a pressed item is presented on
 * the card while its name is spoken. A press goes from the item's Play to the scenario's
 * PlayWithAwaiter, which carries the presentation through and then has Check ask for the next
 * round or the goodbye. `iteration` counts finished presentations and picks the task clip to wait
 * for, while `isDone` tells the pointing hands which items to pass over.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_4b6b0dc7/FruitLesson.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::LantorixManagement_introduction_4b6b0dc7 {

void SelectableFruitElmnt::Init()
{
    if (auto* group = canvasGroup.Get()) group->SetAlpha(1);
    _button = GetSceneObject()->GetComponent<engine::Button>();
}

void SelectableFruitElmnt::Play()
{
    if (auto* button = _button.Get()) button->SetInteractable(false);
    auto* scenario = _fruitIntroductionGameScenario.Get();
    if (scenario) scenario->StartRoutine(scenario->PlayWithAwaiter(id));
    // The item stops its own hand here because ResetHelpers skips the hand of the id it is given.
    if (auto* hand = HelperPointer.Get()) hand->DontNeedShowHelp();
    if (scenario) scenario->ResetHelpers(id, false);
}

void SelectableFruitElmnt::StopHelper()
{
    if (auto* hand = HelperPointer.Get()) hand->GetSceneObject()->SetActive(false);
}

// An id doubles as the index into the list, so with 4 items only 0 to 3 are found; an id outside
// the list or an emptied entry gives null.
SelectableFruitElmnt* FruitIntroductionGameScenario::Item(int id) const
{
    return id >= 0 && id < int(_selectableFruitElmnt.size()) ? _selectableFruitElmnt[size_t(id)].Get() : nullptr;
}

// On false `out` is left untouched, so callers must test the result before using the colour.
bool FruitIntroductionGameScenario::ColorAt(size_t i, engine::Color& out) const
{
    if (i < colors.size()) {
        out = colors[i];
        return true;
    }
    Log("no colour " + std::to_string(i) + "; the fruit keeps its own");
    return false;
}

void FruitIntroductionGameScenario::StartGame()
{
    if (!_audioSource) _audioSource = GetSceneObject()->GetComponent<engine::AudioSource>();
    CheckSceneData(IdsOf(_selectableFruitElmnt), {{"name", &fruitsAudio}});
    BeginRounds(Play(), SpawnFruits());
}

// Entries start 0.2 s apart while each tween takes 0.5 s, so they overlap: with 5 entries the last
// starts at 0.8 s and ends at 1.3 s, and the first hand begins counting at 1.0 s.
engine::Routine FruitIntroductionGameScenario::SpawnFruits()
{
    for (const auto& ref : _selectableFruitElmnt) {
        if (auto* item = ref.Get()) {
            item->Init();
            engine::Color shown;
            if (item->RigVisual) {
                if (ColorAt(0, shown)) engine::DOColor(item->RigVisual, shown, 0.5f);
            } else {
                engine::DOScale(item->GetTransform(), 1.0f, 0.5f);
            }
        }
        // The wait is outside the check, so an empty entry still takes its 0.2 s.
        co_await engine::WaitForSeconds{0.2f};
    }
    StartRandomHelper();
}

// The choice is by list order, not by chance. The search ends at the first item not done, even if
// that item has no hand.
void FruitIntroductionGameScenario::StartRandomHelper()
{
    for (const auto& ref : _selectableFruitElmnt)
        if (auto* item = ref.Get(); item && !item->isDone) {
            if (auto* hand = item->HelperPointer.Get()) hand->StartCount();
            return;
        }
}

void FruitIntroductionGameScenario::ResetHelpers(int id, bool play)
{
    for (const auto& ref : _selectableFruitElmnt)
        if (auto* item = ref.Get(); item && item->id != id)
            if (auto* hand = item->HelperPointer.Get()) hand->DontNeedShowHelp();
    if (play) StartRandomHelper();
}

void FruitIntroductionGameScenario::PlayCard(int id) { StartRoutine(PlayWithAwaiter(id)); }

engine::Routine FruitIntroductionGameScenario::PlayWithAwaiter(int id)
{
    if (isBusy) co_return;
    auto* chosen = Item(id);
    if (!chosen) {
        Log("no item " + std::to_string(id) + " to present");
        co_return;
    }
    OpenPresentation();
    // The tween ends after this routine has suspended, so the callback holds a checked reference
    // and does nothing if the item is gone by then.
    engine::Ref<SelectableFruitElmnt> item = chosen;
    auto done = [item] {
        if (auto* i = item.Get()) i->isDone = true;
    };
    engine::Color presented;
    if (chosen->RigVisual) {
        if (ColorAt(1, presented)) engine::DOColor(chosen->RigVisual, presented, 0.5f).OnComplete(done);
        else done();
    } else {
        engine::DOScale(chosen->GetTransform(), 0.0f, 0.5f).OnComplete(done);
    }
    CardTo(_fruitCardElmnt.Get(), upPos.Get(), id);
    co_await engine::WaitForSeconds{1.0f};
    co_await SayName(id);

    TeacherPlays("idle");
    CardTo(_fruitCardElmnt.Get(), downPos.Get());
    // Counted before Check, which compares finished presentations with the number of items: with 3
    // items the third makes 3 and ends the game.
    ++iteration;
    Check();
    // The next hand counts from 1 s before the next task line ends (that line waits 1 s first).
    if (iteration < int(tasksAudio.size())) co_await engine::WaitForSeconds{LengthOf(tasksAudio[size_t(iteration)])};
    // By now the 0.5 s tween has long marked this item done, so the count passes to the next one,
    // or to none after the last.
    ResetHelpers(id, true);
}

void FruitIntroductionGameScenario::Check()
{
    const int n = int(_selectableFruitElmnt.size());
    if (iteration >= n)
        for (const auto& ref : _selectableFruitElmnt)
            if (auto* item = ref.Get()) item->StopHelper();
    NextRoundOrGoodbye(n, Play());
}

} // namespace GameContents::LantorixManagement_introduction_4b6b0dc7
