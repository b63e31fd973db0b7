/*
 * Runs the zone sequences of five kinds of washed object. ActivateFirst subscribes to the zones
 * and switches the first one on; after that each finished zone calls AffectZoneFinished, which
 * picks the next step by the zone's name or by pointer. A step can play an animation or sound,
 * change the wet image, report to the washed object and bring on further zones, directly or from a
 * callback. Such callbacks hold a Ref to the manager and test it, because they may run after the
 * manager is gone.
 */
#include "GameContents/kits/washing_kit/zones/AffectManager.h"

#include "GameContents/kits/washing_kit/core/WashedObject.h"
#include "GameContents/kits/washing_kit/layers/WetnessManager.h"

namespace GameContents::WashingKit {

// ---- body, hair and tail

void AffectManager::InitializeAffectZoneNames()
{
    _groupDry.InitializeNames();
    _groupBrushHair.InitializeNames();
    _groupBrushTail.InitializeNames();
}

void AffectManager::ActivateFirst()
{
    // Names come first: the lookup below goes by name, and the finish handlers compare myName with
    // the configured names.
    InitializeAffectZoneNames();
    ActivateZone(_groupDry, _dryBodyZoneName);
    Subscribe(_groupDry);
    Subscribe(_groupBrushHair);
    Subscribe(_groupBrushTail);
}

void AffectManager::AffectZoneFinished(AffectZoneMain* zone)
{
    if (_groupDry.Contains(zone)) CheckDryZones(zone);
    if (_groupBrushHair.Contains(zone)) CheckBrushZones(zone);
    if (_groupBrushTail.Contains(zone)) CheckBrushZones(zone);
}

void AffectManager::CheckDryZones(AffectZoneMain* zone)
{
    const auto& name = zone->myName;
    if (name == _dryBodyZoneName) {
        // Hair and tail are switched on only inside this callback, so the washed object decides
        // when drying goes on. ActivateZone is static, which lets the lambda call it without
        // capturing this.
        engine::Ref<AffectManager> self = this;
        if (auto* washed = Washed())
            washed->BodyDried([self] {
                if (!self) return;
                ActivateZone(self->_groupDry, self->_dryHairZoneName);
                ActivateZone(self->_groupDry, self->_dryTailZoneName);
            });
    }
    // Hair uses track 0 and tail track 1, so whichever finishes second does not replace the
    // other's animation.
    if (name == _dryHairZoneName) PlayAnimation(0, name);
    if (name == _dryTailZoneName) PlayAnimation(1, name);
    // Checked after each dry zone, so hair and tail may finish in either order and the later one
    // passes.
    if (_groupDry.AllFinished()) {
        engine::Ref<AffectManager> self = this;
        if (auto* washed = Washed())
            washed->AllDried([self] {
                if (self) self->ActivateBrushZones();
            });
        // Brings the brush zones on at once instead of waiting for the callback given to AllDried.
        // The callback may activate them again, and a finished zone that is activated again does
        // not report a second time.
        ActivateBrushZones();
    }
}

void AffectManager::ActivateBrushZones()
{
    // Takes the first entry of each group, so those entries must be the ones named
    // _brushHair1ZoneName and _brushTail1ZoneName for the chains to continue.
    ActivateZone(_groupBrushHair.First());
    ActivateZone(_groupBrushTail.First());
}

void AffectManager::CheckBrushZones(AffectZoneMain* zone)
{
    const auto& name = zone->myName;
    if (name == _brushHair1ZoneName) {
        ActivateZone(_groupBrushHair, _brushHair2ZoneName);
        PlayAnimation(0, name);
        PlayFinishSound();
    }
    if (name == _brushHair2ZoneName) {
        PlayAnimation(0, name);
        PlayFinishSound();
    }
    if (name == _brushTail1ZoneName) {
        ActivateZone(_groupBrushTail, _brushTail2ZoneName);
        PlayAnimation(1, name);
        PlayFinishSound();
    }
    if (name == _brushTail2ZoneName) {
        PlayAnimation(1, name);
        PlayFinishSound();
    }
    // Hair and tail advance independently; the report waits for the slower chain. With hair1,
    // hair2 and tail1 done, tail2 still holds it back.
    if (_groupBrushHair.AllFinished() && _groupBrushTail.AllFinished())
        if (auto* washed = Washed()) washed->AllBrushed();
}

// ---- dinosaur

void AffectManagerDino::InitializeAffectZoneNames()
{
    // Subscribing happens here along with naming, so a second call would add the handlers again.
    _aziDryGroup.InitializeNames();
    Subscribe(_aziDryGroup);
    if (_affectZoneClean) {
        // The cleaning zone is outside the group, so its name is set by hand; AffectZoneFinished
        // recognises it by that name.
        _affectZoneClean->myName = _cleanZoneName;
        Subscribe(_affectZoneClean.Get());
    }
}

void AffectManagerDino::ActivateFirst()
{
    InitializeAffectZoneNames();
    // The group's first entry must be the zone named _dryOneName, or its finish would not lead to
    // the second zone.
    ActivateZone(_aziDryGroup.First());
}

void AffectManagerDino::AffectZoneFinished(AffectZoneMain* zone)
{
    const auto& name = zone->myName;
    if (name == _dryOneName) {
        PlayFinishSound();
        PlayAnimation(0, name);
        engine::Ref<AffectManagerDino> self = this;
        // The second zone depends on this fade: without a wetness manager it is not switched on.
        if (_wetnessManager)
            _wetnessManager->FadeOutWhole([self] {
                if (self) ActivateZone(self->_aziDryGroup, self->_dryTwoName);
            });
    } else if (name == _dryTwoName) {
        PlayFinishSound();
        PlayAnimation(0, name);
        ActivateZone(_aziDryGroup, _dryThreeName);
    } else if (name == _dryThreeName) {
        PlayFinishSound();
        PlayAnimation(0, name);
        // The callback is empty because the cleaning zone is activated directly below.
        if (auto* washed = Washed()) washed->AllDried({});
        ActivateZone(_affectZoneClean.Get());
    } else if (name == _cleanZoneName) {
        if (auto* washed = Washed()) washed->AllBrushed();
    }
}

// ---- jacket

void AffectManagerJacket::InitializeAffectZoneNames()
{
    _aziGroupIron.InitializeNames();
    Subscribe(_aziGroupIron);
}

void AffectManagerJacket::ActivateFirst()
{
    InitializeAffectZoneNames();
    if (!_azmDry) return;
    Subscribe(_azmDry.Get());
    // The progress handler is separate from the subscriptions the base class records, so OnDestroy
    // here has to remove it itself.
    _azmDry->OnFirstAffectZoneProgress.Add(this, &AffectManagerJacket::AffectZonePartProgression);
    _azmDry->Activate();
}

void AffectManagerJacket::OnDestroy()
{
    if (_azmDry) _azmDry->OnFirstAffectZoneProgress.Remove(this, &AffectManagerJacket::AffectZonePartProgression);
    AffectManagerBase::OnDestroy();
}

void AffectManagerJacket::AffectZonePartProgression(float progress)
{
    // Progress is the dried share: 0.5 leaves the wet image at about half alpha.
    if (_wetnessManager) _wetnessManager->SetProgressionPerc(progress, true);
}

void AffectManagerJacket::ActivateIronZones()
{
    for (const auto& info : _aziGroupIron.affectZoneInfoList) ActivateZone(info.affectZone.Get());
}

void AffectManagerJacket::AffectZoneFinished(AffectZoneMain* zone)
{
    // The drying zone is matched by pointer and returns early, so the counter below counts iron
    // zones only.
    if (zone == _azmDry.Get()) {
        engine::Ref<AffectManagerJacket> self = this;
        if (auto* washed = Washed())
            washed->AllDried([self] {
                if (self) self->ActivateIronZones();
            });
        return;
    }
    if (!_aziGroupIron.Contains(zone)) return;
    ++_ironZonesFinishedCount;
    // Animations follow the order of finishing, not the zone: whichever is ironed first gets entry
    // 0. With two names, a third finish gives index 2, and the bounds check yields an empty name
    // instead of reading past the end.
    size_t index = size_t(_ironZonesFinishedCount - 1);
    std::string anim = index < _dryAnimNames.size() ? _dryAnimNames[index] : std::string();
    engine::Ref<AffectManagerJacket> self = this;
    PlayAnimation(0, anim, [self] {
        if (!self) return;
        self->PlayFinishSound();
        // Asked when the animation completes, not when the zone finishes, so the final report
        // follows the animation.
        if (self->CheckIfAllIronZonesFinished())
            if (auto* washed = self->Washed()) washed->AllBrushed();
    });
}

// ---- sheep

void AffectManagerSheep::InitializeAffectZoneNames()
{
    _aziGroupBrush.InitializeNames();
    Subscribe(_aziGroupBrush);
}

void AffectManagerSheep::ActivateFirst()
{
    InitializeAffectZoneNames();
    if (!_affectZoneDry) return;
    // This zone stands outside the brush group, so it gets its name here for the comparison in
    // AffectZoneFinished.
    _affectZoneDry->myName = _dryOneName;
    Subscribe(_affectZoneDry.Get());
    _affectZoneDry->Activate();
}

void AffectManagerSheep::AffectZoneFinished(AffectZoneMain* zone)
{
    const auto& name = zone->myName;
    if (name == _dryOneName) {
        PlayFinishSound();
        PlayAnimation(0, name);
        // Reported before the fade starts; only the first brush zone waits for the fade to end.
        if (auto* washed = Washed()) washed->AllDried({});
        engine::Ref<AffectManagerSheep> self = this;
        if (_wetnessManager)
            _wetnessManager->FadeOutWhole([self] {
                if (self) ActivateZone(self->_aziGroupBrush, self->_brushOneName);
            });
    } else if (name == _brushOneName) {
        PlayFinishSound();
        PlayAnimation(0, name);
        ActivateZone(_aziGroupBrush, _brushTwoName);
    } else if (name == _brushTwoName) {
        PlayAnimation(0, name);
        if (auto* washed = Washed()) washed->AllBrushed();
    }
}

// ---- car

void AffectManagerCar::ActivateFirst()
{
    if (!_affectZoneDry) return;
    // Uses no names: the single zone is recognised by pointer.
    Subscribe(_affectZoneDry.Get());
    _affectZoneDry->Activate();
    _affectZoneDry->OnProgressed.Add(this, &AffectManagerCar::OnAffectZoneProgessed);
}

void AffectManagerCar::OnDestroy()
{
    if (_affectZoneDry) _affectZoneDry->OnProgressed.Remove(this, &AffectManagerCar::OnAffectZoneProgessed);
    AffectManagerBase::OnDestroy();
}

void AffectManagerCar::OnAffectZoneProgessed(float progress)
{
    if (_wetnessManager) _wetnessManager->SetProgressionPerc(progress, true);
}

void AffectManagerCar::AffectZoneFinished(AffectZoneMain* zone)
{
    if (zone != _affectZoneDry.Get()) return;
    if (_wetnessManager) {
        // Sets full progress so the first layer goes to zero before the second takes over.
        _wetnessManager->SetProgressionPerc(1, true);
        _wetnessManager->ActivateSecondWetImg();
    }
    if (auto* washed = Washed()) washed->AllDried({});
}

} // namespace GameContents::WashingKit
