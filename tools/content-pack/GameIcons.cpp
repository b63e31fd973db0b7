#include "tools/content-pack/GameIcons.h"
#include "tools/content-pack/ArtPainter.h"
#include "tools/content-pack/EmojiNames.h"

#include "engine/core/Color.h"

#include <cstdint>
#include <stdexcept>

namespace velmora::tools {

namespace {

using Json = nlohmann::json;

std::vector<std::string> Names(const Json& list, const std::string& where)
{
    if (!list.is_array() || list.empty()) throw std::runtime_error(where + " must be a list of emoji names");
    std::vector<std::string> names;
    for (auto& n : list) {
        if (!n.is_string() || !EmojiCodepoint(n.get<std::string>()))
            throw std::runtime_error(where + ": unknown emoji " + n.dump() + "; known: " + EmojiNameList());
        names.push_back(n.get<std::string>());
    }
    return names;
}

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
    if (underscore != std::string::npos && underscore + 1 < gameId.size() && underscore + 7 > gameId.size()) {
        uint64_t n = 0;
        bool digits = true;
        for (size_t i = underscore + 1; i < gameId.size(); ++i) {
            if (gameId[i] < '0' || gameId[i] > '9') digits = false;
            else n = n * 10 + uint64_t(gameId[i] - '0');
        }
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
    const Json mechanics = table.value("mechanics", Json::object());
    if (!mechanics.is_object()) throw std::runtime_error(where + ": \"mechanics\" must map mechanics to emoji names");
    for (auto& [mechanic, list] : mechanics.items()) _mechanics[mechanic] = Names(list, where + ": \"" + mechanic + "\"");
}

std::string GameIcons::Paint(const std::string& gameId, const std::string& mechanic)
{
    return PaintArt(Choose(gameId, mechanic), gameId + "'s icon");
}

std::string GameIcons::Choose(const std::string& gameId, const std::string& mechanic, const std::vector<std::string>& own)
{
    // The game's own pictures, one no other icon shows yet, before the mechanic's.
    std::vector<std::string> fresh;
    for (const auto& name : own)
        if (EmojiCodepoint(name) && !_usedEmoji.count(name)) {
            fresh.push_back(name);
            break;
        }
    auto found = _mechanics.find(mechanic);
    const auto& names = !fresh.empty() ? fresh : found == _mechanics.end() ? _default : found->second;
    // The emoji go round the list; each round moves the tiles on by one more. A pair another
    // game already shows gives way to the next free one, so no two icons are alike.
    const uint64_t n = Number(gameId);
    const size_t emojiCount = names.size(), tileCount = _tiles.size(), pairs = emojiCount * tileCount;
    const size_t start = (n % emojiCount) * tileCount + (Hash(mechanic) + n + n / emojiCount) % tileCount;
    const std::string* name = nullptr;
    const std::string* tile = nullptr;
    for (size_t step = 0; step < pairs && !name; ++step) {
        const size_t pair = (start + step) % pairs;
        if (_used.insert({names[pair / tileCount], _tiles[pair % tileCount]}).second)
            name = &names[pair / tileCount], tile = &_tiles[pair % tileCount];
    }
    if (!name)
        throw std::runtime_error(gameId + ": every pair of the " + std::to_string(emojiCount) + " emoji and " +
                                 std::to_string(tileCount) + " tiles of \"" + mechanic +
                                 "\" is another game's icon; game-icons.json needs more of either");
    _usedEmoji.insert(*name);
    const float side = float(_size), margin = side / 32;
    Json art = {{"width", _size},
                {"height", _size},
                {"shapes",
                 {{{"rect", {margin, margin, side - 2 * margin, side - 2 * margin}}, {"radius", side / 5}, {"color", *tile}},
                  {{"emoji", *name}, {"at", {side / 2, side / 2}}, {"size", side * 0.72f}}}}};
    return art.dump();
}

} // namespace velmora::tools
