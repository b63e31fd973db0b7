#pragma once
#include "GameContents/kits/math_kit/core/Settings.h"

#include "engine/tween/Ease.h"

#include <memory>

namespace GameContents::QuillonCompany_math_676e9004 {

// The lesson's settings asset; this lesson reads none of its own.
class GameSettings {
public:
    template <class V>
    void Fields(V&)
    {
    }
};

// How a character grows to full size when picked up and shrinks back to shelf size.
class MovableSettings {
public:
    float _zoomToNormalTime = 0;
    engine::Ease _zoomToNormalEase = engine::Ease::Unset;

    template <class V>
    void Fields(V& v)
    {
        v("_zoomToNormalTime", _zoomToNormalTime)("_zoomToNormalEase", _zoomToNormalEase);
    }

    float ZoomToNormalTime() const { return _zoomToNormalTime; }
    engine::Ease ZoomToNormalEase() const { return _zoomToNormalEase; }
};

class Settings : public MathKit::SettingsWithGame<GameSettings> {
public:
    std::shared_ptr<MovableSettings> Movable;

    template <class V>
    void Fields(V& v)
    {
        SettingsWithGame::Fields(v);
        v("Movable", Movable);
    }

    static Settings* Inst() { return dynamic_cast<Settings*>(MathKit::Settings::Inst()); }
};

} // namespace GameContents::QuillonCompany_math_676e9004
