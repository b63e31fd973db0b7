/*
 * Ends a game-play level; the hook runs before Complete, because completing lets the runner
 * destroy the step.
 */
#include "GameContents/kits/toolkit/runner/GameLogicElement.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Log.h"

namespace GameContents::Toolkit {

void GameLogicElement::EndGameLevel()
{
    engine::Log::Info("EndGameLevel");
    Context().runner.ActionOnEndGameLevel.Raise();
    Complete();
}

} // namespace GameContents::Toolkit
