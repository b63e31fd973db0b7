// The login scene's pieces on their own: the layout tags by screen shape, the devices pop-up's
// rows and choices, and the loading pop-up's half second.
#include "shell/layout/LoginScreenOrientationManager.h"
#include "shell/login/DevicesPopUp.h"
#include "shell/login/LoadingPopUp.h"
#include "shell/login/QuillfieldFixBetter.h"
#include "shell/login/UIViewDevice.h"
#include "shell/screens/ScreenManager.h"
#include "shell/startup/RegisterShell.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/Delay.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/media/UiModule.h"

#include <gtest/gtest.h>

using namespace Velmora;
using Velmora::Login::DevicesPopUp;
using Velmora::Login::LoadingPopUp;
using Velmora::Login::UIViewDevice;

namespace {

// The tag follows from the ratio of the sides. 1332x1000 is 1.332 and gives the tight tablet tag,
// 2048x1536 is 1.333 and gives the plain one, as does 1280x800 at 1.6. 2000x1200 at 1.67 is the
// standard tag and 1920x1080 at 1.78 the plain landscape one. 1536x2048 shows that the order of
// width and height doesn't matter.
TEST(LoginLayoutTags, TheScreensShapeNamesTheTag)
{
    using M = LoginScreenOrientationManager;
    struct Case {
        int w, h;
        const char* tag;
    };
    for (const Case& c : {Case{2048, 1536, "LandscapeTablet"}, Case{1024, 768, "LandscapeTablet"},
                          Case{1280, 800, "LandscapeTablet"}, Case{2000, 1200, "LandscapeStandart"},
                          Case{1920, 1080, "Landscape"}, Case{1332, 1000, "LandscapeTabletTight"},
                          Case{1536, 2048, "LandscapeTablet"}})
        EXPECT_EQ(M::LandscapeTagFor(c.w, c.h), c.tag) << c.w << "x" << c.h;
    // With 2 as the first argument the ratio decides: 2400 to 1080 is 2.22 and long, 2520 to 1080
    // is 2.33 and ultra long. Swapped sides give the same tag.
    EXPECT_EQ(M::PortraitTagFor(2, 2400, 1080), "PortraitLong");
    EXPECT_EQ(M::PortraitTagFor(2, 2520, 1080), "PortraitUltraLong");
    EXPECT_EQ(M::PortraitTagFor(2, 1080, 2400), "PortraitLong");
    // With 1 or 0 and these less stretched shapes the plain tag comes out.
    EXPECT_EQ(M::PortraitTagFor(1, 1920, 1080), "Portrait");
    EXPECT_EQ(M::PortraitTagFor(0, 1600, 1200), "Portrait");
}

// The phone tag flag set after a delay of game time, unless its token is cancelled first.
class LoginOrientationTagTest : public engine::test::EngineTest {};

// The delay is 1 second and each case is watched for 2. Cancelling at 0.5 stops the flag from
// being set, while cancelling at 1.5 comes too late and must not take it back.
TEST_F(LoginOrientationTagTest, TheDelayedPhoneTagWaitsItsDelayAndHonoursItsToken)
{
    struct Case {
        const char* name;
        float cancelAfter; // seconds; below 0: never
        bool set;
    };
    for (const Case& c : {Case{"not cancelled", -1.0f, true}, Case{"cancelled before the delay ends", 0.5f, false},
                          Case{"cancelled once set", 1.5f, true}}) {
        SCOPED_TRACE(c.name);
        auto* o = engine::SceneObject::CreateWith<engine::RectTransform>("Orientation");
        auto* manager = o->AddComponent<LoginScreenOrientationManager>();
        Step(1);
        engine::CancellationTokenSource source;
        manager->SetLandscapePhoneTagAsync(true, 1.0f, source.Token());
        const double start = engine::Time::TimeSinceStart();
        bool cancelled = false;
        while (engine::Time::TimeSinceStart() - start < 2.0) {
            // The cancelled flag makes the source fire once, on the first frame at or past the
            // chosen time.
            if (!cancelled && c.cancelAfter >= 0 && engine::Time::TimeSinceStart() - start >= c.cancelAfter) {
                source.Cancel();
                cancelled = true;
            }
            // Checking stops at 0.9, a little before the delay ends, so that the frame on which
            // the flag changes can't upset the test.
            if (engine::Time::TimeSinceStart() - start < 0.9) {
                EXPECT_FALSE(manager->IsLandscapePhoneTag()) << "before the delay";
            }
            Step(1);
        }
        EXPECT_EQ(manager->IsLandscapePhoneTag(), c.set);
        // The log line must be missing after an early cancel, which shows that the setter wasn't
        // run at all.
        EXPECT_EQ(log->Contains("[LoginScreenOrientationManager] set landscape phone tag: True"), c.set);
        engine::Object::Destroy(o);
        Step(1);
        // The log is shared by the cases; a line left from the first one would make the cancelled
        // case fail.
        log->Clear();
    }
}

class LoginPopUpsTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the registry is reached through the engine it
        // provides.
        EngineTest::SetUp();
        // Row templates are copied through the registered component types.
        engine::RegisterUi(engine->GetRegistry());
        RegisterShell(engine->GetRegistry());
    }

    static engine::RectTransform* Rect(engine::SceneObject* o) { return static_cast<engine::RectTransform*>(o->GetTransform()); }

    // Builds the smallest pop-up that can make rows: a list to hold them and a template row with a
    // name and a delete button. The template sits beside the list and not in it. lastActiveAt is
    // left empty in the template.
    DevicesPopUp* MakeDevicesPopUp()
    {
        auto* o = engine::SceneObject::CreateWith<engine::RectTransform>("DevicesPopUp");
        auto* list = engine::SceneObject::CreateWith<engine::RectTransform>("Devices", o->GetTransform());
        auto* row = engine::SceneObject::CreateWith<engine::RectTransform>("DeviceRow", o->GetTransform());
        auto* view = row->AddComponent<UIViewDevice>();
        view->name = engine::SceneObject::CreateWith<engine::RectTransform>("Name", row->GetTransform())
                         ->AddComponent<engine::Text>();
        view->buttonDelete = engine::SceneObject::CreateWith<engine::RectTransform>("Delete", row->GetTransform())
                                 ->AddComponent<engine::Button>();
        auto* popup = o->AddComponent<DevicesPopUp>();
        popup->devicesConteiner = list->GetTransform();
        popup->deviceBlueprint = view;
        return popup;
    }
    static Device MakeDevice(const std::string& id, std::int64_t lastActive)
    {
        Device d;
        d.uuid = id;
        d.name = "Tablet " + id;
        d.lastActiveAt = lastActive;
        return d;
    }
};

// DevicesPopUp reports the whole set of choices with every click, not just the latest one, and
// keeps it when Init is called again.
TEST_F(LoginPopUpsTest, ChosenDevicesAddUpForThePopUpsLife)
{
    // A time of 0 is the Unix epoch, hence the date in the expected text.
    EXPECT_EQ(DevicesPopUp::RowText(MakeDevice("a", 0)), "Tablet a\nLast Active:1970:01:01");
    auto* popup = MakeDevicesPopUp();
    std::vector<std::vector<std::string>> reported;
    popup->DevicesDeleted.Add([&](const std::vector<std::string>& ids) { reported.push_back(ids); });
    popup->Init({MakeDevice("a", 0), MakeDevice("b", 1'700'000'000'000), MakeDevice("c", 0)});
    Step(1);
    ASSERT_EQ(popup->Rows().size(), 3u);
    // Row 1 is "b": its row goes and the first report holds that id alone.
    popup->Rows()[1]->buttonDelete->OnClick().Invoke();
    Step(1);
    EXPECT_EQ(popup->Rows().size(), 2u);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], std::vector<std::string>{"b"});
    // A new sign-in attempt fills the rows again; the choices so far stay.
    popup->Init({MakeDevice("a", 0), MakeDevice("c", 0)});
    Step(1);
    // Row 0 of the refilled list is "a". The report is "b" and then "a", in the order of the
    // clicks, although "b" was chosen before the second Init.
    popup->Rows()[0]->buttonDelete->OnClick().Invoke();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1], (std::vector<std::string>{"b", "a"}));
}

engine::Task<bool> LoginTestDelayedTrue(float seconds)
{
    co_await engine::Tasks::Delay(seconds);
    co_return true;
}

// Throws after a frame, so the failure reaches the pop-up through the awaited task and not from
// the call that starts it.
engine::Task<bool> LoginTestFailing()
{
    co_await engine::Tasks::NextFrame();
    throw std::runtime_error("the operation failed");
}

// An operation of 0 seconds must take at least 0.5, and one of 2 seconds must end by 2.3. The half
// second is therefore a minimum that runs alongside the operation; added to it, the second case
// would take 2.5.
TEST_F(LoginPopUpsTest, TheLoadingPopUpStaysUpHalfASecondAndSurvivesAFailure)
{
    auto* root = engine::SceneObject::CreateWith<engine::RectTransform>("Screens");
    auto* popupObject = engine::SceneObject::CreateWith<engine::RectTransform>("LoadingPopUp", root->GetTransform());
    auto* popup = popupObject->AddComponent<LoadingPopUp>();
    // The pop-up is switched off before the manager is added, so it starts out hidden.
    popupObject->SetActive(false);
    auto* manager = root->AddComponent<ScreenMgr::ScreenManager>();
    popup->_screenManager = manager;
    Step(1);
    struct Case {
        float seconds;
        bool fails;
        double atLeast, atMost;
    };
    for (const Case& c : {Case{0.0f, false, 0.5, 0.8}, Case{2.0f, false, 2.0, 2.3}, Case{0.0f, true, 0.5, 0.8}}) {
        const double start = engine::Time::UnscaledTime();
        auto run = popup->RunWithLoading(c.fails ? LoginTestFailing() : LoginTestDelayedTrue(c.seconds));
        // The pop-up has to become the current screen within 60 steps, even when the operation has
        // nothing to wait for.
        EXPECT_TRUE(StepUntil([&] { return manager->Current() == popup; }, 60)) << "shown around the operation";
        ASSERT_TRUE(StepUntil([&] { return run.IsCompleted(); }, 600));
        const double took = engine::Time::UnscaledTime() - start;
        EXPECT_GE(took, c.atLeast);
        EXPECT_LE(took, c.atMost);
        // The exception doesn't pass through RunWithLoading: the caller gets false and the text
        // goes to the error log, which is checked after the loop.
        EXPECT_EQ(run.Result(), !c.fails) << "a failed operation yields false";
        EXPECT_NE(manager->Current(), popup);
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the operation failed"));
}

// The field behind the text: what pointer events reach it.
class PointerRecorder : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override { heard.push_back("down"); }
    void OnPointerUp(engine::PointerEventData&) override { heard.push_back("up"); }
    void OnPointerClick(engine::PointerEventData&) override { heard.push_back("click"); }
    const char* TypeName() const override { return "PointerRecorder"; }
    // The events in the order they came, so a test can compare the whole sequence.
    std::vector<std::string> heard;
};

class QuillfieldTest : public engine::test::EngineTest {};

// The text area covers the field with the same 400 by 100 box, so a tap on its middle lands on the
// text. The field behind must still hear the complete press, and the text must be drawn anew.
TEST_F(QuillfieldTest, ATapOnTheTextInsideAFieldReachesTheFieldAndRedrawsTheText)
{
    auto* events = engine::SceneObject::Create("EventSystem");
    // The event system, the input module and the canvas with its raycaster form the path that a
    // simulated tap takes to the components.
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    auto* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto place = [](engine::SceneObject* obj) {
        static_cast<engine::RectTransform*>(obj->GetTransform())
            ->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100});
    };
    auto* field = engine::SceneObject::CreateWith<engine::RectTransform>("Field", canvas->GetTransform());
    place(field);
    field->AddComponent<engine::Image>();
    auto* behind = field->AddComponent<PointerRecorder>();
    auto* area = engine::SceneObject::CreateWith<engine::RectTransform>("TextArea", field->GetTransform());
    place(area);
    auto* text = area->AddComponent<engine::Text>();
    text->SetText("mia@example.org");
    area->AddComponent<Login::QuillfieldFixBetter>();
    Step(2);

    // Read after two frames, so the drawing done at the start doesn't count as the redraw caused
    // by the tap.
    const auto drawn = text->Version();
    engine::Vector2 point;
    ASSERT_TRUE(engine::InputSimulator::ScreenPointOf(area, point));
    engine::InputSimulator::Tap(point);
    Step(3);
    // Comparing the whole list also catches an event that arrives twice or out of order.
    EXPECT_EQ(behind->heard, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_GT(text->Version(), drawn) << "the press redraws the text whole";
}


} // namespace
