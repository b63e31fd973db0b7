// The shapes game on a canvas made in code: pictures come one after another, a right part snaps
// the moment it enters the snappable area (held or not), wrong parts and drops outside go home,
// the hint points from the right part's place to the snap point, and faults in the lists end the
// game with a log line.
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_0b1a6174/Register.h"
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_0b1a6174/ShapesGame.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/testing/CanvasGameTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundManager.h"
#include "protocol/GameEventManager.h"
#include "engine/core/Log.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

namespace GameContents::QuillonCompany_flash_cards_0b1a6174::test {
namespace {

constexpr const char* kPartController = R"({"name": "part",
  "clips": [{"name": "idle", "length": 1},
            {"name": "shapeIncorrect", "length": 0.3, "events": [{"time": 0.3, "function": "IncorrectAnimFinished"}]}],
  "layers": [{"states": [{"name": "idle", "clip": "idle"}, {"name": "shapeIncorrect", "clip": "shapeIncorrect"}]}]})";

// A 1920 x 1080 overlay: the picture and the snappable area in the upper middle, the row of
// three places below, the parts flying out of one start point.
class ShapesGameTest : public LessonTemplate::testing::ModuleCanvasTest {
protected:
    ShapesGameTest() : ModuleCanvasTest(&Register, Stage::Made) {}
    void SetUp() override
    {
        ModuleCanvasTest::SetUp();
        auto* systems = Rect("Systems", nullptr, {0, 0})->GetSceneObject();
        systems->AddComponent<LessonTemplate::VoiceOver>();
        auto* parts = systems->AddComponent<ShapeMovableSettings>();
        parts->_selectZoomPerc = 1.1f;
        parts->_selectZoomOneWayTime = 0.1f;
        parts->_snapTime = 0.2f;
        parts->_moveToPlaceSpeed = 3000;
        parts->_rePositionTime = 0.2f;
        systems->AddComponent<ShapeStillSettings>()->_moveToPositionTime = 0.3f;
        auto* complete = systems->AddComponent<CompletShapeSettings>();
        complete->_zoomPerc = 1.2f;
        complete->_zoomTime = 0.2f;
        complete->_hideTime = 0.2f;
        end = systems->AddComponent<GameEnd>();
        end->_gameEndSound = Clip("end", 0.5f);
        end->_soundDelay = 0.1f;

        layout = systems->AddComponent<Layout>();
        layout->_mainRt = Rect("Main", nullptr, {960, 700}, {300, 300});
        layout->_mainInstRt = Rect("MainInst", nullptr, {-400, 700});
        layout->_hideRtInst = Rect("Hide", nullptr, {2400, 700});
        layout->_completeShapeRt = Rect("CompletePlace", nullptr, {960, 700});
        layout->SnappabelAreaRt = Rect("Area", nullptr, {960, 700}, {300, 300});
        layout->SnapRt = Rect("Snap", nullptr, {960, 720});
        for (float x : {560.0f, 960.0f, 1360.0f}) layout->_partsRts.emplace_back(Rect("Place", nullptr, {x, 200}));
        partStart = Rect("PartStart", nullptr, {960, -200});
        layout->_partInstRts = {partStart};
        layout->ParentForStillShapes = Rect("Stills", nullptr, {0, 0});
        layout->ParentForMovableShapes = Rect("Parts", nullptr, {0, 0});
        layout->ParentForCompleteShapes = Rect("Completes", nullptr, {0, 0});

        hints = Rect("HintsManager", nullptr, {0, 0})->GetSceneObject()->AddComponent<LessonTemplate::HintsManager>();
        hints->_hintTimeOut = 100;
        templates = Rect("Templates", nullptr, {0, 0})->GetSceneObject();
        templates->SetActive(false);
        auto* gameObj = Rect("Game", nullptr, {0, 0})->GetSceneObject();
        gameObj->SetActive(false);
        game = gameObj->AddComponent<ShapesGame>();
        game->_gameStartSound = Clip("start", 0.4f);
        game->_defaultTaskSound = Clip("default", 0.3f);
        hints->_hintGetterGo = gameObj;
    }
    void Still(ShapeType type)
    {
        auto* still = Rect("Still", templates->GetTransform(), {0, 0}, {300, 300})->GetSceneObject()->AddComponent<ShapeStill>();
        still->_shapeType = type;
        still->_myTaskOne = Clip("task", 0.3f);
        game->_shapeStillPrefs.emplace_back(still);
    }
    void Part(ShapeType type)
    {
        auto* obj = Rect("Part" + std::to_string(int(type)), templates->GetTransform(), {0, 0}, {120, 120})->GetSceneObject();
        obj->AddComponent<LessonTemplate::ShapeMover>();
        obj->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
            engine::RuntimeAnimatorController::FromJson(kPartController));
        obj->AddComponent<ShapeMovableVisual>();
        auto* part = obj->AddComponent<ShapeMovable>();
        part->_shapeType = type;
        game->_shapeMovablePrefs.emplace_back(part);
    }
    void Complete(ShapeType type)
    {
        auto* c = Rect("Complete", templates->GetTransform(), {0, 0}, {300, 300})->GetSceneObject()->AddComponent<CompleteShape>();
        c->_shape = type;
        c->_mySound = Clip("word", 0.4f);
        game->_completShapePrefs.emplace_back(c);
    }
    // Starts the game and steps until the first picture has arrived and its task voice played.
    void Begin()
    {
        game->GetSceneObject()->SetActive(true);
        Seconds(1);
        ASSERT_EQ(game->_taskIndex, 0);
        ASSERT_TRUE(game->TaskSoundPlayed);
    }
    ShapeMovable* PartOf(ShapeType type) const
    {
        for (auto& p : game->_activeShapeMovables)
            if (p && p->GetShapeType() == type) return p.Get();
        return nullptr;
    }
    void MoveTo(ShapeMovable* part, engine::Vector2 at) { part->GetTransform()->SetPosition({at.x, at.y, 0}); }

    ShapesGame* game = nullptr;
    Layout* layout = nullptr;
    GameEnd* end = nullptr;
    LessonTemplate::HintsManager* hints = nullptr;
    engine::SceneObject* templates = nullptr;
    engine::RectTransform* partStart = nullptr;
};

TEST_F(ShapesGameTest, ARightPartSnapsTheMomentItIsDraggedIntoTheAreaAndItsReleaseChangesNothing)
{
    Still(ShapeType::Circle);
    Still(ShapeType::Square);
    for (auto t : {ShapeType::Circle, ShapeType::Square, ShapeType::Triangle}) Part(t);
    Complete(ShapeType::Circle);
    Complete(ShapeType::Square);
    Begin();
    ASSERT_EQ(game->_activeShapeMovables.size(), 3u);
    engine::Ref<ShapeMovable> circle = PartOf(ShapeType::Circle);
    ASSERT_TRUE(circle && circle->Interactable);
    circle->OnPointerDown();
    EXPECT_TRUE(circle->IsBeingHold());
    MoveTo(circle, {900, 650}); // inside the area, still held
    Step();
    EXPECT_TRUE(circle->_snapped) << "snapped without a release";
    EXPECT_FALSE(circle->_selectionAllowed);
    circle->OnPointerRelease(); // the release comes too late to change anything
    EXPECT_TRUE(circle->_snapped);
    Seconds(0.3f);
    EXPECT_FALSE(circle) << "gone into the picture";
    EXPECT_TRUE(game->RepetitionButtonLocked);
    Seconds(1.2f); // the word, then half a second for the row to close
    EXPECT_TRUE(log->Contains("task index: 0"));
    EXPECT_TRUE(log->Contains("task change completed"));
    EXPECT_FALSE(game->RepetitionButtonLocked);
    EXPECT_EQ(game->_activeShapeMovables.size(), 2u);
    EXPECT_FALSE(layout->_partsRts[0]->GetSceneObject()->ActiveSelf() && layout->_partsRts[1]->GetSceneObject()->ActiveSelf() &&
                 layout->_partsRts[2]->GetSceneObject()->ActiveSelf())
        << "the snapped part's place left the row";
    Seconds(0.5f);
    EXPECT_EQ(game->_taskIndex, 1) << "the second picture arrived";
}

// Released, the wrong part in the area is refused and goes home; a part let go outside goes
// home at once, right or wrong; none of them snaps.
TEST_F(ShapesGameTest, ReleasesOfWrongPartsOrOutsideTheAreaSendThePartHome)
{
    Still(ShapeType::Circle);
    for (auto t : {ShapeType::Circle, ShapeType::Square}) Part(t);
    Complete(ShapeType::Circle);
    Begin();
    struct Case {
        ShapeType type;
        engine::Vector2 at;
        bool refused;
    };
    for (const auto& c : {Case{ShapeType::Square, {960, 700}, true}, Case{ShapeType::Square, {300, 600}, false},
                          Case{ShapeType::Circle, {300, 600}, false}}) {
        SCOPED_TRACE(int(c.type));
        auto* part = PartOf(c.type);
        ASSERT_TRUE(part);
        const auto home = At(part->MyPositinerRt.Get());
        part->OnPointerDown();
        MoveTo(part, c.at);
        Step();
        EXPECT_FALSE(part->_snapped);
        // A held part that leaves the area before its release is tested only there.
        part->OnPointerRelease();
        auto* visual = part->GetSceneObject()->GetComponent<ShapeMovableVisual>();
        EXPECT_EQ(visual->OnIncorrectAnimFinished.size(), c.refused ? 1u : 0u) << "the refusal plays, its end sends the part home";
        Seconds(0.6f);
        EXPECT_FALSE(part->_snapped);
        EXPECT_NEAR(At(part).x, home.x, 1.0f);
        EXPECT_NEAR(At(part).y, home.y, 1.0f);
        EXPECT_TRUE(part->_selectionAllowed) << "selectable again at home";
    }
    EXPECT_EQ(game->_taskIndex, 0);
}

// Not held, the right part that flies through the area on its way to its place snaps as if dropped.
TEST_F(ShapesGameTest, ARightPartFlyingThroughTheAreaSnapsUnheld)
{
    // Far above the area: the part's flight to the middle place crosses it after the picture has come.
    partStart->SetPosition({960, 3000});
    layout->_partsRts = {layout->_partsRts[1]};
    Still(ShapeType::Circle);
    Part(ShapeType::Circle);
    Complete(ShapeType::Circle);
    game->GetSceneObject()->SetActive(true);
    Step();
    ASSERT_EQ(game->_activeShapeMovables.size(), 1u);
    engine::Ref<ShapeMovable> circle = game->_activeShapeMovables[0];
    Seconds(0.3f);
    ASSERT_TRUE(circle);
    EXPECT_FALSE(circle->_snapped) << "not yet at the area";
    Seconds(0.6f);
    EXPECT_TRUE(!circle || circle->_snapped) << "snapped on its way, never held";
    Seconds(0.5f);
    EXPECT_TRUE(log->Contains("task index: 0"));
    Seconds(1.5f);
    EXPECT_EQ(hub->Count("finish"), 1) << "its only picture completed";
}

TEST_F(ShapesGameTest, TheHintGoesFromThePlaceOfTheFirstFittingPartToTheSnapPointAndWithoutOneThereIsNone)
{
    Still(ShapeType::Square);
    for (auto t : {ShapeType::Circle, ShapeType::Square, ShapeType::Square}) Part(t);
    Complete(ShapeType::Square);
    Begin();
    engine::Vector2 s, e;
    engine::SceneObject* on = canvas->GetSceneObject();
    ASSERT_TRUE(game->GetHintPositions(s, e, on));
    EXPECT_EQ(on, nullptr);
    ShapeMovable* first = nullptr;
    for (auto& p : game->_activeShapeMovables)
        if (p->GetShapeType() == ShapeType::Square) {
            first = p.Get();
            break;
        }
    ASSERT_TRUE(first);
    EXPECT_EQ(s, At(first->MyPositinerRt.Get())) << "the part's place, not the part";
    EXPECT_EQ(e, At(layout->SnapRt.Get()));
    // Without a square among the parts in play the hand has nowhere to go: no hint at all.
    for (auto& p : game->_activeShapeMovables) p->_shapeType = ShapeType::Circle;
    EXPECT_FALSE(game->GetHintPositions(s, e, on));
    hints->_hintTimeOut = 0.1f;
    hints->UnpauseHintTimer();
    Seconds(0.5f);
    EXPECT_FALSE(hints->_hintBeingShown);
}

// No completed picture for the shape, or the count of completed pictures wants another task when
// no incomplete picture is left: a log line and the end, rather than a field that takes nothing.
struct ShortList {
    std::vector<ShapeType> completes;
    const char* line;
};
class ShortListTest : public ShapesGameTest, public ::testing::WithParamInterface<ShortList> {};

TEST_P(ShortListTest, IsLoggedAndEndsTheGameOnce)
{
    Still(ShapeType::Circle);
    Part(ShapeType::Circle);
    for (auto t : GetParam().completes) Complete(t);
    Begin();
    auto* circle = PartOf(ShapeType::Circle);
    ASSERT_TRUE(circle);
    circle->OnPointerDown();
    MoveTo(circle, {960, 700});
    Seconds(2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, GetParam().line));
    EXPECT_EQ(hub->Count("finish"), 1);
    Seconds(1);
    EXPECT_EQ(hub->Count("finish"), 1);
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Lists, ShortListTest,
                         ::testing::Values(ShortList{{ShapeType::Square}, "no completed picture for the shape 1"},
                                           ShortList{{ShapeType::Circle, ShapeType::Square}, "no incomplete picture left"}), engine::testing::NamedBy(&ShortList::line));

// The repeat press (or the key G) replays the default task until the picture's voices have played
// to their end, then its second voice, its first without one, the default without either; it is
// ignored while locked or while a repeat voice plays.
TEST_F(ShapesGameTest, TheRepeatPressPlaysTheTaskVoiceThePictureHasReached)
{
    auto one = Clip("one", 0.3f), two = Clip("two", 0.3f);
    struct Case {
        bool withOne, withTwo, fullPlayed, locked;
        const char* plays; // "default", "one", "two" or nothing
    };
    Still(ShapeType::Circle);
    Part(ShapeType::Circle);
    Complete(ShapeType::Circle);
    Begin();
    auto* still = game->_currentShapeStill.Get();
    auto* voice = LessonTemplate::VoiceOver::Inst();
    ASSERT_TRUE(still && voice);
    for (const auto& c : {Case{true, true, true, false, "two"}, Case{true, false, true, false, "one"},
                          Case{false, false, true, false, "default"}, Case{true, true, false, false, "default"},
                          Case{true, true, true, true, nullptr}}) {
        SCOPED_TRACE(std::string(c.plays ? c.plays : "nothing") + (c.fullPlayed ? " after the task" : " before it"));
        still->_myTaskOne = c.withOne ? one : nullptr;
        still->_myTaskTwo = c.withTwo ? two : nullptr;
        game->_fullTaskPlayed = c.fullPlayed;
        game->RepetitionButtonLocked = c.locked;
        GameEventManager::TriggerButtonRepetitionClick();
        const std::string name = c.plays ? c.plays : "default";
        const auto played = name == "two" ? two : name == "one" ? one : game->_defaultTaskSound;
        auto audio = engine::SoundManager::GetSoundAudio(played);
        EXPECT_EQ(audio && audio->IsPlaying(), c.plays != nullptr);
        EXPECT_EQ(voice->RepetitionButtonDoesNothing, c.plays != nullptr);
        if (c.plays) {
            // A second press while it plays does nothing more.
            GameEventManager::TriggerButtonRepetitionClick();
            EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
        }
        Seconds(0.5f);
        EXPECT_FALSE(voice->RepetitionButtonDoesNothing);
    }
}

TEST_F(ShapesGameTest, TwoPicturesCompletedEndWithTheClosingVoiceAndOneFinish)
{
    Still(ShapeType::Circle);
    Still(ShapeType::Square);
    for (auto t : {ShapeType::Square, ShapeType::Circle}) Part(t);
    Complete(ShapeType::Square);
    Complete(ShapeType::Circle);
    Begin();
    auto* circle = PartOf(ShapeType::Circle);
    circle->OnPointerDown();
    MoveTo(circle, {960, 700});
    Seconds(2.5f);
    ASSERT_EQ(game->_taskIndex, 1);
    auto* square = PartOf(ShapeType::Square);
    ASSERT_TRUE(square);
    EXPECT_FALSE(square->IsBeingHold());
    square->OnPointerDown();
    MoveTo(square, {1000, 720});
    Seconds(0.8f);
    EXPECT_TRUE(log->Contains("end game"));
    EXPECT_EQ(hub->Count("finish"), 0) << "the closing voice first";
    Seconds(1);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

} // namespace
} // namespace GameContents::QuillonCompany_flash_cards_0b1a6174::test
