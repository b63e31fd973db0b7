// One step traced by drag on an overlay canvas (world units are screen pixels): the grab, reach
// and release thresholds, the drag that runs on into the next step, the guide's parts and wave,
// a step of no length, the figure's fills.
#include "GameContents/kits/tracing/ArrowLine.h"
#include "GameContents/kits/tracing/Character.h"
#include "GameContents/kits/tracing/DragController.h"
#include "GameContents/kits/tracing/Marks.h"
#include "GameContents/kits/tracing/StepHandler.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/UiModule.h"

#include <gtest/gtest.h>

namespace GameContents::Tracing::test {
namespace {

// Must equal the height set in SetUp, from which StepHandler takes its thresholds: 64.8 for the
// reach and 43.2 for a release.
constexpr float H = 1080;

// Serves as its own driver: the step rules call back into the fixture, which records what was
// filled and with which flag the next step was asked for, so a test can check both lists.
class StrokeTest : public engine::test::EngineTest, public StepDriver {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1920, 1080);
        // The scene parts below are built from UI components, so the registration comes first.
        engine::RegisterUi(engine->GetRegistry());
        canvas = engine::test::OverlayCanvasWithEvents();
        ImageAt("Background", canvas, {960, 540, 0}, 1920, 1080, true);
        auto* arrowView = ImageAt("Arrow", canvas, {0, 0, 0}, 10, 10);
        // The height of 30 is the h in the guide's part count, so changing it changes the expected
        // numbers in the test of the guide's parts.
        ImageAt("Line", arrowView->GetTransform(), {0, 0, 0}, 20, 30);
        ImageAt("Head", arrowView->GetTransform(), {0, 0, 0}, 40, 40);
        guide = std::make_unique<ArrowLine>(arrowView);
        guide->SetColor({1, 0, 0, 1});
        auto* dropView = ImageAt("DropMark", canvas, {0, 0, 0}, 80, 80);
        ImageAt("Fill", dropView->GetTransform(), {0, 0, 0}, 70, 70);
        ImageAt("Rim", dropView->GetTransform(), {0, 0, 0}, 80, 80);
        drop = std::make_unique<DropMark>(dropView, nullptr);
        slot = std::make_unique<Mark>(ImageAt("Slot", canvas, {0, 0, 0}, 60, 60));
        input = std::make_unique<DragController>(drop.get(), guide.get());
        // The same wiring as in StrokeGame, so the tests run the real rules on real touches.
        input->OnMove.Add([this] { StepHandler::Move(*this); });
        input->OnDrop.Add([this] { StepHandler::Drop(*this); });
    }
    void TearDown() override
    {
        // The reader holds plain pointers to the guide and the drop mark, so it goes first, and
        // all the pieces go before the engine is torn down.
        input.reset();
        guide.reset();
        drop.reset();
        slot.reset();
        EngineTest::TearDown();
    }
    engine::SceneObject* ImageAt(const std::string& name, engine::Transform* parent, engine::Vector3 world, float w,
                                 float h, bool raycast = false)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
        auto* image = obj->AddComponent<engine::Image>();
        image->SetSprite(engine::Sprite::Create(std::make_shared<engine::Texture2D>(int(w), int(h)), engine::Rect(0, 0, w, h)));
        // Off unless asked for; in this scene the Background alone is a raycast target.
        image->SetRaycastTarget(raycast);
        static_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta({w, h});
        obj->GetTransform()->SetPosition(world);
        return obj;
    }
    // Steps laid and the marks shown at the current one, as the driver does.
    void Begin(Steps s, bool settle = true)
    {
        // The list must hold at least one step, as the first is read at once. The records in
        // filled and next are not cleared here.
        steps = std::move(s);
        current = 0;
        drop->Appear({steps[0]->Start().x, steps[0]->Start().y, 0}, 0.2f);
        slot->Appear({steps[0]->End().x, steps[0]->End().y, 0}, 0.2f);
        guide->Deploy(*steps[0], true);
        // The marks take 0.2 s to grow in, 12 frames at 60 a second, and the step rules ignore
        // moves until then. Twenty frames leave room to spare.
        if (settle) Step(20);
    }
    // Touches go straight to the reader with finger 0, so their effect can be checked without
    // running a frame.
    void Press(engine::Vector3 at) { input->CheckTouch(at, engine::TouchPhase::Began, 0); }
    void MoveTo(engine::Vector3 at) { input->CheckTouch(at, engine::TouchPhase::Moved, 0); }
    void Lift(engine::Vector3 at) { input->CheckTouch(at, engine::TouchPhase::Ended, 0); }

    // The driver's side.
    Mark* GetSlot() const override { return slot.get(); }
    DropMark* GetDropMark() const override { return drop.get(); }
    DragController* GetInput() const override { return input.get(); }
    ArrowLine* GetGuide() const override { return guide.get(); }
    const Steps& CurrentSteps() const override { return steps; }
    int& CurrentStep() override { return current; }
    // Without a clip the step rules play no sound.
    engine::AudioClipPtr IntoSound() const override { return nullptr; }
    void FillStep(int stepIndex) override { filled.push_back(stepIndex); }
    void GoToNextStep(bool withDye) override
    {
        next.push_back(withDye);
        // The index has already been advanced, so after the last step it equals the number of
        // steps and there is nothing to show. Unlike StrokeGame, this driver does not bring the
        // drop mark back when the next step starts elsewhere.
        if (current < int(steps.size())) {
            slot->Appear({steps[size_t(current)]->End().x, steps[size_t(current)]->End().y, 0}, 0.2f);
            guide->Deploy(*steps[size_t(current)], withDye);
        }
    }

    engine::Transform* canvas = nullptr;
    std::unique_ptr<ArrowLine> guide;
    std::unique_ptr<DropMark> drop;
    std::unique_ptr<Mark> slot;
    std::unique_ptr<DragController> input;
    Steps steps;
    int current = 0;
    std::vector<int> filled;
    std::vector<bool> next;
};

TEST_F(StrokeTest, AReleaseNearTheSlotFinishesTheStepAndFartherSendsTheMarkBack)
{
    // The release limit is 0.04 * 1080 = 43.2. The first case lifts 42.12 from the slot, inside
    // it, and the second 54, outside it.
    struct Case {
        float fromSlot; // of H, where the finger lifts
        bool finished;
    } cases[] = {{0.039f, true}, {0.05f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromSlot);
        // The second case would otherwise still count the step filled by the first.
        filled.clear();
        // Moved there while the marks still grow in, so no move counts; lifted once they stand.
        Begin({std::make_shared<Tracing::Step>(engine::Vector2{200, 500}, engine::Vector2{800, 500})}, false);
        Press({200, 500, 0});
        const engine::Vector3 at{800, 500 - c.fromSlot * H, 0};
        // Both points are within the reach of 64.8, so with settled marks this move would finish
        // the step and the release would not be tested.
        MoveTo(at);
        EXPECT_TRUE(filled.empty());
        // Lets the marks finish growing in, as a release near the slot is ignored while either is
        // still acting.
        Step(20);
        Lift(at);
        EXPECT_EQ(filled.size(), c.finished ? 1u : 0u);
        // Half a second, longer than the 0.3 s the mark takes to go back.
        Step(30);
        if (!c.finished) { EXPECT_NEAR(drop->Position().x, 200, 0.5f) << "back at the step's start in 0.3 s"; }
    }
}

TEST_F(StrokeTest, AGrabNeedsTheFingerWithinFiftyPixelsAndACancelKeepsTheDrag)
{
    Begin({std::make_shared<Tracing::Step>(engine::Vector2{200, 500}, engine::Vector2{800, 500})});
    // The mark stands at x = 200, so 251 is 51 away and misses, while 250 is exactly 50 away and
    // still grabs.
    Press({251, 500, 0});
    EXPECT_FALSE(input->IsMoving());
    Press({250, 500, 0});
    EXPECT_TRUE(input->IsMoving());
    input->CheckTouch({260, 500, 0}, engine::TouchPhase::Canceled, 0);
    EXPECT_TRUE(input->IsMoving());
    // The grab was 50 to the right of the mark, so a finger at 300 puts the mark at 250.
    MoveTo({300, 520, 0});
    EXPECT_NEAR(drop->Position().x, 250, 0.01f) << "the mark keeps its offset from the finger";
}

// Passing within 0.06 H of the slot finishes the step during the drag; a next step that starts
// there takes the drag on without a wave, one that starts elsewhere stops it and waves.
TEST_F(StrokeTest, ADragRunsOnIntoANextStepThatStartsWhereTheLastEnded)
{
    Begin({std::make_shared<Tracing::Step>(engine::Vector2{200, 500}, engine::Vector2{800, 500}),
           std::make_shared<Tracing::Step>(engine::Vector2{800, 500}, engine::Vector2{800, 900}),
           std::make_shared<Tracing::Step>(engine::Vector2{300, 200}, engine::Vector2{900, 200})});
    Press({200, 500, 0});
    // Still 300 from the slot, far outside the reach, so the step goes on.
    MoveTo({500, 500, 0});
    // Puts the mark at x = 736.2, which is 63.8 from the slot and just inside 64.8. The second
    // step starts at the slot's point, equally near, so the drag is not stopped and withDye is
    // false.
    MoveTo({800 - 0.06f * H + 1, 500, 0});
    ASSERT_EQ(filled.size(), 1u);
    // The next slot grows in (0.2 s); moves meanwhile do not count.
    Step(20);
    EXPECT_EQ(next, std::vector<bool>{false});
    EXPECT_TRUE(input->IsMoving()) << "on into the second step";
    EXPECT_EQ(guide->ColorIndex(), 0) << "its guide shows no wave";
    MoveTo({800, 700, 0});
    // Again 63.8 short of the slot, now from below. The third step starts at (300, 200), about 809
    // from the mark, so the rules stop the drag and ask for the wave.
    MoveTo({800, 900 - 0.06f * H + 1, 0});
    ASSERT_EQ(filled.size(), 2u);
    EXPECT_FALSE(input->IsMoving()) << "the third step starts elsewhere";
    // Gives the call for the next step and the start of its wave time to happen.
    Step(2);
    EXPECT_EQ(next, (std::vector<bool>{false, true}));
    EXPECT_GT(guide->ColorIndex(), 0);
}

TEST_F(StrokeTest, AStepOfNoLengthHasNoGuideAndATapFinishesIt)
{
    Begin({std::make_shared<Tracing::Step>(engine::Vector2{400, 400}, engine::Vector2{400, 400})});
    EXPECT_FALSE(guide->Shown());
    // Mark and slot share one point, so their distance is 0 and the press finishes the step with
    // no move or lift sent.
    Press({400, 400, 0});
    EXPECT_FALSE(input->IsMoving());
    EXPECT_EQ(filled.size(), 1u);
}

// count = L / (h + 35) rounded, halves to even; a long step gets more parts; with two or fewer
// parts and wide gaps the first part and the head move 18 units closer.
TEST_F(StrokeTest, TheGuidesPartsFollowTheStepsLength)
{
    struct Case {
        float length;
        int parts; // line parts, the head not counted
        // Local y of the first part: -15 is half of the 30-high line, and wide gaps shift it by
        // another -18.
        float firstY;
    } cases[] = {
        // L = length - 61 - 30 - 40; h = 30.
        {131 + 65 * 2.5f, 2, -15 - 18}, // 2.5 rounds to 2; gap = 162.5 / 2 - 30 = 51.25: not wide
        {131 + 65 * 1.5f, 2, -15},      // 1.5 rounds to 2, gap 18.75
        {131 + 200, 3, -15},            // 3.08 to 3, gap 36.7
        {131 + 90, 1, -15 - 18},        // 1.38 to 1, gap 60: wide
        {131 + 600, 9, -15},            // 9.2: 9 parts, gap 36.7
    };
    (void)cases;
    for (const auto& c : {cases[1], cases[2], cases[3], cases[4]}) {
        SCOPED_TRACE(c.length);
        // The step runs along x while the parts are checked on local y, because they are laid out
        // along the guide's own axis.
        Tracing::Step step({100, 100}, {100 + c.length, 100});
        guide->Deploy(step, false);
        const auto parts = guide->Parts();
        // One more than the line parts, for the head, which comes last in the list.
        ASSERT_EQ(int(parts.size()), c.parts + 1);
        EXPECT_EQ(parts.back()->Name(), "Head");
        EXPECT_NEAR(parts.front()->GetTransform()->LocalPosition().y, c.firstY, 0.01f);
        EXPECT_EQ(guide->LimitIndex(), c.parts > 1 ? 2 : 1);
        guide->Withdraw();
        EXPECT_FALSE(guide->Shown());
        // At least, not exactly: the pool is shared by all cases, so the one-part step finds parts
        // left by the three-part step before it.
        EXPECT_GE(guide->PooledParts(), c.parts) << "parts wait in the pool for the next step";
    }
}

TEST_F(StrokeTest, TheFigureFillsAStepAboveItselfAndFadesToATemplate)
{
    auto* view = ImageAt("Character0", canvas, {960, 540, 0}, 300, 300);
    auto* second = ImageAt("Character1", canvas, {1300, 540, 0}, 300, 300);
    DoubleCharacter figure(view, second);
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
    // The colour is half transparent on purpose: the next check shows that the figure takes the
    // hue but stays opaque.
    figure.Dye({0.2f, 0.4f, 0.6f, 0.5f});
    EXPECT_FLOAT_EQ(second->GetComponent<engine::Image>()->Color().a, 1);
    int faded = 0;
    figure.OnFade.Add([&] { ++faded; });
    figure.FadeCharacter();
    // Long enough for the fade to end; the counter then shows that OnFade came once for both
    // figures together.
    Step(40);
    EXPECT_EQ(faded, 1);
    // The two figures fade differently: the first is checked on its alpha, 50 of 255, the second
    // on its red, 100 of 255.
    EXPECT_NEAR(view->GetComponent<engine::Image>()->Color().a, 50.0f / 255, 0.01f);
    EXPECT_NEAR(second->GetComponent<engine::Image>()->Color().r, 100.0f / 255, 0.01f);
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(300, 300), engine::Rect(0, 0, 300, 300));
    figure.FillAPart(sprite, {1, 0, 0, 1}, second);
    ASSERT_EQ(figure.PartCount(), 1);
    auto* part = figure.Part(0);
    // The next sibling is drawn later, so the part lies directly above the figure it fills.
    EXPECT_EQ(part->GetTransform()->GetSiblingIndex(), second->GetTransform()->GetSiblingIndex() + 1);
    // The part starts transparent and fades in, so its alpha is read once before any frame and
    // again after ten.
    EXPECT_FLOAT_EQ(part->Color().a, 0);
    Step(10);
    EXPECT_NEAR(part->Color().a, 1, 0.01f);
    EXPECT_EQ(part->GetSprite(), sprite);
    figure.Empty();
    // The parts are counted a frame after Empty; the pointer taken above must not be used past
    // that call.
    Step();
    EXPECT_EQ(figure.PartCount(), 0);
}

} // namespace
} // namespace GameContents::Tracing::test
