/*
 * Runs the pizza game as a chain of routines in which each finished stage raises the event that
 * starts the next. Run sets the scene, plays the intro and starts the rolling; the dough and the
 * baking scene then report to NextTask, and Advance moves currTask on and chooses a topping, the
 * baking or the meal. With n tasks, currTask is 0 for rolling, 1 to n - 2 for toppings, n - 1 for
 * baking and n for the meal. The cut-scenes raise their events from skeleton animation
 * completions, and the meal's event leads to the finish.
 */
#include "GameContents/games/tap/MireluneCompany_tap_c1f3fae7/GameMng.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "protocol/GameEventManager.h"

#include <typeindex>

namespace GameContents::MireluneCompany_tap_c1f3fae7 {

using TappableKit::AudioMng;

// AudioAnim ---------------------------------------------------------------------------------

namespace TapTypes {

void AudioAnim::Configure(const engine::BehaviourFields& fields) { clipKey = fields.GetString("clip"); }

void AudioAnim::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int)
{
    // The clip is looked up the first time the state is entered and then kept. A failed lookup
    // clears the key, so later entries neither search nor warn again.
    if (!clip && !clipKey.empty()) {
        std::string error;
        auto* resolver = engine::DefaultAssetResolver();
        if (resolver)
            clip = std::static_pointer_cast<engine::AudioClip>(
                resolver->ResolveAsset(clipKey, std::type_index(typeid(engine::AudioClip)), error));
        if (!clip) {
            engine::Log::Warning("[AudioAnim] no clip \"" + clipKey + "\": " + error);
            clipKey.clear(); // said once
        }
    }
    if (auto* audio = AudioMng::Instance()) audio->PlayClip(clip, 1);
}

} // namespace TapTypes

namespace TapType10 {

// CookingCutscene ---------------------------------------------------------------------------

void CookingCutscene::SetActive()
{
    auto* state = anim ? anim->GetAnimationState() : nullptr;
    if (state) {
        auto entry = state->SetAnimation(0, stateName, false);
        // The callback is held by the animation track and may outlive this component, so it holds
        // a Ref and does nothing once the component is gone.
        engine::Ref<CookingCutscene> self(this);
        if (entry)
            entry->OnComplete().Add([self](engine::TrackEntry* e) {
                if (self) self->OnRigboneAnimationComplete(e);
            });
    } else {
        engine::Log::Warning("[CookingCutscene] no skeleton to play \"" + stateName + "\"");
    }
    // The sounds start with or without a skeleton, and their end is not waited for: only the
    // animation's completion raises OnAnimFinished.
    if (auto* audio = AudioMng::Instance()) StartRoutine(audio->PlayClips(clips, 2, 1));
}

void CookingCutscene::OnRigboneAnimationComplete(engine::TrackEntry*) { StartRoutine(OnAnimFinished.Invoke()); }

// EatingCutscene ----------------------------------------------------------------------------

void EatingCutscene::Start()
{
    // The finish hangs on the next-to-last animation, and only animations queued after the first
    // can carry it, so three is the smallest number that works.
    if (charStates.size() < 3)
        engine::Log::Warning("[EatingCutscene] " + std::to_string(charStates.size()) +
                             " character animations; with fewer than three the meal never ends the game");
}

void EatingCutscene::StartAnimation()
{
    // A second call would restart the first animation and queue the others again, so only the
    // first call counts.
    if (played) return;
    played = true;
    auto* state = anim ? anim->GetAnimationState() : nullptr;
    if (state && !charStates.empty()) {
        state->SetAnimation(0, charStates[0], false);
        const size_t k = charStates.size();
        engine::Ref<EatingCutscene> self(this);
        // With four animations this queues 1, 2 and 3, and number 2 carries the callback, since 2
        // + 2 = 4.
        for (size_t i = 1; i < k; ++i) {
            auto entry = state->AddAnimation(0, charStates[i], false, kCharQueueDelay);
            // The game ends as the next-to-last animation completes, while the last still plays.
            if (entry && i + 2 == k)
                entry->OnComplete().Add([self](engine::TrackEntry* e) {
                    if (self) self->OnRigboneAnimationComplete(e);
                });
        }
        state->AddAnimation(1, pizzaState, false, kPizzaQueueDelay);
    } else if (!state) {
        engine::Log::Warning("[EatingCutscene] no skeleton to play the meal");
    }
    if (auto* audio = AudioMng::Instance()) StartRoutine(audio->PlayClips(clips, 0, 1));
}

void EatingCutscene::OnRigboneAnimationComplete(engine::TrackEntry*) { StartRoutine(OnAnimFinished.Invoke()); }

// FadeCurtain -------------------------------------------------------------------------------

void FadeCurtain::Fade()
{
    if (fadeAnimator) fadeAnimator->Play(fade);
}

void FadeCurtain::FadeOut()
{
    if (fadeAnimator) fadeAnimator->Play(fadeOut);
}

// GameMng -----------------------------------------------------------------------------------

GameMng::GameMng() : TappableKit::RepeatVoiced(this, [this] { return RepeatClip(); }) {}

// Returns null for an index outside the list, so callers may ask for a task that has no entry.
const TaskVoice* GameMng::Task(int index) const
{
    if (index < 0 || size_t(index) >= tasks.size()) return nullptr;
    return &tasks[size_t(index)];
}

engine::AudioClipPtr GameMng::RepeatClip() const
{
    // Tested before the lookup, because during the meal currTask equals the number of tasks and
    // Task would give null. An empty list also ends up here.
    if (currTask >= int(tasks.size())) return end;
    const auto* task = Task(currTask);
    if (!task) return nullptr;
    // The hint is preferred for a repeat, since it explains more than the task's main line.
    return task->hint ? task->hint : task->mainTask;
}

void GameMng::Start()
{
    const size_t templates = spawn ? spawn->spawnOrder.size() : 0;
    // Three toppings need five tasks: 0 for the rolling, 1 to 3 for the toppings and 4 for the
    // baking.
    if (tasks.size() < templates + 2)
        engine::Log::Warning("[GameMng] " + std::to_string(tasks.size()) + " tasks for " + std::to_string(templates) +
                             " toppings and the rolling and baking; the missing voices are skipped");
    if (compliments.empty()) engine::Log::Warning("[GameMng] no compliments; the praise after a task is skipped");
    StartRoutine(Run());
}

void GameMng::OnDestroy()
{
    // OnGameFinished may already have left the repeat voice; a scene closed in mid-game leaves it
    // only here.
    _repeat.Leave();
    if (pizza) pizza->OnTaskComplete.Remove(this, &GameMng::NextTask);
    if (bakingAnimator) bakingAnimator->OnAnimFinished.Remove(this, &GameMng::NextTask);
    if (eatingAnimator) eatingAnimator->OnAnimFinished.Remove(this, &GameMng::OnGameFinished);
}

void GameMng::ShowCutscene(engine::Behaviour* cutscene, bool visible)
{
    if (cutscene) cutscene->GetSceneObject()->SetActive(visible);
}

void GameMng::Speak(const TaskVoice& task)
{
    auto* audio = AudioMng::Instance();
    if (!audio) return;
    // Both lines go out as one sequence, so the hint follows the main line instead of sounding
    // over it.
    if (task.hint) StartRoutine(audio->PlayVoices({task.mainTask, task.hint}, 1));
    else StartRoutine(audio->PlayVoice(task.mainTask, 1));
}

engine::Routine GameMng::Run()
{
    // The listeners are added before anything can finish a stage, and OnDestroy removes the same
    // three.
    if (pizza) pizza->OnTaskComplete.Add(this, &GameMng::NextTask);
    if (bakingAnimator) bakingAnimator->OnAnimFinished.Add(this, &GameMng::NextTask);
    if (eatingAnimator) eatingAnimator->OnAnimFinished.Add(this, &GameMng::OnGameFinished);
    _repeat.Join();
    ShowCutscene(bakingAnimator.Get(), false);
    ShowCutscene(eatingAnimator.Get(), false);
    if (bakingBg) bakingBg->SetActive(false);
    if (cookingArea) cookingArea->SetActive(true);
    // The cut-scenes and the oven are hidden in the frame before the curtain opens, so the player
    // does not see them disappear.
    co_await engine::WaitForEndOfFrame{};
    if (fadeControl) fadeControl->FadeOut();
    if (auto* audio = AudioMng::Instance()) co_await audio->PlayVoice(intro, 1);
    if (const auto* first = Task(0))
        if (auto* audio = AudioMng::Instance()) StartRoutine(audio->PlayVoice(first->mainTask, 1));
    // The intro is waited for, but the first task's voice is not: rolling starts two seconds after
    // that voice begins, even if it is still speaking.
    co_await engine::WaitForSeconds{kFirstTaskWait};
    if (rollingProcess) StartRoutine(rollingProcess->StartRolling());
}

engine::Routine GameMng::NextTask()
{
    // The raiser (the dough, a cut-scene) is hidden on the way: the work runs on the controller,
    // and the raiser's routine waits for it.
    auto run = StartRoutine(Advance());
    co_await run;
}

engine::Routine GameMng::Compliment()
{
    // Must come before the draw. Range excludes its upper end, so the index fits any list that has
    // at least one clip, but an empty list has no valid index.
    if (compliments.empty()) co_return;
    const auto& clip = compliments[size_t(engine::Random::Range(0, int(compliments.size())))];
    if (auto* audio = AudioMng::Instance()) co_await audio->PlayVoice(clip, 1);
}

engine::Routine GameMng::Advance()
{
    const int n = int(tasks.size());
    // This still looks at the task just finished. With five tasks, 0 to 3 are praised, while the
    // end of the baking, task 4, goes straight on to the meal.
    if (currTask < n - 1) {
        co_await Compliment();
        co_await engine::WaitForSeconds{kAfterCompliment};
    }
    // Raised only after the praise, so a repeat asked for during it still gives the finished
    // task's clip.
    ++currTask;
    if (currTask >= n) {
        // The oven is done: on to the meal.
        if (fadeControl) fadeControl->Fade();
        // Gives the curtain time to close before the scenes behind it are exchanged.
        co_await engine::WaitForSeconds{kCurtainWait};
        ShowCutscene(bakingAnimator.Get(), false);
        if (floor) floor->SetActive(false);
        ShowCutscene(eatingAnimator.Get(), true);
        if (eatingAnimator) eatingAnimator->StartAnimation();
        if (auto* audio = AudioMng::Instance()) co_await audio->PlayVoice(end, 1);
        co_return;
    }
    if (const auto* task = Task(currTask)) Speak(*task);
    // Toppings only: with five tasks this holds for 1, 2 and 3. Appear is called for the first of
    // them alone, and GetIngredient runs on the spawner without being waited for.
    if (currTask > 0 && currTask < n - 1 && spawn) {
        if (currTask == 1) spawn->Appear();
        spawn->StartRoutine(spawn->GetIngredient());
    }
    if (currTask == n - 1) {
        if (cursor) cursor->Enable(false);
        if (fadeControl) fadeControl->Fade();
        co_await engine::WaitForSeconds{kCurtainWait};
        if (cookingArea) cookingArea->SetActive(false);
        if (cookingBg) cookingBg->SetActive(false);
        if (bakingBg) bakingBg->SetActive(true);
        ShowCutscene(bakingAnimator.Get(), true);
        // The scene object is shown first, because this call starts the skeleton animation and a
        // sound routine on it.
        if (bakingAnimator) bakingAnimator->SetActive();
    }
}

engine::Routine GameMng::OnGameFinished()
{
    // Left before the finish is reported, so no repeat voice is offered once the game is over.
    _repeat.Leave();
    GameEventManager::TriggerFinish();
    // The event takes routines, and this yield is what makes the function one.
    co_yield nullptr;
}

} // namespace TapType10

} // namespace GameContents::MireluneCompany_tap_c1f3fae7
