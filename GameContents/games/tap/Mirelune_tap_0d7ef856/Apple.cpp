/*
 * Runs one apple through its life: Show arms it, then either a tap starts Pop or the countdown in
 * Update starts Hide. Both endings clear `isActive` before anything else, which shuts out further
 * taps and the countdown. Each closes by raising OnAppleFree, after which the same object can be
 * given a new skin and shown again.
 */
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/Apple.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6 {

using TappableKit::AudioMng;

namespace {
constexpr float kHideWait = 0.5f;

void PlayEffect(const engine::AudioClipPtr& clip)
{
    if (auto* audio = AudioMng::Instance()) audio->PlayClip(clip, 1);
}
} // namespace

engine::Vector2 Apple::GetSize()
{
    // The cast gives null for a transform without a rectangle. The size is then zero, and such an
    // apple blocks no point in AppleFactory::GetRandPos.
    if (!rect) rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect) return {0, 0};
    const auto r = rect->GetRect();
    return {r.width, r.height};
}

void Apple::SetSkin(const AppleSkin& skin)
{
    if (image) image->SetSprite(skin.sprite);
    rigboneState = skin.state;
    voice = skin.voice;
}

void Apple::OnPointerDown(engine::PointerEventData&)
{
    if (!isActive) return;
    StartRoutine(Pop());
}

void Apple::Update()
{
    if (!isActive) return;
    timer -= engine::Time::DeltaTime();
    if (timer < 0) StartRoutine(Hide());
}

engine::Routine Apple::Show()
{
    if (image) image->SetEnabled(true);
    if (anim && showClip) anim->Play(showClip);
    PlayEffect(showSound);
    isActive = true;
    timer = lifeTimer;
    // A reused apple may still hold its last pop on track 0, so the track is emptied before the
    // new life.
    if (skeletonAnimation && skeletonAnimation->GetAnimationState()) skeletonAnimation->GetAnimationState()->ClearTrack(0);
    co_yield nullptr;
}

engine::Routine Apple::Pop()
{
    isActive = false;
    if (image) image->SetEnabled(false);
    auto* rig = skeletonAnimation.Get();
    const engine::SkeletonClip* clip =
        rig && rig->GetSkeletonData() ? rig->GetSkeletonData()->FindAnimation(rigboneState) : nullptr;
    if (!popSounds.empty()) PlayEffect(popSounds[size_t(engine::Random::Range(0, int(popSounds.size())))]);
    if (clip && rig->GetAnimationState()) {
        // The flag is shared with the handlers, so it outlives this frame if they do. An
        // interrupted animation also ends the wait; otherwise the apple would never be freed.
        auto done = std::make_shared<bool>(false);
        auto entry = rig->GetAnimationState()->SetAnimation(0, clip, false);
        entry->OnComplete().Add([done](engine::TrackEntry*) { *done = true; });
        entry->OnInterrupt().Add([done](engine::TrackEntry*) { *done = true; });
        while (!*done) co_yield nullptr;
    } else {
        engine::Log::Warning("[Apple] " + GetSceneObject()->Name() + " has no pop animation \"" + rigboneState + "\"");
    }
    if (auto* audio = AudioMng::Instance()) StartRoutine(audio->PlayVoice(voice, 1));
    // The tap is raised before the release, so the factory's listeners count the apple before it
    // goes back to the free list.
    OnAppleTap.Raise();
    OnAppleFree.Raise(this);
}

engine::Routine Apple::Hide()
{
    isActive = false;
    if (anim && hideClip) anim->Play(hideClip);
    PlayEffect(hideSound);
    // The pause leaves the hide clip half a second before the factory moves the apple away.
    co_await engine::WaitForSeconds{kHideWait};
    OnAppleFree.Raise(this);
}

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6
