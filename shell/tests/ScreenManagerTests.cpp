/*
 * Builds small sets of screens under one ScreenManager and checks how requests turn into the
 * current screen, the breadcrumb history, visibility, input and focus. Screens and their settings
 * are put in place while the root is inactive; Start() then activates it, and requests made after
 * that are only recorded until a tick of 0.1 s of real time applies them. That is why the tests
 * follow a request with Tick() before looking at the result, and add further steps where an
 * animation or a focus change has to finish. The closing test covers the id counter and the
 * service locator, which need no running engine.
 */
#include "shell/screens/BaseScreen.h"
#include "shell/tests/FrameStep.h"
#include "shell/screens/CancelTrigger.h"
#include "shell/screens/FadeScreen.h"
#include "shell/screens/Popup.h"
#include "shell/screens/ScreenManager.h"
#include "shell/screens/ServiceLocator.h"
#include "shell/screens/SimpleTweenScreen.h"
#include "shell/screens/SlideScreen.h"
#include "shell/screens/SlideScreenAnimation.h"
#include "shell/screens/UniqueID.h"
#include "shell/screens/WelcomeFadeScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

using namespace Velmora::ScreenMgr;
using Layer = ScreenManager::LayerPriority;

namespace {

using Velmora::shell_tests::kDt;

// A plain screen that counts its in-animations.
class CountingScreen : public BaseScreen {
public:
    int ins = 0;
    int outs = 0;
    // The override only observes. The base call has to stay so that the screen still goes through
    // BaseScreen's own handling.
    void OnAnimationIn() override
    {
        ++ins;
        BaseScreen::OnAnimationIn();
    }
    void OnAnimationOut() override
    {
        ++outs;
        BaseScreen::OnAnimationOut();
    }
};

// Supplies a manager on an inactive root, so each test can finish its set of screens before
// anything starts.
class ScreenManagerTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = engine::SceneObject::CreateWith<engine::RectTransform>("Screens");
        root->SetActive(false);
        manager = root->AddComponent<ScreenManager>();
    }
    // Puts a screen directly under the root, where the manager finds it. The object's name doubles
    // as the key for requests made by string, such as Show("A"). Layer and hideCurrent are set on
    // the component before Start(), so the manager sees them from the beginning.
    template <class T = CountingScreen>
    T* AddScreen(const std::string& name, Layer layer = Layer::Normal, bool hideCurrent = true)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, root->GetTransform());
        obj->AddComponent<engine::CanvasGroup>();
        auto* screen = obj->AddComponent<T>();
        screen->layerPriority = layer;
        screen->hideCurrent = hideCurrent;
        return screen;
    }
    // Call this after the screens and fields are set up, since activating the root is what starts
    // the manager.
    void Start() { root->SetActive(true); }
    // One tick of the manager: 0.1 s of real time.
    void Tick() { Step(2, kDt); }
    // Lists the history from the bottom up, so the current screen's name comes last. An entry
    // without a screen shows as "-" and keeps its place.
    std::vector<std::string> Crumbs() const
    {
        std::vector<std::string> out;
        for (auto& entry : manager->Breadcrumbs()) out.push_back(entry.screen ? entry.screen->GetSceneObject()->Name() : "-");
        return out;
    }
    static bool HasInput(BaseScreen* s) { return s->canvasGroup->BlocksRaycasts(); }

    engine::SceneObject* root = nullptr;
    ScreenManager* manager = nullptr;
};

TEST_F(ScreenManagerTest, RequestsWaitForTheRealTimeTickAndASecondShowIsDropped)
{
    auto* a = AddScreen("A");
    auto* b = AddScreen("B");
    Start();
    EXPECT_FALSE(a->GetSceneObject()->ActiveSelf()) << "screens start hidden";
    // With scaled time frozen, a tick that counted game time would never come and the checks after
    // the second step would fail.
    engine::Time::SetTimeScale(0); // the tick runs on real time
    manager->Show(a);
    manager->Show(b);
    EXPECT_EQ(manager->Current(), nullptr) << "a request only records what is wanted";
    // One step is 0.05 s, half a tick, so the request must still be waiting; the second step
    // completes the 0.1 s.
    Step(1, kDt);
    EXPECT_EQ(manager->Current(), nullptr);
    Step(1, kDt);
    EXPECT_EQ(manager->Current(), a);
    EXPECT_EQ(Crumbs(), (std::vector<std::string>{"A"})) << "B came while a change was pending";
    EXPECT_TRUE(a->isVisible);
    EXPECT_TRUE(a->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(HasInput(a));

    manager->Show(a);
    EXPECT_FALSE(manager->IsChangePending()) << "the screen on top already";
    // The third argument forces the request into the queue even while another change is pending,
    // where the plain Show(b) above was dropped.
    manager->ShowScreen(b, {}, true);
    auto* c = manager->ShowScreen(std::string("A"), std::any(), true);
    EXPECT_EQ(c, a);
    Tick();
    // The same screen may stand in the history more than once; A is here both as the first entry
    // and as the current one.
    EXPECT_EQ(Crumbs(), (std::vector<std::string>{"A", "B", "A"})) << "forced shows are all queued";
    EXPECT_EQ(manager->Current(), a);
}

TEST_F(ScreenManagerTest, ForcedShowsInOneTickEndOnTheLast)
{
    auto* a = AddScreen("A");
    auto* b = AddScreen("B");
    Start();
    manager->ShowScreen(a, {}, true);
    manager->ShowScreen(b, std::string("hello"), true);
    Tick();
    EXPECT_EQ(manager->Current(), b);
    // any_cast needs the exact stored type. The payload was passed as a std::string; a bare
    // literal would be held as a const char* and make this cast throw.
    EXPECT_EQ(std::any_cast<std::string>(b->transitionData), "hello");
    // A was pushed and covered within the same tick, so it is never initialized on its way into
    // the history.
    EXPECT_FALSE(a->isInit) << "A never became current";
}

TEST_F(ScreenManagerTest, ALowerScreenWaitsBelowAPopupUntilThePopupGoes)
{
    auto* normal = AddScreen("Normal");
    auto* popup = AddScreen("Popup", Layer::Popup);
    Start();
    manager->Show(popup);
    Tick();
    ASSERT_EQ(manager->Current(), popup);
    // The normal screen has the lower layer, so it is filed beneath the popup at once and the
    // current screen does not change. Hiding the popup later reveals it without another Show.
    manager->Show(normal);
    EXPECT_FALSE(manager->IsChangePending()) << "nothing to switch";
    Tick();
    EXPECT_EQ(manager->Current(), popup);
    EXPECT_EQ(Crumbs(), (std::vector<std::string>{"Normal", "Popup"}));
    manager->Hide();
    Tick();
    EXPECT_EQ(manager->Current(), normal);
    EXPECT_FALSE(popup->isVisible);
    EXPECT_FALSE(popup->GetSceneObject()->ActiveSelf());
}

TEST_F(ScreenManagerTest, APopupThatKeepsTheScreenBelowTakesOnlyItsInput)
{
    auto* normal = AddScreen("Normal");
    // The false is hideCurrent: this popup leaves the screen below on display.
    auto* popup = AddScreen("Popup", Layer::Popup, false);
    auto* events = engine::SceneObject::Create("EventSystem");
    // Focus checks need an event system in the scene; the fixture does not create one.
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    auto* buttonObject = engine::SceneObject::CreateWith<engine::RectTransform>("Ok", normal->GetTransform());
    buttonObject->AddComponent<engine::Button>();
    Start();
    manager->Show(normal);
    Tick();
    Step(2, kDt);
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedSceneObject(), buttonObject) << "the first control has focus";

    manager->Show(popup);
    Tick();
    Step(2, kDt);
    EXPECT_EQ(manager->Current(), popup);
    EXPECT_TRUE(normal->isVisible) << "the screen below stays visible";
    EXPECT_TRUE(normal->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(HasInput(normal)) << "but without input";
    EXPECT_EQ(normal->selectedObject.Get(), buttonObject) << "its selection is remembered";

    manager->Hide();
    Tick();
    Step(2, kDt);
    EXPECT_EQ(manager->Current(), normal);
    EXPECT_TRUE(HasInput(normal));
    // The screen never went out of view, so it gets its input and selection back without being
    // animated in again. A screen that was really hidden plays it again, as the HideAndShow test
    // shows.
    EXPECT_EQ(normal->ins, 1) << "no second in-animation";
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedSceneObject(), buttonObject);
}

TEST_F(ScreenManagerTest, HideAllAndShowTheCurrentScreenKeepsOnlyIt)
{
    auto* a = AddScreen("A");
    auto* x = AddScreen("X");
    Start();
    // Forcing both shows gives the history two entries, A below X, so there is something to drop
    // beneath the current screen.
    manager->ShowScreen(a, {}, true);
    manager->ShowScreen(x, {}, true);
    Tick();
    ASSERT_EQ(manager->Current(), x);
    manager->HideAllAndShow(std::string("X"));
    Tick();
    EXPECT_EQ(manager->Current(), x);
    EXPECT_EQ(Crumbs(), (std::vector<std::string>{"X"}));
    EXPECT_TRUE(x->isVisible);
    // X was already on top, so it must stay as it is while A is removed, not leave and come back.
    EXPECT_EQ(static_cast<CountingScreen*>(x)->outs, 0);
}

TEST_F(ScreenManagerTest, HideAndShowKeepsTheHistory)
{
    auto* a = AddScreen("A");
    auto* b = AddScreen("B");
    auto* x = AddScreen("X");
    Start();
    // The shows are separated by ticks because an unforced Show during a pending change is
    // dropped.
    manager->Show(a);
    Tick();
    manager->Show(b);
    Tick();
    // Replaces the top entry only: A, B becomes A, X. The 7 travels along as the new screen's
    // transitionData.
    manager->HideAndShow(x, 7);
    Tick();
    EXPECT_EQ(manager->Current(), x);
    EXPECT_EQ(std::any_cast<int>(x->transitionData), 7);
    EXPECT_EQ(Crumbs(), (std::vector<std::string>{"A", "X"})) << "only the screen it replaced left the history";
    EXPECT_FALSE(b->isVisible);
    EXPECT_FALSE(a->isVisible);
    manager->Hide();
    Tick();
    EXPECT_EQ(manager->Current(), a);
    EXPECT_EQ(a->ins, 2) << "the entry below plays its in-animation again";
    EXPECT_EQ(Crumbs(), (std::vector<std::string>{"A"}));
}

TEST_F(ScreenManagerTest, UnknownNamesAndMissingScreensFailWithTheirMessages)
{
    AddScreen("A");
    Start();
    // Pairs a failing call with the exact text it must throw. HideShowWelcome reports under
    // HideAllAndShow's name, with 'Welcome' as the missing screen.
    struct Case {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { manager->Show(std::string("Nope")); }, "ScreenManager: Show failed. Screen with name 'Nope' does not exist."},
        {[&] { manager->HideAllAndShow(std::string("Nope")); },
         "ScreenManager: HideAllAndShow failed. Screen with name 'Nope' does not exist."},
        {[&] { manager->HideShowWelcome(); },
         "ScreenManager: HideAllAndShow failed. Screen with name 'Welcome' does not exist."},
        {[&] { manager->ShowScreen(static_cast<BaseScreen*>(nullptr), {}, false); },
         "ScreenManager: Show(BaseScreen) failed, screen is Null."},
    };
    for (auto& c : cases) {
        // Only std::out_of_range is caught; a different exception leaves the loop and fails the
        // test.
        try {
            c.call();
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A failed request must leave nothing behind, neither a history entry nor a pending change.
    EXPECT_TRUE(manager->Breadcrumbs().empty());
    EXPECT_FALSE(manager->IsChangePending());
}

TEST_F(ScreenManagerTest, TheDefaultScreenShowsAtStartAndAHideDuringAnOutAnimationIsIgnored)
{
    auto* home = AddScreen<Popup>("Home");
    auto body = engine::SceneObject::CreateWith<engine::RectTransform>("Shade", home->GetTransform());
    (void)body;
    engine::SceneObject::CreateWith<engine::RectTransform>("Body", home->GetTransform());
    auto* label = engine::SceneObject::CreateWith<engine::RectTransform>("Label", home->GetTransform())
                      ->AddComponent<engine::Text>();
    home->textMessage = label;
    home->Message = "Hi";
    // Nothing calls Show before the first check: the default screen has to come up from Start()
    // and one tick.
    manager->defaultScreen = home;
    Start();
    Tick();
    EXPECT_EQ(manager->Current(), home);
    EXPECT_EQ(label->GetText(), "Hi");
    EXPECT_TRUE(home->isTransitioningIn) << "the pop-up grows for 0.5 s";
    // Waits for the growing to end, for at most 40 steps or 2 s, so the Hide below meets a screen
    // at rest.
    StepUntil([&] { return !home->isTransitioningIn; }, 40, kDt);
    EXPECT_TRUE(home->GetSceneObject()->ActiveSelf());

    manager->Hide();
    Tick();
    // The manager gives up the current screen as soon as the hide is applied, although the
    // shrinking is still on view.
    EXPECT_EQ(manager->Current(), nullptr);
    EXPECT_TRUE(home->IsTransitioning()) << "shrinking away";
    manager->Show(home);
    Tick();
    EXPECT_EQ(manager->Current(), nullptr) << "a screen still leaving is not shown again yet";
    // No second Show is made. The request from above is kept and carried out once the
    // out-animation has ended.
    StepUntil([&] { return manager->Current() == home; }, 40, kDt);
    EXPECT_EQ(manager->Current(), home);
}

TEST_F(ScreenManagerTest, AScreenThatShrankAwayComesBackAtItsRestingSize)
{
    auto* a = AddScreen<SimpleTweenScreen>("A");
    auto* b = AddScreen("B");
    // A resting scale other than 1 exposes an animation that grows to a fixed full size.
    a->GetTransform()->SetLocalScale({0.8f, 0.8f, 1});
    Start();
    // The second round matters most: it starts after the screen has shrunk away, so a resting size
    // read at that moment would be wrong.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        manager->Show(a);
        Tick();
        StepUntil([&] { return !a->isTransitioningIn; }, 40, kDt);
        EXPECT_NEAR(a->GetTransform()->LocalScale().x, 0.8f, 1e-4f);
        manager->Show(b);
        Tick();
        manager->Hide(); // b away again, a is hidden behind it
        Tick();
        manager->HideAll();
        Tick();
        // The out-animation must be over before the next round shows the screen again, as a screen
        // still leaving is held back.
        StepUntil([&] { return !a->isTransitioningOut; }, 40, kDt);
    }
}

TEST_F(ScreenManagerTest, ABackStepSlidesTheOtherWayOnce)
{
    auto* rootRect = static_cast<engine::RectTransform*>(root->GetTransform());
    // The root and the slides share a size of 1000 by 600, so a slide covers the root exactly at x
    // = 0.
    rootRect->SetSizeDelta({1000, 600});
    auto makeSlide = [&](const std::string& name) {
        auto* s = AddScreen<SlideScreen>(name);
        auto* rect = static_cast<engine::RectTransform*>(s->GetTransform());
        rect->SetSizeDelta({1000, 600});
        s->_screenTransform = rect;
        return s;
    };
    auto* first = makeSlide("First");
    auto* second = makeSlide("Second");
    Start();
    manager->Show(first);
    Tick();
    Step(10, kDt);
    // Reads the horizontal offset: 0 is at rest, positive is to the right, negative to the left.
    auto x = [](SlideScreen* s) { return s->_screenTransform->AnchoredPosition().x; };

    manager->Show(second);
    Tick();
    EXPECT_GT(x(second), 0) << "forward: in from the right";
    Step(10, kDt);
    EXPECT_NEAR(x(second), 0, 1e-3f);
    manager->Hide();
    // Hide only recorded its request, so the flag is still set in time for the tick that starts
    // the slides.
    SlideScreenAnimation::SetBackClicked();
    Tick();
    Step(1, kDt);
    EXPECT_GT(x(second), 0) << "back: the leaving screen goes right";
    EXPECT_LT(x(first), 0) << "and the one coming back enters from the left";
    Step(10, kDt);
    // The flag is static and so shared by all slides. Left set, it would send the next forward
    // step the wrong way, which the last show checks.
    EXPECT_FALSE(SlideScreenAnimation::IsBackClicked()) << "cleared when the out-slide ended";

    manager->Show(second);
    Tick();
    EXPECT_GT(x(second), 0) << "the next forward step slides the usual way";
}

TEST_F(ScreenManagerTest, TheWelcomeScreenFadesTheFirstTimeAndSlidesAfter)
{
    auto* curtain = engine::SceneObject::CreateWith<engine::RectTransform>("Curtain")->AddComponent<engine::CanvasGroup>();
    // The curtain starts clear, so any alpha above 0 later comes from the fade.
    curtain->SetAlpha(0);
    auto* welcome = AddScreen<WelcomeFadeScreen>("Welcome");
    auto* other = AddScreen("Other");
    welcome->fadeImage = curtain;
    auto* rect = static_cast<engine::RectTransform*>(welcome->GetTransform());
    rect->SetSizeDelta({800, 600});
    welcome->_screenTransform = rect;
    Start();
    manager->HideShowWelcome();
    Tick();
    Step(2, kDt);
    EXPECT_GT(curtain->Alpha(), 0) << "the first showing fades";
    // The first showing must use the fade alone, with the screen already at its resting place.
    EXPECT_NEAR(rect->AnchoredPosition().x, 0, 1e-3f);
    StepUntil([&] { return !welcome->isTransitioningIn; }, 40, kDt);
    // The in-transition can end before the curtain is clear again, so another 0.5 s is allowed.
    Step(10, kDt);
    EXPECT_NEAR(curtain->Alpha(), 0, 1e-3f) << "the curtain clears again";

    // Another screen has to take over first, so that the next call is a real second showing of the
    // welcome screen.
    manager->Show(other);
    Tick();
    Step(10, kDt);
    manager->HideShowWelcome();
    Tick();
    EXPECT_GT(rect->AnchoredPosition().x, 0) << "later showings slide";
    EXPECT_NEAR(curtain->Alpha(), 0, 1e-3f);
}

TEST_F(ScreenManagerTest, CancelSelectsTheCancelButtonThenPressesIt)
{
    auto* events = engine::SceneObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    auto* screen = AddScreen("Dialog");
    auto* back = engine::SceneObject::CreateWith<engine::RectTransform>("Back", screen->GetTransform());
    auto* button = back->AddComponent<engine::Button>();
    int presses = 0;
    button->OnClick().AddListener([&] { ++presses; });
    auto* trigger = engine::SceneObject::CreateWith<engine::RectTransform>("Field", screen->GetTransform())
                        ->AddComponent<CancelTrigger>();
    screen->cancelSelection = button;
    Start();
    manager->Show(screen);
    Tick();
    Step(2, kDt);
    // Showing a screen focuses its first control, so the selection is cleared to make the first
    // cancel start with nothing selected.
    engine::EventSystem::Current()->SetSelectedSceneObject(nullptr);
    engine::BaseEventData data(engine::EventSystem::Current());
    // Calls the handler directly, without simulated key input. The first cancel moves focus to the
    // button; the second finds it focused and presses it.
    trigger->OnCancel(data);
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedSceneObject(), back);
    EXPECT_EQ(presses, 0);
    trigger->OnCancel(data);
    EXPECT_EQ(presses, 1);

    // With this set, a single cancel presses the button even though nothing is selected.
    manager->instantCancelButton = true;
    engine::EventSystem::Current()->SetSelectedSceneObject(nullptr);
    trigger->OnCancel(data);
    EXPECT_EQ(presses, 2) << "pressed at once";
    trigger->disableCancelHandler = true;
    trigger->OnCancel(data);
    EXPECT_EQ(presses, 2);
}

TEST_F(ScreenManagerTest, SwitchingTheManagerOffStopsItsTicks)
{
    auto* a = AddScreen("A");
    Start();
    manager->SetEnabled(false);
    manager->Show(a);
    // Six steps are 0.3 s, time for three ticks, yet nothing may be applied while the manager is
    // off.
    Step(6, kDt);
    EXPECT_EQ(manager->Current(), nullptr);
    manager->SetEnabled(true);
    // The request made while it was off was kept, so one tick after switching on is enough.
    Tick();
    EXPECT_EQ(manager->Current(), a);
    // The fixture never registers the manager, so finding it here shows that it registers itself.
    EXPECT_NE(ServiceLocator::Instance().Get<engine::Ref<ScreenManager>>(), nullptr);
}

TEST(ScreenRegistryTest, IdsAreUniqueAndTheLocatorIsOne)
{
    // Takes whatever number comes next as its base, since the counter may already have moved; only
    // the step of one is fixed.
    int first = UniqueID<CountingScreen>::NextUID();
    EXPECT_EQ(UniqueID<CountingScreen>::NextUID(), first + 1);
    ServiceLocator::Instance(); // the one instance exists from its first use on
    EXPECT_THROW(ServiceLocator second, std::logic_error);
    // EXPECT_THROW checks the type but not the text, so a second attempt is made to compare the
    // message.
    try {
        ServiceLocator another;
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "There can be only one instance of a the Services class. It is a singleton...");
    }
    auto& locator = ServiceLocator::Instance();
    // The second argument allows replacing an existing entry. The locator is shared by the whole
    // process, so true lets this first call succeed even if an int is already registered.
    locator.Register<int>(1, true);
    // With false, the int registered just above makes the call throw; the next one replaces it
    // with 3.
    EXPECT_THROW(locator.Register<int>(2, false), ServiceAlreadyRegisteredException);
    locator.Register<int>(3, true);
    EXPECT_EQ(*locator.Get<int>(), 3);
}

} // namespace
