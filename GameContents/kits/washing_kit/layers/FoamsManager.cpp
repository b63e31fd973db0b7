/*
 * Turns the separate endings of the foams into two stage reports for the washed object.
 * InitializeFoams prepares each patch and hooks its callbacks to the counters;
 * ActivateFoamColliders has to run between the stages, because each patch turns its trigger off
 * when it comes up. Rinsed patches also drive the wetness image.
 */
#include "GameContents/kits/washing_kit/layers/FoamsManager.h"

#include "GameContents/kits/washing_kit/core/WashedObject.h"
#include "GameContents/kits/washing_kit/layers/WetnessManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::WashingKit {

void FoamsManager::Start()
{
    // The totals are compared just after an increment, so with an empty list neither report is
    // ever made.
    if (_foamList.empty()) engine::Log::Warning("FoamsManager: no foams; the sponge and rinse stages never end");
}

WashedObject* FoamsManager::Washed() const { return _washedObject ? _washedObject.Get() : WashedObject::Inst(); }

void FoamsManager::InitializeFoams()
{
    engine::Ref<FoamsManager> self = this;
    for (auto& foam : _foamList) {
        if (!foam) continue;
        foam->GetSceneObject()->SetActive(true);
        foam->Initialize();
        foam->OnAppearCompleted = [self] {
            if (self) self->FoamAppeared();
        };
        foam->OnDisappearCompleted = [self] {
            if (self) self->FoamDisappeared();
        };
    }
}

void FoamsManager::ActivateFoamColliders()
{
    for (auto& foam : _foamList)
        if (foam && foam->_boxCollider2D) foam->_boxCollider2D->SetEnabled(true);
}

void FoamsManager::SetAllFoamsEd()
{
    for (auto& foam : _foamList)
        if (foam) foam->SetMeEd();
}

void FoamsManager::FoamAppeared()
{
    ++_appearedFoamsCount;
    // Equality makes the report go out once: with 8 foams, on the eighth appearance.
    if (_appearedFoamsCount == int(_foamList.size()))
        if (auto* washed = Washed()) washed->AllFoamAppeared();
}

void FoamsManager::FoamDisappeared()
{
    ++_disappearedFoamCount;
    // The share rinsed becomes the wet image's target opacity: 3 of 8 foams gives 0.375.
    if (!_dontChangeWetnessOnFoamWash && _wetnessManager && !_foamList.empty())
        _wetnessManager->SetProgressionPerc(float(_disappearedFoamCount) / float(_foamList.size()), false);
    if (_disappearedFoamCount == int(_foamList.size()))
        if (auto* washed = Washed()) washed->AllFoamDisappeared();
}

} // namespace GameContents::WashingKit
