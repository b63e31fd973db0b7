/*
 * Makes the family's components, callable methods and settings assets known to the engine by name.
 * Register does this once for the shared types; RegisterModule then gives a single game module its
 * own Settings, which carries the form that Shape and ShapesGame read while playing.
 */
#include "GameContents/kits/connect_the_dots/Register.h"

#include "GameContents/kits/connect_the_dots/Settings.h"
#include "GameContents/kits/connect_the_dots/ShapesGame.h"

#include "engine/assets/AssetTypes.h"

#include <functional>

namespace GameContents::ConnectTheDots {

void Register(engine::Registry& registry)
{
    auto family = registry.ForModule("ConnectTheDots");
    VELMORA_REGISTER_COMPONENTS(family, Settings, ShapesGame, Shape, Dot, Line, LetterClicker, NumberClicker, Bubble,
        BubbleNumber);
    // The strings are the names these methods are looked up by, so renaming a C++ method does not
    // require changing its string.
    family.RegisterMethod<Shape>("MyAnimationFinished", &Shape::MyAnimationFinished);
    family.RegisterMethod<LetterClicker>("ClickOnMe", &LetterClicker::ClickOnMe);
    family.RegisterMethod<NumberClicker>("ClickOnMe", &NumberClicker::ClickOnMe);
    family.RegisterMethod<ShapesGame>("TestRepetitionButton", &ShapesGame::TestRepetitionButton);
    engine::AssetTypes::RegisterDataAsset<ShapeSettings>("ConnectTheDots.ShapeSettings");
    engine::AssetTypes::RegisterDataAsset<GameSettings>("ConnectTheDots.GameSettings");
    engine::AssetTypes::RegisterDataAsset<BubbleSettings>("ConnectTheDots.BubbleSettings");
    engine::AssetTypes::RegisterDataAsset<ConnectClickerSettings>("ConnectTheDots.ConnectClickerSettings");
}

void RegisterModule(engine::Registry& registry, const std::string& module, ShapesForm form)
{
    // `form` is captured by value because the registry may call this maker long after
    // RegisterModule has returned.
    std::function<Settings*(engine::SceneObject&)> make = [form](engine::SceneObject& object) {
        auto* settings = object.AddComponent<Settings>();
        // Set as soon as the component exists, since a new Settings starts as Revealing.
        settings->_form = form;
        return settings;
    };
    registry.ForModule(module).RegisterComponent<Settings>("Settings", make);
}

} // namespace GameContents::ConnectTheDots
