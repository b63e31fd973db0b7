#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmora::tools {

// One game of the packed games list, as the menus see it.
struct CatalogueGame {
    std::string gameId;
    std::string mechanic;
    std::string cdn;
    std::string title;    // its own title, or empty: one is made from the id
    bool endless = false; // never finishes; the child leaves it with back
    bool shown = true;    // false: listed for the loader only (the placeholder, test sessions)
};

// The menus' catalogue made from the games and the table of games.json's "menu", so that a new
// sample stands on the page of its mechanic without a list to edit:
//   {"background": "...", "title": "...", "bestGames": {"title": "menu.best_games", "icon": "..."},
//    "ages": ["2_3", ...], "allGames": ["books", ...],
//    "bars": [{"bar": "L", "title": "Logic", "age": "3_4", "allGames": "puzzles", "titlePicture": "...",
//              "pages": [{"pack": "L1", "title": "Association", "mechanics": ["association"],
//                         "picture": "...", "age": "...", "allGames": "..."}, ...
//                        {"pack": "P1", "title": "Learning Path", "learningPath": true, "picture": "..."}]}],
//    "rooms": [{"room": 1, "mechanics": ["tap", "find_a_match"], "segments": [4, 4, 4]}]}
// A page gathers the shown games of its mechanics (a mechanic stands on one page only), in the
// order of its mechanics and then of their ids; its picture is "catalogue/menu/pages/<its first
// mechanic>" unless it names one, and no two pages share one. Each game also lands in the
// all-games pack and the age list of its page (or of its bar). A room takes the games of its
// mechanics that finish, in turn from each mechanic, as many as its segments add up to, with a
// reward marker ("endless_game_<k>") after each segment.
// The answer: every file made, by its path under the packed resources ("GamesBarDatabase.asset",
// "catalogue/rooms/Room_1.asset", "Localization/games.en.json", ...), with its text.
// `hasPicture(path)` tells whether the resources hold a picture at that path (no extension).
// Throws std::runtime_error naming `where` for a table that does not fit the games.
std::map<std::string, std::string> MakeCatalogue(const nlohmann::json& menu, const std::vector<CatalogueGame>& games,
                                                 const std::function<bool(const std::string&)>& hasPicture,
                                                 const std::string& where);

// The title shown under a game's tile: its own, else the words of its id after its mechanic
// (hexadecimal build ids left out), else `fallback`.
std::string GameTitle(const CatalogueGame& game, const std::string& fallback);

} // namespace velmora::tools
