/*
 * Turns a JSON song text into a Book of pages, lines, words and animation cues. GetBook parses on
 * first use and then hands out the same Book, so the played flags set during a song stay in it.
 * Parse splits the text at the bars, peels the bracket values off each piece with
 * GetValueFromBrackets, and lets the slashes at a word's end decide where the next word goes. The
 * played checks are true for empty lists, so a song without words or cues has none to wait for.
 */
#include "GameContents/games/songs/Telmar-Company_songs_ccc92a60/SongText.h"

#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace GameContents::Telmar_Company_songs_ccc92a60 {

bool Line::played() const
{
    return std::all_of(words.begin(), words.end(), [](const Word& w) { return w.played; });
}

bool Page::played() const
{
    return std::all_of(lines.begin(), lines.end(), [](const Line& l) { return l.played(); });
}

bool Book::animationPlayed() const
{
    return std::all_of(animations.begin(), animations.end(), [](const Animation& a) { return a.played; });
}

void Book::AddWordAtNewPage(Word word)
{
    pages.push_back(Page{{Line{{std::move(word)}}}});
}

void Book::AddWordAtNewLine(Word word)
{
    if (pages.empty()) {
        AddWordAtNewPage(std::move(word));
        return;
    }
    pages.back().lines.push_back(Line{{std::move(word)}});
}

// Creates the page or line that is missing, so the very first word of a song needs no special
// case.
void Book::AddWordAtEnd(Word word)
{
    if (pages.empty()) pages.push_back(Page{{Line{}}});
    if (pages.back().lines.empty()) pages.back().lines.push_back(Line{});
    pages.back().lines.back().words.push_back(std::move(word));
}

Book& BookStorage::GetBook()
{
    if (!_book) ParseTextFile();
    return *_book;
}

void BookStorage::ParseTextFile()
{
    // Set before the file is checked, so GetBook has a Book to return even without a text file,
    // and the warning comes once instead of on each call.
    _book = std::make_unique<Book>();
    if (!textFile) {
        engine::Log::Warning("[BookStorage] no song text: the song has no words");
        return;
    }
    *_book = Parse(textFile->Text());
}

std::vector<std::string> BookStorage::Split(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t bar = text.find('|', start);
        const size_t end = bar == std::string::npos ? text.size() : bar;
        if (end > start) out.push_back(text.substr(start, end - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

// From "[00:04.000][0][1]dance" this returns "00:04.000" and leaves "[0][1]dance", so repeated
// calls walk through the values. Text in front of the "[" is dropped along with the pair.
std::optional<std::string> BookStorage::GetValueFromBrackets(std::string& text)
{
    const size_t open = text.find('[');
    const size_t close = text.find(']');
    if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
    std::string value = text.substr(open + 1, close - open - 1);
    text = text.substr(close + 1);
    return value;
}

std::string BookStorage::GetValueFromBracketsCopy(const std::string& text)
{
    const size_t open = text.find('[');
    const size_t close = text.find(']');
    if (open == std::string::npos || close == std::string::npos || close < open) return "";
    return text.substr(open, close - open);
}

double BookStorage::GetTimeSpan(const std::string& text)
{
    // Exactly two digits, ':', two digits, '.', three digits; minutes and seconds up to 59.
    if (text.size() != 9 || text[2] != ':' || text[5] != '.') return 0;
    for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u})
        if (text[i] < '0' || text[i] > '9') return 0;
    auto num = [&](size_t at, size_t n) {
        int v = 0;
        for (size_t i = 0; i < n; ++i) v = v * 10 + (text[at + i] - '0');
        return v;
    };
    const int minutes = num(0, 2), seconds = num(3, 2), millis = num(6, 3);
    if (minutes > 59 || seconds > 59) return 0;
    // "01:02.500" gives 1 * 60 + 2 + 500 / 1000 = 62.5. A malformed stamp gives 0 above, which
    // makes its word or cue due as soon as the clock is read.
    return minutes * 60.0 + seconds + millis / 1000.0;
}

int BookStorage::GetInt(const std::string& text)
{
    // A decimal integer, optionally signed, and nothing else.
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // Nine digits reach 999999999 at most, which fits a 32-bit int, so the sum below cannot
    // overflow. A lone sign counts as no number.
    if (i == text.size() || text.size() - i > 9) return 0;
    int v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        v = v * 10 + (text[i] - '0');
    }
    return negative ? -v : v;
}

namespace {
bool ReadMember(const nlohmann::json& doc, const char* name, std::string& out)
{
    auto it = doc.find(name);
    if (it == doc.end() || !it->is_string()) {
        engine::Log::Warning(std::string("[BookStorage] the song text has no text member \"") + name + "\"");
        return false;
    }
    out = it->get<std::string>();
    return true;
}
bool EndsWith(const std::string& s, const char* tail)
{
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}
} // namespace

Book BookStorage::Parse(const std::string& text)
{
    Book book;
    BookJson json;
    if (std::string refused = engine::DocumentRefused(text); !refused.empty()) {
        engine::Log::Warning("[BookStorage] the song text is refused (" + refused + "): the song has no words");
        return book;
    }
    // With exceptions switched off by the last argument, a syntax error comes back as a discarded
    // value, tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Warning("[BookStorage] the song text is not a JSON object: the song has no words");
        return book;
    }
    ReadMember(doc, "title", json.title);
    ReadMember(doc, "text", json.text);
    ReadMember(doc, "animation", json.animation);

    for (char c : json.title) {
        if (c == '|') book.title += '\n';
        else book.title += c;
    }

    for (auto piece : Split(json.animation)) {
        // Ends the whole list, so cues written after "none" are ignored too.
        if (piece == "none") break;
        const std::string original = piece;
        auto time = GetValueFromBrackets(piece);
        // Each value is looked for only if the one before was found, so a missing loop value means
        // the cue is incomplete. What is left of the piece, spaces included, is the animation
        // name.
        auto track = time ? GetValueFromBrackets(piece) : std::nullopt;
        auto loop = track ? GetValueFromBrackets(piece) : std::nullopt;
        if (!loop) {
            engine::Log::Warning("[BookStorage] cue without its three bracket values skipped: " + original);
            continue;
        }
        book.animations.push_back(Animation{GetTimeSpan(*time), GetInt(*track), GetBool(*loop), piece, false});
    }

    // The flags hold the break asked for by the previous word, so a break after the last word adds
    // no empty page. A skipped piece leaves them alone, and the break passes to the next good
    // word.
    bool newPage = false, newLine = false;
    for (auto piece : Split(json.text)) {
        const std::string original = piece;
        auto time = GetValueFromBrackets(piece);
        if (!time) {
            engine::Log::Warning("[BookStorage] word without its time in brackets skipped: " + original);
            continue;
        }
        Word word{GetTimeSpan(*time), {}, false};
        for (char c : piece)
            if (c != '/') word.text += c;
        if (newPage) book.AddWordAtNewPage(std::move(word));
        else if (newLine) book.AddWordAtNewLine(std::move(word));
        else book.AddWordAtEnd(std::move(word));
        // Tested on the piece, which still has its slashes. "//" goes first because it ends with
        // "/" as well; in "a/ " the trailing space hides the slash and no break follows.
        newPage = EndsWith(piece, "//");
        newLine = !newPage && EndsWith(piece, "/");
    }
    return book;
}

} // namespace GameContents::Telmar_Company_songs_ccc92a60
