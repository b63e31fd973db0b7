#pragma once
#include "GameContents/kits/lantorix_kit/CatchingScene.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/lantorix_kit/SkyTapGame.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Slider.h"

#include <string>
#include <vector>

namespace engine {
class TrackEntry;
}

// What the tap-to-catch scenes (the chameleon's bugs, the panda's notes) are made of: the mascot
// that hears its skeleton, the flyer that is tapped or flies home, the spawner that keeps every
// slot filled and the bar the taps fill.
namespace GameContents::LantorixKit::CatchParts {

// A mascot's hearing of its skeleton's finished entries, from its Start to its OnDestroy.
template <class Owner>
class RigCompletions {
public:
    using Handler = void (Owner::*)(engine::TrackEntry*);
    RigCompletions(Owner* owner, Handler handler) : _owner(owner), _handler(handler) {}

    void Listen(engine::SkeletonGraphic* rig)
    {
        if (auto* state = rig ? rig->GetAnimationState() : nullptr) {
            state->OnComplete().Add(_owner, _handler);
            _listening = true;
        }
    }
    void Stop(engine::SkeletonGraphic* rig)
    {
        if (!_listening) return;
        if (auto* state = rig ? rig->GetAnimationState() : nullptr) state->OnComplete().Remove(_owner, _handler);
        _listening = false;
    }

private:
    Owner* _owner;
    Handler _handler;
    bool _listening = false;
};

// One flyer: it joins its slot, flies in, and once tapped leaves by its own way out; when the
// spawner calls the end, one not tapped flies home and is gone. Either way its slot is filled
// again.
template <class Spawner>
class Flyer : public engine::Behaviour {
public:
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<Spawner> _spawner;
    engine::Ref<engine::Transform> _endPos;
    int _slot = 0;

    void Tap()
    {
        if (_tapped) return;
        _tapped = true;
        if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(false);
        Tapped();
        StartRoutine(MoveToEnd());
    }
    void OnFinish()
    {
        if (_tapped) return;
        engine::Ref<Flyer> self = this;
        LantorixKit::CatchingScene::FlyHome(this, _endPos.Get(), [self] {
            if (auto* flyer = self.Get()) flyer->Gone();
        });
    }
    // The way out after a tap.
    virtual engine::Routine MoveToEnd() = 0;

protected:
    void Start() override
    {
        if (auto* button = GetComponent<engine::Button>()) button->OnClick().AddListener(this, &Flyer::Tap);
    }
    void OnDisable() override
    {
        if (_subscribed)
            if (auto* spawner = _spawner.Get()) spawner->finish().Remove(this, &Flyer::OnFinish);
        _subscribed = false;
    }

    // Takes slot `slot`, hears the spawner's call to leave, and comes back to `end` at the end.
    void Join(engine::GraphicRaycaster* raycaster, Spawner* spawner, engine::Transform* end, int slot)
    {
        _graphicRaycaster = raycaster;
        _spawner = spawner;
        _endPos = end;
        _slot = slot;
        if (spawner && !_subscribed) {
            spawner->finish().Add(this, &Flyer::OnFinish);
            _subscribed = true;
        }
    }
    // Flies to `target` in 1 s; Arrived once there.
    void FlyIn(engine::Transform* target)
    {
        if (!target) return;
        engine::Ref<Flyer> self = this;
        engine::DOMove(GetTransform(), target->Position(), 1.0f).OnComplete([self] {
            if (auto* flyer = self.Get()) flyer->Arrived();
        });
    }
    // Hidden, its slot filled again, then gone.
    void Gone()
    {
        GetSceneObject()->SetActive(false);
        Refill();
        Silence();
        engine::Object::Destroy(GetSceneObject());
    }

    // The flyer's own part of a tap, after the ray caster is off.
    virtual void Tapped() = 0;
    virtual void Arrived() = 0;
    // Asks the spawner for a new flyer in this slot.
    virtual void Refill() = 0;
    virtual void Silence() {}

private:
    bool _subscribed = false;
    bool _tapped = false;
};

// Keeps the slots filled: one flyer per spawn point at the start, `delay` apart, and a new one
// whenever one is gone; once the game wants no more, the call to leave instead.
template <class Game, class Piece>
class FlyerSpawner : public engine::Behaviour {
public:
    engine::Ref<Game> _gameScController;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    float delay = 0.5f;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;

    // The call to leave, heard by every flyer on screen.
    engine::EventAccessor<> finish() { return engine::EventAccessor(_finish); }
    int Spawned() const { return _spawned; }

protected:
    // True, with the call to leave, once the game wants no more flyers.
    bool NoMore()
    {
        auto* game = _gameScController.Get();
        if (!game || !game->cantSpawn) return false;
        _finish.Raise();
        return true;
    }
    // A copy of `blueprint` at slot `i`'s spawn point, put under `parent` keeping those numbers as
    // its local coordinates; null (logged as `who`, for a `what`) without either.
    Piece* MakeFor(int i, Piece* blueprint, engine::Transform* parent, const std::string& who, const std::string& what)
    {
        auto* from = ClipAt(spawnPoints, i).Get();
        if (!from || !blueprint) {
            engine::Log::Warning("[" + who + "] no spawn point or " + what + " template for slot " + std::to_string(i));
            return nullptr;
        }
        auto* piece = LantorixKit::CatchingScene::MakeAt(blueprint, from, parent, false);
        if (piece) ++_spawned;
        return piece;
    }

private:
    engine::Event<> _finish;
    int _spawned = 0;
};

// The bar the taps fill: it slides in once the task has been heard, and the flyers start; every
// tap steps it and stops the hand, which counts again unless the bar is full; full, it slides out,
// no more flyers come and the scene ends its own way.
class TapBar : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> _slider;
    std::vector<engine::Ref<engine::Transform>> sliderPoses;
    bool cantSpawn = false;

    void ShowOrHideSlider(int i)
    {
        engine::Ref<TapBar> self = this;
        LantorixKit::CatchingScene::MoveBar(_slider.Get(), ClipAt(sliderPoses, i).Get(), [self, i] {
            auto* game = self.Get();
            if (game && i == 0) game->StartSpawning();
        });
    }

protected:
    void StepBar(float step)
    {
        if (auto* hand = Hand()) hand->DontNeedShowHelp();
        engine::Ref<TapBar> self = this;
        LantorixKit::CatchingScene::StepBar(_slider, step, 0.2f, [self](bool full) {
            auto* game = self.Get();
            if (!game) return;
            if (full) {
                if (game->_ending) return;
                game->_ending = true;
                game->cantSpawn = true;
                game->ShowOrHideSlider(1);
                game->Finish();
                return;
            }
            if (auto* hand = game->Hand()) hand->StartCount();
        });
    }

    virtual LantorixKit::PointingHand* Hand() const = 0;
    virtual void StartSpawning() = 0;
    // What a full bar starts once it slides out.
    virtual void Finish() = 0;

private:
    bool _ending = false;
};

} // namespace GameContents::LantorixKit::CatchParts
