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
// art paints it most), "mechanic: <mechanic>" or "default" (neither had one).
struct IconChoice {
    std::string art;
    std::string picture;
    std::string reason;
};

// The icons of games that bring none: an emoji over a rounded tile. The emoji is the thing the
// game's title names, else the thing its own art shows most, else one of its mechanic's list;
// two games about one thing show the same emoji, each on a tile colour of its own while one is
// free. Read from game-icons.json:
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
    // `own`: the pictures the game's own art shows, the most shown first.
    IconChoice Choose(const std::string& gameId, const std::string& mechanic, const std::string& title,
                      const std::vector<OwnPicture>& own = {});

    // The emoji a word of a title names ("apples": "apple"), or empty.
    std::string EmojiOfWord(const std::string& word) const;

private:
    int _size = 128;
    std::vector<std::string> _tiles{"#FFD54F", "#81D4FA", "#A5D6A7", "#F48FB1", "#CE93D8", "#FFAB91"};
    std::map<std::string, std::vector<std::string>> _mechanics;
    std::vector<std::string> _default{"star"};
    std::map<std::string, std::string> _words;
    std::set<std::pair<std::string, std::string>> _used; // (emoji, tile) of the icons chosen
};

// The words of a title, lower case, without their punctuation and "'s": "Dragon's keys" is
// "dragon", "keys".
std::vector<std::string> TitleWords(const std::string& title);

} // namespace velmora::tools
