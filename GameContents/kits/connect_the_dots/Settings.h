#pragma once
#include "GameContents/kits/connect_the_dots/BubbleSettings.h"
#include "GameContents/kits/connect_the_dots/ConnectClickerSettings.h"
#include "GameContents/kits/connect_the_dots/GameSettings.h"
#include "GameContents/kits/connect_the_dots/ShapeSettings.h"
#include "GameContents/kits/connect_the_dots/ShapesForm.h"

#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include <memory>

namespace GameContents::ConnectTheDots {

// The scene's four settings assets and the form of the game the module plays.
class Settings : public LessonTemplate::SceneSingleton<Settings> {
public:
    std::shared_ptr<ConnectTheDots::ShapeSettings> _shapeSettings;
    std::shared_ptr<ConnectTheDots::GameSettings> _gameSettings;
    std::shared_ptr<ConnectTheDots::BubbleSettings> _bubbleSettings;
    std::shared_ptr<ConnectClickerSettings> _clickerSettings;
    ShapesForm _form = ShapesForm::Revealing;

    template <class V>
    void Fields(V& v)
    {
        v("ShapeSettings", _shapeSettings)("GameSettings", _gameSettings)("BubbleSettings", _bubbleSettings)(
            "ClickerSettings", _clickerSettings)("_form", _form);
    }

    const ConnectTheDots::ShapeSettings* ShapeSettings() const { return _shapeSettings.get(); }
    const ConnectTheDots::GameSettings* GameSettings() const { return _gameSettings.get(); }
    const ConnectTheDots::BubbleSettings* BubbleSettings() const { return _bubbleSettings.get(); }
    const ConnectClickerSettings* ClickerSettings() const { return _clickerSettings.get(); }

    // The form of the scene's game (the one that reveals clickers when there is no Settings).
    static ShapesForm Form();

protected:
    void Wake() override;
};

} // namespace GameContents::ConnectTheDots
