#include "GameContents/kits/toolkit/voice/BlockerTag.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/SceneObject.h"

namespace GameContents::Toolkit {

namespace {
// Held per module and weakly: a tag of an unloaded scene reads as none.
struct RegisteredBlocker {
    engine::Ref<BlockerTag> instance;
};
} // namespace

BlockerTag* BlockerTag::Instance(ModuleContext& context) { return context.Family<RegisteredBlocker>().instance.Get(); }

void BlockerTag::SetInstanceActive(ModuleContext& context, bool active)
{
    if (auto* tag = Instance(context)) tag->GetSceneObject()->SetActive(active);
}

void BlockerTag::Start() { Context().Family<RegisteredBlocker>().instance = engine::Ref<BlockerTag>(this); }

} // namespace GameContents::Toolkit
