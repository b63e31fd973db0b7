#pragma once
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace velmora::tools {

// The icons of games that bring none: an emoji over a rounded tile; the emoji one the game's own
// art shows, else one chosen by the game's mechanic, both picked by the game's number so the
// games of one mechanic differ. Read from
// game-icons.json:
//   {"size": 128, "tiles": ["#RRGGBB", ...],
//    "mechanics": {"counting": ["apple", "abacus"], ...}, "default": ["star"]}
// Without a table every game gets a star.
class GameIcons {
public:
    GameIcons() = default;
    // Throws std::runtime_error (naming `where`) for a bad table or an unknown emoji name.
    GameIcons(const nlohmann::json& table, const std::string& where);

    // The icon's PNG bytes, never the same emoji on the same tile as an icon painted before.
    // Throws std::runtime_error when the mechanic's emoji and tiles are all taken.
    std::string Paint(const std::string& gameId, const std::string& mechanic);
    // Paint in two halves: the choice of emoji and tile (in the order of the games, as it
    // depends on the icons chosen before) as an art description, and the painting of that
    // description (PaintArt), which may run on any thread.
    // With `own`, the pictures the game's own art shows (the most shown first): the first of
    // them no icon before has taken, over a free tile; the mechanic's list when all are taken.
    std::string Choose(const std::string& gameId, const std::string& mechanic, const std::vector<std::string>& own = {});

private:
    int _size = 128;
    std::vector<std::string> _tiles{"#FFD54F", "#81D4FA", "#A5D6A7", "#F48FB1", "#CE93D8", "#FFAB91"};
    std::map<std::string, std::vector<std::string>> _mechanics;
    std::vector<std::string> _default{"star"};
    std::set<std::pair<std::string, std::string>> _used; // (emoji, tile) of the icons painted
    std::set<std::string> _usedEmoji;                     // the emoji of the icons painted
};

} // namespace velmora::tools
