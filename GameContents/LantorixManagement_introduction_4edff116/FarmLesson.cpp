/*
 * Runs a lesson in which the teacher asks for an item, the child taps one and a card presents it.
 * StartGame plays the task line, whose follow-up starts a hint and then opens input. A tap goes
 * through PlayCard to PlayWithAwaiter, which closes input, speaks the item's lines in turn and
 * calls Check. Check either asks the next task or hands over to the master scenario. An item's id
 * indexes its clips and pictures, while `iteration` indexes the tasks.
 */
#include "GameContents/LantorixManagement_introduction_4edff116/FarmLesson.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_introduction_4edff116 {

void SelectableFarmElmnt::Play()
{
    // Switched off at once, so an item can't be tapped twice.
    if (auto* button = _btn.Get()) button->SetInteractable(false);
    if (auto* scenario = farmIntroductionGameScenario.Get()) scenario->PlayCard(id);
}

void SelectableFarmElmnt::PlayHelp()
{
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    if (auto* hand = HelperPointerq.Get()) hand->StartCount();
}

void FarmCardElmnt::Init(int id)
{
    // A bad id is logged and leaves the image untouched, so the card still shows something.
    auto show = [id](engine::Image* image, const std::vector<SpritePtr>& sprites) {
        if (!image) return;
        if (id < 0 || id >= int(sprites.size())) {
            engine::Log::Error("FarmCardElmnt: no picture " + std::to_string(id) + "; the card keeps its last one");
            return;
        }
        image->SetSprite(sprites[size_t(id)]);
        image->SetNativeSize();
    };
    show(pic.Get(), imgs);
    show(graph.Get(), tablet);
    // The item picture list is consulted only when the card is marked as having items, so other
    // cards log no error for it.
    if (hasItems) show(item.Get(), items);
}

void FarmCardElmnt::Move(engine::Vector3 pos) { engine::DOMove(GetTransform(), pos, 1.0f); }

// Reports scene mistakes without repairing them or stopping the lesson. With 5 items and 3 task
// lines, the rounds with index 3 and 4 have no clip.
void FarmIntroductionGameScenario::CheckSceneData() const
{
    const int n = int(_selectableFruitElmnt.size());
    for (int i = 0; i < n; ++i)
        if (auto* item = _selectableFruitElmnt[size_t(i)].Get(); item && item->id != i)
            engine::Log::Error("FarmIntroductionGameScenario: item " + std::to_string(i) + " has id " +
                               std::to_string(item->id) + "; its lines and pictures are those of that id");
    if (int(tasksAudio.size()) < n)
        engine::Log::Error("FarmIntroductionGameScenario: " + std::to_string(tasksAudio.size()) + " task lines for " +
                           std::to_string(n) + " rounds; the later rounds ask in silence");
}

engine::AudioClipPtr FarmIntroductionGameScenario::ClipAt(const std::vector<engine::AudioClipPtr>& clips, int id,
                                                          const char* list) const
{
    if (id >= 0 && id < int(clips.size())) return clips[size_t(id)];
    engine::Log::Error(std::string("FarmIntroductionGameScenario: no ") + list + " line " + std::to_string(id));
    // Callers treat a null clip as zero seconds long, so a missing line shortens the presentation
    // instead of halting it.
    return nullptr;
}

void FarmIntroductionGameScenario::Speak(const engine::AudioClipPtr& clip)
{
    // Returns at once; a caller that needs the line finished must wait for the clip's length
    // itself.
    if (auto* teacher = farmTeacherElmnt.Get()) teacher->StartRoutine(teacher->PlayAudio(clip, {}));
}

void FarmIntroductionGameScenario::TeacherPlays(const std::string& animation)
{
    if (auto* teacher = farmTeacherElmnt.Get()) teacher->PlayAnimation(0, animation, "", "", true, false);
}

PresentedLessonKit::FollowUp FarmIntroductionGameScenario::HelpersThenPlay()
{
    // The order matters: the hint countdown is started first, then input is opened.
    return [this] { return PlayHelpers([this] { return CanPlay(true); }); };
}

void FarmIntroductionGameScenario::StartGame()
{
    _audioSource = GetSceneObject()->GetComponent<engine::AudioSource>();
    CheckSceneData();
    lastAudio = ClipAt(tasksAudio, iteration, "task");
    StartRoutine(PlayTask(lastAudio, HelpersThenPlay(), 0));
    // Runs alongside the task line, so the items appear while the teacher is speaking.
    StartRoutine(SpawnFruits());
    TeacherPlays("idle");
    AddRepetitionListener();
}

engine::Routine FarmIntroductionGameScenario::SpawnFruits()
{
    for (const auto& ref : _selectableFruitElmnt) {
        if (auto* item = ref.Get(); item && item->RigVisual) engine::DOFade(item->RigVisual, 1.0f, 0.5f);
        // Fades overlap, as each lasts 0.5 s but the next begins after 0.2 s. Five items start at
        // 0, 0.2, 0.4, 0.6 and 0.8 s.
        co_await engine::WaitForSeconds{0.2f};
    }
}

engine::Routine FarmIntroductionGameScenario::PlayTask(engine::AudioClipPtr audioClip, PresentedLessonKit::FollowUp callback,
                                                       float delay)
{
    co_await PlayAudio(std::move(audioClip), std::move(callback), delay, false);
}

engine::Routine FarmIntroductionGameScenario::PlayHelpers(PresentedLessonKit::FollowUp callback)
{
    // Only the first item not yet presented gets the hint, hence the break.
    for (const auto& ref : _selectableFruitElmnt)
        if (auto* item = ref.Get(); item && !item->isDone) {
            item->PlayHelp();
            break;
        }
    if (callback) co_await callback();
}

engine::Routine FarmIntroductionGameScenario::CanPlay(bool val)
{
    // Closing input doesn't hide the repetition button; PlayWithAwaiter does that separately.
    if (val) GameEventManager::TriggerShowButtonRepetition();
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(val);
    co_return;
}

void FarmIntroductionGameScenario::PlayCard(int id)
{
    // Pending hints on all items are dropped before the busy check, so even a tap that is then
    // ignored cancels them.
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
    // Keeps presentations from overlapping. The flag is set only after the id has been checked, so
    // a bad id can't leave the lesson locked.
    if (isBusy) co_return;
    if (id < 0 || id >= int(_selectableFruitElmnt.size()) || !_selectableFruitElmnt[size_t(id)]) {
        engine::Log::Error("FarmIntroductionGameScenario: no item " + std::to_string(id) + " to present");
        co_return;
    }
    isBusy = true;
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    StartRoutine(CanPlay(false));
    auto* chosen = _selectableFruitElmnt[size_t(id)].Get();
    // Set before the next round looks for an item to hint at.
    chosen->isDone = true;
    if (chosen->RigVisual) {
        // The fade ends half a second later, so the callback holds a reference it can test rather
        // than a bare pointer.
        engine::Ref<SelectableFarmElmnt> item = chosen;
        engine::DOFade(chosen->RigVisual, 0.0f, 0.5f).OnComplete([item] {
            if (auto* i = item.Get()) i->GetSceneObject()->SetActive(false);
        });
    } else {
        chosen->GetSceneObject()->SetActive(false);
    }
    auto* card = farmCardElmnt.Get();
    if (card) {
        card->Init(id);
        if (auto* up = upPos.Get()) engine::DOMove(card->GetTransform(), up->Position(), 1.0f);
    }
    // Matches the card's one-second move up, so the name is spoken once it has arrived.
    co_await engine::WaitForSeconds{1.0f};

    auto lengthOf = [](const engine::AudioClipPtr& clip) { return clip ? clip->Length() : 0.0f; };
    auto name = ClipAt(fruitsAudio, id, "name");
    Speak(name);
    TeacherPlays(teacherTalkAnimationName);
    co_await engine::WaitForSeconds{lengthOf(name)};

    TeacherPlays("idle");
    TeacherPlays(teacherTalkAnimationName);
    auto second = ClipAt(itGoesAudio, id, "second");
    Speak(second);
    co_await engine::WaitForSeconds{lengthOf(second)};

    auto third = ClipAt(itemsAudio, id, "third");
    Speak(third);
    co_await engine::WaitForSeconds{lengthOf(third)};

    auto object = id < int(objectAudios.size()) ? objectAudios[size_t(id)] : nullptr;
    // Here a missing object line is simply skipped, while the product branch below logs it.
    if (isAbout && object) {
        Speak(object);
        co_await engine::WaitForSeconds{lengthOf(object)};
    }
    if (isProduct) {
        if (card && card->itemCanvas) engine::DOFade(card->itemCanvas, 1.0f, 0.5f);
        co_await engine::WaitForSeconds{0.5f};
        if (!object) engine::Log::Error("FarmIntroductionGameScenario: no object line " + std::to_string(id));
        Speak(object);
        co_await engine::WaitForSeconds{lengthOf(object)};
        co_await engine::WaitForSeconds{1.0f};
    } else {
        co_await engine::WaitForSeconds{1.0f};
    }

    if (card) {
        if (auto* down = downPos.Get()) engine::DOMove(card->GetTransform(), down->Position(), 1.0f);
        // Hidden again so that the next product card can fade its item in from zero.
        if (auto* canvas = card->itemCanvas.Get()) canvas->SetAlpha(0);
    }
    // Counted before Check, which compares finished rounds with the number of items: with 5 items,
    // 1 to 4 go on and 5 ends the lesson.
    ++iteration;
    Check();
}

void FarmIntroductionGameScenario::Check()
{
    if (iteration < int(_selectableFruitElmnt.size())) {
        TeacherPlays("idle");
        // Input stays closed for now; the raycaster is enabled only by the follow-up of the next
        // task line.
        isBusy = false;
        lastAudio = ClipAt(tasksAudio, iteration, "task");
        StartRoutine(PlayTask(lastAudio, HelpersThenPlay(), 1));
        return;
    }
    // The farewell runs as the master's own routine, so it belongs to that object and not to this
    // scenario.
    if (auto* master = farmMasterScenario.Get()) master->StartRoutine(master->FinishCotask());
    else engine::Log::Error("FarmIntroductionGameScenario: no master to say goodbye; the lesson cannot end");
    RemoveRepetitionListener();
}

} // namespace GameContents::LantorixManagement_introduction_4edff116
