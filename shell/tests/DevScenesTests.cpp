#include "shell/startup/devscenes/Candy.h"
#include "shell/startup/devscenes/RandomSiblingOrder.h"
#include "shell/startup/devscenes/TestLoadAllGame.h"
#include "shell/startup/devscenes/ThrowSimulation.h"

#include "shell/tests/NullGameLoader.h"

#include "engine/core/SceneObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <set>

using namespace Velmora;
using namespace Velmora::DevScenes;

namespace {

class DevScenesTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine.get()->GetRegistry().RegisterScene("Dev", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Dev");
    }
    engine::Transform* Point(const char* name, engine::Vector3 at)
    {
        auto* t = engine::SceneObject::Create(name)->GetTransform();
        t->SetPosition(at);
        return t;
    }
};

TEST_F(DevScenesTest, AThrowLandsOnItsTargetAndAZeroThrowMovesNothing)
{
    struct Case {
        engine::Vector3 target;
    } cases[] = {{{10, 0, 0}}, {{0, 0, 0}}};
    for (const auto& c : cases) {
        auto* sim = engine::SceneObject::Create("Throw")->AddComponent<ThrowSimulation>();
        sim->myTransform = Point("Origin", {0, 0, 0});
        sim->Target = Point("Target", c.target);
        sim->Projectile = Point("Projectile", {5, 5, 5});
        Step(60); // still waiting its 1.5 s
        EXPECT_EQ(sim->Projectile->Position(), (engine::Vector3{5, 5, 5}));
        Step(60 + 120);
        EXPECT_LT(engine::Vector3::Distance(sim->Projectile->Position(), c.target), 0.3f) << c.target.x;
    }
    auto flight = ThrowSimulation::ComputeFlight(10, 45, 9.8f);
    EXPECT_NEAR(flight.vx, 7.0f, 0.01f);
    EXPECT_NEAR(flight.duration, 1.428f, 0.01f);
    EXPECT_EQ(ThrowSimulation::ComputeFlight(0, 45, 9.8f).duration, 0.0f);
    EXPECT_EQ(ThrowSimulation::ComputeFlight(10, 0, 9.8f).duration, 0.0f) << "a flat throw cannot reach";
}

TEST_F(DevScenesTest, TheArcHasFiftyPointsUnlessItHitsSomething)
{
    auto* candy = engine::SceneObject::Create("Candy")->AddComponent<Candy>();
    candy->_mass = 1;
    auto free = candy->SimulateArc();
    ASSERT_EQ(free.size(), size_t(Candy::s_arcPoints));
    EXPECT_EQ(free.front(), (engine::Vector2{0, 1}));

    auto* wall = engine::SceneObject::Create("Wall");
    wall->GetTransform()->SetPosition({free[10].x, free[10].y, 0});
    wall->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    Step(1);
    auto hit = candy->SimulateArc();
    EXPECT_LT(hit.size(), free.size());
    EXPECT_GE(hit.size(), 9u);

    candy->_mass = 0;
    for (auto p : candy->SimulateArc()) EXPECT_TRUE(std::isfinite(p.y)) << "a massless sphere gives no infinite arc";
}

TEST_F(DevScenesTest, SiblingOrderIsShuffledAndFallsBackToSelf)
{
    auto* shuffler = engine::SceneObject::Create("Parent")->AddComponent<RandomSiblingOrder>();
    std::set<engine::Transform*> children;
    for (int i = 0; i < 6; ++i) {
        auto* child = engine::SceneObject::Create("Child", shuffler->GetTransform())->GetTransform();
        children.insert(child);
    }
    shuffler->RandomizeSiblingOrder();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "parent was not specified. Using self."));
    std::set<engine::Transform*> after;
    for (int i = 0; i < shuffler->GetTransform()->ChildCount(); ++i) after.insert(shuffler->GetTransform()->GetChild(i));
    EXPECT_EQ(after, children);
}

// ---------------------------------------------------------------- listing every game

class RecordingGameList : public engine::Behaviour {
public:
    void Show(const std::vector<GameData>& games, const std::string& room)
    {
        shown.push_back(games);
        rooms.push_back(room);
    }
    std::vector<std::vector<GameData>> shown;
    std::vector<std::string> rooms;
};

class FakeLoader final : public shell_tests::NullGameLoader {
public:
    engine::EventAccessor<std::string> OnGameSceneStartLoading() override { return engine::EventAccessor(_e); }
    bool IsInitialized() const override { return initialized; }
    std::optional<std::string> LoadingGameId() const override { return std::nullopt; }
    bool IsGameLoaded() const override { return false; }
    engine::Task<> UnloadActiveGame() override { return engine::CompletedTask(); }
    bool initialized = false;

private:
    engine::Event<std::string> _e;
};

class FakeDatabase final : public IGamesDatabase {
public:
    bool IsInitialized() const override { return true; }
    const GamesById& Games() const override { return games; }
    const GameData& GetGameData(const std::string& gameId) const override { return games.at(gameId); }
    void LoadData(const std::string&) override {}
    GamesById games{{"abc", GameData::Make("ABC", "", "")}, {"def", GameData::Make("def", "", "")}};
};

TEST_F(DevScenesTest, AllGamesAreListedOnceTheLoaderIsReady)
{
    auto loader = std::make_shared<FakeLoader>();
    auto database = std::make_shared<FakeDatabase>();
    engine::di::Container container;
    container.Bind<IGameLoader>().FromInstance(loader);
    container.Bind<IGamesDatabase>().FromInstance(database);
    container.Build();

    auto* obj = engine::SceneObject::Create("TestLoadAllGame");
    auto* list = obj->AddComponent<RecordingGameList>();
    auto* test = obj->AddComponent<TestLoadAllGameOf<RecordingGameList>>();
    test->_uiIGameListPopUp = list;
    container.Inject(*test);
    Step(10);
    EXPECT_TRUE(list->shown.empty());
    loader->initialized = true;
    Step(5);
    ASSERT_EQ(list->shown.size(), 1u);
    EXPECT_EQ(list->rooms.front(), "");
    ASSERT_EQ(list->shown.front().size(), 2u);
    EXPECT_EQ(list->shown.front()[0].gameId, "ABC");
    EXPECT_NE(PelloMi::SceneTransition::Registered(), nullptr) << "the fade clears the screen";
    Step(30);
    EXPECT_EQ(list->shown.size(), 1u);

    auto kept = test->GetIds({GameData::Make("Abc", "", ""), GameData::Make("zzz", "", ""), GameData::Make("DEF", "", "")});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].gameId, "Abc");
    EXPECT_EQ(kept[1].gameId, "DEF");
    container.Dispose();
}

TEST_F(DevScenesTest, WithoutTheCatalogueNothingIsListed)
{
    auto* obj = engine::SceneObject::Create("TestLoadAllGame");
    auto* list = obj->AddComponent<RecordingGameList>();
    obj->AddComponent<TestLoadAllGameOf<RecordingGameList>>()->_uiIGameListPopUp = list;
    Step(3);
    EXPECT_TRUE(list->shown.empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "TestLoadAllGame: the game loader or the games database is not bound"));
}

} // namespace
