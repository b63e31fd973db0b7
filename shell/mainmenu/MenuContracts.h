/*
 * Holds the contracts between the menu's views and presenters, with the plain data they pass.
 * Presenters are disposable and come from typed factories, which take the row and tile views as
 * raw pointers, so a view must outlive the presenter made for it. Data goes to a view through Show
 * or Initialize, and user actions come back as events carrying the info of what was pressed.
 */
#pragma once
#include "shell/catalogue/GameData.h"
#include "shell/catalogue/MainMenuViewData.h"
#include "shell/mainmenu/GameInfo.h"

#include "engine/core/Event.h"
#include "engine/di/Factory.h"
#include "engine/reactive/IDisposable.h"
#include "engine/reactive/ReactiveProperty.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Navigation {

class IScreenPresenter : public engine::IDisposable {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace Velmora::Navigation

namespace Velmora::Navigation::MainMenu {

using ReactiveText = std::shared_ptr<engine::reactive::ReactiveProperty<std::string>>;

// A row title.
class GroupInfo {
public:
    // The title is a shared reactive value rather than a string, so its text can change while the
    // row is on screen.
    GroupInfo(ReactiveText title, std::shared_ptr<engine::Sprite> icon) : Title(std::move(title)), Icon(std::move(icon)) {}
    virtual ~GroupInfo() = default;
    ReactiveText Title;
    std::shared_ptr<engine::Sprite> Icon;
};

// One pack tile.
struct PackInfo {
    std::string CompletedText;
    std::string Title;
    std::shared_ptr<engine::Sprite> BackgroundSprite;
    bool IsNew = false;
    // When false, PackView hides the whole progress tab, and CompletedText with it.
    bool IsShowProgress = true;
    // Travels with the tile: PackView raises its click with the whole PackInfo, so the listener
    // gets the page without looking it up.
    GamePageData Page;
};

// A pack row: its title is the bar's category name, the key of the row's remembered position.
class PacksGroupInfo final : public GroupInfo {
public:
    PacksGroupInfo(ReactiveText title, std::shared_ptr<engine::Sprite> icon, std::vector<PackInfo> packs)
        : GroupInfo(std::move(title), std::move(icon)), PacksInfos(std::move(packs))
    {
    }
    // Const, so the row's packs cannot be changed after construction; other packs need a new info
    // object.
    const std::vector<PackInfo> PacksInfos;
};

class IGameView : public engine::IDisposable {
public:
    virtual engine::EventAccessor<std::shared_ptr<GameInfo>> OnClick() = 0;
    virtual void Show(std::shared_ptr<GameInfo> gameInfo) = 0;
    virtual void ShowLoadingUI() = 0;
    virtual void HideLoadingUI() = 0;
    virtual void Hide() = 0;
    // The tile's words that its game's content server cannot be reached.
    virtual void ShowOfflineNotice(bool /*shown*/) {}
};

class IGamePresenter : public engine::IDisposable {
public:
    virtual void Show() = 0;
};

class IGamesGroupView {
public:
    virtual ~IGamesGroupView() = default;
    virtual engine::EventAccessor<std::shared_ptr<GameInfo>> OnGameClicked() = 0;
    // The views are raw pointers to cells of a recycling list, so one pointer can come back later
    // for another game. Whatever was tied to the view has to be released when it becomes
    // invisible.
    virtual engine::EventAccessor<IGameView*, int> OnGameBecameVisible() = 0;
    virtual engine::EventAccessor<IGameView*, int> OnGameBecameInvisible() = 0;
    virtual void Initialize(int gamesCount) = 0;
};

class IGamesGroupPresenter : public engine::IDisposable {
public:
    virtual void Show() = 0;
};

class IGroupView {
public:
    virtual ~IGroupView() = default;
    virtual void Show(std::shared_ptr<GroupInfo> info) = 0;
};

class IGroupPresenter : public engine::IDisposable {
public:
    virtual void Show() = 0;
};

// A forward declaration will do, because only pointers to PackView are used here.
class PackView;

class IPacksGroupView {
public:
    virtual ~IPacksGroupView() = default;
    virtual engine::EventAccessor<PackInfo> OnPackClicked() = 0;
    // Returns the tiles themselves, not an interface, as raw pointers that pass no ownership.
    virtual std::vector<PackView*> ActiveViews() const = 0;
    virtual void Show(std::shared_ptr<PacksGroupInfo> info) = 0;
    virtual void UpdateScroll() = 0;
};

class IPacksGroupPresenter : public engine::IDisposable {
public:
    virtual void Show() = 0;
    virtual void UpdateScroll() = 0;
};

class IGroupsView {
public:
    virtual ~IGroupsView() = default;
    virtual void UpdateScroll() = 0;
    // The two pointers are two faces of one new row: the first for its games, the second for its
    // title and icon. In the row template both components sit on the same object.
    virtual std::pair<IGamesGroupView*, IGroupView*> CreateGamesGroup() = 0;
    virtual std::pair<IPacksGroupView*, IGroupView*> CreatePacksGroup() = 0;
};

// Has no Show: such a presenter works from its creation until it is disposed, as the main screen's
// presenter uses it. IHeaderPresenter is used the same way.
class IGroupsPresenter : public engine::IDisposable {};

class IMainScreenView {
public:
    virtual ~IMainScreenView() = default;
    virtual void SetActive(bool active) = 0;
};

// Adds no methods, but gives the main screen a type of its own that factories and the container
// can ask for.
class IMainScreenPresenter : public IScreenPresenter {};

class IHeaderView {
public:
    virtual ~IHeaderView() = default;
    virtual engine::EventAccessor<> OnForParentsRequested() = 0;
    virtual void SetIsLoggedIn(bool isLoggedIn) = 0;
};

class IHeaderPresenter : public engine::IDisposable {};

class IMainMenuNavigation {
public:
    virtual ~IMainMenuNavigation() = default;
    virtual void ShowMainScreen() = 0;
};

// Each factory is a separate class, so a constructor can name the one it needs by type. The
// template arguments after the first are what the caller must pass to Create.
class MainScreenPresenterFactory : public engine::di::Factory<IMainScreenPresenter> {};
class HeaderPresenterFactory : public engine::di::Factory<IHeaderPresenter> {};
class GroupsPresenterFactory : public engine::di::Factory<IGroupsPresenter> {};
class GroupPresenterFactory
    : public engine::di::Factory<IGroupPresenter, IGroupView*, std::shared_ptr<engine::Sprite>, ReactiveText> {};
class GamesGroupPresenterFactory : public engine::di::Factory<IGamesGroupPresenter, IGamesGroupView*, std::vector<GameData>> {};
class PacksGroupPresenterFactory : public engine::di::Factory<IPacksGroupPresenter, IPacksGroupView*, GameBarData> {};
class GamePresenterFactory : public engine::di::Factory<IGamePresenter, IGameView*, GameData> {};

} // namespace Velmora::Navigation::MainMenu
