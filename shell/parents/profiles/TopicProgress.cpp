/*
 * Builds the rows of a child's progress list: each topic id is matched to a menu page by title,
 * and its done count is set against the page's game total. The profile's pack lists are read just
 * to log keys that match no page; they add nothing to the rows. A topic without a page still gets
 * a row, so the result has one row per id.
 */
#include "shell/parents/profiles/TopicProgress.h"

#include "shell/accounts/PackGamesMap.h"
#include "shell/accounts/Profile.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/MenuIds.h"
#include "shell/parents/profiles/TabProfilesMain.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace Velmora::Parents {

namespace {

// The pointer goes into `pages`, so it holds only while that vector is unchanged. Titles match by
// exact case; the first match wins.
const CategoryPage* TopicPageByTitle(const std::vector<CategoryPage>& pages, const std::string& title)
{
    for (const auto& page : pages)
        if (page.Title == title) return &page;
    return nullptr;
}

std::string TopicLowered(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative char values,
    // such as bytes of UTF-8 text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

std::vector<TopicProgress> TopicProgress::Count(const Profile& profile, GamesBarDatabase& bars,
                                                const std::vector<std::string>& topicIds, int learningPathDone,
                                                const std::function<int(const CategoryPage&)>& completedOfPage)
{
    const auto& pages = bars.Pages();
    for (const auto& entry : ReadPackGamesText(profile.packGames)) {
        const std::string& key = entry.first;
        const bool known = std::any_of(pages.begin(), pages.end(), [&](const CategoryPage& p) { return ToString(p.SubCategory) == key; });
        if (!known) engine::Log::Error("Game ID not found: " + TopicLowered(key));
    }

    std::vector<TopicProgress> rows;
    rows.reserve(topicIds.size());
    for (const auto& topicId : topicIds) {
        TopicProgress row;
        row.label = topicId;
        if (!row.label.empty()) row.label[0] = char(std::toupper(static_cast<unsigned char>(row.label[0])));
        // Looked up by the id as given, not by the label, whose first letter may just have
        // changed.
        const auto* page = TopicPageByTitle(pages, topicId);
        // Tested before the page, so the learning path gets its count even without one; its total
        // then stays 0.
        if (row.label == TabProfilesMain::s_learningPathLabel)
            row.done = learningPathDone;
        else if (page)
            row.done = page->IsLearningPath() ? learningPathDone : completedOfPage(*page);
        if (page) row.total = page->IsLearningPath() ? bars.LearningPathGamesCount : int(page->GameDatas.size());
        // Without games there is no division, and percent and fill keep their zeros.
        if (row.total != 0) {
            const float share = float(row.done) / float(row.total);
            // 2 of 3 gives 66, 3 of 2 gives 150 with a fill of 1.5; nothing is clamped here.
            row.percent = int(share * 100.0f);
            row.fill = share;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace Velmora::Parents
