/*
 * Answers lookups on the menu's bars and pages. Those by sub-category share one scan for the first
 * matching page, with text turned into an enum value beforehand. The two page collections are
 * copies made on first request, the second from the first, so bars have to be in place before
 * either is asked for.
 */
#include "shell/catalogue/GamesBarDatabase.h"

namespace Velmora {

void GamesBarDatabase::Initialize()
{
    for (auto& bar : _categoryBars) {
        // An existing property is kept and only given the title again, so whoever holds it stays
        // connected.
        if (!bar.TitleReactive) bar.TitleReactive = std::make_shared<engine::reactive::ReactiveProperty<std::string>>();
        bar.TitleReactive->SetValue(bar.Title);
    }
}

const std::vector<CategoryPage>& GamesBarDatabase::Pages()
{
    if (!_pages) {
        _pages.emplace();
        for (const auto& bar : _categoryBars) _pages->insert(_pages->end(), bar.Pages.begin(), bar.Pages.end());
    }
    return *_pages;
}

const SubCategoryPages& GamesBarDatabase::PageBySubCategory()
{
    if (!_pageBySubCategory) {
        _pageBySubCategory.emplace();
        // Assigning in display order lets a later page replace an earlier one of the same
        // sub-category, whereas FirstHolder returns the earliest.
        for (const auto& page : Pages()) _pageBySubCategory->InsertOrAssign(page.SubCategory, page);
    }
    return *_pageBySubCategory;
}

bool GamesBarDatabase::IsEndless(const std::string& gameID) const
{
    // The endless list is optional; without it no game counts as endless.
    if (!_endlessGames) return false;
    for (const auto& game : _endlessGames->DataEndlessesgames())
        if (game.gameId == gameID) return true;
    return false;
}

SubCategoryIDs GamesBarDatabase::ConvertStringToEnum(const std::string& text)
{
    return ParseSubCategoryID(text).value_or(SubCategoryIDs::NONE);
}

std::pair<const CategoryBar*, const CategoryPage*> GamesBarDatabase::FirstHolder(SubCategoryIDs subCategory) const
{
    // The returned pointers lead into _categoryBars, so they hold only until that list changes.
    // Both are set or both are null, which is why callers test just one.
    for (const auto& bar : _categoryBars)
        for (const auto& page : bar.Pages)
            if (page.SubCategory == subCategory) return {&bar, &page};
    return {nullptr, nullptr};
}

std::string GamesBarDatabase::GetCategoryName(const std::string& subCategory) const
{
    if (subCategory.empty()) return {};
    // Tested before the text is parsed, so any id containing "Room" with a capital R, such as
    // "Room12", gets this fixed name whatever the bars hold.
    if (subCategory.find("Room") != std::string::npos) return "P1 Learning Path";
    auto [bar, page] = FirstHolder(ConvertStringToEnum(subCategory));
    // The parts are joined without a separator, so any gap between them has to be in the title
    // itself.
    return bar ? ToString(bar->CategoryID) + bar->Title : subCategory;
}

std::string GamesBarDatabase::GetSubCategoryName(const std::string& subCategory) const
{
    const auto id = ConvertStringToEnum(subCategory);
    auto [bar, page] = FirstHolder(id);
    return page ? ToString(id) + page->Title : subCategory;
}

std::optional<CategoryIDs> GamesBarDatabase::GetCategoryIDBySubCategory(SubCategoryIDs subCategory) const
{
    auto [bar, page] = FirstHolder(subCategory);
    if (!bar) return std::nullopt;
    return bar->CategoryID;
}

std::optional<CategoryIDs> GamesBarDatabase::GetCategoryIDBySubCategory(const std::string& subCategory) const
{
    return GetCategoryIDBySubCategory(ConvertStringToEnum(subCategory));
}

} // namespace Velmora
