// bench-deps: shell engine_core engine_di engine_ui engine_render
// The main menu's presenter tree at a large size: 20 bars of 12 pages of 40 games each, with
// every pack tile's counts and new mark and a best-games row after every second bar (views
// that only keep what they are given); and one frame of the open menu with the packed data.
#include "shell/gameitem/tests/ServiceHeaders.h"
#include "shell/gameitem/tests/TileFakes.h"
#include "shell/mainmenu/tests/MenuFakes.h"
#include "shell/mainmenu/tests/MenuServices.h"

#include "shell/catalogue/CategoryesGame.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/GamesDatabase.h"
#include "shell/mainmenu/GamePresenter.h"
#include "shell/mainmenu/GamesGroupPresenter.h"
#include "shell/mainmenu/GroupsPresenter.h"
#include "shell/mainmenu/GroupsView.h"
#include "shell/mainmenu/ILearningPathViewsService.h"
#include "shell/mainmenu/PacksGroupPresenter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/di/Container.h"

#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VELMORA_HAS_CALLGRIND 1
#endif

#include <algorithm>
#include <string>

namespace {

using namespace Velmora;
using namespace Velmora::Navigation::MainMenu;

class BenchGroup final : public IGroupView {
public:
    void Show(std::shared_ptr<GroupInfo>) override {}
};
class BenchPacks final : public IPacksGroupView {
public:
    engine::EventAccessor<PackInfo> OnPackClicked() override { return engine::EventAccessor(_clicked); }
    std::vector<PackView*> ActiveViews() const override { return {}; }
    void Show(std::shared_ptr<PacksGroupInfo> info) override { shown = std::move(info); }
    void UpdateScroll() override {}
    std::shared_ptr<PacksGroupInfo> shown;

private:
    engine::Event<PackInfo> _clicked;
};
class BenchGames final : public IGamesGroupView {
public:
    engine::EventAccessor<std::shared_ptr<GameInfo>> OnGameClicked() override { return engine::EventAccessor(_clicked); }
    engine::EventAccessor<IGameView*, int> OnGameBecameVisible() override { return engine::EventAccessor(_visible); }
    engine::EventAccessor<IGameView*, int> OnGameBecameInvisible() override { return engine::EventAccessor(_visible); }
    void Initialize(int) override {}

private:
    engine::Event<std::shared_ptr<GameInfo>> _clicked;
    engine::Event<IGameView*, int> _visible;
};
class BenchRows final : public IGroupsView {
public:
    void UpdateScroll() override {}
    std::pair<IGamesGroupView*, IGroupView*> CreateGamesGroup() override
    {
        games.push_back(std::make_unique<BenchGames>());
        titles.push_back(std::make_unique<BenchGroup>());
        return {games.back().get(), titles.back().get()};
    }
    std::pair<IPacksGroupView*, IGroupView*> CreatePacksGroup() override
    {
        packs.push_back(std::make_unique<BenchPacks>());
        titles.push_back(std::make_unique<BenchGroup>());
        return {packs.back().get(), titles.back().get()};
    }
    std::vector<std::unique_ptr<BenchGames>> games;
    std::vector<std::unique_ptr<BenchPacks>> packs;
    std::vector<std::unique_ptr<BenchGroup>> titles;
};
class BenchPath final : public ILearningPathViewsService {
public:
    void SetPack(PackView*) override {}
};

// One engine for every benchmark of the program (only one may exist at a time), with the open
// menu made the first time a benchmark asks for it. The engine goes before the services it
// resolved, as it would in the app.
struct Bench {
    static Bench& Get()
    {
        static Bench bench;
        return bench;
    }
    // The open menu's list with the packed data, or null (with `why`) when it cannot be made.
    GroupsView* Menu(const char*& why) { return Menu(0, why); }
    // The open menu with `rows` rows (0: the packed data's own), its bars repeated to make them.
    // The menu is opened again when the number of rows changes.
    GroupsView* Menu(int rows, const char*& why)
    {
        if (!services) {
            services = std::make_unique<MenuTesting::MenuServices>();
            if (services->Install()) {
                packedBars = services->setup->CategoryBars;
                engine::InstallRenderHooks();
            }
            if (packedBars.empty()) menuError = "the packed menu data is missing";
        }
        if (packedBars.empty()) {
            why = menuError;
            return nullptr;
        }
        if (rows == 0) rows = RowsOf(packedBars.size());
        if (rows == menuRows) {
            why = menuError;
            return menu;
        }
        menuRows = rows;
        menuError = nullptr;
        // Each bar makes its packs row, and every second bar a best-games row after it.
        auto& bars = services->setup->CategoryBars;
        bars.clear();
        for (size_t i = 0; RowsOf(bars.size()) < rows; ++i)
            bars.push_back(packedBars[i % packedBars.size()]);
        GroupsView::ScrollPosition() = 1;
        engine::SceneManager::LoadScene(MainMenuScene::Name);
        engine.Run(3, 1.0f / 60);
        // The bars below the first screen come a bar a frame after the opening one.
        for (size_t frame = 0; frame < bars.size(); ++frame) {
            auto* opened = engine::SceneObject::FindObjectOfType<GroupsView>();
            if (!opened || int(opened->ChildViews().size()) >= rows) break;
            engine.Run(1, 1.0f / 60);
        }
        while (!services->icons->pending.empty()) services->icons->Answer(services->icons->pending.front().first);
        menu = engine::SceneObject::FindObjectOfType<GroupsView>();
        if (!menu || !menu->_scrollRect) {
            menu = nullptr;
            why = menuError = "the menu did not open";
        } else if (int(menu->ChildViews().size()) != rows) {
            menu = nullptr;
            why = menuError = "the menu did not make the rows asked for";
        }
        return menu;
    }
    static int RowsOf(size_t bars) { return int(bars + bars / 2); }

    std::unique_ptr<MenuTesting::MenuServices> services;
    engine::Engine engine;
    GroupsView* menu = nullptr;
    std::vector<GameBarData> packedBars;
    int menuRows = -1;
    const char* menuError = nullptr;

private:
    Bench() { engine::Log::SetConsoleEnabled(false); }
};

void PresenterTree(benchmark::State& state)
{
    Bench::Get();
    constexpr int bars = 20, pages = 12, perPage = 40;
    auto barDatabase = std::make_shared<GamesBarDatabase>();
    auto setup = std::make_shared<MainMenuViewData>();
    auto games = std::make_shared<GamesDatabase>();
    std::string list = "{\"games\": [";
    int sub = 0;
    for (int b = 0; b < bars; ++b) {
        CategoryBar bar;
        GameBarData data;
        bar.CategoryID = data.CategoryID = CategoryIDs(b % 5);
        for (int p = 0; p < pages; ++p, ++sub) {
            CategoryPage page;
            page.SubCategory = SubCategoryIDs(sub % 40);
            for (int g = 0; g < perPage; ++g) {
                const std::string id = "g" + std::to_string(b) + "_" + std::to_string(p) + "_" + std::to_string(g);
                page.GameDatas.push_back({id});
                list += std::string(list.back() == '[' ? "" : ",") + "{\"gameId\":\"" + id + "\",\"mechanic\":\"m\",\"cdn\":\"c/\"}";
            }
            GamePageData pageData;
            pageData.SubCategory = page.SubCategory;
            data.Pages.push_back(pageData);
            bar.Pages.push_back(std::move(page));
        }
        barDatabase->AddBar(std::move(bar));
        setup->CategoryBars.push_back(std::move(data));
    }
    barDatabase->Initialize();
    games->LoadData(list + "]}");

    engine::di::Container container;
    auto loader = std::make_shared<TileTesting::ScriptedLoader>();
    container.Bind<IGameLoader>().FromInstance(std::shared_ptr<IGameLoader>(loader));
    container.Bind<IGamesService>().FromInstance(std::shared_ptr<IGamesService>(std::make_shared<TileTesting::RecordingGames>(loader)));
    container.Bind<IGamesIconsDataBase>().FromInstance(std::shared_ptr<IGamesIconsDataBase>(std::make_shared<TileTesting::HeldIcons>()));
    container.Bind<Analytics::IEventsCustom>().FromInstance(std::shared_ptr<Analytics::IEventsCustom>(std::make_shared<TileTesting::RecordingEvents>()));
    container.Bind<IThemesService>().FromInstance(std::shared_ptr<IThemesService>(std::make_shared<TileTesting::NewGamesThemes>()));
    container.Bind<IUserProfilesService>().FromInstance(std::shared_ptr<IUserProfilesService>(std::make_shared<TileTesting::OneProfile>("kid")));
    container.Bind<CategoryesGame>().FromInstance(std::make_shared<CategoryesGame>());
    container.Bind<GamesBarDatabase>().FromInstance(barDatabase);
    container.Bind<IGamesDatabase>().FromInstance(std::shared_ptr<IGamesDatabase>(games));
    container.Bind<MainMenuViewData>().FromInstance(setup);
    container.Bind<SaveUserData>().FromInstance(std::make_shared<SaveUserData>());
    container.Bind<ICategoryService>().FromInstance(std::shared_ptr<ICategoryService>(std::make_shared<MenuTesting::Categories>()));
    container.Bind<ILearningPathViewsService>().FromInstance(std::shared_ptr<ILearningPathViewsService>(std::make_shared<BenchPath>()));
    container.BindFactory<GroupPresenterFactory, GroupPresenter>();
    container.BindFactory<GamesGroupPresenterFactory, GamesGroupPresenter>();
    container.BindFactory<GamePresenterFactory, GamePresenter>();
    container.BindFactory<PacksGroupPresenterFactory, PacksGroupPresenter>();
    auto save = container.Resolve<SaveUserData>();
    auto themes = container.Resolve<IThemesService>();
    auto profiles = container.Resolve<IUserProfilesService>();
    auto path = container.Resolve<ILearningPathViewsService>();
    auto titles = container.Resolve<GroupPresenterFactory>();
    auto gameRows = container.Resolve<GamesGroupPresenterFactory>();
    auto packRows = container.Resolve<PacksGroupPresenterFactory>();
    // Opened scrolled down, the whole tree is built at once (at the top only the first screen's
    // bars would be, the rest in the frames after).
    GroupsView::ScrollPosition() = 0.5f;
    for (auto _ : state) {
        auto rows = std::make_shared<BenchRows>();
        GroupsPresenter tree(rows, games, save, setup, barDatabase, themes, profiles, path, titles, gameRows, packRows);
        benchmark::DoNotOptimize(rows->packs.size());
        tree.Dispose();
    }
    GroupsView::ScrollPosition() = 1;
}
BENCHMARK(PresenterTree)->Unit(benchmark::kMillisecond);

// One frame of the open menu at 1920 x 1080 while its list scrolls: the ready band, the rows'
// recycled tiles, the frame's work and drawing it.
void MenuFrame(benchmark::State& state)
{
    Bench& bench = Bench::Get();
    const char* why = nullptr;
    GroupsView* groups = bench.Menu(why);
    if (!groups) {
        state.SkipWithError(why);
        return;
    }
    float position = 1;
    for (auto _ : state) {
        position = position <= 0 ? 1.0f : position - 0.004f;
        groups->_scrollRect->SetVerticalNormalizedPosition(position);
        bench.engine.Run(1, 1.0f / 60);
        benchmark::DoNotOptimize(engine::SoftwareRenderer::Get().RenderFrame());
    }
    bench.services->icons->pending.clear();
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMillisecond);

// The same scrolling menu stepped headless, as tests and `--frames` runs step it: the frame's
// work without drawing.
void MenuStep(benchmark::State& state)
{
    Bench& bench = Bench::Get();
    const char* why = nullptr;
    GroupsView* groups = bench.Menu(why);
    if (!groups) {
        state.SkipWithError(why);
        return;
    }
    float position = 1;
    for (auto _ : state) {
        position = position <= 0 ? 1.0f : position - 0.004f;
        groups->_scrollRect->SetVerticalNormalizedPosition(position);
        bench.engine.Run(1, 1.0f / 60);
    }
    bench.services->icons->pending.clear();
}
BENCHMARK(MenuStep)->Unit(benchmark::kMillisecond);

void StepAndDraw(Bench& bench, engine::ScrollRect* scroll, bool scrolling, float& position, float step)
{
    if (scrolling) {
        position = position <= 0 ? 1.0f : std::max(0.0f, position - step);
        scroll->SetVerticalNormalizedPosition(position);
    }
    bench.engine.Run(1, 1.0f / 60);
    benchmark::DoNotOptimize(engine::SoftwareRenderer::Get().RenderFrame());
}
// The frames measured and those before, apart, so that callgrind can count the measured ones
// alone (--toggle-collect='*MenuRowsFrame*').
[[gnu::noinline]] void MenuRowsFrame(Bench& bench, engine::ScrollRect* scroll, bool scrolling, float& position, float step)
{
    StepAndDraw(bench, scroll, scrolling, position, step);
}
[[gnu::noinline]] void MenuRowsWarmUp(Bench& bench, engine::ScrollRect* scroll, float position)
{
    for (int i = 0; i < 4; ++i) StepAndDraw(bench, scroll, false, position, 0);
}

// One drawn frame of the open menu with as many rows as the first argument (21 is the packed
// data's; 168 its bars eight times over), standing (second argument 0: the list at rest at the
// top, where it opens: the same rows show whatever the size) or scrolling (1: moved by 6 pixels
// each frame down the whole list). Rows a child cannot see should cost next to nothing: the two
// sizes should cost about the same.
void BM_MenuFrameRows(benchmark::State& state)
{
    Bench& bench = Bench::Get();
    const char* why = nullptr;
    GroupsView* groups = bench.Menu(int(state.range(0)), why);
    if (!groups) {
        state.SkipWithError(why);
        return;
    }
    const bool scrolling = state.range(1) != 0;
    engine::ScrollRect* scroll = groups->_scrollRect.Get();
    const float content = scroll->Content() ? scroll->Content()->GetRect().height : 0;
    const float view = scroll->ViewRect() ? scroll->ViewRect()->GetRect().height : 0;
    const float step = content > view ? 6.0f / (content - view) : 0.01f;
    float position = 1;
    scroll->SetVerticalNormalizedPosition(position);
    // Drawn a few times first: what stands still is kept from the third frame that draws it.
    MenuRowsWarmUp(bench, scroll, position);
#if VELMORA_HAS_CALLGRIND
    // Under callgrind, the measured frames alone, the band workers' part among them, each run of
    // the benchmark a dump of its own that names its frames (the last is the measured run).
    CALLGRIND_ZERO_STATS;
#endif
    for (auto _ : state) MenuRowsFrame(bench, scroll, scrolling, position, step);
#if VELMORA_HAS_CALLGRIND
    const std::string dump = "measured frames: " + std::to_string(state.iterations());
    CALLGRIND_DUMP_STATS_AT(dump.c_str());
#endif
    state.counters["rows"] = double(groups->ChildViews().size());
    bench.services->icons->pending.clear();
}
BENCHMARK(BM_MenuFrameRows)->ArgsProduct({{21, 168}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
