#pragma once
#include "engine/assets/TextAsset.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameContents::Telmar_Company_songs_ccc92a60 {

// The song text as read: three texts.
struct BookJson {
    std::string title;
    std::string text;
    std::string animation;
};

struct Word {
    double time = 0; // seconds on the song clock
    std::string text;
    bool played = false;
};

struct Line {
    std::vector<Word> words;
    bool hidden = false;
    bool played() const;
};

struct Page {
    std::vector<Line> lines;
    bool played() const;
};

// A cue for the character: an animation on a track at a time.
struct Animation {
    double time = 0;
    int trackIndex = 0;
    bool loop = false;
    std::string animationName;
    bool played = false;
};

struct Book {
    std::string title;
    std::vector<Page> pages;
    std::vector<Animation> animations;
    bool animationPlayed() const;

    void AddWordAtNewPage(Word word);
    void AddWordAtNewLine(Word word);
    void AddWordAtEnd(Word word);
};

// Reads the song text: a JSON object whose `title`, `text` and `animation` hold the title, the
// timed words and the character's cues, pieces separated by "|".
class BookStorage : public engine::Behaviour {
public:
    std::shared_ptr<engine::TextAsset> textFile;

    template <class V>
    void Fields(V& v)
    {
        v("textFile", textFile);
    }

    // The parsed song; read on first use.
    Book& GetBook();
    void ParseTextFile();
    // Parses a song text. A text that is not a JSON object, or lacks a member, reads what it
    // has; a piece without a complete bracket pair in front is skipped. Each is logged.
    static Book Parse(const std::string& json);

    // The value between the piece's first "[" and first "]"; the piece keeps what follows the
    // "]". None (the piece untouched) when the pair is missing or the "]" comes first.
    static std::optional<std::string> GetValueFromBrackets(std::string& text);
    // From the first "[" (included) to the first "]" (not included); the text stays.
    static std::string GetValueFromBracketsCopy(const std::string& text);
    // "mm:ss.fff" in seconds, else 0.
    static double GetTimeSpan(const std::string& text);
    static int GetInt(const std::string& text);
    static bool GetBool(const std::string& text) { return GetInt(text) == 1; }
    // The pieces between "|", empty ones dropped.
    static std::vector<std::string> Split(const std::string& text);

private:
    std::unique_ptr<Book> _book;
};

} // namespace GameContents::Telmar_Company_songs_ccc92a60
