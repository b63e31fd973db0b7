#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"

#include <memory>
#include <vector>

namespace GameContents::Tracing {

// One row of the colour table: the figure's, the drop mark's fill and its rim.
struct IterationColor {
    engine::Color _character{};
    engine::Color _drop{};
    engine::Color _rim{};

    engine::Color Character() const { return _character; }
    engine::Color Drop() const { return _drop; }
    engine::Color Rim() const { return _rim; }

    template <class V>
    void Fields(V& v)
    {
        v("_character", _character)("_drop", _drop)("_rim", _rim);
    }
};

struct ColorsConfig {
    std::vector<IterationColor> _colors;
    const std::vector<IterationColor>& Colors() const { return _colors; }

    template <class V>
    void Fields(V& v)
    {
        v("_colors", _colors);
    }
};

// The stroke games' shared configuration ("Common/Configs/Config.asset").
struct MainConfig {
    engine::AudioClipPtr _gameMusic;
    engine::AudioClipPtr _tapSound;
    engine::AudioClipPtr _appearSound;
    engine::AudioClipPtr _intoSound;
    engine::AudioClipPtr _finishSound;
    ColorsConfig _colors;

    const engine::AudioClipPtr& GameMusic() const { return _gameMusic; }
    const engine::AudioClipPtr& TapSound() const { return _tapSound; }
    const engine::AudioClipPtr& AppearSound() const { return _appearSound; }
    const engine::AudioClipPtr& IntoSound() const { return _intoSound; }
    const engine::AudioClipPtr& FinishSound() const { return _finishSound; }
    const ColorsConfig& Colors() const { return _colors; }
    // Row `index` of the colour table; the all-zero row (logged) past its end.
    IterationColor ColorAt(int index) const;

    template <class V>
    void Fields(V& v)
    {
        v("_gameMusic", _gameMusic)("_tapSound", _tapSound)("_appearSound", _appearSound)("_intoSound", _intoSound)(
            "_finishSound", _finishSound)("_colors", _colors);
    }
};

// The content's item configuration ("<id>/Configs/ItemConfig.asset").
struct CharacterConfig {
    int _colorIndex = 0;
    int ColorIndex() const { return _colorIndex; }

    template <class V>
    void Fields(V& v)
    {
        v("_colorIndex", _colorIndex);
    }
};

} // namespace GameContents::Tracing
