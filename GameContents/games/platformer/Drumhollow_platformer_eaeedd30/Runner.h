/*
 * Describes an endless runner as a loop between a controller, a scrolling world and the objects it
 * spawns. The mover shifts the item slots each frame and reports a slot that reached the end; the
 * controller fills that slot with a group from its creator, and the group's collectables point
 * back at the controller. A touch by the tagged character changes the controller's counters or
 * shield, and the changes go out through listener interfaces to the bar, the score, the tap area,
 * the mover and the curtain. Listeners are gathered once at the start, so they must already stand
 * under the game's root by then.
 */
#pragma once
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/runner/GameLogicElement.h"

#include "engine/async/CancellationToken.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Sprite.h"
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
class Transform;
} // namespace engine

namespace GameContents::Drumhollow_platformer_eaeedd30 {

// Named early because collectables and the creator refer back to the controller, while the
// controller holds an ItemsCreator by value and so needs that type complete first.
class PlatformerController;

// What the game tells the objects under its root.
class IProgressListener {
public:
    virtual ~IProgressListener() = default;
    // The value is the running total of items, not the part of the bar: after 45 items listeners
    // get 45. It is also sent after a lost life, with the total unchanged.
    virtual void UpdateProgress(int value) = 0;
};
class IListenLifeWaste {
public:
    virtual ~IListenLifeWaste() = default;
    // The value is the count left after the loss, so the first hit out of 5 lives sends 4.
    virtual void LifeWasted(int value) = 0;
};
class IListenLifeAdded {
public:
    virtual ~IListenLifeAdded() = default;
    // The value is the new total, not the amount added; a restart sends 5, not a difference from
    // the old count.
    virtual void LifeAdded(int value) = 0;
};
class IListenLivesOver {
public:
    virtual ~IListenLivesOver() = default;
    virtual void LivesAreOver() = 0;
};
class IListenStartGame {
public:
    virtual ~IListenStartGame() = default;
    // Sent at the first start and again at the start that follows each restart, so a handler must
    // cope with being called more than once.
    virtual void GameStarted() = 0;
};
class IListenRestart {
public:
    virtual ~IListenRestart() = default;
    // Comes about five seconds after the last life is lost and about one second before the next
    // GameStarted.
    virtual void GameRestarted() = 0;
};

// The listeners found under a root once, when the run begins; a listener destroyed since is
// passed over.
class ListenersFinder {
public:
    // The interface pointer cannot tell whether its object still exists, so each entry pairs it
    // with a Ref to the component, which turns false once that is destroyed.
    template <class T>
    using List = std::vector<std::pair<engine::Ref<engine::Component>, T*>>;

    // Leaves all the lists empty, so relaying through a default-made finder reaches nobody.
    ListenersFinder() = default;
    explicit ListenersFinder(engine::Transform* root);

    void UpdateProgress(int value);
    void LifeWasted(int value);
    void LifeAdded(int value);
    void LivesAreOver();
    void GameStarted();
    void GameRestarted();

    List<IProgressListener> progressListener_s;
    List<IListenLifeWaste> listenLifeWaste_s;
    List<IListenLifeAdded> listenLifeAdded_s;
    List<IListenLivesOver> listenLivesOver_s;
    List<IListenStartGame> listenStartGames_s;
    List<IListenRestart> listenRestart_s;

private:
    template <class T, class F>
    static void Each(const List<T>& list, F call)
    {
        // Walks a copy, so a callback that changes the member list cannot invalidate the
        // iteration. The Ref is tested just before each call, which also skips a listener
        // destroyed by an earlier one in the same pass.
        for (const auto& [component, listener] : List<T>(list))
            if (component) call(listener);
    }
};

// A collectable on a trigger: the character's touch applies its effect, then it fades away.
class AbstractCollectable : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    engine::Ref<engine::Graphic> view;
    engine::Ref<PlatformerController> _controller;

    // Gives the visitor each field under a string name. The controller is left out because Init
    // supplies it at run time.
    template <class V>
    void Fields(V& v)
    {
        v("view", view);
    }

    void Init(PlatformerController* controller) { _controller = controller; }
    virtual void Action() = 0;
    // Reacts only to a collider whose object carries a PlayerTag. The effect comes at once, while
    // the object itself goes a little later, after the fade.
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Awake() override;
};

class ItemCollectable : public AbstractCollectable {
public:
    engine::Ref<engine::Image> imageView;

    // A template cannot be virtual, so this one hides the base's version and has to call it;
    // without that call "view" would not reach the visitor.
    template <class V>
    void Fields(V& v)
    {
        AbstractCollectable::Fields(v);
        v("imageView", imageView);
    }

    void Action() override;
    void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);

protected:
    void Awake() override;
};

class ObstacleCollectable : public AbstractCollectable {
public:
    void Action() override;
};

class SpeedCollectable : public AbstractCollectable {
public:
    void Action() override;
};

// The root of one group of collectables; all its items may share one drawn picture.
class CollectablesHolder : public engine::Behaviour {
public:
    std::vector<engine::Ref<AbstractCollectable>> collectables;
    bool setSprite = false;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    // Not passed to the visitor, unlike the list of sprites above it: this is state of the running
    // holder, not a setting.
    std::shared_ptr<engine::Sprite> sprite;

    template <class V>
    void Fields(V& v)
    {
        v("collectables", collectables)("setSprite", setSprite)("sprites", sprites);
    }

    // Passes the controller on to the group's collectables, which need it to apply their effects.
    void Init(PlatformerController* controller);

protected:
    void Awake() override;

private:
    void Collect();
};

// Spawns the groups in shuffled passes over the templates.
class ICreator {
public:
    virtual ~ICreator() = default;
    virtual void Init(PlatformerController* controller) = 0;
    virtual engine::SceneObject* Instantiate(engine::Transform* parent) = 0;
};

class ItemsCreator : public ICreator {
public:
    // Templates may be kept inactive; a copy spawned into an active slot is active all the same.
    std::vector<engine::Ref<CollectablesHolder>> blueprints;
    std::vector<int> indeces;
    int i = -1;
    engine::Ref<PlatformerController> _controller;

    template <class V>
    void Fields(V& v)
    {
        v("blueprints", blueprints);
    }

    void Init(PlatformerController* controller) override { _controller = controller; }
    // Null (logged) without templates.
    engine::SceneObject* Instantiate(engine::Transform* parent) override;
};

// Scrolls the backgrounds and the item slots from the start position to the end one at a
// fixed distance a frame, wrapping around; it pins the frame rate while it is enabled.
class WorldMover : public engine::Behaviour, public IListenStartGame, public IListenLivesOver, public IListenRestart {
public:
    float speedSize = 15;
    float duration = 1;
    float endPosition = 0;
    float startPosition = 0;
    float speedupTime = 5;
    std::vector<engine::Ref<engine::RectTransform>> backgrounds;
    std::vector<engine::Ref<engine::RectTransform>> items;
    std::vector<float> backgroundsStartX;
    std::vector<float> itemsStartX;
    // Distance per frame, not per second: 14 at 60 frames a second is 840 units a second. At
    // another frame rate the world would move at another pace, hence the pinned rate.
    float currentSpeed = 0;
    float currentSpeedUpTime = 0;
    // Distance scrolled since the run began. It grows by currentSpeed each frame while positions
    // fall, and a restart begins it anew.
    float currentX = 0;
    float startX = 0;
    // Carries the slot that reached the end, so the receiver knows where to put the next group.
    engine::Event<engine::RectTransform*> OnItemAtEnd;

    template <class V>
    void Fields(V& v)
    {
        v("duration", duration)("endPosition", endPosition)("startPosition", startPosition)("speedupTime", speedupTime)(
            "backgrounds", backgrounds)("items", items);
    }

    // Ends a scroll still running before beginning its own; two at once would move the world twice
    // a frame.
    void GameStarted() override;
    void LivesAreOver() override;
    void GameRestarted() override;
    // A boost taken during another restarts the period. The replaced boost does not end the
    // shield; only the newest one does.
    void SpeedUp(std::function<void()> onStart, std::function<void()> onEnd);
    engine::Tween SpeedTo(float value);
    void AddListenerOnItemAtEnd(std::function<void(engine::RectTransform*)> callback);
    // The scroll routines running now (more than one only if a restart overlapped another).
    int RunningScrolls() const { return _scrolls; }

protected:
    void OnEnable() override;
    // Gives back the frame rate found on enabling: if the application ran at 30 before the pin to
    // 60, it returns to 30.
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Scroll(engine::CancellationToken token);
    engine::Routine Boost(engine::CancellationToken token, std::function<void()> onStart, std::function<void()> onEnd);
    void Place(std::vector<engine::Ref<engine::RectTransform>>& list, const std::vector<float>& startXs, bool slots);
    engine::CancellationTokenSource tokenSource;
    engine::CancellationTokenSource secondTokenSource;
    engine::Tween _speedTween;
    int _scrolls = 0;
    int _frameRateBefore = 0;
    bool _pinned = false;
};

// The runner's step: it starts the run and never completes, so the game never finishes by
// itself.
class PlatformerController : public Toolkit::GameLogicElement {
public:
    engine::Ref<engine::Transform> gameRoot;
    ItemsCreator itemsCreator;
    engine::Ref<WorldMover> worldMover;
    engine::Ref<Toolkit::DynamicAnimationController> character;
    ListenersFinder listeners;
    // Positions in the character's list of animations; -1 is the value until one is set.
    int shieldStart = -1, idle = -1, shieldIdle = -1, shieldEnd = -1, run = -1, clash = -1, clashNotWork = -1,
        unhappy = -1;
    engine::AudioClipPtr itemAudio, newLifeAudio, clashNotWorkAudioClip;
    bool isNeedIdle = true;
    // While true, an obstacle costs no life and tells the listeners nothing.
    bool hasShield = false;
    // May drop below zero: an obstacle hit while the world slows down after the last life takes it
    // from 0 to -1.
    int lifeCount = 5;
    int progress = 0;

    template <class V>
    void Fields(V& v)
    {
        v("gameRoot", gameRoot)("itemsCreator", itemsCreator)("worldMover", worldMover)("character", character)(
            "shieldStart", shieldStart)("idle", idle)("shieldIdle", shieldIdle)("shieldEnd", shieldEnd)("run", run)(
            "clash", clash)("clashNotWork", clashNotWork)("unhappy", unhappy)("itemAudio", itemAudio)(
            "newLifeAudio", newLifeAudio)("clashNotWorkAudioClip", clashNotWorkAudioClip)("isNeedIdle", isNeedIdle);
    }

    // Never completes, so it has to be started as a routine; waiting for its end would wait
    // forever.
    engine::Routine Init() override;
    void CollideWithItem();
    void CollideWithObstacle();
    void CollideWithSpeedup();
    // Adds one spawned group as a child of the given slot.
    void OnItemAtEnd(engine::RectTransform* slot);
    void End();

protected:
    void OnDestroy() override;

private:
    engine::Routine EndRoutine();
    void Play(int index);
    void PlayThen(int index, int queued);
};

// The bar of items towards the next life, and the life icon with its counter.
class ProgressBar : public engine::Behaviour, public IProgressListener, public IListenLifeWaste, public IListenLifeAdded {
public:
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Image> lifeImage;
    engine::Ref<engine::Text> lifeCounter;
    engine::Color color{1, 0, 0, 1};
    float endScale = 1.2f;
    float duration = 0.3f;

    template <class V>
    void Fields(V& v)
    {
        v("progressImage", progressImage)("lifeImage", lifeImage)("lifeCounter", lifeCounter)("color", color)(
            "endScale", endScale)("duration", duration);
    }

    // Fills by the remainder towards the next life: 45 items give 15 of 30, so 0.5, and the 30th
    // item empties the bar again.
    void UpdateProgress(int value) override;
    void LifeWasted(int value) override;
    void LifeAdded(int value) override;
};

class Score : public engine::Behaviour, public IProgressListener {
public:
    engine::Ref<engine::Text> scoreCounter;

    template <class V>
    void Fields(V& v)
    {
        v("scoreCounter", scoreCounter);
    }

    void UpdateProgress(int value) override;
};

// The area that takes the child's taps: each makes the character jump once it has landed.
class TapHandler : public engine::Behaviour,
                   public IListenLivesOver,
                   public IListenStartGame,
                   public engine::IPointerClickHandler {
public:
    // False until the game starts, during a jump and after the last life, so a tap cannot begin a
    // second jump in the air.
    bool canTap = false;
    engine::Ref<Toolkit::DynamicAnimationController> character;
    int jumpIndex = -1;
    int runIndex = -1;
    float height = 100;
    float duration = 0.6f;

    template <class V>
    void Fields(V& v)
    {
        v("character", character)("jumpIndex", jumpIndex)("runIndex", runIndex)("height", height)("duration", duration);
    }

    void Tap();
    void LivesAreOver() override { canTap = false; }
    void GameStarted() override;
    void OnPointerClick(engine::PointerEventData&) override { Tap(); }
};

// The curtain over the game while it restarts.
class Loader : public engine::Behaviour, public IListenStartGame, public IListenRestart {
public:
    engine::Ref<engine::Image> image;

    template <class V>
    void Fields(V& v)
    {
        v("image", image);
    }

    void GameStarted() override;
    void GameRestarted() override;
};

// Marks the character's collider: collectables react to it alone.
class PlayerTag : public engine::Behaviour {
public:
    // Empty because there is nothing to set, yet present so that a visitor can be applied to this
    // type like the others.
    template <class V>
    void Fields(V&)
    {
    }
};

class KernTester : public engine::Behaviour {
public:
    template <class V>
    void Fields(V&)
    {
    }
};

} // namespace GameContents::Drumhollow_platformer_eaeedd30
