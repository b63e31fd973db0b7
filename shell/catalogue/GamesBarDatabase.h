#pragma once
#include "shell/catalogue/CategoryBar.h"
#include "shell/catalogue/GameDataEndless.h"
#include "shell/catalogue/IGamesBarDatabaseEditor.h"
#include "shell/catalogue/MenuIds.h"
#include "shell/catalogue/SubCategoryPages.h"

#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {

// The menu's grouping of games into bars and pages, the endless games and the names that
// analytics gives categories and sub-categories. Game ids compare exactly.
class GamesBarDatabase final : public IGamesBarDatabaseEditor, public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Contracts<IGamesBarDatabaseEditor, engine::di::IInitializable>;

    int LearningPathGamesCount = 1505;
    std::shared_ptr<EndlessGameData> _endlessGames;
    std::vector<CategoryBar> _categoryBars;

    void AddBar(CategoryBar bar) override { _categoryBars.push_back(std::move(bar)); }
    // Sets every bar's reactive title.
    void Initialize() override;

    const std::vector<CategoryBar>& CategoryBars() const { return _categoryBars; }
    // Every bar's pages in order; built on first use and kept.
    const std::vector<CategoryPage>& Pages();
    // The last page of each sub-category, in the order of their first pages; built on first
    // use and kept.
    const SubCategoryPages& PageBySubCategory();

    bool IsEndless(const std::string& gameID) const;
    // "" for "", "P1 Learning Path" for a room id, else the first holding bar's letter and
    // title; the input when no bar holds it.
    std::string GetCategoryName(const std::string& subCategory) const;
    // The sub-category's name and its first page's title; the input when no bar holds it.
    std::string GetSubCategoryName(const std::string& subCategory) const;
    std::optional<CategoryIDs> GetCategoryIDBySubCategory(SubCategoryIDs subCategory) const;
    std::optional<CategoryIDs> GetCategoryIDBySubCategory(const std::string& subCategory) const;
    // NONE for text that names no sub-category.
    static SubCategoryIDs ConvertStringToEnum(const std::string& text);

    template <class V>
    void Fields(V& v)
    {
        v("LearningPathGamesCount", LearningPathGamesCount)("_endlessGames", _endlessGames)("_categoryBars",
                                                                                             _categoryBars);
    }

private:
    // The first bar with a page of that sub-category, and that page.
    std::pair<const CategoryBar*, const CategoryPage*> FirstHolder(SubCategoryIDs subCategory) const;

    std::optional<std::vector<CategoryPage>> _pages;
    std::optional<SubCategoryPages> _pageBySubCategory;
};

} // namespace Velmora
