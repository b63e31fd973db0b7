// The card generation in its four forms, played in the frame loop with simulated drags: the card
// stage's timing, drawing orders, placing on the way, the rows for fewer cards, the deferred
// re-arrange, the idle hand's choice, the plain cards' highlight and return scales, the end.
#include "GameContents/kits/fill_the_row_base/testing/RowGameTest.h"
#include "GameContents/kits/silhouette_shelf/CardGameController.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace GameContents::SilhouetteShelf {
namespace {

// Builds a small card scene in code for one form, plays it frame by frame and drags the cards with
// simulated touches. The results are read from positions, drawing orders and colours, from the
// controller's public state, and from what it sent to the hub and the log. Make must come first,
// and tests that drag wait in PlayStage until touches are open. The controller's card list shrinks
// with each placement, so an index means a place in the current row, and a test that follows one
// card keeps its pointer. Tests that loop over several forms call Clear between cases.
const char* const kCards[] = {"part_0", "part_1", "part_2", "part_3", "part_4", "part_5"};

// The fixture owns the scene the controller works on and gives the tests ways to find a card's
// silhouette, read its drawing state and start over. Silhouettes are matched to cards by name, so
// the names given in Make are part of what is tested.
class CardGameTest : public FillTheRowBase::testing::RowGameTest {
protected:
    // Cards named part_0 … under the controller; silhouettes "<card> shape" (masked forms) or
    // named like their cards (plain forms) on the shelf line above; rows of four, three and two.
    CardGameController* Make(CardForm form, size_t cards, float voices = 0.4f)
    {
        MakeView();
        auto* root = engine::SceneObject::Create("Game");
        // The root stays inactive until all fields, cards and slots are filled in, and is
        // activated as the last step. Activated here, the controller would start on empty lists.
        root->SetActive(false);
        game = root->AddComponent<CardGameController>();
        game->SetForm(form);
        game->_eventSystem = events;
        game->_cursor = MakeCursor();
        game->_figuresInitSize = 0.8f;
        game->_dragSize = 0.9f;
        for (auto* clip : {&game->bg, &game->right, &game->wrong, &game->get, &game->appear, &game->put, &game->shelfAppear})
            *clip = Clip("effect", 0.1f);
        game->intro = Clip("intro", voices);
        game->task = Clip("task", voices);
        game->outro = Clip("outro", voices);
        // This flag decides three things together: the children each card gets, how silhouettes
        // are named, and whether there is a shelf. A new form has to be sorted into one of the two
        // groups.
        const bool masked = form == CardForm::MaskedThree || form == CardForm::MaskedSix;
        for (size_t i = 0; i < cards; ++i) {
            auto* card = Sprite(kCards[i], root->GetTransform(), {1.2f, 1.2f});
            // Cards start 2 apart from x = -6, so six of them end at x = 4. This is not their row:
            // the opening moves them to the slots at y = -3, which is what the position checks
            // look at.
            card->GetTransform()->SetPosition({-6.0f + 2.0f * float(i), 0, 0});
            if (masked) {
                auto* mask = engine::SceneObject::Create("mask", card->GetTransform());
                mask->AddComponent<engine::SpriteMask>();
                Sprite("main-item", mask->GetTransform(), {1, 1});
                Sprite("bg", mask->GetTransform(), {1, 1});
            } else {
                // The outline starts hidden, and must be hidden again once the card is placed.
                Sprite("outline", card->GetTransform(), {1.3f, 1.3f})->SetActive(false);
            }
            game->_figures.push_back(card);
            // Both namings begin with the card's name, for example "part_0 shape" and "part_0", so
            // one prefix search serves all forms.
            auto* silhouette = Sprite(std::string(kCards[i]) + (masked ? " shape" : ""), nullptr, {1.2f, 1.2f});
            silhouette->GetTransform()->SetPosition({-6.0f + 2.4f * float(i), 2.5f, 0});
            // Order 7 is a marker the tests rely on: a placed plain card must take over its
            // silhouette's order, and a held or returned one has another.
            silhouette->GetComponent<engine::SpriteRenderer>()->SetSortingOrder(7);
            if (form == CardForm::PlainFive) {
                Sprite("silh", silhouette->GetTransform(), {1.2f, 1.2f});
                // The child "pos" lies below the silhouette's centre, so a distance taken to it
                // differs from one taken to the silhouette itself.
                auto* pos = engine::SceneObject::Create("pos", silhouette->GetTransform());
                pos->GetTransform()->SetLocalPosition({0, -0.5f, 0});
            }
            game->_silhouettes.push_back(silhouette);
        }
        // Makes n slots centred on x = 0 at y = -3. With spacing 4, three slots stand at -4, 0 and
        // 4, two at -2 and 2, and four at -6, -2, 2 and 6.
        auto row = [](size_t n, float spacing) {
            CardGameController::Slots slots;
            for (size_t i = 0; i < n; ++i) {
                auto* slot = engine::SceneObject::Create("Slot");
                slot->GetTransform()->SetPosition({spacing * (float(i) - float(n - 1) / 2), -3, 0});
                slots.push_back(slot->GetTransform());
            }
            return slots;
        };
        // The number in a field's name is not its slot count: _positions holds three slots,
        // _positions2 two and _positions3 four.
        game->_positions = row(3, 4);
        game->_positions2 = row(2, 4);
        game->_positions3 = row(4, 4);
        if (!masked) {
            game->_shelf = Sprite("Shelf", nullptr, {6, 2});
            if (form == CardForm::PlainFive) game->_initFigures = {Sprite("Picture", nullptr, {2, 2})};
        }
        root->SetActive(true);
        return game;
    }

    // Reads the list as it is now. After a placement Card(0) can be another card, so keep the
    // pointer when one card is followed across a placement.
    engine::SceneObject* Card(size_t i) const { return game->_figures[i].Get(); }
    // Returns null when no silhouette's name begins with the card's. The prefix test is
    // unambiguous only while no card name begins another, as "part_1" would begin "part_10".
    engine::SceneObject* ShapeOf(const engine::SceneObject* card) const
    {
        for (auto& s : game->_silhouettes)
            if (s->Name().starts_with(card->Name())) return s.Get();
        return nullptr;
    }
    // Gives the first active silhouette of another card, in list order. Inactive ones are passed
    // over because a placed masked card's silhouette is switched off and would be no real wrong
    // target.
    engine::SceneObject* OtherShape(const engine::SceneObject* card) const
    {
        for (auto& s : game->_silhouettes)
            if (!s->Name().starts_with(card->Name()) && s->ActiveSelf()) return s.Get();
        return nullptr;
    }
    engine::Vector3 Slot(const CardGameController::Slots& slots, size_t i) const { return slots[i]->Position(); }
    // Waits up to 8 s for touches to open and for at least one "hideMegafone". The second
    // condition counts entries since the hub was last emptied, so leftovers from an earlier case
    // would satisfy it too early.
    void PlayStage() { StepUntil([&] { return events->ActiveSelf() && hub->Count("hideMegafone") > 0; }, Frames(8)); }
    // With a child path such as "mask/main-item" the order of that descendant is read instead. The
    // path must exist, as the result of Find is used unchecked.
    static int Order(engine::SceneObject* o, const char* child = nullptr)
    {
        if (child) o = o->GetTransform()->Find(child)->GetSceneObject();
        return o->GetComponent<engine::SpriteRenderer>()->SortingOrder();
    }
    static engine::SpriteMask* Mask(engine::SceneObject* card)
    {
        return card->GetTransform()->Find("mask")->GetSceneObject()->GetComponent<engine::SpriteMask>();
    }
    static float Alpha(engine::SceneObject* o) { return o->GetComponent<engine::SpriteRenderer>()->GetColor().a; }

    // Clears the scene for the next case of a table.
    void Clear()
    {
        for (auto* o : {game ? game->GetSceneObject() : nullptr, cursor, events, camera ? camera->GetSceneObject() : nullptr})
            if (o) engine::SceneObject::DestroyImmediate(o);
        game = nullptr;
        cursor = events = nullptr;
        camera = nullptr;
        // Without this, the counts of the next case would include this one's messages. The log is
        // not emptied here, so tests that loop compare its counts before and after.
        hub->entries.clear();
        Step();
    }

    CardGameController* game = nullptr;
};

TEST_F(CardGameTest, TheMaskedStageRaisesThreeCardsAndOpensTouchesAfterTheTaskVoice)
{
    // Voices of 1.0 s instead of the default 0.4 s make their share of the total time easy to see.
    Make(CardForm::MaskedThree, 3, 1.0f);
    // Taken right after the scene is activated, so the duration checked below covers the whole
    // opening from its first frame.
    const int start = engine::Time::FrameCount();
    Step(Frames(0.95f));
    EXPECT_EQ(hub->Count("showMegafone"), 0);
    Step(Frames(0.1f));
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "the intro at 1.0 s";
    Step(Frames(0.7f));
    for (size_t i = 0; i < 3; ++i) EXPECT_LT(Near(At(Card(i)), Slot(game->_positions, i)), 1e-3f) << i;
    EXPECT_FALSE(events->ActiveSelf());
    StepUntil([&] { return events->ActiveSelf(); }, Frames(5));
    // At 60 frames a second the expected 1.3 + 1.5 = 2.8 s are 168 frames, and the tolerance of
    // 0.05 s allows 3 frames either way.
    EXPECT_NEAR(float(engine::Time::FrameCount() - start) / 60.0f, 1.3f + 1.5f * 1.0f, 0.05f);
    EXPECT_EQ(hub->Count("showRepeat"), 1);
    EXPECT_TRUE(game->startHint);
}

TEST_F(CardGameTest, DrawingOrdersFollowTheCardsPlaceInTheFirstOrder)
{
    struct Case {
        CardForm form;
        size_t cards;
    } forms[] = {{CardForm::MaskedThree, 3}, {CardForm::MaskedSix, 6}};
    for (const auto& f : forms) {
        SCOPED_TRACE(int(f.form));
        Make(f.form, f.cards);
        Step();
        const bool six = f.form == CardForm::MaskedSix;
        for (int k = 0; k < int(f.cards); ++k) {
            // The place k comes from _tempList, not from _figures, which loses cards as they are
            // placed. Orders tied to the shrinking list would shift during play.
            engine::SceneObject* card = game->_tempList[size_t(k)].Get();
            game->DefaultLayer(card);
            EXPECT_EQ(Order(card), 20 - k);
            EXPECT_EQ(Order(card, "mask/main-item"), 15 - 2 * k);
            EXPECT_EQ(Order(card, "mask/bg"), 14 - 2 * k);
            // A mask's range includes its front and excludes its back. For k = 0 it runs from 15
            // down to 13 and clips orders 15 and 14, while 13 already belongs to the picture of
            // card 1. Steps of two per card keep the ranges apart.
            EXPECT_EQ(Mask(card)->RangeFront(), 15 - 2 * k);
            EXPECT_EQ(Mask(card)->RangeBack(), 13 - 2 * k);
            game->TopLayer(card);
            EXPECT_EQ(Order(card), 122 - k);
            EXPECT_EQ(Order(card, "mask/main-item"), 119 - 2 * k);
            EXPECT_EQ(Order(card, "mask/bg"), 118 - 2 * k);
            // The three-card form has a front one higher than its picture. For k = 1 its lifted
            // range is 118 down to 115, around the picture at 117 and the background at 116.
            EXPECT_EQ(Mask(card)->RangeFront(), (six ? 119 : 120) - 2 * k);
            EXPECT_EQ(Mask(card)->RangeBack(), 117 - 2 * k);
        }
        // Each mask clips its own card's picture and background, and no other card's, whether
        // that card rests or is lifted.
        for (int k = 0; k < int(f.cards); ++k) game->DefaultLayer(game->_tempList[size_t(k)].Get());
        // The value -1 is the case in which every card rests. The others lift one card at a time
        // and check each mask against each card.
        for (int lifted = -1; lifted < int(f.cards); ++lifted) {
            if (lifted >= 0) game->TopLayer(game->_tempList[size_t(lifted)].Get());
            for (int k = 0; k < int(f.cards); ++k)
                for (int j = 0; j < int(f.cards); ++j) {
                    engine::SceneObject* owner = game->_tempList[size_t(k)].Get();
                    engine::SceneObject* card = game->_tempList[size_t(j)].Get();
                    SCOPED_TRACE("mask " + std::to_string(k) + ", card " + std::to_string(j));
                    EXPECT_EQ(Mask(owner)->Clips(Order(card, "mask/main-item")), j == k);
                    EXPECT_EQ(Mask(owner)->Clips(Order(card, "mask/bg")), j == k);
                }
            // Lowered again before the next is lifted, because the ranges are only required to be
            // distinct with a single card up. In the three-card form card 1's lifted front of 118
            // equals card 0's lifted background order.
            if (lifted >= 0) game->DefaultLayer(game->_tempList[size_t(lifted)].Get());
        }
        if (!six) {
            // A card of another name is none of the three places: its orders stay.
            auto* stranger = Sprite("stranger", nullptr, {1, 1});
            // Order 3 lies outside both what resting cards get (20 to 18) and what lifted ones get
            // (122 to 120), so any change by TopLayer would show.
            stranger->GetComponent<engine::SpriteRenderer>()->SetSortingOrder(3);
            game->TopLayer(stranger);
            EXPECT_EQ(Order(stranger), 3);
        }
        Clear();
    }
}

TEST_F(CardGameTest, AMaskedCardIsPlacedOnTheWayOnlyWhenTheFirstNearSilhouetteFits)
{
    Make(CardForm::MaskedThree, 3);
    PlayStage();
    engine::SceneObject* card = Card(0);
    engine::SceneObject* other = OtherShape(card);
    // Another card's silhouette first in the list, right beside the card's own.
    other->GetTransform()->SetPosition(At(ShapeOf(card)));
    // Erased before it is inserted at the front, so the silhouette stays in the list once and is
    // the first one the search meets.
    std::erase_if(game->_silhouettes, [&](auto& s) { return s.Get() == other; });
    game->_silhouettes.insert(game->_silhouettes.begin(), other);
    // The final false keeps the finger down, so a placement seen now can only come from the drag
    // itself. The release is sent separately below.
    Carry(card, At(ShapeOf(card)) + engine::Vector3{0.3f, 0, 0}, 8, false);
    EXPECT_EQ(game->_round, 0) << "the near wrong one stops the search";
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_EQ(log->Count("Wrong"), 1);
    // The next drag has to wait for this, since touches are ignored while a card flies back.
    StepUntil([&] { return !game->isMovBack; }, Frames(3));

    // The other silhouette is still first in the list but now far from the card's own, so the
    // search must go on past it. Only its distance has changed since the failed attempt.
    other->GetTransform()->SetPosition({6, 4, 0});
    Carry(card, At(ShapeOf(card)), 8, false);
    EXPECT_EQ(game->_round, 1);
    EXPECT_EQ(log->Count("Put from drag"), 1);
    engine::InputSimulator::TouchUp(0);
    Step(Frames(0.5f));
    EXPECT_EQ(log->Count("Put"), 1) << "the release after it changes nothing";
    EXPECT_FALSE(card->ActiveSelf()) << "a placed card fades and goes";
    EXPECT_FALSE(ShapeOf(card)->ActiveSelf());
}

TEST_F(CardGameTest, TheMaskedRowClosesRanksAndTheThirdPlacementFinishesOnce)
{
    Make(CardForm::MaskedThree, 3);
    PlayStage();
    engine::SceneObject* first = Card(0);
    // Released 1 unit above the silhouette, which is near enough to count. The drop does not have
    // to be exact.
    Carry(first, At(ShapeOf(first)) + engine::Vector3{0, 1, 0});
    EXPECT_EQ(log->Count("Put"), 1);
    Step(Frames(0.8f));
    for (size_t i = 0; i < 2; ++i) EXPECT_LT(Near(At(Card(i)), Slot(game->_positions2, i)), 1e-3f) << i;
    // A far drop flies back to the row for two, ignoring touches on the way.
    Carry(Card(1), {0, 0.5f, 0});
    EXPECT_TRUE(game->isMovBack);
    Carry(Card(0), {2, 0.5f, 0});
    EXPECT_LT(Near(At(Card(0)), Slot(game->_positions2, 0)), 1e-3f) << "locked while a card returns";
    StepUntil([&] { return !game->isMovBack; }, Frames(3));
    EXPECT_LT(Near(At(Card(1)), Slot(game->_positions2, 1)), 1e-3f);
    Carry(Card(0), At(ShapeOf(Card(0))) + engine::Vector3{0, 1, 0});
    Step(Frames(0.8f));
    // The last card does not use a slot of its own: it takes the x of the first of three slots,
    // -4, and stands at y = 0 instead of the row's -3.
    EXPECT_LT(Near(At(Card(0)), {Slot(game->_positions, 0).x, 0, 0}), 1e-3f) << "the last card alone";
    Carry(Card(0), At(ShapeOf(Card(0))) + engine::Vector3{0, 1, 0});
    StepUntil([&] { return finishes > 0; }, Frames(3));
    // The long wait would reveal a second finish, and it outlasts the 8.1 idle seconds after which
    // a hint appears in play.
    Step(Frames(9));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(game->startHint);
    EXPECT_FALSE(RepeatAnswers());
}

TEST_F(CardGameTest, SixMaskedCardsBringTheWaitingOnesUpAndDeferTheRowWhileACardReturns)
{
    Make(CardForm::MaskedSix, 6);
    PlayStage();
    for (size_t i = 0; i < 4; ++i) EXPECT_LT(Near(At(Card(i)), Slot(game->_positions3, i)), 1e-3f) << i;
    EXPECT_LT(At(Card(4)).y, -4.9f) << "cards five and six wait below";
    // Kept by pointer because the first placement moves this card from index 4 to index 3.
    engine::SceneObject* fifth = Card(4);
    Carry(Card(0), At(ShapeOf(Card(0))) + engine::Vector3{0, 1, 0});
    Step(Frames(0.8f));
    EXPECT_LT(Near(At(fifth), Slot(game->_positions3, 3)), 1e-3f) << "the next card comes up into the fourth slot";
    // A wrong drop first, then a placement while the wrong card is still on its way back.
    engine::SceneObject* wrongCard = Card(1);
    Carry(wrongCard, At(OtherShape(wrongCard)));
    EXPECT_TRUE(game->isActionOn);
    const size_t left = game->_figures.size();
    // Put is called directly, so the placement falls within the other card's return whatever the
    // touch input does. Card(0) is not the returning card, which is at index 1.
    game->Put(Card(0), ShapeOf(Card(0)));
    Step(Frames(0.2f));
    EXPECT_TRUE(game->isWaiting) << "the row waits for the returning card";
    // The card leaves the list at once, and only the rearranging of the row is put off. Code that
    // reads the list meanwhile sees the new count with the old positions.
    EXPECT_EQ(game->_figures.size(), left - 1);
    StepUntil([&] { return !game->isActionOn; }, Frames(4));
    EXPECT_FALSE(game->isWaiting);
    // Four cards are left by now, so each must fill one of the four slots, the returned one
    // included.
    Step(Frames(0.6f));
    for (size_t i = 0; i < 4 && i < game->_figures.size(); ++i)
        EXPECT_LT(Near(At(Card(i)), Slot(game->_positions3, i)), 1e-3f) << i;
}

TEST_F(CardGameTest, TheIdleHandChoosesItsCardByForm)
{
    // The table shows where the forms differ when the first card has no silhouette: the masked
    // form moves on to the next card, while the plain form shows no hand at all.
    struct Case {
        CardForm form;
        size_t cards;
        bool firstWithoutShape;
        const char* shown; // the card the hand starts from, or null for none
    } cases[] = {
        {CardForm::MaskedThree, 3, false, "part_0"},
        {CardForm::MaskedThree, 3, true, "part_1"},
        {CardForm::PlainSix, 6, false, "part_0"},
        {CardForm::PlainSix, 6, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(int(c.form) == 0 ? "masked" : "plain") + (c.firstWithoutShape ? ", first unmatched" : ""));
        Make(c.form, c.cards);
        // One frame runs before the sort so that the shuffle is over. Sorting earlier could be
        // undone by it.
        Step();
        // Order the list as written (the masked forms shuffle it).
        std::sort(game->_figures.begin(), game->_figures.end(), [](auto& a, auto& b) { return a->Name() < b->Name(); });
        // After the renaming no silhouette's name begins with "part_0", so that card has no match
        // although its silhouette is still in the scene.
        if (c.firstWithoutShape) ShapeOf(Card(0))->SetName("elsewhere");
        PlayStage();
        // The log keeps lines from earlier cases, so only the increase is checked. An increase of
        // exactly one also rules out a repeated hint.
        const int before = log->Count("ShowHint");
        Step(Frames(8.1f));
        if (!c.shown) {
            EXPECT_EQ(log->Count("ShowHint"), before);
            EXPECT_FALSE(cursor->ActiveSelf());
        } else {
            EXPECT_EQ(log->Count("ShowHint"), before + 1);
            EXPECT_TRUE(log->Contains(std::string(c.shown) + " "));
            EXPECT_TRUE(cursor->ActiveSelf());
            // A press hides it at once.
            Carry(Card(c.firstWithoutShape ? 1 : 0), At(Card(c.firstWithoutShape ? 1 : 0)), 1);
            EXPECT_FALSE(cursor->ActiveSelf());
        }
        Clear();
    }
}

TEST_F(CardGameTest, PlainCardsShowTheirSilhouetteWhileHeldAndTestTheirOwnFirst)
{
    Make(CardForm::PlainSix, 6);
    PlayStage();
    engine::SceneObject* card = Card(1);
    engine::SceneObject* own = ShapeOf(card);
    engine::SceneObject* other = OtherShape(card);
    // All silhouettes start fully transparent, so the 0.5 measured below must come from holding
    // the card, and the 0 of the other one shows that only the card's own lights up.
    for (auto& s : game->_silhouettes) s->GetComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 0});
    Carry(card, {0, 0.5f, 0}, 8, false);
    Step(Frames(0.15f));
    EXPECT_NEAR(Alpha(own), 0.5f, 1e-3f);
    EXPECT_NEAR(Alpha(other), 0.0f, 1e-3f);
    engine::InputSimulator::TouchUp(0);
    Step(Frames(0.15f));
    EXPECT_NEAR(Alpha(own), 0.0f, 1e-3f);
    StepUntil([&] { return !game->isMowing; }, Frames(3));
    EXPECT_EQ(log->Count("Move Back"), 1);
    EXPECT_NEAR(card->GetTransform()->LocalScale().x, CardGameController::kSmallScale, 1e-3f) << "part_1 returns small";
    EXPECT_EQ(Order(card), 10);
    // Near its own but nearer another: placed, its own tested first.
    other->GetTransform()->SetPosition(At(own) + engine::Vector3{1.2f, 0, 0});
    Carry(card, At(own) + engine::Vector3{0.8f, 0, 0});
    EXPECT_EQ(log->Count("Put"), 1);
    Step(Frames(0.3f));
    EXPECT_TRUE(card->ActiveSelf()) << "the placed card stays on the shelf";
    EXPECT_EQ(Order(card), 7) << "at its silhouette's order";
    EXPECT_FALSE(card->GetTransform()->Find("outline")->GetSceneObject()->ActiveSelf());
}

TEST_F(CardGameTest, PlainFiveMeasuresAtThePointAndShowsTheFinishedPicture)
{
    Make(CardForm::PlainFive, 5);
    PlayStage();
    EXPECT_FALSE(game->_initFigures[0]->GetTransform()->Position().y > -5) << "the intro picture dropped away";
    engine::SceneObject* card = Card(0);
    engine::SceneObject* own = ShapeOf(card);
    own->GetComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 0});
    // Beyond the radius from the silhouette, within it from its point.
    Carry(card, At(own) + engine::Vector3{0, -1.8f, 0});
    EXPECT_EQ(log->Count("Put"), 1);
    Step(Frames(0.3f));
    // In this form the card turns transparent and its silhouette opaque, with the "silh" child
    // switched off. In the six-card plain form the card itself stays visible instead.
    EXPECT_NEAR(Alpha(card), 0.0f, 1e-3f);
    EXPECT_NEAR(Alpha(own), 1.0f, 1e-3f);
    EXPECT_FALSE(own->GetTransform()->Find("silh")->GetSceneObject()->ActiveSelf());
}

TEST_F(CardGameTest, AReplayIsOneAtATimeAPlacementCutsItAndADestroyedControllerIsDeaf)
{
    Make(CardForm::MaskedThree, 3);
    PlayStage();
    // The opening has already sent its own "showRepeat". Clearing it makes the single one counted
    // below belong to the placement.
    hub->entries.clear();
    EXPECT_TRUE(RepeatAnswers());
    EXPECT_FALSE(RepeatAnswers()) << "no second replay while the voice plays";
    Carry(Card(0), At(ShapeOf(Card(0))) + engine::Vector3{0, 1, 0});
    EXPECT_EQ(hub->Count("showRepeat"), 1);
    Step(Frames(1));
    EXPECT_TRUE(RepeatAnswers()) << "subscribed again, once";
    // Lets the 0.4 s replay run out before the controller is destroyed, so the missing answer at
    // the end cannot be put down to a voice still playing.
    Step(Frames(1));
    engine::SceneObject::Destroy(game->GetSceneObject());
    Step(Frames(1));
    EXPECT_FALSE(RepeatAnswers());
}

TEST_F(CardGameTest, AShortSceneAndAnEndlessRoundCountAreLogged)
{
    Make(CardForm::PlainFive, 3);
    // Set after the scene is activated but before its first frame, which is early enough for the
    // logged check to see 5 rounds against 3 cards.
    game->_maxRounds = 5;
    Step(Frames(1));
    EXPECT_TRUE(log->Contains("the scene has 3 cards for a stage of 5"));
    EXPECT_TRUE(log->Contains("only 3 cards can be placed: it has no end"));
    PlayStage();
    for (int i = 0; i < 3; ++i) {
        // Card(0) is a different card on each pass, because the one placed before has left the
        // list. The 0.8 s pause lets the row settle before the next drag.
        engine::SceneObject* card = Card(0);
        Carry(card, At(ShapeOf(card)) + engine::Vector3{0, -0.5f, 0});
        Step(Frames(0.8f));
    }
    EXPECT_EQ(game->_round, 3);
    // All three cards are placed and the count stands at 3 of 5, so the game must stay unfinished
    // rather than end early.
    EXPECT_EQ(finishes, 0);
}

} // namespace
} // namespace GameContents::SilhouetteShelf
