// The letters game made in code on an overlay canvas: four lines of three parts with the gap
// in the middle, three letter cards a line, the counting kit's letters form and its drag hint;
// touches by the input simulator.
#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterController.h"
#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterDrag.h"
#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/LetterSlot.h"
#include "GameContents/games/sort_by_silhouette/TaskelCompany_sort_by_silhouette_953b42d6/Register.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "protocol/GameEventManager.h"

#include <map>

namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6::test {
namespace {

using ::testing::ElementsAre;

// Builds the whole game in code for each test, with short voices of known length, so that the
// tests can step to exact moments. Cards are found by id and lines are numbered from 0, while the
// log messages count lines from 1.
class LettersTest : public CountingKit::test::CountingKitTest {
protected:
    void SetUp() override
    {
        CountingKitTest::SetUp();
        engine::Screen::SetResolution(1600, 1000);
        // A fixed seed makes the shuffles, and so the places of the cards, the same on each run.
        engine::Random::InitState(3);
        GameEventManager::OnFinish().Add(this, &LettersTest::Finished);
    }
    void TearDown() override
    {
        // The event holds a pointer to this fixture, so the handler has to go before the fixture
        // does.
        GameEventManager::OnFinish().Remove(this, &LettersTest::Finished);
        GameEventManager::TriggerButtonBackClick();
        CountingKitTest::TearDown();
    }
    void Finished() { ++finishes; }

    // The name doubles as the shown text. Parts and cards get two child texts, the shadow first
    // and the face second; the gap is made without them.
    engine::Text* TextPart(const std::string& name, engine::Transform* parent, engine::Vector2 at, bool children = true)
    {
        auto* rt = Rect(name, parent, at, {120, 120});
        auto* text = rt->GetSceneObject()->AddComponent<engine::Text>();
        text->SetText(name);
        if (children)
            for (const char* child : {"shadow", "face"}) Rect(child, rt, {0, 0})->GetSceneObject()->AddComponent<engine::Text>();
        return text;
    }

    // Showing voices 1 s, tasks 1.5 s, the voices after a line 0.5 s, the closing 0.6 s and 0.8 s.
    void MakeGame(bool start = true)
    {
        MakeCanvas();
        MakeKit(CountingKit::KitForm::Letters);
        sound->voices.clear();
        for (int i = 0; i < 16; ++i) {
            const float seconds = i == 14 ? 0.6f : i == 15 ? 0.8f : i % 4 == 0 ? 1.0f : i % 4 == 1 ? 1.5f : 0.5f;
            sound->voices.push_back(Clip("voice" + std::to_string(i), seconds));
        }
        sound->sounds = CountingKitTest::Clips("sound", {0.1f, 0.1f, 0.1f, 0.1f});

        auto* hints = Rect("Hints", canvas, {0, 0});
        hint = hints->GetSceneObject()->AddComponent<CountingKit::HintDragController>();
        auto* hand = engine::SceneObject::CreateWith<engine::RectTransform>("Hand");
        hand->AddComponent<engine::SkeletonGraphic>();
        hand->AddComponent<CountingKit::HintDrag>()->rigVisual = hand->GetComponent<engine::SkeletonGraphic>();
        hand->SetActive(false);
        hint->hintBlueprints = hand;

        auto* controllerObj = engine::SceneObject::Create("Controller");
        // Held inactive while its fields are filled, so that it starts on a finished scene. With
        // `start` false it stays so, and a test can add pictures or take parts away before
        // activating it.
        controllerObj->SetActive(false);
        game = controllerObj->AddComponent<LetterController>();
        game->hintController = hint;
        game->soundController = sound;
        game->megaPhoneController = megaphone;
        game->targetColor = engine::Color(1, 0.5f, 0, 0.2f);
        game->lineColor = engine::Color(0.2f, 0.2f, 0.2f, 0.2f);
        game->shadowColor = engine::Color(0.8f, 0.8f, 0.8f, 0.2f);
        game->vanishColor = engine::Color(1, 1, 1, 1);
        for (float x : {-400.0f, 0.0f, 400.0f}) game->transforms.push_back(Rect("Place", canvas, {x, -300}));
        for (int line = 0; line < 4; ++line) {
            const std::string n = std::to_string(line);
            // LineParts gives a const list; the cast lets this loop fill the four separate fields
            // by number.
            auto& parts = const_cast<LetterController::Line&>(game->LineParts(line));
            parts.push_back(TextPart("c" + n, canvas, {-150, 200}));
            auto* gapText = TextPart("gap" + n, canvas, {0, 200}, false);
            auto* gap = gapText->GetSceneObject()->AddComponent<LetterSlot>();
            gap->id = 1;
            gap->gameController = game;
            gap->soundController = sound;
            gap->hintController = hint;
            parts.push_back(gapText);
            parts.push_back(TextPart("t" + n, canvas, {150, 200}));
            // Hidden at first, so a part found active later was shown by the controller.
            for (auto& part : parts) part->GetSceneObject()->SetActive(false);
            game->slots.push_back(gap);
            auto& cards = game->LineCards(line);
            auto& others = const_cast<LetterController::Objects&>(game->LineOthers(line));
            // The fitting card, id 1, goes in last. LineCards is later sorted by place, but the
            // others keep this order: 0 and 1 are the cards that drop away, and 2 is the one that
            // goes into the gap.
            for (int id : {2, 3, 1}) {
                auto* text = TextPart("card" + n + "_" + std::to_string(id), canvas, {0, -1000});
                auto* obj = text->GetSceneObject();
                obj->AddComponent<engine::CanvasGroup>();
                auto* card = obj->AddComponent<LetterDrag>();
                card->id = id;
                card->gameController = game;
                card->soundController = sound;
                card->hintController = hint;
                card->newScale = {1.2f, 1.2f, 1};
                // The height a card flies home to. The third card rests at -300.5, so after a
                // failed drop it comes back half a unit higher.
                card->yPosition = -300;
                // Cards start switched off; being enabled is what CardsUp takes as the sign that
                // they have risen.
                card->SetEnabled(false);
                cards.push_back(card);
                others.push_back(obj);
            }
        }
        if (start) controllerObj->SetActive(true);
    }

    // Everything MakeGame made goes, for the next case of a table.
    void ClearGame()
    {
        // The pointers are gathered before anything is destroyed: the hint sits under the canvas,
        // so its blueprint could not be asked for once the canvas is gone.
        std::vector<engine::SceneObject*> made = {game->GetSceneObject(), canvas->GetSceneObject(), sound->GetSceneObject(),
                                                  sound->audioSource->GetSceneObject(), hint->hintBlueprints.Get(),
                                                  engine::SceneObject::Find("EventSystem")};
        for (auto* object : made)
            if (object) engine::Object::DestroyImmediate(object);
        GameEventManager::TriggerButtonBackClick();
        Step();
        // Drains the events raised by the clearing, so that the next case reads just its own.
        FreshEvents();
    }

    // Searches by id, because the index of a card changes when the line is shuffled and sorted.
    // Null when the line has no such card.
    LetterDrag* Fitting(int line)
    {
        for (auto& card : game->LineCards(line))
            if (card->id == 1) return card.Get();
        return nullptr;
    }
    LetterDrag* Unfitting(int line)
    {
        for (auto& card : game->LineCards(line))
            if (card->id != 1) return card.Get();
        return nullptr;
    }
    LetterSlot* Gap(int line) { return game->slots[size_t(line)].Get(); }
    // A card that is locked after a failed drop also counts as not up.
    bool CardsUp(int line)
    {
        for (auto& card : game->LineCards(line))
            if (!card->Enabled()) return false;
        return true;
    }
    void WaitCardsUp(int line) { ASSERT_TRUE(StepUntil([&] { return CardsUp(line); }, Frames(6))); }
    // The line completes during the carry, as the card enters the gap; the lift merely ends the
    // gesture.
    void PlaceLine(int line)
    {
        WaitCardsUp(line);
        Carry(At(Fitting(line)), At(Gap(line)), 10);
        Lift();
    }

    CountingKit::HintDragController* hint = nullptr;
    LetterController* game = nullptr;
    int finishes = 0;
};

TEST_F(LettersTest, TheCardsTakeTheThreePlacesOfTheScreenInEveryOrderAlike)
{
    struct Case {
        int width, height;
        float spread;
    };
    // The two wide screens (1.6 and 1.78 to 1) expect a fixed 600 either side of the centre, the
    // two 4:3 screens 0.168 of their width: 172.032 for 1024 and 344.064 for 2048.
    const Case cases[] = {{1600, 1000, 600}, {1920, 1080, 600}, {1024, 768, 0.168f * 1024}, {2048, 1536, 0.168f * 2048}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetResolution(c.width, c.height);
        MakeGame();
        EXPECT_TRUE(log->Contains(std::to_string(c.width)));
        EXPECT_NEAR(game->thirdPos, c.spread, 1e-3f);
        EXPECT_NEAR(game->firstPos, -c.spread, 1e-3f);
        std::map<std::vector<int>, int> orders;
        auto& cards = game->LineCards(1);
        for (int draw = 0; draw < 600; ++draw) {
            game->RandomizePosition(cards);
            std::vector<int> ids;
            float last = -1e9f;
            for (auto& card : cards) {
                const float x = card->GetTransform()->LocalPosition().x;
                // Strictly greater, so this also shows that no two cards share a place. The start
                // value of -1e9 lets the first card pass.
                EXPECT_GT(x, last) << "sorted by place";
                last = x;
                ids.push_back(card->id);
            }
            ++orders[ids];
        }
        // An order that was not drawn would be absent from the map rather than counted as 0, so
        // the number of keys is checked before the counts.
        ASSERT_EQ(orders.size(), 6u);
        // 600 draws over 3! = 6 orders make 100 each on average, with a standard deviation of
        // about 9; 60 to 140 leaves more than four of those on either side.
        for (const auto& [order, count] : orders) EXPECT_NEAR(count, 100, 40);
        ClearGame();
    }
}

TEST_F(LettersTest, TheCardsRiseOneAfterAnotherTheThirdHalfAUnitLowerAndOnlyThenTakeTouches)
{
    MakeGame();
    Step();
    EXPECT_THAT(FreshEvents(), ElementsAre("showMegafone"));
    // The length of the showing voice; the cards begin to rise after it.
    Step(Frames(1.0f));
    auto& cards = game->LineCards(0);
    // Reads the place when called, so the check holds wherever the controller has set it.
    const auto x = [&](size_t i) { return game->transforms[i]->LocalPosition().x; };
    // One card's rise takes 0.35 s, and two more frames absorb rounding. The first is up at about
    // 1.35 s while the third has not left the bottom.
    Step(Frames(0.35f) + 2);
    EXPECT_NEAR(cards[0]->GetTransform()->LocalPosition().y, -300, 0.01f);
    EXPECT_NEAR(cards[0]->GetTransform()->LocalPosition().x, x(0), 0.01f);
    EXPECT_LT(cards[2]->GetTransform()->LocalPosition().y, -900);
    EXPECT_FALSE(CardsUp(0));
    // Two more rises of 0.35 s bring the third card up at about 2.05 s.
    Step(Frames(0.7f) + 2);
    EXPECT_NEAR(cards[1]->GetTransform()->LocalPosition().y, -300, 0.01f);
    EXPECT_NEAR(cards[2]->GetTransform()->LocalPosition().y, -300.5f, 0.01f);
    EXPECT_NEAR(cards[2]->GetTransform()->LocalPosition().x, x(2), 0.01f);
    EXPECT_TRUE(CardsUp(0));
    EXPECT_TRUE(hint->timerIsRunning) << "the hint armed as the last card arrives";
    // The first task voice's end hands the icon over to the button.
    Step(Frames(0.5f));
    // The steps add up to about 2.55 s, just past the 1 s showing voice and the 1.5 s task voice
    // together.
    EXPECT_THAT(FreshEvents(), ElementsAre("hideMegafone", "showRepeat"));
}

// Runs one gesture three ways. The state is read before the lift, right after it, just before and
// after the lock ends, and once the card is at rest.
TEST_F(LettersTest, CardsAreJudgedByTheGapAsTheyEnterOrAsTheyAreLetGo)
{
    struct Case {
        const char* name;
        bool fitting;
        bool overGap; // released over the gap, else below the line
        bool takenBeforeLift;
        bool wrong;
        float lockSeconds;
    };
    const Case cases[] = {
        {"the fitting card is taken as it enters", true, true, true, false, 0},
        {"another card let go over the gap shakes home", false, true, false, true, 1.5f},
        {"another card let go elsewhere goes home", false, false, false, false, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeGame();
        WaitCardsUp(0);
        auto* card = c.fitting ? Fitting(0) : Unfitting(0);
        // The height is written out instead of read from the card, because home is at yPosition
        // even for the card that rests at -300.5.
        const engine::Vector2 home = {card->GetTransform()->LocalPosition().x, -300};
        const engine::Vector2 to = c.overGap ? At(Gap(0)) : At(Gap(0)) + engine::Vector2(0, -200);
        Carry(At(card), to, 10);
        // Read with the finger still down: entering the gap is enough to take the fitting card.
        EXPECT_EQ(card->isTouched, c.takenBeforeLift);
        EXPECT_EQ(game->progress, c.takenBeforeLift ? 1 : 0);
        Lift();
        // The lock is counted from this frame, whatever number of frames the gestures below use
        // up.
        const int released = engine::Time::FrameCount();
        EXPECT_EQ(card->isWrong, c.wrong);
        if (c.takenBeforeLift) {
            EXPECT_EQ(card->GetTransform()->Parent(), Gap(0)->GetTransform());
            EXPECT_FALSE(card->Enabled());
            EXPECT_FALSE(hint->timerIsRunning) << "the fitting card stops the hint";
            // Outlasts the 0.5 s glide. The card is now a child of the gap, so a local position of
            // zero is the gap's centre.
            Step(Frames(0.6f));
            EXPECT_LT(card->GetTransform()->LocalPosition().Magnitude(), 0.01f) << "in the gap's centre";
        } else {
            EXPECT_FALSE(card->Enabled()) << "locked while it goes home";
            // A press during the lock does nothing.
            Step(Frames(0.3f));
            // 0.3 s into the lock falls inside the shorter lock of 0.5 s as well as the 1.5 s one,
            // so one timing serves both cases.
            Carry(At(card), At(card) + engine::Vector2(0, 300), 4);
            Lift();
            // Takes off the frames already spent since the release and stops three short of the
            // lock's end; the six frames after it then end three past it.
            Step(Frames(c.lockSeconds) - 3 - (engine::Time::FrameCount() - released));
            EXPECT_FALSE(card->Enabled());
            Step(6);
            EXPECT_TRUE(card->Enabled());
            EXPECT_TRUE(card->interactable);
            // Leaves time for the shake's closing 0.5 s turn, since isWrong is cleared when that
            // turn completes.
            Step(Frames(0.5f));
            const auto at = card->GetTransform()->LocalPosition();
            EXPECT_NEAR(at.x, home.x, 0.5f);
            EXPECT_NEAR(at.y, home.y, 0.5f) << "home at its height of rest";
            EXPECT_FALSE(card->isWrong);
            EXPECT_NEAR(card->GetTransform()->LocalEulerAngles().z, LetterDrag::kLean, 0.05f) << "leaning again";
        }
        ClearGame();
    }
}

TEST_F(LettersTest, APressLetGoWithoutADragShrinksTheCardBackAndRestartsTheHint)
{
    MakeGame();
    WaitCardsUp(0);
    auto* card = Unfitting(0);
    // Three seconds of the 8 s countdown pass, leaving about 5, so the jump back up after the
    // press can be seen.
    Step(Frames(3.0f));
    EXPECT_LT(hint->timeRemaining, 6.0f);
    engine::InputSimulator::TouchDown(0, At(card));
    Step(Frames(0.2f));
    // Restarted at 8 by the press and 0.2 s older now, so about 7.8.
    EXPECT_NEAR(hint->timeRemaining, 8.0f, 0.25f);
    EXPECT_NEAR(card->GetTransform()->LocalScale().x, 1.2f, 1e-3f);
    Lift();
    // Covers the 0.1 s shrink and the 0.5 s turn back to the lean.
    Step(Frames(0.6f));
    EXPECT_NEAR(card->GetTransform()->LocalScale().x, card->oldScale.x, 1e-3f);
    EXPECT_NEAR(card->GetTransform()->LocalEulerAngles().z, LetterDrag::kLean, 0.05f);
    EXPECT_TRUE(card->Enabled()) << "a press is no release over a gap";
}

// Plays the game to its end with steps measured from each placement, so the expected times follow
// from the voice lengths set in MakeGame.
TEST_F(LettersTest, FourLinesSpeakTheirVoicesInTurnAndTheLastEndsWithOneFinish)
{
    MakeGame();
    for (int line = 0; line < 4; ++line) {
        SCOPED_TRACE(line);
        PlaceLine(line);
        EXPECT_EQ(game->progress, line + 1);
        // A little over half a second, by which time the two cards that did not fit must be
        // hidden.
        Step(Frames(0.6f));
        for (int k : {0, 1}) EXPECT_FALSE(game->LineOthers(line)[size_t(k)]->ActiveSelf()) << "dropped away";
        if (line == 3) break;
        // The next line shows 1.25 s after the placement, its cards rise after its voice.
        Step(Frames(0.7f));
        EXPECT_TRUE(game->LineParts(line + 1)[0]->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[size_t(4 * line + 1)]) << "the last task stays the replay";
        Step(Frames(1.2f));
        EXPECT_FALSE(game->LineParts(line)[0]->GetSceneObject()->ActiveSelf()) << "the line before has faded";
        EXPECT_FALSE(game->LineOthers(line)[2]->ActiveSelf()) << "with its card";
        EXPECT_EQ(sound->CurrentVoiceClip(), sound->voices[size_t(4 * line + 5)]);
    }
    EXPECT_FALSE(hint->timerIsRunning);
    // The closing voices last 0.6 s and 0.8 s, so 3 s is ample. Stepping stops as soon as finish
    // is counted, which lets the next check catch the line still showing.
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(3)));
    for (auto& part : game->LineParts(3)) EXPECT_TRUE(part->GetSceneObject()->ActiveSelf()) << "fading as the game ends";
    Step(Frames(1.2f));
    for (auto& part : game->LineParts(3)) EXPECT_FALSE(part->GetSceneObject()->ActiveSelf());
    // Waits on so that a second finish would be counted.
    Step(Frames(2.0f));
    EXPECT_EQ(finishes, 1);
}

// A line's picture of its word comes with the line, faded in as its letters colour in, and goes
// with it; the pictures of the other lines stay hidden meanwhile.
TEST_F(LettersTest, EachLinesPictureFadesInWithItsLineAndGoesWithIt)
{
    // Not started yet: the pictures have to be in the list before the controller shows its first
    // line.
    MakeGame(false);
    for (int line = 0; line < 4; ++line) {
        auto* rt = Rect("Picture" + std::to_string(line), canvas, {-400, 200}, {120, 120});
        game->linePictures.push_back(rt->GetSceneObject()->AddComponent<engine::Image>());
        // Hidden here, so that a visible picture proves the controller switched it on.
        rt->GetSceneObject()->SetActive(false);
    }
    const auto shown = [&](int line) { return game->linePictures[size_t(line)]->GetSceneObject()->ActiveSelf(); };
    const auto alpha = [&](int line) { return game->linePictures[size_t(line)]->Color().a; };
    game->GetSceneObject()->SetActive(true);
    Step();
    ASSERT_TRUE(shown(0));
    EXPECT_LT(alpha(0), 0.05f) << "it waits for half the showing voice";
    Step(Frames(1.6f));
    EXPECT_FLOAT_EQ(alpha(0), 1.0f);
    for (int line = 0; line < 4; ++line) {
        SCOPED_TRACE(line);
        for (int other = 0; other < 4; ++other) {
            if (other != line) {
                EXPECT_FALSE(shown(other)) << other;
            }
        }
        PlaceLine(line);
        // Just past the 1.25 s at which the next line shows, when the old picture is still fading
        // and both are active.
        Step(Frames(1.3f));
        if (line == 3) break;
        EXPECT_TRUE(shown(line + 1)) << "the next line's picture comes with it";
        EXPECT_TRUE(shown(line)) << "fading";
        // Brings the time since the placement to about 2.5 s, after the old line's fade.
        Step(Frames(1.2f));
        EXPECT_FALSE(shown(line)) << "gone with its line";
        Step(Frames(1.6f));
        EXPECT_FLOAT_EQ(alpha(line + 1), 1.0f);
    }
    ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, Frames(3)));
    Step(Frames(1.2f));
    EXPECT_FALSE(shown(3)) << "the last picture goes with the last line";
}

TEST_F(LettersTest, TheRepeatHandlerIsAddedOncePerLineShownAndReplaysTheTask)
{
    MakeGame();
    WaitCardsUp(0);
    // The cards are up at about 2.05 s and the first task voice ends at about 2.5 s, so after this
    // second the repeat button is in place and its events can be drained.
    Step(Frames(1.0f));
    FreshEvents();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(FreshEvents(), ElementsAre("showMegafone", "hideRepeat"));
    EXPECT_TRUE(sound->VoicePlaying()) << "the task voice again";
    Step(Frames(1.5f) + 1);
    // The order counts: after a replay showRepeat comes before hideMegafone, the reverse of what
    // follows the first task voice.
    EXPECT_THAT(FreshEvents(), ElementsAre("showRepeat", "hideMegafone"));
    PlaceLine(0);
    WaitCardsUp(1);
    // Line 2 has been shown: two subscriptions, so one removal still leaves the press answered.
    megaphone->RemoveListener();
    // Lets the second line's task voice end, so its events are not mixed with those of the press.
    Step(Frames(2.0f));
    FreshEvents();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_THAT(FreshEvents(), ElementsAre("showMegafone", "hideRepeat"));
    Step(Frames(2.0f));
    FreshEvents();
    // Takes away the second of the two subscriptions; the press that follows must raise no event
    // at all.
    megaphone->RemoveListener();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(FreshEvents().empty());
}

TEST_F(LettersTest, AfterEightIdleSecondsTheHandDragsTheFittingCardIntoTheGap)
{
    MakeGame();
    WaitCardsUp(0);
    // Hands are counted as a difference, so it does not matter whether the inactive blueprint is
    // among those found.
    const int handsBefore = int(engine::SceneObject::FindObjectsOfType<CountingKit::HintDrag>().size());
    // The countdown began as the last card arrived: at 7.9 s there is no new hand yet, and at 8.1
    // s there is one.
    Step(Frames(7.9f));
    EXPECT_EQ(int(engine::SceneObject::FindObjectsOfType<CountingKit::HintDrag>().size()), handsBefore);
    Step(Frames(0.2f));
    auto hands = engine::SceneObject::FindObjectsOfType<CountingKit::HintDrag>();
    ASSERT_EQ(int(hands.size()), handsBefore + 1);
    const auto from = hint->from, to = hint->to;
    EXPECT_NEAR(from.x, Fitting(0)->GetTransform()->Position().x, 0.01f);
    EXPECT_NEAR(to.x, Gap(0)->GetTransform()->Position().x, 0.01f);
}

TEST_F(LettersTest, AShortSceneIsToldAndPlaysWhatItHas)
{
    MakeGame(false);
    game->LineCards(2).pop_back();
    game->slots.pop_back();
    game->GetSceneObject()->SetActive(true);
    // These messages are in the log before any frame is stepped, as soon as the controller is
    // activated.
    EXPECT_TRUE(log->Contains("[LetterController] line 3 has 2 cards for 3"));
    EXPECT_TRUE(log->Contains("[LetterController] line 3 has no card for its gap: it cannot be completed"));
    EXPECT_TRUE(log->Contains("[LetterController] line 4 has no gap"));
    // The first two lines are whole and must play as usual up to the short one.
    PlaceLine(0);
    PlaceLine(1);
    WaitCardsUp(2);
    EXPECT_EQ(game->LineCards(2).size(), 2u);
    EXPECT_TRUE(log->Contains("no card of line 3 fits its gap: no hint"));
}

} // namespace
} // namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6::test
