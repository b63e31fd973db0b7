/*
 * Picks an emoji and a tile colour for a game and writes them as a small JSON drawing. The
 * constructor checks the whole table up front, so Choose can index its lists without testing for
 * empty ones. Choose gathers candidates from the title and the game's own art, takes the first its
 * page does not show yet, and falls back to a list indexed by the game's number. Each choice is
 * recorded per page and per tile colour, so results depend on call order, and pictures reported
 * through Shown count only for later choices. Nothing is locked, so calls on one object must not
 * overlap.
 */
#include "tools/content-pack/GameIcons.h"
#include "tools/content-pack/EmojiNames.h"

#include "engine/core/Color.h"

#include <cctype>
#include <cstdint>
#include <stdexcept>

namespace velmora::tools {

namespace {

using Json = nlohmann::json;

// Refuses an empty list because Choose takes the game's number modulo the list's size.
std::vector<std::string> Names(const Json& list, const std::string& where)
{
    if (!list.is_array() || list.empty()) throw std::runtime_error(where + " must be a list of emoji names");
    std::vector<std::string> names;
    for (auto& n : list) {
        // The type is tested first, as get<std::string>() throws nlohmann's own exception on a
        // non-string, without `where`.
        if (!n.is_string() || !EmojiCodepoint(n.get<std::string>()))
            throw std::runtime_error(where + ": unknown emoji " + n.dump() + "; known: " + EmojiNameList());
        names.push_back(n.get<std::string>());
    }
    return names;
}

// Gives the same number on every run and platform, which std::hash does not promise; icons would
// otherwise change between builds. The unsigned product wraps, which is well defined.
uint64_t Hash(const std::string& text)
{
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// "counting_7" is game 7 of its mechanic; other ids get a number from their letters.
uint64_t Number(const std::string& gameId)
{
    auto underscore = gameId.find_last_of('_');
    // Accepts one to five characters after the last underscore, so the sum below cannot overflow.
    if (underscore != std::string::npos && underscore + 1 < gameId.size() && underscore + 7 > gameId.size()) {
        uint64_t n = 0;
        bool digits = true;
        for (size_t i = underscore + 1; i < gameId.size(); ++i) {
            if (gameId[i] < '0' || gameId[i] > '9') digits = false;
            else n = n * 10 + uint64_t(gameId[i] - '0');
        }
        // Counts from zero: "counting_7" gives 6, and game 1 takes the first of its list. Zero
        // would wrap around, so "counting_0" is hashed instead.
        if (digits && n > 0) return n - 1;
    }
    return Hash(gameId);
}

} // namespace

GameIcons::GameIcons(const Json& table, const std::string& where)
{
    if (!table.is_object()) throw std::runtime_error(where + " is not a JSON object");
    if (table.contains("size")) {
        if (!table["size"].is_number_integer() || table["size"].get<int>() < 16 || table["size"].get<int>() > 1024)
            throw std::runtime_error(where + ": \"size\" must be a whole number in 16..1024");
        _size = table["size"].get<int>();
    }
    if (table.contains("tiles")) {
        // The table's colours replace the built-in ones rather than adding to them.
        _tiles.clear();
        for (auto& t : table["tiles"]) {
            engine::Color c;
            if (!t.is_string() || !engine::Color::TryParseHtml(t.get<std::string>().c_str(), c))
                throw std::runtime_error(where + ": \"tiles\" must be colours such as \"#FFAA00\"");
            _tiles.push_back(t.get<std::string>());
        }
        if (_tiles.empty()) throw std::runtime_error(where + ": \"tiles\" must name a colour at least");
    }
    if (table.contains("default")) _default = Names(table["default"], where + ": \"default\"");
    // A named copy, as items() only refers to the object it walks and must not outlive it.
    const Json mechanics = table.value("mechanics", Json::object());
    if (!mechanics.is_object()) throw std::runtime_error(where + ": \"mechanics\" must map mechanics to emoji names");
    for (auto& [mechanic, list] : mechanics.items()) _mechanics[mechanic] = Names(list, where + ": \"" + mechanic + "\"");
    const Json words = table.value("words", Json::object());
    if (!words.is_object()) throw std::runtime_error(where + ": \"words\" must map title words to emoji names");
    for (auto& [word, name] : words.items()) {
        // A key has to come out of TitleWords unchanged, or no title could ever reach it: "Apples"
        // becomes "apples" and "dragon's" becomes "dragon", so both are refused.
        if (word.empty() || TitleWords(word) != std::vector<std::string>{word})
            throw std::runtime_error(where + ": \"words\": \"" + word + "\" is no lower-case word of a title");
        // An empty name: the word names no picture (as "letters" would name their keycap).
        _words[word] = name.is_string() && name.get<std::string>().empty()
                           ? std::string()
                           : Names(Json::array({name}), where + ": \"words\": \"" + word + "\"").front();
    }
}

std::vector<std::string> TitleWords(const std::string& title)
{
    std::vector<std::string> words;
    std::string word;
    // Closes the current word; a run of separators leaves it empty and adds nothing.
    auto end = [&] {
        if (word.size() > 2 && word.ends_with("'s")) word.resize(word.size() - 2);
        while (!word.empty() && word.back() == '\'') word.pop_back();
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    // Unsigned, because std::isalnum is undefined for negative values other than EOF.
    for (unsigned char c : title) {
        if (std::isalnum(c) || (c == '\'' && !word.empty())) word += char(std::tolower(c));
        else end();
    }
    // The last word has no separator after it to close it.
    end();
    return words;
}

std::string GameIcons::EmojiOfWord(const std::string& word) const
{
    // Comes first so the table can overrule an emoji's own name; an empty entry is returned too
    // and stops the search.
    if (auto found = _words.find(word); found != _words.end()) return found->second;
    // The word itself, or the one of its plural: "apples", "boxes", "strawberries".
    std::vector<std::string> forms{word};
    // The endings are tried side by side: "strawberries" gives "strawberry", "strawberri" and
    // "strawberrie", and only the first is a name. Forms under three letters are skipped, so "tv"
    // needs an entry in "words".
    if (word.ends_with("ies")) forms.push_back(word.substr(0, word.size() - 3) + "y");
    if (word.ends_with("es")) forms.push_back(word.substr(0, word.size() - 2));
    if (word.ends_with("s")) forms.push_back(word.substr(0, word.size() - 1));
    for (const auto& form : forms)
        if (form.size() > 2 && EmojiCodepoint(form)) return form;
    return {};
}

void GameIcons::Shown(const std::string& page, const std::string& picture)
{
    if (!page.empty() && !picture.empty()) _onPage[page].insert(picture);
}

IconChoice GameIcons::Choose(const std::string& gameId, const std::string& mechanic, const std::string& title,
                             const std::vector<OwnPicture>& own, const std::string& page)
{
    // What the title names, else what the game's own art shows (the most painted first), else
    // the mechanic's by the game's number: on a page, the first of them no tile there shows.
    IconChoice choice;
    std::vector<IconChoice> candidates;
    // Keeps the first reason when a picture is offered twice, so one named by both title and art
    // counts as the title's.
    auto offer = [&](const std::string& picture, std::string reason, const char* fallback) {
        for (const auto& c : candidates)
            if (c.picture == picture) return;
        candidates.push_back({{}, picture, std::move(reason), fallback, {}});
    };
    for (const auto& word : TitleWords(title))
        if (auto emoji = EmojiOfWord(word); !emoji.empty()) offer(emoji, "title: " + word, "");
    bool mostPainted = true;
    for (const auto& picture : own)
        if (EmojiCodepoint(picture.emoji)) {
            offer(picture.emoji, "art: " + picture.file, mostPainted ? "most painted" : "also painted");
            mostPainted = false;
        }
    // The pointer stays good through the call, as a std::map does not move its elements.
    std::set<std::string>* onPage = page.empty() ? nullptr : &_onPage[page];
    auto free = [&](const std::string& picture) { return !onPage || !onPage->count(picture); };
    // Kept apart from `choice`, which the move below overwrites whole.
    std::vector<std::string> passedOver;
    for (auto& c : candidates) {
        if (free(c.picture)) {
            choice = std::move(c);
            break;
        }
        passedOver.push_back(c.picture);
    }
    choice.passedOver = std::move(passedOver);
    const uint64_t n = Number(gameId);
    if (choice.picture.empty()) {
        auto found = _mechanics.find(mechanic);
        const auto& names = found == _mechanics.end() ? _default : found->second;
        size_t pick = n % names.size();
        // Walks the list once from the game's own place, wrapping: number 6 in a list of four
        // tries 2, 3, 0, 1. If the page shows them all, the first pick stands and repeats.
        for (size_t step = 0; step < names.size(); ++step)
            if (free(names[(n % names.size() + step) % names.size()])) {
                pick = (n % names.size() + step) % names.size();
                break;
            }
        choice.picture = names[pick];
        choice.reason = found == _mechanics.end() ? "default" : "mechanic: " + mechanic;
        choice.fallback = "by number";
    }
    if (onPage) onPage->insert(choice.picture);
    // Two games that show one thing differ by their tile colour, while the colours last.
    const size_t tileCount = _tiles.size(), start = (Hash(mechanic) + n) % tileCount;
    const std::string* tile = &_tiles[start];
    // The insert both tests and claims the pair. Once every colour is taken for this emoji, the
    // starting one is used again.
    for (size_t step = 0; step < tileCount; ++step)
        if (_used.insert({choice.picture, _tiles[(start + step) % tileCount]}).second) {
            tile = &_tiles[(start + step) % tileCount];
            break;
        }
    // For size 128 the margin is 4, the tile 120 wide with a corner radius of 25.6, and the emoji
    // about 92.
    const float side = float(_size), margin = side / 32;
    Json art = {{"width", _size},
                {"height", _size},
                {"shapes",
                 {{{"rect", {margin, margin, side - 2 * margin, side - 2 * margin}}, {"radius", side / 5}, {"color", *tile}},
                  {{"emoji", choice.picture}, {"at", {side / 2, side / 2}}, {"size", side * 0.72f}}}}};
    choice.art = art.dump();
    return choice;
}

} // namespace velmora::tools
