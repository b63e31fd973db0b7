#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Velmora {
struct CategoryPage;
class GamesBarDatabase;
struct Profile;
} // namespace Velmora

namespace Velmora::Parents {

// A child's progress per menu topic. The done counts come from where the menus take theirs (the
// caller's `completedOfPage` and `learningPathDone`): a child made on the device has its
// finishes recorded on the device, not in its profile's pack lists, and the parents must not
// see less than the child's own menu shows.
struct TopicProgress {
    std::string label; // the topic's title, first letter upper-cased
    int done = 0;
    int total = 0;
    int percent = 0; // truncated; above 100 when more were played than the page holds
    float fill = 0;  // done / total, 0 without games

    // One entry per topic id, in order; unknown keys of the profile's pack lists are logged.
    static std::vector<TopicProgress> Count(const Profile& profile, GamesBarDatabase& bars,
                                            const std::vector<std::string>& topicIds, int learningPathDone,
                                            const std::function<int(const CategoryPage&)>& completedOfPage);
};

} // namespace Velmora::Parents
