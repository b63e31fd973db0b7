/*
 * Supplies the shared steps from which the managers build their sequences. Subscribe connects a
 * zone's finish event to the virtual AffectZoneFinished and records the zone, so OnDestroy can
 * disconnect it later. The remaining helpers switch zones on, play animations and sounds, and find
 * the washed object, tolerating absent zones, rigs and sounds.
 */
#include "GameContents/kits/washing_kit/zones/AffectManagerBase.h"

#include "GameContents/kits/washing_kit/core/WashedObject.h"

#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"

namespace GameContents::WashingKit {

WashedObject* AffectManagerBase::Washed() const
{
    // An assigned object wins over the global instance; callers test the result for null.
    return _washedObject ? _washedObject.Get() : WashedObject::Inst();
}

void AffectManagerBase::PlayAnimation(int track, const std::string& name, std::function<void()> onComplete)
{
    auto* state = _rigVisual ? _rigVisual->GetAnimationState() : nullptr;
    auto entry = state ? state->SetAnimation(track, name, false) : nullptr;
    if (!entry) {
        engine::Log::Error("AffectManager: the washed object has no animation \"" + name + "\"");
        // Completion still runs, at once, so a missing animation does not stall the sequence.
        if (onComplete) onComplete();
        return;
    }
    if (onComplete) {
        // Shared by pointer so copies of the handler see one flag; it is set before the call, so
        // repeated completion events are ignored.
        auto once = std::make_shared<bool>(false);
        entry->OnComplete().Add([once, onComplete](engine::TrackEntry*) {
            if (*once) return;
            *once = true;
            onComplete();
        });
    }
}

void AffectManagerBase::PlayFinishSound()
{
    auto* sounds = LessonTemplate::Sounds::Inst();
    if (sounds && sounds->G) LessonTemplate::SoundManager::Play(sounds->G->FinishSound());
}

void AffectManagerBase::Subscribe(AffectZoneMain* zone)
{
    if (!zone) return;
    zone->OnAffectZoneFinished.Add(this, &AffectManagerBase::AffectZoneFinished);
    _subscribedZones.emplace_back(zone);
}

void AffectManagerBase::OnDestroy()
{
    // Refs let zones that are already destroyed be skipped.
    for (auto& zone : _subscribedZones)
        if (zone) zone->OnAffectZoneFinished.Remove(this, &AffectManagerBase::AffectZoneFinished);
    _subscribedZones.clear();
}

void AffectManagerBase::Subscribe(const AffectZoneInfoGroup& group)
{
    for (const auto& info : group.affectZoneInfoList) Subscribe(info.affectZone.Get());
}

void AffectManagerBase::ActivateZone(const AffectZoneInfoGroup& group, const std::string& name)
{
    ActivateZone(group.Find(name));
}

void AffectManagerBase::ActivateZone(AffectZoneMain* zone)
{
    if (zone) zone->Activate();
}

} // namespace GameContents::WashingKit
