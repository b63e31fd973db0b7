/*
 * Runs the farm lesson as rounds of choosing one animal and hearing about it. StartGame fades the
 * animals in and opens the first round; a button press goes through Play to PlayCard, which stops
 * the hands and starts the presentation routine. That routine moves the card, speaks the lines one
 * after another, then counts the round and lets Check open the next one or say goodbye. An
 * animal's id doubles as its place in the item and audio lists.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_4edff116/FarmLesson.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_introduction_4edff116 {

void SelectableFarmElmnt::Play()
{
    if (auto* button = _btn.Get()) button->SetInteractable(false);
    if (auto* scenario = farmIntroductionGameScenario.Get()) scenario->PlayCard(id);
}

void SelectableFarmElmnt::PlayHelp()
{
    // An animal that is switched off gets no hand; PlayHelpers still stops at it.
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    if (auto* hand = HelperPointerq.Get()) hand->StartCount();
}

void FarmCardElmnt::Init(int id)
{
    ItemCardElmnt::Init(id);
    if (hasItems) Show(item.Get(), items, id, "extra");
}

PresentedLessonKit::FollowUp FarmIntroductionGameScenario::HelpersThenPlay()
{
    // Nests two steps into one follow-up: the hand is started first, and only then does
    // CanPlay(true) run. StartGame and Check pass the same chain, so every round opens alike.
    return [this] { return PlayHelpers([this] { return CanPlay(true); }); };
}

void FarmIntroductionGameScenario::StartGame()
{
    _audioSource = GetSceneObject()->GetComponent<engine::AudioSource>();
    CheckSceneData(IdsOf(_selectableFruitElmnt), {{"name", &fruitsAudio}, {"second", &itGoesAudio}, {"third", &itemsAudio}});
    BeginRounds(HelpersThenPlay(), SpawnFruits());
}

engine::Routine FarmIntroductionGameScenario::SpawnFruits()
{
    // Fades overlap: with three animals they begin at 0, 0.2 and 0.4 s, the routine ends at 0.6 s
    // and the last fade at 0.9 s. An empty entry still takes its 0.2 s.
    for (const auto& ref : _selectableFruitElmnt) {
        if (auto* item = ref.Get(); item && item->RigVisual) engine::DOFade(item->RigVisual, 1.0f, 0.5f);
        co_await engine::WaitForSeconds{0.2f};
    }
}

engine::Routine FarmIntroductionGameScenario::PlayHelpers(PresentedLessonKit::FollowUp callback)
{
    // Only the first animal not yet presented gets a hand. With animal 0 done and 1 and 2 left,
    // the loop starts the hand of 1 and breaks.
    for (const auto& ref : _selectableFruitElmnt)
        if (auto* item = ref.Get(); item && !item->isDone) {
            item->PlayHelp();
            break;
        }
    if (callback) co_await callback();
}

void FarmIntroductionGameScenario::PlayCard(int id)
{
    // Hands stop before the routine starts, so none counts on during the presentation.
    ResetHelpers();
    StartRoutine(PlayWithAwaiter(id));
}

void FarmIntroductionGameScenario::ResetHelpers()
{
    for (const auto& ref : _selectableFruitElmnt)
        if (auto* item = ref.Get())
            if (auto* hand = item->HelperPointerq.Get()) hand->DontNeedShowHelp();
}

engine::Routine FarmIntroductionGameScenario::PlayWithAwaiter(int id)
{
    if (isBusy) co_return;
    // The id comes from scene data, so it is checked before it indexes the list; a bad one is
    // logged and the round stays uncounted.
    if (id < 0 || id >= int(_selectableFruitElmnt.size()) || !_selectableFruitElmnt[size_t(id)]) {
        Log("no item " + std::to_string(id) + " to present");
        co_return;
    }
    OpenPresentation();
    auto* chosen = _selectableFruitElmnt[size_t(id)].Get();
    // Marked before the fade, so PlayHelpers passes over this animal from now on.
    chosen->isDone = true;
    if (chosen->RigVisual) {
        // The fade may outlive the animal, so its completion holds a Ref and checks it instead of
        // keeping the raw pointer.
        engine::Ref<SelectableFarmElmnt> item = chosen;
        engine::DOFade(chosen->RigVisual, 0.0f, 0.5f).OnComplete([item] {
            if (auto* i = item.Get()) i->GetSceneObject()->SetActive(false);
        });
    } else {
        chosen->GetSceneObject()->SetActive(false);
    }
    CardTo(farmCardElmnt.Get(), upPos.Get(), id);
    co_await engine::WaitForSeconds{1.0f};
    co_await SayName(id);

    TeacherPlays("idle");
    TeacherPlays(teacherTalkAnimationName);
    auto second = ClipAt(itGoesAudio, id, "second");
    Speak(second);
    co_await engine::WaitForSeconds{LengthOf(second)};

    auto third = ClipAt(itemsAudio, id, "third");
    Speak(third);
    co_await engine::WaitForSeconds{LengthOf(third)};

    // Looked up without a log, since a lesson with neither flag set needs no object lines; the
    // product branch logs a missing one itself.
    auto object = id < int(objectAudios.size()) ? objectAudios[size_t(id)] : nullptr;
    if (isAbout && object) {
        Speak(object);
        co_await engine::WaitForSeconds{LengthOf(object)};
    }
    auto* card = farmCardElmnt.Get();
    // With both flags set the object line is heard twice, once above and once here. The 0.5 s wait
    // lets the extra picture finish fading in before the line starts.
    if (isProduct) {
        if (card && card->itemCanvas) engine::DOFade(card->itemCanvas, 1.0f, 0.5f);
        co_await engine::WaitForSeconds{0.5f};
        if (!object) Log("no object line " + std::to_string(id));
        Speak(object);
        co_await engine::WaitForSeconds{LengthOf(object)};
        co_await engine::WaitForSeconds{1.0f};
    } else {
        co_await engine::WaitForSeconds{1.0f};
    }

    // Fetched again because the card may have gone during the waits above.
    card = farmCardElmnt.Get();
    CardTo(card, downPos.Get());
    if (card)
        if (auto* canvas = card->itemCanvas.Get()) canvas->SetAlpha(0);
    // Counted before Check reads it: with three animals the third presentation makes it 3, which
    // skips the idle pose and leads to the goodbye.
    ++iteration;
    Check();
}

void FarmIntroductionGameScenario::Check()
{
    if (iteration < int(_selectableFruitElmnt.size())) TeacherPlays("idle");
    NextRoundOrGoodbye(int(_selectableFruitElmnt.size()), HelpersThenPlay());
}

} // namespace GameContents::LantorixManagement_introduction_4edff116
