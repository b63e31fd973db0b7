/*
 * Checks the learning-path map and the smaller pieces around it. The map fixture lays out eight
 * room tiles by hand; a test first writes progress and a story number into the user data, then
 * calls Start, since the map reads them as it starts up. Plain tests cover parsing of room names
 * and rich text. The remaining ones build just the objects they need for the room's width line,
 * the crossfade, centred scrolling and restarting of tweens, stepping frames wherever an engine
 * component has to act.
 */
#include "shell/learningpath/tests/PathTestServices.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/gamelists/ScrollRectExtensions.h"
#include "shell/learningpath/LearningPathController.h"
#include "shell/learningpath/LearningPathMapController.h"
#include "shell/learningpath/LearningPathRoomController.h"
#include "shell/learningpath/UIRoomMap.h"
#include "shell/learningpath/ImageDOCrossfade.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace Velmora {
namespace {

using engine::RectTransform;
using engine::SceneObject;

// The returned rect belongs to the new scene object; callers go through GetSceneObject to add
// components to it.
RectTransform* MapRect(const std::string& name, engine::Transform* parent, engine::Vector2 size)
{
    auto* obj = SceneObject::CreateWith<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(obj->GetTransform());
    rect->SetSizeDelta(size);
    return rect;
}

// Eight rooms of eight path games each, with a reward marker after the fourth.
std::vector<std::shared_ptr<RoomLearningData>> EightRooms()
{
    // Each room holds nine entries, but only eight are path games. The endless one sits in the
    // middle, so code that counted it would give 3/9 instead of 3/8 in the progress test.
    std::vector<std::shared_ptr<RoomLearningData>> rooms;
    for (int r = 1; r <= 8; ++r) {
        auto room = std::make_shared<RoomLearningData>();
        room->roomId = "Room " + std::to_string(r);
        room->title = "Title " + std::to_string(r);
        room->topics = "Counting\nShapes";
        for (int g = 1; g <= 8; ++g) {
            room->games.push_back({"r" + std::to_string(r) + "_g" + std::to_string(g)});
            if (g == 4) room->games.push_back({"endless_game_" + std::to_string(r)});
        }
        rooms.push_back(room);
    }
    return rooms;
}

// Leaves the map unstarted after SetUp, so that each test can prepare the user data first.
class LearningPathMapTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // These are static and outlive a test; without the reset, a room left by an earlier test
        // could satisfy a later check.
        LearningPathController::RoomLearningData = nullptr;
        LearningPathController::RoomName.clear();
        // No profile service is bound, so the tiles and the map run without a profile here.
        container.BindInstance(userData);
        auto* canvasObj = SceneObject::CreateWith<RectTransform>("Canvas");
        canvasObj->AddComponent<engine::Canvas>();
        canvas = static_cast<RectTransform*>(canvasObj->GetTransform());
        map = SceneObject::Create("Map")->AddComponent<LearningPathMapController>();
        map->pinUser = MapRect("Pin", canvas, {40, 40});
        map->rightPanelTitle = MapRect("Title", canvas, {300, 40})->GetSceneObject()->AddComponent<engine::Text>();
        map->rightPanelTopics = MapRect("Topics", canvas, {300, 200})->GetSceneObject()->AddComponent<engine::Text>();
        map->rightPanelIcon = MapRect("Icon", canvas, {200, 200})->GetSceneObject()->AddComponent<engine::Image>();
        for (auto& room : EightRooms()) {
            // The remaining parts are children of the tile's rect, and the pin later becomes a
            // child of it too. The tile's newImage stays unset.
            auto* tileRect = MapRect(room->roomId, canvas, {100, 100});
            auto* tile = tileRect->GetSceneObject()->AddComponent<UIRoomMap>();
            tile->roomLearningData = room;
            tile->progress = MapRect("Progress", tileRect, {80, 30})->GetSceneObject()->AddComponent<engine::Text>();
            tile->progressImage = MapRect("Ring", tileRect, {100, 100})->GetSceneObject()->AddComponent<engine::Image>();
            tile->selectImage = MapRect("Select", tileRect, {100, 100})->GetSceneObject()->AddComponent<engine::Image>();
            map->rooms.push_back(tile);
        }
    }
    void Start()
    {
        // Injection comes before the first step, because the components start during the step and
        // need their services by then.
        map->Inject(container);
        for (auto& tile : map->rooms) tile->Inject(container);
        Step(2);
    }
    // Saves path games 1 to the given count: Complete(1, 3) stores r1_g1, r1_g2 and r1_g3 under
    // "Room 1". The endless entry is never saved.
    void Complete(int room, int games)
    {
        for (int g = 1; g <= games; ++g)
            userData->SetSaveGame("Room " + std::to_string(room), "r" + std::to_string(room) + "_g" + std::to_string(g));
    }
    // Counts rooms from 1 as their ids do and checks no bounds, so the argument must be 1 to 8.
    UIRoomMap* Tile(int room) { return map->rooms[size_t(room - 1)].Get(); }

    engine::di::Container container;
    std::shared_ptr<SaveUserData> userData = std::make_shared<SaveUserData>();
    RectTransform* canvas = nullptr;
    LearningPathMapController* map = nullptr;
};

TEST_F(LearningPathMapTest, ProgressRingsAndPercentRoundHalvesToEven)
{
    // Three of eight games give 0.375, or 37.5 percent, which rounds up to the even 38. One of
    // eight gives 12.5 percent, which rounds down to 12.
    Complete(1, 3);
    Complete(2, 1);
    userData->SetCurrentStoryId(1);
    Start();
    EXPECT_FLOAT_EQ(Tile(1)->progressImage->FillAmount(), 0.375f);
    EXPECT_EQ(Tile(1)->progress->GetText(), "38%");
    EXPECT_FLOAT_EQ(Tile(2)->progressImage->FillAmount(), 0.125f);
    EXPECT_EQ(Tile(2)->progress->GetText(), "2") << "an unselected tile shows its room number";
    // The press moves the selection, so the two labels swap roles: tile 2 shows its percentage and
    // tile 1 goes back to its room number.
    Tile(2)->OnPointerClick();
    EXPECT_EQ(Tile(2)->progress->GetText(), "12%");
    EXPECT_EQ(Tile(1)->progress->GetText(), "1");
    EXPECT_EQ(map->currentRoomData.Get(), Tile(2));
    // Two more halves: 62.5 goes down to 62 and 87.5 goes up to 88.
    EXPECT_EQ(UIRoomMap::PercentText(0.625f), "62%");
    EXPECT_EQ(UIRoomMap::PercentText(0.875f), "88%");
}

TEST_F(LearningPathMapTest, StoryNumberClampsToTheFirstAndLastRoom)
{
    // CurrentTile is asked without starting the map, so only the injected user data is needed.
    map->Inject(container);
    // Story 0 lies below the first room and 9 and 42 lie above the eighth; 1 is the lower edge
    // itself.
    for (int story : {0, 1, 9, 42}) {
        userData->SetCurrentStoryId(story);
        EXPECT_EQ(map->CurrentTile(), story <= 1 ? Tile(1) : Tile(8)) << story;
    }
}

TEST_F(LearningPathMapTest, StartStoresTheRoomPinsItAndWritesTopics)
{
    userData->SetCurrentStoryId(3);
    Start();
    // Both room ids are written at start-up, before any press.
    EXPECT_EQ(userData->CurrentLearningRoomId(), "Room 3");
    EXPECT_EQ(userData->CurrentRoomId(), "Room 3");
    EXPECT_EQ(map->pinUser->Parent(), Tile(3)->GetTransform());
    // The pin becomes a child of the tile, so this position is an offset from the tile and not a
    // place on the canvas.
    EXPECT_EQ(map->pinUser->AnchoredPosition(), engine::Vector2(0, 65));
    EXPECT_EQ(map->rightPanelTitle->GetText(), "Title 3");
    // The topics arrive as "Counting\nShapes"; each line gets the bullet in front and a line break
    // behind, the last one included.
    const std::string bullet = "<size=24%><sprite name=\"dotTopics\"></size> ";
    EXPECT_EQ(map->rightPanelTopics->GetText(), bullet + "Counting\n" + bullet + "Shapes\n");
}

TEST_F(LearningPathMapTest, PressingTheSelectedTileAgainKeepsItSelected)
{
    Complete(1, 4);
    Start();
    Tile(1)->OnPointerClick();
    // One second outlasts the highlight's 0.5 s fade, so a deselect that won over the select would
    // leave alpha at 0.
    Step(20, 0.05f);
    EXPECT_EQ(map->currentRoomData.Get(), Tile(1));
    EXPECT_EQ(Tile(1)->progress->GetText(), "50%");
    EXPECT_NEAR(Tile(1)->selectImage->Color().a, 1.0f, 1e-4);
}

TEST_F(LearningPathMapTest, NextRoomFlagMovesThePinToTheNextIncompleteRoom)
{
    // Room 2 is full and room 3 has two games of eight, so the search from room 1 must skip one
    // tile and stop at the next.
    Complete(2, 8);
    Complete(3, 2);
    userData->SetCurrentStoryId(1);
    userData->nextRoom = true;
    Start();
    // The flag is used up at start-up, so the move isn't repeated on a later visit.
    EXPECT_FALSE(userData->nextRoom);
    EXPECT_EQ(map->NextRoom(Tile(1)), Tile(3)) << "room 2 is complete";
    // The pin's move takes time, so the selection is awaited for at most 200 steps.
    ASSERT_TRUE(StepUntil([&] { return map->currentRoomData.Get() == Tile(3); }, 200));
    EXPECT_EQ(map->pinUser->Parent(), Tile(3)->GetTransform());
    EXPECT_EQ(Tile(3)->progress->GetText(), "25%");
}

TEST_F(LearningPathMapTest, NoPinMoveWhenEveryLaterRoomIsComplete)
{
    for (int r = 1; r <= 8; ++r) Complete(r, 8);
    userData->SetCurrentStoryId(8);
    userData->nextRoom = true;
    Start();
    // Gives a mistaken pin move time to begin before the checks that nothing changed.
    Step(40);
    EXPECT_EQ(map->NextRoom(Tile(8)), nullptr);
    EXPECT_EQ(map->currentRoomData.Get(), Tile(8));
    EXPECT_EQ(map->pinUser->Parent(), Tile(8)->GetTransform());
}

TEST_F(LearningPathMapTest, PlayWithoutAProfileCarriesTheRoomAndStoryNumber)
{
    userData->SetCurrentStoryId(5);
    Start();
    map->OnPlay();
    // The carried name has no space, while the room id keeps it: "Room5" against "Room 5".
    EXPECT_EQ(LearningPathController::RoomName, "Room5");
    ASSERT_TRUE(LearningPathController::RoomLearningData);
    EXPECT_EQ(LearningPathController::RoomLearningData->roomId, "Room 5");
    EXPECT_EQ(userData->CurrentStoryId(), 5);
}

TEST(LearningPathRoomNames, StoryNumberIsTheFirstRunOfDigits)
{
    EXPECT_EQ(LearningPathController::StoryNumber("Room3"), 3);
    // Reading stops at the "b", so the 4 behind it is ignored. A name without digits gives 0.
    EXPECT_EQ(LearningPathController::StoryNumber("Room12b4"), 12);
    EXPECT_EQ(LearningPathController::StoryNumber("Room"), 0);
}

// Adds no set-up of its own; each test creates its objects from scratch.
class LearningPathPiecesTest : public engine::test::EngineTest {};

TEST_F(LearningPathPiecesTest, RoomWidthLineAndSafeAreaAbove2349)
{
    // The two widths lie on either side of the limit: 2349 itself gets no fitter, 2350 does.
    for (float width : {2349.0f, 2350.0f}) {
        auto* rootObj = SceneObject::CreateWith<RectTransform>("Room");
        auto* root = static_cast<RectTransform*>(rootObj->GetTransform());
        root->SetSizeDelta({width, 1080});
        // The content must be there before the controller starts, because the fitter is expected
        // on the root's first child.
        MapRect("Content", root, {100, 100});
        rootObj->AddComponent<LearningPathRoomController>();
        Step(1);
        std::ostringstream line;
        // A stream writes the float as "2349"; std::to_string would add six decimals and the
        // logged line wouldn't match.
        line << "LearningPathRoomController width: " << width;
        EXPECT_TRUE(log->Contains(line.str())) << width;
        bool fitted = root->GetChild(0)->GetSceneObject()->GetComponent<engine::SafeAreaFitter>() != nullptr;
        EXPECT_EQ(fitted, width > 2349.0f) << width;
        engine::Object::Destroy(rootObj);
        // Lets the destruction take effect before the next width builds its own room.
        Step(1);
    }
}

TEST_F(LearningPathPiecesTest, CrossfadeKilledHalfWayKeepsTheOldSpriteAndRemovesTheOverlay)
{
    auto* canvasObj = SceneObject::CreateWith<RectTransform>("Canvas");
    canvasObj->AddComponent<engine::Canvas>();
    auto* image = MapRect("Icon", canvasObj->GetTransform(), {100, 100})->GetSceneObject()->AddComponent<engine::Image>();
    // The fade runs for 1 s towards no sprite at all, so the overlay is the image's only child.
    auto tween = ImageDOCrossfade::DOCrossfadeImage(image, nullptr, 1.0f);
    const std::string overlayName = ImageDOCrossfade::GetTempChildName(image);
    ASSERT_EQ(image->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(image->GetTransform()->GetChild(0)->GetSceneObject()->Name(), overlayName);
    // A second fade reuses the same overlay.
    EXPECT_EQ(ImageDOCrossfade::CreateTempChildImage(image)->GetSceneObject()->Name(), overlayName);
    EXPECT_EQ(image->GetTransform()->ChildCount(), 1);
    // Steps of 0.02 s stop the fade just below alpha 0.6, about half-way and well before it could
    // finish.
    StepUntil([&] { return ImageDOCrossfade::GetAlpha(image) < 0.6f; }, 100, 0.02f);
    tween.Kill();
    Step(1);
    // Killing the tween has to clear away the overlay as finishing would, while the image keeps
    // the alpha it had reached, give or take 0.15.
    EXPECT_EQ(image->GetTransform()->ChildCount(), 0);
    EXPECT_NEAR(ImageDOCrossfade::GetAlpha(image), 0.5f, 0.15f);
}

TEST_F(LearningPathPiecesTest, ScrollToCenterCentresAndLeavesAViewThatCannotScroll)
{
    auto* canvasObj = SceneObject::CreateWith<RectTransform>("Canvas");
    canvasObj->AddComponent<engine::Canvas>();
    auto* viewRect = MapRect("View", canvasObj->GetTransform(), {400, 100});
    auto* scroll = viewRect->GetSceneObject()->AddComponent<engine::ScrollRect>();
    auto* content = MapRect("Content", viewRect, {1200, 100});
    // With the pivot and anchors at the left edge, the target's x of 600 is measured from the
    // start of the content.
    content->SetPivot({0, 0.5f});
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    scroll->SetContent(content);
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    auto* target = MapRect("Target", content, {100, 100});
    target->SetAnchors({0, 0.5f}, {0, 0.5f});
    target->SetAnchoredPosition({600, 0});
    Step(1);
    ScrollRectExtensions::ScrollToCenter(scroll, target, ScrollRectExtensions::Axis::Horizontal);
    Step(1);
    // Centring 600 in a view 400 wide needs an offset of 400, which is half of the 800 that can
    // scroll: 0.5.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 0.01f);
    // Content as wide as the view leaves a scroll range of 0. Dividing by it would give a value
    // that isn't finite, which the check after the next call rules out.
    content->SetSizeDelta({400, 100});
    scroll->SetHorizontalNormalizedPosition(0);
    Step(1);
    ScrollRectExtensions::ScrollToCenter(scroll, target, ScrollRectExtensions::Axis::Horizontal);
    EXPECT_TRUE(std::isfinite(scroll->HorizontalNormalizedPosition()));
    EXPECT_THROW(ScrollRectExtensions::NormalizeScrollDistance(scroll, 3, 1), std::out_of_range);
}

TEST_F(LearningPathPiecesTest, TweenAnimationRestartsEveryTweenOfAnId)
{
    auto* obj = SceneObject::CreateWith<RectTransform>("Window");
    auto* group = obj->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    auto* anim = obj->AddComponent<engine::TweenAnimation>();
    engine::TweenAnimation::Entry in;
    in.id = "IN";
    in.kind = engine::TweenAnimation::Kind::Fade;
    in.endValue = {1, 0, 0};
    in.duration = 0.2f;
    // Copies the kind and the duration from the first entry, so just the id and the values differ.
    engine::TweenAnimation::Entry out = in;
    out.id = "OUT";
    out.endValue = {0, 0, 0};
    // A from-tween sets its own starting value, so OUT fades from 1 to 0 whatever alpha it finds.
    out.isFrom = true;
    out.fromValue = {1, 0, 0};
    anim->tweens = {in, out};
    Step(2);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << "nothing plays until asked";
    // The result is the number of tweens restarted under that id; an unknown id gives 0 and isn't
    // an error.
    EXPECT_EQ(anim->RestartById("IN"), 1);
    // Half a second comfortably covers the 0.2 s fade.
    Step(10, 0.05f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(anim->RestartById("OUT"), 1);
    Step(10, 0.05f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(anim->RestartById("IN"), 1);
    Step(10, 0.05f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "a restart plays again from the start";
    EXPECT_EQ(anim->RestartById("NONE"), 0);
}

TEST(LearningPathRichText, SpriteTagsBecomeInlinePictureRuns)
{
    // The base size is 100, so 24% becomes 24 for the picture's run. The closing tag ends it, and
    // the text after it forms a run of its own.
    auto doc = engine::RichText::Parse("<size=24%><sprite name=\"dotTopics\"></size> Counting", 100);
    ASSERT_GE(doc.runs.size(), 2u);
    EXPECT_EQ(doc.runs[0].sprite, "dotTopics");
    EXPECT_FLOAT_EQ(doc.runs[0].size, 24.0f);
    // The picture occupies one placeholder character in the text, so its run isn't empty.
    EXPECT_EQ(doc.runs[0].text, engine::RichText::SpriteCharacter);
    EXPECT_EQ(doc.runs[1].sprite, "");
    EXPECT_EQ(doc.runs[1].text, " Counting");
    EXPECT_EQ(engine::RichText::Parse("<sprite=star>", 10).runs[0].sprite, "star");
    // A longer tag name that merely begins with "sprite" isn't a picture and stays in the text as
    // written.
    EXPECT_EQ(engine::RichText::Parse("<spritex=1>", 10).plainText, "<spritex=1>");
}

} // namespace
} // namespace Velmora
