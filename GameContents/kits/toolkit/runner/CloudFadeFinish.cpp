#include "GameContents/kits/toolkit/core/ToolkitProfile.h"
#include "GameContents/kits/toolkit/runner/GameLogic.h"

#include "engine/core/Log.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::Toolkit {

void CloudFadeFinish::End(GameLogic& runner, const std::function<void()>& finish) const
{
    engine::Image* cloud = runner.cloud.Get();
    if (!cloud) {
        engine::Log::Warning("GameLogic \"" + runner.Name() + "\": no cloud to fade; the game finishes at once");
        finish();
        return;
    }
    // The tween dies with the cloud, and the runner's absence stops the finish, so a game left
    // during the fade ends without one.
    engine::Ref<GameLogic> self(&runner);
    engine::DOFade(cloud, 0.0f, 1.0f).OnComplete([self, finish] {
        if (self) finish();
    });
}

} // namespace GameContents::Toolkit
