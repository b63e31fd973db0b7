#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

class Engine;
namespace detail {
class TweenCore;
class TweenLane;
} // namespace detail

// What new tweens start with.
struct TweenDefaults {
    Ease ease = Ease::OutQuad;
    float easeParam = 0;
    float easePeriod = 0;
    bool autoKill = true;
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Normal;
    bool unscaled = false;
};

// The engine service that keeps the running tweens and steps them on the frame thread:
// normal tweens in FramePhase::Tweens, late ones in FramePhase::LateUpdate, fixed ones in
// FramePhase::FixedUpdate (once per fixed step), each on scaled or unscaled time. Tweens made
// during a step start moving on the next one. Reach it through Engine::Service<TweenManager>()
// or TweenManager::Instance(); game code normally uses Tweens and the DO... shortcuts.
// Each update type's tweens are kept in lanes by kind (detail::TweenLane), stepped in the
// order the tweens were added whatever lane holds them.
class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current engine's manager, made on first use; null when no engine exists.
    static TweenManager* Instance();

    TweenDefaults defaults;
    // Multiplies every tween's time, scaled or not.
    float timeScale = 1;

    // Takes a new tween (with defaults applied by its maker); false off the frame thread.
    bool Add(const std::shared_ptr<detail::TweenCore>& core);
    // A tween moved into a sequence: the sequence steps it from now on.
    void Detach(detail::TweenCore* core);
    // A tween changed its update type: it moves to that list before the next step.
    void MarkDirty() { _dirty = true; }
    // One step of the tweens of `type`; dt is the scaled and unscaledDt the unscaled time.
    void Step(UpdateType type, double dt, double unscaledDt);

    // The live tweens that are not inside a sequence.
    std::vector<std::shared_ptr<detail::TweenCore>> Snapshot() const;
    int ActiveCount() const;
    int PlayingCount() const;
    bool OnFrameThread() const { return std::this_thread::get_id() == _thread; }

private:
    void Compact();
    void Place(std::shared_ptr<detail::TweenCore> core);
    // Calls f(core) for every tween held, each update type's in the order they were added.
    template <class F>
    void Visit(F&& f) const;

    Engine& _engine;
    std::vector<std::unique_ptr<detail::TweenLane>> _lanes[4]; // by UpdateType, then by lane kind
    uint64_t _nextOrder = 0;
    int _hooks[3] = {0, 0, 0};
    int _depth = 0;
    bool _dirty = false;
    bool _closing = false;
    std::thread::id _thread;
};

} // namespace engine
