/*
 * Ties an image's visibility to the class-wide EventBlock: OnEnable adds Block and OnDisable
 * removes the same object and method, so the two calls must stay matched.
 */
#include "GameContents/kits/sort_by_type_kit/Blocker.h"

#include "GameContents/kits/sort_by_type_kit/ClassWide.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::SortByTypeKit {

void Blocker::OnEnable() { Context().Family<SortByTypeClassWide>().EventBlock.Add(this, &Blocker::Block); }

void Blocker::OnDisable() { Context().Family<SortByTypeClassWide>().EventBlock.Remove(this, &Blocker::Block); }

void Blocker::Block(bool value)
{
    engine::Log::Info(value ? "True" : "False");
    // With no image set, the value is only logged.
    if (auto* picture = image.Get()) picture->GetSceneObject()->SetActive(value);
}

} // namespace GameContents::SortByTypeKit
