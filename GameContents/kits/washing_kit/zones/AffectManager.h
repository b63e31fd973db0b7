#pragma once
#include "GameContents/kits/washing_kit/zones/AffectManagerBase.h"

namespace GameContents::WashingKit {

// An animal with body, hair and tail zones: the body dries first, then hair and tail together;
// hair and tail are brushed in two zones each, side by side.
class AffectManager : public AffectManagerBase {
public:
    std::string _dryHairZoneName, _dryTailZoneName, _dryBodyZoneName, _brushHair1ZoneName, _brushHair2ZoneName,
        _brushTail1ZoneName, _brushTail2ZoneName;
    AffectZoneInfoGroup _groupDry, _groupBrushHair, _groupBrushTail;

    template <class V>
    void Fields(V& v)
    {
        AffectManagerBase::Fields(v);
        v("_dryHairZoneName", _dryHairZoneName)("_dryTailZoneName", _dryTailZoneName)(
            "_dryBodyZoneName", _dryBodyZoneName)("_brushHair1ZoneName", _brushHair1ZoneName)(
            "_brushHair2ZoneName", _brushHair2ZoneName)("_brushTail1ZoneName", _brushTail1ZoneName)(
            "_brushTail2ZoneName", _brushTail2ZoneName)("_groupDry", _groupDry)("_groupBrushHair", _groupBrushHair)(
            "_groupBrushTail", _groupBrushTail);
    }

    void ActivateFirst() override;
    void InitializeAffectZoneNames() override;
    void AffectZoneFinished(AffectZoneMain* zone) override;
    void ActivateBrushZones();

private:
    void CheckDryZones(AffectZoneMain* zone);
    void CheckBrushZones(AffectZoneMain* zone);
};

// A dinosaur: three drying zones one after another, then one cleaning zone.
class AffectManagerDino : public AffectManagerBase {
public:
    AffectZoneInfoGroup _aziDryGroup;
    engine::Ref<AffectZoneMain> _affectZoneClean;
    std::string _dryOneName, _dryTwoName, _dryThreeName, _cleanZoneName;

    template <class V>
    void Fields(V& v)
    {
        AffectManagerBase::Fields(v);
        v("_aziDryGroup", _aziDryGroup)("_affectZoneClean", _affectZoneClean)("_dryOneName", _dryOneName)(
            "_dryTwoName", _dryTwoName)("_dryThreeName", _dryThreeName)("_cleanZoneName", _cleanZoneName);
    }

    void ActivateFirst() override;
    void InitializeAffectZoneNames() override;
    void AffectZoneFinished(AffectZoneMain* zone) override;
};

// A jacket: one drying zone whose progress the wet image follows, then iron zones all at once.
class AffectManagerJacket : public AffectManagerBase {
public:
    engine::Ref<AffectZoneMain> _azmDry;
    AffectZoneInfoGroup _aziGroupIron;
    int _ironZonesFinishedCount = 0;
    std::vector<std::string> _dryAnimNames;

    template <class V>
    void Fields(V& v)
    {
        AffectManagerBase::Fields(v);
        v("_azmDry", _azmDry)("_aziGroupIron", _aziGroupIron)("_dryAnimNames", _dryAnimNames);
    }

    void ActivateFirst() override;
    void InitializeAffectZoneNames() override;
    void AffectZoneFinished(AffectZoneMain* zone) override;
    void AffectZonePartProgression(float progress);
    void ActivateIronZones();

protected:
    void OnDestroy() override;

public:
    bool CheckIfAllIronZonesFinished() const { return _aziGroupIron.AllFinished(); }
};

// A sheep: one drying zone, then two brushing zones one after the other.
class AffectManagerSheep : public AffectManagerBase {
public:
    engine::Ref<AffectZoneMain> _affectZoneDry;
    AffectZoneInfoGroup _aziGroupBrush;
    std::string _dryOneName, _brushOneName, _brushTwoName;

    template <class V>
    void Fields(V& v)
    {
        AffectManagerBase::Fields(v);
        v("_affectZoneDry", _affectZoneDry)("_aziGroupBrush", _aziGroupBrush)("_dryOneName", _dryOneName)(
            "_brushOneName", _brushOneName)("_brushTwoName", _brushTwoName);
    }

    void ActivateFirst() override;
    void InitializeAffectZoneNames() override;
    void AffectZoneFinished(AffectZoneMain* zone) override;
};

// The car: one drying zone under the roller; the first wet layer steps down per finished part,
// and when the zone is done the second wet layer comes on for the rag.
class AffectManagerCar : public AffectManagerBase {
public:
    engine::Ref<AffectZoneMain> _affectZoneDry;

    template <class V>
    void Fields(V& v)
    {
        AffectManagerBase::Fields(v);
        v("_affectZoneDry", _affectZoneDry);
    }

    void ActivateFirst() override;
    void AffectZoneFinished(AffectZoneMain* zone) override;
    void OnAffectZoneProgessed(float progress);

protected:
    void OnDestroy() override;
};

} // namespace GameContents::WashingKit
