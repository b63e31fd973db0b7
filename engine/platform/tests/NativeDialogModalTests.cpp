/*
 * Checks the modal that desktop dialogs draw over the app: what it shows, where its buttons lie
 * and which input it keeps from the app. The fixture builds a small scene with a UI button and a
 * collider that count what reaches them. Tests open dialogs through NativeDialogs, send taps and
 * keys with InputSimulator, and call Step so that frames can process them before results are read.
 * The counters are compared before, during and after a dialog, while drawing is checked through
 * the modal's objects and through pixels of a software-rendered frame.
 */
#include "engine/async/Task.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace engine;
using ::testing::IsSupersetOf;

namespace {

// A collider the app taps: counts its mouse callbacks and the clicks the event system sends.
class Tappable : public Behaviour, public IMouseHandler, public IPointerClickHandler {
public:
    // Kept apart because the two kinds of event arrive by different routes, and an open dialog has
    // to hold back both.
    int mouseDowns = 0, clicks = 0;
    void OnMouseDown() override { ++mouseDowns; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// A 320 x 240 screen, one world unit a pixel with (0, 0) at the bottom left, white behind
// everything; the app has an event system, a button in the top-left corner and a collider in
// the top-right one, both outside the dialog's panel.
class NativeDialogModalTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetResolution(320, 240);
        // The camera sits at the screen's centre, and 120 is half of the 240-pixel height; this is
        // what makes one world unit one pixel. Changing the resolution alone would move the
        // collider away from piecePoint.
        auto* camera = test::MakeMainCamera({160, 120, -10}, 120);
        camera->SetBackgroundColor(Color::White());
        camera->GetSceneObject()->AddComponent<Physics2DRaycaster>();

        SceneObject* es = SceneObject::Create("EventSystem");
        es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();

        SceneObject* canvas = SceneObject::CreateWith<RectTransform>("App Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        appButton = SceneObject::CreateWith<RectTransform>("App Button", canvas->GetTransform());
        // Covers x 10 to 40 and y 190 to 230, so its centre is (25, 210), the value of
        // appButtonPoint. Keep the two in step.
        static_cast<RectTransform*>(appButton->GetTransform())->SetAll({0, 0}, {0, 0}, {0, 0}, {10, 190}, {30, 40});
        appButton->AddComponent<Image>();
        appButton->AddComponent<Button>()->OnClick().AddListener([this] { ++appClicks; });

        SceneObject* piece = SceneObject::Create("Piece");
        piece->GetTransform()->SetPosition({280, 210, 0});
        // The size is centred on the position, so the collider spans x 265 to 295 and y 195 to 225
        // around piecePoint.
        piece->AddComponent<BoxCollider2D>()->SetSize({30, 30});
        tappable = piece->AddComponent<Tappable>();
        Step();
    }

    // A null root gives an empty list, so a missing modal shows up as a failed expectation and not
    // as a crash.
    static std::vector<std::string> TextsOf(SceneObject* root)
    {
        std::vector<std::string> texts;
        if (root)
            for (Text* t : root->GetComponentsInChildren<Text>()) texts.push_back(t->GetText());
        return texts;
    }
    // Looks the part up afresh from the current modal, since its contents change with the top
    // dialog. Null means that no modal is open or that it has no such part, so tests also use this
    // to check for absence.
    static SceneObject* Part(const std::string& path)
    {
        SceneObject* root = NativeDialogs::Desktop().Modal();
        Transform* t = root ? root->GetTransform()->Find(path) : nullptr;
        return t ? t->GetSceneObject() : nullptr;
    }
    // Taps the drawn object at the centre of its rectangle.
    static void TapPart(const std::string& path)
    {
        Vector2 point;
        SceneObject* part = Part(path);
        // The null check must come first, as ScreenPointOf is given the part. A failure leaves
        // this helper without tapping, but the calling test continues.
        ASSERT_TRUE(part && InputSimulator::ScreenPointOf(part, point)) << path;
        InputSimulator::Tap(point);
    }
    // Compares each colour channel separately and ignores alpha. The default tolerance absorbs
    // rounding in blending: 126 matches 128, 125 does not.
    static bool Near(Color32 a, Color32 b, int tolerance = 2)
    {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    const Vector2 appButtonPoint{25, 210}, piecePoint{280, 210};
    SceneObject* appButton = nullptr;
    Tappable* tappable = nullptr;
    int appClicks = 0;
};

TEST_F(NativeDialogModalTest, AnOpenAlertIsDrawnOverADimmedScreenAndSurvivesSceneLoads)
{
    const std::string title = "Leave?", message = "Progress is kept";
    auto answer = NativeDialogs::ShowAlertAsync(title, message, {"Yes", "No"});
    // No Step comes before this, so the modal has to exist when the call returns.
    SceneObject* modal = NativeDialogs::Desktop().Modal();
    ASSERT_NE(modal, nullptr) << "drawn as soon as it opens";
    auto* canvas = modal->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetRenderMode(), RenderMode::ScreenSpaceOverlay);
    // The last canvas in draw order is painted over the others.
    EXPECT_EQ(Canvas::RootCanvasesInDrawOrder().back(), canvas) << "above every other canvas";
    EXPECT_THAT(TextsOf(modal), IsSupersetOf({"Leave?", "Progress is kept", "Yes", "No"}));

    // The drawn buttons are where taps answer.
    for (int b : {0, 1}) {
        SceneObject* button = Part("Panel/Button " + std::to_string(b));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetComponentInChildren<Text>()->GetText(), b == 0 ? "Yes" : "No");
        auto corners = static_cast<RectTransform*>(button->GetTransform())->WorldCorners();
        // Corners 0 and 2 are diagonally opposite, which is enough to rebuild the rectangle.
        Rect drawn = Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
        Rect hit = *NativeDialogs::Desktop().ButtonRect(b);
        EXPECT_NEAR(drawn.x, hit.x, 0.01f) << b;
        EXPECT_NEAR(drawn.y, hit.y, 0.01f) << b;
        EXPECT_NEAR(drawn.width, hit.width, 0.01f) << b;
        EXPECT_NEAR(drawn.height, hit.height, 0.01f) << b;
    }

    auto frame = SoftwareRenderer::Get().RenderFrame();
    const Rect panel = DesktopNativeDialogs::PanelRect();
    const Color32 panelColour(Part("Panel")->GetComponent<Image>()->Color());
    // Two pixels in from the panel's left edge, to sample its plain colour away from the centred
    // content.
    EXPECT_TRUE(Near(frame->Texel(int(panel.x) + 2, int(panel.Center().y)), panelColour));
    // White at 255 dimmed by half gives about 128 in each channel. One sample is near the screen's
    // corner, the other just right of the panel.
    EXPECT_TRUE(Near(frame->Texel(5, 5), Color32(128, 128, 128))) << "the backdrop dims the white app";
    EXPECT_TRUE(Near(frame->Texel(int(panel.XMax()) + 5, int(panel.Center().y)), Color32(128, 128, 128)));
    // The message's text is drawn inside its rectangle.
    const Rect messageRect = DesktopNativeDialogs::Layout(*NativeDialogs::Top()).message;
    // Counts pixels that differ from the panel by more than 30 in some channel, so faint
    // variations are not taken for text. The limit of 20 proves that something is drawn without
    // tying the test to exact glyph shapes.
    int inked = 0;
    for (int y = int(messageRect.y); y < int(messageRect.YMax()); ++y)
        for (int x = int(messageRect.x); x < int(messageRect.XMax()); ++x)
            inked += !Near(frame->Texel(x, y), panelColour, 30);
    EXPECT_GT(inked, 20);

    // The new scene is empty, so it adds nothing that could pass for the modal; comparing pointers
    // then shows that the same object lived on.
    engine->GetRegistry().RegisterScene("Next", [](Scene&) {});
    SceneManager::LoadScene("Next");
    Step(2);
    EXPECT_EQ(NativeDialogs::Desktop().Modal(), modal) << "kept across scene loads";
    EXPECT_FALSE(answer.IsCompleted());
}

TEST_F(NativeDialogModalTest, TheAppBeneathGetsNoTapsOrReturnWhileADialogIsOpen)
{
    // Without a dialog both reach the app; the button stays selected.
    InputSimulator::Tap(piecePoint);
    // Tapped after the collider so that the button is what remains selected; the Return check
    // below relies on that.
    InputSimulator::Tap(appButtonPoint);
    Step(5);
    // Asserted, not just expected, because the later checks build on these counts being exactly 1.
    ASSERT_EQ(tappable->mouseDowns, 1);
    ASSERT_EQ(tappable->clicks, 1);
    ASSERT_EQ(appClicks, 1);
    ASSERT_EQ(EventSystem::Current()->CurrentSelectedSceneObject(), appButton);

    // Return answers the dialog and does not also submit the selected button beneath.
    auto first = NativeDialogs::ShowConfirmAsync("", "Delete?", "Yes", "No");
    // With the app's button still selected, a Return that leaked through would raise appClicks to
    // 2.
    InputSimulator::KeyPress(KeyCode::Return);
    Step(3);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(appClicks, 1);
    EXPECT_EQ(NativeDialogs::Desktop().Modal(), nullptr);
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedSceneObject(), appButton) << "the selection comes back";

    // Taps on the button and the collider land on the backdrop.
    auto second = NativeDialogs::ShowConfirmAsync("", "Delete?", "Yes", "No");
    InputSimulator::Tap(appButtonPoint);
    InputSimulator::Tap(piecePoint);
    // Also covers a press and a release at different places, each over something in the app.
    InputSimulator::Drag(appButtonPoint, piecePoint);
    Step(12);
    EXPECT_EQ(appClicks, 1);
    EXPECT_EQ(tappable->mouseDowns, 1);
    EXPECT_EQ(tappable->clicks, 1);
    EXPECT_FALSE(second.IsCompleted()) << "taps beside the buttons answer nothing";

    // Button 1 is "No", hence the false result below. Answering directly leaves the pointer out of
    // it, so the taps that follow are the first input after the dialog closes.
    ASSERT_TRUE(NativeDialogs::Answer(1));
    InputSimulator::Tap(appButtonPoint);
    InputSimulator::Tap(piecePoint);
    Step(5);
    // Each counter goes from 1 to 2: the new tap arrives once, and the taps made during the dialog
    // are not delivered late.
    EXPECT_EQ(appClicks, 2);
    EXPECT_EQ(tappable->mouseDowns, 2);
    EXPECT_EQ(tappable->clicks, 2);
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(second.Result());
}

TEST_F(NativeDialogModalTest, TheModalFollowsTheTopDialogAndGoesWithTheLast)
{
    const std::string none, first = "first", second = "second";
    auto lower = NativeDialogs::ShowAlertAsync(none, first, {"OK"});
    auto upper = NativeDialogs::ShowConfirmAsync("Sure?", second, "Yes", "No");
    // Two dialogs are open but there is one modal, and it shows the newer.
    EXPECT_THAT(TextsOf(NativeDialogs::Desktop().Modal()), IsSupersetOf({"Sure?", "second", "Yes", "No"}));

    // A tap on the drawn "yes" answers the top dialog; the one beneath shows next.
    TapPart("Panel/Button 0");
    Step(3);
    ASSERT_TRUE(upper.IsCompletedSuccessfully());
    EXPECT_TRUE(upper.Result());
    EXPECT_THAT(TextsOf(NativeDialogs::Desktop().Modal()), IsSupersetOf({"first", "OK"}));
    // The dialog shown before had both a title and a second button, so this also proves that no
    // parts of it linger in the modal.
    EXPECT_EQ(Part("Panel/Title"), nullptr) << "no title, no title text";
    EXPECT_EQ(Part("Panel/Button 1"), nullptr);
    EXPECT_FALSE(lower.IsCompleted());

    TapPart("Panel/Button 0");
    Step(3);
    ASSERT_TRUE(lower.IsCompletedSuccessfully());
    EXPECT_EQ(lower.Result(), 0);
    EXPECT_EQ(NativeDialogs::Desktop().Modal(), nullptr);
    // Searches the scene by name as well, since a null Modal() alone would not show that the drawn
    // objects are gone.
    EXPECT_EQ(SceneObject::Find(NativeDialogModal::kRootName), nullptr);
    auto frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_TRUE(Near(frame->Texel(5, 5), Color32(255, 255, 255))) << "no backdrop any more";
    EXPECT_TRUE(Near(frame->Texel(160, 120), Color32(255, 255, 255)));

    // A date picker shows its date as it changes; Return closes it.
    auto picked = NativeDialogs::PickDateAsync({2024, 2, 29}, "de_DE");
    // The date is written year first even though the locale passed is "de_DE".
    EXPECT_THAT(TextsOf(NativeDialogs::Desktop().Modal()), IsSupersetOf({"2024-02-29", "Press Return to close"}));
    ASSERT_TRUE(NativeDialogs::ChangeDate({2024, 3, 1}));
    // Read without a Step in between: the text has to follow ChangeDate at once.
    EXPECT_THAT(TextsOf(NativeDialogs::Desktop().Modal()), IsSupersetOf({"2024-03-01"}));
    InputSimulator::KeyPress(KeyCode::Return);
    Step(3);
    ASSERT_TRUE(picked.IsCompletedSuccessfully());
    // The task yields the date shown at closing, not the one the picker opened with.
    EXPECT_EQ(picked.Result(), (Date{2024, 3, 1}));
    EXPECT_EQ(NativeDialogs::Desktop().Modal(), nullptr);
}

} // namespace
