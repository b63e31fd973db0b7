#pragma once
#include "shell/catalogue/GameDataEndless.h"
#include "shell/catalogue/MenuIds.h"

#include "engine/reactive/ReactiveProperty.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora {

// One page of a bar: a sub-category and its games in display order.
struct CategoryPage {
    static constexpr SubCategoryIDs s_learningPathSubCategory = SubCategoryIDs::P1;

    SubCategoryIDs SubCategory = SubCategoryIDs::L2;
    std::string Title;
    // Left out of the parents' per-topic progress.
    bool SkipSaveProgress = false;
    std::vector<GameDataEndless> GameDatas;

    bool IsLearningPath() const { return SubCategory == s_learningPathSubCategory; }

    template <class V>
    void Fields(V& v)
    {
        v("SubCategory", SubCategory)("Title", Title)("SkipSaveProgress", SkipSaveProgress)("GameDatas", GameDatas);
    }
};

// One bar of the menu and its pages in display order.
struct CategoryBar {
    CategoryIDs CategoryID = CategoryIDs::L;
    std::string Title;
    // Mirrors Title for the views; made by the database's Initialize when missing.
    std::shared_ptr<engine::reactive::ReactiveProperty<std::string>> TitleReactive;
    std::vector<CategoryPage> Pages;

    template <class V>
    void Fields(V& v)
    {
        v("CategoryID", CategoryID)("Title", Title)("Pages", Pages);
    }
};

} // namespace Velmora
