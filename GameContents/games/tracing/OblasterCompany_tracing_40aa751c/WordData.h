/*
 * Holds the word game's data in three layers: structs read from configuration assets, a store for
 * the loaded content, and a record for one letter. The two configuration structs hand their
 * members to a visitor through Fields. WordGameData is filled through its setters first and
 * queried afterwards, by word index or by letter. CharData takes its pictures and position when
 * built, while its colours arrive separately through SetColors.
 */
#pragma once
#include "GameContents/kits/tracing/CharData.h"
#include "GameContents/kits/tracing/Configs.h"

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::OblasterCompany_tracing_40aa751c {

// The word game's shared configuration ("Common/Configs/Config.asset").
struct CommonData {
    std::shared_ptr<engine::Prefab> _cursor;
    engine::AudioClipPtr _gameMusic;
    engine::AudioClipPtr _tapSound;
    engine::AudioClipPtr _appearSound;
    engine::AudioClipPtr _intoSound;
    engine::AudioClipPtr _finishSound;
    Tracing::ColorsConfig _colors;

    const std::shared_ptr<engine::Prefab>& Cursor() const { return _cursor; }
    const engine::AudioClipPtr& GameMusic() const { return _gameMusic; }
    const engine::AudioClipPtr& TapSound() const { return _tapSound; }
    const engine::AudioClipPtr& IntoSound() const { return _intoSound; }
    const Tracing::ColorsConfig& Colors() const { return _colors; }

    // Passes each member with its name in one chained call, so the visitor must return something
    // that can be called again. A new member has to be added here too, or the visitor does not see
    // it.
    template <class V>
    void Fields(V& v)
    {
        v("_cursor", _cursor)("_gameMusic", _gameMusic)("_tapSound", _tapSound)("_appearSound", _appearSound)(
            "_intoSound", _intoSound)("_finishSound", _finishSound)("_colors", _colors);
    }
};

// The content's item configuration ("<id>/ItemConfig.asset").
struct MiniGameConfig {
    int _colorIndex = 0;
    std::vector<std::string> _words;
    engine::AudioClipPtr _intro;
    std::vector<engine::AudioClipPtr> _wordSounds;

    template <class V>
    void Fields(V& v)
    {
        v("_colorIndex", _colorIndex)("_words", _words)("_intro", _intro)("_wordSounds", _wordSounds);
    }
};

// The two voices of one letter; WordGameData keeps them in a map keyed by that letter.
struct CharSound {
    engine::AudioClipPtr Task;
    engine::AudioClipPtr End;
};

// Everything the word game loaded: each letter's pictures (the full letter first, then its
// filled strokes) and voices, the words, the intro and the word clips.
class WordGameData {
public:
    // An index outside the list gives an empty string instead of failing. With two words, 0 and 1
    // are valid, while -1 and 2 return "".
    std::string GetWord(int i) const { return i >= 0 && i < int(_chars.size()) ? _chars[size_t(i)] : std::string(); }
    // Goes through GetWord, so a bad index counts as 0 letters; "cat" gives 3.
    int CharCount(int word) const { return int(GetWord(word).size()); }
    int WordsCount() const { return int(_chars.size()); }
    Tracing::SpriteList GetCharSprites(char letter) const;
    engine::AudioClipPtr GetTask(char letter) const;
    engine::AudioClipPtr GetEnd(char letter) const;
    engine::AudioClipPtr GetWordSound(int i) const;
    const engine::AudioClipPtr& GetIntro() const { return _intro; }
    int ColorIndex() const { return _colorIndex; }
    void SetColorIndex(int index);

    void SetWords(std::vector<std::string> words) { _chars = std::move(words); }
    // A second call for the same letter replaces its earlier list.
    void AddCharSprites(char letter, Tracing::SpriteList sprites) { _charSprites[letter] = std::move(sprites); }
    void AddVoices(std::map<char, CharSound> voices) { _voices = std::move(voices); }
    void AddWordSounds(engine::AudioClipPtr intro, std::vector<engine::AudioClipPtr> words)
    {
        _intro = std::move(intro);
        _wordSounds = std::move(words);
    }
    // Tells whether the letter was ever added, even if its list was empty.
    bool HasSprites(char letter) const { return _charSprites.count(letter) > 0; }
    void ReleaseResources() {}
    void Destroy();

private:
    std::map<char, Tracing::SpriteList> _charSprites;
    std::map<char, CharSound> _voices;
    engine::AudioClipPtr _intro;
    std::vector<engine::AudioClipPtr> _wordSounds;
    // Starts at -1, unlike MiniGameConfig's default of 0, so an index not yet set differs from row
    // 0.
    int _colorIndex = -1;
    // Holds whole words, one string per entry, despite the name.
    std::vector<std::string> _chars;
};

// Per letter of a word: its colours, pictures and place in the word.
class CharData {
public:
    CharData(int indexInWord, Tracing::SpriteList sprites) : _sprites(std::move(sprites)), _indexInWord(indexInWord) {}
    void SetColors(engine::Color character, engine::Color drop, engine::Color rim) { _colours.Set(character, drop, rim); }
    // Drops only the pictures; the colours and the index stay readable.
    void Destroy() { _sprites.clear(); }

    engine::Color ColorCharacter() const { return _colours.Character(); }
    engine::Color ColorDrop() const { return _colours.Drop(); }
    engine::Color ColorRim() const { return _colours.Rim(); }
    const Tracing::SpriteList& Sprites() const { return _sprites; }
    int IndexInWord() const { return _indexInWord; }

private:
    Tracing::FigureColours _colours;
    Tracing::SpriteList _sprites;
    int _indexInWord = 0;
};

} // namespace GameContents::OblasterCompany_tracing_40aa751c
