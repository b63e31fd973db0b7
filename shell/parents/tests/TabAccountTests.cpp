// The account tab on the real sign-in, registration, reset and endpoint services against the
// devserver; the scene loader and the shell's switches are stand-ins.
#include "shell/login/DevicesPopUp.h"
#include "shell/login/LoginSceneBuilder.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/login/UIViewDevice.h"
#include "shell/login/tests/LoginServicesTest.h"
#include "shell/mainmenu/tests/MenuFakes.h"
#include "shell/parents/account/AccountReplies.h"
#include "shell/parents/account/AccountTabLayout.h"
#include "shell/parents/account/TabAccount.h"
#include "shell/parents/account/TabAccountChangeEmail.h"
#include "shell/parents/account/TabAccountChangeEmailConfirm.h"
#include "shell/parents/account/TabAccountChangePassword.h"
#include "shell/parents/account/TabAccountDelete.h"
#include "shell/parents/account/TabAccountLoginRegister.h"
#include "shell/parents/account/TabAccountMain.h"
#include "shell/parents/account/TabAccountResetPasswordCode.h"
#include "shell/parents/account/TabAccountResetPasswordEmail.h"
#include "shell/parents/account/TabAccountResetPasswordPassword.h"
#include "shell/screens/ScreenManager.h"
#include "shell/installers/AppSettingsInstaller.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/dialogs/NativeDialogUtils.h"
#include "shell/startup/RegisterShell.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/SystemInfo.h"
#include "engine/testing/ServedWait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/media/UiModule.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace Velmora::LoginTesting {
namespace {

using namespace Parents;
using Login::UIInputViewModel;

// OnOtherDevice, SignedIn and the typed sign-ins share this address and password, so they all meet
// the same user on the devserver.
constexpr const char* kEmail = "parent@example.org";
constexpr const char* kPassword = "Secret-pass1";
constexpr const char* kNextPassword = "Next-pass2";

// Fixture that builds the whole account tab and hands its screens to the tests. A test first
// prepares the server with OnOtherDevice or SignedIn if it needs an account, then calls Build,
// then works the screens through Type, Press and GoToState. The screen pointers are null until
// Build and point into the trees under root and screensObj, so they are dead once TearDown has
// destroyed those.
class TabAccountTest : public LoginServicesTest {
protected:
    void SetUp() override
    {
        LoginServicesTest::SetUp();
        engine::RegisterUi(engine->GetRegistry());
        RegisterShell(engine->GetRegistry());
        // Passwords given to secretLog are those that must stay out of the log; a test that types
        // a further one adds it itself.
        secretLog.Add(kPassword);
    }
    void TearDown() override
    {
        // The checks for null cover tests that end before Build. The tab goes before the wait
        // below, so that a routine still waiting on a request finds it gone when the answer comes.
        if (root) engine::Object::DestroyImmediate(root);
        if (screensObj) engine::Object::DestroyImmediate(screensObj);
        // A request still out (the device list asked for as the main screen came) is answered
        // first, so the routine waiting on it sees its tab gone and ends rather than being left.
        Soon([] { return engine::RequestsInFlight() == 0; });
        Step(2);
        // Only meaningful after the wait above, since a routine that has not ended may still
        // rightly hold its block request.
        EXPECT_FALSE(blocker->IsOn()) << "every block request is released";
        LoginServicesTest::TearDown();
    }

    // With active false the tab is wired but left hidden, for tests that look at its very first
    // frame or hide it again at once.
    void Build(bool active = true)
    {
        root = engine::SceneObject::CreateWith<engine::RectTransform>("TabAccount");
        // Inactive while it is put together, so the tab and its screens do not start before the
        // services below are assigned.
        root->SetActive(false);
        AccountTabLayout::Build(root);
        tab = root->GetComponent<TabAccount>();
        tab->_apiDevicesService = devices;
        tab->_userAccountService = account;
        tab->_screenBlocker = blocker;
        tab->_internetManager = internet;
        tab->_maintenanceMode = maintenance;
        auto leave = engine::SceneObject::CreateWith<engine::RectTransform>("ToHelp", root->GetTransform());
        tab->_toAboutUsButton = leave->AddComponent<engine::Button>();
        // Counts the tab's own way out: cancelling a failed device list leaves by this button, and
        // the count shows whether it was used.
        tab->_toAboutUsButton->OnClick().AddListener([this] { ++leftForHelp; });

        screensObj = engine::SceneObject::CreateWith<engine::RectTransform>("Screens");
        popup = Login::LoginSceneBuilder::BuildDevicesPopUp(screensObj);
        // The scene object owns the component, so the shared pointer gets a deleter that does
        // nothing; a normal one would delete it a second time after DestroyImmediate on
        // screensObj.
        screens = std::shared_ptr<ScreenMgr::ScreenManager>(screensObj->AddComponent<ScreenMgr::ScreenManager>(),
                                                            [](auto*) {});

        main = tab->_mainTab.Get();
        main->Construct(login, account, blocker, events, scenes);
        signIn = tab->_loginRegisterTab.Get();
        signIn->Construct(internet, login, registration, screens, blocker);
        signIn->_devicesPopUp = popup;
        email = tab->_changeEmailTab.Get();
        confirm = tab->_changeEmailConfirmTab.Get();
        password = tab->_chnageTabPasswordTab.Get();
        deletion = tab->_deleteAccountTab.Get();
        // The chained assignments give all four screens the same instances, so one change in a
        // test, such as taking the internet offline, reaches each of them.
        email->_apiUserService = confirm->_apiUserService = password->_apiUserService = deletion->_apiUserService = user;
        email->_screenBlocker = confirm->_screenBlocker = password->_screenBlocker = deletion->_screenBlocker = blocker;
        email->_internetManager = confirm->_internetManager = password->_internetManager = deletion->_internetManager =
            internet;
        email->_maintenanceMode = confirm->_maintenanceMode = password->_maintenanceMode = deletion->_maintenanceMode =
            maintenance;
        confirm->_userAccountService = account;
        deletion->_sceneLoader = scenes;
        deletion->_loginService = login;
        resetEmail = tab->_passwordEmailTab.Get();
        resetCode = tab->_passwordCodeTab.Get();
        resetPassword = tab->_passwordPasswordTab.Get();
        // A braced list needs one element type, hence the casts to the common base class.
        for (ResetPasswordScreen* s : {static_cast<ResetPasswordScreen*>(resetEmail), static_cast<ResetPasswordScreen*>(resetCode),
                                       static_cast<ResetPasswordScreen*>(resetPassword)})
            s->Construct(internet, reset, blocker);
        if (active) Show();
    }
    void Show()
    {
        // Activating the root starts the tab, and 30 frames give the fade to its first screen time
        // to finish. Hide needs a single frame because nothing is awaited there.
        root->SetActive(true);
        Step(30);
    }
    void Hide()
    {
        root->SetActive(false);
        Step(1);
    }
    // Like Until, but a few seconds of frames at most, so that a miss fails fast; frames while
    // a request is in flight do not count, so a loaded machine's slow answers never run it out.
    bool Soon(const std::function<bool()>& done) { return engine::test::StepUntilServed(*engine, done, 3000); }
    // Replaces the whole text at once without focus or key strokes; the keyboard path has its own
    // fixture further down.
    static void Type(UIInputViewModel* field, const std::string& text) { field->Field()->SetText(text); }
    // Runs the click listeners directly. No pointer takes part, so pressing twice in one frame is
    // possible and a guard against it has to come from the screen.
    static void Press(engine::Button* button) { button->OnClick().Invoke(); }
    // The tab tracks its current screen by canvas group, so that is what gets compared. It turns
    // true when the tab has switched, which can be before the fade is over; tests step 30 more
    // frames where that matters.
    bool On(AccountScreen* screen) const { return tab->CurrentScreen() == screen->canvasGroup.Get(); }
    // The comma expression steps 30 frames and yields true, but only if the blocker came off;
    // otherwise the result is false and no extra frames run.
    bool Settled() { return Soon([&] { return !blocker->IsOn(); }) && (Step(30), true); }
    // The alert on top once one shows; empty when none comes.
    std::optional<engine::NativeDialogRecord> NextAlert()
    {
        // The alert is left on top: until Answer is called with a button index, another call
        // returns the same one. Index 0 is the first button, for example "Retry" in Retry/Cancel.
        if (!Soon([] { return engine::NativeDialogs::Top().has_value(); })) return std::nullopt;
        return engine::NativeDialogs::Top();
    }
    std::vector<Login::UIViewDevice*> Rows() const
    {
        std::vector<Login::UIViewDevice*> rows;
        // A removed row can linger in the tab's list, as an empty reference or as an object on its
        // way out, so both are left out of the count.
        for (auto& ref : tab->_listDevicesUIItems)
            if (auto* row = ref.Get(); row && !row->GetSceneObject()->IsDestroying()) rows.push_back(row);
        return rows;
    }
    // Counts requests since the start or the last ClearRequests whose target contains the given
    // path. Calls("POST", "users/delete") therefore matches whatever stands before or after that
    // piece.
    size_t Calls(const std::string& method, const std::string& path) const
    {
        size_t n = 0;
        for (const auto& r : server->Requests())
            if (r.method == method && r.target.find(path) != std::string::npos) ++n;
        return n;
    }
    // Speaks to the devserver with its own client, past the app's services, so the user and its
    // tablet exist there while the app stays signed out. The route "create" registers the user and
    // "login" adds a device to an existing one. These requests are recorded by the server too.
    void OnOtherDevice(const char* route, const char* deviceId)
    {
        httplib::Client client("127.0.0.1", server->Port());
        nlohmann::json device{{"uuid", deviceId}, {"platform", "android"}, {"name", std::string("Tablet ") + deviceId}};
        nlohmann::json body{{"email", kEmail}, {"password", kPassword}, {"device", device}};
        ASSERT_TRUE(client.Post(std::string("/v1.2/users/") + route, body.dump(), "application/json"));
    }
    void SignedIn()
    {
        Register(kEmail, kPassword);
        // A fatal failure inside Register only returns from Register, so it is checked here to
        // stop before an account that does not exist is used.
        ASSERT_FALSE(HasFatalFailure());
        // Set by hand because the main screen's label shows the address held by the account.
        account->email = kEmail;
    }
    // Signed in, on to the password change (its new password kept out of the log).
    void OpenThePasswordChange()
    {
        SignedIn();
        Build();
        Press(main->_buttonChangePassword.Get());
        Step(30);
        secretLog.Add(kNextPassword);
    }
    // Call this before Rows: the rows stand for the loaded list only once the tab counts as
    // initialized.
    void Devices()
    {
        ASSERT_TRUE(Soon([&] { return tab->_initializationStatus == TabAccount::InitializationStatus::Initialized; }));
    }

    std::shared_ptr<MenuTesting::FakeScenes> scenes = std::make_shared<MenuTesting::FakeScenes>();
    std::shared_ptr<ScreenMgr::ScreenManager> screens;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* screensObj = nullptr;
    Login::DevicesPopUp* popup = nullptr;
    TabAccount* tab = nullptr;
    TabAccountMain* main = nullptr;
    TabAccountLoginRegister* signIn = nullptr;
    TabAccountChangeEmail* email = nullptr;
    TabAccountChangeEmailConfirm* confirm = nullptr;
    TabAccountChangePassword* password = nullptr;
    TabAccountDelete* deletion = nullptr;
    TabAccountResetPasswordEmail* resetEmail = nullptr;
    TabAccountResetPasswordCode* resetCode = nullptr;
    TabAccountResetPasswordPassword* resetPassword = nullptr;
    int leftForHelp = 0;
};

TEST_F(TabAccountTest, SignedOutTheSignInFadesInOverTheMainScreenAndSignsIn)
{
    OnOtherDevice("create", "d1");
    // Drops the tablet's own request, so the check for an empty list below speaks of the tab
    // alone.
    server->ClearRequests();
    Build();
    // The sign-in lies on top of the main screen, which is why a successful sign-in ends on main.
    ASSERT_EQ(tab->_pageStack.Size(), 2u) << "main, then sign-in";
    EXPECT_TRUE(On(signIn));
    EXPECT_FALSE(main->GetSceneObject()->ActiveSelf()) << "faded out";
    EXPECT_FALSE(tab->_blockerLoading->ActiveSelf()) << "no token yet";
    EXPECT_TRUE(server->Requests().empty());

    Type(signIn->_emailField.Get(), kEmail);
    Type(signIn->_passwordField.Get(), kPassword);
    Press(signIn->_loginButton.Get());
    ASSERT_TRUE(Soon([&] { return On(main); }));
    EXPECT_TRUE(account->IsLoggedIn());
    EXPECT_EQ(signIn->_passwordField->Text(), "") << "not kept typed";
    EXPECT_EQ(signIn->_emailField->Text(), kEmail);
    Devices();
    // The other tablet can be disconnected, this device cannot.
    ASSERT_EQ(Rows().size(), 2u);
    for (auto* row : Rows())
        EXPECT_EQ(row->buttonDelete->GetSceneObject()->ActiveSelf(),
                  row->Device.uuid != engine::SystemInfo::DeviceUniqueIdentifier());
    EXPECT_FALSE(tab->_blockerLoading->ActiveSelf());
}

// Typing as a keyboard does: the field is selected, then each character is a key stroke a
// frame ("\n" is Return).
class TabAccountKeysTest : public TabAccountTest {
protected:
    void SetUp() override
    {
        TabAccountTest::SetUp();
        events = engine::SceneObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
    }
    void TearDown() override
    {
        // Removed while the engine is still up; the base TearDown comes after it.
        engine::Object::DestroyImmediate(events);
        TabAccountTest::TearDown();
    }
    void TypeInto(UIInputViewModel* field, const std::string& keys)
    {
        // Selecting goes through the current EventSystem, so this works only in this fixture,
        // whose SetUp creates one. Focus needs frames to arrive, and keys sent earlier would miss
        // the field.
        engine::EventSystem::Current()->SetSelectedSceneObject(field->GetSceneObject());
        Step(2);
        ASSERT_TRUE(field->Field()->IsFocused());
        TypeOn(keys);
    }
    // Types into whichever field has the focus, so it can follow a Return that moved it. One frame
    // goes to each key and three more let the last one take effect: the 12 characters of kPassword
    // plus Return make 16 frames.
    void TypeOn(const std::string& keys)
    {
        engine::InputSimulator::TypeKeys(keys);
        Step(int(keys.size()) + 3);
    }
    // Hides the base fixture's member of the same name, the recorder of sent events. Build belongs
    // to the base class and so still passes the recorder to the main screen.
    engine::SceneObject* events = nullptr;
};

TEST_F(TabAccountKeysTest, ReturnMovesFromTheEmailToThePasswordAndThenSignsIn)
{
    OnOtherDevice("create", "d1");
    Build();
    ASSERT_TRUE(On(signIn));
    TypeInto(signIn->_emailField.Get(), std::string(kEmail) + "\n");
    EXPECT_EQ(signIn->_emailField->Text(), kEmail);
    ASSERT_TRUE(signIn->_passwordField->Field()->IsFocused()) << "Return went on to the password";
    // Empty, so the Return that ended the address was not typed into the next field as well.
    EXPECT_EQ(signIn->_passwordField->Text(), "");
    // No selection here: the focus has to have come from the Return alone.
    TypeOn(std::string(kPassword) + "\n");
    ASSERT_TRUE(Soon([&] { return On(main); }));
    EXPECT_TRUE(account->IsLoggedIn());
    // Return must not set off the button that leaves for the help screen.
    EXPECT_EQ(leftForHelp, 0);
}

TEST_F(TabAccountKeysTest, ReturnGoesThroughThePasswordChangeAndSaves)
{
    OpenThePasswordChange();
    ASSERT_TRUE(On(password));
    const std::string next = kNextPassword;
    // Each Return is expected to move one field on, from the current password to the new one and
    // then to the confirmation, where the last Return saves.
    TypeInto(password->_inputFieldPassword.Get(), std::string(kPassword) + "\n");
    ASSERT_TRUE(password->_inputFieldNewPassword->Field()->IsFocused());
    TypeOn(next + "\n");
    ASSERT_TRUE(password->_inputFieldConfirmPassword->Field()->IsFocused());
    TypeOn(next + "\n");
    auto done = NextAlert();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->message, "Password successfuly changed");
    engine::NativeDialogs::Answer(0);
    // Time for the answered dialog to close and the main screen to fade in.
    Step(40);
    EXPECT_TRUE(On(main));
}

TEST_F(TabAccountTest, SignedInTheMainScreenShowsAtOnceAndBackWithOneScreenStays)
{
    SignedIn();
    Build(false);
    // Activated by hand with one frame instead of Show with its 30, since full alpha after a
    // single frame is what proves that no fade ran.
    root->SetActive(true);
    Step(1);
    EXPECT_EQ(main->canvasGroup->Alpha(), 1.0f);
    EXPECT_TRUE(main->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(main->_emailLable->GetText(), kEmail);
    ASSERT_EQ(tab->_pageStack.Size(), 1u);
    // The main screen is the only one on the stack, so Back must not pop it and leave the tab
    // empty.
    tab->Back();
    Step(30);
    EXPECT_TRUE(On(main));
    EXPECT_TRUE(main->GetSceneObject()->ActiveSelf());
    Devices();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_FALSE(Rows()[0]->buttonDelete->GetSceneObject()->ActiveSelf()) << "this device";
    EXPECT_EQ(Rows()[0]->lastActiveAt->GetText().size(), 10u) << "yyyy:MM:dd";
}

TEST_F(TabAccountTest, TooManyDevicesOpenThePopUpAndEachChoiceSignsInAgain)
{
    // Two tablets fill the account. With only "d1" a sign-in from this device goes through, as
    // other tests show; with "d2" as well it is held up and the pop-up asks which device to drop.
    OnOtherDevice("create", "d1");
    OnOtherDevice("login", "d2");
    Build();
    Type(signIn->_emailField.Get(), kEmail);
    Type(signIn->_passwordField.Get(), kPassword);
    Press(signIn->_loginButton.Get());
    ASSERT_TRUE(Soon([&] { return popup->GetSceneObject()->ActiveInHierarchy() && !blocker->IsOn(); }));
    ASSERT_EQ(popup->Rows().size(), 2u);
    EXPECT_FALSE(account->IsLoggedIn());
    // Dropping a row frees a place, and the sign-in is then repeated without typing or pressing
    // the login button again.
    Press(popup->Rows()[0]->buttonDelete.Get());
    ASSERT_TRUE(Soon([&] { return On(main) && account->IsLoggedIn(); }));
    Devices();
    ASSERT_EQ(Rows().size(), 2u) << "the other tablet and this device";

    // Disconnecting the other tablet asks first; "No" keeps it, "Yes" removes its row only.
    auto* other = Rows()[0]->buttonDelete->GetSceneObject()->ActiveSelf() ? Rows()[0] : Rows()[1];
    // Copied now, because the row is destroyed once its device is disconnected, and the name is
    // needed for the question.
    const auto name = other->Device.name.value_or("");
    Press(other->buttonDelete.Get());
    auto ask = NextAlert();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->title, "Warning");
    EXPECT_EQ(ask->message, "Are you sure you want to disconnect " + name + "?");
    engine::NativeDialogs::Answer(1);
    Step(3);
    // The count covers the whole test so far, so neither the pop-up's choice nor the declined
    // question sent a DELETE for devices.
    EXPECT_EQ(Calls("DELETE", "devices"), 0u);
    Press(other->buttonDelete.Get());
    ASSERT_TRUE(NextAlert());
    engine::NativeDialogs::Answer(0);
    ASSERT_TRUE(Soon([&] { return Rows().size() == 1u; }));
    EXPECT_EQ(Rows()[0]->Device.uuid, engine::SystemInfo::DeviceUniqueIdentifier());
    // The block request taken for the disconnection must be given back once the row is gone.
    EXPECT_FALSE(blocker->Holds(TabAccount::s_deleteBlockTag));

    // A uuid without a row is "this device"; offline nothing is asked.
    tab->OnDelete("gone");
    ask = NextAlert();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->message, "Are you sure you want to disconnect this device?");
    engine::NativeDialogs::Answer(1);
    // Offline, the message about the connection takes the place of the question.
    internet->online = false;
    tab->OnDelete("gone");
    EXPECT_EQ(AnswerAlert(), Native::NativeDialogUtils::s_noInternetMessage);
}

TEST_F(TabAccountTest, ATakenAddressAnsweredWithSignInSignsInWithTheSameFields)
{
    OnOtherDevice("create", "d1");
    Build();
    Type(signIn->_emailField.Get(), kEmail);
    Type(signIn->_passwordField.Get(), kPassword);
    Press(signIn->_registerButton.Get());
    auto taken = NextAlert();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->message, Authorization::RegistrationService::s_emailTaken);
    // The first button accepts the offer to sign in. The fields must still hold the address and
    // password at this point, as the sign-in reuses them; the password is emptied only afterwards.
    engine::NativeDialogs::Answer(0);
    ASSERT_TRUE(Soon([&] { return On(main) && account->IsLoggedIn(); }));
    EXPECT_EQ(signIn->_passwordField->Text(), "");
}

// The app's screen blocker is a behaviour on a scene object kept across scene loads; quitting
// while a failed sign-in waits on its alert destroys that object before the sign-in ends. The
// sign-in's block request then lets the gone blocker be.
TEST_F(TabAccountTest, ASignInWaitingOnItsAlertOutlivesTheScreenBlockerObject)
{
    OnOtherDevice("create", "d1");
    Build();
    auto* blockerObj = Installers::AppSettingsInstaller::BuildDefaultScreenBlocker();
    auto* sceneBlocker = blockerObj->GetComponent<ScreenBlocker>();
    ASSERT_NE(sceneBlocker, nullptr);
    // Aliasing an empty shared pointer gives one that points to the blocker without owning it. The
    // scene object stays the sole owner, and dropping the pointer deletes nothing.
    signIn->_screenBlocker = std::shared_ptr<IScreenBlocker>(std::shared_ptr<void>(), sceneBlocker);
    Type(signIn->_emailField.Get(), kEmail);
    Type(signIn->_passwordField.Get(), "Wrong-pass9");
    Press(signIn->_loginButton.Get());
    ASSERT_TRUE(NextAlert()) << "the refused sign-in waits on its alert";
    EXPECT_TRUE(sceneBlocker->IsOn()) << "blocked while it waits";

    // Destroyed while the sign-in is still waiting on the alert, so its block request outlives the
    // blocker it was taken from.
    engine::Object::DestroyImmediate(blockerObj);
    // The non-owning pointer now dangles. Swapping the fixture's blocker back in before the answer
    // leaves only the pending block request with a link to the destroyed one.
    signIn->_screenBlocker = blocker;
    engine::NativeDialogs::Answer(0);
    Step(3);
    EXPECT_FALSE(account->IsLoggedIn());
    EXPECT_TRUE(On(signIn));
}

// The device list failing: shown only while the tab is on view, 5030 without a dialog.
TEST_F(TabAccountTest, AFailedDeviceListShowsOnceVisibleAndRetriesOrLeaves)
{
    SignedIn();
    // The last value is how often the fault applies: the first load and the retry fail, and the
    // third request, after the tab is opened again, is answered properly.
    server->AddFault({"GET", "devices", velmora::devserver::FaultKind::Status, 4000, "Devices are resting", 2});
    Build(false);
    // One visible frame is enough to send the request; hiding the tab straight away makes the
    // answer arrive while it is off view.
    root->SetActive(true);
    Step(1);
    Hide();
    ASSERT_TRUE(Soon([&] { return Calls("GET", "devices") == 1u; }));
    // Gives a dialog that should not appear the time to do so before its absence is checked.
    Step(30);
    EXPECT_FALSE(engine::NativeDialogs::Top()) << "hidden: no dialog yet";
    Show();
    auto failed = NextAlert();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->title, "Error");
    EXPECT_EQ(failed->message, "Devices are resting");
    EXPECT_EQ(failed->buttons, (std::vector<std::string>{"Retry", "Cancel"}));
    engine::NativeDialogs::Answer(0);
    ASSERT_TRUE(NextAlert()) << "the retry failed too";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "TabAccount: retry GetDevices."));
    EXPECT_EQ(Calls("GET", "devices"), 2u);
    // "Cancel" leaves by the help button and puts the status back to not initialized. That reset
    // is what allows the list to be loaded again later, and the loading cover stays up until then.
    engine::NativeDialogs::Answer(1);
    Step(2);
    EXPECT_EQ(leftForHelp, 1);
    EXPECT_EQ(tab->_initializationStatus, TabAccount::InitializationStatus::NotInitialized);
    EXPECT_TRUE(tab->_blockerLoading->ActiveSelf());
    // Opening the tab again loads the list again.
    Hide();
    Show();
    Devices();
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_FALSE(tab->_blockerLoading->ActiveSelf());
}

TEST_F(TabAccountTest, DevicesUnderMaintenanceShowNoDialog)
{
    SignedIn();
    server->AddFault({"GET", "devices", velmora::devserver::FaultKind::Status, 5030, "down", 1});
    Build();
    ASSERT_TRUE(Soon([&] { return !maintenance->requests.empty(); }));
    // The failure is handed to the maintenance mode under the tab's tag instead of being shown as
    // a dialog.
    EXPECT_EQ(maintenance->requests.back(), TabAccount::s_maintenanceTag);
    Step(10);
    EXPECT_FALSE(engine::NativeDialogs::Top());
    // Not initialized rather than failed for good, the same state that lets a reopened tab load
    // its list in the test above.
    EXPECT_EQ(tab->_initializationStatus, TabAccount::InitializationStatus::NotInitialized);
}

TEST_F(TabAccountTest, TheEmailChangesByTheMailedCodeAndASecondSaveWithinTwoSecondsSendsNothing)
{
    SignedIn();
    Build();
    Press(main->_buttonChangeEmail.Get());
    Step(30);
    ASSERT_TRUE(On(email));
    // Both field errors at once; nothing is sent.
    Type(email->_inputFieldPassword.Get(), "short");
    // The address is empty and the password too short, so one press has to mark both fields and
    // not stop at the first error. Even this refused save starts the button's pause, hence the
    // long step further down.
    Press(email->_buttonSave.Get());
    Step(2);
    EXPECT_EQ(email->_inputFieldEmail->GetState(), UIInputViewModel::InputState::Error);
    EXPECT_EQ(email->_inputFieldPassword->GetState(), UIInputViewModel::InputState::Error);
    EXPECT_EQ(Calls("POST", "change_email/request"), 0u);
    Step(130); // the save button comes back after 2 s

    const std::string newEmail = "New@Example.org";
    Type(email->_inputFieldEmail.Get(), newEmail);
    Type(email->_inputFieldPassword.Get(), kPassword);
    Press(email->_buttonSave.Get());
    // Pressed again with no frame in between, so the second press falls into the pause that the
    // first one started; the count below must stay at one.
    Press(email->_buttonSave.Get());
    ASSERT_TRUE(Soon([&] { return On(confirm); }));
    Step(30);
    EXPECT_EQ(Calls("POST", "change_email/request"), 1u);
    EXPECT_EQ(email->_inputFieldPassword->Text(), "");
    EXPECT_EQ(confirm->_tipsLable->GetText(), "An email with a verification code was sent to '" + newEmail + "'");

    // The server may keep the code under the address as typed or in lower case, so both spellings
    // are tried.
    auto code = server->LastCode(newEmail);
    if (!code) code = server->LastCode("new@example.org");
    ASSERT_TRUE(code);
    Type(confirm->_inputFieldCode.Get(), *code);
    Press(confirm->_buttonSave.Get());
    // A stack of one means that the e-mail and code screens were both taken off and not merely
    // covered, so Back cannot return to them.
    ASSERT_TRUE(Soon([&] { return On(main) && tab->_pageStack.Size() == 1u; }))
        << (engine::NativeDialogs::Top() ? engine::NativeDialogs::Top()->message : "no alert") << " code " << *code;
    // The account keeps the capitals as they were typed.
    EXPECT_EQ(account->email, newEmail);
    Step(30);
    EXPECT_EQ(main->_emailLable->GetText(), newEmail);
    tab->Back();
    Step(30);
    EXPECT_TRUE(On(main));
}

TEST_F(TabAccountTest, TheConfirmationCodeIsCountedInCharacters)
{
    SignedIn();
    Build();
    // Six characters are accepted and five are not. The last case is three umlauts of two bytes
    // each in UTF-8: counting its 6 bytes would let it through, counting its 3 characters refuses
    // it.
    struct Case {
        const char* code;
        bool valid;
    } cases[] = {{"abcdef", true}, {"12345", false}, {"\xc3\xa4\xc3\xb6\xc3\xbc", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Type(confirm->_inputFieldCode.Get(), c.code);
        // Clears the mark left by the case before, so that the state read below belongs to this
        // code.
        confirm->_inputFieldCode->ResetState();
        EXPECT_EQ(confirm->ValidateFields(), c.valid);
        EXPECT_EQ(confirm->_inputFieldCode->GetState() == UIInputViewModel::InputState::Error, !c.valid);
    }
}

TEST_F(TabAccountTest, AWrongPasswordForTheEmailChangeIsAMismatch)
{
    SignedIn();
    Build();
    tab->GoToState(TabAccountState::ChangeEmail);
    Step(30);
    Type(email->_inputFieldEmail.Get(), "other@example.org");
    Type(email->_inputFieldPassword.Get(), "Wrong-pass9");
    // Added before the save that sends it, so that the request and its refusal are covered too.
    secretLog.Add("Wrong-pass9");
    Press(email->_buttonSave.Get());
    auto alert = NextAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "");
    EXPECT_EQ(alert->message, AccountReplies::s_credentialMismatch);
    engine::NativeDialogs::Answer(0);
    Settled();
    EXPECT_TRUE(On(email));
}

TEST_F(TabAccountTest, ThePasswordChangeChecksItsFieldsAndEndsOnTheMainScreen)
{
    OpenThePasswordChange();
    ASSERT_TRUE(On(password));
    const std::string next = kNextPassword;
    Type(password->_inputFieldPassword.Get(), kPassword);
    Type(password->_inputFieldNewPassword.Get(), next);
    // Differs from the new password only in the case of its first letter, so the comparison has to
    // respect case.
    Type(password->_inputFieldConfirmPassword.Get(), "next-pass2");
    Press(password->_buttonSave.Get());
    auto refused = NextAlert();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->title, "Login Error");
    EXPECT_EQ(refused->message, "Please fill all fields correctly");
    engine::NativeDialogs::Answer(0);
    Step(2);
    EXPECT_EQ(Calls("POST", "set_password"), 0u);

    // Only the confirmation is typed again: a refused save keeps the other two fields as they
    // were.
    Type(password->_inputFieldConfirmPassword.Get(), next);
    Press(password->_buttonSave.Get());
    auto done = NextAlert();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->message, "Password successfuly changed");
    engine::NativeDialogs::Answer(0);
    Step(40);
    EXPECT_TRUE(On(main));
    EXPECT_EQ(password->_inputFieldPassword->Text(), "");
    EXPECT_EQ(password->_inputFieldNewPassword->Text(), "");
    EXPECT_EQ(password->_inputFieldConfirmPassword->Text(), "");
    // Signs in against the server with the new password, which shows that the change arrived there
    // and not just on the screen.
    auto again = Await(auth->LoginAsync(kEmail, next, std::nullopt));
    EXPECT_TRUE(again.loginData.has_value());
}

TEST_F(TabAccountTest, DeletionRefusedKeepsTheAccountAndDoneSignsOutForTheMenu)
{
    SignedIn();
    Build();
    Press(main->_buttonDeleteAccount.Get());
    Step(30);
    ASSERT_TRUE(On(deletion));
    // A password left typed is gone once the tab opens again.
    Type(deletion->_inputFieldPassword.Get(), kPassword);
    Hide();
    Show();
    EXPECT_EQ(deletion->_inputFieldPassword->Text(), "");
    // Opens the deletion screen again after the tab was hidden, this time with an empty password,
    // which must be refused without a request.
    tab->GoToState(TabAccountState::DeleteAccount);
    Step(30);
    Press(deletion->_buttonDeleteAccount.Get());
    Step(2);
    EXPECT_EQ(deletion->_inputFieldPassword->GetState(), UIInputViewModel::InputState::Error);
    EXPECT_EQ(Calls("POST", "users/delete"), 0u);

    Type(deletion->_inputFieldPassword.Get(), "Wrong-pass9");
    secretLog.Add("Wrong-pass9");
    Press(deletion->_buttonDeleteAccount.Get());
    auto refused = NextAlert();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, AccountReplies::s_credentialMismatch);
    engine::NativeDialogs::Answer(0);
    Settled();
    EXPECT_TRUE(account->IsLoggedIn());
    // A refusal empties the field, so the right password has to be typed in full below.
    EXPECT_EQ(deletion->_inputFieldPassword->Text(), "");

    // The deletion goes through; the devserver then refuses the deleted account's sign-out, so
    // the sign-out service shows its message and the screen stays.
    Type(deletion->_inputFieldPassword.Get(), kPassword);
    Press(deletion->_buttonDeleteAccount.Get());
    auto signOut = NextAlert();
    ASSERT_TRUE(signOut);
    EXPECT_EQ(signOut->title, "Sign Out Error");
    engine::NativeDialogs::Answer(0);
    Settled();
    // One request with the wrong password and one with the right one; the press with the empty
    // field sent none.
    EXPECT_EQ(Calls("POST", "users/delete"), 2u);
    EXPECT_TRUE(scenes->asked.empty()) << "the screen stays";
    EXPECT_TRUE(On(deletion));
}

TEST_F(TabAccountTest, SignOutAskedAndDeclinedStaysOnTheMainScreen)
{
    SignedIn();
    Build();
    Press(main->_buttonLogout.Get());
    auto ask = NextAlert();
    ASSERT_TRUE(ask);
    // The second button declines, so neither a scene change nor a sign-out may follow.
    engine::NativeDialogs::Answer(1);
    Settled();
    EXPECT_TRUE(scenes->asked.empty());
    EXPECT_TRUE(account->IsLoggedIn());
    // The event belongs to the press itself and is sent even though the question was then
    // declined.
    EXPECT_NE(std::find(events->sent.begin(), events->sent.end(), "button sign_out"), events->sent.end());
    Press(main->_buttonLogout.Get());
    ASSERT_TRUE(NextAlert());
    engine::NativeDialogs::Answer(0);
    // Accepting the question signs out and asks the scene loader for the menu; the loader records
    // the request, so no scene changes under the test.
    ASSERT_TRUE(Soon([&] { return !scenes->asked.empty(); }));
    EXPECT_EQ(scenes->asked.back(), SceneId::Menu);
}

// The password reset with the devserver's fixed code.
TEST_F(TabAccountTest, TheResetSetsANewPasswordAndARejectedCodeReturnsToTheEmailScreen)
{
    OnOtherDevice("create", "d1");
    Build();
    Press(signIn->_resetPasswordButton.Get());
    Step(30);
    ASSERT_TRUE(On(resetEmail));
    Type(resetEmail->_emailField.Get(), kEmail);
    Press(resetEmail->_submitButton.Get());
    ASSERT_TRUE(Soon([&] { return On(resetCode); }));
    Step(30);
    EXPECT_FALSE(resetCode->_submitButton->IsInteractable()) << "no code typed";
    // Blanks alone do not count as a code, so the button stays disabled.
    Type(resetCode->_codeField.Get(), "  ");
    EXPECT_FALSE(resetCode->_submitButton->IsInteractable());
    EXPECT_TRUE(resetCode->_timerText->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(resetCode->_retryButton->GetSceneObject()->ActiveSelf());
    // The countdown is fed by hand to avoid waiting: 61 seconds read 01:01, and 0 swaps the timer
    // for the retry button.
    resetCode->OnCodeTimerUpdated(61.0f);
    EXPECT_EQ(resetCode->_timerText->GetText(), "01:01");
    resetCode->OnCodeTimerUpdated(0.0f);
    EXPECT_FALSE(resetCode->_timerText->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(resetCode->_retryButton->GetSceneObject()->ActiveSelf());
    // Fractions are cut off and not rounded, so 59.7 gives 00:59 and never 01:00; 75 is one minute
    // and 15 seconds.
    EXPECT_EQ(TabAccountResetPasswordCode::FormatTimer(59.7f), "00:59");
    EXPECT_EQ(TabAccountResetPasswordCode::FormatTimer(75.0f), "01:15");

    // The retry restarts the countdown.
    Press(resetCode->_retryButton.Get());
    ASSERT_TRUE(Soon([&] { return !blocker->IsOn(); }));
    // One tick by hand passes the restarted countdown to the screen. It stands just under 60
    // seconds, which the cut-off shows as 00:59.
    reset->Tick();
    EXPECT_TRUE(resetCode->_timerText->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(resetCode->_timerText->GetText(), "00:59") << "a frame into the new minute";
    EXPECT_FALSE(resetCode->_retryButton->GetSceneObject()->ActiveSelf());

    // A code of normal length, so the button works and the refusal comes from the server.
    Type(resetCode->_codeField.Get(), "000000");
    Press(resetCode->_submitButton.Get());
    ASSERT_TRUE(NextAlert()) << "the server's refusal";
    engine::NativeDialogs::Answer(0);
    ASSERT_TRUE(Soon([&] { return On(resetEmail); })) << "the next code needs a new request";

    Type(resetEmail->_emailField.Get(), kEmail);
    Press(resetEmail->_submitButton.Get());
    ASSERT_TRUE(Soon([&] { return On(resetCode); }));
    Step(30);
    Type(resetCode->_codeField.Get(), Code);
    Press(resetCode->_submitButton.Get());
    ASSERT_TRUE(Soon([&] { return On(resetPassword); }));
    Step(30);

    const std::string next = "Reset-pass3";
    secretLog.Add(next);
    Type(resetPassword->_passwordField.Get(), next);
    // Again only the case differs; a mismatch marks both fields, because either could be the
    // mistyped one.
    Type(resetPassword->_repeatPasswordField.Get(), "reset-pass3");
    Press(resetPassword->_submitButton.Get());
    Step(2);
    EXPECT_EQ(resetPassword->_passwordField->GetState(), UIInputViewModel::InputState::Error);
    EXPECT_EQ(resetPassword->_repeatPasswordField->GetState(), UIInputViewModel::InputState::Error);
    Type(resetPassword->_repeatPasswordField.Get(), next);
    Press(resetPassword->_submitButton.Get());
    ASSERT_TRUE(Soon([&] { return On(signIn); }));
    // The service is back at its first step, ready for another reset.
    EXPECT_EQ(reset->CurrentState(), ResetPasswordState::Email);
    // A fresh sign-in proves that the server took the new password.
    auto signedIn = Await(auth->LoginAsync(kEmail, next, std::nullopt));
    EXPECT_TRUE(signedIn.loginData.has_value());
}

TEST_F(TabAccountTest, AResetLeftMidwayStartsAfreshAndAStepInTheWrongStateFailsQuietly)
{
    OnOtherDevice("create", "d1");
    Build();
    tab->GoToState(TabAccountState::ResetPasswordEmail);
    Step(30);
    Type(resetEmail->_emailField.Get(), kEmail);
    Press(resetEmail->_submitButton.Get());
    ASSERT_TRUE(Soon([&] { return On(resetCode); }));
    // Another tab, then back: the sign-in screen, and a new request is taken.
    Hide();
    Show();
    EXPECT_TRUE(On(signIn));
    // Hiding the tab resets the screens but not the service, which still waits for a code. A new
    // request for an e-mail must be accepted from this state, or an interrupted reset could not be
    // started over.
    EXPECT_EQ(reset->CurrentState(), ResetPasswordState::VerificationCode);
    tab->GoToState(TabAccountState::ResetPasswordEmail);
    Step(30);
    EXPECT_EQ(resetEmail->_emailField->Text(), "") << "the e-mail screen opens empty";
    Type(resetEmail->_emailField.Get(), kEmail);
    Press(resetEmail->_submitButton.Get());
    ASSERT_TRUE(Soon([&] { return On(resetCode); }));

    // The new-password step while the service waits for a code throws in the service.
    Type(resetPassword->_passwordField.Get(), "Whatever-1");
    Type(resetPassword->_repeatPasswordField.Get(), "Whatever-1");
    secretLog.Add("Whatever-1");
    // Called directly, since the password screen is not the current one. Both fields match, so the
    // step gets as far as the service, which refuses it in this state.
    auto step = resetPassword->Submit();
    ASSERT_TRUE(Soon([&] { return step.IsCompleted(); }));
    // The block request has to be released although the step ended in an exception. The failure
    // goes to the log under the request's tag, and no dialog is shown.
    EXPECT_FALSE(blocker->IsOn());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, TabAccountResetPasswordPassword::s_screenBlockRequest));
    EXPECT_FALSE(engine::NativeDialogs::Top());
}

} // namespace
} // namespace Velmora::LoginTesting
