/*
 * Runs a tap game in turns, one per tap item: a voice asks while shuffled pictures drop in, and a
 * right tap clears them away. Init prepares the items and starts LoadSingle; HideSingle closes a
 * solved turn, and Next starts another LoadSingle or, after the last turn, EndGame. The turn
 * number in current picks the voice and the character's rows, so it may change only between turns.
 * The module's tap lock is set by LoadSingle and HideSingle and released here only at the end of
 * LoadSingle, once the pictures have been sent down.
 */
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0fe19709/FindMatch11Logic.h"

#include "GameContents/kits/find_a_match/TapReactions.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::Fenwarlo_find_a_match_0fe19709 {

using FindAMatch::Play;
using FindAMatch::Queue;
using Toolkit::Callback;
using Toolkit::GameUtility;

namespace {
// The character's table: per turn r the landing entry 3r (3r + 1 queued) and the solved entry
// 3r + 2; then the fixed rows.
constexpr int kSolvedReaction = 9;
// Turns 0, 1 and 2 take rows 0 to 8, which is why the fixed rows begin at 9. Adding rows per turn
// means moving these numbers too.
constexpr int kClosing = 10;
constexpr int kAfterSolved = 11;
constexpr int kOpening = 12;
constexpr int kResting = 13;
constexpr int kWrong = 14;
constexpr float kOpeningStartTime = 0.99f;

// Both are local positions, so they hold under whichever parent ShufflePlaces has given a picture.
const engine::Vector3 kLanded{0, -40, 0};
const engine::Vector3 kLifted{0, 500, 0};
} // namespace

void FindMatch11TapAction::TapAction(Callback unblocking, Callback next, Callback hideSingle)
{
    // The closing pass goes before next: HideSingle takes its turn number from current, which
    // Next() raises.
    if (hideSingle) hideSingle();
    if (unblocking) unblocking();
    if (next) next();
}

void FindMatch11Logic::OnEnable()
{
    SingleTapLogicElement::OnEnable();
    // The flag keeps one subscription per step; a second one would run Anim twice for a wrong tap.
    if (_subscribed) return;
    Context().tap.standardWrong.Add(this, &FindMatch11Logic::Anim);
    _subscribed = true;
}

void FindMatch11Logic::OnDisable()
{
    if (_subscribed) Context().tap.standardWrong.Remove(this, &FindMatch11Logic::Anim);
    _subscribed = false;
    SingleTapLogicElement::OnDisable();
}

void FindMatch11Logic::Anim()
{
    Play(character.Get(), kWrong);
    Queue(character.Get(), kResting);
}

std::vector<engine::Transform*> FindMatch11Logic::Items() const
{
    std::vector<engine::Transform*> items;
    // Unset entries are left out. The pointers are raw, so a routine that waits wraps them in Ref
    // first.
    for (const auto& action : tapActions)
        if (action) items.push_back(action->GetTransform());
    return items;
}

engine::Routine FindMatch11Logic::Init()
{
    // The step may be destroyed during a wait, so self is tested after each co_await before a
    // member is touched.
    engine::Ref<FindMatch11Logic> self(this);
    Toolkit::ModuleContext& context = Context();
    context.hints.ResetTime();
    Play(character.Get(), kOpening);
    Queue(character.Get(), kResting);
    // Downloaded data may leave items unset; they take no turn.
    std::erase_if(tapActions, [](const engine::Ref<FindMatch11TapAction>& a) { return !a; });
    const int n = int(tapActions.size());
    if (n == 0) {
        engine::Log::Warning("FindMatch11Logic \"" + Name() + "\": no tap items; the level ends");
        EndGameLevel();
        co_return;
    }
    if (int(tasks.size()) < n)
        engine::Log::Warning("FindMatch11Logic \"" + Name() + "\": " + std::to_string(tasks.size()) + " voices for " +
                             std::to_string(n) + " turns; the turns past them are asked silently");
    indeces = GameUtility::CreatingArrayWithIndices(n);
    for (int k = 0; k < n; ++k) {
        FindMatch11TapAction* item = tapActions[size_t(k)].Get();
        if (!item) continue;
        context.hints.AddSingleTarget(item->GetTransform());
        item->Init(this, k);
        co_await engine::WaitForSeconds{0.3f};
        if (!self) co_return;
    }
    current = 0;
    actionsLength = n;
    Play(character.Get(), 2, kOpeningStartTime);
    StartRoutine(LoadSingle());
}

void FindMatch11Logic::ShufflePlaces()
{
    const std::vector<engine::Transform*> items = Items();
    const int n = int(items.size());
    for (int k = 0; k < n; ++k) {
        const int j = engine::Random::Range(0, n);
        if (j == k) continue;
        engine::Transform* a = items[size_t(k)];
        engine::Transform* b = items[size_t(j)];
        engine::Transform* parentA = a->Parent();
        engine::Transform* parentB = b->Parent();
        // Swapping parents with false keeps local positions, so a lifted picture stays lifted
        // above its new place. Both parents are read beforehand, as the first SetParent already
        // changes a's.
        a->SetParent(parentB, false);
        b->SetParent(parentA, false);
    }
}

engine::Routine FindMatch11Logic::LoadSingle()
{
    engine::Ref<FindMatch11Logic> self(this);
    Toolkit::ModuleContext& context = Context();
    const int r = current;
    context.tap.blocked = true;
    co_await engine::WaitForSeconds{r == 0 ? delayForLoad / 3 : delayForLoad};
    if (!self) co_return;
    // Not waited for: the pictures drop in while it speaks.
    context.voice.ActionPlayMessage.Raise(FindAMatch::ClipAt(tasks, r), false, [] {});
    ShufflePlaces();
    std::vector<engine::Ref<engine::Transform>> items;
    for (auto* item : Items()) items.emplace_back(item);
    for (auto& item : items) {
        GameUtility::PlayAudioClip2D(context, appear);
        // Moves overlap: three pictures start at 0, 0.3 and 0.6 s, and the loop ends at 0.9 s
        // while the last one lands at 1.1 s.
        if (item) engine::DOLocalMove(item.Get(), kLanded, 0.5f);
        co_await engine::WaitForSeconds{0.3f};
        if (!self) co_return;
    }
    Play(character.Get(), 3 * r);
    Queue(character.Get(), 3 * r + 1);
    context.tap.blocked = false;
    context.hints.ResetTime();
}

engine::Routine FindMatch11Logic::HideSingle()
{
    // Started on the module's runner by a right tap, so it may outlive the step: what it needs
    // is held here, not read from the step after a wait.
    std::shared_ptr<Toolkit::ModuleContext> context = ContextPtr();
    const int r = current;
    engine::Ref<Toolkit::DynamicAnimationController> hero = character;
    engine::AudioClipPtr lifted = disappear;
    std::vector<engine::Ref<engine::Transform>> items;
    for (auto* item : Items()) items.emplace_back(item);
    context->tap.blocked = true;
    Play(hero.Get(), 3 * r + 2);
    Play(hero.Get(), kSolvedReaction);
    Queue(hero.Get(), kAfterSolved);
    Queue(hero.Get(), kResting);
    Play(paint.Get(), r);
    for (auto& item : items)
        if (item) engine::DOScale(item.Get(), 0.0f, 0.3f);
    // The 0.5 s outlast the 0.3 s shrink, so the pictures jump to kLifted at scale 0, unseen, and
    // regain their size up there.
    co_await engine::WaitForSeconds{0.5f};
    GameUtility::PlayAudioClip2D(*context, lifted);
    for (auto& item : items) {
        if (!item) continue;
        item->SetLocalPosition(kLifted);
        engine::DOScale(item.Get(), 1.0f, 0.1f);
    }
    // The lock stays: the next turn's opening frees it.
    co_await engine::WaitForSeconds{1.5f};
}

void FindMatch11Logic::Next()
{
    // With three items, current goes to 1 and 2 for further turns; at 3 it equals actionsLength
    // and the game ends.
    ++current;
    if (current == actionsLength) StartRoutine(EndGame());
    else StartRoutine(LoadSingle());
}

engine::Routine FindMatch11Logic::EndGame()
{
    engine::Ref<FindMatch11Logic> self(this);
    // A second closing pass beside the last tap's own, in the same frame.
    StartRoutine(HideSingle());
    co_await engine::WaitForSeconds{6.0f};
    if (!self) co_return;
    Play(character.Get(), kClosing);
    Queue(character.Get(), kResting);
    // The tap lock stays set: nothing is left to tap.
    EndGameLevel();
}

} // namespace GameContents::Fenwarlo_find_a_match_0fe19709
