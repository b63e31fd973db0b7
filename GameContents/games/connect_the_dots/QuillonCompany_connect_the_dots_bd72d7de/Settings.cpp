/*
 * Logs a line at wake for each settings asset that is not assigned; nothing stops, and the getters
 * then return null.
 */
#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/Settings.h"

#include "engine/core/Log.h"

namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de {

void Settings::Wake()
{
    if (!_shapeSettings) engine::Log::Info("Shape settings is null");
    if (!_gameSettings) engine::Log::Info("Game settings is null");
}

} // namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de
