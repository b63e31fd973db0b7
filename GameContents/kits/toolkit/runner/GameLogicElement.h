#pragma once
#include "GameContents/kits/toolkit/runner/GameLogicElementBase.h"

namespace GameContents::Toolkit {

// A game-play step: it ends its level through EndGameLevel.
class GameLogicElement : public GameLogicElementBase {
protected:
    // Logs "EndGameLevel", runs the module's end-of-level hook and completes the step.
    void EndGameLevel();
};

} // namespace GameContents::Toolkit
