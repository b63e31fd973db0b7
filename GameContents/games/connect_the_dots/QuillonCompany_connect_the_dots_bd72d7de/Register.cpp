/*
 * Makes the star game known to the engine: its kept sound manager, its components, the methods
 * that are called by name, and its two settings assets.
 */
#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/Settings.h"
#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/ShapesGame.h"
#include "GameContents/kits/lesson_template/sound/KeptSoundManager.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de {

void Register(engine::Registry& registry)
{
    const std::string name = "QuillonCompany_connect_the_dots_bd72d7de";
    auto module = registry.ForModule(name);
    LessonTemplate::RegisterKeptSoundManager(module, name);
    VELMORA_REGISTER_COMPONENTS(module, Settings, ShapesGame, Shape, Star);
    // The engine finds these methods by the string, so the string has to stay as it is even if the
    // C++ method is renamed.
    module.RegisterMethod<Shape>("MyAnimationFinished", &Shape::MyAnimationFinished);
    module.RegisterMethod<Star>("ClickOnMe", &Star::ClickOnMe);
    module.RegisterMethod<ShapesGame>("TestRepetitionButton", &ShapesGame::TestRepetitionButton);
    // The module name is the prefix, which keeps these asset types apart from classes of the same
    // name in other modules.
    engine::AssetTypes::RegisterDataAsset<ShapeSettings>(name + ".ShapeSettings");
    engine::AssetTypes::RegisterDataAsset<GameSettings>(name + ".GameSettings");
}

} // namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de
