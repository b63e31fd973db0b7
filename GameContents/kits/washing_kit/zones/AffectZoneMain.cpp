/*
 * Carries a zone from its parts' contact time to its finished event. Affect adds the frame time to
 * a part; a part that reaches its total switches off its collider and reports through
 * PartCompleted, and the last one makes the zone raise OnAffectZoneFinished and hide itself. Parts
 * reach their zone through a back reference that the zone sets when it is first enabled.
 */
#include "GameContents/kits/washing_kit/zones/AffectZoneMain.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

namespace GameContents::WashingKit {

void AffectZonePart::Affect()
{
    if (_affectingCompleted) return;
    _affectTimePassed += engine::Time::DeltaTime();
    auto* zone = _affectZoneMain.Get();
    // Raised before the completion test, so the last value can pass 1: 1.02 s of a total of 1 s
    // gives 1.02.
    if (zone && !zone->_progressPerPart && !zone->OnFirstAffectZoneProgress.IsEmpty())
        zone->OnFirstAffectZoneProgress.Raise(AffectPerc());
    if (_affectTimePassed >= _totalAffectTime) {
        _affectingCompleted = true;
        if (auto* collider = GetSceneObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        if (zone) zone->PartCompleted();
    }
}

void AffectZonePart::SetManager(AffectZoneMain* zone) { _affectZoneMain = zone; }

void AffectZoneMain::Awake()
{
    // Every zone waits hidden until its manager brings it on.
    GetSceneObject()->SetActive(false);
}

void AffectZoneMain::OnEnable()
{
    if (_everEnabled) return;
    _everEnabled = true;
    SetAllAffectZones();
}

float AffectZoneMain::AffectedRatio() const
{
    return _affectZoneParts.empty() ? 1.0f : float(_affectedZonesCount) / float(_affectZoneParts.size());
}

void AffectZoneMain::Activate() { GetSceneObject()->SetActive(true); }
void AffectZoneMain::Deactivate() { GetSceneObject()->SetActive(false); }

void AffectZoneMain::SetAllAffectZones()
{
    for (auto& part : _affectZoneParts)
        if (part) part->_affectZoneMain = this;
}

void AffectZoneMain::PartCompleted()
{
    ++_affectedZonesCount;
    // With four parts this sends 0.25, 0.5 and 0.75; the fourth gives 1 and is announced by
    // OnAffectZoneFinished alone.
    if (_progressPerPart && AffectedRatio() < 1) OnProgressed.Raise(AffectedRatio());
    if (_affectedZonesCount >= int(_affectZoneParts.size()) && !_finished) {
        // Set before the event, so handlers already read Finished() as true and a further count
        // cannot raise it again.
        _finished = true;
        OnAffectZoneFinished.Raise(this);
        GetSceneObject()->SetActive(false);
    }
}

} // namespace GameContents::WashingKit
