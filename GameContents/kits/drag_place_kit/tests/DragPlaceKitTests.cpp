// The drag-and-place kit in the frame loop: geometry, tweens, a card dragged by simulated
// touches on a camera canvas, digit rows of cards and slots, and the idle hand.
#include "GameContents/kits/drag_place_kit/Calculations.h"
#include "GameContents/kits/drag_place_kit/DraggableItem.h"
#include "GameContents/kits/drag_place_kit/DriftExtension.h"
#include "GameContents/kits/drag_place_kit/NumberRound.h"
#include "GameContents/kits/drag_place_kit/RightPanel.h"
#include "GameContents/kits/drag_place_kit/Snippets.h"
#include "GameContents/kits/drag_place_kit/tests/PlacingSceneTest.h"
#include "GameContents/kits/drag_place_kit/Slot.h"

#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/media/UiModule.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace GameContents::DragPlaceKit::test {
namespace {

// The fixture gives every test one settings object with ten card digits, ten slot digits and the
// take and wrong sounds. Number voices and compliments stay empty, which the digit row test relies
// on when it asks for them and expects null.
class DragPlaceKitTest : public PlacingSceneTest {
protected:
    void SetUp() override
    {
        // The base class is set up first, as the tests use members this class does not declare,
        // such as the canvas and the log.
        PlacingSceneTest::SetUp();
        settings = std::make_shared<GameSettings<Round, DraggableItem>>();
        settings->_commonSettings = std::make_shared<CommonSettings>();
        auto& common = *settings->_commonSettings;
        common._take = engine::AudioClip::Create("take", 100, 1, 1000);
        common._wrongSfx = engine::AudioClip::Create("wrong", 300, 1, 1000);
        auto texture = std::make_shared<engine::Texture2D>(8, 16);
        for (int d = 0; d < 10; ++d) {
            // Each digit gets its own Sprite object although all are cut from the same texture
            // area. The tests compare sprite pointers, so a wrong digit or the wrong list still
            // shows up.
            common._numbersSprites.push_back(engine::Sprite::Create(texture, {0, 0, 8, 16}));
            common._slotsNumbersSprites.push_back(engine::Sprite::Create(texture, {0, 0, 8, 16}));
        }
        Step();
    }
    // Moves the parent to the end of the argument list, where it can be left out; the base class's
    // form takes it second.
    engine::RectTransform* Rect(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                                engine::Transform* parent = nullptr)
    {
        return PlacingSceneTest::Rect(name, parent, at, size);
    }
    // A card with its digit parent and an inactive digit template beside it.
    DraggableItem* Card(const std::string& name, engine::Vector2 at)
    {
        auto* rt = Rect(name, at, {80, 80});
        rt->GetSceneObject()->AddComponent<engine::Image>();
        auto* card = rt->GetSceneObject()->AddComponent<DraggableItem>();
        // The digit parent is a child of the card, so the row moves with it, and it is kept apart
        // from the template: a count of its children is then a count of digits.
        card->_elementsParent = Rect("Digits", {0, 0}, {80, 80}, rt);
        auto* blueprint = Rect("Digit", {0, 0}, {20, 40}, rt);
        card->_numberBlueprint = blueprint->GetSceneObject()->AddComponent<engine::Image>();
        // The template itself must not be drawn; the digit row test checks that the images made
        // from it are active all the same.
        blueprint->GetSceneObject()->SetActive(false);
        return card;
    }
    std::shared_ptr<GameSettings<Round, DraggableItem>> settings;
};

// The cases cover a zero inside the number, zeros at its end, and the largest int with its ten
// digits. Zero and negative numbers give an empty list, which is why a card set to 0 shows no
// digit.
TEST(DragPlaceCalculations, DigitsMostSignificantFirstAndNoneBelowOne)
{
    struct Case {
        int number;
        std::vector<int> digits;
    };
    for (const Case& c : {Case{105, {1, 0, 5}}, Case{7, {7}}, Case{0, {}}, Case{-12, {}}, Case{1000, {1, 0, 0, 0}},
                          Case{2147483647, {2, 1, 4, 7, 4, 8, 3, 6, 4, 7}}})
        EXPECT_EQ(Calculations::GetDigits(c.number), c.digits) << c.number;
}

// A centre on the slot's left or bottom edge is over it; on its right or top edge it is not.
TEST_F(DragPlaceKitTest, ACentreOnTheLeftOrBottomEdgeIsOverTheSlotAndOnTheRightOrTopItIsNot)
{
    auto* slot = Rect("Slot", {0, 0}, {100, 100});
    auto* item = Rect("Item", {0, 0}, {30, 30});
    struct Case {
        engine::Vector2 at;
        bool over;
    };
    // The slot spans -50 to 50 on both axes, and the range is half open: -50 counts as inside and
    // 50 does not. With two slots side by side, a centre on the shared edge therefore belongs to
    // one of them only.
    for (const Case& c : {Case{{-50, 0}, true}, Case{{0, -50}, true}, Case{{50, 0}, false}, Case{{0, 50}, false},
                          Case{{49, 49}, true}, Case{{-51, 0}, false}, Case{{0, 0}, true}}) {
        item->SetAnchoredPosition(c.at);
        EXPECT_EQ(Calculations::IsOverlappingWithCenter(item, slot), c.over) << c.at.x << "," << c.at.y;
    }
    item->SetAnchoredPosition({80, -160});
    // The rectangle's centre and its position agree here, so the overlap cases above could be
    // written as anchored positions. The depth is given as 0.
    auto centre = Calculations::GetCenterPos(item);
    EXPECT_NEAR(centre.x, item->Position().x, 1e-4f);
    EXPECT_NEAR(centre.y, item->Position().y, 1e-4f);
    EXPECT_EQ(centre.z, 0.0f);
    // Half the height in world units: 50 times the slot's world scale, which is not assumed to be
    // 1 under the canvas.
    EXPECT_NEAR(Calculations::GetBottomOffset(slot), 0.5f * 100 * slot->LossyScale().y, 1e-4f);
    // A missing item is answered with false, not a crash.
    EXPECT_FALSE(Calculations::IsOverlappingWithCenter(nullptr, slot));
}

TEST_F(DragPlaceKitTest, TheBounceGoesToTheGivenScaleAndBackAndTheWobbleEndsUnrotated)
{
    auto* rt = Rect("Card", {0, 0}, {50, 50});
    rt->SetLocalScale({2, 2, 2});
    // Without a Turn argument, 1.05 is the scale to reach and not a factor: a card at scale 2
    // shrinks to 1.05 and then returns to 2. The 0.1 s is the length of one leg, which is six
    // steps of 1/60 s; the seventh step of the second leg is slack for rounding.
    DriftExtension::DOBounceScaleOnTouch(rt, 1.05f, 0.1f);
    Step(6, 1.0f / 60);
    EXPECT_NEAR(rt->LocalScale().x, 1.05f, 1e-3f);
    Step(7, 1.0f / 60);
    EXPECT_NEAR(rt->LocalScale().x, 2.0f, 1e-3f);

    // Starting at 30 degrees shows that this wobble is absolute: it heads for 5, then -10, then 0,
    // whatever the card's turn was. Each leg takes a third of the 0.5 s, which is ten steps.
    rt->SetLocalEulerAngles({0, 0, 30});
    DriftExtension::DOAnimateWrongPlace(rt, 0.5f);
    Step(10, 1.0f / 60); // one sixth of a second: the first step
    EXPECT_NEAR(rt->LocalEulerAngles().z, 5.0f, 0.05f);
    Step(10, 1.0f / 60);
    // Euler angles are read back in the range 0 to 360, so -10 appears as 350.
    EXPECT_NEAR(rt->LocalEulerAngles().z, 350.0f, 0.05f) << "minus ten degrees";
    Step(12, 1.0f / 60);
    EXPECT_NEAR(rt->LocalEulerAngles().z, 0.0f, 0.05f);

    rt->SetSizeDelta({100, 50});
    // The size does not go straight to its target: the width first swells from 100 to 110 in 0.1 s
    // and then shrinks to 40 in another 0.1 s.
    DriftExtension::DOToSizeOnTouch(rt, {40, 40}, 0.1f);
    Step(6, 1.0f / 60);
    EXPECT_NEAR(rt->SizeDelta().x, 110.0f, 0.1f);
    Step(7, 1.0f / 60);
    EXPECT_NEAR(rt->SizeDelta().x, 40.0f, 0.1f);
}

// A card not interactable ignores presses; once interactable a press picks it up, it follows the
// finger and the release hands it to the owner; locked, it keeps its state.
TEST_F(DragPlaceKitTest, ACardIsPickedUpFollowsTheFingerAndIsPutDownOnlyWhileInteractable)
{
    auto* other = Card("Other", {300, 0});
    auto* card = Card("Card", {-200, -100});
    card->Init(3, settings.get(), 1);
    std::vector<std::string> events;
    // Both handlers write to one list, so the later comparison checks the order of the events and
    // that each came once.
    card->OnStartTouch.Add([&](DraggableBase* item) { events.push_back("start " + item->GetSceneObject()->Name()); });
    card->OnEndTouch.Add([&](DraggableBase* item) { events.push_back("end " + item->GetSceneObject()->Name()); });
    const auto home = card->GetTransform()->LocalPosition();

    // Init leaves the card not interactable. A whole press, move and release must therefore raise
    // no event, move nothing and play no sound.
    engine::InputSimulator::TouchDown(0, ScreenOf(card));
    Step(2);
    engine::InputSimulator::TouchMove(0, ScreenOf(card) + engine::Vector2{100, 100});
    Step(2);
    engine::InputSimulator::TouchUp(0);
    Step(2);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(card->IsDragged());
    EXPECT_EQ(card->GetTransform()->LocalPosition(), home);
    EXPECT_EQ(engine::SoundManager::AudioCount(), 0) << "no take sound";

    card->IsInteractable(true);
    const auto start = ScreenOf(card);
    // The press lands off the card's centre by (10, 5), so a card that jumped its centre to the
    // finger would be caught below.
    engine::InputSimulator::TouchDown(0, start + engine::Vector2{10, 5});
    Step(2);
    EXPECT_TRUE(card->IsDragged());
    EXPECT_EQ(card->GetTransform()->GetSiblingIndex(), card->GetTransform()->Parent()->ChildCount() - 1) << "drawn on top";
    EXPECT_EQ(engine::SoundManager::AudioCount(), 1) << "the take sound";
    for (int i = 1; i <= 5; ++i) {
        // The finger ends at start + (210, 155), while the card's centre is expected at start +
        // (200, 150): the difference is the offset of the press.
        engine::InputSimulator::TouchMove(0, start + engine::Vector2{10.0f + 40 * float(i), 5.0f + 30 * float(i)});
        Step();
    }
    // Extra frames let the pick-up scaling settle at 1.05, the scale the card keeps while it is
    // held; the release takes it back to 1.
    Step(6);
    EXPECT_NEAR(ScreenOf(card).x, start.x + 200, 1.0f) << "the press point keeps its offset";
    EXPECT_NEAR(ScreenOf(card).y, start.y + 150, 1.0f);
    EXPECT_NEAR(card->GetTransform()->LocalScale().x, 1.05f, 1e-3f);
    engine::InputSimulator::TouchUp(0);
    Step(8);
    EXPECT_EQ(events, (std::vector<std::string>{"start Card", "end Card"}));
    EXPECT_NEAR(card->GetTransform()->LocalScale().x, 1.0f, 1e-3f);

    auto back = card->StartRoutine(card->MoveBack());
    // Halfway through the move the card must not be home yet, which tells a timed move from a
    // jump.
    Step(15);
    EXPECT_NE(card->GetTransform()->LocalPosition(), home);
    Step(16);
    EXPECT_NEAR((card->GetTransform()->LocalPosition() - home).Magnitude(), 0.0f, 1e-3f) << "back in 0.5 s";

    // The card is switched off before it is locked, so the later attempt to switch it on has
    // something to change. Locked while on, it would give no proof that the setter is refused.
    card->IsInteractable(false);
    card->IsLocked(true);
    card->IsInteractable(true);
    EXPECT_FALSE(card->IsInteractable()) << "a locked card keeps its state";
    (void)other;
}

// A card laid out again after it was set up (the row closing up) and then dropped on nothing or
// on a wrong place goes back to where it was taken from, not to where it stood when set up.
TEST_F(DragPlaceKitTest, AWrongDropSendsTheCardBackToWhereItWasTakenFromWhateverMovedItBefore)
{
    for (bool wrongPlace : {false, true}) {
        SCOPED_TRACE(wrongPlace ? "on a wrong place" : "on nothing");
        auto* card = Card("Card", {-200, -100});
        card->Init(3, settings.get(), 1);
        card->IsInteractable(true);
        const engine::Vector3 laidOut{100, -60, 0};
        // Moves the card after Init, so the place noted at set-up and the place of the press
        // differ. Only a start position taken at the press brings it back to laidOut.
        card->GetTransform()->SetLocalPosition(laidOut);
        Step();
        const auto start = ScreenOf(card);
        engine::InputSimulator::TouchDown(0, start);
        Step(2);
        for (int i = 1; i <= 4; ++i) {
            // Four moves carry the card 200 to the left and 160 up on the screen, well away from
            // where it was taken.
            engine::InputSimulator::TouchMove(0, start + engine::Vector2{-50.0f * float(i), 40.0f * float(i)});
            Step();
        }
        engine::InputSimulator::TouchUp(0);
        Step(8);
        if (wrongPlace) {
            // The wobble runs to its end before the move back starts, so this round also shows
            // that it leaves the noted start position alone.
            card->StartRoutine(card->ShowWrong());
            Step(40);
        }
        card->StartRoutine(card->MoveBack());
        Step(40);
        EXPECT_NEAR((card->GetTransform()->LocalPosition() - laidOut).Magnitude(), 0.0f, 1e-3f);
        // The next round makes its card at the same place, so this one has to go at once and not
        // at the end of the frame, or both could lie under the same press.
        engine::Object::DestroyImmediate(card->GetSceneObject());
    }
}

TEST_F(DragPlaceKitTest, TheWrongPlaceWobblesWithItsSoundThenCallsBack)
{
    auto* card = Card("Card", {0, 0});
    card->Init(2, settings.get(), 1);
    bool called = false;
    // The callback belongs to the end of the 0.5 s wobble and not to its start: after 21 frames it
    // has not run, after 33 it has. The sound is already counted after the first frame.
    card->StartRoutine(card->ShowWrong([&] { called = true; }));
    Step();
    EXPECT_EQ(engine::SoundManager::AudioCount(), 1);
    Step(20);
    EXPECT_FALSE(called);
    Step(12);
    EXPECT_TRUE(called);
    EXPECT_NEAR(card->GetTransform()->LocalEulerAngles().z, 0.0f, 0.05f);

    // Destroyed mid-move, the wait ends with it.
    bool after = false;
    // The card and the flag are passed as parameters and not captured. A coroutine keeps its
    // parameters in its own frame, while captures live in the lambda object, a temporary that is
    // gone once this statement ends.
    card->StartRoutine([](DraggableItem* c, bool& flag) -> engine::Routine {
        co_await c->MovePlace({100, 0, 0});
        flag = true;
    }(card, after));
    Step(5);
    // The routine runs on the card itself, so destroying the card must end it during the wait.
    // Forty more frames would be enough for the move, yet the line after co_await must never run.
    engine::Object::Destroy(card->GetSceneObject());
    Step(40);
    EXPECT_FALSE(after);
}

// The picture card: its picture on its image, whether it is the right one, and its place as the
// one it goes back to; a game whose wobble is wider turns it by its own angle, then back.
TEST_F(DragPlaceKitTest, APictureCardShowsItsPictureKnowsItsAnswerAndWobblesByTheGamesAngle)
{
    // A game changes the wobble by setting its own angle in the settings; the card reads it from
    // there when it is set up with them.
    struct WideWobble : GameSettingsBase {
        WideWobble() { _wrongPlaceAngle = 20; }
    };
    WideWobble wide;
    // Shares the fixture's common settings, so this game has the same wrong sound as the others.
    wide._commonSettings = settings->_commonSettings;
    auto* rt = Rect("Picture", {120, -40}, {80, 80});
    auto* own = rt->GetSceneObject()->AddComponent<engine::Image>();
    auto* card = rt->GetSceneObject()->AddComponent<DraggableItem>();
    auto picture = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4});
    // No _image is set, so the picture goes to the Image on the card's own object. Init also notes
    // the present place as the start position, with no press needed.
    card->Init(picture, true, &wide);
    EXPECT_EQ(own->GetSprite(), picture) << "no image set: its own";
    EXPECT_TRUE(card->IsCorrect());
    EXPECT_EQ(card->StartPosition(), rt->LocalPosition());
    EXPECT_EQ(rt->ChildCount(), 0) << "no digit row";

    card->StartRoutine(card->ShowWrong());
    Step(10);
    EXPECT_NEAR(rt->LocalEulerAngles().z, 20.0f, 0.05f);
    Step(10);
    // The second leg swings to twice the angle on the other side: 20 leads to -40, read back as
    // 320, just as the default 5 leads to -10.
    EXPECT_NEAR(rt->LocalEulerAngles().z, 320.0f, 0.05f) << "minus forty degrees";
    Step(12);
    EXPECT_NEAR(rt->LocalEulerAngles().z, 0.0f, 0.05f);

    auto* other = Card("Wrong", {0, 0});
    // The other way to give a card its picture: with _image set, that image is used. This card is
    // also set up as a wrong answer.
    other->_image = other->GetSceneObject()->GetComponent<engine::Image>();
    other->Init(picture, false, &wide);
    EXPECT_FALSE(other->IsCorrect());
    EXPECT_EQ(other->_image->GetSprite(), picture);
}

// Digit rows: one image a digit with its own picture list; a single digit keeps its aspect;
// 0 shows none; the parent takes the scale; a slot initialised again replaces its digits.
TEST_F(DragPlaceKitTest, CardsAndSlotsDrawTheirNumbersAsDigitRowsAndASlotReplacesItsDigits)
{
    auto& common = *settings->_commonSettings;
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    // Digit 5 gets one sprite in the card list and a different one in the slot list, so a row
    // drawn from the wrong list fails the checks below.
    common._numbersSprites[5] = engine::Sprite::Create(texture, {0, 0, 4, 4});
    common._slotsNumbersSprites[5] = engine::Sprite::Create(texture, {0, 0, 2, 2});
    auto* card = Card("Card", {0, 0});
    card->Init(105, settings.get(), 0.5f);
    auto* digits = card->_elementsParent.Get();
    // Stops the test if the count is wrong, as the next checks fetch children by index. 105 gives
    // three children: 1, 0 and 5.
    ASSERT_EQ(digits->ChildCount(), 3);
    auto imageAt = [](engine::Transform* parent, int i) { return parent->GetChild(i)->GetSceneObject()->GetComponent<engine::Image>(); };
    EXPECT_EQ(imageAt(digits, 2)->GetSprite(), common._numbersSprites[5]);
    EXPECT_EQ(imageAt(digits, 0)->GetSprite(), common._numbersSprites[1]);
    // With several digits the images may stretch; only the single digit of the slot further down
    // keeps its aspect.
    EXPECT_FALSE(imageAt(digits, 0)->PreserveAspect());
    EXPECT_TRUE(imageAt(digits, 0)->GetSceneObject()->ActiveSelf());
    // The scale is set on the digits' parent, not on the card.
    EXPECT_FLOAT_EQ(digits->LocalScale().x, 0.5f);
    EXPECT_EQ(card->Number(), 105);

    auto* zero = Card("Zero", {100, 0});
    zero->Init(0, settings.get(), 1);
    EXPECT_EQ(zero->_elementsParent->ChildCount(), 0);

    auto* slotRt = Rect("Slot", {0, 200}, {100, 100});
    auto* slot = slotRt->GetSceneObject()->AddComponent<Slot>();
    slot->_elementsParent = Rect("SlotDigits", {0, 0}, {100, 100}, slotRt);
    auto* blueprint = Rect("SlotDigit", {0, 0}, {20, 40}, slotRt);
    slot->_numberBlueprint = blueprint->GetSceneObject()->AddComponent<engine::Image>();
    blueprint->GetSceneObject()->SetActive(false);
    slot->Init(15, settings.get(), 1);
    EXPECT_EQ(slot->Rect(), slotRt);
    // In 15 the child at index 1 is the 5, which follows from the most significant digit coming
    // first.
    EXPECT_EQ(imageAt(slot->_elementsParent.Get(), 1)->GetSprite(), common._slotsNumbersSprites[5]);
    // The second Init adds the new 5 while the digits of 15 are only marked for destruction, so
    // the children must not be counted before the next frame has passed.
    slot->Init(5, settings.get(), 0.8f);
    Step();
    ASSERT_EQ(slot->_elementsParent->ChildCount(), 1) << "the old digits are gone at the frame's end";
    EXPECT_TRUE(imageAt(slot->_elementsParent.Get(), 0)->PreserveAspect());
    EXPECT_EQ(slot->Number(), 5);

    // Cuts the card pictures down to the digits 0 to 2, so 7 has none. The log is cleared next, so
    // that the message found must come from this Init.
    common._numbersSprites.resize(3);
    log->Clear();
    card->Init(7, settings.get(), 1);
    EXPECT_TRUE(log->Contains("no picture of the digit 7"));
    // The voice list was never filled: the lookup returns null and names the missing number in the
    // log. The empty compliment list gives null in the same way.
    EXPECT_EQ(common.NumberSound(4), nullptr);
    EXPECT_TRUE(log->Contains("no voice of number 4"));
    EXPECT_EQ(common.GetRandomCompliment(), nullptr);
}

} // namespace
} // namespace GameContents::DragPlaceKit::test

namespace GameContents::DragPlaceKit::test {
namespace {

// The sorting games' forms of the tweens: the bounce times the scale at the call, the wobble
// absolute (ends unrotated) or relative (ends where it began).
TEST_F(DragPlaceKitTest, TheSortingGamesBounceByTheScaleAndWobbleAbsoluteOrRelative)
{
    auto* rt = Rect("Card", {0, 0}, {50, 50});
    rt->SetLocalScale({2, 2, 2});
    // With Turn::Relative the number is a factor on the present scale: 2 times 1.1 is 2.2, where
    // the form without it would go to 1.1 itself.
    DriftExtension::DOBounceScaleOnTouch(rt, 1.1f, 0.1f, DriftExtension::Turn::Relative);
    Step(6);
    EXPECT_NEAR(rt->LocalScale().x, 2.2f, 1e-3f);
    Step(7);
    EXPECT_NEAR(rt->LocalScale().x, 2.0f, 1e-3f);

    // The wobble turns the world rotation: inside a parent turned by 30 degrees the absolute
    // form still ends upright on screen, the relative one where the card stood on screen.
    auto* shelf = Rect("Shelf", {0, 0}, {200, 200});
    // A turned parent separates world from local rotation: a card at 10 degrees in this shelf
    // stands at 40 on the screen.
    shelf->SetLocalEulerAngles({0, 0, 30});
    auto* inShelf = Rect("Shelved", {0, 0}, {50, 50}, shelf);
    struct Case {
        engine::RectTransform* card;
        DriftExtension::Turn turn;
        float first, last;
    };
    // The relative form adds its angle to the world rotation at the call: 10 + 20 = 30 for the
    // free card, 40 + 20 = 60 for the shelved one. The absolute form goes to 20 and ends at 0 for
    // both.
    for (const Case& k : {Case{rt, DriftExtension::Turn::Absolute, 20, 0}, Case{rt, DriftExtension::Turn::Relative, 30, 10},
                          Case{inShelf, DriftExtension::Turn::Absolute, 20, 0},
                          Case{inShelf, DriftExtension::Turn::Relative, 60, 40}}) {
        SCOPED_TRACE(k.card->GetSceneObject()->Name());
        // Each case starts again from 10 degrees, as the one before may have left the card at
        // another angle.
        k.card->SetLocalEulerAngles({0, 0, 10});
        DriftExtension::DOAnimateWrongPlace(k.card, 0.5f, 20, k.turn);
        Step(10);
        EXPECT_NEAR(k.card->EulerAngles().z, k.first, 0.05f);
        Step(22);
        EXPECT_NEAR(k.card->EulerAngles().z, k.last, 0.05f);
    }
}

TEST_F(DragPlaceKitTest, TheScreenRatioTestAndTheTestButton)
{
    struct Case {
        int w, h;
        bool ipad;
    };
    // 2048 x 1536 has a ratio of 1.333, close to 1.33 whichever side is longer; 1920 x 1080 has
    // 1.778, far outside the tolerance of 0.1.
    for (const Case& k : {Case{2048, 1536, true}, Case{1536, 2048, true}, Case{1920, 1080, false}}) {
        engine::Screen::SetResolution(k.w, k.h);
        EXPECT_EQ(Snippets::IsIpadScreenRatio(), k.ipad) << k.w << "x" << k.h;
    }
    // Compares sizes without their signs: 1 and 1.05 are 0.05 apart and pass, while 1 and 1.2 are
    // 0.2 apart and do not.
    EXPECT_TRUE(Snippets::ApproximatelySimilar(-1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(Snippets::ApproximatelySimilar(1.0f, 1.2f, 0.1f));
    int pressed = 0;
    auto* button = Snippets::CreateNextRoundTestButton(canvas->GetTransform(), [&] { ++pressed; });
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetSceneObject()->Name(), "Test_next_rnd");
    EXPECT_EQ(button->GetTransform()->Parent(), canvas->GetTransform());
    EXPECT_EQ(static_cast<engine::RectTransform*>(button->GetTransform())->SizeDelta(), engine::Vector2(120, 40));
    // Raises the click directly, so this checks that the callback is connected and not that a
    // touch reaches the button.
    button->OnClick().Invoke();
    EXPECT_EQ(pressed, 1);
}

// The fixed-root card: nothing while not interactable; then its body is picked up, follows the
// finger and comes back to the centre of its root, which never moves; each move ends 0.5 s after
// it began, also when a press killed its tween; the wobble ends where the body was turned.
TEST_F(DragPlaceKitTest, AFixedRootCardDragsItsBodyAndTheRootStays)
{
    auto* root = Rect("Cell", {-200, -100}, {100, 100});
    auto* body = Rect("Body", {0, 0}, {80, 80}, root);
    body->GetSceneObject()->AddComponent<engine::Image>();
    auto* group = root->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    auto* card = root->GetSceneObject()->AddComponent<DraggableItem>();
    // Giving the card a separate body is what makes its root fixed: drags, moves, scaling and the
    // wobble then act on the body.
    card->_content = body;
    card->_canvasGroup = group;
    // The qualified name picks the base class's Init, which takes no number, picture or settings.
    card->DraggableBase::Init();
    EXPECT_TRUE(card->HasFixedRoot());
    EXPECT_FALSE(card->PlaysOwnSounds());
    // Init leaves the card invisible, with its body at scale 0 and its group at alpha 0; Show
    // brings both up to 1 over the next frames.
    EXPECT_EQ(body->LocalScale().x, 0.0f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    card->Show();
    Step(32);
    EXPECT_NEAR(body->LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-3f);
    // One counter serves both events, so a complete drag adds two.
    int touches = 0;
    card->OnStartTouch.Add([&](DraggableBase*) { ++touches; });
    card->OnEndTouch.Add([&](DraggableBase*) { ++touches; });
    const auto cell = root->Position();
    const auto start = ScreenOf(card);
    DragTo(card, start + engine::Vector2{150, 100});
    EXPECT_EQ(touches, 0) << "not interactable: no event";
    EXPECT_EQ(body->LocalPosition(), engine::Vector3(0, 0, 0));

    card->IsInteractable(true);
    engine::InputSimulator::TouchDown(0, start);
    Step(2);
    // Unlike the plain card, which plays the take sound on a press, this one leaves sounds to
    // others, as PlaysOwnSounds already answered.
    EXPECT_EQ(engine::SoundManager::AudioCount(), 0) << "no take sound of its own";
    for (int i = 1; i <= 4; ++i) {
        engine::InputSimulator::TouchMove(0, start + engine::Vector2{50.0f * float(i), 25.0f * float(i)});
        Step();
    }
    Step(6);
    // The body's own position is projected here, because the root stays in its cell and would not
    // show the drag.
    EXPECT_NEAR(engine::Camera::Main()->WorldToScreenPoint(body->Position()).x, start.x + 200, 1.0f);
    EXPECT_NEAR(body->LocalScale().x, 1.05f, 1e-3f);
    EXPECT_EQ(root->Position(), cell) << "the root keeps its cell";
    engine::InputSimulator::TouchUp(0);
    Step(8);
    EXPECT_EQ(touches, 2);

    auto back = card->StartRoutine(card->MoveBack());
    // The press after ten frames cuts the tween short. At 21 frames the routine is still waiting
    // and at 33 it has finished, so its length is counted from the call and does not hang on the
    // tween, which might never report its end.
    Step(10);
    engine::InputSimulator::TouchDown(0, ScreenOf(body)); // a press kills the move's tween
    Step();
    engine::InputSimulator::TouchUp(0);
    Step(10);
    EXPECT_TRUE(back.IsRunning());
    Step(12);
    EXPECT_FALSE(back.IsRunning()) << "0.5 s after the call";

    // MovePlace takes a world point, here one unit right of and above the cell; MoveLocalPlace
    // below takes a point relative to the root, so zero brings the body back to the centre.
    auto place = card->StartRoutine(card->MovePlace(cell + engine::Vector3{1, 1, 0}));
    Step(32);
    EXPECT_NEAR((body->Position() - (cell + engine::Vector3{1, 1, 0})).Magnitude(), 0.0f, 1e-3f) << "a world point";
    card->StartRoutine(card->MoveLocalPlace({0, 0, 0}));
    Step(32);
    EXPECT_NEAR(body->LocalPosition().Magnitude(), 0.0f, 1e-3f);

    // Chooses a relative wobble of 20 degrees for this card. The body starts at 10 and must end at
    // 10, where the absolute form would leave it at 0, and the root must not turn at all.
    card->SetWrongPlaceForm(20, DriftExtension::Turn::Relative);
    body->SetLocalEulerAngles({0, 0, 10});
    auto wrong = card->StartRoutine(card->ShowWrong());
    Step(32);
    EXPECT_FALSE(wrong.IsRunning());
    EXPECT_NEAR(body->LocalEulerAngles().z, 10.0f, 0.05f);
    EXPECT_EQ(root->LocalEulerAngles().z, 0.0f);
}

// The centre-and-above test answers as the centre test, and writes the area's height first.
TEST_F(DragPlaceKitTest, TheCentreAndAboveTestLogsTheHeightAndAnswersAsTheCentreTest)
{
    auto* slot = Rect("Slot", {0, 0}, {100, 100});
    auto* item = Rect("Item", {0, 0}, {30, 30});
    // Two places count as over the slot, the centre and the left edge, and one does not, the top
    // edge, so both answers are compared.
    for (engine::Vector2 at : {engine::Vector2{0, 0}, engine::Vector2{0, 50}, engine::Vector2{-50, 0}}) {
        item->SetAnchoredPosition(at);
        // Cleared in every round, so each call has to write the height itself.
        log->Clear();
        EXPECT_EQ(Calculations::IsOverlappingWithCenterAndAbove(item, slot), Calculations::IsOverlappingWithCenter(item, slot));
        std::ostringstream height;
        // The height is formatted through a stream to match the text in the log. The space after
        // it in the search marks the end of the number, so a longer number that merely begins the
        // same is not accepted.
        height << 100 * slot->LossyScale().y;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "heightIncrease = " + height.str() + " "));
    }
}

// The laid-out panel: its width set, its height kept; its layout group and size fitter switched
// together.
TEST_F(DragPlaceKitTest, TheLaidOutPanelSetsItsWidthAndSwitchesItsLayout)
{
    auto* panelRect = Rect("Panel", {0, 0}, {300, 500});
    auto* panel = panelRect->GetSceneObject()->AddComponent<RightPanel>();
    panel->_panel = panelRect;
    // One rectangle serves as the panel and as the parent of its items, so the size and the layout
    // parts can all be checked on a single object.
    panel->_itemsParent = panelRect;
    auto* layout = panelRect->GetSceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    auto* fitter = panelRect->GetSceneObject()->AddComponent<engine::ContentSizeFitter>();
    panel->_layoutGroup = layout;
    panel->_sizeFitter = fitter;
    EXPECT_EQ(panel->ItemsParent(), panelRect);
    panel->SetWidth(623);
    // Only x takes the new value: 300 becomes 623 and the height stays 500.
    EXPECT_EQ(panelRect->SizeDelta(), engine::Vector2(623, 500));
    // Both parts are checked after each switch, since a fitter left on alone could go on resizing
    // the panel.
    panel->EnableLayoutGroup(false);
    EXPECT_FALSE(layout->Enabled());
    EXPECT_FALSE(fitter->Enabled());
    panel->EnableLayoutGroup(true);
    EXPECT_TRUE(layout->Enabled() && fitter->Enabled());
}

} // namespace
} // namespace GameContents::DragPlaceKit::test
