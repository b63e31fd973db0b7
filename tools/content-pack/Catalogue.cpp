/*
 * Checks a menu description against the games it must show, and turns both into the app's
 * catalogue: a map from asset path to JSON text. MakeCatalogue works in three stages: it reads the
 * bars and pages into MenuBar and MenuPage records, fills the learning path's rooms with games,
 * then walks the records to write databases, game lists and titles. The stages share pointers into
 * the caller's `games`, grouped by mechanic, so that vector must stay unchanged during the call. A
 * broken rule throws through Refuse, and the map is returned only at the end, so a caller gets a
 * whole catalogue or none.
 */
#include "tools/content-pack/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

namespace velmora::tools {

namespace {

using Json = nlohmann::json;

// The names the app's enumerations read (CategoryIDs, SubCategoryIDs but NONE).
const std::set<std::string> kBars{"L", "P", "A", "R", "G", "M", "Y", "T", "K", "S", "H", "E", "O", "V"};
// MakeCatalogue takes each of these at most once over the whole menu, not once per bar; ids left
// unused are no error. P1 is tied to the learning path there.
const std::set<std::string> kPacks{"L2", "L1", "L3", "P4", "P5", "P2", "P6", "P3", "P7", "A6", "A2", "A1", "A3", "A7",
                                   "A4", "A5", "R4", "R3", "G5", "G3", "G6", "G2", "G1", "G4", "M1", "M3", "M2", "Y3",
                                   "Y4", "Y1", "Y5", "Y2", "T2", "T5", "T1", "T4", "T3", "K2", "K3", "K6", "K1", "K4",
                                   "K5", "S4", "S2", "S1", "S3", "S5", "H4", "H1", "H3", "H2", "E1", "E2", "E3", "O1",
                                   "O2", "O4", "O3", "V3", "V1", "V2", "P1", "R1", "R2"};

// Callers go on to use the value they have just checked, as TextOf does with its iterator, so this
// must never return.
[[noreturn]] void Refuse(const std::string& where, const std::string& what) { throw std::runtime_error(where + ": " + what); }

// An empty `fallback` means the key is required. The fallback stands in for an absent key only: a
// key that is there but empty or not a string is refused even so.
std::string TextOf(const Json& o, const char* key, const std::string& where, const std::string& fallback = {})
{
    auto it = o.find(key);
    if (it == o.end()) {
        if (!fallback.empty()) return fallback;
        Refuse(where, std::string("\"") + key + "\" must be a text");
    }
    if (!it->is_string() || it->get<std::string>().empty()) Refuse(where, std::string("\"") + key + "\" must be a text");
    return it->get<std::string>();
}

// An empty list passes; what that means is left to the caller. A page or a room without mechanics
// is refused later, because it ends up with no games.
std::vector<std::string> TextsOf(const Json& o, const char* key, const std::string& where)
{
    auto it = o.find(key);
    if (it == o.end() || !it->is_array()) Refuse(where, std::string("\"") + key + "\" must be a list of texts");
    std::vector<std::string> out;
    for (auto& v : *it) {
        if (!v.is_string() || v.get<std::string>().empty()) Refuse(where, std::string("\"") + key + "\" must be a list of texts");
        out.push_back(v.get<std::string>());
    }
    return out;
}

Json AssetOf(const char* type, Json fields) { return {{"type", type}, {"fields", std::move(fields)}}; }

Json GameListOf(const std::vector<const CatalogueGame*>& games)
{
    Json list = Json::array();
    for (auto* g : games) list.push_back({{"gameId", g->gameId}});
    return list;
}

// Eight hex digits with at least one decimal digit among them: "3fa91c07" is one, while
// "deadbeef", all letters, counts as a word and stays in the title.
bool IsBuildId(const std::string& word)
{
    return word.size() == 8 && std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isxdigit(c); }) &&
           std::any_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); });
}

// One page of a bar after its checks. `age` and `allGames` name the lists its games are added to;
// `mechanics` and `games` stay empty for the learning path, whose games are listed in the rooms
// instead.
struct MenuPage {
    std::string pack, title, picture, age, allGames;
    bool learningPath = false;
    std::vector<std::string> mechanics;
    std::vector<const CatalogueGame*> games;
};

struct MenuBar {
    std::string bar, title, titlePicture;
    std::vector<MenuPage> pages;
};

} // namespace

// A title given with the game wins. Otherwise the id is cut at its underscores, without the
// mechanic's prefix and build ids: with the mechanic "count", "count_red_apples_3fa91c07" becomes
// "Red apples", and "count_3fa91c07" leaves no word, so the fallback is returned.
std::string GameTitle(const CatalogueGame& game, const std::string& fallback)
{
    if (!game.title.empty()) return game.title;
    std::string id = game.gameId;
    if (id.starts_with(game.mechanic + "_")) id = id.substr(game.mechanic.size() + 1);
    std::string title;
    size_t start = 0;
    // `<=` lets the last word be followed by a step to size + 1, which ends the loop. An id ending
    // in an underscore gives one empty word there, which is skipped.
    while (start <= id.size()) {
        size_t end = id.find('_', start);
        if (end == std::string::npos) end = id.size();
        std::string word = id.substr(start, end - start);
        if (!word.empty() && !IsBuildId(word)) title += (title.empty() ? "" : " ") + word;
        start = end + 1;
    }
    if (title.empty()) return fallback;
    // The cast matters: toupper is undefined for a negative char, which a byte of UTF-8 text can
    // be.
    title[0] = char(std::toupper(static_cast<unsigned char>(title[0])));
    return title;
}

std::map<std::string, std::string> MakeCatalogue(const Json& menu, const std::vector<CatalogueGame>& games,
                                                 const std::function<bool(const std::string&)>& hasPicture,
                                                 const std::string& where)
{
    if (!menu.is_object()) Refuse(where, "\"menu\" must be an object");
    const auto ages = TextsOf(menu, "ages", where);
    const auto allGames = TextsOf(menu, "allGames", where);
    const std::set<std::string> ageSet(ages.begin(), ages.end()), allGamesSet(allGames.begin(), allGames.end());

    // The shown games of each mechanic, by id.
    std::map<std::string, std::vector<const CatalogueGame*>> byMechanic;
    // Only shown games are grouped, so hidden ones reach neither pages nor rooms. A list is made
    // here only together with its first game, so none is empty; the check after the bars relies on
    // that.
    for (auto& g : games)
        if (g.shown) byMechanic[g.mechanic].push_back(&g);
    // Sorted by id, so the order on pages and in rooms does not depend on the order in which the
    // games were handed in.
    for (auto& [mechanic, list] : byMechanic)
        std::sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->gameId < b->gameId; });

    std::vector<MenuBar> bars;
    // Kept outside the loops because bars, packs, pictures and mechanics must be unique over the
    // whole menu, not just within one bar.
    std::set<std::string> barIds, packIds, pictures;
    std::map<std::string, std::string> pageOfMechanic;
    const Json barList = menu.value("bars", Json());
    if (!barList.is_array() || barList.empty()) Refuse(where, "\"menu\" must have \"bars\"");
    for (auto& b : barList) {
        MenuBar bar;
        bar.bar = TextOf(b, "bar", where);
        const std::string at = where + ": bar " + bar.bar;
        if (!kBars.count(bar.bar) || !barIds.insert(bar.bar).second) Refuse(at, "is no category id, or a second bar of it");
        bar.title = TextOf(b, "title", at);
        if (b.contains("titlePicture")) bar.titlePicture = TextOf(b, "titlePicture", at);
        // Both are required of the bar even if its pages name their own. They are therefore never
        // empty, and so always work as TextOf's fallback for the pages below.
        const std::string barAge = TextOf(b, "age", at), barAllGames = TextOf(b, "allGames", at);
        const Json pageList = b.value("pages", Json());
        if (!pageList.is_array() || pageList.empty()) Refuse(at, "has no \"pages\"");
        for (auto& p : pageList) {
            MenuPage page;
            page.pack = TextOf(p, "pack", at);
            const std::string pat = at + ", pack " + page.pack;
            if (!kPacks.count(page.pack) || !packIds.insert(page.pack).second) Refuse(pat, "is no sub-category id, or a second pack of it");
            page.title = TextOf(p, "title", pat);
            page.learningPath = p.value("learningPath", false);
            if (page.learningPath != (page.pack == "P1")) Refuse(pat, "the learning path is the pack P1, and P1 is the learning path");
            page.age = TextOf(p, "age", pat, barAge);
            page.allGames = TextOf(p, "allGames", pat, barAllGames);
            // The age lists and all-games packs are written from "ages" and "allGames" alone, so a
            // page naming something else would have its games dropped from them without a word.
            if (!ageSet.count(page.age)) Refuse(pat, "its age \"" + page.age + "\" is none of \"ages\"");
            if (!allGamesSet.count(page.allGames)) Refuse(pat, "its all-games pack \"" + page.allGames + "\" is none of \"allGames\"");
            if (!page.learningPath) {
                page.mechanics = TextsOf(p, "mechanics", pat);
                for (auto& mechanic : page.mechanics) {
                    // A mechanic named twice is refused even within one page; otherwise its games
                    // would be listed twice and counted twice in the bar.
                    if (!pageOfMechanic.emplace(mechanic, page.pack).second)
                        Refuse(pat, "the mechanic \"" + mechanic + "\" stands on " + pageOfMechanic[mechanic] + " already");
                    // Looked up with find, since [] would add an empty list for a mechanic without
                    // shown games, and the check after the bars calls front() on every list. Such
                    // a mechanic is allowed so long as another one on the page brings games.
                    auto found = byMechanic.find(mechanic);
                    if (found != byMechanic.end()) page.games.insert(page.games.end(), found->second.begin(), found->second.end());
                }
                // Also refuses an empty "mechanics", so the default picture below can take
                // front().
                if (page.games.empty()) Refuse(pat, "no game has its mechanics: a pack must open games");
            }
            // The default picture is named after the page's first mechanic, so reordering
            // "mechanics" can change it. The learning path has none and must name its picture.
            page.picture = page.learningPath || p.contains("picture") ? TextOf(p, "picture", pat)
                                                                      : "catalogue/menu/pages/" + page.mechanics.front();
            if (!hasPicture(page.picture)) Refuse(pat, "no picture \"" + page.picture + "\" among the resources");
            if (!pictures.insert(page.picture).second) Refuse(pat, "its picture \"" + page.picture + "\" is another pack's");
            bar.pages.push_back(std::move(page));
        }
        bars.push_back(std::move(bar));
    }
    // The reverse of the page checks: with each mechanic on one page at most, this makes every
    // shown game stand on exactly one. It must run before the rooms, whose [] lookup may add empty
    // lists to the map.
    for (auto& [mechanic, list] : byMechanic)
        if (!pageOfMechanic.count(mechanic))
            Refuse(where, "the game " + list.front()->gameId + " (mechanic \"" + mechanic +
                           "\") stands on no page: name its mechanic on a page of \"menu\"");

    // The learning path's rooms.
    std::vector<Json> rooms;
    int pathGames = 0;
    for (auto& r : menu.value("rooms", Json::array())) {
        if (!r.contains("room") || !r["room"].is_number_integer() || r["room"].get<int>() <= 0)
            Refuse(where, "a room's \"room\" must be its number: " + r.dump());
        const int number = r["room"].get<int>();
        const std::string n = std::to_string(number), at = where + ": room " + n;
        const auto mechanics = TextsOf(r, "mechanics", at);
        std::vector<int> segments;
        for (auto& s : r.value("segments", Json::array())) {
            if (!s.is_number_integer() || s.get<int>() <= 0) Refuse(at, "\"segments\" must be counts of games");
            segments.push_back(s.get<int>());
        }
        if (segments.empty()) Refuse(at, "\"segments\" must be counts of games");
        std::vector<std::vector<const CatalogueGame*>> pools;
        for (auto& mechanic : mechanics) {
            std::vector<const CatalogueGame*> pool;
            // Endless games are left out of the pools: a room's path counts games that finish, and
            // its endless entries are added per segment further down.
            for (auto* g : byMechanic[mechanic])
                if (!g->endless) pool.push_back(g);
            pools.push_back(std::move(pool));
        }
        int wanted = 0;
        for (int s : segments) wanted += s;
        std::vector<const CatalogueGame*> path;
        // The mechanics take turns, one game each per round, until the segments are filled. With
        // pools a1 a2 a3 and b1 and segments 2 and 2, four are wanted and the path is a1, b1, a2,
        // a3. A pool that runs out is passed over.
        for (size_t turn = 0; int(path.size()) < wanted; ++turn) {
            bool any = false;
            for (auto& pool : pools)
                if (turn < pool.size() && int(path.size()) < wanted) path.push_back(pool[turn]), any = true;
            // A round that adds nothing means every pool is used up; without this the loop would
            // never end.
            if (!any) Refuse(at, "its mechanics have " + std::to_string(path.size()) + " games that finish, not " + std::to_string(wanted));
        }
        Json entries = Json::array();
        size_t next = 0;
        // Each segment is closed by a numbered endless entry. The path a1, b1, a2, a3 in segments
        // 2 and 2 becomes a1, b1, endless_game_1, a2, a3, endless_game_2. `next` cannot run past
        // the path, which holds exactly the segments' sum.
        for (size_t k = 0; k < segments.size(); ++k) {
            for (int i = 0; i < segments[k]; ++i) entries.push_back({{"gameId", path[next++]->gameId}});
            entries.push_back({{"gameId", "endless_game_" + std::to_string(k + 1)}});
        }
        // Counts the finishing games only, not the endless entries; the total goes into the bar
        // database as LearningPathGamesCount.
        pathGames += wanted;
        rooms.push_back(AssetOf("RoomLearningData", {{"roomId", "Room " + n},
                                                   {"isNew", false},
                                                   {"scene", "LearningPath/Rooms/Room_" + n + ".kern"},
                                                   {"title", "room." + n + ".title"},
                                                   {"icon", "catalogue/rooms/room_" + n},
                                                   {"imageEndPopUp", "catalogue/rooms/room_" + n + "_end"},
                                                   {"textEndPopUp", "room." + n + ".end"},
                                                   {"age", "room." + n + ".age"},
                                                   {"topics", "room." + n + ".topics"},
                                                   {"games", entries}}));
    }

    std::map<std::string, std::string> out;
    // A path put twice silently replaces the first text, so anything that could collide must be
    // checked beforehand, as the rooms are. nlohmann::json sorts object keys, so the order in
    // which fields are set does not alter the text.
    auto put = [&](const std::string& path, const Json& json) { out[path] = json.dump(1); };

    const Json bestGames = menu.value("bestGames", Json::object());
    // `barData` and `viewBars` describe the same bars and pages in the same order, one for the
    // games and one for the looks; a change to the pages' order or ids has to reach both.
    Json barData = Json::array(), viewBars = Json::array(), topics = Json::object(), mechanicsOf = Json::object();
    Json topicCounts = Json::array();
    std::map<std::string, std::vector<const CatalogueGame*>> allGamesPacks, ageLists;
    Json titles = Json::object();
    for (auto& bar : bars) {
        Json pages = Json::array(), viewPages = Json::array();
        int inBar = 0;
        for (auto& page : bar.pages) {
            Json record = {{"SubCategory", page.pack}, {"Title", page.title}};
            if (page.learningPath) record["SkipSaveProgress"] = true;
            record["GameDatas"] = GameListOf(page.games);
            pages.push_back(record);
            Json view = {{"SubCategory", page.pack},
                         {"TypeCategory", page.learningPath ? "LearningPath" : "None"},
                         {"_backgroundSprite", page.picture}};
            if (page.learningPath) view["_isShowProgress"] = false;
            viewPages.push_back(view);
            int untitled = 0;
            for (auto* g : page.games) {
                topics[g->gameId] = bar.title;
                allGamesPacks[page.allGames].push_back(g);
                ageLists[page.age].push_back(g);
                // Only games that take the fallback use up a number: on a page "Colours", an
                // untitled game, a titled one and another untitled one give "Colours 1", the
                // title, "Colours 2".
                const std::string fallback = page.title + " " + std::to_string(untitled + 1);
                const std::string title = GameTitle(*g, fallback);
                if (title == fallback) ++untitled;
                titles["game." + g->gameId] = title;
                ++inBar;
            }
        }
        barData.push_back({{"CategoryID", bar.bar}, {"Title", bar.title}, {"Pages", pages}});
        Json view = {{"CategoryID", bar.bar}};
        if (!bar.titlePicture.empty()) view["_titleSprite"] = bar.titlePicture;
        view["Pages"] = viewPages;
        viewBars.push_back(view);
        topicCounts.push_back({{"topic", bar.title}, {"count", inBar}});
    }
    // Runs over all games, hidden ones included, so each has its mechanic on record. It comes
    // after the pages so that a title chosen there is kept.
    for (auto& g : games) {
        mechanicsOf[g.gameId] = g.mechanic;
        // A game no page shows still has its own title where a screen names it (a parent's
        // kept downloads), instead of its id.
        if (!g.title.empty() && !titles.contains("game." + g.gameId)) titles["game." + g.gameId] = g.title;
    }

    put("GamesBarDatabase.asset", AssetOf("GamesBarDatabase", {{"LearningPathGamesCount", pathGames},
                                                              {"_endlessGames", "catalogue/EndlessGames"},
                                                              {"_categoryBars", barData}}));
    put("MainMenuViewData.asset", AssetOf("MainMenuViewData", {{"_defaultBackgroundSprite", TextOf(menu, "background", where)},
                                                              {"_defaultTitleSprite", TextOf(menu, "title", where)},
                                                              {"_gamesBarTitle", TextOf(bestGames, "title", where + ": bestGames")},
                                                              {"_gamesBarIcon", TextOf(bestGames, "icon", where + ": bestGames")},
                                                              {"CategoryBars", viewBars}}));
    // Taken from all games in the order given, whether shown or not, unlike the lists built from
    // pages.
    std::vector<const CatalogueGame*> endless;
    for (auto& g : games)
        if (g.endless) endless.push_back(&g);
    put("catalogue/EndlessGames.asset", AssetOf("EndlessGameData", {{"_dataEndlessesgames", GameListOf(endless)}}));
    // Every name in "allGames" gets its file: [] yields an empty list for a pack that no page
    // feeds. The ages below work alike.
    for (auto& pack : allGames)
        put("catalogue/packs/" + pack + ".asset", AssetOf("RoomAllGamesData", {{"packId", pack}, {"games", GameListOf(allGamesPacks[pack])}}));
    for (auto& age : ages)
        put("catalogue/allgames/age_" + age + ".asset",
            AssetOf("RoomAllGamesData", {{"packId", "age_" + age}, {"games", GameListOf(ageLists[age])}}));
    Json roomPaths = Json::array();
    for (auto& room : rooms) {
        const std::string id = room["fields"]["roomId"];
        // The number is cut back out of the id: "Room 3" gives "catalogue/rooms/Room_3". The
        // database lists this path without the ".asset" that the file's own key carries.
        const std::string path = "catalogue/rooms/Room_" + id.substr(id.find(' ') + 1);
        // Room numbers are not compared when the rooms are read; a repeated one shows here, before
        // it could overwrite the first room's file.
        if (out.count(path + ".asset")) Refuse(where, "a second " + id);
        put(path + ".asset", room);
        roomPaths.push_back(path);
    }
    put("RoomsDatabase.asset", AssetOf("RoomsDatabase", {{"roomsLearning", roomPaths}}));
    put("GameTopicDatabase.asset", AssetOf("GameTopicDatabase", {{"gamesTopic", topicCounts}, {"gamesIdTopic", topics}}));
    put("GameMechanicsDatabase.asset", AssetOf("GameMechanicsDatabase", {{"gamesIdTopic", mechanicsOf}}));
    // A plain object, not wrapped by AssetOf as the assets are; its strings are keyed "game." plus
    // the game's id.
    put("Localization/games.en.json", {{"language", "English"}, {"code", "en"}, {"strings", titles}});
    return out;
}

} // namespace velmora::tools
