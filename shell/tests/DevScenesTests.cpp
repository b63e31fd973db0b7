/*
 * Drives the development-scene components inside the engine test fixture: a throw, a candy's arc,
 * a sibling shuffle, an accordion listener, an anchor retargeter and a lister of all games. The
 * tests build their objects in an otherwise empty scene, set the components' public fields by
 * hand, step frames where the work needs time, and read back positions, anchors or log lines.
 * Fields are filled before the next Step, because the components act while frames run. The last
 * two tests use fakes for the game loader and the games database, injected through a container in
 * one and left out in the other.
 */
#include "shell/startup/devscenes/Candy.h"
#include "shell/startup/devscenes/RandomSiblingOrder.h"
#include "shell/startup/devscenes/SetAsAnchorTarget.h"
#include "shell/startup/devscenes/Test.h"
#include "shell/startup/devscenes/TestLoadAllGame.h"
#include "shell/startup/devscenes/ThrowSimulation.h"

#include "shell/tests/NullGameLoader.h"

#include "engine/core/SceneObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Accordion.h"
#include "engine/ui/AnchorOverride.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>
#include <set>

using namespace Velmora;
using namespace Velmora::DevScenes;

namespace {

// Each test starts in the empty scene Dev, so the objects it works on are the ones it creates
// itself.
class DevScenesTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The scene's builder does nothing, and the name has to be registered before LoadScene
        // asks for it below.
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
    // The second target equals the origin, so that throw has length zero and exercises the path
    // where distance-based formulas break down.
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
        // These 180 further frames have to cover the rest of the wait and the whole flight, about
        // 1.43 s for the longer throw.
        Step(60 + 120);
        // The projectile starts at (5, 5, 5), about 8.66 away from the zero target, so the second
        // case passes only if the simulation itself brings it to the origin. The 0.3 margin leaves
        // room for the last frame not falling exactly on the landing moment.
        EXPECT_LT(engine::Vector3::Distance(sim->Projectile->Position(), c.target), 0.3f) << c.target.x;
    }
    // At 45 degrees the launch speed squared is 10 * 9.8 / sin(90) = 98, so the speed is about
    // 9.9. Its horizontal part is 9.9 * cos(45) = 7.0, and 10 / 7.0 gives a flight of about 1.43.
    auto flight = ThrowSimulation::ComputeFlight(10, 45, 9.8f);
    EXPECT_NEAR(flight.vx, 7.0f, 0.01f);
    EXPECT_NEAR(flight.duration, 1.428f, 0.01f);
    // Zero distance gives zero speed, and a zero angle gives sin(0) = 0 as divisor. Both must come
    // back as a duration of 0 rather than as NaN or infinity.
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

    // The wall is centred on the eleventh point of the unobstructed arc and reaches 0.25 to each
    // side, so the same arc must now run into it.
    auto* wall = engine::SceneObject::Create("Wall");
    wall->GetTransform()->SetPosition({free[10].x, free[10].y, 0});
    wall->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    // A frame passes between adding the collider and tracing again, so that the engine has taken
    // the wall into account.
    Step(1);
    auto hit = candy->SimulateArc();
    EXPECT_LT(hit.size(), free.size());
    // The box edge can be met a little before its centre at index 10, so the bound is 9 points
    // rather than an exact count.
    EXPECT_GE(hit.size(), 9u);

    // Dividing by a mass of zero would send the heights to infinity. The wall is still standing,
    // so this arc may be cut short as well.
    candy->_mass = 0;
    for (auto p : candy->SimulateArc()) EXPECT_TRUE(std::isfinite(p.y)) << "a massless sphere gives no infinite arc";
}

TEST_F(DevScenesTest, SiblingOrderIsShuffledAndFallsBackToSelf)
{
    // No parent is assigned to the shuffler, which is what sends it down the fallback to its own
    // transform and produces the warning checked below.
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
    // Sets compare membership and ignore order: no child may be lost or doubled. The order itself
    // can't be asserted, since a fair shuffle of 6 children leaves them as they were once in 720
    // times.
    EXPECT_EQ(after, children);
}

TEST_F(DevScenesTest, OpeningAnAccordionsFoldLogsItsNumberFromOne)
{
    auto* object = engine::SceneObject::CreateWith<engine::RectTransform>("Accordion");
    auto* accordion = object->AddComponent<engine::Accordion>();
    std::vector<engine::AccordionItem*> items;
    for (int i = 0; i < 3; ++i) {
        // Names count from 1 while the loop counts from 0, so items[2] is Label3.
        auto* header = engine::SceneObject::CreateWith<engine::RectTransform>("Label" + std::to_string(i + 1), object->GetTransform());
        auto* item = header->AddComponent<engine::AccordionItem>();
        item->toggle = header->AddComponent<engine::Toggle>();
        item->content = engine::SceneObject::CreateWith<engine::RectTransform>("Content", header->GetTransform());
        // Folds start shut; the content object's active state is compared with IsExpanded later
        // on.
        item->content->SetActive(false);
        accordion->AddItem(item);
        items.push_back(item);
    }
    // The full qualification is needed: inside a TEST_F body the plain name Test finds the
    // inherited testing::Test first. The component is added once the accordion has its items, and
    // the Step lets it start listening before a toggle changes.
    object->AddComponent<Velmora::DevScenes::Test>(); // finds the accordion on its own object
    Step();

    // The third fold's header switched on: it opens, the others stay shut, and its number is logged.
    items[2]->toggle->SetIsOn(true);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "You selected Label3"));
    // The accordion's own index counts from 0, so 2 here belongs to the logged Label3.
    EXPECT_EQ(accordion->SelectedIndex(), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[size_t(i)]->IsExpanded(), i == 2) << i;
        EXPECT_EQ(items[size_t(i)]->content->ActiveSelf(), i == 2) << i;
        EXPECT_EQ(items[size_t(i)]->toggle->IsOn(), i == 2) << i;
    }
    // Another fold closes the open one.
    items[0]->toggle->SetIsOn(true);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "You selected Label1"));
    EXPECT_FALSE(items[2]->IsExpanded());
    // Closing a fold must also switch its header's toggle off, or the header would still look
    // selected.
    EXPECT_FALSE(items[2]->toggle->IsOn());
    // Logging the index of items[0] without adding one would have produced Label0.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Info, "You selected Label0"));
}

TEST_F(DevScenesTest, ANewAnchorTargetMovesTheAnchoredRectangleOntoIt)
{
    auto rect = [](const char* name, engine::Transform* parent, engine::Vector2 min, engine::Vector2 max) {
        auto* t = static_cast<engine::RectTransform*>(engine::SceneObject::CreateWith<engine::RectTransform>(name, parent)->GetTransform());
        // With the last two pairs at zero the rectangle lies exactly on its anchors: Left covers 0
        // to 250 by 0 to 250 of the 1000 by 500 root.
        t->SetAll(min, max, {0.5f, 0.5f}, {0, 0}, {0, 0});
        return t;
    };
    auto* root = engine::SceneObject::CreateWith<engine::RectTransform>("Root")->GetTransform();
    static_cast<engine::RectTransform*>(root)->SetSizeDelta({1000, 500});
    auto* left = rect("Left", root, {0, 0}, {0.25f, 0.5f});
    auto* right = rect("Right", root, {0.5f, 0.5f}, {1, 1});
    auto* other = rect("Other", root, {0.25f, 0}, {0.5f, 0.25f});
    // Deeper down, the anchored object sees the targets through its own parent.
    auto* holder = rect("Holder", root, {0, 0}, {1, 1});
    // The starting anchors match none of the targets, so the values checked below must have been
    // written by the override. Holder fills the root, which is why fractions of Holder and of the
    // root are the same numbers.
    auto* moved = rect("Moved", holder, {0.4f, 0.4f}, {0.6f, 0.6f});
    auto* anchors = moved->GetSceneObject()->AddComponent<engine::AnchorOverride>();
    engine::AnchorSet first{"first", {{left}, {other}}};
    engine::AnchorSet second{"second", {{other}}};
    // The set at index 0 is the current one until SetCurrentIndex changes it, so the first Step
    // lays the rectangle out from Left and Other together.
    anchors->AnchorSets() = {first, second};
    auto* setter = engine::SceneObject::Create("Setter")->AddComponent<SetAsAnchorTarget>();
    setter->affectedObject = anchors;
    Step();
    auto corners = [](engine::RectTransform* t) { return t->WorldCorners(); };
    // Compares in world space, since the two rectangles hang under different parents and their
    // local values need not be comparable.
    auto near = [](const std::array<engine::Vector3, 4>& a, const std::array<engine::Vector3, 4>& b) {
        for (size_t i = 0; i < 4; ++i)
            if (engine::Vector3::Distance(a[i], b[i]) > 0.01f) return false;
        return true;
    };
    // The first set spans both its targets: from the left one's lower left to the other's right edge.
    EXPECT_NEAR(moved->AnchorMin().x, 0.0f, 1e-4f);
    EXPECT_NEAR(moved->AnchorMax().x, 0.5f, 1e-4f);
    EXPECT_NEAR(moved->AnchorMax().y, 0.5f, 1e-4f);

    // The first reference of the current set now follows the right rectangle; the second stays.
    setter->SetTarget(right);
    // SetTarget changes the reference; the new anchors are checked after a frame has passed.
    Step();
    EXPECT_EQ(anchors->AnchorSets()[0].references[0].target.Get(), right);
    EXPECT_EQ(anchors->AnchorSets()[0].references[1].target.Get(), other);
    EXPECT_EQ(anchors->AnchorSets()[1].references[0].target.Get(), other) << "another set is left alone";
    // Other spans 0.25 to 0.5 by 0 to 0.25 and Right spans 0.5 to 1 by 0.5 to 1, so the box around
    // both runs from (0.25, 0) to (1, 1).
    EXPECT_NEAR(moved->AnchorMin().x, 0.25f, 1e-4f);
    EXPECT_NEAR(moved->AnchorMin().y, 0.0f, 1e-4f);
    EXPECT_NEAR(moved->AnchorMax().x, 1.0f, 1e-4f);
    EXPECT_NEAR(moved->AnchorMax().y, 1.0f, 1e-4f);

    // With the second set current, the target changes in that set and the rectangle lies on it.
    anchors->SetCurrentIndex(1);
    setter->SetTarget(left);
    Step();
    // This set has a single reference, so the box around its targets is simply Left's own
    // rectangle.
    EXPECT_EQ(anchors->AnchorSets()[1].references[0].target.Get(), left);
    EXPECT_TRUE(near(corners(moved), corners(left)));
    // The layout keeps following the target when it moves.
    left->SetAll({0.75f, 0.75f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Step();
    EXPECT_TRUE(near(corners(moved), corners(left)));
}

// ---------------------------------------------------------------- listing every game

class RecordingGameList : public engine::Behaviour {
public:
    // Takes the popup's place as the template argument of TestLoadAllGameOf and keeps a copy of
    // what each call passed.
    void Show(const std::vector<GameData>& games, const std::string& room)
    {
        shown.push_back(games);
        rooms.push_back(room);
    }
    // One entry per Show call, so the size tells how often the list was opened.
    std::vector<std::vector<GameData>> shown;
    std::vector<std::string> rooms;
};

// A loader with no game loaded or loading, whose only changing state is the initialized flag a
// test flips by hand.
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
    // An unknown id throws std::out_of_range from at().
    const GameData& GetGameData(const std::string& gameId) const override { return games.at(gameId); }
    void LoadData(const std::string&) override {}
    // The key abc holds data whose own id is ABC, which lets the tests see that the id shown is
    // the data's spelling and not the key's.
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
    // AddComponent doesn't involve the container, so the dependencies are injected by hand, and
    // before the first frame in which the component would look for them.
    container.Inject(*test);
    Step(10);
    EXPECT_TRUE(list->shown.empty());
    loader->initialized = true;
    // Nothing but the flag has changed since the empty result above, so the list appearing now
    // shows that the component was waiting for the loader.
    Step(5);
    ASSERT_EQ(list->shown.size(), 1u);
    EXPECT_EQ(list->rooms.front(), "");
    ASSERT_EQ(list->shown.front().size(), 2u);
    EXPECT_EQ(list->shown.front()[0].gameId, "ABC");
    EXPECT_NE(PelloMi::SceneTransition::Registered(), nullptr) << "the fade clears the screen";
    // The loader stays ready during these frames, and the list must still not be opened a second
    // time.
    Step(30);
    EXPECT_EQ(list->shown.size(), 1u);

    // Matching ignores case: Abc finds the key abc and DEF finds def, while zzz has no entry and
    // is dropped. The entries returned keep the input's order and spelling.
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
    // Container.Inject is deliberately not called here, so the component has neither loader nor
    // database. It must report that and leave the list alone.
    obj->AddComponent<TestLoadAllGameOf<RecordingGameList>>()->_uiIGameListPopUp = list;
    Step(3);
    EXPECT_TRUE(list->shown.empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "TestLoadAllGame: the game loader or the games database is not bound"));
}

} // namespace
