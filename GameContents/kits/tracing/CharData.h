/*
 * Holds the content of a traced figure. CharData gathers sprites and voices for all iterations in
 * two lists that run side by side, while an Iteration carries the sounds, colours and sprites of a
 * single one. Fill CharData by adding step data and voices once per iteration and in the same
 * order, as the position in the list is the only link between them.
 */
#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
// A declaration is enough here, since the sprites are only held through shared pointers.
class Sprite;
}

namespace GameContents::Tracing {

using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;
using VoiceMap = std::map<std::string, engine::AudioClipPtr>;

// A figure's three colours, set once: a second setting is refused (logged) and the first kept.
class FigureColours {
public:
    void Set(engine::Color character, engine::Color drop, engine::Color rim);
    engine::Color Character() const { return _character; }
    engine::Color Drop() const { return _drop; }
    engine::Color Rim() const { return _rim; }

private:
    // All zero means not set yet; Set tests this field before it takes new colours.
    engine::Color _character{0, 0, 0, 0};
    engine::Color _drop{0, 0, 0, 0};
    engine::Color _rim{0, 0, 0, 0};
};

// A figure's content: the step sprites and the voices ("intro", "task", "end") per iteration,
// the colour index and the type.
class CharData {
public:
    enum class Type { Number = 0, Letter = 1, Shape = 2 };

    CharData(int iterationCount, const std::string& type);

    // Counts the step data added so far, not the count given to the constructor.
    int IterationCount() const { return int(_stepSprites.size()); }
    Type CharType() const { return _charType; }
    int ColorIndex() const { return _colorIndex; }
    void SetColorIndex(int index);

    void AddStepData(SpriteList sprites) { _stepSprites.push_back(std::move(sprites)); }
    int GetStepCount(int i) const;
    // Returns a copy of the list, so changing it leaves the figure as it was; the sprites
    // themselves are shared.
    SpriteList GetStepSprites(int i) const;
    // An iteration without voices still needs an empty map, or the voices of later ones move down
    // by one index.
    void AddVoices(VoiceMap voices) { _voices.push_back(std::move(voices)); }
    engine::AudioClipPtr GetIntro(int i) const { return Voice(i, "intro"); }
    engine::AudioClipPtr GetTask(int i) const { return Voice(i, "task"); }
    engine::AudioClipPtr GetEnd(int i) const { return Voice(i, "end"); }
    void ReleaseResources(int) {}
    void Destroy();

private:
    // Null for an index out of range and for a key the iteration's map lacks.
    engine::AudioClipPtr Voice(int i, const std::string& key) const;

    std::vector<SpriteList> _stepSprites;
    std::vector<VoiceMap> _voices;
    // -1 until SetColorIndex is called.
    int _colorIndex = -1;
    Type _charType = Type::Shape;
};

// One iteration's sounds, colours and step sprites; each set once.
class Iteration {
public:
    Iteration(int index, SpriteList sprites) : _sprites(std::move(sprites)), _index(index) {}

    void SetSounds(engine::AudioClipPtr intro, engine::AudioClipPtr task, engine::AudioClipPtr end);
    void SetColors(engine::Color character, engine::Color drop, engine::Color rim) { _colours.Set(character, drop, rim); }
    void Destroy();

    const engine::AudioClipPtr& SoundIntro() const { return _soundIntro; }
    const engine::AudioClipPtr& SoundTask() const { return _soundTask; }
    const engine::AudioClipPtr& SoundEnd() const { return _soundEnd; }
    engine::Color ColorCharacter() const { return _colours.Character(); }
    engine::Color ColorDrop() const { return _colours.Drop(); }
    engine::Color ColorRim() const { return _colours.Rim(); }
    // Refers to the list held here, which Destroy empties.
    const SpriteList& Sprites() const { return _sprites; }
    int Index() const { return _index; }

private:
    engine::AudioClipPtr _soundIntro;
    engine::AudioClipPtr _soundTask;
    engine::AudioClipPtr _soundEnd;
    FigureColours _colours;
    SpriteList _sprites;
    int _index = 0;
};

} // namespace GameContents::Tracing
