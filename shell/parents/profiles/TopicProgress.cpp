#include "shell/parents/profiles/TopicProgress.h"

#include "shell/accounts/PackGamesMap.h"
#include "shell/accounts/Profile.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/MenuIds.h"
#include "shell/parents/profiles/TabProfilesMain.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace Velmora::Parents {

namespace {

const CategoryPage* TopicPageByTitle(const std::vector<CategoryPage>& pages, const std::string& title)
{
    for (const auto& page : pages)
        if (page.Title == title) return &page;
    return nullptr;
}

std::string TopicLowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

std::vector<TopicProgress> TopicProgress::Count(const Profile& profile, GamesBarDatabase& bars,
                                                const std::vector<std::string>& topicIds)
{
    const auto& pages = bars.Pages();
    int learningPath = 0;
    for (const auto& story : profile.stories) learningPath += story.completedGames;

    std::map<std::string, int> byTitle;
    for (const auto& [key, games] : ReadPackGamesText(profile.packGames)) {
        const CategoryPage* page = nullptr;
        for (const auto& p : pages)
            if (ToString(p.SubCategory) == key) {
                page = &p;
                break;
            }
        if (!page) {
            engine::Log::Error("Game ID not found: " + TopicLowered(key));
            continue;
        }
        const int count = page->IsLearningPath() ? bars.LearningPathGamesCount
                                                 : int(std::set<std::string>(games.begin(), games.end()).size());
        byTitle[page->Title] += count;
    }

    std::vector<TopicProgress> rows;
    rows.reserve(topicIds.size());
    for (const auto& topicId : topicIds) {
        TopicProgress row;
        row.label = topicId;
        if (!row.label.empty()) row.label[0] = char(std::toupper(static_cast<unsigned char>(row.label[0])));
        if (row.label == TabProfilesMain::s_learningPathLabel)
            row.done = learningPath;
        else if (auto it = byTitle.find(topicId); it != byTitle.end())
            row.done = it->second;
        if (const auto* page = TopicPageByTitle(pages, topicId))
            row.total = page->IsLearningPath() ? bars.LearningPathGamesCount : int(page->GameDatas.size());
        if (row.total != 0) {
            const float share = float(row.done) / float(row.total);
            row.percent = int(share * 100.0f);
            row.fill = share;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace Velmora::Parents
