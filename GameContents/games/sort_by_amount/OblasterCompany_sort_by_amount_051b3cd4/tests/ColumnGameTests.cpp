// The number columns game on a scene made in code on an overlay canvas (world units are screen
// pixels), its content delivered by key from files; touches by the input simulator.
#include "GameContents/games/sort_by_amount/OblasterCompany_sort_by_amount_051b3cd4/GameController.h"

#include "GameContents/kits/sort_by_amount_kit/tests/AmountEngineTest.h"
#include "GameContents/kits/tap_kit/tests/KitContent.h"

#include "engine/assets/AssetTypes.h"
#include "engine/render/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"

#include <gmock/gmock.h>

namespace GameContents::OblasterCompany::SortByAmountType4::test {
namespace {

using Entities::Column;
using TapKit::test::KeyedFiles;
using TapKit::test::KitContent;

// The slots are 166 apart and the first is 200 right of the pedestal: slot 4 of five is 524 + 200
// + 4 × 166 = 1388. Each column fewer moves the pedestal 82 to the right and 16 up.
TEST(ColumnLayoutTest, PedestalAndSlotsStandInTheCentredFourToThreeArea)
{
    struct Case {
        int width, n, k;
        float pedestalX, slotX, y;
    };
    // 1920 × 1080: offset 240; 1440 × 1080: offset 0. RATIO is 1 at 1080 pixels high.
    const Case cases[] = {
        {1920, 5, 0, 524, 724, 60},
        {1920, 5, 4, 524, 1388, 60},
        {1920, 4, 1, 606, 972, 76},
        {1440, 3, 2, 448, 980, 92},
    };
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, 1080);
        const auto pedestal = GameController::PedestalPosition(c.n);
        const auto slot = GameController::SlotPosition(c.n, c.k);
        EXPECT_FLOAT_EQ(pedestal.x, c.pedestalX) << c.width << " " << c.n;
        EXPECT_FLOAT_EQ(slot.x, c.slotX) << c.width << " " << c.n << " " << c.k;
        EXPECT_FLOAT_EQ(pedestal.y, c.y);
        EXPECT_FLOAT_EQ(slot.y, c.y);
    }
    // The resolution is static state that outlives this test, so the usual size is put back for
    // whatever runs next.
    engine::Screen::SetResolution(1920, 1080);
}

// ElementsAre also checks the order, which is why index 2 below can stand for the first round's
// outro. Round numbers go in from zero and come out from one.
TEST(ColumnConfigurationTest, RoundVoicesTakeTheChosenExtensionAndTheJumpStaysMp3)
{
    EXPECT_THAT(Loader::SoundKeys("farm", Loader::SoundExtension::Wav),
                ::testing::ElementsAre("farm/Audio/jump.mp3", "farm/Audio/round-1-intro.wav", "farm/Audio/round-1-outro.wav",
                                       "farm/Audio/round-1-task.wav", "farm/Audio/round-2-intro.wav",
                                       "farm/Audio/round-2-outro.wav", "farm/Audio/round-2-task.wav"));
    EXPECT_EQ(Loader::SoundKeys("farm", Loader::SoundExtension::MP3)[2], "farm/Audio/round-1-outro.mp3");
    EXPECT_EQ(Configuration::MiniGameData::RoundKey(1, "task"), "round-2-task");
    EXPECT_EQ(Configuration::MiniGameData::RoundKey(0, "intro"), "round-1-intro");
    using Type = Configuration::MiniGameData::Type;
    // A name holding both words counts as Farm, and so does one holding neither.
    EXPECT_EQ(Configuration::MiniGameData::TypeOf("ocean_farm"), Type::Farm);
    EXPECT_EQ(Configuration::MiniGameData::TypeOf("deep_ocean"), Type::Ocean);
    EXPECT_EQ(Configuration::MiniGameData::TypeOf("other"), Type::Farm);
}

class ColumnGameTest : public SortByAmountKit::test::AmountEngineTest {
protected:
    ColumnGameTest() : AmountEngineTest(5) {}

    // The base goes first, since the engine used on the next line is its member. The two asset
    // names are the ones MakeGame writes into its documents.
    void SetUp() override
    {
        AmountEngineTest::SetUp();
        engine::RegisterUi(engine->GetRegistry());
        engine::AssetTypes::RegisterDataAsset<Configuration::CommonData>("SortByAmountType4.CommonData");
        engine::AssetTypes::RegisterDataAsset<Configuration::MiniGameConfig>("SortByAmountType4.MiniGameConfig");
    }

    // Every rect is put at the middle of a 1920 × 1080 screen. The pivot decides which point of it
    // lies there: {0.5, 0} stands the rect on its bottom edge.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                       engine::Vector2 pivot = {0.5f, 0.5f})
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
        // The cast holds because the object was created with a RectTransform as its transform.
        auto* rt = static_cast<engine::RectTransform*>(obj->GetTransform());
        rt->SetSizeDelta(size);
        rt->SetPivot(pivot);
        rt->SetPosition({960, 540, 0});
        return rt;
    }

    // Rounds over the given ranges; column picture i is 100 + 20 i high (type t shows t + 1); voices of 0.5 s (rounds 1 s).
    void MakeGame(const std::string& rounds)
    {
        const std::string id = "columns";
        KeyedFiles files(dataDir / "content");
        std::string nums, pictures;
        for (int t = 0; t <= 8; ++t) {
            files.Add("Common/num" + std::to_string(t) + ".mp3", "AudioClip", KitContent::Wav(0.5f));
            files.Add("Common/column" + std::to_string(t) + ".png", "Sprite", KitContent::Png(166, 100 + 20 * t));
            // Only entries after the first get a leading comma, so the list stays valid JSON. For
            // t = 0 the piece is {"asset": "Common/num0.mp3"}.
            nums += std::string(t ? "," : "") + R"({"asset": "Common/num)" + std::to_string(t) + R"(.mp3"})";
            pictures += std::string(t ? "," : "") + R"({"asset": "Common/column)" + std::to_string(t) + R"(.png"})";
        }
        files.Add("Common/CommonData.asset", "SortByAmountType4.CommonData",
                  R"({"type": "SortByAmountType4.CommonData", "fields": {"_nums": [)" + nums + R"(], "_columns": [)" +
                      pictures + "]}}");
        files.Add(id + "/MiniGameConfig.asset", "SortByAmountType4.MiniGameConfig",
                  R"({"type": "SortByAmountType4.MiniGameConfig", "fields": {"_iterations": )" + rounds + "}}");
        // The keys come from the loader itself, so a sound added there gets its file here without
        // a change.
        for (const std::string& key : Loader::SoundKeys(id, Loader::SoundExtension::MP3))
            files.Add(key, "AudioClip", KitContent::Wav(1.0f));
        // ASSERT macros return from the enclosing function, so this helper has to be void.
        ASSERT_TRUE(files.Register("columns-test"));

        // The dragging test finds the canvas by this name and the hop test finds "Columns", so
        // both names are fixed.
        auto* canvasObj = engine::SceneObject::CreateWith<engine::RectTransform>("CanvasSortByAmountType4");
        canvasObj->AddComponent<engine::Canvas>();
        canvasObj->AddComponent<engine::GraphicRaycaster>();
        auto* canvas = canvasObj->GetTransform();
        auto* es = engine::SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        Rect("Background", canvas, {1920, 1080})->GetSceneObject()->AddComponent<engine::Image>();
        auto* columns = Rect("Columns", canvas, {10, 10});
        Rect("Pedestal", columns, {240, 80}, {0.5f, 0})->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
        Rect("Character", canvas, {160, 160}, {0.5f, 0})->GetSceneObject()->AddComponent<engine::Image>();
        // The blinds cover the whole screen and come last, on top of the rest. As a raycast target
        // they would catch the touches meant for the columns.
        Rect("Blinds", canvas, {1920, 1080})->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);

        // The controller arrives on an inactive object, and activating it starts the game, so the
        // scene and the files must be complete by now.
        controller = AsleepGame<GameController>(id);
        controller->GetSceneObject()->SetActive(true);
    }

    // Until the round's columns are up and the input is on.
    bool WaitForRound(int round)
    {
        for (int i = 0; i < 1500; ++i) {
            if (controller->CurrentIteration() == round && !controller->IsActing()) return true;
            Step();
        }
        return false;
    }
    // The simulator's drag (down, a move a frame, up), stepped through.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 16)
    {
        engine::InputSimulator::Drag(from, to, steps);
        // The default 16 moves take 19 frames: one for the press, 16 moves, one for the release
        // and one to spare.
        Step(steps + 3);
    }
    // Returns null if the row has no such type. A round's range gives each type once, so the first
    // match is the only one.
    Column* OfType(int type) const
    {
        for (Column* c : controller->Items())
            if (c->Type() == type) return c;
        return nullptr;
    }
    std::vector<int> Types() const
    {
        std::vector<int> types;
        for (Column* c : controller->Items()) types.push_back(c->Type());
        return types;
    }
    // Compares where the columns really stand with their order in the list. Equal x fails, and a
    // row of one or none passes.
    bool InOrderOfX() const
    {
        const auto& row = controller->Items();
        for (size_t i = 1; i < row.size(); ++i)
            if (!(row[i - 1]->Position().x < row[i]->Position().x)) return false;
        return true;
    }
    // Carries each column, lowest first, past the right end of the row.
    void Solve(int start, int end)
    {
        for (int t = start; t <= end; ++t) {
            Column* c = OfType(t);
            ASSERT_NE(c, nullptr);
            const auto p = c->Position();
            // 20 above the foot lies inside even the lowest picture, and 1850 is well past the
            // last slot at 1388.
            Drag({p.x, p.y + 20}, {1850, p.y + 20});
            Step(20);
            // Left out after the last carry, when the row is complete and the climb takes over.
            if (t < end) { EXPECT_TRUE(InOrderOfX()) << "the row settles in order of x after carrying " << t; }
        }
    }

    GameController* controller = nullptr;
};

// The ranges overlap in 1 to 4, so the change of round must drop one column and add one, which the
// object names below show. An object is named after its type plus one.
TEST_F(ColumnGameTest, TwoRoundsAreOrderedByDraggingAndEndInOneFinish)
{
    MakeGame(R"([{"_start": 0, "_end": 4}, {"_start": 1, "_end": 5}])");
    ASSERT_TRUE(WaitForRound(0));
    EXPECT_THAT(Types(), ::testing::Not(::testing::ElementsAre(0, 1, 2, 3, 4))) << "the round begins out of order";
    EXPECT_EQ(Types().back(), 4) << "the highest column never takes part in the swaps";
    EXPECT_EQ(log->Count("[GameOver]"), 0);
    Solve(0, 4);
    EXPECT_THAT(Types(), ::testing::ElementsAre(0, 1, 2, 3, 4));
    EXPECT_TRUE(controller->IsActing()) << "the climb takes the input off";

    ASSERT_TRUE(WaitForRound(1));
    EXPECT_THAT(Types(), ::testing::UnorderedElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(engine::SceneObject::Find("Item1"), nullptr) << "type 0 left the row";
    ASSERT_NE(engine::SceneObject::Find("Item6"), nullptr) << "type 5 was added at the right";
    EXPECT_EQ(Types().back(), 5);
    // The first round's end must not report a finish.
    EXPECT_EQ(hub->Count("finish"), 0);
    Solve(1, 5);
    // Five columns at 1.1 s with 0.5 s before and 3.5 s after make 9.5 s, or 570 frames, and 30
    // more give slack.
    Step(int((0.5f + 5 * 1.1f + 3.5f) * 60) + 30);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(log->Count("[GameOver]"), 1);
    EXPECT_EQ(log->Count("[OnDestroy]"), 1);
    Step(600);
    EXPECT_EQ(hub->Count("finish"), 1) << "nothing follows the finish";
}

// Once the row is in order the character leaves its pedestal for the first column in a hop of
// height 3 above the straight line, not along it, and lands on the column's top.
TEST_F(ColumnGameTest, TheCharacterHopsFromThePedestalOntoTheFirstColumn)
{
    MakeGame(R"([{"_start": 0, "_end": 4}, {"_start": 1, "_end": 5}])");
    ASSERT_TRUE(WaitForRound(0));
    Solve(0, 4);
    ASSERT_THAT(Types(), ::testing::ElementsAre(0, 1, 2, 3, 4));
    engine::Transform* character = controller->Char()->View()->GetTransform();
    const engine::Transform* columns = engine::SceneObject::Find("Columns")->GetTransform();
    // The loop stores the position before every step, so when the parent changes, start still
    // holds the last place on the pedestal.
    engine::Vector3 start = character->Position();
    int frames = 0;
    // The change of parent marks the take-off. The 120 frame limit keeps a jump that never comes
    // from hanging the test.
    while (character->Parent() != columns && frames++ < 120) {
        start = character->Position();
        Step();
    }
    ASSERT_EQ(character->Parent(), columns) << "the jump takes the character off the pedestal";
    std::vector<engine::Vector3> path{character->Position()};
    // The 56 frames, a little under a second, must cover the landing but stop before the next hop,
    // since the last point is compared with the first column.
    for (int i = 0; i < 56; ++i) {
        Step();
        path.push_back(character->Position());
    }
    Column* first = controller->Items().front();
    // The character stands 35 below the column's upper edge: on a column 120 high its foot is 85
    // above the slot.
    const engine::Vector3 end{first->DeployPosition().x, first->DeployPosition().y + (first->Height() - 35), 0};
    EXPECT_NEAR((path.back() - end).Magnitude(), 0.0f, 1e-3f) << "it lands on the first column";
    // The difference in x is the divisor in the line below, so it must not be near zero.
    ASSERT_GT(std::abs(end.x - start.x), 1.0f);
    float highest = 0;
    for (const auto& p : path) {
        // The height of the straight line from start to end at this x. What the character has
        // above it is the hop alone, whatever the two ends' heights.
        const float line = start.y + (end.y - start.y) * (p.x - start.x) / (end.x - start.x);
        highest = std::max(highest, p.y - line);
    }
    // The path is sampled once a frame and can miss the exact peak, hence the tolerance. A slide
    // along the line would give 0.
    EXPECT_NEAR(highest, 3.0f, 0.05f) << "one hop of height 3 above the line";
}

// Distance counts only sideways, so a press beside or below the row still finds a column. The
// height matters only as an upper limit.
TEST_F(ColumnGameTest, APressPicksTheColumnNearestInXUnlessItIsAboveEveryTop)
{
    MakeGame(R"([{"_start": 0, "_end": 4}, {"_start": 1, "_end": 5}])");
    ASSERT_TRUE(WaitForRound(0));
    auto* input = controller->Input();
    ASSERT_NE(input, nullptr);
    Column* left = controller->Items().front();
    Column* right = controller->Items().back();
    const float y = left->Position().y;
    EXPECT_EQ(input->PickItem({0, y, 0}), left) << "far to the left, below the tops";
    EXPECT_EQ(input->PickItem({1919, y - 50, 0}), right) << "far to the right and below the row";
    // The last column is type 4 with picture 5, so its top is 100 + 20 × 5 = 200 above its foot,
    // and the press is 5 higher.
    EXPECT_EQ(input->PickItem({right->Position().x, y + 100 + 20 * 5 + 5, 0}), nullptr) << "above the highest top";
}

// The drag of 40 is short against the 166 between slots, so the column passes no neighbour and the
// row stays out of order.
TEST_F(ColumnGameTest, ADropOutOfOrderSnapsBackIntoTheSlots)
{
    MakeGame(R"([{"_start": 0, "_end": 4}, {"_start": 1, "_end": 5}])");
    ASSERT_TRUE(WaitForRound(0));
    Column* c = controller->Items().front();
    const auto slot = c->DeployPosition();
    Drag({slot.x, slot.y + 20}, {slot.x + 40, slot.y + 20}, 4);
    Step(30);
    // Each column is held against its own deploy position, so the test does not depend on how the
    // shuffle came out.
    for (Column* column : controller->Items()) {
        EXPECT_NEAR(column->Position().x, column->DeployPosition().x, 0.5f);
        EXPECT_NEAR(column->Position().y, column->DeployPosition().y, 0.5f);
    }
    EXPECT_FALSE(controller->IsActing()) << "the round goes on";
}

// The touch is sent by hand rather than through Drag, because the row has to be looked at while
// the finger is still down.
TEST_F(ColumnGameTest, DraggingLeftShiftsEachPassedColumnIntoTheFreedSlot)
{
    MakeGame(R"([{"_start": 0, "_end": 4}, {"_start": 1, "_end": 5}])");
    ASSERT_TRUE(WaitForRound(0));
    Column* last = controller->Items().back();
    const auto p = last->Position();
    engine::InputSimulator::TouchDown(0, {p.x, p.y + 20});
    Step();
    ASSERT_TRUE(controller->Input()->IsMoving()) << p.x << "," << p.y  << " scale " << engine::SceneObject::Find("CanvasSortByAmountType4")->GetTransform()->LossyScale().x;
    for (int k = 1; k <= 20; ++k) {
        // From x 1388 down to 100 in 20 moves is 64.4 a frame, less than the 166 between slots, so
        // the neighbours are passed one after another.
        engine::InputSimulator::TouchMove(0, {p.x - (p.x - 100) * float(k) / 20.0f, p.y + 20});
        Step();
    }
    EXPECT_EQ(controller->Items().front(), last) << "the list follows the drag at once";
    // The list has changed already, but the passed columns need these frames to slide to their new
    // places.
    Step(15);
    const auto& row = controller->Items();
    // Starts at 1 because the column at the front is the one being held. The others stand 60 to
    // the right of their deploy positions until the release.
    for (size_t i = 1; i < row.size(); ++i)
        EXPECT_NEAR(row[i]->Position().x, row[i]->DeployPosition().x + 60, 0.5f) << "passed columns stand shifted";
    // The highest column is dropped at the front, so the row is not ascending and the release
    // cannot start the climb.
    engine::InputSimulator::TouchUp(0);
    Step(20);
    EXPECT_TRUE(InOrderOfX());
}

// The message must come exactly once and the row keeps its built order. It is ascending from the
// start, yet the input still comes on.
TEST_F(ColumnGameTest, ARowOfFewerThanThreeColumnsIsNotShuffledAndTheRoundStillBegins)
{
    MakeGame(R"([{"_start": 0, "_end": 1}, {"_start": 0, "_end": 1}])");
    ASSERT_TRUE(WaitForRound(0));
    EXPECT_EQ(log->Count("[GameController] a row of 2 columns is not shuffled"), 1);
    EXPECT_THAT(Types(), ::testing::ElementsAre(0, 1));
}

// The loader is tried alone, without a scene. No file is registered for this id, so the 30 frames
// are there for the load to fail.
TEST_F(ColumnGameTest, AConfigurationThatFailsToLoadIsLoggedWithItsKeyAndTheGameWaits)
{
    GameTemplateData data;
    data.id = "absent_columns";
    data.mechanics = "sort_by_amount";
    Loader loader(data, Loader::SoundExtension::MP3);
    int completions = 0;
    loader.OnComplete.Add([&] { ++completions; });
    Step(30);
    EXPECT_TRUE(log->Contains("\"absent_columns/MiniGameConfig.asset\" did not load"));
    // Completion is not reported after a failed load, so whatever listens for it does not go on
    // with missing content.
    EXPECT_EQ(completions, 0);
    // A failed load still keeps its handle. Both handles are held until Dispose, which brings the
    // count to zero.
    EXPECT_EQ(loader.HandleCount(), 2);
    loader.Dispose();
    EXPECT_EQ(loader.HandleCount(), 0);
}

} // namespace
} // namespace GameContents::OblasterCompany::SortByAmountType4::test
