/*
 * Builds a posed skeleton and its animation state from shared data, then advances the state,
 * applies it and refreshes world transforms on each step. Drawing only reads the last computed
 * pose, so it needs no step of its own.
 */
#include "engine/anim/SkeletonDriver.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

SkeletonDriver::~SkeletonDriver() = default;

void SkeletonDriver::AwakeSkeleton()
{
    if (_data) Initialize(false);
}

void SkeletonDriver::UpdateSkeleton()
{
    if (!IsValid() || _freeze) return;
    Step(_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void SkeletonDriver::Initialize(bool overwrite)
{
    if (IsValid() && !overwrite) return;
    if (!_data) {
        Log::Warning("Skeleton on '" + OwnerName() + "' has no skeleton data to initialise");
        return;
    }
    // Existing objects are reset in place, so pointers handed out by GetSkeleton and
    // GetAnimationState survive a rebuild.
    if (_skeleton) _skeleton->Rebuild(_data);
    else _skeleton = std::make_unique<Skeleton>(_data);
    if (_state) _state->Reset(_data);
    else _state = std::make_unique<AnimationState>(_data);

    if (!_initialSkinName.empty() && _initialSkinName != "default" && _skeleton->SetSkin(_initialSkinName))
        _skeleton->SetSlotsToSetupPose();
    _skeleton->SetFlipX(_initialFlipX);
    _skeleton->SetFlipY(_initialFlipY);
    if (!_startingAnimation.empty()) _state->SetAnimation(0, _startingAnimation, _startingLoop);
    // Posing here lets rebuild listeners and the first draw see the starting animation, even while
    // frozen.
    ApplyState();
    _rebuild.Raise(this);
}

void SkeletonDriver::ApplyState()
{
    if (!_skeleton) return;
    _state->Apply(*_skeleton);
    _skeleton->UpdateWorldTransform();
}

void SkeletonDriver::Step(float delta)
{
    if (!_skeleton) return;
    // With a time scale of 0.5, a delta of 0.02 advances the state by 0.01.
    _state->Update(delta * _timeScale);
    if (_skeleton) ApplyState(); // listeners may have rebuilt it
}

void SkeletonDriver::GetDrawItems(std::vector<SkeletonDrawItem>& out) const
{
    out.clear();
    if (!_skeleton) return;
    _skeleton->GetDrawItems(out);
    engine::Color tint = Tint();
    // Multiplying by white changes nothing, so the loop is skipped.
    if (tint == engine::Color::White()) return;
    for (auto& item : out) item.color = item.color * tint;
}

} // namespace engine
