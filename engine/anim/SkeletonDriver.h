#pragma once
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAtlas.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// What the world skeleton and the interface skeleton graphic share, whatever component they
// are: skeleton data and the atlas of its images, the posed skeleton and the animation state
// that drives it, stepped with the frame's time (scaled, or unscaled when asked) times
// TimeScale. Initialize builds them (on Awake when data is set); Initialize(true) rebuilds
// them, which drops the state's tracks and listeners.
class SkeletonDriver {
public:
    virtual ~SkeletonDriver();
    SkeletonDriver(const SkeletonDriver&) = delete;
    SkeletonDriver& operator=(const SkeletonDriver&) = delete;

    const SkeletonDataPtr& SkeletonDataAsset() const { return _data; }
    void SetSkeletonDataAsset(SkeletonDataPtr data) { _data = std::move(data); }
    // The images the renderer draws the attachments with; without one nothing is drawn.
    const SkeletonAtlasPtr& Atlas() const { return _atlas; }
    void SetAtlas(SkeletonAtlasPtr atlas) { _atlas = std::move(atlas); }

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

    // Advances the state by `delta` seconds (times TimeScale), poses and updates the skeleton.
    void Step(float delta);
    // Poses the skeleton from the state without advancing it.
    void ApplyState();

    // Image attachments in draw order, placed in the owner's local space, tinted with the
    // owner's colour.
    void GetDrawItems(std::vector<SkeletonDrawItem>& out) const;

    EventAccessor<SkeletonDriver*> OnRebuild() { return EventAccessor(_rebuild); }

    template <class V>
    void Fields(V& v)
    {
        v("skeletonDataAsset", _data)("atlas", _atlas)("initialSkinName", _initialSkinName)(
            "startingAnimation", _startingAnimation)("startingLoop", _startingLoop)("timeScale", _timeScale)(
            "initialFlipX", _initialFlipX)("initialFlipY", _initialFlipY)("unscaledTime", _unscaledTime)(
            "freeze", _freeze);
    }

protected:
    SkeletonDriver() = default;
    // For the owning component's Awake and Update.
    void AwakeSkeleton();
    void UpdateSkeleton();
    // The owner's name, for log lines.
    virtual std::string OwnerName() const = 0;
    // Multiplied into every drawn item.
    virtual engine::Color Tint() const { return engine::Color::White(); }

private:
    SkeletonDataPtr _data;
    SkeletonAtlasPtr _atlas;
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
    Event<SkeletonDriver*> _rebuild;
};

} // namespace engine
