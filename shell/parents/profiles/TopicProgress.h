#pragma once
#include <string>
#include <vector>

namespace Velmora {
class GamesBarDatabase;
struct Profile;
} // namespace Velmora

namespace Velmora::Parents {

// A child's progress per menu topic, counted from the profile's own record: learning-path
// games from its stories, other topics from the distinct game ids of its pack lists.
struct TopicProgress {
    std::string label; // the topic's title, first letter upper-cased
    int done = 0;
    int total = 0;
    int percent = 0; // truncated; above 100 when more were played than the page holds
    float fill = 0;  // done / total, 0 without games

    // One entry per topic id, in order; unknown pack keys are logged and skipped.
    static std::vector<TopicProgress> Count(const Profile& profile, GamesBarDatabase& bars,
                                            const std::vector<std::string>& topicIds);
};

} // namespace Velmora::Parents
