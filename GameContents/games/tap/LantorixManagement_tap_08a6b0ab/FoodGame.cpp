/*
 * Runs a feeding game one dish at a time: the girl's voice introduces the dish, the child taps its
 * ingredients, the filled dish flies to the table, the boy eats it and the next round begins.
 * Control climbs through events: an ingredient that lands tells its Food, and the Food tells the
 * scenario first that it is full and then that it has reached the table. The scenario subscribes
 * to the current Food at the start of a round and must unsubscribe before moving on. One index,
 * currentFoodId, picks the dish, its voices and its animations from parallel lists, and taps are
 * let through only between the task voice's start and the dish's completion.
 */
#include "GameContents/games/tap/LantorixManagement_tap_08a6b0ab/FoodGame.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <utility>

namespace GameContents::LantorixManagement_tap_08a6b0ab {

namespace {

// Lookup that answers null for a negative index, an index past the end or an empty reference, so a
// short scene list costs one feature and not the round. The sign is tested first because -1 cast
// to size_t would be a huge number.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i)
{
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)].Get() : nullptr;
}

// The same bounds rule for clips; a null clip is what the play methods below take as silence.
engine::AudioClipPtr ClipAt(const std::vector<engine::AudioClipPtr>& list, int i)
{
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : nullptr;
}

// Changes only the alpha and leaves the picture's tint as it was.
void SetAlpha(engine::Image* image, float a)
{
    if (!image) return;
    auto c = image->Color();
    c.a = a;
    image->SetColor(c);
}

} // namespace

// Ingredient ---------------------------------------------------------------------------------

void Ingredient::Start()
{
    // The resting place is taken before the click listener is added, so no tap can have moved the
    // ingredient yet. ResetTransform returns to it.
    defaultPos = GetTransform()->Position();
    image = GetComponent<engine::Image>();
    button = GetComponent<engine::Button>();
    if (auto* b = button.Get()) {
        b->OnClick().AddListener(this, &Ingredient::OnButtonClicked);
        _listening = true;
    }
}

void Ingredient::OnDestroy()
{
    // Removal happens only if Start got as far as adding the listener.
    if (auto* b = button.Get(); b && _listening) b->OnClick().RemoveListener(this, &Ingredient::OnButtonClicked);
    _listening = false;
}

void Ingredient::PlayOnce(const engine::AudioClipPtr& clip)
{
    if (auto* source = audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

// Food runs this again for its ingredients after each one that is added, so a fade still under way
// is killed before a new one starts. An ingredient already in the dish is scaled to 0, and its
// fade shows nothing.
void Ingredient::Activate()
{
    PlayOnce(activateAudio);
    if (_fade.IsActive()) _fade.Kill();
    if (image) _fade = engine::DOFade(image, 1.0f, 0.2f);
}

void Ingredient::OnButtonClicked()
{
    // The button stays live during the flight: a second tap must not bring the ingredient twice.
    if (_flying || IsAdded) return;
    _flying = true;
    PlayOnce(deactivateAudio);
    auto* t = GetTransform();
    // The ingredient flies to its parent's position while shrinking to nothing; without a parent
    // it shrinks on the spot.
    const auto into = t->Parent() ? t->Parent()->Position() : t->Position();
    _scale = engine::DOScale(t, 0.0f, moveDuration);
    // The callback holds a Ref and not a bare pointer, so it can check that the ingredient still
    // exists when the flight ends.
    engine::Ref<Ingredient> self = this;
    _move = engine::DOMove(t, into, moveDuration).OnComplete([self] {
        auto* ingredient = self.Get();
        // ResetTransform clears _flying, so a completion that comes after a reset is ignored.
        if (!ingredient || !ingredient->_flying) return;
        ingredient->_flying = false;
        // Must be set before the event is raised: Food's handler counts the IsAdded flags to work
        // out the fill and whether the dish is full.
        ingredient->IsAdded = true;
        ingredient->OnIngredientAdded.Raise();
    });
}

void Ingredient::ResetTransform()
{
    // Tweens are stopped first, otherwise one still running would overwrite the position, scale or
    // alpha restored below.
    for (auto* tween : {&_scale, &_move, &_fade})
        if (tween->IsActive()) tween->Kill();
    _flying = false;
    GetTransform()->SetPosition(defaultPos);
    GetTransform()->SetLocalScale({1, 1, 1});
    // Back to invisible, the state from which Activate fades the picture in.
    SetAlpha(image.Get(), 0);
}

// Food ---------------------------------------------------------------------------------------

void Food::Start() { Prepare(); }

// Runs once, from Start or from the first Activate, whichever comes earlier. The default position
// therefore belongs to the dish before any flight to the table.
void Food::Prepare()
{
    if (_started) return;
    _started = true;
    Listen(true);
    defaultPosition = GetTransform()->Position();
    const int n = IngredientCount();
    // The share of the fill that one ingredient brings: four ingredients give 0.25 each. With none
    // the share is 1, which avoids a division by zero.
    perFillAmount = n > 0 ? 1.0f / float(n) : 1.0f;
}

void Food::OnDestroy() { Listen(false); }

void Food::Listen(bool on)
{
    // Repeating the same state does nothing, so no ingredient gets the handler twice and OnDestroy
    // may call this even if Prepare never ran.
    if (on == _listening) return;
    _listening = on;
    for (auto& ref : ingredients) {
        auto* ingredient = ref.Get();
        if (!ingredient) continue;
        if (on) ingredient->OnIngredientAdded.Add(engine::Event<>::Listener::Bind(this, &Food::OnIngredientAdded));
        else ingredient->OnIngredientAdded.Remove(engine::Event<>::Listener::Bind(this, &Food::OnIngredientAdded));
    }
}

// Counts only the references that are set, so a gap in the list does not keep the fill from
// reaching the top.
int Food::IngredientCount() const
{
    return int(std::count_if(ingredients.begin(), ingredients.end(), [](const auto& i) { return bool(i); }));
}

// Shuffles the member list in place, then answers the first ingredient not yet added, which makes
// the hint's target random. If all are in, it answers the last one present; with no ingredient at
// all it answers null.
engine::Transform* Food::GetRandomIngredient()
{
    for (int i = int(ingredients.size()) - 1; i > 0; --i)
        std::swap(ingredients[size_t(i)], ingredients[size_t(engine::Random::Range(0, i + 1))]);
    Ingredient* last = nullptr;
    for (auto& ref : ingredients) {
        auto* ingredient = ref.Get();
        if (!ingredient) continue;
        if (!ingredient->IsAdded) return ingredient->GetTransform();
        last = ingredient;
    }
    return last ? last->GetTransform() : nullptr;
}

// Missing entries count as added. An empty list would therefore be complete at once, which is why
// the scenario skips dishes without ingredients.
bool Food::IsAllIngredientAdded() const
{
    return std::all_of(ingredients.begin(), ingredients.end(), [](const auto& i) { return !i || i->IsAdded; });
}

// Called at the start of the round and again after each ingredient except the last; each call
// moves the hint to another waiting ingredient and plays the spawn sound.
void Food::Activate(Helper* help)
{
    // Armed in the frame it was switched on, maybe before its own first frame.
    Prepare();
    auto* target = GetRandomIngredient();
    helper = help;
    if (help && target) {
        auto* hand = help->GetTransform();
        // The hand becomes a child of the ingredient and is then put exactly on it, so it goes
        // along if the ingredient moves.
        hand->SetParent(target, false);
        hand->SetPosition(target->Position());
        help->Activate();
    }
    if (auto* source = audioSource.Get(); source && spawnAudio) source->PlayOneShot(spawnAudio);
    // The routine gets its own copy of the list, because it erases entries as it goes and a later
    // call shuffles the member while it waits.
    StartRoutine(Wait(ingredients));
}

// Reveals the ingredients in random order, one each 0.1 s, so five of them take half a second. The
// reference is looked up after the wait, since the ingredient may be gone by then.
engine::Routine Food::Wait(std::vector<engine::Ref<Ingredient>> tempIngredients)
{
    while (!tempIngredients.empty()) {
        const auto pick = size_t(engine::Random::Range(0, int(tempIngredients.size())));
        auto ingredient = tempIngredients[pick];
        tempIngredients.erase(tempIngredients.begin() + std::ptrdiff_t(pick));
        co_await engine::WaitForSeconds{0.1f};
        if (auto* i = ingredient.Get()) i->Activate();
    }
}

void Food::OnIngredientAdded()
{
    if (_completed) return;
    if (auto* hand = helper.Get()) hand->DontNeedShowHelp();
    if (colorImage) {
        // Filled by how many are in, so steps that overlap still end full.
        int added = 0;
        for (auto& i : ingredients) added += i && i->IsAdded ? 1 : 0;
        if (_fill.IsActive()) _fill.Kill();
        // With three ingredients and two in, the target is about 0.67. The running tween is
        // replaced and not added to, so a quick second tap simply aims at the higher value; the
        // minimum keeps rounding from going above 1.
        _fill = engine::DOFillAmount(colorImage, std::min(1.0f, float(added) * perFillAmount), fillAmountDuration);
    }
    if (!IsAllIngredientAdded()) {
        Activate(helper.Get());
        return;
    }
    // Closed before the event goes out, so a further landing cannot complete the dish a second
    // time.
    _completed = true;
    OnIngredientChooseCompleted.Raise();
    FoodToTable();
}

// The dish swells to 1.1 while its outline fades, shrinks to 0.78, then flies to the placeholder:
// 0.4 s plus moveDuration in all. Without a placeholder the flight ends where it began, but the
// completion still comes and the round goes on.
void Food::FoodToTable()
{
    auto* t = GetTransform();
    const auto to = placeholder ? placeholder->Position() : t->Position();
    if (_toTable.IsActive()) _toTable.Kill();
    _toTable = engine::Sequence::Create();
    if (outlineImage) _toTable.Append(engine::DOFade(outlineImage, 0.0f, 0.2f)).Join(engine::DOScale(t, 1.1f, 0.2f));
    else _toTable.Append(engine::DOScale(t, 1.1f, 0.2f));
    engine::Ref<Food> self = this;
    _toTable.Append(engine::DOScale(t, 0.78f, 0.2f))
        .Append(engine::DOMove(t, to, moveDuration))
        .OnComplete([self] {
            auto* food = self.Get();
            if (!food) return;
            food->GetSceneObject()->SetActive(false);
            // Kept last: the scenario answers by eating, and that resets this dish within the
            // call.
            food->OnMoveCompleted.Raise();
        });
}

void Food::ResetTransform()
{
    // The flight and the fill are stopped before their values are put back, so neither can write
    // over them afterwards.
    if (_toTable.IsActive()) _toTable.Kill();
    if (_fill.IsActive()) _fill.Kill();
    GetTransform()->SetPosition(defaultPosition);
    GetTransform()->SetLocalScale({1, 1, 1});
    SetAlpha(outlineImage.Get(), 1);
    if (auto* image = colorImage.Get()) image->SetFillAmount(0);
    for (auto& ref : ingredients)
        if (auto* ingredient = ref.Get()) ingredient->ResetTransform();
    _completed = false;
}

// Rotator ------------------------------------------------------------------------------------

void Rotator::Update() { GetTransform()->Rotate({0, 0, speed * engine::Time::DeltaTime()}); }

// TapNineGameScenario ------------------------------------------------------------------------

void TapNineGameScenario::Start()
{
    // The lists are checked first, because StartGame may skip unplayable dishes immediately and
    // the log should already explain why.
    CheckLists();
    StartGame();
}

// Takes the press handler off as many times as it was put on; each pass lowers the count, so the
// loop ends.
void TapNineGameScenario::OnDestroy()
{
    while (_repeatListeners > 0) ListenRepeat(false);
}

void TapNineGameScenario::CheckLists() const
{
    // The scene's lists are trusted by the play: say at once what a short one will cost.
    const auto warn = [](const std::string& what) { engine::Log::Warning("[TapNineGameScenario] " + what); };
    const size_t dishes = foods.size();
    if (dishes == 0) warn("no dishes; the play finishes at once");
    // Compares one list with the number of dishes. Seven intro clips for nine dishes log "7
    // introAudios for 9 dishes" and the cost; a longer list is not reported.
    const auto count = [&](const char* name, size_t have, const char* cost) {
        if (have < dishes)
            warn(std::to_string(have) + " " + name + " for " + std::to_string(dishes) + " dishes; " + cost);
    };
    count("introAudios", introAudios.size(), "a dish without one starts silent");
    count("taskAudios", taskAudios.size(), "a dish without one asks nothing");
    count("actionAudios", actionAudios.size(), "the boy is silent at a dish without one");
    count("foodAnimators", foodAnimators.size(), "a dish without one is not shown on the table");
    count("actionAnimNames", actionAnimNames.size(), "the boy eats a dish without one at once");
    if (complimentAudioClips.empty()) warn("no compliments; the girl pays none");
    if (!helper) warn("no hint hand");
    if (!boyAnimator) warn("no boy; each dish is eaten at once");
    for (size_t i = 0; i < dishes; ++i) {
        auto* food = foods[i].Get();
        if (!food) warn("dish " + std::to_string(i) + " is missing; it is skipped");
        else if (food->IngredientCount() == 0) warn("dish " + std::to_string(i) + " has no ingredients; it is skipped");
        else if (food->IngredientCount() < int(food->ingredients.size()))
            warn("dish " + std::to_string(i) + " lists a missing ingredient; it is left out");
    }
}

// A dish takes part only if it exists and has at least one ingredient; otherwise no tap could ever
// complete it.
bool TapNineGameScenario::Playable(int id) const
{
    auto* food = At(foods, id);
    return food && food->IngredientCount() > 0;
}

Food* TapNineGameScenario::CurrentFood() const { return At(foods, currentFoodId); }

engine::SkeletonGraphic* TapNineGameScenario::TableDish(int id) const { return At(foodAnimators, id); }

// Counts registrations so that each removal matches an earlier one. Switching off at zero does
// nothing, which happens when a dish is completed before its task voice ends, as taps are open
// during that voice.
void TapNineGameScenario::ListenRepeat(bool on)
{
    if (on) {
        GameEventManager::OnButtonRepetitionClick().Add(this, &TapNineGameScenario::RepeatTask);
        ++_repeatListeners;
    } else if (_repeatListeners > 0) {
        GameEventManager::OnButtonRepetitionClick().Remove(this, &TapNineGameScenario::RepeatTask);
        --_repeatListeners;
    }
}

void TapNineGameScenario::StartGame()
{
    // ChangeToNextFood raises the index and calls back here, so a run of unplayable dishes is
    // passed in one go and ends at the finish when the list runs out.
    if (!Playable(currentFoodId)) {
        // Logged at the start; the round goes as if its dish had been eaten.
        ChangeToNextFood();
        return;
    }
    // Taps stay shut until PlayGirlAudio starts the task voice, although the ingredients already
    // appear during the introduction.
    CanTap(false);
    PlayIdleAnimation();
    if (auto* dish = TableDish(currentFoodId)) {
        dish->GetSceneObject()->SetActive(true);
        // Direct indexing is within range here because TableDish has just found an entry at this
        // index.
        engine::DOFade(foodAnimators[size_t(currentFoodId)], 1.0f, 0.5f);
    }
    InitFood();
    GameEventManager::TriggerShowIconMegafone();
    StartRoutine(PlayGirlAudio(ClipAt(introAudios, currentFoodId), ClipAt(taskAudios, currentFoodId)));
}

void TapNineGameScenario::InitFood()
{
    auto* food = CurrentFood();
    if (!food) return;
    food->GetSceneObject()->SetActive(true);
    // Both listeners last for one round; ResetFood takes them off with the same bindings.
    food->OnIngredientChooseCompleted.Add(engine::Event<>::Listener::Bind(this, &TapNineGameScenario::OnFoodComplete));
    food->OnMoveCompleted.Add(engine::Event<>::Listener::Bind(this, &TapNineGameScenario::StartEat));
    food->Activate(helper.Get());
}

// Speaks one or two voices. With two it is the opening of a round: introduction, then task, then
// the repetition button. With one it is a compliment or a repeated task, and neither taps nor the
// button are touched.
engine::Routine TapNineGameScenario::PlayGirlAudio(engine::AudioClipPtr audioClip, engine::AudioClipPtr secondAudio)
{
    auto* girl = girlAudioSource.Get();
    if (girl) {
        // A new voice cuts off the one still sounding, so the girl does not talk over herself.
        girl->Stop();
        if (audioClip) girl->PlayOneShot(audioClip);
    }
    // Covers only the first voice; RepeatTask reads it to ignore presses while a compliment or a
    // repeat is sounding.
    isPlaying = true;
    co_await engine::WaitWhile{[this] { return girlAudioSource && girlAudioSource->IsPlaying(); }};
    isPlaying = false;
    // The second voice is the task: without one the routine ends here, even when its first
    // voice was missing.
    if (!secondAudio) co_return;
    GameEventManager::TriggerHideIconMegafone();
    // The child may tap as soon as the task starts and need not hear it out.
    CanTap(true);
    if (auto* source = girlAudioSource.Get()) source->PlayOneShot(secondAudio);
    co_await engine::WaitWhile{[this] { return girlAudioSource && girlAudioSource->IsPlaying(); }};
    GameEventManager::TriggerShowButtonRepetition();
    ListenRepeat(true);
}

// Runs when the last ingredient lands, while the dish still has to fly to the table. Repetition
// and taps go off here, and taps come back with the next round's task voice.
void TapNineGameScenario::OnFoodComplete()
{
    ListenRepeat(false);
    GameEventManager::TriggerHideButtonRepetition();
    PlayBoyAudio(ClipAt(actionAudios, currentFoodId));
    PlayRandomCompliment();
    PlayBoyAnimation(funAnimationName);
    CanTap(false);
}

void TapNineGameScenario::PlayRandomCompliment()
{
    if (complimentAudioClips.empty()) return;
    const auto clip = complimentAudioClips[size_t(engine::Random::Range(0, int(complimentAudioClips.size())))];
    StartRoutine(PlayGirlAudio(clip, nullptr));
}

// Runs when the dish has reached the table. The table's copy plays its eating animation, the boy
// plays his, and the tapped dish is reset and hidden.
void TapNineGameScenario::StartEat()
{
    PlayFoodAnimation(TableDish(currentFoodId), foodAnimationName);
    const bool hasEating = currentFoodId >= 0 && size_t(currentFoodId) < actionAnimNames.size();
    PlayBoyAnimation(hasEating ? actionAnimNames[size_t(currentFoodId)] : std::string());
    ResetFood();
    // Fetched after PlayBoyAnimation, because that call rebuilds the boy's state and a listener on
    // the earlier one would be lost.
    auto* state = boyAnimator ? boyAnimator->GetAnimationState() : nullptr;
    if (!state || !hasEating) {
        // Nothing to wait for: the dish is eaten at once.
        RemoveFromTable();
        return;
    }
    _eating = true;
    engine::Ref<TapNineGameScenario> self = this;
    // The listener goes with this state: the boy's next animation rebuilds it.
    state->OnComplete().Add([self](engine::TrackEntry*) {
        auto* game = self.Get();
        // Only the first completion counts; the flag keeps a later one from removing the dish
        // twice and skipping a round.
        if (!game || !game->_eating) return;
        game->_eating = false;
        game->RemoveFromTable();
    });
}

// Must run while currentFoodId still points at the dish just played, otherwise the listeners would
// stay on it.
void TapNineGameScenario::ResetFood()
{
    auto* food = CurrentFood();
    if (!food) return;
    food->OnIngredientChooseCompleted.Remove(
        engine::Event<>::Listener::Bind(this, &TapNineGameScenario::OnFoodComplete));
    food->OnMoveCompleted.Remove(engine::Event<>::Listener::Bind(this, &TapNineGameScenario::StartEat));
    food->ResetTransform();
    food->GetSceneObject()->SetActive(false);
}

// The index advances only after the half-second fade, because ChangeToNextFood uses it to switch
// off this same table dish. With nothing on the table there is no fade to wait for.
void TapNineGameScenario::RemoveFromTable()
{
    auto* dish = TableDish(currentFoodId);
    if (!dish) {
        ChangeToNextFood();
        return;
    }
    engine::Ref<TapNineGameScenario> self = this;
    engine::DOFade(foodAnimators[size_t(currentFoodId)], 0.0f, 0.5f).OnComplete([self] {
        if (auto* game = self.Get()) game->ChangeToNextFood();
    });
}

void TapNineGameScenario::ChangeToNextFood()
{
    // Hides the dish under the old index, before it is raised.
    if (auto* dish = TableDish(currentFoodId)) dish->GetSceneObject()->SetActive(false);
    ++currentFoodId;
    // With three dishes, index 2 becomes 3, which is out of range, and the finish begins.
    if (currentFoodId >= 0 && size_t(currentFoodId) < foods.size()) {
        StartGame();
        return;
    }
    PlayBoyAnimation(funAnimationName);
    currentFoodId = 0;
    StartRoutine(FinishGame());
}

// The compliment comes one second after the last dish and the finish three seconds later, giving
// the voice time to sound. _finished lets the finish event go out only once.
engine::Routine TapNineGameScenario::FinishGame()
{
    co_await engine::WaitForSeconds{1.0f};
    PlayRandomCompliment();
    co_await engine::WaitForSeconds{3.0f};
    if (_finished) co_return;
    _finished = true;
    _repeatListeners = 0; // the finish drops every listener of the repetition press
    GameEventManager::TriggerFinish();
}

// Starts an animation on a freshly built rig, so nothing of the previous pose or its listeners
// carries over. An empty name rebuilds the rig without setting an animation.
void TapNineGameScenario::Rebuild(engine::SkeletonGraphic* graphic, const std::string& animationName, bool loop)
{
    if (!graphic) return;
    if (auto* state = graphic->GetAnimationState()) state->ClearTracks();
    graphic->Initialize(true);
    // The state is fetched again because Initialize has replaced the one cleared above.
    if (auto* state = graphic->GetAnimationState(); state && !animationName.empty())
        state->SetAnimation(0, animationName, loop);
}

void TapNineGameScenario::PlayBoyAnimation(const std::string& animationName)
{
    // Played once and not looped, since StartEat waits for the animation to complete.
    Rebuild(boyAnimator.Get(), animationName, false);
}

void TapNineGameScenario::PlayFoodAnimation(engine::SkeletonGraphic* animator, const std::string& animationName)
{
    Rebuild(animator, animationName, false);
}

void TapNineGameScenario::PlayIdleAnimation() { Rebuild(boyAnimator.Get(), idleAnimationName, true); }

void TapNineGameScenario::RepeatTask()
{
    // Presses during a running first voice are dropped, so quick tapping does not restart the task
    // each time.
    if (isPlaying) return;
    // The missing second voice makes the routine stop after the first, so the press handler is not
    // registered again.
    StartRoutine(PlayGirlAudio(ClipAt(taskAudios, currentFoodId), nullptr));
}

void TapNineGameScenario::CanTap(bool state)
{
    // The raycaster is the switch for touch input; the buttons and their listeners stay as they
    // are.
    if (auto* raycaster = graphicRaycaster.Get()) raycaster->SetEnabled(state);
}

void TapNineGameScenario::PlayBoyAudio(const engine::AudioClipPtr& audioClip)
{
    if (auto* source = boyAudioSource.Get(); source && audioClip) source->PlayOneShot(audioClip);
}

} // namespace GameContents::LantorixManagement_tap_08a6b0ab
