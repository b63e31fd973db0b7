#include "FakeFinishGame.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::Fakes {

void Register(engine::Registry& registry)
{
    registry.RegisterComponent<FakeFinishGame>("FakeFinishGame");
    // The template data every module's scene names; registering it again is harmless.
    engine::AssetTypes::RegisterDataAsset<GameTemplateData>("GameTemplateData");
}

} // namespace GameContents::Fakes
