/*
 * Runs a tapping game in which eggs glide into a nest one at a time, crack stage by stage under
 * taps, hatch, speak a name and leave. The factory's Awake fills a pool of egg copies, and the
 * manager's Start draws the first egg from it. Taps advance the egg's stage counter until the last
 * tapped stage finishes; the egg then shows its final stage, speaks, and raises OnEggDone. That
 * event sends the egg backstage and either fetches the next one or triggers the finish. Eggs are
 * reused, so a draw resets the stage and the manager's handlers are attached and detached on each
 * visit.
 */
#include "GameContents/games/tap/Mirelune_tap_cfcca457/Eggs.h"

#include "GameContents/kits/tappable_kit/AudioMng.h"
#include "GameContents/kits/tappable_kit/Lerper.h"
#include "GameContents/kits/tappable_kit/TappableFactory.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <string>

namespace GameContents::Mirelune_tap_cfcca457::TapType11 {

using TappableKit::AudioMng;

namespace {
void PlayEffect(const engine::AudioClipPtr& clip)
{
    if (auto* audio = AudioMng::Instance()) audio->PlayClip(clip, 1);
}
} // namespace

// Egg --------------------------------------------------------------------------------------

std::shared_ptr<engine::TrackEntry> Egg::PlayStage(int index)
{
    // An index outside the list is quietly refused, so callers may pass size − 1 even for an empty
    // list.
    if (index < 0 || size_t(index) >= states.size()) return nullptr;
    const EggAnimation& stage = states[size_t(index)];
    // The sound comes before the rig checks, so a stage whose animation is missing is still heard.
    PlayEffect(stage.clip);
    auto* rig = rigboneAnim.Get();
    if (!rig || !rig->GetAnimationState() || !rig->GetSkeletonData() || !rig->GetSkeletonData()->FindAnimation(stage.rigboneState)) {
        engine::Log::Warning("[Egg] " + GetSceneObject()->Name() + " has no animation \"" + stage.rigboneState + "\"");
        return nullptr;
    }
    return rig->GetAnimationState()->SetAnimation(0, stage.rigboneState, false);
}

void Egg::Awake()
{
    if (skins.empty()) engine::Log::Warning("[Egg] " + GetSceneObject()->Name() + " has no skins; it hatches nothing and names nothing");
    if (states.size() < 2) engine::Log::Warning("[Egg] " + GetSceneObject()->Name() + " has " + std::to_string(states.size()) + " stages; it never hatches");
}

// Resets the egg for a new visit: picks a skin, sets the counter back to 0 and plays stage 0 with
// its sound. Without skins, currentSkin keeps its empty default, so there is no voice clip to
// speak later.
void Egg::SetRandomSkin()
{
    if (!skins.empty()) {
        currentSkin = skins[size_t(engine::Random::Range(0, int(skins.size())))];
        if (auto* rig = rigboneAnim.Get(); rig && rig->GetSkeleton()) {
            rig->GetSkeleton()->SetSkin(currentSkin.skin);
            // Going back to the setup pose makes the slots take their attachments from the new
            // skin instead of keeping those of the previous visit.
            rig->GetSkeleton()->SetSlotsToSetupPose();
        }
    }
    currState = 0;
    PlayStage(0);
}

void Egg::OnPointerDown(engine::PointerEventData&)
{
    // Raised even while the egg is inactive, so a tap on a hatched egg still resets the hint
    // although it advances nothing.
    OnEggClick.Raise();
    if (isActive) NextState();
}

void Egg::NextState()
{
    const int n = int(states.size());
    ++currState;
    // The last stage is not reachable by tapping. With 5 stages, taps play 1, 2 and 3, and a
    // fourth tap makes currState 4 and stops here. With 1 or 2 stages the first tap already stops
    // here.
    if (currState >= n - 1) return;
    auto entry = PlayStage(currState);
    if (currState != n - 2) return;
    // With no animation there is no completion to wait for, so the egg hatches at once instead of
    // getting stuck.
    if (!entry) {
        OnFinalAnimationComplete();
        return;
    }
    // The callback belongs to the track entry and may fire after the egg is gone; the Ref turns
    // that case into a no-op.
    engine::Ref<Egg> self(this);
    entry->OnComplete().Add([self](engine::TrackEntry*) {
        if (self) self->OnFinalAnimationComplete();
    });
}

void Egg::OnFinalAnimationComplete()
{
    isActive = false;
    StartRoutine(Success());
}

engine::Routine Egg::Success()
{
    // The final stage and the name start together, but only the voice is awaited before OnEggDone
    // goes out.
    PlayStage(int(states.size()) - 1);
    if (auto* audio = AudioMng::Instance()) co_await audio->PlayVoice(currentSkin.voice, 1);
    StartRoutine(OnEggDone.Invoke());
}

engine::Routine Egg::GoToNest()
{
    // Set before the glide, so taps count while the egg is still on its way.
    isActive = true;
    if (uiAnim) uiAnim->Play("Egg_appear");
    PlayEffect(appearClip);
    co_await GoToPos(nest);
}

engine::Routine Egg::GoToBackstage()
{
    if (uiAnim) uiAnim->Play("Egg_disappear");
    PlayEffect(appearClip);
    co_await GoToPos(backstage);
}

engine::Routine Egg::GoToPos(engine::Vector2 point)
{
    co_await TappableKit::Lerper::LerpPos(GetTransform(), point, moveDur);
}

// EggsFactory ------------------------------------------------------------------------------

void EggsFactory::Awake()
{
    const engine::Vector3 n = nest ? nest->Position() : engine::Vector3{};
    const engine::Vector3 b = backstage ? backstage->Position() : engine::Vector3{};
    for (auto& ref : blueprints) {
        auto* blueprint = ref.Get();
        if (!blueprint) continue;
        for (int i = 0; i < maxItemsOnField; ++i) {
            auto* egg = TappableKit::ActiveCopyOf<Egg>(blueprint, GetTransform(),
                                                       "[EggsFactory] an egg template has no egg; no egg made");
            // A template that yields no Egg once would fail for its other copies too, so the loop
            // moves on to the next template. Two good templates with maxItemsOnField 2 give 4
            // eggs.
            if (!egg) break;
            egg->SetRoute({n.x, n.y}, {b.x, b.y});
            eggs.push_back(egg);
        }
    }
    // With no egg to bring there is no game: reported, never finished.
    if (eggs.empty()) {
        const bool noBlueprint = std::none_of(blueprints.begin(), blueprints.end(), [](const auto& b) { return bool(b); });
        if (noBlueprint)
            engine::ContentFaults::Report(GetSceneObject(), "EggsFactory \"" + Name() + "\"", "blueprints", "no egg to tap");
        else if (maxItemsOnField < 1)
            engine::ContentFaults::Report(GetSceneObject(), "EggsFactory \"" + Name() + "\"", "maxItemsOnField",
                                          "must be at least 1, is " + std::to_string(maxItemsOnField));
        else
            engine::ContentFaults::Report(GetSceneObject(), "EggsFactory \"" + Name() + "\"", "blueprints", "no egg could be made");
    }
}

Egg* EggsFactory::GetEgg()
{
    if (eggs.empty()) return nullptr;
    int index = engine::Random::Range(0, int(eggs.size()));
    // A repeated draw moves to the next index and wraps: with 4 eggs, drawing 3 after 3 gives 0. A
    // pool of one egg wraps back to itself, so that egg does come again.
    if (index == prevEgg) index = index + 1 >= int(eggs.size()) ? 0 : index + 1;
    prevEgg = index;
    auto* egg = eggs[size_t(index)].Get();
    if (!egg) return nullptr;
    // A returning egg was left backstage, so it is put back at the factory's position before it
    // glides in.
    egg->GetTransform()->SetPosition(GetTransform()->Position());
    egg->SetRandomSkin();
    return egg;
}

// GameMng ----------------------------------------------------------------------------------

GameMng::GameMng() : TappableKit::RepeatVoiced(this, [this] { return intro; }) {}

void GameMng::Start()
{
    _repeat.Join();
    if (cursor && cursorPos) cursor->SetCurrentHint(cursorPos->Position());
    if (auto* audio = AudioMng::Instance()) StartRoutine(audio->PlayVoice(intro, 1));
    currEggNum = 0;
    StartRoutine(StartEgg());
}

void GameMng::OnDestroy()
{
    _repeat.Leave();
    if (auto* egg = currentEgg.Get()) {
        egg->OnEggDone.Remove(this, &GameMng::EggDone);
        egg->OnEggClick.Remove(this, &GameMng::ResetCursor);
    }
}

void GameMng::ResetCursor()
{
    if (cursor) cursor->Reset();
}

engine::Routine GameMng::StartEgg()
{
    // Counted before the draw, so currEggNum is 1 while the first egg is out. If no egg can be
    // had, the routine ends here and nothing further is started.
    ++currEggNum;
    currentEgg = factory ? factory->GetEgg() : nullptr;
    auto* egg = currentEgg.Get();
    if (!egg) co_return;
    // Subscribed before the glide because the egg can be tapped during it.
    egg->OnEggDone.Add(this, &GameMng::EggDone);
    egg->OnEggClick.Add(this, &GameMng::ResetCursor);
    co_await egg->GoToNest();
    if (cursor) cursor->Enable(true);
}

engine::Routine GameMng::EggDone()
{
    if (cursor) cursor->Enable(false);
    engine::Ref<Egg> egg = currentEgg;
    if (egg) co_await egg->GoToBackstage();
    // The egg may be destroyed during the awaited glide, hence the second check. Removing the
    // handlers matters because the same egg can be drawn again and would otherwise call them
    // twice.
    if (egg) {
        egg->OnEggDone.Remove(this, &GameMng::EggDone);
        egg->OnEggClick.Remove(this, &GameMng::ResetCursor);
    }
    // With maxEggs 3, the third egg leaves while currEggNum is 3, 3 < 3 fails and the finish is
    // triggered. Any value below 1 keeps the eggs coming.
    if (maxEggs < 1 || currEggNum < maxEggs) StartRoutine(StartEgg());
    else GameEventManager::TriggerFinish();
}

} // namespace GameContents::Mirelune_tap_cfcca457::TapType11
