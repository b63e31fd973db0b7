/*
 * Turns pointer events on a skeleton graphic into a slot highlight, a tap animation, a sound and a
 * click event. Start keeps the graphic and the slot's designed colour and then makes the slot
 * transparent; press and release switch between the two. A tap puts the start animation on the tap
 * track and adds a completion listener, which removes itself when that animation completes and
 * loops the end animation on the idle track.
 */
#include "shell/learningpath/UIClickPlayRigboneAnimation.h"

#include "apptoolkit/sound/AudioManager.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Velmora {

namespace {

// Rounded to the nearest byte, halves to even.
std::uint8_t RigboneColorByte(float channel)
{
    // For example 0.5 gives 127.5, which becomes 128, the even neighbour. Clamping comes first
    // because converting a float outside the byte's range is undefined.
    return std::uint8_t(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

void UIClickPlayRigboneAnimation::Start()
{
    _rigVisual = GetSceneObject()->GetComponent<engine::SkeletonGraphic>();
    if (!highlighted || nameSlotHighlighted.empty()) return;
    // The slot is looked up again each time: the skeleton may be rebuilt.
    _hasHighlight = true;
    // HighlightSlot returns null while _hasHighlight is false, so the flag is raised before the
    // lookup and taken back when the slot is missing.
    engine::Slot* slot = HighlightSlot();
    if (!slot) {
        _hasHighlight = false;
        return;
    }
    engine::Color c = slot->Color();
    _slotColorNormal = engine::Color32(RigboneColorByte(c.r), RigboneColorByte(c.g), RigboneColorByte(c.b),
                                       RigboneColorByte(c.a));
    slot->SetColor(engine::Color(0, 0, 0, 0));
}

void UIClickPlayRigboneAnimation::OnDestroy()
{
    if (!_listening || !_rigVisual || !_rigVisual->IsAlive()) return;
    if (auto* state = _rigVisual->GetAnimationState())
        state->OnComplete().Remove(this, &UIClickPlayRigboneAnimation::FinishAnimation);
    _listening = false;
}

engine::Slot* UIClickPlayRigboneAnimation::HighlightSlot() const
{
    if (!_hasHighlight || !_rigVisual || !_rigVisual->GetSkeleton()) return nullptr;
    return _rigVisual->GetSkeleton()->FindSlot(nameSlotHighlighted);
}

void UIClickPlayRigboneAnimation::SetHighlight(bool on)
{
    if (!highlighted) return;
    if (engine::Slot* slot = HighlightSlot()) slot->SetColor(on ? engine::Color(_slotColorNormal) : engine::Color(0, 0, 0, 0));
}

void UIClickPlayRigboneAnimation::SetState(bool isSelect) { SetHighlight(isSelect); }

void UIClickPlayRigboneAnimation::OnPointerDown(engine::PointerEventData&) { SetHighlight(true); }

void UIClickPlayRigboneAnimation::OnPointerUp(engine::PointerEventData&) { SetHighlight(false); }

void UIClickPlayRigboneAnimation::OnPointerClick(engine::PointerEventData&)
{
    engine::AnimationState* state = _rigVisual ? _rigVisual->GetAnimationState() : nullptr;
    const engine::SkeletonClip* playing = nullptr;
    if (state) {
        auto current = state->GetCurrent(tapTrackIndex);
        if (current && current->Animation() && !current->IsEmptyAnimation()) playing = current->Animation();
    }
    if (playing) {
        KernUtils::SoundManager::Audio::AudioManager::Click();
        engine::Log::Info(playing->Name());
    }
    // While the start animation is current on the tap track, another tap neither restarts it nor
    // plays clickSfx, yet onClick still fires. With no start animation set, the sound plays alone.
    if (!startAnim.empty() && (!playing || playing->Name() != startAnim)) {
        const engine::SkeletonData* data = _rigVisual ? _rigVisual->GetSkeletonData() : nullptr;
        const engine::SkeletonClip* clip = data ? data->FindAnimation(startAnim) : nullptr;
        if (state && clip && clip->Duration() > ShortestTapAnimation) {
            state->SetAnimation(tapTrackIndex, startAnim, false);
            // The listener stays until the start animation completes, so a tap that starts it
            // again before then must not add a second one.
            if (!_listening) {
                state->OnComplete().Add(this, &UIClickPlayRigboneAnimation::FinishAnimation);
                _listening = true;
            }
        } else {
            engine::Log::Info("TAPPPING");
        }
        if (clickSfx) engine::SoundManager::PlaySound(clickSfx);
    } else if (startAnim.empty() && clickSfx) {
        engine::SoundManager::PlaySound(clickSfx);
    }
    onClick.Invoke();
}

void UIClickPlayRigboneAnimation::FinishAnimation(engine::TrackEntry* entry)
{
    // Completions of other animations on the same state arrive here too; they are skipped by name
    // and the listener stays in place.
    if (!entry || !entry->Animation() || entry->Animation()->Name() != startAnim) return;
    if (auto* state = _rigVisual ? _rigVisual->GetAnimationState() : nullptr) {
        state->OnComplete().Remove(this, &UIClickPlayRigboneAnimation::FinishAnimation);
        _listening = false;
        if (!endAnim.empty()) state->SetAnimation(idleTrackIndex, endAnim, true);
    }
}

} // namespace Velmora
