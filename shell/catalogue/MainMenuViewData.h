/*
 * Describes the look of the main menu as nested records: the view data holds the bars, a bar holds
 * its pages, and each record lists its members to a visitor through Fields. A bar or page without
 * a picture of its own borrows the default from the view data, so the two sprite getters take that
 * outer record as an argument. They are defined at the end, where MainMenuViewData is complete.
 */
#pragma once
#include "shell/catalogue/MenuIds.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace Velmora {

class MainMenuViewData;

// How the main menu draws one page.
struct GamePageData {
    // L2 is value 0, so a page left unset counts as L2 and not as NONE, the enum's last value.
    SubCategoryIDs SubCategory = SubCategoryIDs::L2;
    TypeRoom TypeCategory = TypeRoom::None;
    std::shared_ptr<engine::Sprite> _backgroundSprite;
    bool _isShowProgress = true;

    bool IsShowProgress() const { return _isShowProgress; }
    // Its own background, else the menu's default.
    std::shared_ptr<engine::Sprite> GetBackgroundSprite(const MainMenuViewData& data) const;

    template <class V>
    void Fields(V& v)
    {
        // The strings are the names the visitor sees, kept apart from the members themselves.
        // Calls are chained, so the visitor's call operator must return something that can be
        // called again.
        v("SubCategory", SubCategory)("TypeCategory", TypeCategory)("_backgroundSprite", _backgroundSprite)(
            "_isShowProgress", _isShowProgress);
    }
};

// How the main menu draws one bar.
struct GameBarData {
    CategoryIDs CategoryID = CategoryIDs::L;
    std::shared_ptr<engine::Sprite> _titleSprite;
    std::vector<GamePageData> Pages;

    // Written out because the constructor below suppresses the implicit one.
    GameBarData() = default;
    GameBarData(CategoryIDs id, std::shared_ptr<engine::Sprite> titleSprite, std::vector<GamePageData> pages)
        : CategoryID(id), _titleSprite(std::move(titleSprite)), Pages(std::move(pages))
    {
    }
    // Its own title picture, else the menu's default.
    std::shared_ptr<engine::Sprite> GetTitleSprite(const MainMenuViewData& data) const;

    template <class V>
    void Fields(V& v)
    {
        v("CategoryID", CategoryID)("_titleSprite", _titleSprite)("Pages", Pages);
    }
};

// The main menu's pictures and the look of its bars and pages.
class MainMenuViewData {
public:
    std::shared_ptr<engine::Sprite> _defaultBackgroundSprite;
    std::shared_ptr<engine::Sprite> _defaultTitleSprite;
    std::string _gamesBarTitle;
    std::shared_ptr<engine::Sprite> _gamesBarIcon;
    std::vector<GameBarData> CategoryBars;

    const std::shared_ptr<engine::Sprite>& DefaultBackgroundSprite() const { return _defaultBackgroundSprite; }
    const std::shared_ptr<engine::Sprite>& DefaultTitleSprite() const { return _defaultTitleSprite; }
    const std::string& GamesBarTitle() const { return _gamesBarTitle; }
    const std::shared_ptr<engine::Sprite>& GamesBarIcon() const { return _gamesBarIcon; }

    template <class V>
    void Fields(V& v)
    {
        v("_defaultBackgroundSprite", _defaultBackgroundSprite)("_defaultTitleSprite", _defaultTitleSprite)(
            "_gamesBarTitle", _gamesBarTitle)("_gamesBarIcon", _gamesBarIcon)("CategoryBars", CategoryBars);
    }
};

// Null when neither the page nor the menu has a picture. Being inline, it can sit in a header that
// several sources include.
inline std::shared_ptr<engine::Sprite> GamePageData::GetBackgroundSprite(const MainMenuViewData& data) const
{
    return _backgroundSprite ? _backgroundSprite : data.DefaultBackgroundSprite();
}

inline std::shared_ptr<engine::Sprite> GameBarData::GetTitleSprite(const MainMenuViewData& data) const
{
    return _titleSprite ? _titleSprite : data.DefaultTitleSprite();
}

} // namespace Velmora
