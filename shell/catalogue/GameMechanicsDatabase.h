/*
 * Holds a fixed list of mechanic names next to an editable map of strings that a visitor can read
 * or write.
 */
#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>

namespace Velmora {

// The game mechanics the content is made of; an authoring table that the app does not read.
class GameMechanicsDatabase {
public:
    struct GameMechanics {
        std::string gameId;
        std::string mechanics;

        template <class V>
        void Fields(V& v)
        {
            v("gameId", gameId)("mechanics", mechanics);
        }
    };

    // The 44 must change together with the list: one name too many does not compile, while one too
    // few leaves an empty entry at the end. GameData::CategoriGame compares against five of these
    // names, "books", "cut_scene", "dancing", "musical_instruments" and "videos"; the others count
    // as Game there.
    static constexpr std::array<std::string_view, 44> MECHANICS_GAMES = {
        "alchemy", "archeology", "association", "books", "coding", "coloring", "comparison", "connect_the_dots",
        "cooking", "counting", "cut_scene", "dancing", "drawing", "dress_up", "fill_the_row", "find_a_match",
        "flash_cards", "introduction", "listen_and_show", "math", "maze", "mix", "musical_instruments",
        "odd_one_out", "phonics", "platformer", "puzzles", "quest", "sequencing", "songs", "sorting",
        "sort_by_amount", "sort_by_color", "sort_by_silhouette", "sort_by_size", "sort_by_type", "spelling",
        "spot_the_difference", "table_games", "tap", "tracing", "videos", "washing", "word_family"};

    std::map<std::string, std::string> gamesIdTopic;

    template <class V>
    void Fields(V& v)
    {
        // The mechanics list is a compile-time constant, so only the map goes through the visitor.
        v("gamesIdTopic", gamesIdTopic);
    }
};

} // namespace Velmora
