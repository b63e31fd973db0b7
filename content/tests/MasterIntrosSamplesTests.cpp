// The colour-sorting cars and pipes, the boxes sorted by size and the master-round introductions,
// each played by its own fixture to one finish: under the in-game canvas, with a shot mid-play, and
// down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/introduction/LantorixManagement_introduction_0134e3c3/ScriptedLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_cadecc8b/NumbersLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_d16c96c9/SpaceLesson.h"
#include "GameContents/games/sort_by_color/VashmereCompany_sort_by_color_9e22d6e9/ShelfsGameController.h"
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_7da7014e/GameController.h"
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_dea0b111/GameController.h"
#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/GameController.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Cli::test {
namespace {

using Cars = GameContents::dunnawaycompany_sort_by_color_dea0b111::GameController;
using Pipes = GameContents::dunnawaycompany_sort_by_color_7da7014e::GameController;
using Boxes = GameContents::dunnawaycompany_sort_by_size_412a11c6::GameController;
using Space = GameContents::LantorixManagement_introduction_d16c96c9::GlobalSpaceElmnt;
using SpaceMaster = GameContents::LantorixManagement_introduction_d16c96c9::SpaceMasterRound;

class MasterIntrosSampleTest : public SampleFixtureTest {};

// The cars: each round's first item tried on a wrong slot, all placed; shot on the road while it
// scrolls in round 0, with the road, the three cars at their stops and the stops drawn, the
// panel gone; and again after the finish.
TEST_F(MasterIntrosSampleTest, TheCarsFixtureTellsTheRoadStoryToOneFinish)
{
    const std::string id = "sort_by_color_cars";
    bool shot = false;
    int rolling = 0;
    PlayFixture(id, false, nullptr, 10000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Cars>();
        if (!game || shot || game->Round() != 0 || !game->_road || !game->_road->IsPlaying() || ++rolling < 60) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-road.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, "Road"));
        EXPECT_LT(game->_road->_material->MainTextureOffset().x, -0.5f) << "the road has scrolled";
        ASSERT_EQ(game->Cars().size(), 3u);
        for (const auto& car : game->Cars()) {
            ASSERT_TRUE(car);
            EXPECT_TRUE(engine::testing::Shows(screen, car->GetSceneObject())) << car->GetSceneObject()->Name();
        }
        for (const char* stop : {"Stop_pink", "Stop_blue", "Stop_yellow"}) EXPECT_TRUE(engine::testing::Shows(screen, stop)) << stop;
        auto panel = engine::testing::ScreenRectOf(engine::SceneObject::Find("Panel"));
        EXPECT_TRUE(!panel || panel->x >= engine::Screen::Width()) << "the panel has slid away";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(log->Count("GameController: "), 0) << "the sample holds its three rounds and every stop";
    ExpectNoSecondFinish();
}

TEST_F(MasterIntrosSampleTest, TheCarsFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("sort_by_color_cars", 12000); }

// The pipes: each round's first item tried on a wrong slot, all placed; shot once the water of a
// placed item has run into its stretch of the first pipe, with the pipe, its slots and the
// untaken items drawn, the water band of that colour above its slot and the tube still bare above
// a slot not yet filled; one finish.
TEST_F(MasterIntrosSampleTest, TheFixtureRunsTheWaterThroughBothPipesToOneFinish)
{
    const std::string id = "sort_by_color_pipes";
    bool shot = false;
    int lastRound = 0;
    PlayFixture(id, false, nullptr, 10000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Pipes>();
        if (!game) return;
        lastRound = std::max(lastRound, game->Round());
        if (shot || game->Round() != 0 || game->_pipes.empty()) return;
        auto* rig = game->_pipes[0]->_rigVisual.Get();
        auto* state = rig ? rig->GetAnimationState() : nullptr;
        int watered = -1, dry = -1;
        for (int track = 0; state && track < int(game->Slots().size()); ++track) {
            auto entry = state->GetCurrent(track);
            if (entry && entry->Animation() && !entry->IsComplete() && entry->TrackTime() > 0.7f) watered = track;
            if (!entry) dry = track;
        }
        int untaken = 0;
        for (const auto& item : game->PanelItems())
            if (item && !item->IsLocked()) ++untaken;
        if (watered < 0 || dry < 0 || untaken == 0) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        const auto path = engine::testing::BinaryDir() / "screenshots" / (id + "-water.png");
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(path));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, rig->GetSceneObject()));
        for (const auto& slot : game->Slots()) EXPECT_TRUE(engine::testing::Shows(screen, slot->GetSceneObject()));
        for (const auto& item : game->PanelItems())
            if (item && !item->IsLocked()) { EXPECT_TRUE(engine::testing::Shows(screen, item->GetSceneObject())); }
        // The pipe's stretch above a slot: the slot's middle across, the pipe's middle up.
        auto frame = engine::testing::LoadPicture(path);
        ASSERT_TRUE(frame);
        const auto tube = engine::testing::ScreenRectOf(rig->GetSceneObject(), false);
        ASSERT_TRUE(tube);
        const auto above = [&](int slot) {
            const auto r = engine::testing::ScreenRectOf(game->Slots()[std::size_t(slot)]->GetSceneObject(), false);
            return frame->GetPixel(r->x + r->width / 2, tube->y + tube->height / 2);
        };
        // The bands as the pipe's picture paints them: green, pink, blue, yellow.
        const engine::Color bands[] = {{0.18f, 0.49f, 0.20f, 1}, {0.76f, 0.09f, 0.36f, 1}, {0.08f, 0.40f, 0.75f, 1},
                                       {0.98f, 0.66f, 0.15f, 1}};
        const auto band = bands[game->Slots()[std::size_t(watered)]->ColorType()];
        const auto water = above(watered);
        EXPECT_NEAR(water.r, band.r, 0.1f) << "the water band above its slot";
        EXPECT_NEAR(water.g, band.g, 0.1f);
        EXPECT_NEAR(water.b, band.b, 0.1f);
        const auto bare = above(dry);
        EXPECT_NEAR(bare.r, 0.56f, 0.1f) << "the tube above a slot not filled yet";
        EXPECT_NEAR(bare.g, 0.64f, 0.1f);
        EXPECT_NEAR(bare.b, 0.68f, 0.1f);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(lastRound, 2) << "both pipes played";
    EXPECT_EQ(log->Count("GameController: "), 0) << "the sample holds a pipe a round and its extra sounds";
    ExpectNoSecondFinish();
}

TEST_F(MasterIntrosSampleTest, ThePipesFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("sort_by_color_pipes", 12000); }

// The boxes: in each round one picture tried in the other box shakes home, then all go into their
// boxes; shot in the second round once the whale has sunk into the big box and its lid has closed,
// with both boxes, the whale inside and the pictures still on the panel drawn; one finish.
TEST_F(MasterIntrosSampleTest, TheBoxesFixtureSortsThreeRoundsBySizeToOneFinish)
{
    using BoxItem = GameContents::dunnawaycompany_sort_by_size_412a11c6::DraggableItem;
    const std::string id = "sort_by_size_boxes";
    bool shot = false;
    int lastRound = 0;
    PlayFixture(id, false, nullptr, 10000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Boxes>();
        if (!game) return;
        lastRound = std::max(lastRound, game->Round());
        if (shot || game->Round() != 1) return;
        BoxItem* whale = nullptr;
        std::vector<BoxItem*> unplaced;
        for (const auto& card : game->PanelItems()) {
            auto* item = dynamic_cast<BoxItem*>(card.Get());
            if (!item) continue;
            if (item->GetSceneObject()->Name() == "Item_whale") whale = item;
            else if (!item->IsLocked()) unplaced.push_back(item);
        }
        const GameContents::dunnawaycompany_sort_by_size_412a11c6::Box* big = nullptr;
        for (const auto& box : game->Slots())
            if (box && box->GetSceneObject()->Name() == "Box_Big") big = box.Get();
        if (!whale || !big || !whale->IsLocked() || unplaced.empty() || big->_cap->Alpha() < 0.99f ||
            std::abs(big->_cap->GetTransform()->LocalEulerAngles().z) > 0.5f)
            return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-boxes.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const auto& box : game->Slots()) EXPECT_TRUE(engine::testing::Shows(screen, box->_content->GetSceneObject()));
        EXPECT_EQ(whale->Content()->Parent(), big->ItemParent()) << "the whale is in the big box";
        EXPECT_TRUE(engine::testing::Shows(screen, whale->Content()->GetSceneObject()));
        EXPECT_TRUE(engine::testing::Shows(screen, big->_cap->GetSceneObject())) << "the closed lid";
        for (auto* item : unplaced) EXPECT_TRUE(engine::testing::Shows(screen, item->Content()->GetSceneObject()));
        EXPECT_TRUE(engine::testing::Shows(screen, "Panel"));
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(lastRound, 3) << "three rounds played";
    EXPECT_EQ(log->Count("GameController: "), 0) << "the sample holds a box and a template for every picture";
    ExpectNoSecondFinish();
}

TEST_F(MasterIntrosSampleTest, TheBoxesFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("sort_by_size_boxes", 12000); }

// The shelves: two iterations, each misplaced item dragged onto its shelf (a first try on a shelf
// of a third colour, and one let go over a twin of its colour, shaking home); shot in the first
// iteration after the first swap home, with the three shelf fronts, every item and its shelf's
// colour drawn, and as the second iteration's play begins, its three shelves each of a colour of
// its own; one finish. In no frame does the board look sorted (every item on a shelf of its own
// picture) while the game waits for more.
TEST_F(MasterIntrosSampleTest, TheShelvesFixtureSortsTwoIterationsHomeToOneFinish)
{
    using Shelves = GameContents::VashmereCompany_sort_by_color_9e22d6e9::ShelfsGameController;
    const std::string id = "sort_by_color_shelves";
    auto pictureOf = [](const engine::Behaviour* item) {
        auto* image = item ? item->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
        return image ? image->GetSprite() : nullptr;
    };
    bool shot = false, secondShot = false;
    int most = 0, looksSortedWaiting = 0;
    PlayFixture(id, false, nullptr, 10000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Shelves>();
        if (!game) return;
        most = std::max(most, game->ActiveIteration());
        if (!game->InputOpen() || game->ActiveIteration() > 2) return;
        bool looksSorted = true;
        for (const auto& shelf : game->_shelfs)
            for (const auto& slot : shelf.slots) {
                auto* occupant = game->FindItemOnSlot(slot.Get());
                looksSorted = looksSorted && occupant && pictureOf(occupant) == pictureOf(shelf.itemTemplate->item.Get());
            }
        looksSortedWaiting += looksSorted && !game->IsItemsOnPlaces();
        if (!secondShot && game->ActiveIteration() == 2) {
            secondShot = true;
            const auto& screen = Shoot(id + "-second.png");
            // Three colours, three pictures: no shelf, nor its items, can be taken for another's.
            std::vector<engine::Color32> fronts;
            for (const auto& shelf : game->_shelfs) {
                EXPECT_TRUE(engine::testing::Shows(screen, shelf.imageFront->GetSceneObject()));
                const auto r = *engine::testing::ScreenRectOf(shelf.imageFront->GetSceneObject(), false);
                fronts.push_back(screen.Texel(r.x + r.width / 2, r.y + r.height / 4)); // the front's rail
                for (const auto& other : game->_shelfs) {
                    if (&other == &shelf) continue;
                    EXPECT_NE(shelf.itemTemplate->shelfSprite.get(), other.itemTemplate->shelfSprite.get()) << "two shelves of one colour";
                    EXPECT_NE(pictureOf(shelf.itemTemplate->item.Get()).get(), pictureOf(other.itemTemplate->item.Get()).get())
                        << "two shelves of one picture";
                }
            }
            for (std::size_t a = 0; a < fronts.size(); ++a)
                for (std::size_t b = a + 1; b < fronts.size(); ++b)
                    EXPECT_GT(std::abs(fronts[a].r - fronts[b].r) + std::abs(fronts[a].g - fronts[b].g) +
                                  std::abs(fronts[a].b - fronts[b].b),
                              90)
                        << "shelves " << a << " and " << b << " told apart by colour";
        }
        if (shot || game->ActiveIteration() != 1) return;
        // After the first swap home: the item on the first slot of the top shelf is of that shelf.
        auto* first = game->FindItemOnSlot(game->_shelfs[0].slots[0].Get());
        if (!first || game->HomeShelfOf(first) != &game->_shelfs[0] || !first->IsInstalled()) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-shelves.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const auto& shelf : game->_shelfs) {
            EXPECT_TRUE(engine::testing::Shows(screen, shelf.imageFront->GetSceneObject()));
            EXPECT_EQ(shelf.imageFront->GetSprite(), shelf.itemTemplate->shelfSprite);
            for (const auto& item : shelf.spawnedItems) EXPECT_TRUE(engine::testing::Shows(screen, item->GetSceneObject()));
        }
        EXPECT_FALSE(game->IsItemsOnPlaces()) << "items still abroad";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(secondShot);
    EXPECT_EQ(looksSortedWaiting, 0) << "frames the board looked sorted and the game waited";
    EXPECT_EQ(most, 3) << "two iterations won";
    EXPECT_EQ(log->Count("Hit UI object: "), 1) << "the drop over a twin";
    EXPECT_EQ(log->Count("ShelfsGameController: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(MasterIntrosSampleTest, TheShelvesFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("sort_by_color_shelves", 12000); }

// Space: the teacher's introduction, the three planets tapped as the task voices ask (the sun
// twice, the second tap counting for nothing), the closing; shot while the earth is explored, with
// the space picture and the explored sun's look drawn and the teacher gone; one finish.
TEST_F(MasterIntrosSampleTest, TheSpaceFixtureExploresThreePlanetsToOneFinish)
{
    const std::string id = "introduction_space";
    bool shot = false;
    int exploring = 0;
    int most = 0;
    engine::Ref<Space> seen; // kept once the game area has gone
    PlayFixture(id, false, nullptr, 10000, [&] {
        auto* space = engine::SceneObject::FindObjectOfType<Space>();
        if (space) seen = space;
        if (seen) most = std::max(most, seen->iteration);
        if (!space || shot || space->iteration != 1 || !space->_spaceElmnts[1]->isDone || ++exploring < 40) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-space.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, "SpaceRig"));
        for (const char* planet : {"Planet_sun", "Planet_earth", "Planet_saturn"}) EXPECT_TRUE(engine::testing::Shows(screen, planet)) << planet;
        auto* state = space->_rigVisual->GetAnimationState();
        ASSERT_TRUE(state->GetCurrent(3));
        EXPECT_EQ(state->GetCurrent(3)->Animation()->Name(), "done-sun") << "the explored sun keeps its look on track 3";
        EXPECT_EQ(state->GetCurrent(1)->Animation()->Name(), "loop-earth");
        // The teacher has left: drawn without it, its place looks the same (the sun's disc
        // behind where it stood shows either way).
        auto* teacher = engine::SceneObject::Find("TeacherRig");
        const auto place = teacher ? engine::testing::ScreenRectOf(teacher) : std::nullopt;
        if (teacher && place) {
            std::vector<engine::Color32> with;
            for (int y = std::max(0, place->y); y < std::min(screen.Height(), place->y + place->height); ++y)
                for (int x = std::max(0, place->x); x < std::min(screen.Width(), place->x + place->width); ++x)
                    with.push_back(screen.Texel(x, y));
            teacher->SetActive(false);
            const auto frame = engine::SoftwareRenderer::Get().RenderFrame();
            const auto& without = *frame;
            teacher->SetActive(true);
            size_t i = 0, differ = 0;
            for (int y = std::max(0, place->y); y < std::min(without.Height(), place->y + place->height); ++y)
                for (int x = std::max(0, place->x); x < std::min(without.Width(), place->x + place->width); ++x)
                    differ += !(without.Texel(x, y) == with[i++]);
            EXPECT_EQ(differ, 0u) << "the teacher has left";
        }
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(most, 3) << "three explorations, the second tap on the sun not counted";
    EXPECT_EQ(log->Count("GlobalSpaceElmnt: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(MasterIntrosSampleTest, TheSpaceFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_space", 12000); }

// Numbers: the counting round, then the grid tapped in any order (a second tap on the blue ball
// counts for nothing), the closing; shot while the grid is tapped, with the balls and the tapped
// ones' look drawn; one finish.
TEST_F(MasterIntrosSampleTest, TheNumbersFixtureCountsAndTapsTheGridToOneFinish)
{
    using Grid = GameContents::LantorixManagement_introduction_cadecc8b::SecoundNumbersRound;
    const std::string id = "introduction_numbers";
    bool shot = false;
    int after = 0;
    engine::Ref<Grid> seen;
    int said = 0;
    PlayFixture(id, false, nullptr, 10000, [&] {
        if (auto* grid = engine::SceneObject::FindObjectOfType<Grid>()) seen = grid;
        if (seen) said = std::max(said, seen->iterations);
        if (!seen || shot || seen->iterations != 2 || ++after < 45) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-grid.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, "GridRig"));
        auto* state = seen->_rigVisual->GetAnimationState();
        ASSERT_TRUE(state->GetCurrent(3) && state->GetCurrent(4));
        EXPECT_EQ(state->GetCurrent(3)->Animation()->Name(), "gone2") << "the blue ball first";
        EXPECT_EQ(state->GetCurrent(4)->Animation()->Name(), "gone0");
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(said, 3) << "three numbers said";
    EXPECT_EQ(log->Count("MainNumbersScenario: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(MasterIntrosSampleTest, TheNumbersFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_numbers", 12000); }

// The scripted garden: no task; the teacher introduces it and leaves, the garden's five steps play
// (a step of voice alone among them) and it fades out, the teacher closes; shot while the bee
// flies, with the garden and its four parts drawn and the teacher gone; one finish, once the
// closing voices have ended.
TEST_F(MasterIntrosSampleTest, TheScriptedFixturePlaysTheGardenStepsToOneFinish)
{
    using Garden = GameContents::LantorixManagement_introduction_0134e3c3::NewIntroductionScenario;
    const std::string id = "introduction_scripted";
    bool shot = false;
    int flying = 0;
    int last = -1;
    engine::Ref<Garden> seen;
    PlayFixture(id, false, nullptr, 10000, [&] {
        if (auto* garden = engine::SceneObject::FindObjectOfType<Garden>()) seen = garden;
        if (!seen) return;
        last = std::max(last, seen->Step());
        if (shot || seen->Step() != 2 || ++flying < 40) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-garden.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, "GardenRig"));
        auto* state = seen->_rigVisual->GetAnimationState();
        ASSERT_TRUE(state->GetCurrent(0));
        EXPECT_EQ(state->GetCurrent(0)->Animation()->Name(), "fly");
        EXPECT_NEAR(seen->_rigVisual->Color().a, 1.0f, 1e-3f);
        EXPECT_FALSE(engine::testing::Shows(screen, "TeacherRig")) << "the teacher has left";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(last, 5) << "every step played";
    EXPECT_EQ(log->Count("NewIntroductionScenario: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(MasterIntrosSampleTest, TheScriptedFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_scripted", 12000); }

} // namespace
} // namespace Velmora::Cli::test
