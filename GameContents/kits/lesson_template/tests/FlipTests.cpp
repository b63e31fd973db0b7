/*
 * Turns cards built in code and checks what a flip does: which side it reports, when the faces
 * swap, how far it squeezes, what it sounds and whom it tells in which order. The fixture
 * registers shared settings and a sound manager, then builds cards whose callbacks append to one
 * list, so the order of calls can be compared as text. Some tests drive a flipper and advance time
 * with Step; others feed the two-card controller directly and read the pairs it hands to a
 * recording judge. A flip reports its new side and refuses presses as soon as it starts, while the
 * faces and the scale follow over the steps.
 */
#include "GameContents/kits/lesson_template/tests/LessonTest.h"

#include "GameContents/kits/lesson_template/flip/CardFlip.h"
#include "GameContents/kits/lesson_template/flip/CardFlipperMirror.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace GameContents::LessonTemplate::test {
namespace {

using ::testing::ElementsAre;

// Stands in for a game's card: it writes down each notification and otherwise does nothing, so the
// flipper's behaviour shows up unaltered in the list.
class TestCard : public engine::Behaviour, public IFlippable {
public:
    // Borrowed from the fixture and written through without a null check, so it has to be set
    // before the first notification.
    std::vector<std::string>* calls = nullptr;
    IFlipper* flipper = nullptr;
    void StartedFlipOnFront() override { calls->push_back("startedFront"); }
    void StartedFlipOnBack() override { calls->push_back("startedBack"); }
    void BeenFlippedOnFront() override { calls->push_back("beenFront"); }
    void BeenFlippedOnBack() override { calls->push_back("beenBack"); }
    void FlipTapped() override { calls->push_back("tapped"); }
    IFlipper* Flipper() const override { return flipper; }
    void SetFlipper(IFlipper* f) override { flipper = f; }
};

// Keeps the pairs in the order they arrive and answers true to each, so a test can check both how
// often a comparison ran and which card came first.
class PairJudge : public engine::Behaviour, public IFlippableComparer {
public:
    std::vector<std::pair<IFlippable*, IFlippable*>> compared;
    bool CompareTwo(IFlippable* a, IFlippable* b) override
    {
        compared.emplace_back(a, b);
        return true;
    }
};

class FlipTest : public LessonTest {
protected:
    void SetUp() override
    {
        // The base goes first. The settings object is then filled while asleep and woken last, so
        // its list is complete by the time it starts working.
        LessonTest::SetUp();
        auto* all = MakeAsleep<CardFlipSettings>("CardFlipSettings");
        auto s = std::make_shared<FlipSettings>();
        // This is the time for one half of the turn: a whole flip takes 0.5 s, and the tests below
        // find the edge between the 14th and 16th step and the end within 32.
        s->_rotateTime = 0.25f;
        s->_flipEase = engine::Ease::Linear; // the whole flip is eased as one
        s->_rotateY = 90;
        s->_scaleY = 0.9f;
        s->_rotateX = 90;
        s->_scaleX = 0.8f;
        s->_flipSound = Clip("flip", 0.1f);
        all->_settingsList = {s};
        Wake(all);
        Make<SoundManager>("SoundManager");
    }
    // Builds a face-up card around a flipper of type F. The object stays inactive until the
    // images, the transform and the card are wired, so activation does not meet half-set fields.
    // Settings a test changes on the returned flipper are therefore changed after activation but
    // before the first Step.
    template <class F>
    F* Card(const std::string& name)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        obj->SetActive(false);
        auto* flipper = obj->AddComponent<F>();
        auto* front = engine::SceneObject::CreateWith<engine::RectTransform>("Front", obj->GetTransform());
        auto* back = engine::SceneObject::CreateWith<engine::RectTransform>("Back", obj->GetTransform());
        flipper->_frontImg = front->AddComponent<engine::Image>();
        flipper->_backImg = back->AddComponent<engine::Image>();
        flipper->_myVisualTransform = obj->GetTransform();
        auto* card = obj->AddComponent<TestCard>();
        card->calls = &calls;
        card->flipper = flipper;
        obj->SetActive(true);
        // The instant flip notifies nobody, which is why tests can compare the call list from its
        // start without clearing it first.
        flipper->FlipOnFrontInstant();
        return flipper;
    }
    // Shared by all cards of a test, so a test that reuses it for a second card or phase clears it
    // first.
    std::vector<std::string> calls;
};

TEST_F(FlipTest, CopiesThatTellTheCardAtTheStartRaiseNoBeginEvent)
{
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        calls.clear();
        // The two branches have different pointer types; casting one to the base lets the other
        // convert to it.
        CardFlipper* card = vertical ? static_cast<CardFlipper*>(Card<CardFlipperV>("V")) : Card<CardFlipperH>("H");
        card->_tellsCardOnFlipStart = true;
        Step();
        int begins = 0;
        card->OnBeginFlipOnBack = [&] { ++begins; };
        card->OnBeginFlipOnFront = [&] { ++begins; };
        card->FlipOnBack({});
        Step(40);
        card->FlipOnFront({});
        Step(40);
        EXPECT_EQ(begins, 0);
        // The vertical card is told twice that it starts turning to the back but once on the way
        // to the front; the horizontal card is told once each way.
        if (vertical) EXPECT_THAT(calls, ElementsAre("startedBack", "startedBack", "beenBack", "startedFront", "beenFront"));
        else EXPECT_THAT(calls, ElementsAre("startedBack", "beenBack", "startedFront", "beenFront"));
    }
}

TEST_F(FlipTest, AHorizontalFlipSwapsAtTheEdgeAndEndsInOrder)
{
    auto* card = Card<CardFlipperH>("Card");
    Step();
    int begins = 0;
    card->OnBeginFlipOnBack = [&] { ++begins; };
    // The callback records the state at the moment it runs, so the later comparison proves both
    // that the card was told first and that it was already clickable again.
    card->FlipOnBack([&] {
        calls.push_back(std::string("finish, clickable ") + (card->Clickable() ? "yes" : "no"));
    });
    EXPECT_FALSE(card->IsOnFront()); // at the start already
    EXPECT_FALSE(card->Clickable());
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(engine::SceneObject::Find("One shot audio") != nullptr, true);
    // An accepted press would put "tapped" into the list, so the exact comparison below also shows
    // that this one was refused.
    card->FlipButton(); // ignored while it turns
    // Just short of the edge the front is still up. With a linear ease and the edge at step 15,
    // the scale has gone from 1 to about 1 - 0.1 * 14/15 = 0.907, inside the tolerance around 0.9.
    Step(14);
    EXPECT_TRUE(card->FrontImg()->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(card->GetTransform()->LocalScale().y, 0.9f, 0.02f);
    // These two steps cross the edge, where the front image goes off and the back image comes on.
    Step(2);
    EXPECT_FALSE(card->FrontImg()->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(card->_backImg->GetSceneObject()->ActiveSelf());
    Step(16);
    EXPECT_THAT(calls, ElementsAre("beenBack", "finish, clickable yes"));
    EXPECT_NEAR(card->GetTransform()->LocalScale().y, 1.f, 1e-3);
    EXPECT_EQ(begins, 1);

    card->FlipButton();
    EXPECT_TRUE(card->IsOnFront());
    Step(32);
    EXPECT_EQ(calls.back(), "beenFront");
    // Interactable and clickable are separate: switching the first off blocks the press but leaves
    // the second true. A press that got through would have changed the reported side at once.
    card->SetInteractable(false);
    card->FlipButton();
    EXPECT_TRUE(card->Clickable());
    EXPECT_TRUE(card->IsOnFront());
}

TEST_F(FlipTest, AVerticalFlipScalesXSilentlyAndAnnouncesItsTurnToTheBackTwice)
{
    auto* card = Card<CardFlipperV>("Card");
    Step();
    int back = 0, front = 0;
    card->OnBeginFlipOnBack = [&] { ++back; };
    card->OnBeginFlipOnFront = [&] { ++front; };
    card->FlipOnBack({});
    // The begin event is raised twice for one turn to the back, and once for the turn to the front
    // below.
    EXPECT_EQ(back, 2);
    EXPECT_EQ(engine::SceneObject::Find("One shot audio"), nullptr);
    Step(15);
    EXPECT_NEAR(card->GetTransform()->LocalScale().x, 0.8f, 0.02f);
    Step(17);
    card->FlipOnFront({});
    EXPECT_EQ(front, 1);
    // The clip is present in the settings, so the silence above comes from the vertical flipper
    // and not from a missing sound.
    EXPECT_EQ(card->FlipSound()->Name(), "flip");
}

TEST_F(FlipTest, SettingsByIdFromOne)
{
    auto* all = CardFlipSettings::Inst();
    EXPECT_EQ(all->Get(1), all->_settingsList[0]);
    for (int id : {0, 2}) {
        // Cleared for each id, so the message logged for 0 cannot satisfy the check for 2.
        log->Clear();
        EXPECT_EQ(all->Get(id), nullptr);
        EXPECT_TRUE(log->Contains("Ther are no card flip settings with given id")) << id;
    }
    auto* card = Card<CardFlipperH>("Card");
    // The list holds one entry, so id 5 finds nothing. A flip normally reports its new side
    // immediately; here it ends before that change.
    card->_settingsId = 5;
    card->FlipOnBack({});
    EXPECT_TRUE(card->IsOnFront()); // the flip stopped at the lookup
    // A later settings object neither takes over the shared instance nor has its own object
    // destroyed.
    auto* second = Make<CardFlipSettings>("Second");
    Step();
    EXPECT_EQ(CardFlipSettings::Inst(), all);
    EXPECT_TRUE(second->GetSceneObject() != nullptr);
}

TEST_F(FlipTest, TwoCardsOnTheirFrontsAreComparedOnce)
{
    auto* controller = Make<FlipTwoController>("FlipTwoController");
    auto* judge = Make<PairJudge>("GameMain");
    auto* a = Card<CardFlipperH>("A")->GetSceneObject()->GetComponent<TestCard>();
    auto* b = Card<CardFlipperH>("B")->GetSceneObject()->GetComponent<TestCard>();
    auto* c = Card<CardFlipperH>("C")->GetSceneObject()->GetComponent<TestCard>();
    controller->SetMe({a, b, c}, judge);
    controller->Flipped(a);
    EXPECT_EQ(controller->HeldCount(), 0u); // not listening
    controller->SetListenToFlips(true);
    controller->Flipped(a);
    // Reporting a held card that shows its back releases it, so the next card does not get paired
    // with it.
    a->Flipper()->FlipOnBackInstant();
    controller->Flipped(a); // went back before a second came
    EXPECT_EQ(controller->HeldCount(), 0u);
    a->Flipper()->FlipOnFrontInstant();
    // The second report runs the comparison within the call, without a Step, passes the cards in
    // the order reported and empties the hold.
    controller->Flipped(b);
    controller->Flipped(a);
    ASSERT_EQ(judge->compared.size(), 1u);
    EXPECT_EQ(judge->compared[0].first, b);
    EXPECT_EQ(judge->compared[0].second, a);
    EXPECT_EQ(controller->HeldCount(), 0u);
    // Reaches the whole set given to SetMe, including c, which was never reported.
    controller->SetIntaractableAllFlippables(false);
    EXPECT_FALSE(static_cast<CardFlipper*>(c->Flipper())->Interactable());
}


// The pairs games' sound rule: the vertical card sounds at both flips and announces its turn to
// the back once; the horizontal one sounds only on its way to the front.
TEST_F(FlipTest, UnderThePairsRuleTheVerticalCardSoundsBothWaysAndTheHorizontalOnlyToTheFront)
{
    // Counts by object name. One-shots from earlier cases may still exist, so the test compares
    // the count before and after a flip instead of expecting a total.
    auto oneShots = [] {
        int n = 0;
        for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
            if (s->GetSceneObject()->Name() == "One shot audio") ++n;
        return n;
    };
    struct Case {
        bool vertical;
        // The direction of the turn under test, so the card has to start on the opposite side.
        bool front;
        int sounds;
    };
    for (const Case& c : {Case{true, false, 1}, Case{true, true, 1}, Case{false, false, 0}, Case{false, true, 1}}) {
        SCOPED_TRACE(std::string(c.vertical ? "vertical" : "horizontal") + (c.front ? " to the front" : " to the back"));
        CardFlipper* card = c.vertical ? static_cast<CardFlipper*>(Card<CardFlipperV>("V")) : Card<CardFlipperH>("H");
        card->_pairsSoundRule = true;
        card->_tellsCardOnFlipStart = true;
        if (c.front) card->FlipOnBackInstant();
        Step();
        const int before = oneShots();
        calls.clear();
        if (c.front) card->FlipOnFront({});
        else card->FlipOnBack({});
        // Read before any Step, so a one-shot running out cannot disturb the difference.
        EXPECT_EQ(oneShots() - before, c.sounds);
        // Exactly one: without the pairs rule the vertical card would be told twice on its way to
        // the back.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), c.front ? "startedFront" : "startedBack"), 1);
        Step(40);
    }
}

TEST_F(FlipTest, AnAcceptedPressTellsTheCardBeforeItTurns)
{
    auto* card = Card<CardFlipperH>("Card");
    Step();
    card->FlipButton();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], "tapped");
    calls.clear();
    card->FlipButton(); // still turning: refused
    EXPECT_TRUE(calls.empty());
}

// The pairs games' controller: a card is registered as it starts turning up, the board locks at
// two, and the comparison runs when either of the two has finished turning up.
TEST_F(FlipTest, RegisteringAtTheFlipsStartLocksAtTwoAndComparesAtTheFirstFaceUp)
{
    auto* controller = Make<FlipTwoController>("FlipTwoController");
    controller->_registerAtFlipStart = true;
    auto* judge = Make<PairJudge>("GameMain");
    auto* fa = Card<CardFlipperH>("A");
    auto* fb = Card<CardFlipperH>("B");
    auto* fc = Card<CardFlipperH>("C");
    auto* a = fa->GetSceneObject()->GetComponent<TestCard>();
    auto* b = fb->GetSceneObject()->GetComponent<TestCard>();
    auto* c = fc->GetSceneObject()->GetComponent<TestCard>();
    controller->SetMe({a, b, c}, judge);
    // Card() leaves the cards face up, and this test needs them face down so that they can start
    // turning up.
    for (auto* f : {fa, fb, fc}) f->FlipOnBackInstant();
    controller->StartFlipFront(a);
    EXPECT_EQ(controller->HeldCount(), 0u) << "not listening yet";
    controller->SetListenToFlips(true);
    controller->StartFlipFront(a);
    controller->StartFlipBack(a);
    EXPECT_EQ(controller->HeldCount(), 0u) << "let go when it starts turning down";
    controller->StartFlipFront(a);
    EXPECT_TRUE(fc->Interactable());
    controller->StartFlipFront(b);
    EXPECT_EQ(controller->HeldCount(), 2u);
    EXPECT_FALSE(fc->Interactable()) << "locked at two";
    controller->StartFlipFront(c);
    EXPECT_EQ(controller->HeldCount(), 2u) << "a third is not registered";
    // In this mode a report from a face-down card is ignored and the hold stays, as the pair
    // compared below shows; without the flag such a report releases the card.
    controller->Flipped(b); // b is still face down: nothing yet
    EXPECT_TRUE(judge->compared.empty());
    fb->FlipOnFrontInstant();
    // One face-up card is enough: a is still face down when the pair is compared. It comes first
    // because it started first, although b finished first.
    controller->Flipped(b);
    ASSERT_EQ(judge->compared.size(), 1u);
    EXPECT_EQ(judge->compared[0].first, a) << "in the order they started";
    EXPECT_EQ(judge->compared[0].second, b);
    EXPECT_EQ(controller->HeldCount(), 0u);
}


// The older memory games' card: it squeezes its x scale to nothing and back over its flip time,
// the front mirrored in x, the back face switched at the turn; a press turns up only a card that
// shows its back and takes taps.
TEST_F(FlipTest, TheMirroredCardTurnsByItsScaleAndTakesOnlyTapsOnItsBack)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Card");
    obj->SetActive(false);
    auto* back = engine::SceneObject::CreateWith<engine::RectTransform>("Back", obj->GetTransform());
    // The back object covers the front, so keeping it off makes the card start on its front.
    back->SetActive(false);
    auto* flipper = obj->AddComponent<CardFlipperMirror>();
    flipper->_cardBackGo = back;
    // This is the whole turn, not a half: the scale is near zero after 12 steps and the turn is
    // over within 26.
    flipper->_flipTime = 0.4f;
    auto* card = obj->AddComponent<TestCard>();
    card->calls = &calls;
    card->flipper = flipper;
    obj->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(obj->GetTransform()->LocalScale().x, -1.0f) << "the front shows mirrored";
    EXPECT_TRUE(flipper->IsOnFront());
    // Switched on first, so the refusal that follows can only be due to the side the card shows.
    flipper->SetInteractable(true);
    flipper->FlipButton();
    EXPECT_TRUE(calls.empty()) << "a card showing its front takes no tap";
    flipper->FlipOnBack({});
    EXPECT_FALSE(flipper->IsOnFront()) << "shows its back from the start of the turn";
    EXPECT_FALSE(flipper->Interactable());
    EXPECT_EQ(calls, std::vector<std::string>{"startedBack"});
    Step(12);
    EXPECT_NEAR(obj->GetTransform()->LocalScale().x, 0.0f, 0.05f);
    EXPECT_TRUE(back->ActiveSelf()) << "the back covers the front from the turn";
    Step(14);
    EXPECT_FLOAT_EQ(obj->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_EQ(calls.back(), "beenBack");
    // The turn to the back switched interaction off and finishing did not restore it; the owner
    // has to call SetInteractable(true) before a tap counts.
    flipper->FlipButton();
    EXPECT_EQ(calls.back(), "beenBack") << "not interactable";
    flipper->SetInteractable(true);
    bool done = false;
    calls.clear();
    flipper->FlipButton();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "tapped");
    EXPECT_EQ(calls[1], "startedFront");
    flipper->FlipOnFrontInstant();
    EXPECT_FALSE(back->ActiveSelf());
    // The card already shows its front, yet the finish callback still has to run, so a caller
    // waiting on it is not left hanging.
    flipper->FlipOnFront([&] { done = true; });
    Step(30);
    EXPECT_TRUE(done);
}


// The letter games' compact card: it takes the scene's settings P when it starts and keeps them,
// plays no sound of its own and tells its card when it starts turning up.
TEST_F(FlipTest, TheCompactCardCopiesPOnceAndPlaysNoSoundOfItsOwn)
{
    auto p = std::make_shared<FlipSettings>();
    p->_rotateTime = 0.1f;
    p->_rotateY = 90;
    p->_scaleY = 0.5f;
    p->_flipSound = Clip("unused", 0.1f);
    CardFlipSettings::Inst()->P = p;
    auto* card = Card<CardFlipperH>("Compact");
    // Set after Card() has activated the object and still in time, because the settings are taken
    // when the card starts in the first Step.
    card->_settingsFromP = true;
    card->_tellsCardOnFlipStart = true;
    card->FlipOnBackInstant();
    Step();
    // Changes the same object P points to, so a card that kept reading it would now need 2 * 5 =
    // 10 s for the turn.
    p->_rotateTime = 5; // read at the start only
    calls.clear();
    card->FlipOnFront({});
    EXPECT_EQ(engine::SceneObject::Find("One shot audio"), nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"startedFront"});
    float lowest = 1;
    // Tracks the minimum because the edge may fall between the steps one would pick; 12 steps span
    // the 0.2 s turn, and a 10 s turn would hardly have left scale 1.
    for (int i = 0; i < 12; ++i) {
        Step();
        lowest = std::min(lowest, card->GetTransform()->LocalScale().y);
    }
    EXPECT_LT(lowest, 0.6f) << "squeezed to P's scale at the edge";
    Step(4);
    EXPECT_TRUE(card->IsOnFront()) << "turned in P's 0.2 s, not the later 10 s";
    EXPECT_NEAR(card->GetTransform()->LocalScale().y, 1.0f, 1e-3f);
    // The last call proves the turn has ended; the reported side alone would not, since it changes
    // at the start.
    EXPECT_EQ(calls.back(), "beenFront");
}

} // namespace
} // namespace GameContents::LessonTemplate::test
