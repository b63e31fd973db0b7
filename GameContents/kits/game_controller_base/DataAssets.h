#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace GameContents::GameControllerKit {

// A game's background music and its end-of-game sound; either may be missing.
struct GameSoundsDataAsset {
    engine::AudioClipPtr gameBackgroundMusic;
    engine::AudioClipPtr endGameSound;
    template <class V>
    void Fields(V& v)
    {
        v("gameBackgroundMusic", gameBackgroundMusic)("endGameSound", endGameSound);
    }
};

// The sounds of an item's common actions.
struct ItemCommonActionSoundsDataAsset {
    engine::AudioClipPtr select, fill, wrong;
    // The coding and association games' names for a pick-up, a wrong answer and a miss.
    engine::AudioClipPtr getSound, wrongSound, missSound;
    template <class V>
    void Fields(V& v)
    {
        v("select", select)("fill", fill)("wrong", wrong)("getSound", getSound)("wrongSound", wrongSound)(
            "missSound", missSound);
    }
};

struct ItemActionSoundsDataAsset {
    ItemCommonActionSoundsDataAsset commonSounds;
    engine::AudioClipPtr rightSound;
    template <class V>
    void Fields(V& v)
    {
        v("commonSounds", commonSounds)("rightSound", rightSound);
    }
    const engine::AudioClipPtr& getSound() const { return commonSounds.getSound; }
    const engine::AudioClipPtr& wrongSound() const { return commonSounds.wrongSound; }
    const engine::AudioClipPtr& missSound() const { return commonSounds.missSound; }

    // Each plays its clip once at full volume, not looped.
    void PlayGet() const;
    void PlayRight() const;
    void PlayWrong() const;
    void PlayMiss() const;
};

struct ColorPaletteData {
    int id = 0;
    engine::Color colorMain = engine::Color::White();
    engine::Color colorOutline = engine::Color::White();
    template <class V>
    void Fields(V& v)
    {
        v("id", id)("colorMain", colorMain)("colorOutline", colorOutline);
    }
};

struct ColorPaletteDataAsset {
    std::vector<ColorPaletteData> colors;
    template <class V>
    void Fields(V& v)
    {
        v("colors", colors);
    }
};

struct TexturesHintsData {
    std::string name;
    std::shared_ptr<engine::Sprite> sprite;
    template <class V>
    void Fields(V& v)
    {
        v("name", name)("sprite", sprite);
    }
};

struct TexturesHintsDataAsset {
    std::vector<TexturesHintsData> texturesHints;
    template <class V>
    void Fields(V& v)
    {
        v("texturesHints", texturesHints);
    }
};

} // namespace GameContents::GameControllerKit
