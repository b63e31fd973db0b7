/*
 * Runs an endless runner as a loop of events: WorldMover scrolls backgrounds and item slots and
 * raises OnItemAtEnd for a slot about to wrap, and PlatformerController refills that slot through
 * ItemsCreator. Collectables touched by the player call back into the controller, which keeps
 * lives, progress and shield and passes changes on to the interfaces gathered by ListenersFinder.
 * Init has to gather the listeners and hook the slot event before it sends GameStarted, since
 * WorldMover begins scrolling on that call. When the lives run out the world glides to a halt, and
 * EndRoutine later resets the counts and sends GameStarted again.
 */
#include "GameContents/games/platformer/Drumhollow_platformer_eaeedd30/Runner.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/utilities/ArrayExtension.h"
#include "GameContents/kits/toolkit/utilities/TransformExtension.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <string>

namespace GameContents::Drumhollow_platformer_eaeedd30 {

namespace {
// The Ref stored beside the interface pointer gives a way to tell that the listener's component is
// gone.
template <class T>
void Gather(engine::SceneObject* obj, ListenersFinder::List<T>& into)
{
    for (auto& component : obj->Components())
        if (auto* listener = dynamic_cast<T*>(component.get()))
            into.emplace_back(engine::Ref<engine::Component>(component.get()), listener);
}

// Depth first, parents before children, active objects only.
void Walk(engine::Transform* t, ListenersFinder& finder)
{
    auto* obj = t->GetSceneObject();
    // An inactive object cuts off its whole subtree. Listeners inactive at this moment stay
    // unknown to the finder even if they are activated later.
    if (!obj->ActiveInHierarchy()) return;
    Gather(obj, finder.progressListener_s);
    Gather(obj, finder.listenLifeWaste_s);
    Gather(obj, finder.listenLifeAdded_s);
    Gather(obj, finder.listenLivesOver_s);
    Gather(obj, finder.listenStartGames_s);
    Gather(obj, finder.listenRestart_s);
    for (int k = 0; k < t->ChildCount(); ++k) Walk(t->GetChild(k), finder);
}
} // namespace

// Takes one snapshot of the tree; with a null root the lists stay empty and the calls below reach
// nobody.
ListenersFinder::ListenersFinder(engine::Transform* root)
{
    if (root) Walk(root, *this);
}

void ListenersFinder::UpdateProgress(int value)
{
    Each(progressListener_s, [value](IProgressListener* l) { l->UpdateProgress(value); });
}
void ListenersFinder::LifeWasted(int value)
{
    Each(listenLifeWaste_s, [value](IListenLifeWaste* l) { l->LifeWasted(value); });
}
void ListenersFinder::LifeAdded(int value)
{
    Each(listenLifeAdded_s, [value](IListenLifeAdded* l) { l->LifeAdded(value); });
}
void ListenersFinder::LivesAreOver()
{
    Each(listenLivesOver_s, [](IListenLivesOver* l) { l->LivesAreOver(); });
}
void ListenersFinder::GameStarted()
{
    Each(listenStartGames_s, [](IListenStartGame* l) { l->GameStarted(); });
}
void ListenersFinder::GameRestarted()
{
    Each(listenRestart_s, [](IListenRestart* l) { l->GameRestarted(); });
}

// --- collectables ---

void AbstractCollectable::Awake()
{
    if (!view) view = GetSceneObject()->GetComponent<engine::Graphic>();
}

void AbstractCollectable::OnTriggerEnter2D(engine::Collider2D* other)
{
    if (!other || !other->GetSceneObject()->GetComponent<PlayerTag>()) return;
    // Action runs controller and listener code, so this object may be gone when it returns; the
    // Ref tells before any member is read.
    engine::Ref<AbstractCollectable> self(this);
    Action();
    if (!self) return;
    auto* graphic = view.Get();
    if (!graphic) {
        engine::SceneObject::Destroy(GetSceneObject());
        return;
    }
    // The slot may be emptied during the 0.3 s fade, so the completion destroys the object only if
    // it still exists.
    engine::Ref<engine::SceneObject> obj(GetSceneObject());
    engine::DOFade(view, 0.0f, 0.3f).OnComplete([obj] {
        if (obj) engine::SceneObject::Destroy(obj.Get());
    });
}

void ItemCollectable::Awake()
{
    if (!imageView) imageView = GetSceneObject()->GetComponent<engine::Image>();
    // Set before the base Awake, which looks for a graphic only while view is still empty.
    if (imageView) view = imageView.Get();
    AbstractCollectable::Awake();
}

void ItemCollectable::Action()
{
    // Without a controller from CollectablesHolder::Init the touch counts for nothing, yet the
    // piece still disappears.
    if (auto* c = _controller.Get()) c->CollideWithItem();
}

void ItemCollectable::SetSprite(const std::shared_ptr<engine::Sprite>& sprite)
{
    // A copy set up before it first woke has not found its image yet.
    if (!imageView) imageView = GetSceneObject()->GetComponent<engine::Image>();
    auto* image = imageView.Get();
    if (!image) return;
    // The fade on touch works on view, so it has to follow the image found here.
    view = image;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

void ObstacleCollectable::Action()
{
    if (auto* c = _controller.Get()) c->CollideWithObstacle();
}

void SpeedCollectable::Action()
{
    if (auto* c = _controller.Get()) c->CollideWithSpeedup();
}

void CollectablesHolder::Awake()
{
    Collect();
}

// A scene that listed no collectables gets every one on the group's object and below it.
void CollectablesHolder::Collect()
{
    // Both Awake and Init come here, since a copied group may be set up before it wakes; a filled
    // list makes the later call do nothing.
    if (!collectables.empty()) return;
    for (auto* c : GetSceneObject()->GetComponentsInChildren<AbstractCollectable>(true)) collectables.emplace_back(c);
}

void CollectablesHolder::Init(PlatformerController* controller)
{
    Collect();
    // Picked once per Init, so all items of a group show the same sprite.
    if (setSprite && !sprites.empty()) sprite = Toolkit::ArrayExtension::RandomElement(sprites);
    for (auto& c : collectables) {
        auto* collectable = c.Get();
        if (!collectable) continue;
        if (setSprite)
            if (auto* item = dynamic_cast<ItemCollectable*>(collectable)) item->SetSprite(sprite);
        collectable->_controller = controller;
    }
}

// Deals templates like a shuffled deck: indeces holds the order and i the next position. With
// three templates in the order 2, 0, 1, the fourth call finds i == 3, reshuffles and starts over
// at position 0. Returns null when there are no templates or the drawn one is missing; a missing
// one still uses up its turn.
engine::SceneObject* ItemsCreator::Instantiate(engine::Transform* parent)
{
    const int count = int(blueprints.size());
    if (count == 0) {
        engine::Log::Warning("[ItemsCreator] no group templates: nothing spawned");
        return nullptr;
    }
    if (i < 0 || i >= count) {
        i = 0;
        if (indeces.size() != std::size_t(count))
            indeces = Toolkit::GameUtility::CreatingArrayWithShuffledIndices(count);
        else
            Toolkit::ArrayExtension::ShuffleElements(indeces);
    }
    auto* blueprint = blueprints[std::size_t(indeces[std::size_t(i)])].Get();
    ++i;
    if (!blueprint) {
        engine::Log::Warning("[ItemsCreator] a group template is missing: nothing spawned");
        return nullptr;
    }
    auto* copy = engine::Instantiate(blueprint->GetSceneObject());
    // Controller and sprite are handed over before the SetActive below, so pieces of an inactive
    // template are ready before they can be touched.
    if (auto* holder = copy->GetComponent<CollectablesHolder>()) holder->Init(_controller.Get());
    if (parent) {
        copy->GetTransform()->SetParent(parent, true);
        copy->GetTransform()->SetLocalScale({1, 1, 1});
        copy->GetTransform()->SetLocalPosition({0, 0, 0});
        copy->SetActive(true);
    }
    return copy;
}

// --- the world ---

void WorldMover::OnEnable()
{
    // The app's rate is remembered only while not pinned; a repeated enable would otherwise store
    // the runner's own 60 as the rate to restore.
    if (!_pinned) _frameRateBefore = engine::Application::TargetFrameRate();
    _pinned = true;
    engine::Application::SetTargetFrameRate(60);
    const int rate = engine::Application::TargetFrameRate();
    // Speed is counted per frame, so 840 units a second become 14 at 60 frames and 28 at 30.
    speedSize = rate > 0 ? 840.0f / float(rate) : 14.0f;
}

void WorldMover::OnDisable()
{
    // Disabling drops every subscriber; after enabling again, slots are refilled only once someone
    // subscribes anew.
    OnItemAtEnd.Clear();
    // The app's own rate comes back once the runner is gone.
    if (_pinned) engine::Application::SetTargetFrameRate(_frameRateBefore);
    _pinned = false;
}

void WorldMover::OnDestroy()
{
    // The flag lets the rate be restored once, whichever of OnDisable and OnDestroy comes first.
    if (_pinned) engine::Application::SetTargetFrameRate(_frameRateBefore);
    _pinned = false;
    tokenSource.Cancel();
    secondTokenSource.Cancel();
    if (_speedTween) _speedTween.Kill();
}

void WorldMover::GameStarted()
{
    // The first start records each element's x; later starts put the elements back there, so each
    // round begins from the same layout. A missing element records 0 to keep both lists' indexes
    // aligned.
    auto record = [](std::vector<engine::Ref<engine::RectTransform>>& list, std::vector<float>& startXs) {
        if (!startXs.empty()) {
            for (std::size_t k = 0; k < list.size() && k < startXs.size(); ++k)
                if (auto* rect = list[k].Get()) rect->SetAnchoredPosition({startXs[k], rect->AnchoredPosition().y});
            return;
        }
        for (auto& element : list) startXs.push_back(element ? element->AnchoredPosition().x : 0.0f);
    };
    record(backgrounds, backgroundsStartX);
    record(items, itemsStartX);
    currentX = 0;
    // A start that overlaps a running scroll (a second restart) stops it first, so that the
    // world never moves twice a frame.
    tokenSource.Cancel();
    // A cancelled source stays cancelled, so the new loop needs a fresh one.
    tokenSource = engine::CancellationTokenSource();
    StartRoutine(Scroll(tokenSource.Token()));
    SpeedTo(speedSize);
}

// Derives each x from the total distance instead of stepping it, so elements keep their spacing.
// With startPosition 1000 and endPosition -1000, a recorded 300 at currentX 1900 gives fmod(2200,
// 2000) = 200 and x = 800. A negative sum keeps its sign in fmod, so such an element waits beyond
// startPosition.
void WorldMover::Place(std::vector<engine::Ref<engine::RectTransform>>& list, const std::vector<float>& startXs, bool slots)
{
    const float range = startPosition - endPosition;
    for (std::size_t k = 0; k < list.size() && k < startXs.size(); ++k) {
        auto* rect = list[k].Get();
        if (!rect) continue;
        // A zero range would make fmod return NaN; the offset is then 0.
        const float r = range != 0 ? std::fmod(currentX + startXs[k], range) : 0.0f;
        rect->SetAnchoredPosition({startPosition - r, rect->AnchoredPosition().y});
        // True when the next step would reach or pass the end. With the end at -1000 and speed 14,
        // a slot at -990 raises the event now and stands at the start side a frame later.
        if (slots && rect->AnchoredPosition().x <= endPosition + currentSpeed) OnItemAtEnd.Raise(rect);
    }
}

engine::Routine WorldMover::Scroll(engine::CancellationToken token)
{
    engine::Ref<WorldMover> self(this);
    ++_scrolls;
    while (self && !token.IsCancellationRequested()) {
        // Advances once per frame without delta time, which is why OnEnable pins the frame rate.
        currentX += currentSpeed;
        Place(backgrounds, backgroundsStartX, false);
        if (!self || token.IsCancellationRequested()) break;
        Place(items, itemsStartX, true);
        co_await engine::WaitForEndOfFrame{};
    }
    if (self) --_scrolls;
}

engine::Tween WorldMover::SpeedTo(float value)
{
    engine::Ref<WorldMover> self(this);
    // The tween begins at the present speed, so a change of pace eases in rather than jumps.
    _speedTween = engine::Tweens::To([self] { return self ? self->currentSpeed : 0.0f; },
                                     [self](float v) {
                                         if (self) self->currentSpeed = v;
                                     },
                                     value, duration);
    return _speedTween;
}

void WorldMover::LivesAreOver()
{
    engine::Ref<WorldMover> self(this);
    // The loop is cancelled only after the speed has reached 0. The completion cancels whichever
    // source is current then, so duration has to stay below the controller's 5 + 1 s pause before
    // the next start.
    SpeedTo(0).OnComplete([self] {
        if (self) self->tokenSource.Cancel();
    });
}

void WorldMover::GameRestarted()
{
    for (auto& slot : items)
        if (auto* rect = slot.Get()) Toolkit::TransformExtension::DestroyChildren(rect);
}

void WorldMover::SpeedUp(std::function<void()> onStart, std::function<void()> onEnd)
{
    secondTokenSource.Cancel();
    secondTokenSource = engine::CancellationTokenSource();
    StartRoutine(Boost(secondTokenSource.Token(), std::move(onStart), std::move(onEnd)));
}

engine::Routine WorldMover::Boost(engine::CancellationToken token, std::function<void()> onStart, std::function<void()> onEnd)
{
    engine::Ref<WorldMover> self(this);
    if (onStart) onStart();
    // onStart is outside code and may have destroyed the mover.
    if (!self) co_return;
    SpeedTo(1.5f * speedSize);
    while (!token.IsCancellationRequested() && currentSpeedUpTime < speedupTime) {
        engine::Log::Info(std::to_string(currentSpeedUpTime));
        currentSpeedUpTime += engine::Time::DeltaTime();
        co_yield nullptr;
        if (!self) co_return;
    }
    // The timer is shared by successive boosts; a cancelled one zeroes it on its way out, so its
    // used time is not charged to its successor.
    currentSpeedUpTime = 0;
    // A boost replaced by a newer one neither slows the world nor calls onEnd, so the shield stays
    // up across both.
    if (token.IsCancellationRequested()) co_return;
    SpeedTo(speedSize);
    if (onEnd) onEnd();
}

void WorldMover::AddListenerOnItemAtEnd(std::function<void(engine::RectTransform*)> callback)
{
    OnItemAtEnd.Add(std::move(callback));
}

// --- the controller ---

void PlatformerController::Play(int index)
{
    if (auto* c = character.Get()) c->SetAnimation(index, nullptr, 0);
}

void PlatformerController::PlayThen(int index, int queued)
{
    auto* c = character.Get();
    if (!c) return;
    c->SetAnimation(index, nullptr, 0);
    // A negative index means that nothing follows.
    if (queued >= 0) c->AddAnimation(queued, 0);
}

engine::Routine PlatformerController::Init()
{
    Play(run);
    listeners = ListenersFinder(gameRoot.Get());
    itemsCreator.Init(this);
    if (auto* mover = worldMover.Get()) {
        engine::Ref<PlatformerController> self(this);
        mover->AddListenerOnItemAtEnd([self](engine::RectTransform* slot) {
            if (self) self->OnItemAtEnd(slot);
        });
    }
    listeners.GameStarted();
    co_return;
}

void PlatformerController::OnItemAtEnd(engine::RectTransform* slot)
{
    // The slot is about to wrap, so its old group goes first and the new one travels in from the
    // start.
    if (slot) Toolkit::TransformExtension::DestroyChildren(slot);
    itemsCreator.Instantiate(slot);
}

void PlatformerController::CollideWithItem()
{
    Toolkit::GameUtility::PlayAudioClip2D(Context(), itemAudio);
    ++progress;
    listeners.UpdateProgress(progress);
    // Items 30, 60, 90 and so on each give a life; ProgressBar wraps at the same 30, so both
    // numbers must change together.
    if (progress % 30 == 0) {
        ++lifeCount;
        Toolkit::GameUtility::PlayAudioClip2D(Context(), newLifeAudio);
        listeners.LifeAdded(lifeCount);
    }
}

void PlatformerController::CollideWithObstacle()
{
    if (hasShield) {
        Toolkit::GameUtility::PlayAudioClip2D(Context(), clashNotWorkAudioClip);
        return;
    }
    --lifeCount;
    // Sent before the check below, so the display shows 0 lives before the end begins.
    listeners.LifeWasted(lifeCount);
    if (lifeCount < 1) {
        Play(unhappy);
        listeners.LivesAreOver();
        End();
        return;
    }
    PlayThen(clash, run);
    listeners.UpdateProgress(progress);
}

void PlatformerController::CollideWithSpeedup()
{
    auto* mover = worldMover.Get();
    // Without a mover there is no boost, and so no shield either.
    if (!mover) return;
    engine::Ref<PlatformerController> self(this);
    mover->SpeedUp(
        [self] {
            if (!self) return;
            self->PlayThen(self->shieldStart, self->shieldIdle);
            self->hasShield = true;
        },
        [self] {
            if (!self) return;
            self->Play(self->shieldEnd);
            self->hasShield = false;
        });
}

void PlatformerController::End()
{
    StartRoutine(EndRoutine());
}

engine::Routine PlatformerController::EndRoutine()
{
    engine::Ref<PlatformerController> self(this);
    co_await engine::WaitForSeconds{5};
    if (!self) co_return;
    listeners.GameRestarted();
    lifeCount = 5;
    progress = 0;
    listeners.UpdateProgress(0);
    // LifeAdded carries the total, not a difference, so it also serves to reset the display.
    listeners.LifeAdded(5);
    // Gives listeners time to finish their restart work, such as Loader's 0.2 s fade in, before
    // GameStarted reverses it.
    co_await engine::WaitForSeconds{1};
    if (!self) co_return;
    if (isNeedIdle) Play(idle);
    listeners.GameStarted();
    Play(run);
}

void PlatformerController::OnDestroy()
{
    // Clears all subscribers of the event, not just this controller's callback.
    if (auto* mover = worldMover.Get()) mover->OnItemAtEnd.Clear();
}

// --- interface listeners ---

void ProgressBar::UpdateProgress(int value)
{
    // Shows progress toward the next life: 45 items give 15 / 30 = 0.5, and 30 empties the bar
    // again.
    if (progressImage) engine::DOFillAmount(progressImage, float(value % 30) / 30.0f, duration);
}

void ProgressBar::LifeWasted(int value)
{
    if (auto* text = lifeCounter.Get()) text->SetText(std::to_string(value));
    if (!lifeImage) return;
    // The completion holds its own copies, so the image returns to white even if this bar is gone
    // by then.
    engine::Ref<engine::Image> image = lifeImage;
    const float d = duration;
    engine::DOColor(lifeImage, color, duration).SetEase(engine::Ease::OutBack).OnComplete([image, d] {
        if (image) engine::DOColor(image, engine::Color(1, 1, 1, 1), d);
    });
}

void ProgressBar::LifeAdded(int value)
{
    if (auto* text = lifeCounter.Get()) text->SetText(std::to_string(value));
    auto* image = lifeImage.Get();
    if (!image) return;
    engine::Ref<engine::Transform> t(image->GetTransform());
    const float d = duration;
    engine::DOScale(t.Get(), endScale, duration).SetEase(engine::Ease::OutBack).OnComplete([t, d] {
        if (t) engine::DOScale(t.Get(), 1.0f, d);
    });
}

void Score::UpdateProgress(int value)
{
    if (auto* text = scoreCounter.Get()) text->SetText(std::to_string(value));
}

void TapHandler::Tap()
{
    if (!canTap) return;
    auto* c = character.Get();
    if (!c) return;
    // Blocks further taps until the jump has landed, so the position read below is the resting
    // one.
    canTap = false;
    engine::Ref<TapHandler> self(this);
    auto* t = c->GetTransform();
    // Start and target are the same point, which makes this a hop on the spot.
    engine::DOLocalJump(t, t->LocalPosition(), height, 1, duration).OnComplete([self] {
        if (self) self->canTap = true;
    });
    c->SetAnimation(jumpIndex, nullptr, 0);
    if (runIndex >= 0) c->AddAnimation(runIndex, 0);
}

void TapHandler::GameStarted()
{
    // Also frees the handler if the last round ended before a jump completed.
    canTap = true;
    GetTransform()->SetAsLastSibling();
}

// The image covers the gap between rounds: it fades out here and back in on GameRestarted.
void Loader::GameStarted()
{
    if (image) engine::DOFade(image, 0.0f, 0.2f);
}

void Loader::GameRestarted()
{
    if (image) engine::DOFade(image, 1.0f, 0.2f);
}

} // namespace GameContents::Drumhollow_platformer_eaeedd30
