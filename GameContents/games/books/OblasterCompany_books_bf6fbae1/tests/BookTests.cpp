// The swipe picture book in a scene made in code: the cover's narration, the automatic turns
// with the right arrow's pulse, turns by hand and by swipe, the narration kept while going back
// to the cover, the one finish after the last narration, and swipes told apart by their axis.
#include "GameContents/games/books/OblasterCompany_books_bf6fbae1/Book.h"
#include "GameContents/games/books/OblasterCompany_books_bf6fbae1/Register.h"

#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GameContents::OblasterCompany_books_bf6fbae1::test {
namespace {

constexpr float kDt = 0.125f;

class BookTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        engine::RegisterUi(engine->GetRegistry());
        Register(engine->GetRegistry());
        engine::Screen::SetResolution(1600, 1000);
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }
    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }
    engine::SceneObject* Rect(const std::string& name, engine::Transform* parent)
    {
        return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
    }
    GameController* MakeBook(int leaves, int narrations)
    {
        auto* canvas = Rect("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        root = Rect("Book", canvas->GetTransform());
        root->SetActive(false);
        auto* book = root->AddComponent<GameController>();
        for (auto* name : {"Left", "Right"}) {
            auto* arrow = Rect(name, root->GetTransform());
            arrow->AddComponent<engine::Image>();
            arrow->AddComponent<engine::Button>();
            (std::string(name) == "Left" ? book->leftArrow : book->rightArrow) = arrow;
        }
        for (int i = 0; i < leaves; ++i) {
            auto* leaf = Rect("Leaf" + std::to_string(i), root->GetTransform());
            leaf->GetTransform()->SetLocalPosition({0, 0, -float(i + 1)});
            auto* unit = leaf->AddComponent<PageAnimationUnit>();
            unit->animationAudio = Clip("flip", 0.1f);
            book->pageAnimationUnits.push_back(unit);
        }
        for (int i = 0; i < narrations; ++i) book->pageSounds.push_back(Clip("voice" + std::to_string(i), 1.0f));
        book->swipeSounds = {Clip("swipe", 0.2f)};
        return book;
    }
    static std::string Voice(GameController* book)
    {
        auto clip = book->bookVoicesAudio ? book->bookVoicesAudio->Clip() : nullptr;
        return clip ? clip->Name() : "";
    }
    engine::SceneObject* root = nullptr;
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

// Left alone, the book narrates each position in turn, pulses and turns, and ends once after
// the last narration: 1.5 s, then per position its narration (1 s) and the pulse (1.5 s) before
// the next turn (0.3 s and 0.125 s of flip, a frame each side).
TEST_F(BookTest, LeftAloneTheBookTurnsItselfAndFinishesOnce)
{
    auto* book = MakeBook(2, 3);
    root->SetActive(true);
    Step(1, kDt);
    EXPECT_FALSE(book->leftArrow->ActiveSelf());
    Step(12, kDt);
    EXPECT_EQ(Voice(book), "voice0") << "the cover's narration after 1.5 s";
    ASSERT_TRUE(StepUntil([&] { return book->_currentPageIndex == 0; }, 60, kDt));
    EXPECT_TRUE(log->Contains("pageIndex: 0"));
    ASSERT_TRUE(StepUntil([&] { return Voice(book) == "voice1"; }, 20, kDt));
    EXPECT_TRUE(book->leftArrow->ActiveSelf());
    EXPECT_EQ(book->pageAnimationUnits[0]->GetTransform()->LocalPosition().z, 1.0f) << "the leaf turned over";
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 200, kDt));
    EXPECT_EQ(book->_currentPageIndex, 1);
    EXPECT_FALSE(book->rightArrow->ActiveSelf());
    Step(80, kDt);
    EXPECT_EQ(hub->Count("finish"), 1);
    book->OpenPreviousPage();
    Step(10, kDt);
    EXPECT_EQ(hub->Count("finish"), 1) << "after the end no leaf turns and nothing more is raised";
}

// Going back to the cover keeps the narration playing through the flip, then the cover's
// narration comes; requests during a flip or before the cover are ignored.
TEST_F(BookTest, TurningBackAndIgnoredRequests)
{
    auto* book = MakeBook(3, 4);
    root->SetActive(true);
    Step(14, kDt);
    book->OpenPreviousPage();
    EXPECT_EQ(book->_currentPageIndex, -1) << "nothing before the cover";
    book->OpenNextPage();
    book->OpenNextPage();
    EXPECT_EQ(book->_currentPageIndex, 0) << "ignored while the leaf flips";
    ASSERT_TRUE(StepUntil([&] { return Voice(book) == "voice1"; }, 20, kDt));
    Step(2, kDt);
    ASSERT_TRUE(book->bookVoicesAudio->IsPlaying());
    book->OpenPreviousPage();
    Step(1, kDt);
    EXPECT_TRUE(book->inProgress);
    EXPECT_TRUE(book->bookVoicesAudio->IsPlaying()) << "the narration plays on while going back to the cover";
    ASSERT_TRUE(StepUntil([&] { return Voice(book) == "voice0"; }, 20, kDt));
    EXPECT_EQ(book->pageAnimationUnits[0]->GetTransform()->LocalPosition().z, -1.0f) << "the leaf turned back";
    EXPECT_EQ(hub->Count("finish"), 0);
}

TEST_F(BookTest, APulseHasSixStepsOverTheDelay)
{
    auto* book = MakeBook(2, 3);
    root->SetActive(true);
    // The cover's narration ends at 2.5 s: the pulse runs from then to 4 s.
    ASSERT_TRUE(StepUntil([&] { return bool(book->_pulseSequence); }, 40, kDt));
    auto* arrow = book->rightArrow->GetTransform();
    // Steps of 0.25 s (two frames): the arrow is small three times, then the turn comes.
    int small = 0;
    for (int i = 0; i < 12; ++i) {
        Step(1, kDt);
        small += std::fabs(arrow->LocalScale().x - 0.8f) < 0.01f;
    }
    EXPECT_EQ(small, 3);
    EXPECT_EQ(book->_currentPageIndex, -1);
    Step(3, kDt);
    EXPECT_EQ(book->_currentPageIndex, 0);
}

// A short book: fewer narrations than positions reads as silence there, logged.
TEST_F(BookTest, AMissingNarrationIsLoggedAndTheBookGoesOn)
{
    auto* book = MakeBook(2, 2);
    root->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 300, kDt));
    EXPECT_TRUE(log->Contains("no narration for position 1"));
    EXPECT_EQ(book->_currentPageIndex, 1);
}

TEST_F(BookTest, SwipesAreToldApartByTheirLongerAxis)
{
    struct Case {
        engine::Vector2 from, to;
        const char* logged;
    };
    const Case cases[] = {
        {{800, 500}, {700, 510}, "Swipe LEFT"},  {{800, 500}, {900, 490}, "Swipe RIGHT"},
        {{800, 500}, {810, 600}, "Swipe UP"},    {{800, 500}, {790, 400}, "Swipe DOWN"},
        {{800, 500}, {815, 515}, nullptr},       {{800, 500}, {850, 550}, nullptr},
    };
    auto* detector = engine::SceneObject::Create("Swipes")->AddComponent<SwipeDetector>();
    detector->detectSwipeOnlyAfterRelease = true;
    int events = 0;
    for (auto* e : {&detector->OnSwipeUp, &detector->OnSwipeDown, &detector->OnSwipeLeft, &detector->OnSwipeRight})
        e->AddListener([&events] { ++events; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged ? c.logged : "none");
        log->Clear();
        const int before = events;
        engine::InputSimulator::TouchDown(0, c.from);
        Step(1);
        engine::InputSimulator::TouchMove(0, c.to);
        Step(1);
        engine::InputSimulator::TouchUp(0);
        Step(2);
        if (c.logged) {
            EXPECT_TRUE(log->Contains(c.logged));
            EXPECT_EQ(events, before + 1);
        } else {
            EXPECT_EQ(events, before) << "within 20 pixels or exactly diagonal";
        }
    }
    // While moving, a long drag gives a swipe each time it is past 20 pixels from the last one.
    detector->detectSwipeOnlyAfterRelease = false;
    log->Clear();
    engine::InputSimulator::TouchDown(0, {100, 500});
    Step(1);
    for (float x : {115.0f, 125.0f, 140.0f, 150.0f, 170.0f}) {
        engine::InputSimulator::TouchMove(0, {x, 500});
        Step(1);
    }
    EXPECT_EQ(log->Count("Swipe RIGHT"), 2) << "at 125 and at 150";
    engine::InputSimulator::TouchUp(0);
    Step(1);
}

} // namespace
} // namespace GameContents::OblasterCompany_books_bf6fbae1::test
