// The story-card game in the frame loop: the deal and its layout, the shuffle, the rounds with
// their drops and snaps, the repetition button, the idle hand, the read-back and the finish,
// for both designs of controller and drag component.
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/DragController.h"
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/GameController.h"
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/Register.h"
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/SlotsController.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"
#include "engine/testing/SceneParts.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <map>

namespace GameContents::ZentrimCompany_sequencing_7b1ef51a::test {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using NamedSoundTable::AudioManagerInGame;
using NamedSoundTable::Sound;

// The frame length by which the tests turn seconds into steps: 7.9 s is about 474 frames.
constexpr float kFrame = 1.0f / 60.0f;

// Builds the whole game in code. A test calls Make, steps until the rounds begin, then moves cards
// either through the drag component's touch handlers or through simulated input. Make and Fresh
// reassign the raw pointers below, so after a Restart the controller, table and cursor are good
// again only once Make has run.
class StoryCardTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The recorder has to exist before Fresh, which empties its entries.
        hub = std::make_unique<HubTesting::HubRecorder>();
        Fresh();
    }
    void TearDown() override
    {
        // The recorder goes first, while the engine is still up; the base teardown comes last.
        hub.reset();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }
    // The quiet engine with the types that copies are made through, a 16:9 screen and its camera.
    void Fresh()
    {
        engine::test::StartQuietScene(*engine, 1920, 1080);
        engine::RegisterRender(engine->GetRegistry());
        engine::RegisterPhysics(engine->GetRegistry());
        engine::RegisterAudio(engine->GetRegistry());
        Register(engine->GetRegistry());
        camera = engine::test::MakeMainCamera({0, 0, -10}, 5);
        // Signals and the story list belong to the fixture and not to the engine, so a restart
        // alone would keep them, and counts such as that of "finish" would add up over the cases
        // of one test.
        hub->entries.clear();
        story.clear();
    }
    // Gives each case of a looping test a new engine, so that no object, sound or signal of the
    // case before it carries over.
    void Restart()
    {
        RestartEngine();
        Fresh();
    }
    // Counts from the last Fresh on. A test interested in a single action takes the difference of
    // two calls.
    int Signals(const std::string& what) const { return hub->Count(what); }
    // Walks from the newest entry back to the first show or hide signal, so the result tells the
    // megaphone's present state. The suffix fits both names; the result is empty if neither has
    // been sent.
    std::string LastMegaphone() const
    {
        for (auto it = hub->entries.rbegin(); it != hub->entries.rend(); ++it)
            if (it->event.ends_with("Megafone")) return it->event;
        return "";
    }

    // Lengths of the rows; the music stands last, where stopping every sound spares it.
    std::map<std::string, float> lengths = {
        {"intro", 1.0f},      {"card-appear", 0.3f}, {"trigger", 0.5f},      {"card-disappear", 0.3f}, {"task", 1.0f},
        {"click", 0.1f},      {"put", 0.2f},         {"wrong", 0.3f},        {"compliment-1", 0.4f},  {"compliment-2", 0.4f},
        {"compliment-3", 0.4f}, {"compliment-4", 0.8f}, {"compliment-5", 0.4f}, {"conclusion", 1.0f},  {"card-read", 0.5f},
        {"story-1", 1.0f},    {"story-2", 1.2f},     {"story-3", 0.8f},      {"story-4", 1.0f},       {"story-5", 1.0f},
        {"final", 1.0f},      {"bg", 30.0f},
    };

    // The scene: a sound table, `cards` cards below the view, the slot template, the hand, the
    // hint objects of the second design and the controller of `form`.
    void Make(CardGameForm form, int cards = 4)
    {
        auto* sounds = SceneObject::Create("Sounds");
        // The rows are filled in while the object is inactive, so the table wakes with all of them
        // in place.
        sounds->SetActive(false);
        table = sounds->AddComponent<AudioManagerInGame>();
        // A map runs in name order, which would put "bg" first. It is skipped here and added after
        // the loop to make it the last row.
        for (auto& [name, seconds] : lengths)
            if (name != "bg") table->sounds.push_back(Sound{name, Clip(name, seconds), {}, false});
        table->sounds.push_back(Sound{"bg", Clip("bg", lengths["bg"]), {}, true});
        sounds->SetActive(true);

        auto* templates = SceneObject::Create("Templates");
        // The inactive parent keeps the template itself out of the running scene.
        templates->SetActive(false);
        slotTemplate = SceneObject::Create("Slot");
        slotTemplate->GetTransform()->SetParent(templates->GetTransform());
        slotTemplate->AddComponent<engine::SpriteRenderer>();

        cursor = SceneObject::Create("Cursor");
        // Hidden from the start, because the tests read ActiveSelf as the sign that the hand is
        // being shown.
        cursor->SetActive(false);

        auto* game = SceneObject::Create("Game");
        // The controller sleeps until its form, template, hand, table, cards and hints are all
        // set. Activating the object at the end of Make wakes it, so width, height and card size
        // can be read straight afterwards, without a step.
        game->SetActive(false);
        controller = game->AddComponent<GameController>();
        controller->SetForm(form);
        controller->_slot = slotTemplate;
        controller->_cursor = cursor;
        controller->_audioManager = table;
        for (int i = 1; i <= cards; ++i) {
            auto* card = SceneObject::Create("Card" + std::to_string(i));
            // The view's lower edge is at -5. With a collider 2.5 high, a card centred at -8
            // reaches up to -6.75 and stays out of sight.
            card->GetTransform()->SetPosition({0, -8, 0});
            card->AddComponent<engine::SpriteRenderer>();
            // The deal test expects this same 2.5 by 2.5 as the size of every slot's sliced
            // sprite.
            card->AddComponent<engine::BoxCollider2D>()->SetSize({2.5f, 2.5f});
            controller->_gameCards.emplace_back(card);
            // The fixture keeps a list of its own because the controller shuffles `_gameCards`;
            // this one stays in story order.
            story.push_back(card);
        }
        // Stays empty for the ghost form, which marks its rounds with the cards themselves.
        std::vector<engine::Ref<SceneObject>> hints;
        if (form == CardGameForm::HintObjects)
            for (int i = 1; i <= cards; ++i) {
                auto* hint = SceneObject::Create("Hint" + std::to_string(i));
                hint->AddComponent<engine::SpriteRenderer>();
                hints.emplace_back(hint);
            }
        controller->_hints = hints;
        game->SetActive(true);
    }
    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        // At 1000 samples a second each sample is a millisecond, so 1.2 s becomes 1200 samples.
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }
    // A row without a source counts as silent, and so does a name missing from the table: a
    // misspelt name gives false and no failure.
    bool Playing(const std::string& name) const
    {
        for (auto& row : table->sounds)
            if (row.name == name) return row.source && row.source->IsPlaying();
        return false;
    }
    float W() const { return controller->width; }
    float H() const { return controller->height; }

    // Steps until the first round is marked (the task timer has run).
    void UntilRounds()
    {
        // The first showRepeat is the sign that the rounds have begun; 1200 steps allow 20 s for
        // it. A failed ASSERT leaves only this helper, which is why callers that loop over
        // restarts check HasFatalFailure right after it.
        ASSERT_TRUE(StepUntil([&] { return Signals("showRepeat") > 0; }, 1200)) << "the rounds never began";
    }
    // Searches by name, as the shuffle changes where a card stands but not what it is called.
    // Empty references are passed over.
    SceneObject* CardNamed(const std::string& name) const
    {
        for (auto& card : story)
            if (card && card->Name() == name) return card.Get();
        return nullptr;
    }
    // A slot bears the name of its card, so the current slot leads to the right one. Call it only
    // while a round is open: RoundSlot is null once every card is placed.
    SceneObject* RightCard() const { return CardNamed(controller->RoundSlot()->Name()); }
    // An enabled collider tells a card still in play from one already laid on its slot. Null when
    // the right card is the only one left.
    SceneObject* WrongCard() const
    {
        for (auto& card : story)
            if (card && card->Name() != controller->RoundSlot()->Name() && card->GetComponent<engine::BoxCollider2D>()->Enabled())
                return card.Get();
        return nullptr;
    }
    // The drag handlers work on screen positions, so the world point is projected through the
    // camera and its depth dropped.
    engine::Touch TouchAt(Vector3 world) const
    {
        engine::Touch touch;
        const Vector3 screen = camera->WorldToScreenPoint(world);
        touch.position = {screen.x, screen.y};
        return touch;
    }
    // Picks the card up and lets go of it at `at` (the card's centre put there exactly).
    void DropAt(SceneObject* card, Vector3 at)
    {
        // Make adds no drag component; the cards have theirs once the deal is over, so UntilRounds
        // has to come first.
        auto* drag = card->GetComponent<DragController>();
        ASSERT_NE(drag, nullptr);
        // No frame passes between the two handler calls, so the card cannot be taken on the way
        // and the release alone decides. The position is set by hand because a trip through screen
        // coordinates would round it, and the cases at the 0.85 edge depend on the exact value.
        drag->HandleTouchBegan(TouchAt(card->GetTransform()->Position()));
        card->GetTransform()->SetPosition(at);
        drag->HandleTouchEnded(TouchAt(at));
    }
    // The right card laid on its slot by release; the placement's steps run.
    void PlaceRight()
    {
        // Read before the drop, since the placement raises it. Waiting for the next number makes
        // sure that a following RightCard or RoundSlot already speaks of the next round.
        const int before = controller->_round;
        DropAt(RightCard(), controller->RoundSlot()->GetTransform()->Position());
        ASSERT_TRUE(StepUntil([&] { return controller->_round == before + 1; }, 60));
    }
    // Folds an angle of 0 to 360 into -180 to 180, so that a slight tilt the other way, read as
    // 355, becomes -5 and its absolute value measures the tilt.
    static float Turn(SceneObject* card)
    {
        float z = card->GetTransform()->EulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    // Held by pointer so that TearDown can end it ahead of the engine.
    std::unique_ptr<HubTesting::HubRecorder> hub;
    engine::Camera* camera = nullptr;
    AudioManagerInGame* table = nullptr;
    GameController* controller = nullptr;
    SceneObject* slotTemplate = nullptr;
    SceneObject* cursor = nullptr;
    std::vector<engine::Ref<SceneObject>> story;
};

// The registry hands back a common base type, so the casts find out which class was made, and the
// form then tells apart the two names of one class.
TEST_F(StoryCardTest, EachDesignIsMadeThroughItsOwnName)
{
    struct Case {
        const char* name;
        CardGameForm form;
    };
    const Case cases[] = {
        {"GameController", CardGameForm::Ghost},
        {"GameController2", CardGameForm::HintObjects},
        {"DragController", CardGameForm::Ghost},
        {"DragController2", CardGameForm::HintObjects},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* holder = SceneObject::Create("Holder");
        // On an inactive holder the component does not wake, which matters as it has none of its
        // scene references here.
        holder->SetActive(false);
        // A full type name is the module prefix, a dot and the registered name.
        auto* made = engine->GetRegistry().CreateComponent(kTypePrefix + "." + c.name, *holder);
        ASSERT_NE(made, nullptr);
        if (auto* game = dynamic_cast<GameController*>(made)) EXPECT_EQ(game->Form(), c.form);
        else if (auto* drag = dynamic_cast<DragController*>(made)) EXPECT_EQ(drag->Form(), c.form);
        else ADD_FAILURE() << "neither a controller nor a drag component";
        engine::Object::DestroyImmediate(holder);
    }
    // RegisterKit was given this module, so the kit's sound table answers to the same prefix.
    EXPECT_NE(engine->GetRegistry().CreateComponent(kTypePrefix + ".AudioManagerInGame", *SceneObject::Create("Sounds")), nullptr);
}

// Runs the opening in both forms and checks where everything comes to rest. The camera's half
// height of 5 on a 16:9 screen gives a view 10 high and about 17.78 wide, and the expected places
// are fractions of these two.
TEST_F(StoryCardTest, TheDealLeavesACentredRowOfSlotsAndTheCardsComeBackShuffledBelowIt)
{
    for (CardGameForm form : {CardGameForm::Ghost, CardGameForm::HintObjects}) {
        SCOPED_TRACE(form == CardGameForm::Ghost ? "ghost" : "hint objects");
        Restart();
        Make(form);
        EXPECT_NEAR(H(), 10, 1e-4f);
        EXPECT_NEAR(W(), 10 * 1920.0f / 1080.0f, 1e-3f);
        // A card is a fifth of the width, 3.555556, so "3.55" is looked for; cutting the text
        // leaves open how many decimals the log prints.
        EXPECT_TRUE(log->Contains(std::to_string(0.2f * W()).substr(0, 4))) << "the card size is logged";
        EXPECT_EQ(Signals("showMegafone"), 0);
        Step(1);
        EXPECT_EQ(Signals("showMegafone"), 1) << "the deal starts under the megaphone";
        EXPECT_TRUE(Playing("intro"));
        UntilRounds();
        if (HasFatalFailure()) return;

        // Centres in widths of the view. They stand 0.216 apart, a card of 0.2 and a gap of 0.016,
        // and are symmetric about the middle.
        const float xs[] = {-0.324f, -0.108f, 0.108f, 0.324f};
        ASSERT_EQ(controller->_slotsList.size(), 4u);
        for (size_t k = 0; k < 4; ++k) {
            auto* slot = controller->_slotsList[k].Get();
            EXPECT_EQ(slot->Name(), "Card" + std::to_string(k + 1)) << "slot k belongs to card k";
            EXPECT_NEAR(slot->GetTransform()->Position().x, xs[k] * W(), 1e-3f);
            EXPECT_NEAR(slot->GetTransform()->Position().y, 0.1681f * H(), 1e-3f);
            EXPECT_NEAR(controller->_cardsPosition[k].x, xs[k] * W(), 1e-3f) << "positions kept in story order";
            // About -7.66, well under the view's lower edge at -5: the x values already are those
            // of the slots, the y is still that of the hidden row.
            EXPECT_NEAR(controller->_cardsPosition[k].y, -0.41f * H() - 0.2f * W(), 1e-3f) << "taken in the hidden row";
            auto* sprite = slot->GetComponent<engine::SpriteRenderer>();
            EXPECT_EQ(sprite->DrawMode(), engine::SpriteDrawMode::Sliced);
            EXPECT_EQ(sprite->Size(), Vector2(2.5f, 2.5f));
            EXPECT_EQ(sprite->SortingOrder(), 1);
        }
        // The cards stand in the play row, one on each slot's x, each with its drag component.
        std::vector<float> cardXs;
        for (auto& card : story) {
            EXPECT_NEAR(card->GetTransform()->Position().y, -0.205f * H(), 1e-3f);
            cardXs.push_back(card->GetTransform()->Position().x);
            auto* drag = card->GetComponent<DragController>();
            ASSERT_NE(drag, nullptr);
            EXPECT_EQ(drag->Form(), form);
            // One more than the slots' 1, so a card is drawn over the slot it lies on.
            EXPECT_EQ(card->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 2);
        }
        // The shuffle leaves open which card stands where. Sorting the x values first checks only
        // that each place of the row is taken once.
        std::sort(cardXs.begin(), cardXs.end());
        for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(cardXs[k], xs[k] * W(), 1e-3f);
        EXPECT_EQ(LastMegaphone(), "hideMegafone") << "the task timer hid the megaphone";

        // In both forms `_tempObject` is the marker of the current round; only what it refers to
        // differs.
        auto* marker = controller->_tempObject.Get();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->GetTransform()->Position(), controller->_slotsList[0]->GetTransform()->Position());
        if (form == CardGameForm::Ghost) {
            EXPECT_NE(marker->Name().find("Card1"), std::string::npos) << "a copy of the first card";
            // A copied card brings its drag component and collider along. Both have to be off, or
            // the ghost lying on the slot could be picked up like a real card.
            EXPECT_FALSE(marker->GetComponent<DragController>()->Enabled());
            EXPECT_FALSE(marker->GetComponent<engine::BoxCollider2D>()->Enabled());
            // A range, because the pulse may already be under way when UntilRounds returns. A
            // second later the value has to be higher than the one read here.
            const float alpha = marker->GetComponent<engine::SpriteRenderer>()->GetColor().a;
            EXPECT_GE(alpha, 0.25f);
            EXPECT_LE(alpha, 0.5f);
            Step(60);
            EXPECT_GT(marker->GetComponent<engine::SpriteRenderer>()->GetColor().a, alpha) << "the ghost pulses";
            EXPECT_EQ(controller->_slotsList[0]->GetComponent<engine::SpriteRenderer>()->GetColor(), engine::Color::White());
        } else {
            EXPECT_EQ(marker->Name(), "Hint1");
            EXPECT_EQ(marker->GetComponent<engine::SpriteRenderer>()->GetColor(), engine::Color::White());
            auto* second = SceneObject::Find("Hint2");
            EXPECT_EQ(second->GetTransform()->Position(), controller->_slotsList[1]->GetTransform()->Position());
            // The hints of later rounds already lie on their slots; a quarter of the alpha sets
            // them apart from the current one, which is fully opaque.
            EXPECT_NEAR(second->GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.25f, 1e-5f);
        }
    }
}

// Goes through simulated input and real frames, as a card can only be taken while held if there
// are frames during the drag. The offsets 0.09 and 0.12 lie on either side of a tenth of a card,
// and both are well inside the 0.85 that a release accepts.
TEST_F(StoryCardTest, ARightCardIsTakenOnTheWayWithinATenthOfACardBeforeTheFingerLifts)
{
    struct Case {
        float offset; // of the finger's end from the slot, in card sizes
        bool takenWhileHeld;
    };
    for (const Case& c : {Case{0.09f, true}, Case{0.12f, false}}) {
        SCOPED_TRACE(c.offset);
        Restart();
        Make(CardGameForm::Ghost);
        UntilRounds();
        if (HasFatalFailure()) return;
        SceneObject* card = RightCard();
        auto* slot = controller->RoundSlot();
        const Vector3 from = card->GetTransform()->Position();
        const Vector3 to = slot->GetTransform()->Position() + Vector3(c.offset * controller->_cardSize, 0, 0);
        auto screen = [&](Vector3 w) {
            Vector3 s = camera->WorldToScreenPoint(w);
            return Vector2(s.x, s.y);
        };
        engine::InputSimulator::TouchDown(0, screen(from));
        Step(1);
        EXPECT_TRUE(controller->onAction);
        // The tenth step lands on the target itself. The frames after the loop leave the finger
        // resting there, so that a taking has time to finish.
        for (int i = 1; i <= 10; ++i) {
            engine::InputSimulator::TouchMove(0, screen(Vector3::Lerp(from, to, float(i) / 10)));
            Step(1);
        }
        Step(20);
        // Read with the finger still down. This is where the two cases part, for after the release
        // both stand at round 1.
        EXPECT_EQ(controller->_round, c.takenWhileHeld ? 1 : 0);
        if (c.takenWhileHeld) {
            EXPECT_EQ(card->GetTransform()->Position(), slot->GetTransform()->Position());
            // A taken slot is hidden and the card's collider switched off, so a placed card cannot
            // be picked up again.
            EXPECT_FALSE(slot->ActiveSelf());
            EXPECT_FALSE(card->GetComponent<engine::BoxCollider2D>()->Enabled());
            EXPECT_EQ(card->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 10);
        }
        engine::InputSimulator::TouchUp(0);
        Step(30);
        // The flag has to clear on both paths, also where the card was taken before the finger
        // lifted; it was set on touching down.
        EXPECT_FALSE(controller->onAction);
        EXPECT_EQ(controller->_round, 1) << "taken on the way or on release";
        EXPECT_EQ(controller->_gameCardsSorted.size(), 1u);
        EXPECT_EQ(card->GetTransform()->Position(), slot->GetTransform()->Position());
        // The order shows how the card got there: 10 when taken while held, 15 when placed by the
        // release.
        EXPECT_EQ(card->GetComponent<engine::SpriteRenderer>()->SortingOrder(), c.takenWhileHeld ? 10 : 15);
        EXPECT_NEAR(card->GetTransform()->LocalScale().x, 1, 1e-4f);
    }
}

TEST_F(StoryCardTest, ADropIsPlacedUpToTheEdgeAndOtherwiseGoesHomeAsItsDesignSays)
{
    // Placed raises the round. Both other outcomes bring the card back to where it was picked up
    // and differ in the shake, which comes with the "wrong" sound.
    enum class Outcome { Placed, HomeSilently, HomeShaking };
    struct Case {
        const char* what;
        CardGameForm form;
        bool right;
        float edge;   // distance from the slot in card sizes; < 0: dropped at the card's own x
        float viewY;  // for the wrong card: the drop's y in view heights
        Outcome outcome;
    };
    // 0.85 against 0.8501 pins the reach of a release and shows that the edge itself still counts.
    // Past it the right card goes home silently in the ghost form and shaking in the other. For a
    // wrong card the height decides: at y 0 it goes home silently, at 0.1 of the view's height,
    // one unit up, it shakes.
    const Case cases[] = {
        {"right at the edge", CardGameForm::Ghost, true, 0.85f, 0, Outcome::Placed},
        {"right past the edge", CardGameForm::Ghost, true, 0.8501f, 0, Outcome::HomeSilently},
        {"second design, right at the edge", CardGameForm::HintObjects, true, 0.85f, 0, Outcome::Placed},
        {"second design, right past the edge", CardGameForm::HintObjects, true, 0.8501f, 0, Outcome::HomeShaking},
        {"wrong, dropped at y 0", CardGameForm::Ghost, false, -1, 0, Outcome::HomeSilently},
        {"wrong, dropped among the slots", CardGameForm::Ghost, false, -1, 0.1f, Outcome::HomeShaking},
        {"second design, wrong at y 0", CardGameForm::HintObjects, false, -1, 0, Outcome::HomeSilently},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Make(c.form);
        UntilRounds();
        if (HasFatalFailure()) return;
        SceneObject* card = c.right ? RightCard() : WrongCard();
        // Home and slot are read before the drop, since the drop moves the card and a placement
        // moves RoundSlot on to the next slot.
        const Vector3 home = card->GetTransform()->Position();
        const Vector3 slot = controller->RoundSlot()->GetTransform()->Position();
        Vector3 at{home.x, c.viewY * H(), 0};
        if (c.edge >= 0) {
            // Beside the slot, in the upper half; at the edge, nudged to the last float it
            // still holds.
            at = slot - Vector3(c.edge * controller->_cardSize, 0, 0);
            auto distance = [&] { return Vector2::Distance({at.x, at.y}, {slot.x, slot.y}); };
            // The offset and the limit are rounded separately, so the distance can come out a hair
            // over 0.85 cards. Stepping x by single floats towards the slot ends at the first
            // value that is within; if it already is, the loop does nothing.
            if (c.edge <= 0.85f)
                while (distance() > 0.85f * controller->_cardSize) at.x = std::nextafter(at.x, slot.x);
            // The slots lie at y 1.68. A drop beside one must be in the upper half too, as a drop
            // at y 0 goes home silently anyway and would hide the difference between the forms.
            ASSERT_GT(at.y, 0.0f);
        }
        DropAt(card, at);
        bool shaking = false, wrongPlayed = false;
        // Shake and sound are over before the two seconds end, so they are gathered frame by
        // frame; a single look afterwards would miss them.
        for (int i = 0; i < 120; ++i) {
            Step(1);
            // Half a degree is the threshold, so that rounding in the angle does not pass for a
            // shake.
            shaking = shaking || std::fabs(Turn(card)) > 0.5f;
            wrongPlayed = wrongPlayed || Playing("wrong");
        }
        switch (c.outcome) {
        case Outcome::Placed:
            EXPECT_EQ(controller->_round, 1);
            EXPECT_EQ(card->GetTransform()->Position(), slot);
            EXPECT_FALSE(Playing("wrong"));
            break;
        case Outcome::HomeSilently:
        case Outcome::HomeShaking:
            EXPECT_EQ(controller->_round, 0);
            // Compared exactly: the slide has to end on the starting point itself, not merely near
            // it.
            EXPECT_EQ(card->GetTransform()->Position(), home) << "back home";
            EXPECT_NEAR(Turn(card), 0, 0.01f);
            EXPECT_EQ(card->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 10);
            // The two homecomings share their checks, and the outcome decides whether a shake is
            // expected or forbidden.
            EXPECT_EQ(shaking, c.outcome == Outcome::HomeShaking);
            break;
        }
        EXPECT_EQ(wrongPlayed, c.outcome == Outcome::HomeShaking);
    }
}

// Time grows in proportion to distance, measured against the view's width: 0.8 widths take 1 s, so
// 0.4 take 0.5 s. The idle hand moves more slowly and needs the same second for 0.3 widths.
TEST_F(StoryCardTest, ASlideHomeTakesASecondForEightTenthsOfTheWidth)
{
    Make(CardGameForm::Ghost);
    UntilRounds();
    auto* drag = story[0]->GetComponent<DragController>();
    EXPECT_NEAR(drag->GetAnimationTime({0, 0}, {0.8f * W(), 0}), 1.0f, 1e-5f);
    EXPECT_NEAR(drag->GetAnimationTime({0, 0}, {0.4f * W(), 0.0f}), 0.5f, 1e-5f);
    EXPECT_NEAR(controller->GetAnimationTime({0, 0}, {0.3f * W(), 0}), 1.0f, 1e-5f) << "the hand's travel";
}

// After k placements there are k + 2 subscriptions to the button: one from the start and one from
// each round begun, counting the first. Each of them hides the button, shows the megaphone and
// starts a timer, so the three passes expect 2, 3 and 4 of each signal from one press.
TEST_F(StoryCardTest, EveryRoundHoldsTheRepeatOnceMoreAndOnePressRunsThemAll)
{
    Make(CardGameForm::Ghost);
    UntilRounds();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        if (k > 0) PlaceRight();
        Step(30);
        // Taken just before the press, so that the signals of the deal and of earlier rounds drop
        // out of the differences.
        const int hides = Signals("hideRepeat"), shows = Signals("showRepeat"), megaphones = Signals("showMegafone");
        GameEventManager::TriggerButtonRepetitionClick();
        EXPECT_EQ(Signals("hideRepeat") - hides, k + 2) << "held once at the start and once per round";
        EXPECT_EQ(Signals("showMegafone") - megaphones, k + 2);
        EXPECT_TRUE(Playing("task"));
        // The task lasts 1 s, about 60 frames; two more make sure that the timers have ended.
        Step(int(lengths["task"] / kFrame) + 2);
        EXPECT_EQ(Signals("showRepeat") - shows, k + 2) << "every timer ran its step";
        EXPECT_EQ(LastMegaphone(), "hideMegafone");
        // Each step subscribed again: the next press finds as many.
        const int again = Signals("hideRepeat");
        GameEventManager::TriggerButtonRepetitionClick();
        EXPECT_EQ(Signals("hideRepeat") - again, k + 2);
        // The second press is run out as well. A placement cancels timers still running together
        // with their subscriptions, and the next pass would then find fewer than k + 2.
        Step(int(lengths["task"] / kFrame) + 2);
    }
}

TEST_F(StoryCardTest, APlacementCancelsTheRepeatedTaskAndItsTimer)
{
    Make(CardGameForm::Ghost);
    UntilRounds();
    Step(30);
    GameEventManager::TriggerButtonRepetitionClick(); // two subscriptions run
    EXPECT_EQ(LastMegaphone(), "showMegafone");
    // Ten frames are well within the one-second task, so both timers are still running when the
    // card is placed.
    Step(10);
    const int shows = Signals("showRepeat");
    PlaceRight();
    EXPECT_EQ(LastMegaphone(), "hideMegafone") << "the placement hides the megaphone";
    EXPECT_EQ(Signals("showRepeat") - shows, 1) << "the next round shows the button";
    // Twice the task's length, long past the moment at which the cancelled timers would have shown
    // the button again.
    Step(int(lengths["task"] / kFrame) * 2);
    EXPECT_EQ(Signals("showRepeat") - shows, 1) << "the cancelled timers never ran their step";
    // Their subscriptions are gone with them: start, nothing back from the press, round 1.
    const int hides = Signals("hideRepeat");
    // Start and first round had used up their subscriptions in the earlier press and would have
    // renewed them at the end of their timers. With those cancelled only the new round's is left,
    // hence 1 and not 3.
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(Signals("hideRepeat") - hides, 1);
}

TEST_F(StoryCardTest, TheIdleHandShowsTheWayEveryEightSecondsUntilTheLastCard)
{
    for (CardGameForm form : {CardGameForm::Ghost, CardGameForm::HintObjects}) {
        SCOPED_TRACE(form == CardGameForm::Ghost ? "ghost" : "hint objects");
        Restart();
        Make(form);
        UntilRounds();
        if (HasFatalFailure()) return;
        // The wait is caught between two looks: nothing at 7.9 s, the hand at about 8.1 s.
        Step(int(7.9f / kFrame));
        EXPECT_FALSE(cursor->ActiveSelf());
        Step(int(0.2f / kFrame));
        ASSERT_TRUE(cursor->ActiveSelf()) << "8 s after the task";
        EXPECT_EQ(cursor->GetTransform()->Position(), RightCard()->GetTransform()->Position());
        EXPECT_TRUE(log->Contains(" " + controller->RoundSlot()->Name()));
        // It is enough that the hand has left the card by now; its pace is checked through
        // GetAnimationTime in another test.
        Step(int(1.0f / kFrame) + 2);
        EXPECT_NE(cursor->GetTransform()->Position(), RightCard()->GetTransform()->Position()) << "on its way";
        // A press hides it at once; the release starts the wait again.
        SceneObject* wrong = WrongCard();
        // A wrong card let go at its own place leaves the round open, so the second wait is
        // measured in the same round as the first.
        auto* drag = wrong->GetComponent<DragController>();
        drag->HandleTouchBegan(TouchAt(wrong->GetTransform()->Position()));
        EXPECT_FALSE(cursor->ActiveSelf());
        // Longer than the eight seconds of the wait, so a wait that went on running under a held
        // card would show the hand here.
        Step(int(10.0f / kFrame));
        EXPECT_FALSE(cursor->ActiveSelf()) << "no hand while a card is held";
        drag->HandleTouchEnded(TouchAt(wrong->GetTransform()->Position()));
        Step(int(7.9f / kFrame));
        EXPECT_FALSE(cursor->ActiveSelf());
        Step(int(0.2f / kFrame));
        EXPECT_TRUE(cursor->ActiveSelf()) << "8 s after the release";
        // Make deals four cards by default, so these placements end the rounds.
        for (int k = 0; k < 4; ++k) PlaceRight();
        Step(2);
        EXPECT_FALSE(cursor->ActiveSelf());
        bool shown = false;
        // 25 s hold three waits of 8 s, and every frame is looked at, so even a hand that shows
        // briefly is noticed.
        for (int i = 0; i < int(25.0f / kFrame); ++i) {
            Step(1);
            shown = shown || cursor->ActiveSelf();
        }
        EXPECT_FALSE(shown) << "no hand after the last card";
    }
}

// The fourth compliment lasts 0.8 s and the others 0.4 s. The expected pause is 1.5 times 0.8, or
// 1.2 s, whereas timing by the third or fifth would give 0.6 s; counts of 3 and 5 therefore tell
// the two apart.
TEST_F(StoryCardTest, TheReadBackWaitsForTheFourthComplimentWhateverTheCountAndFinishesOnce)
{
    for (int n : {3, 4, 5}) {
        SCOPED_TRACE(n);
        Restart();
        Make(CardGameForm::Ghost, n);
        UntilRounds();
        if (HasFatalFailure()) return;
        // Stops one short, because PlaceRight steps frames of its own and the start of the last
        // compliment has to be seen by the loop below.
        for (int k = 0; k < n - 1; ++k) PlaceRight();
        // The last placement: its compliment starts the read-back's clock.
        DropAt(RightCard(), controller->RoundSlot()->GetTransform()->Position());
        const std::string last = "compliment-" + std::to_string(n);
        // The frame in which each row was first heard. Only differences between these are used, so
        // it does not matter when the test began.
        std::map<std::string, int> started;
        const std::vector<std::string> rows = {last, "conclusion", "card-read", "story-1", "story-2", "story-3", "final"};
        // Ends with the finish signal, or after 40 s if none comes, which the check after the loop
        // then reports.
        for (int i = 0; i < int(40.0f / kFrame) && Signals("finish") == 0; ++i) {
            Step(1);
            for (auto& row : rows)
                if (!started.count(row) && Playing(row)) started[row] = engine::Time::FrameCount();
        }
        ASSERT_EQ(Signals("finish"), 1);
        ASSERT_TRUE(started.count(last) && started.count("conclusion") && started.count("final"));
        const float waited = float(started["conclusion"] - started[last]) * kFrame;
        EXPECT_NEAR(waited, 1.5f * lengths["compliment-4"], 2 * kFrame) << "timed by the fourth compliment";
        EXPECT_NEAR(float(started["story-1"] - started["card-read"]) * kFrame, lengths["card-read"], 2 * kFrame);
        // The finish comes 0.1 s per card after the final row starts, 0.3 s for three cards, and
        // so while that one-second row is still playing.
        int finishFrame = 0;
        for (auto& s : hub->entries)
            if (s.event == "finish") finishFrame = s.frame;
        EXPECT_NEAR(float(finishFrame - started["final"]) * kFrame, 0.1f * float(n), 2 * kFrame);
        // Each card takes its story row plus 2 s: the first three here.
        float reading = 0;
        // Three cards give 1.0 + 1.2 + 0.8 plus 3 times 2, or 9 s; with the conclusion's 1 s the
        // final row is due 10 s after the conclusion began. The half second of "card-read" is not
        // added, as it falls within the 2 s.
        for (int i = 1; i <= n; ++i) reading += lengths["story-" + std::to_string(i)] + 2.0f;
        EXPECT_NEAR(float(started["final"] - started["conclusion"]) * kFrame, lengths["conclusion"] + reading, 3 * kFrame);
        EXPECT_EQ(LastMegaphone(), "hideMegafone");
        // Read back into a row across the middle, under their slots, at their resting scale.
        Step(30);
        // Cards enter this list as they are placed, and the rounds ask for them in story order, so
        // index i fits `_cardsPosition[i]`, which is in story order too.
        ASSERT_EQ(controller->_gameCardsSorted.size(), size_t(n));
        for (int i = 0; i < n; ++i) {
            auto* card = controller->_gameCardsSorted[size_t(i)].Get();
            EXPECT_EQ(card->Name(), "Card" + std::to_string(i + 1)) << "placed in story order";
            EXPECT_NEAR(card->GetTransform()->Position().y, 0, 1e-4f);
            EXPECT_NEAR(card->GetTransform()->Position().x, controller->_cardsPosition[size_t(i)].x, 1e-4f);
            EXPECT_NEAR(card->GetTransform()->LocalScale().x, 1, 1e-4f);
            EXPECT_EQ(card->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 21);
        }
        // Two more seconds, in which a second finish would show.
        Step(120);
        EXPECT_EQ(Signals("finish"), 1) << "once";
    }
}

// The lines are found by their place next to the viewport point, so their order and the absence of
// other info lines between them are part of what is checked.
TEST_F(StoryCardTest, WakingLogsTheCornerTheViewportPointAndTheLayoutFigures)
{
    Make(CardGameForm::Ghost);
    std::vector<std::string> info;
    // Only info lines are kept, or a warning in between would shift the offsets used below.
    for (const auto& entry : log->Entries())
        if (entry.level == engine::LogLevel::Info) info.push_back(entry.message);
    const auto viewport = std::find(info.begin(), info.end(), "(1.00, 1.00)");
    ASSERT_NE(viewport, info.end()) << "the viewport point is logged as a plane point";
    ASSERT_NE(viewport, info.begin()) << "after the corner";
    // Half of 17.78 by 10 gives the corner. Searching from position 0 only makes this a prefix
    // test, which leaves the rest of the line open.
    EXPECT_EQ(viewport[-1].rfind("(8.89, 5.00", 0), 0u) << viewport[-1];
    // The point itself and the five figures after it, up to index 5.
    ASSERT_GE(info.end() - viewport, 6);
    // Prints six significant digits as the log does: half the width reads 8.88889 and the card
    // size 3.55556.
    auto figure = [](float f) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", double(f));
        return std::string(buffer);
    };
    const float w = controller->width;
    EXPECT_EQ(viewport[1], figure(w / 2));
    EXPECT_EQ(viewport[2], figure(-w / 2));
    EXPECT_EQ(viewport[3], figure(controller->_topBorder));
    EXPECT_EQ(viewport[4], figure(controller->_bottomBorder));
    EXPECT_EQ(viewport[5], figure(0.2f * w));
}

// Without cards there is no slot to mark and nothing to place, yet the game has to run through to
// a single finish. The 1200 steps allow it 20 s.
TEST_F(StoryCardTest, AGameWithoutCardsSaysSoAtItsStartAndStillEnds)
{
    Make(CardGameForm::Ghost, 0);
    Step(1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "[GameController] the scene has no cards"));
    ASSERT_TRUE(StepUntil([&] { return Signals("finish") > 0; }, 1200));
    Step(60);
    EXPECT_EQ(Signals("finish"), 1);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(StoryCardTest, ASlotPullsABoxStayingNearItsMiddleAndLogsItsOwnCardEntering)
{
    // The game is here only for its controller, from which the slot takes the card size; no dealt
    // card can touch the slot made below.
    Make(CardGameForm::Ghost, 0);
    Step(1);
    auto* slot = SceneObject::Create("Card2");
    slot->GetTransform()->SetPosition({1, 1, 0});
    // One collider for each callback: the 3D box for staying, the 2D box for entering.
    slot->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    slot->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    slot->AddComponent<SlotsController>();
    // Lets the slot's Start find the controller before the first box arrives; until then it pulls
    // nothing.
    Step(1);
    const float cardSize = controller->_cardSize;
    struct Case {
        float offset; // in card sizes
        bool pulled;
    };
    // With a card size of 3.56 the offsets are about 0.68, 0.71 and 0.75 units. The middle one
    // shows that the limit itself still pulls.
    for (const Case& c : {Case{0.19f, true}, Case{0.2f, true}, Case{0.21f, false}}) {
        SCOPED_TRACE(c.offset);
        auto* box = SceneObject::Create("Box");
        const Vector3 at{1 + c.offset * cardSize, 1, 0};
        box->GetTransform()->SetPosition(at);
        box->AddComponent<engine::BoxCollider>();
        Step(3);
        EXPECT_EQ(box->GetTransform()->Position(), c.pulled ? Vector3(1, 1, 0) : at);
        // Removed at once, so that the next box meets the slot alone.
        engine::Object::DestroyImmediate(box);
    }
    // The stranger goes first and must leave no line. The slot's namesake then stays for three
    // frames and still gives one line, since entering is reported once and not per frame.
    for (const char* name : {"Card3", "Card2"}) {
        auto* other = SceneObject::Create(name);
        other->GetTransform()->SetPosition({1, 1, 0});
        other->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        // A kinematic body takes part in trigger contacts but is not pulled away by gravity.
        other->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        Step(3);
        engine::Object::DestroyImmediate(other);
    }
    EXPECT_EQ(log->Count("Card2"), 1) << "only the slot's own card is logged";
    EXPECT_FALSE(log->Contains("Card3"));
}

} // namespace
} // namespace GameContents::ZentrimCompany_sequencing_7b1ef51a::test
