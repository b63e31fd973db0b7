/*
 * Hands each dirt piece its fall place and a landing callback, then counts the landings. The
 * washed object is told at the last landing, while that piece has yet to fade out.
 */
#include "GameContents/kits/washing_kit/layers/DirtsManager.h"

#include "GameContents/kits/washing_kit/core/WashedObject.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::WashingKit {

void DirtsManager::Start()
{
    if (_dirtList.empty()) engine::Log::Warning("DirtsManager: no dirt pieces; the shower stage never ends");
}

void DirtsManager::InitializeDirts()
{
    engine::Ref<DirtsManager> self = this;
    for (auto& dirt : _dirtList) {
        if (!dirt) continue;
        dirt->_fallPlace = _dirtFallPlace;
        dirt->FallCompleted = [self] {
            if (self) self->DirtEliminated();
        };
        // Switched on last, when its place and callback are already set.
        dirt->GetSceneObject()->SetActive(true);
    }
}

void DirtsManager::DirtEliminated()
{
    ++_eliminatedDirtsCount;
    // With three pieces the first two landings return here and the third goes on.
    if (_eliminatedDirtsCount != int(_dirtList.size())) return;
    auto* washed = _washedObject ? _washedObject.Get() : WashedObject::Inst();
    if (washed) washed->AllDirtCleaned();
}

} // namespace GameContents::WashingKit
