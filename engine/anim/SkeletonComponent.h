#pragma once
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// What the world skeleton and the interface skeleton graphic share: skeleton data, the posed
// skeleton and the animation state that drives it, stepped in Update with the frame's time
// (scaled, or unscaled when asked) times TimeScale. Initialize builds them (on Awake when data
// is set); Initialize(true) rebuilds them, which drops the state's tracks and listeners.
class SkeletonComponent : public MonoBehaviour {
public:
    ~SkeletonComponent() override;

    const SkeletonDataPtr& SkeletonDataAsset() const { return _data; }
    void SetSkeletonDataAsset(SkeletonDataPtr data) { _data = std::move(data); }

    void Initialize(bool overwrite = false);
    bool IsValid() const { return _skeleton != nullptr; }
    Skeleton* GetSkeleton() const { return _skeleton.get(); }
    AnimationState* GetAnimationState() const { return _state.get(); }
    const SkeletonData* GetSkeletonData() const { return _data.get(); }

    const std::string& InitialSkinName() const { return _initialSkinName; }
    void SetInitialSkinName(std::string name) { _initialSkinName = std::move(name); }
    const std::string& StartingAnimation() const { return _startingAnimation; }
    void SetStartingAnimation(std::string name) { _startingAnimation = std::move(name); }
    bool StartingLoop() const { return _startingLoop; }
    void SetStartingLoop(bool loop) { _startingLoop = loop; }
    bool InitialFlipX() const { return _initialFlipX; }
    void SetInitialFlipX(bool flip) { _initialFlipX = flip; }
    bool InitialFlipY() const { return _initialFlipY; }
    void SetInitialFlipY(bool flip) { _initialFlipY = flip; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    bool UnscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
    // A frozen skeleton is not stepped.
    bool Freeze() const { return _freeze; }
    void SetFreeze(bool freeze) { _freeze = freeze; }

    // The colour the whole skeleton is tinted with (the skeleton's own, for a world skeleton).
    virtual engine::Color Color() const;
    virtual void SetColor(engine::Color color);

    // Advances the state by `delta` seconds (times TimeScale), poses and updates the skeleton.
    void Step(float delta);
    // Poses the skeleton from the state without advancing it.
    void ApplyState();

    // Image attachments in draw order, placed in this object's local space, tinted.
    void GetDrawItems(std::vector<SkeletonDrawItem>& out) const;

    EventAccessor<SkeletonComponent*> OnRebuild() { return EventAccessor(_rebuild); }

    template <class V>
    void Fields(V& v)
    {
        v("skeletonDataAsset", _data)("initialSkinName", _initialSkinName)("startingAnimation", _startingAnimation)(
            "startingLoop", _startingLoop)("timeScale", _timeScale)("initialFlipX", _initialFlipX)(
            "initialFlipY", _initialFlipY)("unscaledTime", _unscaledTime)("freeze", _freeze);
    }

protected:
    void Awake() override;
    void Update() override;
    virtual engine::Color Tint() const { return engine::Color::White(); }

private:
    SkeletonDataPtr _data;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    std::string _initialSkinName;
    std::string _startingAnimation;
    bool _startingLoop = false;
    bool _initialFlipX = false;
    bool _initialFlipY = false;
    float _timeScale = 1;
    bool _unscaledTime = false;
    bool _freeze = false;
    Event<SkeletonComponent*> _rebuild;
};

} // namespace engine
