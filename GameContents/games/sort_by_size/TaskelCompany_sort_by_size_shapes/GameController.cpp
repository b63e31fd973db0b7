/*
 * Drives the game through its three stages. Begin speaks the intro and pops the circles in; from
 * then on each placed shape calls Complete, whose counter starts a WaitOn routine after every
 * second placement. That routine awaits Praise, shrinks the finished stage and leads to the next
 * one, or to GameEnder after the triangles. Chain animates a stage's four objects in turn, and
 * InitHelper finds the current stage by which list's first object is active, so stages must be
 * activated and deactivated in step with the animations.
 */
#include "GameContents/games/sort_by_size/TaskelCompany_sort_by_size_shapes/GameController.h"

#include "GameContents/games/sort_by_size/TaskelCompany_sort_by_size_shapes/Draggable.h"

#include "GameContents/kits/counting_kit/DragHint.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::TaskelCompany_sort_by_size_shapes {

namespace {
const engine::AudioClipPtr* ClipOf(const CountingKit::ClipList& list, int index, const char* name)
{
    return CountingKit::ClipAt(list, index, "GameController", name);
}
Draggable* DragOf(const engine::Ref<engine::SceneObject>& object)
{
    return object ? object->GetComponent<Draggable>() : nullptr;
}
// Null when the object is unset or carries no Slot, as with DragOf for shapes; HintValidator tests
// for both.
Slot* SlotOf(const engine::Ref<engine::SceneObject>& object) { return object ? object->GetComponent<Slot>() : nullptr; }
} // namespace

const Objects* GameController::Stage(const Objects& list, const char* name) const
{
    // The first four entries must also be set, not just present, so callers that pass this check
    // can index 0 to 3 directly.
    if (list.size() >= 4 && list[0] && list[1] && list[2] && list[3]) return &list;
    engine::Log::Warning(std::string("[GameController] ") + name + " needs two shapes and two slots");
    return nullptr;
}

void GameController::RandomizePosition(const Objects& list)
{
    if (!Stage(list, "a stage")) return;
    // One draw decides for both pairs: 0, 1 or 2 goes on to swap, 3 or 4 leaves shapes and slots
    // where they are.
    if (engine::Random::Range(0, 5) > 2) return;
    for (size_t a : {size_t(0), size_t(2)}) {
        auto* first = list[a]->GetTransform();
        auto* second = list[a + 1]->GetTransform();
        const engine::Vector3 at = first->Position();
        first->SetPosition(second->Position());
        second->SetPosition(at);
    }
}

// Only the circles are shuffled here; the squares and triangles get their turn just before the
// stage ahead of them shrinks.
void GameController::Awake() { RandomizePosition(circleObjects); }

void GameController::Start() { StartRoutine(Begin()); }

void GameController::StopVoices()
{
    if (taskSource) taskSource->Stop();
    if (voiceSource) voiceSource->Stop();
}

engine::Routine GameController::Begin()
{
    if (const auto* intro = ClipOf(voices, 0, "voices")) {
        if (voiceSource) {
            voiceSource->SetClip(*intro);
            voiceSource->PlayOneShot(*intro);
        }
        if (taskSource) taskSource->SetClip(*intro);
    }
    // Runs beside this routine, and its handle is kept so that Complete can stop the spoken
    // introduction once a shape is placed.
    _cotask = StartRoutine(IsfirstTime());
    GameEventManager::TriggerShowIconMegafone();
    // Routines end with the controller: a scene unloaded meanwhile runs nothing of the rest.
    co_await engine::WaitForSeconds{2.0f};
    AllShapes(circleObjects);
    co_await engine::WaitForSeconds{2.0f};
    isPlayingFirstTime = false;
    // Reached 4 seconds after the start, 2 seconds after the circles began to pop in.
    for (const auto& object : objects)
        if (auto* drag = DragOf(object)) drag->SetEnabled(true);
}

engine::Routine GameController::IsfirstTime()
{
    co_await engine::WaitForSeconds{CountingKit::LengthOf(voices, 0)};
    if (const auto* task = ClipOf(voices, 1, "voices"); task && voiceSource) {
        voiceSource->SetClip(*task);
        voiceSource->PlayOneShot(*task);
    }
    co_await engine::WaitForSeconds{CountingKit::LengthOf(voices, 1)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    // A placement before this point stops the routine, which is why Complete sets the same flag
    // itself.
    if (megaphoneController) megaphoneController->_canPlayTask = true;
}

void GameController::Update()
{
    if (isIntroPlayed || !voiceSource || voiceSource->IsPlaying()) return;
    // Makes this a one-time step, taken on the first frame that finds the voice source silent.
    isIntroPlayed = true;
    if (const auto* task = ClipOf(voices, 1, "voices")) {
        // Set before InitHint starts, because InitHint takes its waiting time from this source's
        // clip.
        voiceSource->SetClip(*task);
        if (taskSource) taskSource->SetClip(*task);
    }
    StopVoices();
    StartRoutine(InitHint());
}

engine::Routine GameController::InitHint()
{
    // Worked out before the wait: GCC 12 destroys a conditional's temporary inside a co_await twice.
    const float seconds = CountingKit::LengthOf(voiceSource ? voiceSource->Clip() : nullptr);
    co_await engine::WaitForSeconds{seconds};
    // Several of these waits can overlap; InitHelper looks up the stage afresh each time, so a
    // late one hints at what is current then.
    InitHelper();
}

void GameController::InitHelper()
{
    if (_finished) return;
    for (const Objects* list : {&circleObjects, &squareObjects, &triangleObjects}) {
        // Placed shapes keep their object active, since Great disables only the component, so a
        // stage is found until its shrinking ends. While squares and triangles overlap, the
        // squares come first.
        if (list->empty() || !(*list)[0] || !(*list)[0]->ActiveSelf()) continue;
        if (Stage(*list, "the hinted stage")) HintValidator(*list);
        return;
    }
}

void GameController::HintValidator(const Objects& list)
{
    auto* zero = DragOf(list[0]);
    auto* one = DragOf(list[1]);
    if (!zero || !one || !hintController) return;
    Draggable* shape = CountingKit::OneThatTakesTheFinger(zero, one);
    Slot* target = nullptr;
    // The slots may stand in either order, so ids decide: for a shape of id 1 with slot ids 2 and
    // 1, list[3] is the target.
    if (auto* slot = SlotOf(list[2]); slot && slot->id == shape->id) target = slot;
    else if (auto* other = SlotOf(list[3]); other && other->id == shape->id) target = other;
    if (!target) return;
    // The callback goes through InitHelper again, so the next hint is chosen from the state at
    // that moment.
    hintController->StartHint(shape->GetTransform()->Position(), target->GetPosition(), [this] { InitHelper(); });
}

void GameController::Complete()
{
    StopRoutine(_cotask);
    if (megaphoneController) megaphoneController->_canPlayTask = true;
    const int p = progress;
    progress = p + 1;
    // Counting from 0, the placements see p = 0 to 5. The second, fourth and sixth see 1, 3 and 5
    // and close a stage; the others only raise the counter.
    if (p == 1) {
        if (hintController) hintController->StopHint();
        StartRoutine(WaitOnCircle());
    } else if (p == 3) {
        if (taskSource && taskSource->IsPlaying()) taskSource->Stop();
        if (hintController) hintController->StopHint();
        StartRoutine(WaitOnSquare());
        if (megaphoneController) megaphoneController->OnlyHideReplayTask();
    } else if (p == 5) {
        if (hintController) hintController->StopHint();
        StopVoices();
        StartRoutine(WaitOnTriangle());
    }
}

engine::Routine GameController::Praise(int index, bool showButton)
{
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    StopVoices();
    if (const auto* clip = ClipOf(compliment, index, "compliment"); clip && voiceSource) voiceSource->PlayOneShot(*clip);
    // Callers await this routine, so their stage starts to shrink only after the compliment's
    // length has passed.
    co_await engine::WaitForSeconds{CountingKit::LengthOf(compliment, index)};
    GameEventManager::TriggerHideIconMegafone();
    if (showButton) GameEventManager::TriggerShowButtonRepetition();
}

engine::Routine GameController::WaitOnCircle()
{
    co_await Praise(0, true);
    CircleDisAppear();
}

void GameController::CircleDisAppear()
{
    // Shuffled first, while the circles still show: the end of their shrinking brings the squares
    // in.
    RandomizePosition(squareObjects);
    AllShapesDisAppear(circleObjects);
}

engine::Routine GameController::WaitOnSquare()
{
    co_await Praise(1, true);
    SquareDisAppear();
}

void GameController::SquareDisAppear()
{
    RandomizePosition(triangleObjects);
    SquareTriangleDisAppear(squareObjects);
    // Shrinking takes 4 x 0.2 = 0.8 seconds and the loader waits 0.5, so the triangles start
    // during the third object's turn.
    StartRoutine(TriangleLoader());
}

engine::Routine GameController::TriangleLoader()
{
    // The triangles begin to pop in while the squares still shrink.
    co_await engine::WaitForSeconds{0.5f};
    SquareTriangle(triangleObjects);
}

engine::Routine GameController::WaitOnTriangle()
{
    co_await Praise(2, false);
    TriangleDisAppear();
}

void GameController::TriangleDisAppear()
{
    SquareTriangleDisAppear(triangleObjects);
    StartRoutine(GameEnder());
}

engine::Routine GameController::GameEnder()
{
    // As long as the squares' compliment, whatever the triangles' lasts.
    co_await engine::WaitForSeconds{CountingKit::LengthOf(compliment, 1)};
    // Lets the finish event go out once; the flag also silences InitHelper from here on.
    if (_finished) co_return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

void GameController::PlayAppearanceSound()
{
    if (!audioSound) return;
    // Chain steps follow each other within 0.25 seconds or less, so a sound still running is cut
    // before the next.
    audioSound->Stop();
    if (const auto* clip = ClipOf(sound, 0, "sound")) audioSound->PlayOneShot(*clip);
}

void GameController::PlayDisAppearanceSound()
{
    if (!audioSound) return;
    audioSound->Stop();
    if (const auto* clip = ClipOf(sound, 1, "sound")) audioSound->PlayOneShot(*clip);
}

namespace {
// Scales list[i] to `scale` in `seconds[i]` one after another, each after `before(i)`; `done`
// after the last.
void Chain(const Objects& list, size_t i, float scale, std::vector<float> seconds, engine::Ease ease,
           std::function<void(size_t)> before, std::function<void()> done)
{
    // The end of the chain: a fifth object or later is never scaled.
    if (i >= 4 || i >= list.size()) {
        if (done) done();
        return;
    }
    if (before) before(i);
    engine::Ref<engine::SceneObject> object = list[i];
    // An empty entry ends the chain here, and `done` does not run.
    if (!object) return;
    auto tween = engine::DOScale(object->GetTransform(), scale, seconds[i]);
    if (ease != engine::Ease::Unset) tween.SetEase(ease);
    // The lambda holds copies of the list and the callbacks, since the caller's own have gone by
    // the time the tween completes. `seconds` needs an entry for each step.
    tween.OnComplete([list, i, scale, seconds, ease, before, done] { Chain(list, i + 1, scale, seconds, ease, before, done); });
}
} // namespace

void GameController::AllShapes(const Objects& list)
{
    if (!Stage(list, "a stage")) return;
    Chain(list, 0, 1.0f, {0.25f, 0.25f, 0.25f, 0.25f}, engine::Ease::OutBack, [this](size_t) { PlayAppearanceSound(); }, nullptr);
}

void GameController::AllShapesDisAppear(const Objects& list)
{
    if (!Stage(list, "a stage")) return;
    Chain(list, 0, 0.0f, {0.2f, 0.2f, 0.2f, 0.2f}, engine::Ease::Unset,
          [this](size_t i) {
              // Shapes at 0 and 1 share one sound, the slots at 2 and 3 use another source.
              if (i < 2) PlayDisAppearanceSound();
              else if (audioDisAppear) audioDisAppear->Play();
          },
          [this, list] {
              // Deactivating the list lets InitHelper pass over it to the squares shown next.
              for (const auto& object : list)
                  if (object) object->SetActive(false);
              SquareTriangle(squareObjects);
              if (voiceSource) voiceSource->Stop();
          });
}

void GameController::SquareTriangle(const Objects& list)
{
    if (!Stage(list, "a stage")) return;
    for (const auto& object : list) object->SetActive(true);
    // The steps quicken, 0.7 seconds in all, and the hint's wait begins only when the last object
    // is at full size.
    Chain(list, 0, 1.0f, {0.25f, 0.2f, 0.15f, 0.1f}, engine::Ease::OutBack, [this](size_t) { PlayAppearanceSound(); },
          [this] { StartRoutine(InitHint()); });
}

void GameController::SquareTriangleDisAppear(const Objects& list)
{
    if (!Stage(list, "a stage")) return;
    Chain(list, 0, 0.0f, {0.2f, 0.2f, 0.2f, 0.2f}, engine::Ease::Unset, [this](size_t) { PlayDisAppearanceSound(); },
          [list] {
              // Only deactivates: what follows is started by SquareDisAppear or TriangleDisAppear.
              for (const auto& object : list)
                  if (object) object->SetActive(false);
          });
}

} // namespace GameContents::TaskelCompany_sort_by_size_shapes
