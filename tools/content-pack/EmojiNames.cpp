/*
 * Turns a picture's name into its single Unicode code point, and joins the same names into one
 * text for messages. Both functions read one sorted copy of the table, which is built from the
 * hand-grouped rows on first use and never changed after. The lookup is a binary search over that
 * copy, so rows may be added to any group in any order. Nothing here opens the font: a name found
 * here says which code point to ask for, not that a font has a picture for it.
 */
#include "tools/content-pack/EmojiNames.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora::tools {

namespace {

// One row of the table. It owns nothing: the view points at a string literal, which lives as long
// as the program, so rows can be copied freely and the table can be constexpr.
struct Named {
    // The search key, matched byte for byte, so case and underscores count. Keep it unique:
    // std::sort does not keep the order of equal names, so with two rows of one name it would be
    // unspecified which of them the search finds.
    std::string_view name;
    // Room for one code point only. A picture made of a sequence (a joined family, a flag of two
    // letters) cannot be a row.
    char32_t codepoint;
};

// Sorted by name when first used; grouped here so a reader finds a picture by its kind.
constexpr Named kNames[] = {
    // fruit
    {"apple", 0x1F34E}, {"green_apple", 0x1F34F}, {"pear", 0x1F350}, {"orange", 0x1F34A}, {"lemon", 0x1F34B},
    {"banana", 0x1F34C}, {"watermelon", 0x1F349}, {"melon", 0x1F348}, {"grapes", 0x1F347}, {"strawberry", 0x1F353},
    {"cherries", 0x1F352}, {"peach", 0x1F351}, {"pineapple", 0x1F34D}, {"mango", 0x1F96D}, {"kiwi", 0x1F95D},
    {"coconut", 0x1F965}, {"blueberries", 0x1FAD0},
    // vegetables
    {"tomato", 0x1F345}, {"carrot", 0x1F955}, {"corn", 0x1F33D}, {"broccoli", 0x1F966}, {"cucumber", 0x1F952},
    {"pepper", 0x1FAD1}, {"eggplant", 0x1F346}, {"potato", 0x1F954}, {"avocado", 0x1F951}, {"mushroom", 0x1F344},
    {"onion", 0x1F9C5},
    // food
    {"bread", 0x1F35E}, {"cheese", 0x1F9C0}, {"egg", 0x1F95A}, {"fried_egg", 0x1F373}, {"pancakes", 0x1F95E},
    {"pizza", 0x1F355}, {"sandwich", 0x1F96A}, {"soup", 0x1F372}, {"salad", 0x1F957}, {"cake", 0x1F382},
    {"cupcake", 0x1F9C1}, {"cookie", 0x1F36A}, {"doughnut", 0x1F369}, {"ice_cream", 0x1F366}, {"lollipop", 0x1F36D},
    {"candy", 0x1F36C}, {"chocolate", 0x1F36B}, {"honey", 0x1F36F}, {"milk", 0x1F95B}, {"juice", 0x1F9C3},
    {"cutlery", 0x1F374}, {"croissant", 0x1F950}, {"hamburger", 0x1F354}, {"cup_with_straw", 0x1F964},
    // people
    {"person", 0x1F9D1}, {"construction_worker", 0x1F477}, {"standing_person", 0x1F9CD}, {"smiling_face", 0x1F642},
    {"raised_hand", 0x270B},
    // post
    {"package", 0x1F4E6}, {"incoming_envelope", 0x1F4E8}, {"postbox", 0x1F4EE},
    // animal faces
    {"cat", 0x1F431}, {"dog", 0x1F436}, {"mouse", 0x1F42D}, {"hamster", 0x1F439}, {"rabbit", 0x1F430},
    {"fox", 0x1F98A}, {"bear", 0x1F43B}, {"panda", 0x1F43C}, {"koala", 0x1F428}, {"tiger", 0x1F42F},
    {"lion", 0x1F981}, {"cow", 0x1F42E}, {"pig", 0x1F437}, {"frog", 0x1F438}, {"monkey", 0x1F435},
    {"horse", 0x1F434}, {"wolf", 0x1F43A}, {"unicorn", 0x1F984}, {"dragon_face", 0x1F432},
    // animals
    {"chicken", 0x1F414}, {"rooster", 0x1F413}, {"chick", 0x1F424}, {"hatching_chick", 0x1F423}, {"bird", 0x1F426},
    {"penguin", 0x1F427}, {"owl", 0x1F989}, {"duck", 0x1F986}, {"parrot", 0x1F99C}, {"flamingo", 0x1F9A9},
    {"hedgehog", 0x1F994}, {"squirrel", 0x1F43F}, {"elephant", 0x1F418}, {"giraffe", 0x1F992}, {"zebra", 0x1F993},
    {"sheep", 0x1F411}, {"goat", 0x1F410}, {"camel", 0x1F42B}, {"turtle", 0x1F422}, {"snail", 0x1F40C},
    {"butterfly", 0x1F98B}, {"bee", 0x1F41D}, {"ladybug", 0x1F41E}, {"fish", 0x1F41F}, {"tropical_fish", 0x1F420},
    {"whale", 0x1F433}, {"dolphin", 0x1F42C}, {"octopus", 0x1F419}, {"crab", 0x1F980}, {"snake", 0x1F40D},
    {"crocodile", 0x1F40A}, {"dinosaur", 0x1F995}, {"t_rex", 0x1F996}, {"dragon", 0x1F409}, {"sloth", 0x1F9A5},
    {"otter", 0x1F9A6}, {"paw", 0x1F43E}, {"bone", 0x1F9B4}, {"lizard", 0x1F98E},
    // vehicles
    {"car", 0x1F697}, {"taxi", 0x1F695}, {"bus", 0x1F68C}, {"police_car", 0x1F693}, {"fire_engine", 0x1F692},
    {"ambulance", 0x1F691}, {"truck", 0x1F69A}, {"tractor", 0x1F69C}, {"racing_car", 0x1F3CE}, {"bicycle", 0x1F6B2},
    {"scooter", 0x1F6F4}, {"motorcycle", 0x1F3CD}, {"train", 0x1F686}, {"locomotive", 0x1F682}, {"tram", 0x1F68B},
    {"airplane", 0x2708}, {"helicopter", 0x1F681}, {"rocket", 0x1F680}, {"ship", 0x1F6A2}, {"sailboat", 0x26F5},
    {"speedboat", 0x1F6A4}, {"ufo", 0x1F6F8},
    // clothes
    {"shirt", 0x1F455}, {"dress", 0x1F457}, {"jeans", 0x1F456}, {"shorts", 0x1FA73}, {"coat", 0x1F9E5},
    {"scarf", 0x1F9E3}, {"gloves", 0x1F9E4}, {"socks", 0x1F9E6}, {"cap", 0x1F9E2}, {"hat", 0x1F452},
    {"top_hat", 0x1F3A9}, {"crown", 0x1F451}, {"shoe", 0x1F45F}, {"boot", 0x1F462}, {"sandal", 0x1F461},
    {"glasses", 0x1F453}, {"sunglasses", 0x1F576}, {"handbag", 0x1F45C}, {"backpack", 0x1F392},
    {"swimsuit", 0x1FA71}, {"necktie", 0x1F454}, {"ribbon", 0x1F380},
    // nature
    {"star", 0x2B50}, {"glowing_star", 0x1F31F}, {"sparkles", 0x2728}, {"sun", 0x1F31E}, {"moon", 0x1F319},
    {"full_moon", 0x1F315}, {"cloud", 0x2601}, {"rainbow", 0x1F308}, {"snowflake", 0x2744}, {"snowman", 0x26C4},
    {"fire", 0x1F525}, {"droplet", 0x1F4A7}, {"umbrella", 0x2614}, {"lightning", 0x26A1}, {"tree", 0x1F333},
    {"fir_tree", 0x1F332}, {"palm_tree", 0x1F334}, {"cactus", 0x1F335}, {"flower", 0x1F33C}, {"sunflower", 0x1F33B},
    {"tulip", 0x1F337}, {"rose", 0x1F339}, {"hibiscus", 0x1F33A}, {"blossom", 0x1F338}, {"leaf", 0x1F343},
    {"maple_leaf", 0x1F341}, {"clover", 0x1F340}, {"seedling", 0x1F331}, {"mountain", 0x26F0}, {"volcano", 0x1F30B},
    {"bamboo", 0x1F38D}, {"herb", 0x1F33F}, {"potted_plant", 0x1FAB4},
    {"earth", 0x1F30D}, {"wave", 0x1F30A}, {"shell", 0x1F41A}, {"rock", 0x1FAA8}, {"wood", 0x1FAB5},
    // places
    {"house", 0x1F3E0}, {"castle", 0x1F3F0}, {"tent", 0x26FA}, {"school", 0x1F3EB}, {"carousel", 0x1F3A0},
    {"ferris_wheel", 0x1F3A1},
    // toys
    {"balloon", 0x1F388}, {"gift", 0x1F381}, {"confetti", 0x1F389}, {"ball", 0x26BD}, {"basketball", 0x1F3C0},
    {"teddy_bear", 0x1F9F8}, {"kite", 0x1FA81}, {"yo_yo", 0x1FA80}, {"puzzle", 0x1F9E9}, {"dice", 0x1F3B2},
    {"video_game", 0x1F3AE}, {"joystick", 0x1F579}, {"robot", 0x1F916}, {"trophy", 0x1F3C6}, {"medal", 0x1F3C5},
    {"target", 0x1F3AF}, {"magic_wand", 0x1FA84},
    // things
    {"crayon", 0x1F58D}, {"paintbrush", 0x1F58C}, {"palette", 0x1F3A8}, {"pencil", 0x270F}, {"scissors", 0x2702},
    {"book", 0x1F4D6}, {"books", 0x1F4DA}, {"letters", 0x1F524}, {"numbers", 0x1F522}, {"abacus", 0x1F9EE},
    {"magnifier", 0x1F50D}, {"key", 0x1F511}, {"lock", 0x1F512}, {"door", 0x1F6AA}, {"bell", 0x1F514},
    {"clock", 0x23F0}, {"hourglass", 0x231B}, {"light_bulb", 0x1F4A1}, {"magnet", 0x1F9F2}, {"gear", 0x2699},
    {"hammer", 0x1F528}, {"wrench", 0x1F527}, {"fuel_pump", 0x26FD}, {"ringed_planet", 0x1FA90}, {"compass", 0x1F9ED}, {"map", 0x1F5FA}, {"gem", 0x1F48E},
    {"pick", 0x26CF}, {"brain", 0x1F9E0}, {"computer", 0x1F4BB}, {"tv", 0x1F4FA}, {"camera", 0x1F4F7},
    {"clapper", 0x1F3AC}, {"movie_camera", 0x1F3A5}, {"microphone", 0x1F3A4}, {"headphones", 0x1F3A7},
    {"megaphone", 0x1F4E3}, {"speaker", 0x1F50A}, {"footprints", 0x1F463}, {"pointing_hand", 0x1F446}, {"heart", 0x2764},
    {"bucket", 0x1FAA3}, {"basket", 0x1F9FA},
    {"cup", 0x2615}, {"plate", 0x1F37D}, {"pill", 0x1F48A}, {"adhesive_bandage", 0x1FA79},
    // music
    {"note", 0x1F3B5}, {"notes", 0x1F3B6}, {"guitar", 0x1F3B8}, {"piano", 0x1F3B9}, {"drum", 0x1F941},
    {"trumpet", 0x1F3BA}, {"violin", 0x1F3BB}, {"saxophone", 0x1F3B7}, {"banjo", 0x1FA95}, {"accordion", 0x1FA97},
    {"dancer", 0x1F483}, {"ballet_shoes", 0x1FA70},
    // washing
    {"soap", 0x1F9FC}, {"bathtub", 0x1F6C1}, {"shower", 0x1F6BF}, {"toothbrush", 0x1FAA5}, {"sponge", 0x1F9FD},
    {"bubbles", 0x1FAE7}, {"broom", 0x1F9F9}, {"lotion", 0x1F9F4},
    // shapes
    {"red_circle", 0x1F534}, {"orange_circle", 0x1F7E0}, {"yellow_circle", 0x1F7E1}, {"green_circle", 0x1F7E2},
    {"blue_circle", 0x1F535}, {"purple_circle", 0x1F7E3}, {"red_square", 0x1F7E5}, {"blue_square", 0x1F7E6},
    {"green_square", 0x1F7E9}, {"yellow_square", 0x1F7E8}, {"red_triangle", 0x1F53A}, {"diamond", 0x1F536},
    {"check", 0x2705}, {"cross", 0x274C}, {"arrow_right", 0x27A1}, {"arrow_left", 0x2B05}, {"arrow_up", 0x2B06},
    {"arrow_down", 0x2B07}, {"hollow_red_circle", 0x2B55}, {"elevator", 0x1F6D7},
};

// The table in name order, as a reference to a function-local static. C++ runs such an initialiser
// once even when several threads arrive together, and the array is const afterwards, so callers
// need no lock.
const std::array<Named, std::size(kNames)>& Sorted()
{
    // The lambda lets the array be filled and sorted before it becomes const.
    static const auto sorted = [] {
        // The size comes from the table itself, so a new row needs no other edit. The elements
        // hold no useful values until the copy on the next line fills them all.
        std::array<Named, std::size(kNames)> all;
        std::copy(std::begin(kNames), std::end(kNames), all.begin());
        // Plain byte order, in which an underscore comes before the lower-case letters: "cup",
        // "cup_with_straw", "cupcake". The search in EmojiCodepoint must compare the same way, or
        // it would miss names that are present.
        std::sort(all.begin(), all.end(), [](const Named& a, const Named& b) { return a.name < b.name; });
        return all;
    }();
    return sorted;
}

} // namespace

// Exact match only: "apple" gives 0x1F34E, while "Apple" and "apples" give nullopt. Plurals and
// upper case are for the caller to resolve first.
std::optional<char32_t> EmojiCodepoint(std::string_view name)
{
    auto& all = Sorted();
    // The comparator takes a row and a bare key, so no Named has to be made up for the search. It
    // finds the first row whose name is not less than the key, in about nine comparisons for a few
    // hundred rows.
    auto it = std::lower_bound(all.begin(), all.end(), name, [](const Named& n, std::string_view key) { return n.name < key; });
    // lower_bound gives a place, not a match: "apples" lands on "arrow_down", so the name has to
    // be compared again. A key past the last row, such as "zoo" after "zebra", gives end(), which
    // must be tested before it is dereferenced.
    if (it == all.end() || it->name != name) return std::nullopt;
    return it->codepoint;
}

// The returned reference stays valid for the rest of the program. The text is joined on the first
// call only, so naming it in many error messages costs no rebuilding.
const std::string& EmojiNameList()
{
    static const std::string list = [] {
        std::string text;
        // Goes through the sorted copy rather than the grouped rows, so the text is alphabetical:
        // "abacus, accordion, adhesive_bandage" and so on.
        for (auto& n : Sorted()) {
            // Text that is still empty marks the first name, so the separator goes between names
            // and none leads or trails.
            if (!text.empty()) text += ", ";
            text += n.name;
        }
        return text;
    }();
    return list;
}

} // namespace velmora::tools
