#pragma once
#include <map>
#include <string>
#include <vector>

namespace Velmora {

// How many games a topic has; kept for the editor, not read by the app.
struct GameTopic {
    std::string topic;
    int count = 0;

    template <class V>
    void Fields(V& v)
    {
        v("topic", topic)("count", count);
    }
};

// The topic of each game, for the play-session records.
class GameTopicDatabase {
public:
    std::vector<GameTopic> gamesTopic;
    // By lower-case game id.
    std::map<std::string, std::string> gamesIdTopic;

    // Empty when the game has no topic; any letter case of the id finds it.
    std::string TopicOf(const std::string& gameId) const;

    template <class V>
    void Fields(V& v)
    {
        v("gamesTopic", gamesTopic)("gamesIdTopic", gamesIdTopic);
    }
};

} // namespace Velmora
