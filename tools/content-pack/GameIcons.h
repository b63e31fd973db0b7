#pragma once
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace velmora::tools {

// A picture a game's own art paints, and the art file (relative to the game's folder) it was
// seen in first.
struct OwnPicture {
    std::string emoji;
    std::string file;
};

// The icon chosen for a game: its art description (for PaintArt), the emoji it shows and why
// that one: "title: <word>" (a word of the game's title names it), "art: <file>" (the game's own
// art paints it), "mechanic: <mechanic>" or "default" (neither had one free).
struct IconChoice {
    std::string art;
    std::string picture;
    std::string reason;
    // How far the choice fell back from the title: "" (a word of it), "most painted" (the thing
    // the game's art paints most), "also painted" (another thing its art paints) or "by number"
    // (one of the mechanic's list, by the game's number).
    std::string fallback;
    // The game's better pictures that another tile of its page shows already.
    std::vector<std::string> passedOver;
};

// The icons of games that bring none: an emoji over a rounded tile. The emoji is the thing the
// game's title names, else the thing its own art shows most, else one of its mechanic's list;
// two games about one thing show the same emoji, each on a tile colour of its own while one is
// free, unless they stand on one page: there the later takes its own next picture, as tiles
// that differ only by their colour are not told apart. Read from game-icons.json:
//   {"size": 128, "tiles": ["#RRGGBB", ...],
//    "words": {"apples": "apple", "chameleon": "lizard", ...},
//    "mechanics": {"counting": ["apple", "abacus"], ...}, "default": ["star"]}
// A title word names an emoji through "words", else by being an emoji's name itself (or its
// plural); the first word of the title that names one is taken. A word mapped to "" names
// none ("pick" is no pickaxe, "letters" no keycap).
// Without a table every game gets a star.
class GameIcons {
public:
    GameIcons() = default;
    // Throws std::runtime_error (naming `where`) for a bad table or an unknown emoji name.
    GameIcons(const nlohmann::json& table, const std::string& where);

    // The choice of emoji and tile for one game (in the order of the games, as the tile colour
    // depends on the icons chosen before), painted by PaintArt on any thread.
    // `own`: the pictures the game's own art shows, the most shown first. `page`: the menu page
    // the game's tile stands on, empty for none.
    IconChoice Choose(const std::string& gameId, const std::string& mechanic, const std::string& title,
                      const std::vector<OwnPicture>& own = {}, const std::string& page = {});
    // A picture a tile of `page` shows that the icons chosen after do not take again (a game's
    // own icon).
    void Shown(const std::string& page, const std::string& picture);

    // The emoji a word of a title names ("apples": "apple"), or empty.
    std::string EmojiOfWord(const std::string& word) const;

private:
    int _size = 128;
    std::vector<std::string> _tiles{"#FFD54F", "#81D4FA", "#A5D6A7", "#F48FB1", "#CE93D8", "#FFAB91"};
    std::map<std::string, std::vector<std::string>> _mechanics;
    std::vector<std::string> _default{"star"};
    std::map<std::string, std::string> _words;
    std::set<std::pair<std::string, std::string>> _used; // (emoji, tile) of the icons chosen
    std::map<std::string, std::set<std::string>> _onPage; // the pictures each page shows
};

// The words of a title, lower case, without their punctuation and "'s": "Dragon's keys" is
// "dragon", "keys".
std::vector<std::string> TitleWords(const std::string& title);

} // namespace velmora::tools
