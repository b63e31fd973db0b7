#include "GameContents/kits/introduction_kit/core/CountTracker.h"
#include "GameContents/kits/introduction_kit/core/Register.h"
#include "GameContents/kits/introduction_kit/number/Numbers.h"

#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"

#include "engine/ui/RectTransform.h"

#include <cmath>
#include <memory>

namespace GameContents::IntroductionKit::test {
namespace {

class NumberTest : public LessonTemplate::test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        Register(engine->GetRegistry());
        // The settings are made asleep and woken after all three groups are filled, so nothing
        // that reads them on waking finds a group missing.
        settings = MakeAsleep<NumberSettings>("Settings");
        settings->CountedObj = std::make_shared<CountedObjectSettings>();
        auto& c = *settings->CountedObj;
        c._commonDark = {0.3f, 0.3f, 0.3f, 1};
        c._unCountedScale = 0.8f;
        c._fadeInTime = 0.2f;
        c._scaleAppearTime = 0.5f;
        c._clickZoomTime = 0.2f;
        c._clickColorTime = 0.2f;
        c._hideScaleTime = 0.3f;
        settings->BigNum = std::make_shared<BigNumberSettings>();
        auto& b = *settings->BigNum;
        b._appearSpeed = 0.5f;
        b._fallTime = 1.0f;
        b._fallZ = 720;
        b._fallZTime = 1.0f;
        b._fallScaleDownMult = 0.5f;
        b._fallEase = engine::Ease::Linear;
        settings->MediumNum = std::make_shared<MediumNumberSettings>();
        settings->MediumNum->fadeInTime = 0.2f;
        Wake(settings);
        layout = Make<LessonTemplate::Layout>("Layout");
        // The big numeral's travel is measured by these places: it comes in from y = 8, rests at 0
        // and falls to -8. The small numerals' container takes over the numerals whose objects
        // disappear.
        layout->OutScreenUp = PlacedAt("Up", {0, 8, 0});
        layout->OutScreenDown = PlacedAt("Down", {0, -8, 0});
        layout->SmallNumbersCont = PlacedAt("SmallNumbers", {0, 0, 0});
    }
    template <class T>
    static T* Piece(const std::string& name)
    {
        // Works for component types with a _myImage field. The image sits on the same object and
        // is linked by hand, as the tests don't load a blueprint that would do it.
        auto* o = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        auto* p = o->AddComponent<T>();
        p->_myImage = o->AddComponent<engine::Image>();
        return p;
    }
    // A counted object with its placeholder numeral under a holder of its own.
    CountedObject* Counted(const std::string& name)
    {
        // The numeral hangs under a holder and not directly under the object, because it is the
        // holder that is later moved to the numerals' container. Its offset of 0.5 gives it a
        // place of its own, so a replacement put at the object's origin would be noticed.
        auto* c = Piece<CountedObject>(name);
        auto* holder = engine::SceneObject::CreateWith<engine::RectTransform>(name + " holder");
        holder->GetTransform()->SetParent(c->GetTransform(), false);
        auto* placeholder = Piece<SmallNumber>(name + " number");
        placeholder->GetTransform()->SetParent(holder->GetTransform(), false);
        placeholder->GetTransform()->SetLocalPosition({0.5f, 0.5f, 0});
        c->_smallNumber = placeholder;
        c->_colorForNumber = {1, 0, 0, 1};
        return c;
    }

    NumberSettings* settings = nullptr;
    LessonTemplate::Layout* layout = nullptr;
};

// Answers the counted objects in place of a real lesson: the test sets by hand whether a tap is
// still being answered, and every tap let through is listed in order. The listed pointers are not
// owned.
struct Lesson : ICountingLesson {
    bool clicked = false;
    std::vector<CountedObject*> taps;
    bool IsClicked() const override { return clicked; }
    void CountTap(CountedObject& c) override { taps.push_back(&c); }
};

// Number n is read from index n - 1, so 1 and 2 give the two sounds. 3 is past the end and 0 would
// be index -1; both must give null rather than read outside the list.
TEST_F(NumberTest, TheNumberAssetGivesEntryNMinusOneAndLogsANumberItLacks)
{
    NumberPrefsSO prefs;
    prefs._numberSounds = {Clip("one", 0.1f), Clip("two", 0.1f)};
    EXPECT_EQ(prefs.GetNumberName(1)->Name(), "one");
    EXPECT_EQ(prefs.GetNumberName(2)->Name(), "two");
    EXPECT_EQ(prefs.GetNumberName(3), nullptr);
    EXPECT_EQ(prefs.GetNumberName(0), nullptr);
    EXPECT_TRUE(log->Contains("NumberPrefsSO: no number name for 3"));
    EXPECT_EQ(prefs.GetBigNumber(1), nullptr);
    EXPECT_TRUE(log->Contains("NumberPrefsSO: no big numeral for 1"));
}

// Follows one object through its life. The fade lasts 12 frames and the grow 30, so at 14 frames
// the callback has come while the scale is still below 0.8. Counting takes it from the dark 0.3 to
// full colour and from 0.8 to full size. When it shrinks away, the numeral must remain.
TEST_F(NumberTest, ACountedObjectGrowsInDarkAndTheNumeralStaysWhenTheObjectShrinksAway)
{
    auto* c = Counted("Apple");
    c->GetSceneObject()->SetActive(false);
    bool in = false;
    c->Appear([&] { in = true; });
    EXPECT_TRUE(c->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(c->SmallNumber()->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(c->_myImage->Color().a, 0.0f);
    EXPECT_FLOAT_EQ(c->_myImage->Color().r, 0.3f);
    EXPECT_FLOAT_EQ(c->GetTransform()->LocalScale().x, 0.0f);
    Step(14);
    EXPECT_TRUE(in) << "called back when the fade is done";
    EXPECT_LT(c->GetTransform()->LocalScale().x, 0.8f) << "while the grow still runs";
    Step(30);
    EXPECT_NEAR(c->GetTransform()->LocalScale().x, 0.8f, 1e-3);

    c->AnimateCounted();
    Step(15);
    EXPECT_NEAR(c->GetTransform()->LocalScale().x, 1.0f, 1e-3);
    EXPECT_NEAR(c->_myImage->Color().r, 1.0f, 1e-3);

    // A new numeral in the placeholder's place, tinted, popping up.
    auto blueprintObj = engine::SceneObject::CreateWith<engine::RectTransform>("Two");
    auto* two = blueprintObj->AddComponent<SmallNumber>();
    two->_myImage = blueprintObj->AddComponent<engine::Image>();
    auto blueprint = engine::Prefab::FromObject(blueprintObj);
    // The source object is destroyed once the blueprint is taken, so the numeral found later can
    // only be the new instance.
    engine::Object::DestroyImmediate(blueprintObj);
    // Read before the replacement, since the placeholder whose place it is will be gone
    // afterwards. The same point is compared again after the object has shrunk.
    const auto at = c->SmallNumber()->GetTransform()->Position();
    bool shown = false;
    auto* number = c->ReplaceSmallNumber(blueprint, [&] { shown = true; });
    ASSERT_TRUE(number);
    EXPECT_EQ(c->SmallNumber(), number);
    EXPECT_EQ(number->GetTransform()->Position(), at);
    EXPECT_FLOAT_EQ(number->_myImage->Color().g, 0.0f) << "tinted";
    Step(15);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(engine::SceneObject::Find("Apple number")) << "the placeholder is gone";

    bool gone = false;
    c->Disappear([&] { gone = true; });
    // Checked before any step: the holder must leave at the start of the shrink. Were it still a
    // child, it would shrink with the object and be switched off with it after the 0.3 s (18
    // frames).
    EXPECT_EQ(number->GetTransform()->Parent()->Parent(), layout->SmallNumbersCont.Get())
        << "the numeral's holder goes to the numerals' container";
    Step(20);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(c->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(number->GetSceneObject()->ActiveInHierarchy());
    EXPECT_NEAR(number->GetTransform()->Position().x, at.x, 1e-4);
}

TEST_F(NumberTest, TheBigNumeralDropsInAndFallsAwayTurningTwiceAfterATenthOfItsFall)
{
    auto* big = Piece<BigNumber>("Big");
    bool landed = false;
    big->Appear([&] { landed = true; });
    EXPECT_NEAR(big->GetTransform()->Position().y, 8, 1e-4);
    Step(31);
    EXPECT_TRUE(landed);
    EXPECT_NEAR(big->GetTransform()->Position().y, 0, 1e-3);

    bool fallen = false;
    const int start = engine::Time::FrameCount();
    big->Disappear([&] { fallen = true; });
    // A tenth of the 1 s fall is 6 frames, so after 5 the numeral is falling but not yet turned.
    Step(5);
    EXPECT_NEAR(big->GetTransform()->LocalEulerAngles().z, 0, 1e-3) << "no turn before a tenth of the fall";
    // Out-quad over the second: 720 degrees times t (2 - t).
    for (float t : {0.125f, 0.3f, 0.6f}) {
        // The turn starts 0.1 s into the fall, so t = 0.3 is frame 24 and t = 0.6 is frame 42; the
        // step covers the frames still lacking. At t = 0.3 the formula gives 720 * 0.3 * 1.7 =
        // 367.2, which is 7.2 degrees after one full turn.
        const int frame = int(std::round((0.1f + t) * 60));
        Step(frame - (engine::Time::FrameCount() - start));
        float expected = std::fmod(720.0f * t * (2 - t), 360.0f);
        float z = std::fmod(big->GetTransform()->LocalEulerAngles().z + 360.0f, 360.0f);
        // Angles are compared around the circle: 359 and 2 are 3 degrees apart, not 357. The turn
        // is fastest at its start, 24 degrees a frame, so a limit of 25 allows for being one frame
        // off.
        float d = std::fabs(z - expected);
        EXPECT_LT(std::min(d, 360 - d), 25.0f) << t << ": within a frame's turn";
    }
    // Brings the count to 82 frames, past the turn's end at 1.1 s (66 frames).
    Step(40);
    EXPECT_TRUE(fallen);
    EXPECT_NEAR(big->GetTransform()->Position().y, -8, 1e-3);
    EXPECT_NEAR(big->GetTransform()->LocalScale().x, 0.5f, 1e-3);
    EXPECT_TRUE(big->GetSceneObject()->ActiveSelf()) << "the numeral stays where it fell";
}

// The three refusals are taken one at a time. A tap refused because the lesson is busy must not
// mark the object as counted, or it could never be counted later. An accepted tap marks it and
// also ends its interactability.
TEST_F(NumberTest, ATapIsRefusedWhileNotInteractableOnceCountedOrWhileTheLastIsAnswered)
{
    Lesson lesson;
    CountedObject::Lesson = &lesson;
    auto* c = Counted("Pear");
    c->ClickMe();
    EXPECT_TRUE(lesson.taps.empty()) << "not interactable yet";
    c->interactable = true;
    lesson.clicked = true;
    c->ClickMe();
    EXPECT_TRUE(lesson.taps.empty()) << "the last tap is still answered";
    EXPECT_FALSE(c->_clicked) << "and it stays countable";
    lesson.clicked = false;
    c->ClickMe();
    ASSERT_EQ(lesson.taps.size(), 1u);
    EXPECT_TRUE(c->_clicked);
    EXPECT_FALSE(c->interactable);
    // Made interactable again so that the next refusal can come from the counted mark alone.
    c->interactable = true;
    c->ClickMe();
    EXPECT_EQ(lesson.taps.size(), 1u) << "counted once";
    // The pointer is static and the lesson is local to this test, so it is cleared before the
    // lesson goes out of scope.
    CountedObject::Lesson = nullptr;

    auto* tracker = Make<CountTracker>("CountTracker");
    tracker->IncrementCount();
    tracker->IncrementCount();
    EXPECT_EQ(CountTracker::Inst()->CurrentNumber(), 2);
    tracker->ResetCount();
    EXPECT_EQ(tracker->CurrentNumber(), 0);
}

TEST_F(NumberTest, NumeralsFoundByTheirOwnNumberAreReadFromTheBlueprintsNotTheirPlaceInTheList)
{
    // Builds a blueprint holding a medium or a big numeral with the given number, then destroys
    // the object it was taken from.
    auto numeral = [](const std::string& name, int number, bool medium) {
        auto* o = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        if (medium) o->AddComponent<MediumNumber>()->_myNumber = number;
        else o->AddComponent<BigNumber>()->_myNumber = number;
        auto prefab = engine::Prefab::FromObject(o);
        engine::Object::DestroyImmediate(o);
        return prefab;
    };
    auto name = [](const Blueprint& blueprint) { return blueprint ? blueprint->Name() : std::string("none"); };
    NumberPrefsSO prefs;
    // The order is chosen so that place and number disagree: asking for 1 gives "Big3" by place
    // and "Big1" by number. Asking for 2 by number gives null although the list has a second
    // entry. In the medium list the entry with number 1 carries a big numeral, so it is no match.
    prefs._bigNumbersList = {numeral("Big3", 3, false), numeral("Big1", 1, false), numeral("Plain", 0, false)};
    prefs._mediumNumbersList = {numeral("Medium2", 2, true), numeral("NotMedium", 1, false)};
    EXPECT_EQ(name(prefs.GetBigNumber(1)), "Big3") << "by place while the asset does not ask for numbers";
    prefs._findByMyNumber = true;
    EXPECT_EQ(name(prefs.GetBigNumber(1)), "Big1");
    EXPECT_EQ(name(prefs.GetBigNumber(3)), "Big3");
    EXPECT_EQ(prefs.GetBigNumber(2), nullptr);
    EXPECT_TRUE(log->Contains("NumberPrefsSO: no big numeral for 2"));
    EXPECT_EQ(name(prefs.GetMediumNumber(2)), "Medium2");
    EXPECT_EQ(prefs.GetMediumNumber(1), nullptr) << "a blueprint of another numeral does not count";
    EXPECT_TRUE(log->Contains("NumberPrefsSO: no medium numeral for 1"));
}

TEST_F(NumberTest, AnImageFadeSetsItsStartAlphaUnlessNegativeAndCallsBackAtItsEnd)
{
    struct Case {
        float from, start, to;
        float alphaAtOnce;
    } cases[] = {
        {0.0f, 0.7f, 1.0f, 0.0f},  // a start alpha is set at once
        {-1.0f, 0.7f, 0.0f, 0.7f}, // a negative one leaves the image's own
    };
    for (const auto& c : cases) {
        auto* piece = Piece<MediumNumber>("Faded");
        auto colour = piece->_myImage->Color();
        colour.a = c.start;
        piece->_myImage->SetColor(colour);
        bool done = false;
        FadeImage(piece->_myImage, c.from, c.to, 0.5f, engine::Ease::Linear, [&done] { done = true; });
        EXPECT_FLOAT_EQ(piece->_myImage->Color().a, c.alphaAtOnce) << "from " << c.from;
        Step(15); // a quarter second
        EXPECT_FALSE(done);
        // After 15 of 30 frames a linear fade is halfway: (0 + 1) / 2 = 0.5 in the first case,
        // (0.7 + 0) / 2 = 0.35 in the second. The alpha moves at most 1/30 a frame, so the margin
        // of 0.05 covers one frame.
        EXPECT_NEAR(piece->_myImage->Color().a, (c.alphaAtOnce + c.to) / 2, 0.05f) << "from " << c.from;
        Step(17);
        EXPECT_TRUE(done);
        EXPECT_FLOAT_EQ(piece->_myImage->Color().a, c.to) << "from " << c.from;
    }
    bool done = false;
    // No step follows: the callback must come inside the call itself, so that a caller waiting for
    // the fade goes on even with no image.
    FadeImage(engine::Ref<engine::Image>{}, 0, 1, 0.5f, engine::Ease::Unset, [&done] { done = true; });
    EXPECT_TRUE(done) << "without an image the fade ends at once";
}

} // namespace
} // namespace GameContents::IntroductionKit::test
