/*
 * Answers which form the scene's game plays, Revealing when no Settings exists, and logs a missing
 * shape or game asset on waking.
 */
#include "GameContents/kits/connect_the_dots/Settings.h"

#include "engine/core/Log.h"

namespace GameContents::ConnectTheDots {

ShapesForm Settings::Form()
{
    auto* settings = Inst();
    return settings ? settings->_form : ShapesForm::Revealing;
}

void Settings::Wake()
{
    if (!_shapeSettings) engine::Log::Info("Shape settings is null");
    if (!_gameSettings) engine::Log::Info("Game settings is null");
}

} // namespace GameContents::ConnectTheDots
