/*
 * Gives the star game's code one place in the scene to reach its picture settings and its game
 * settings.
 */
#pragma once
#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/GameSettings.h"
#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/ShapeSettings.h"

#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include <memory>

namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de {

// The star game's two settings assets.
class Settings : public LessonTemplate::SceneSingleton<Settings> {
public:
    // The type is written with its namespace because the getters below share the names of the
    // classes, and inside this class the plain name means the getter.
    std::shared_ptr<QuillonCompany_connect_the_dots_bd72d7de::ShapeSettings> _shapeSettings;
    std::shared_ptr<QuillonCompany_connect_the_dots_bd72d7de::GameSettings> _gameSettings;

    template <class V>
    void Fields(V& v)
    {
        v("ShapeSettings", _shapeSettings)("GameSettings", _gameSettings);
    }

    // The pointer is borrowed from the shared pointer and is null while no asset is assigned, so
    // callers test it.
    const QuillonCompany_connect_the_dots_bd72d7de::ShapeSettings* ShapeSettings() const { return _shapeSettings.get(); }
    const QuillonCompany_connect_the_dots_bd72d7de::GameSettings* GameSettings() const { return _gameSettings.get(); }

protected:
    void Wake() override;
};

} // namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de
