/*
 * Runs a dig in two stages: taps crack rocks open and brush them clean, then finds are dragged
 * from a side bar onto numbered places. The rocks report to the live GameController through two
 * counters, and the fourth report on each starts the routine that moves the game on. That
 * controller then activates the bones object, which carries stage two. There each drop takes the
 * find off the bar, waits for other drags to end and lays out the rest, or ends the game when none
 * are left. The routines overlap, so flags such as isPlayingSound, waitingSounds and _isBusy
 * decide which input counts.
 */
#include "GameContents/games/archeology/TelmarCompany_archeology_0bd998c2/Archeology.h"

#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::TelmarCompany_archeology_0bd998c2 {

using GameControllerKit::AudioClipExtensions;
using GameControllerKit::DragAndDropSystem;
using GameControllerKit::NumberDragCondition;

namespace {
// One slot for the running controller, filled in Start and emptied in OnDestroy. Outside that span
// it yields null, so callers have to check.
engine::Ref<GameController>& LiveController()
{
    static engine::Ref<GameController> live;
    return live;
}

// The two lambdas hold the skeleton by raw pointer, so the tween is linked to the object that owns
// it and must not outlive it. Without a skeleton an empty tween comes back.
engine::Tween FadeSkeleton(engine::SkeletonAnimation* anim, float to, float duration)
{
    auto* skeleton = anim ? anim->GetSkeleton() : nullptr;
    if (!skeleton) return {};
    return engine::Tweens::To([skeleton] { return skeleton->Alpha(); }, [skeleton](float a) { skeleton->SetAlpha(a); }, to,
                              duration)
        .SetLink(anim->GetSceneObject());
}

void SetSkeletonAlpha(engine::SkeletonAnimation* anim, float alpha)
{
    if (auto* skeleton = anim ? anim->GetSkeleton() : nullptr) skeleton->SetAlpha(alpha);
}

void Play(engine::SkeletonAnimation* anim, const char* name, bool loop)
{
    if (auto* state = anim ? anim->GetAnimationState() : nullptr) state->SetAnimation(0, name, loop);
}

void Fade(engine::SpriteRenderer* sprite, float to, float duration)
{
    if (sprite) engine::DOFade(sprite, to, duration).SetLink(sprite->GetSceneObject());
}

// A background is an interface image or, where the scene draws it in the world, a sprite.
void FadePicture(engine::SceneObject* background, float to, float duration)
{
    if (!background) return;
    if (auto* image = background->GetComponent<engine::Image>()) engine::DOFade(image, to, duration);
    else if (auto* sprite = background->GetComponent<engine::SpriteRenderer>()) Fade(sprite, to, duration);
}

engine::Tween FadeGroup(engine::CanvasGroup* group, float to, float duration)
{
    if (!group) return {};
    return engine::Tweens::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, to, duration)
        .SetLink(group->GetSceneObject());
}

// Gives -1 for a null component or one without a NumberDragCondition, so callers can compare
// numbers without checking first.
int NumberOf(const engine::Component* c)
{
    auto* n = c ? c->GetComponent<NumberDragCondition>() : nullptr;
    return n ? n->number : -1;
}
} // namespace

// --- the idle hand ----------------------------------------------------------------------------

HintController* HintController::Live() { return dynamic_cast<HintController*>(shared().Get()); }

// The base Awake goes first because the check reads shared(). Only the instance held there
// registers, so a second hand in the scene does not take the touches.
void HintController::Awake()
{
    IdleHintNotifier::Awake();
    if (shared().Get() == this) IIdleHint::Register(this);
}

void HintController::OnDestroy()
{
    IIdleHint::Unregister(this);
    IdleHintNotifier::OnDestroy();
}

// --- a rock -----------------------------------------------------------------------------------

engine::SpriteRenderer* CrackController::Flag() const { return GetComponent<engine::SpriteRenderer>(); }

// The tools are hidden by alpha and stay active, because Tap only fades them in and starts their
// animations.
void CrackController::Start()
{
    SetSkeletonAlpha(hammer.Get(), 0);
    SetSkeletonAlpha(brush.Get(), 0);
}

// The idle timer is reset even for a tap that is then refused, since the player is clearly not
// idle. _isBusy is set before the routine starts, so a second tap during the 0.55 seconds of a
// blow is dropped and cannot advance the stage twice.
void CrackController::OnMouseDown()
{
    auto* game = GameController::Instance();
    if (auto* h = game ? game->Hint() : HintController::Live()) h->ResetTimer();
    if (!IsInteractable()) return;
    if (_isBusy || !game || game->IsPlayingSound()) return;
    _isBusy = true;
    StartRoutine(Tap());
}

// One tap, chosen by crackStage. Taps at 1 to 4 are hammer blows and raise the stage, so the
// fourth leaves it at 5. A tap at 5 skips the hammer and brushes if the conditions below allow it;
// otherwise the stage stays 5 and the rock can be tapped again.
engine::Routine CrackController::Tap()
{
    Fade(Flag(), 0, 0.1f);
    if (crackStage <= 4) {
        FadeSkeleton(hammer.Get(), 1, 0.2f);
        Play(hammer.Get(), "tap", false);
        co_await engine::WaitForSeconds{0.3f};
        if (auto* s = stone.Get()) {
            s->GetTransform()->SetLocalScale({0.8f, 0.8f, 1});
            Play(s, "idle", false);
        }
        AudioClipExtensions::PlaySound(tapBeatSound, 1, false);
        co_await engine::WaitForSeconds{0.25f};
        FadeSkeleton(hammer.Get(), 0, 0.2f);
        // An index past the end gives null, which Fade ignores, so a rock with fewer than three
        // crack pictures still goes through its four blows.
        auto crack = [this](int i) { return i < int(cracks.size()) ? cracks[std::size_t(i)].Get() : nullptr; };
        // Each blow swaps one picture for the next: at stage 2 cracks[0] fades out while cracks[1]
        // fades in. Stage 4 only fades out cracks[2], because the hole takes over below.
        switch (crackStage) {
        case 1: Fade(crack(0), 1, 0.1f); break;
        case 2: Fade(crack(0), 0, 0.1f); Fade(crack(1), 1, 0.1f); break;
        case 3: Fade(crack(1), 0, 0.1f); Fade(crack(2), 1, 0.1f); break;
        default: Fade(crack(2), 0, 0.1f); break;
        }
    }
    // The controller is looked up again after the waits, since it may have been destroyed in the
    // meantime.
    auto* game = GameController::Instance();
    if (crackStage == 4) {
        AudioClipExtensions::PlaySound(findItemSound, 1, false);
        // A rock adds to the counter once, because its stage leaves 4 just below. The 4 is fixed
        // and not taken from crackControllers, so the scene needs four rocks for the voices to
        // start.
        if (game && ++game->cracksEnded == 4) {
            isComplite = true;
            game->CrackEnded();
        }
        Fade(hole.Get(), 1, 0.2f);
        Fade(dirt.Get(), 1, 0.2f);
        Fade(bone.Get(), 1, 0.2f);
    }
    if (crackStage <= 4) ++crackStage;
    if (crackStage != 5) {
        _isBusy = false;
        co_return;
    }
    // Makes the tap hint pass over this rock while others are still closed. CrackEndedAsync clears
    // the flag again for the brushing round.
    isCompliteStepOne = true;
    // The blow that opens the last rock never brushes: its voices have begun already.
    if (!game || game->cracksEnded != 4 || game->waitingSounds) {
        _isBusy = false;
        co_return;
    }
    // Stage 6 makes IsInteractable false for good, so the rock stays closed to taps after _isBusy
    // is released at the end.
    crackStage = 6;
    FadeSkeleton(brush.Get(), 1, 0.2f);
    Play(brush.Get(), "tap", true);
    Play(smoke.Get(), "smoke", true);
    AudioClipExtensions::PlaySound(brushSound, 1, false);
    Fade(dirt.Get(), 0, 1.5f);
    co_await engine::WaitForSeconds{1.5f};
    FadeSkeleton(smoke.Get(), 0, 0.2f);
    FadeSkeleton(brush.Get(), 0, 0.4f);
    // Longer than the 0.4 second fade of the brush, so both tools are invisible before their
    // objects are switched off.
    co_await engine::WaitForSeconds{0.6f};
    if (auto* s = smoke.Get()) s->GetSceneObject()->SetActive(false);
    if (auto* b = brush.Get()) b->GetSceneObject()->SetActive(false);
    if ((game = GameController::Instance()) && ++game->countGameEnded == 4) game->StageChanging();
    isComplite = true;
    _isBusy = false;
}

// --- stage one --------------------------------------------------------------------------------

GameController* GameController::Instance() { return LiveController().Get(); }

HintController* GameController::Hint() const
{
    if (auto* h = hint.Get()) return h;
    return HintController::Live();
}

// Stage two is found on the bones object and given this controller here, long before
// StageChangingAsync activates that object, so it has its controller when it begins.
void GameController::Start()
{
    if (bgMusic) engine::SoundManager::PlayMusic(bgMusic, 1.0f, true, false);
    if (auto* b = bones.Get()) gameStage2 = b->GetComponent<GameStage2Controller>();
    if (auto* stage2 = gameStage2.Get()) stage2->SetController(this);
    LiveController() = this;
    StartRoutine(Opening());
}

void GameController::OnDestroy()
{
    // Clears the slot only if it still holds this controller; a newer one that has already started
    // keeps its place.
    if (LiveController().Get() == this) LiveController() = nullptr;
    _repeat.Listen(false);
}

// Plays one voice with the megaphone icon on, the repeat button hidden and the idle timer stopped,
// then undoes this. In a chain only the last call passes true, so the button does not flash up
// between voices. A null clip returns at once and leaves the flag, the icon and the timer
// untouched.
engine::Routine GameController::PlayTaskSoundAsync(engine::AudioClipPtr clip, bool showRepeatBBtnAfter)
{
    if (!clip) co_return;
    isPlayingSound = true;
    if (auto* h = Hint()) h->StopTimer();
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    co_await AudioClipExtensions::PlaySoundAsync(clip, 1, false);
    GameEventManager::TriggerHideIconMegafone();
    if (showRepeatBBtnAfter) GameEventManager::TriggerShowButtonRepetition();
    isPlayingSound = false;
    if (auto* h = Hint()) h->StartTimer();
}

engine::Routine GameController::Opening()
{
    // The intro runs in its own routine so that the flags can appear over it. With four rocks they
    // take 0.15 + 4 * 0.15 = 0.75 seconds, and the loop below waits out the rest of the voice.
    const auto intro = StartRoutine(PlayTaskSoundAsync(intro1Sound, false));
    co_await engine::WaitForSeconds{0.15f};
    for (const auto& rock : crackControllers) {
        if (auto* r = rock.Get()) Fade(r->Flag(), 1, 0.1f);
        AudioClipExtensions::PlaySound(flagShowingSound, 1, false);
        co_await engine::WaitForSeconds{0.15f};
    }
    while (intro.IsRunning()) co_yield nullptr;
    currentClip = task1Sound;
    co_await PlayTaskSoundAsync(task1Sound, true);
    if (auto* h = Hint()) {
        h->OnTapHintShouldBeShown.Clear();
        h->OnTapHintShouldBeShown.Add(this, &GameController::OnTapHintShouldBeShown);
        h->StartTimer();
    }
    // Repeat presses count only from here on, when the first task voice has been heard in full.
    _repeat.Listen(true);
}

void GameController::CrackEnded() { StartRoutine(CrackEndedAsync()); }

// isPlayingSound drops to false between the chained voices, so waitingSounds stays true across the
// whole chain to keep open rocks from being brushed in those gaps. _isStageChenging meanwhile
// keeps a replay that is still running from bringing the repeat button back.
engine::Routine GameController::CrackEndedAsync()
{
    if (auto* h = Hint()) h->StopTimer();
    // A replay of the task may still be sounding, and it would talk over the new voices.
    AudioClipExtensions::Stop(currentClip);
    _isStageChenging = true;
    waitingSounds = true;
    co_await PlayTaskSoundAsync(foundSound, false);
    co_await PlayTaskSoundAsync(outro1Sound, false);
    co_await PlayTaskSoundAsync(round2Intro, false);
    co_await PlayTaskSoundAsync(round2Task, true);
    waitingSounds = false;
    currentClip = round2Task;
    for (const auto& rock : crackControllers)
        if (auto* r = rock.Get()) r->isComplite = r->isCompliteStepOne = false;
    _isStageChenging = false;
    // PlayTaskSoundAsync starts the timer itself, but not for a null clip, so this call covers a
    // scene without round2Task.
    if (auto* h = Hint()) h->StartTimer();
}

void GameController::StageChanging() { StartRoutine(StageChangingAsync()); }

// Waits for the current voice, then covers the change: 2 seconds of the waiting sound, half a
// second to black, and the swap of rocks, backgrounds and bones at full black, just as the fade
// back begins.
engine::Routine GameController::StageChangingAsync()
{
    _isStageChenging = true;
    while (isPlayingSound) co_yield nullptr;
    AudioClipExtensions::Stop(currentClip);
    AudioClipExtensions::PlaySound(stage2WaitingSound, 1, false);
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    co_await engine::WaitForSeconds{2.0f};
    FadeGroup(black.Get(), 1, 0.5f);
    co_await engine::WaitForSeconds{0.5f};
    FadeGroup(black.Get(), 0, 0.5f);
    for (const auto& rock : crackControllers)
        if (auto* r = rock.Get()) {
            r->isComplite = false;
            r->GetSceneObject()->SetActive(false);
        }
    if (!backGrounds.empty()) FadePicture(backGrounds[0].Get(), 0, 0.5f);
    if (backGrounds.size() > 1) FadePicture(backGrounds[1].Get(), 1, 0.5f);
    if (auto* b = bones.Get()) b->SetActive(true);
    co_await PlayTaskSoundAsync(game2IntroSound, false);
    if (auto* stage2 = gameStage2.Get()) stage2->StartHintChecking();
    // Set before the voice starts, so a later repeat press replays the stage-two task and not the
    // brushing one.
    currentClip = game2TaskSound;
    co_await PlayTaskSoundAsync(game2TaskSound, true);
    _isStageChenging = false;
}

// Points at the first rock in list order that has neither flag set. When there is none, the
// handler takes itself off the event and resets the timer.
void GameController::OnTapHintShouldBeShown()
{
    for (const auto& rock : crackControllers)
        if (auto* r = rock.Get(); r && !r->isComplite && !r->isCompliteStepOne) {
            if (auto* h = Hint()) h->ShowTapHint(r->GetTransform());
            return;
        }
    if (auto* h = Hint()) {
        h->OnTapHintShouldBeShown.Remove(this, &GameController::OnTapHintShouldBeShown);
        h->ResetTimer();
    }
}

// Listening stops here and resumes at the end of Replay, so two quick presses cannot start two
// replays. Presses are ignored without a clip and once stage two has finished.
void GameController::OnRepetitionClicked()
{
    if (!currentClip) return;
    if (auto* stage2 = gameStage2.Get(); stage2 && stage2->IsFinish()) return;
    _repeat.Listen(false);
    if (auto* h = Hint()) h->StopTimer();
    StartRoutine(Replay());
}

engine::Routine GameController::Replay()
{
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    // A copy, because currentClip may change during the wait and the length has to belong to the
    // clip that was started.
    const auto clip = currentClip;
    AudioClipExtensions::PlaySound(clip, 1, false);
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    // If a stage change began during the wait, its own routine now controls the icon and the
    // button.
    if (!_isStageChenging) {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
    }
    _repeat.Listen(true);
    if (auto* h = Hint()) h->StartTimer();
}

// --- the side bar -----------------------------------------------------------------------------

void SideBarController::Start() { Place(); }

void SideBarController::OnDestroy()
{
    if (_tcs) *_tcs = true;
}

bool SideBarController::CurrentDrag() const
{
    return std::any_of(items.begin(), items.end(), [](const auto& item) { return item && item->IsDragging(); });
}

// Called from Start and from stage two, whichever comes first; the later call does nothing.
// Without a camera _placed stays false, so a later call can try again.
void SideBarController::Place()
{
    if (_placed) return;
    auto* camera = engine::Camera::Main();
    if (!camera) return;
    _placed = true;
    const float h = float(engine::Screen::Height());
    const engine::Vector3 edge = camera->ScreenToWorldPoint({float(engine::Screen::Width()), h * 0.5f, 0});
    float halfWidth = 0, localX = 0;
    if (auto* bg = background.Get()) {
        halfWidth = bg->GetBounds().Size().x * 0.5f;
        localX = bg->GetTransform()->LocalPosition().x;
    }
    auto* t = GetTransform();
    // Puts the background's right side on the view's edge. With the edge at x = 9, a half width of
    // 1.5 and a local x of 0.5, an unscaled bar goes to 7, its background is centred at 7.5 and
    // ends at 9.
    t->SetPosition({edge.x - (halfWidth + localX), edge.y, t->Position().z});
}

std::vector<PositionAndLocalScale> SideBarController::GetItemPositions() const
{
    std::vector<PositionAndLocalScale> records;
    auto* camera = engine::Camera::Main();
    if (!camera) return records;
    const float H = float(engine::Screen::Height());
    const float S = camera->OrthographicSize();
    // A share of the screen height, scaled by the camera size. With H = 1080, S = 5.4 and 7.5
    // percent, the bracket is 1 and the gap is 81 pixels.
    const float gap = H * heightOffsetPercentage * 0.01f * (H * 0.5f * 0.01f / S);
    float y = H - gap;
    const float barX = camera->WorldToScreenPoint(GetTransform()->Position()).x;
    for (std::size_t i = 0; i < items.size() && i < itemBoxColliders.size(); ++i) {
        auto* collider = itemBoxColliders[i].Get();
        auto* item = items[i].Get();
        // Stops instead of skipping, because Apply pairs record k with item k; a skipped entry
        // would shift the later finds into the wrong slots.
        if (!collider || !item) break;
        const float half = collider->GetBounds().Size().y * 100 * 0.5f;
        const float centre = y - half;
        // A find that would leave less than one gap below it ends the column. With a gap of 81 and
        // finds 2 units (200 pixels) high, the first three centres are 899, 618 and 337; a fourth
        // would end at -44, so it gets no slot.
        if (centre - half < gap) break;
        records.push_back({{barX, centre, 0}, item->GetTransform()->Position(), {}});
        y = centre - half - gap;
    }
    // Shares the leftover height evenly. In that example y is 156 and the step 39, so the centres
    // become 860, 540 and 220, with 120 pixels above, between and below the finds.
    const float step = y / float(records.size() + 1);
    for (std::size_t k = 0; k < records.size(); ++k) {
        auto& r = records[k];
        r.ScreenPosition.y -= step * float(k + 1);
        const engine::Vector3 w = camera->ScreenToWorldPoint(r.ScreenPosition);
        // Until now WorldPosition held the find's present position, and only its z is kept from
        // there.
        r.WorldPosition = {w.x, w.y - yOffset, r.WorldPosition.z};
    }
    return records;
}

void SideBarController::ApplyItemPositions(std::vector<PositionAndLocalScale> positions)
{
    for (const auto& item : items)
        if (item) item->isBlocked = true;
    AudioClipExtensions::PlaySound(objectGoingToShelf, 1, false);
    // Cancels the run under way through the flag it shares, then makes a fresh flag, so the old
    // run stays cancelled while the new one is not.
    if (_tcs) *_tcs = true;
    _tcs = std::make_shared<bool>(false);
    StartRoutine(Apply(std::move(positions), _tcs));
}

engine::Routine SideBarController::Apply(std::vector<PositionAndLocalScale> positions, std::shared_ptr<bool> cancelled)
{
    _layingOut = true;
    const std::size_t count = items.size();
    const std::size_t n = std::min(positions.size(), items.size());
    // The run keeps its own list of the finds it moves, so later changes to items cannot shift
    // them against their slots. With five items and three positions, only the first three are
    // moved.
    std::vector<engine::Ref<DragAndDropSystem>> finds(items.begin(), items.begin() + std::ptrdiff_t(n));
    auto dragging = [&finds] {
        return DragAndDropSystem::CurrentDraggingObject() != nullptr ||
               std::any_of(finds.begin(), finds.end(), [](const auto& f) { return f && f->IsDragging(); });
    };
    while (dragging()) co_await engine::WaitForSeconds{delayBetweenActions};
    // A newer run, or a removal, has the finds now.
    if (*cancelled || items.size() != count) {
        if (!*cancelled) _layingOut = false;
        co_return;
    }
    if (std::any_of(finds.begin(), finds.end(), [](const auto& f) { return !f; })) {
        _layingOut = false;
        co_return;
    }
    for (auto& f : finds) f->active = false;
    auto* camera = engine::Camera::Main();
    const float S = camera ? camera->OrthographicSize() : 5.0f;
    std::vector<engine::Tween> moves;
    for (std::size_t k = 0; k < n; ++k) {
        auto* f = finds[k].Get();
        if (!f) continue;
        auto* t = f->GetTransform();
        const engine::Vector3 slot = positions[k].WorldPosition;
        // A find above or below the view first jumps to 10 units under its slot, so it slides in
        // from below. With S = 5.4 and a slot at y = 1.2, a find waiting at -7 starts from -8.8.
        if (t->Position().y > S || t->Position().y < -S) t->SetPosition({slot.x, slot.y - 10, 2 * slot.z});
        engine::Ref<DragAndDropSystem> ref(f);
        moves.push_back(engine::DOMove(t, slot, moveAnimDuration)
                            .SetEase(engine::Ease::InOutSine)
                            .SetLink(f->GetSceneObject())
                            .OnComplete([ref] {
                                if (ref) ref->active = true;
                            }));
        // Staggers the moves: with the default 0.25 and 0.5 seconds, three finds start at 0, 0.25
        // and 0.5, and the last arrives at 1.0. A find may be destroyed during this wait, hence
        // the null check at the top of the loop.
        co_await engine::WaitForSeconds{delayBetweenActions};
    }
    // Even when a newer run has begun meanwhile, the finds stay blocked until these moves are over
    // (a move whose find is gone is over too).
    const auto underWay = [](const engine::Tween& move) { return move.IsActive() && !move.IsComplete(); };
    while (std::any_of(moves.begin(), moves.end(), underWay)) co_yield nullptr;
    for (const auto& item : items)
        if (item) item->isBlocked = false;
    // A cancelled run leaves the flag alone, since it now belongs to the newer run.
    if (!*cancelled) _layingOut = false;
}

// Rebuilds both lists together, so that item i and collider i still belong to each other, as
// GetItemPositions expects. An item without a collider is dropped too.
void SideBarController::Remove(engine::SceneObject* find)
{
    std::vector<engine::Ref<DragAndDropSystem>> keptItems;
    std::vector<engine::Ref<engine::BoxCollider2D>> keptColliders;
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* item = items[i].Get();
        auto* collider = i < itemBoxColliders.size() ? itemBoxColliders[i].Get() : nullptr;
        if (!item || item->GetSceneObject() == find || !collider) continue;
        keptItems.emplace_back(item);
        keptColliders.emplace_back(collider);
    }
    items = std::move(keptItems);
    itemBoxColliders = std::move(keptColliders);
}

// --- stage two --------------------------------------------------------------------------------

void GameStage2Controller::OnGameStart()
{
    auto* bar = sideBarController.Get();
    // The bar has to be in place before the first layout, because the slots take their x from its
    // position.
    if (bar) bar->Place();
    NextIteration();
    if (bar && bar->GetTransform()->ChildCount() > 0) {
        panel = bar->GetTransform()->GetChild(0);
        if (auto* sprite = panel->GetComponent<engine::SpriteRenderer>()) sidePanelHeight = sprite->GetBounds().Size().y;
    }
    // Removes stage one's tap handler, so the idle hand no longer looks for rocks.
    if (auto* h = controller ? controller->Hint() : HintController::Live()) h->OnTapHintShouldBeShown.Clear();
    // A find whose number has no place can only go back to the bar.
    if (bar)
        for (const auto& find : bar->items) {
            if (!find) continue;
            const int number = NumberOf(find.Get());
            const bool placed = std::any_of(targetItems.begin(), targetItems.end(),
                                            [number](const auto& place) { return place && NumberOf(place.Get()) == number; });
            if (!placed)
                engine::Log::Warning("[GameStage2Controller] a find without a place: " + find->GetSceneObject()->Name());
        }
}

void GameStage2Controller::OnGameDestroy() { *_tcs = true; }

void GameStage2Controller::NextIteration()
{
    auto* bar = sideBarController.Get();
    if (bar && bar->ExistItems()) bar->ApplyItemPositions(bar->GetItemPositions());
}

void GameStage2Controller::StartHintChecking()
{
    auto* h = controller ? controller->Hint() : HintController::Live();
    if (!h) return;
    h->StartTimer();
    h->OnDragHintShouldBeShown.Clear();
    h->OnDragHintShouldBeShown.Add(this, &GameStage2Controller::OnDragHintShouldBeShown);
}

void GameStage2Controller::OnDragHintShouldBeShown()
{
    auto* h = controller ? controller->Hint() : HintController::Live();
    auto* bar = sideBarController.Get();
    if (!h) return;
    if (!bar || bar->items.empty() || targetItems.empty()) {
        h->StopTimer();
        return;
    }
    // Finds below the side panel are still waiting off the bar and get no hint. With the panel
    // centred at y = 0 and 10 high the limit is -5; without a panel the limit is so low that it
    // shuts nothing out.
    const float lowerEdge = panel ? panel->Position().y - sidePanelHeight * 0.5f : -1e9f;
    for (const auto& place : targetItems) {
        if (!place) continue;
        const int number = NumberOf(place.Get());
        for (const auto& find : bar->items)
            if (find && NumberOf(find.Get()) == number && find->GetTransform()->Position().y > lowerEdge)
                h->ShowDragHint(find->GetTransform(), place.Get());
    }
}

void GameStage2Controller::RemoveCurrentObject(engine::SceneObject* find)
{
    if (auto* h = controller ? controller->Hint() : HintController::Live()) h->ResetTimer();
    // The place the find landed on gives way to it.
    for (const auto& place : targetItems) {
        auto* condition = place ? place->GetComponent<GameControllerKit::DragConditionBase>() : nullptr;
        if (condition && condition->itemInSlot && condition->itemInSlot->GetSceneObject() == find)
            if (auto* sprite = place->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
    }
    // The find leaves the lists before Removing starts, so ExistItems there speaks only of the
    // finds that remain.
    if (auto* bar = sideBarController.Get()) bar->Remove(find);
    StartRoutine(Removing(engine::Ref<engine::SceneObject>(find)));
}

engine::Routine GameStage2Controller::Removing(engine::Ref<engine::SceneObject>)
{
    // The routine holds its own share of the flag that OnGameDestroy sets, and checks it after the
    // wait, before laying out or ending anything.
    auto cancelled = _tcs;
    while (sideBarController && sideBarController->CurrentDrag()) co_yield nullptr;
    if (*cancelled) co_return;
    if (sideBarController && sideBarController->ExistItems()) NextIteration();
    else EndGameHandler();
}

void GameStage2Controller::EndGameHandler()
{
    // Two Removing routines can both get here: if the last find is already being dragged when the
    // one before it lands, both wait and then see an empty bar. The closing voice must run only
    // once.
    if (isFinish) return;
    isFinish = true;
    StartRoutine(Ending());
}

engine::Routine GameStage2Controller::Ending()
{
    while (controller && controller->IsPlayingSound()) co_yield nullptr;
    // Comes after the wait because the end of a task voice shows the repeat button again.
    GameEventManager::TriggerHideButtonRepetition();
    co_await AudioClipExtensions::PlaySoundAsync(game2OutroSound, 1, false);
    co_await engine::WaitForSeconds{1.0f};
    // Set before the event goes out, so a listener that asks Finished() already gets true.
    _finished = true;
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::TelmarCompany_archeology_0bd998c2
