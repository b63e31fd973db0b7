/*
 * Builds the login scene in code: event system, canvas, screens, pop-ups and the installers that
 * start the flow. Small helpers make rects, images, labels, buttons and fields; MakeScreen and
 * MakePopUp put a component on a prepared rect, and Build fills its references as the controls are
 * made. Positions are mostly shares of the parent, counted from the bottom left, so one set of
 * numbers serves portrait and landscape. The keyboard controller has to exist before the fields,
 * which join its list, and the context runs last, once the references the installers read are set.
 */
#include "shell/login/LoginSceneBuilder.h"

#include "shell/layout/LoginScreenOrientationManager.h"
#include "shell/login/SelectableAgeRangeView.h"
#include "shell/login/SelectableAvatarView.h"
#include "shell/login/SelectableTextView.h"
#include "shell/layout/LayoutVariants.h"
#include "shell/layout/SourceRectSizer.h"
#include "shell/login/DevicesPopUp.h"
#include "shell/login/EnterChildNameScreen.h"
#include "shell/login/ForgotPasswordScreen.h"
#include "shell/login/KeyboardController.h"
#include "shell/login/LoadingPopUp.h"
#include "shell/login/LoginBootstrapper.h"
#include "shell/login/LoginScreen.h"
#include "shell/login/OnboardingServiceInstaller.h"
#include "shell/login/SelectChildAgeScreen.h"
#include "shell/login/SelectChildAvatarScreen.h"
#include "shell/login/SelectTopicsScreen.h"
#include "shell/login/SignUpController.h"
#include "shell/login/SignUpScreen.h"
#include "shell/login/ReturnKeys.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/login/UIViewDevice.h"
#include "shell/login/WelcomeScreen.h"
#include "shell/screens/ScreenManager.h"

#include "engine/core/Contrast.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectangleShape.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>

namespace Velmora::Login {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

const Color kInk(0.16f, 0.2f, 0.33f);
const Color kPanel(1, 1, 1, 0.92f);
const Color kPrimary(0.16f, 0.45f, 0.71f);
const Color kSecondary(0.98f, 0.74f, 0.2f);
const Color kQuiet(0.85f, 0.88f, 0.93f);
const Color kSelected(0.35f, 0.8f, 0.45f);
// The avatar row's page, as a share of the row's width: the neighbours show beside it.
constexpr float AvatarPageShare = 0.42f;

// The cast is unchecked, so the object has to be one made with CreateWith<RectTransform>, as
// Node's are; one from plain Create, such as the event system's, must not be passed.
RectTransform* RectOf(SceneObject* o) { return static_cast<RectTransform*>(o->GetTransform()); }

// A rect placed by anchor fractions of its parent, with no offsets.
SceneObject* Node(const std::string& name, SceneObject* parent, float xMin, float yMin, float xMax, float yMax)
{
    auto* o = SceneObject::CreateWith<RectTransform>(name, parent ? parent->GetTransform() : nullptr);
    // With position and size delta at zero the anchors alone give the size, and it follows the
    // parent: 0.1 to 0.9 of the portrait column's 1080 units is 864, of the landscape column's
    // 1400 it is 1120.
    RectOf(o)->SetAll({xMin, yMin}, {xMax, yMax}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return o;
}

SceneObject* Fill(const std::string& name, SceneObject* parent) { return Node(name, parent, 0, 0, 1, 1); }

// Raycasts are off unless asked for, so a decorative image does not catch a tap meant for the
// control under it. Whatever has to react to taps, or hold them back, passes true.
engine::Image* Paint(SceneObject* o, Color color, bool raycast = false)
{
    auto* image = o->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Text* Label(SceneObject* parent, const std::string& name, const std::string& text, int size,
                    float xMin = 0, float yMin = 0, float xMax = 1, float yMax = 1, Color color = kInk)
{
    auto* o = Node(name, parent, xMin, yMin, xMax, yMax);
    auto* t = o->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Text lets taps through to the image behind it, so a button or field reacts over its caption
    // too.
    t->SetRaycastTarget(false);
    return t;
}

engine::Button* MakeButton(SceneObject* parent, const std::string& name, const std::string& text, float xMin, float yMin,
                           float xMax, float yMax, Color color = kPrimary)
{
    auto* o = Node(name, parent, xMin, yMin, xMax, yMax);
    Paint(o, color, true);
    auto* button = o->AddComponent<engine::Button>();
    // White or ink, whichever reads better on the button's colour (white on the yellow one
    // hardly read).
    Label(o, "Label", text, 44, 0, 0, 1, 1, engine::ReadableOn(color, kInk, Color(1, 1, 1)));
    return button;
}

// A field with its frame, text, placeholder and the error line that opens under it.
UIInputViewModel* MakeField(SceneObject* parent, const std::string& name, const std::string& placeholder, float yMin,
                            float yMax, engine::InputField::ContentType type, KeyboardController* keyboard)
{
    auto* o = Node(name, parent, 0.1f, yMin, 0.9f, yMax);
    // A white field whose outline is the frame: the states colour the outline.
    Paint(o, Color(1, 1, 1), true);
    auto* outline = o->AddComponent<engine::RectangleShape>();
    outline->SetFillEnabled(false);
    outline->SetOutlineEnabled(true);
    outline->SetOutlineWidth(3);
    outline->SetOutlineColor(kInk);
    outline->SetRaycastTarget(false);
    auto* field = o->AddComponent<engine::InputField>();
    field->SetContentType(type);
    auto* text = Label(o, "Text", "", 40, 0.04f, 0, 0.96f, 1);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    field->SetTextComponent(text);
    auto* hint = Label(o, "Placeholder", placeholder, 40, 0.04f, 0, 0.96f, 1, Color(0.41f, 0.43f, 0.49f));
    hint->SetAlignment(engine::TextAnchor::MiddleLeft);
    field->SetPlaceholder(hint);
    // The error line hangs under the field, closed until an error is shown.
    auto* error = SceneObject::CreateWith<RectTransform>("Error", o->GetTransform());
    // Anchored to the field's bottom edge over its full width, with the pivot at the top: the line
    // starts 4 units under the field and, being 35 high, ends 39 under it.
    RectOf(error)->SetAll({0, 0}, {1, 0}, {0.5f, 1}, {0, -4}, {0, 35});
    auto* group = error->AddComponent<engine::CanvasGroup>();
    // Hidden through its alpha while the object stays active. The view model below gets the group,
    // the text and the rect, which is all it needs to open the line.
    group->SetAlpha(0);
    auto* line = Label(error, "Line", "", 30, 0, 0, 1, 1, Color(UIInputViewModel::ErrorColor));
    line->SetAlignment(engine::TextAnchor::UpperLeft);
    auto* view = o->AddComponent<UIInputViewModel>();
    view->inputField = field;
    view->_rectangle = outline;
    view->_errorText = group;
    view->_errorLable = line;
    view->_errorContainer = RectOf(error);
    // A field joins the controller's list as it is made, so a new field needs no registering by
    // hand. With a null keyboard it stays out of the list.
    if (keyboard) keyboard->_inputFields.emplace_back(field);
    return view;
}

// Return in the field moves to the next one.
void ReturnMovesTo(UIInputViewModel* from, UIInputViewModel* to) { ReturnKeys::MoveTo(from->Field(), to->Field()); }

// Return in a screen's last field presses its button.
void ReturnPresses(UIInputViewModel* field, engine::Button* button) { ReturnKeys::Press(field->Field(), button); }

// A screen of the stack on its own full-size rect, hidden until shown.
template <class TScreen>
TScreen* MakeScreen(SceneObject* screens, const std::string& name, const std::string& title)
{
    auto* o = Fill(name, screens);
    o->AddComponent<engine::CanvasGroup>();
    auto* panel = Node("Panel", o, 0.04f, 0.03f, 0.96f, 0.97f);
    // The panel takes no raycasts, so a tap between the controls passes through it to the keyboard
    // controller behind the screens and ends editing. Making it a raycast target would stop that.
    Paint(panel, kPanel);
    if (!title.empty()) Label(o, "Title", title, 64, 0.08f, 0.84f, 0.92f, 0.94f);
    auto* screen = o->AddComponent<TScreen>();
    screen->canvasGroup = o->GetComponent<engine::CanvasGroup>();
    // The test is made at compile time because a screen that is not a SlideScreen need not have
    // _screenTransform; a plain if would not compile for it.
    if constexpr (std::is_base_of_v<ScreenMgr::SlideScreen, TScreen>) screen->_screenTransform = RectOf(o);
    // The screen is returned inactive, and the callers go on adding controls to it in that state.
    o->SetActive(false);
    return screen;
}

// Continue, skip and back along the bottom of an onboarding screen.
template <class TScreen>
void OnboardingButtons(TScreen* screen, engine::Ref<engine::Button>& submit)
{
    // A template because the screens are matched by member name alone: each needs _buttonSkip and
    // _buttonBack. The submit button comes as a reference to fill, since its name differs:
    // _buttonSubmit on most of them, buttonSubmit on the name screen.
    auto* o = screen->GetSceneObject();
    submit = MakeButton(o, "Continue", "Continue", 0.1f, 0.16f, 0.9f, 0.24f, kPrimary);
    screen->_buttonSkip = MakeButton(o, "Skip", "Skip", 0.55f, 0.06f, 0.9f, 0.13f, kQuiet);
    screen->_buttonBack = MakeButton(o, "Back", "Back", 0.1f, 0.06f, 0.45f, 0.13f, kQuiet);
}

// A device row of the devices pop-up: its name and last activity, and the button that signs
// that device out.
UIViewDevice* MakeDeviceRow(SceneObject* parent)
{
    auto* o = SceneObject::CreateWith<RectTransform>("DeviceRow", parent->GetTransform());
    // In the pop-up's list the layout group replaces the width of 700, while the height of 150
    // stays, so changing it changes how many rows fit.
    RectOf(o)->SetSizeDelta({700, 150});
    Paint(o, kQuiet);
    auto* view = o->AddComponent<UIViewDevice>();
    view->name = Label(o, "Name", "", 34, 0.04f, 0.1f, 0.66f, 0.9f);
    view->name->SetAlignment(engine::TextAnchor::MiddleLeft);
    view->lastActiveAt = Label(o, "LastActive", "", 26, 0.04f, 0.0f, 0.66f, 0.2f);
    view->buttonDelete = MakeButton(o, "Delete", "Sign out", 0.7f, 0.2f, 0.96f, 0.8f, Color(0.8f, 0.24f, 0.24f));
    return view;
}

template <class TPopUp>
TPopUp* MakePopUp(SceneObject* screens, const std::string& name, const std::string& title)
{
    auto* o = Fill(name, screens);
    o->AddComponent<engine::CanvasGroup>();
    auto* backdrop = Fill("Backdrop", o);
    // The backdrop takes raycasts over the whole rect, so the screen under the pop-up gets no
    // taps. The dialog's own image takes none, and a tap on an empty part of it lands on the
    // backdrop too.
    auto* backdropImage = Paint(backdrop, Color(0, 0, 0, 0.5f), true);
    auto* dialog = Node("Dialog", o, 0.08f, 0.2f, 0.92f, 0.8f);
    Paint(dialog, Color(1, 1, 1));
    Label(dialog, "Title", title, 52, 0.05f, 0.82f, 0.95f, 0.97f);
    auto* popup = o->AddComponent<TPopUp>();
    popup->canvasGroup = o->GetComponent<engine::CanvasGroup>();
    popup->layerPriority = ScreenMgr::ScreenManager::LayerPriority::Popup;
    popup->hideCurrent = false;
    // TPopUp needs both members, _backgroundImage and _rootDialog; LoadingPopUp hands them to
    // PopUpAnimation for its way in and out.
    popup->_backgroundImage = backdropImage;
    popup->_rootDialog = RectOf(dialog);
    o->SetActive(false);
    return popup;
}

// The portrait phone layout of a field column, and the tablets' landscape one.
void AddVariants(SceneObject* o, Vector2 portraitSize, Vector2 landscapeSize)
{
    auto* variants = o->AddComponent<UI::LayoutVariants>();
    using Manager = LoginScreenOrientationManager;
    // The tags have to be the manager's own constants, as a variant is stored under its tag. The
    // three portrait tags share one size and the four landscape tags the other, each centred on
    // the parent.
    for (const char* tag : {Manager::s_portrait, Manager::s_portraitLong, Manager::s_portraitUltraLong})
        variants->variants.push_back({tag, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, portraitSize});
    for (const char* tag : {Manager::s_landscape, Manager::s_landscapeStandart, Manager::s_landscapeTablet,
                            Manager::s_landscapeTabletTight})
        variants->variants.push_back({tag, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, landscapeSize});
}

} // namespace

// Gives callers outside this file the same row that the pop-up uses as its blueprint.
UIViewDevice* LoginSceneBuilder::BuildDeviceRow(SceneObject* parent) { return MakeDeviceRow(parent); }

DevicesPopUp* LoginSceneBuilder::BuildDevicesPopUp(SceneObject* screens)
{
    auto* devices = MakePopUp<DevicesPopUp>(screens, "DevicesPopUp", "Too many devices");
    // Used without a check, because MakePopUp has just set _rootDialog.
    auto* dialog = devices->_rootDialog->GetSceneObject();
    Label(dialog, "Hint", "Sign out one of them to go on", 34, 0.05f, 0.72f, 0.95f, 0.82f);
    auto* list = Node("Devices", dialog, 0.05f, 0.2f, 0.95f, 0.7f);
    auto* listLayout = list->AddComponent<engine::VerticalLayoutGroup>();
    listLayout->SetSpacing(12);
    // The list sets the rows' width and leaves their height alone. In portrait it is 576 units
    // high, so three rows of 150 with 12 between them, 474 in all, fit, and a fourth would need
    // 636.
    listLayout->SetChildControlWidth(true);
    listLayout->SetChildControlHeight(false);
    listLayout->SetChildForceExpandHeight(false);
    devices->devicesConteiner = list->GetTransform();
    // The blueprint hangs on the dialog and not on the list, so the layout group does not count it
    // as a row.
    devices->deviceBlueprint = MakeDeviceRow(dialog);
    devices->_buttonClose = MakeButton(dialog, "Close", "Close", 0.3f, 0.04f, 0.7f, 0.15f, kQuiet);
    return devices;
}

void LoginSceneBuilder::Build(engine::Scene&)
{
    auto* events = SceneObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();

    auto* contextObject = SceneObject::Create("SceneContext");
    auto* context = contextObject->AddComponent<engine::di::SceneContext>();
    auto* bootstrapper = contextObject->AddComponent<StateMachine::LoginBootstrapper>();
    // Both installers sit on the context's object, but that alone does not enlist them; the
    // AddInstaller calls at the end do.
    auto* onboardingInstaller = contextObject->AddComponent<Authorization::OnboardingServiceInstaller>();
    bootstrapper->_context = context;

    SceneObject::Create("LoginScreenOrientationManager")->AddComponent<LoginScreenOrientationManager>();

    auto* canvasObject = SceneObject::CreateWith<RectTransform>(CanvasName);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The reference is the size of the portrait column, so on a 1080 by 1920 screen a unit is a
    // pixel, and on one of 2160 by 3840 it is two. The match of 0.5 weighs width and height
    // equally when the proportions differ.
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    canvasObject->AddComponent<engine::GraphicRaycaster>();

    // Behind the screens: a tap beside the fields ends editing.
    auto* keyboardObject = Fill("KeyboardController", canvasObject);
    // Fully transparent, yet a raycast target: it is there to receive the taps that no control in
    // front of it takes.
    Paint(keyboardObject, Color(0, 0, 0, 0), true);
    // Made before the screens because MakeField writes into its list and several screens keep a
    // reference to it.
    auto* keyboard = keyboardObject->AddComponent<KeyboardController>();

    // All four anchors meet in the centre, so the column gets its size from the size delta alone:
    // the portrait size at first, with the sizes for both orientations held in its variants.
    auto* column = Node("Column", canvasObject, 0.5f, 0.5f, 0.5f, 0.5f);
    AddVariants(column, {1080, 1920}, {1400, 1150});
    RectOf(column)->SetSizeDelta({1080, 1920});
    // The content that follows the page in front (the on-screen keyboard's resizer moves it).
    auto* keyboardContent = Fill("KeyboardContent", column);
    keyboard->_contentSizeFitter = keyboardContent->AddComponent<UI::SourceRectSizer>();
    auto* screensObject = Fill(ScreensName, column);
    auto* manager = screensObject->AddComponent<ScreenMgr::ScreenManager>();
    manager->touchMode = true;

    // Welcome.
    auto* welcome = MakeScreen<WelcomeScreen>(screensObject, "WelcomeScreen", "Welcome to Velmora!");
    Label(welcome->GetSceneObject(), "Intro", "Games that grow with your child", 44, 0.1f, 0.6f, 0.9f, 0.75f);
    welcome->_buttonStart = MakeButton(welcome->GetSceneObject(), "GetStarted", "Get started", 0.1f, 0.3f, 0.9f, 0.4f);
    welcome->_buttonLogin = MakeButton(welcome->GetSceneObject(), "SignIn", "Sign in", 0.1f, 0.16f, 0.9f, 0.26f, kSecondary);

    // Sign-in.
    auto* login = MakeScreen<LoginScreen>(screensObject, "LoginScreen", "Sign in");
    auto* loginObject = login->GetSceneObject();
    // The gap from 0.66 down to the password's 0.6 leaves room for the e-mail's error line: 115
    // units in portrait and 69 in landscape, where the line reaches 39 units down. Sign-up uses
    // the same numbers.
    login->_inputFieldEmail =
        MakeField(loginObject, "Email", "E-mail", 0.66f, 0.72f, engine::InputField::ContentType::EmailAddress, keyboard);
    login->_inputFieldPassword =
        MakeField(loginObject, "Password", "Password", 0.54f, 0.6f, engine::InputField::ContentType::Password, keyboard);
    login->_buttonLogin = MakeButton(loginObject, "SignIn", "Sign in", 0.1f, 0.36f, 0.9f, 0.44f);
    login->_buttonForgotPassword =
        MakeButton(loginObject, "ForgotPassword", "Forgot password?", 0.1f, 0.26f, 0.9f, 0.32f, kQuiet);
    login->_buttonBack = MakeButton(loginObject, "Back", "Back", 0.1f, 0.06f, 0.45f, 0.13f, kQuiet);
    login->_keyboardController = keyboard;
    // Return keys are wired only after the fields and the button are made, because the helpers
    // dereference the fields at once.
    ReturnMovesTo(login->_inputFieldEmail.Get(), login->_inputFieldPassword.Get());
    ReturnPresses(login->_inputFieldPassword.Get(), login->_buttonLogin.Get());

    // Forgot password: three pages.
    auto* forgot = MakeScreen<ForgotPasswordScreen>(screensObject, "ForgotPasswordScreen", "Reset password");
    auto* forgotObject = forgot->GetSceneObject();
    forgot->_screenManager = manager;
    forgot->_keyboardController = keyboard;
    forgot->_buttonBack = MakeButton(forgotObject, "Back", "Back", 0.1f, 0.06f, 0.45f, 0.13f, kQuiet);
    // The three pages lie over one another in the same rect, between the Back button, which ends
    // at 0.13, and the title, which starts at 0.84. Their controls are placed in shares of the
    // page, so a field of 0.1 takes 0.067 of the screen: 129 units in portrait.
    auto* emailPage = Node("EmailPage", forgotObject, 0, 0.15f, 1, 0.82f);
    Label(emailPage, "Hint", "Enter the e-mail of your account", 38, 0.1f, 0.8f, 0.9f, 0.95f);
    forgot->_inputFieldEmail =
        MakeField(emailPage, "Email", "E-mail", 0.6f, 0.7f, engine::InputField::ContentType::EmailAddress, keyboard);
    forgot->_buttonSubmit = MakeButton(emailPage, "Send", "Send code", 0.1f, 0.38f, 0.9f, 0.5f);
    auto* codePage = Node("CodePage", forgotObject, 0, 0.15f, 1, 0.82f);
    Label(codePage, "Hint", "Enter the code we e-mailed you", 38, 0.1f, 0.8f, 0.9f, 0.95f);
    forgot->_inputFieldCode =
        MakeField(codePage, "Code", "Code", 0.6f, 0.7f, engine::InputField::ContentType::IntegerNumber, keyboard);
    forgot->_inputFieldCode->Field()->SetCharacterLimit(6);
    forgot->_buttonSubmitCheckCode = MakeButton(codePage, "Check", "Check code", 0.1f, 0.38f, 0.9f, 0.5f);
    forgot->_timer = Label(codePage, "Timer", "", 44, 0.4f, 0.24f, 0.6f, 0.34f);
    forgot->_tipsRetry = Label(codePage, "TipsRetry", "A new code can be sent when the time is up", 30, 0.05f, 0.16f,
                               0.95f, 0.24f);
    forgot->_buttonRetryCode = MakeButton(codePage, "Retry", "Send a new code", 0.1f, 0.02f, 0.9f, 0.12f, kSecondary);
    auto* passwordPage = Node("PasswordPage", forgotObject, 0, 0.15f, 1, 0.82f);
    Label(passwordPage, "Hint", "Choose a new password", 38, 0.1f, 0.8f, 0.9f, 0.95f);
    forgot->_inputFieldNewPassword = MakeField(passwordPage, "NewPassword", "New password", 0.62f, 0.72f,
                                               engine::InputField::ContentType::Password, keyboard);
    forgot->_inputFieldConfirmPassword = MakeField(passwordPage, "ConfirmPassword", "Repeat the password", 0.46f,
                                                   0.56f, engine::InputField::ContentType::Password, keyboard);
    forgot->_buttonSubmitSavePassowrd = MakeButton(passwordPage, "Save", "Save password", 0.1f, 0.26f, 0.9f, 0.38f);
    // Return stays within a page: e-mail and code each press their page's button, and only the new
    // password moves on, to its confirmation.
    ReturnPresses(forgot->_inputFieldEmail.Get(), forgot->_buttonSubmit.Get());
    ReturnPresses(forgot->_inputFieldCode.Get(), forgot->_buttonSubmitCheckCode.Get());
    ReturnMovesTo(forgot->_inputFieldNewPassword.Get(), forgot->_inputFieldConfirmPassword.Get());
    ReturnPresses(forgot->_inputFieldConfirmPassword.Get(), forgot->_buttonSubmitSavePassowrd.Get());
    // The list keeps the order of the steps, e-mail, code, password; a page inserted elsewhere
    // shifts the index of those after it.
    forgot->stepPages = {engine::Ref<SceneObject>(emailPage), engine::Ref<SceneObject>(codePage),
                         engine::Ref<SceneObject>(passwordPage)};

    // Sign-up.
    auto* signUp = MakeScreen<SignUpScreen>(screensObject, "SignUpScreen", "Create an account");
    auto* signUpObject = signUp->GetSceneObject();
    signUp->_keyboardController = keyboard;
    signUp->_inputFieldEmail =
        MakeField(signUpObject, "Email", "E-mail", 0.66f, 0.72f, engine::InputField::ContentType::EmailAddress, keyboard);
    signUp->_inputFieldPassword =
        MakeField(signUpObject, "Password", "Password", 0.54f, 0.6f, engine::InputField::ContentType::Password, keyboard);
    auto* terms = Node("Terms", signUpObject, 0.1f, 0.44f, 0.9f, 0.5f);
    // The whole row is the tap area. Box, check and label take no raycasts, so a tap on one of
    // them reaches the toggle as well.
    Paint(terms, kQuiet, true);
    auto* toggle = terms->AddComponent<engine::Toggle>();
    // The box shows while the toggle is off; the check fills it once agreed.
    auto* box = Node("Box", terms, 0.02f, 0.5f, 0.02f, 0.5f);
    // Replaces Node's empty rect with a fixed square of 64 units, its left edge at 2% of the row
    // and centred in height. It fits the row in both layouts, 115 units high in portrait and 69 in
    // landscape.
    RectOf(box)->SetAll({0.02f, 0.5f}, {0.02f, 0.5f}, {0, 0.5f}, {0, 0}, {64, 64});
    Paint(box, Color(1, 1, 1));
    auto* frame = box->AddComponent<engine::RectangleShape>();
    frame->SetFillEnabled(false);
    frame->SetOutlineEnabled(true);
    frame->SetOutlineWidth(4);
    frame->SetOutlineColor(kInk);
    frame->SetRaycastTarget(false);
    // A share of the box rather than a fixed size: 0.64 of 64 is 41 units, which leaves the 4-unit
    // outline visible around the check.
    auto* check = Node("Check", box, 0.18f, 0.18f, 0.82f, 0.82f);
    toggle->SetGraphic(Paint(check, kSelected));
    Label(terms, "Label", "I agree to the terms of use", 32, 0.12f, 0, 1, 1);
    signUp->termsAgreementToggle = toggle;
    // The button fills a group of its own, so the screen can change it through that CanvasGroup
    // without touching the fields or the sign-in button.
    auto* sendGroup = Node("SendGroup", signUpObject, 0.1f, 0.3f, 0.9f, 0.4f);
    signUp->_canvasGroupButtonSend = sendGroup->AddComponent<engine::CanvasGroup>();
    signUp->_buttonSubmit = MakeButton(sendGroup, "Submit", "Create account", 0, 0, 1, 1);
    signUp->_loginButton = MakeButton(signUpObject, "SignIn", "I have an account", 0.1f, 0.16f, 0.9f, 0.24f, kQuiet);
    ReturnMovesTo(signUp->_inputFieldEmail.Get(), signUp->_inputFieldPassword.Get());
    ReturnPresses(signUp->_inputFieldPassword.Get(), signUp->_buttonSubmit.Get());

    // Onboarding: age.
    auto* age = MakeScreen<SelectChildAgeScreen>(screensObject, "SelectChildAgeScreen", "How old is your child?");
    // The rows' area is 960 units high in portrait: six rows of 130 with 16 between them take 860,
    // and a seventh would need 1006. In landscape it is 575 units, enough for four rows at 568.
    auto* rows = Node("Rows", age->GetSceneObject(), 0.1f, 0.3f, 0.9f, 0.8f);
    auto* rowsLayout = rows->AddComponent<engine::VerticalLayoutGroup>();
    rowsLayout->SetSpacing(16);
    rowsLayout->SetChildControlWidth(true);
    rowsLayout->SetChildControlHeight(false);
    rowsLayout->SetChildForceExpandHeight(false);
    age->_content = rows->GetTransform();
    age->_keyboardController = keyboard;
    {
        // The blueprint is a child of the screen and not of Rows, so the layout group leaves it
        // out of the list.
        auto* row = SceneObject::CreateWith<RectTransform>("AgeRow", age->GetTransform());
        RectOf(row)->SetSizeDelta({800, 130});
        Paint(row, kQuiet, true);
        auto* view = row->AddComponent<UI::SelectableAgeRangeView>();
        view->_button = row->AddComponent<engine::Button>();
        // A strip over the left 3% of the row, listed among the view's selected objects; the row's
        // own colour is left as it is.
        auto* mark = Node("Selected", row, 0, 0, 0.03f, 1);
        Paint(mark, kSelected);
        view->_selectedObjects.emplace_back(mark);
        view->_rangeText = Label(row, "Range", "", 44, 0.05f, 0.35f, 0.95f, 1);
        view->_descriptionText = Label(row, "Description", "", 28, 0.05f, 0, 0.95f, 0.4f);
        // Inactive, so the blueprint itself does not show on the screen.
        row->SetActive(false);
        age->_itemBlueprint = view;
    }
    OnboardingButtons(age, age->_buttonSubmit);

    // Onboarding: topics.
    auto* topics = MakeScreen<SelectTopicsScreen>(screensObject, "SelectTopicsScreen", "What does your child like?");
    for (int i = 0; i < 8; ++i) {
        // Even numbers go to the left column, 0.1 to 0.48, and odd ones to the right, 0.52 to 0.9.
        const float x = i % 2 == 0 ? 0.1f : 0.52f;
        // The whole-number division gives both topics of a pair the same row: for i = 4 and 5 it
        // is 2, so y is 0.72 - 0.22 = 0.5. The last pair sits at 0.39, well above the Continue
        // button, which ends at 0.24.
        const float y = 0.72f - float(i / 2) * 0.11f;
        auto* topic = Node("Topic" + std::to_string(i + 1), topics->GetSceneObject(), x, y, x + 0.38f, y + 0.09f);
        Paint(topic, kQuiet, true);
        auto* view = topic->AddComponent<UI::SelectableTextView>();
        view->_button = topic->AddComponent<engine::Button>();
        auto* mark = Node("Selected", topic, 0, 0, 1, 0.08f);
        Paint(mark, kSelected);
        view->_selectedObjects.emplace_back(mark);
        view->_text = Label(topic, "Text", "", 40);
        // The views are stored row by row, left before right. Unlike the ages and avatars there is
        // no blueprint here: the screen has these eight places, and more topics need a longer loop
        // and room below.
        topics->_topicsViews.emplace_back(view);
    }
    OnboardingButtons(topics, topics->_buttonSubmit);

    // Onboarding: name.
    auto* name = MakeScreen<EnterChildNameScreen>(screensObject, "EnterChildNameScreen", "What is your child's name?");
    name->_nameInputField =
        MakeField(name->GetSceneObject(), "Name", "Name", 0.56f, 0.64f, engine::InputField::ContentType::Name, keyboard);
    name->_keyboardController = keyboard;
    OnboardingButtons(name, name->buttonSubmit);
    // Has to follow OnboardingButtons, which fills buttonSubmit; before that call the button would
    // be null.
    ReturnPresses(name->_nameInputField.Get(), name->buttonSubmit.Get());

    // Onboarding: avatar.
    auto* avatar = MakeScreen<SelectChildAvatarScreen>(screensObject, "SelectChildAvatarScreen", "Pick an avatar");
    auto* avatarObject = avatar->GetSceneObject();
    auto* chosen = Node("SelectedAvatar", avatarObject, 0.3f, 0.56f, 0.7f, 0.8f);
    avatar->_selectedAvatar = Paint(chosen, Color(1, 1, 1));
    avatar->_selectedAvatar->SetPreserveAspect(true);
    // The row shows that it scrolls: a page is under half the row's width, so the avatars
    // beside the chosen one show cut at the row's edges.
    auto* scroll = Node("Avatars", avatarObject, 0.05f, 0.3f, 0.95f, 0.5f);
    auto* window = Fill("Window", scroll);
    // The mask is on the window and not on the narrower viewport. On the viewport it would cut the
    // neighbours away and only the page in front would show.
    window->AddComponent<engine::RectMask2D>();
    // Almost transparent but a raycast target, so a drag that starts beside an avatar can scroll
    // the row too.
    Paint(window, Color(1, 1, 1, 0.01f), true);
    // Centred on the row: 0.5 less and plus 0.21 gives 0.29 to 0.71. In portrait that is a page of
    // 408 of the row's 972 units, with 282 left on either side for the neighbours.
    auto* viewport = Node("Viewport", window, 0.5f - AvatarPageShare / 2, 0, 0.5f + AvatarPageShare / 2, 1);
    auto* content = SceneObject::CreateWith<RectTransform>("Content", viewport->GetTransform());
    // As high as the viewport and without width at first. The pivot is on the left edge, so the
    // content grows to the right from the first page.
    RectOf(content)->SetAll({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
    scrollRect->SetViewport(RectOf(viewport));
    scrollRect->SetContent(RectOf(content));
    scrollRect->SetHorizontal(true);
    scrollRect->SetVertical(false);
    avatar->_scrollSnap = scroll->AddComponent<engine::ScrollSnap>();
    avatar->_scrollSnap->SetPanelSpacing(24);
    {
        // Kept on the screen, outside Content, so the blueprint is not among the pages that
        // scroll.
        auto* panel = SceneObject::CreateWith<RectTransform>("AvatarPanel", avatarObject->GetTransform());
        RectOf(panel)->SetSizeDelta({300, 300});
        auto* view = panel->AddComponent<UI::SelectableAvatarView>();
        view->_button = panel->AddComponent<engine::Button>();
        auto* icon = Fill("Icon", panel);
        // The icon takes the raycasts for the panel's button, as the panel has no image of its
        // own.
        view->_icon = Paint(icon, Color(1, 1, 1), true);
        view->_icon->SetPreserveAspect(true);
        auto* mark = Node("Selected", panel, 0.1f, 0, 0.9f, 0.05f);
        Paint(mark, kSelected);
        view->_selectedObjects.emplace_back(mark);
        panel->SetActive(false);
        avatar->_avatarViewBlueprint = view;
    }
    OnboardingButtons(avatar, avatar->_buttonSubmit);

    // The pop-ups.
    auto* devices = BuildDevicesPopUp(screensObject);
    login->_devicesPopUp = devices;

    auto* loading = MakePopUp<LoadingPopUp>(screensObject, "LoadingPopUp", "Please wait");
    loading->_screenManager = manager;

    // The sign-up controller's own start is off: the flow's states drive the screens.
    auto* signUpControllerObject = SceneObject::Create("SignUpController");
    auto* signUpController = signUpControllerObject->AddComponent<SignUpController>();
    signUpController->_screenManager = manager;
    signUpController->_welcomeScreen = welcome;
    signUpController->_signUpScreen = signUp;
    signUpController->_loadingPopUp = loading;
    // The index is looked up by the scene's name, so it stays right when the build order changes;
    // renaming the scene means changing it here.
    signUpController->_nextScene.buildIndex = engine::Engine::Current().GetRegistry().SceneBuildIndex("MainMenu");
    signUpController->SetEnabled(false);

    // A screen missing from these lines would be skipped by BindScreen and stay unbound. The
    // loading pop-up is not handed over here; the sign-up controller holds it.
    bootstrapper->_screenManager = manager;
    bootstrapper->_signUpController = signUpController;
    bootstrapper->_signUpScreen = signUp;
    bootstrapper->_loginScreen = login;
    bootstrapper->_forgotPasswordScreen = forgot;
    bootstrapper->_welcomeScreen = welcome;
    bootstrapper->_selectChildAgeScreen = age;
    bootstrapper->_enterChildNameScreen = name;
    bootstrapper->_selectChildAvatarScreen = avatar;
    bootstrapper->_selectTopicsScreen = topics;
    bootstrapper->_devicesPopUp = devices;

    // Both installers go in before Run, since the scene controller's factory creates its states
    // from the bindings of the whole scene. Run stays the last call, after the references above
    // are set.
    context->AddInstaller(bootstrapper);
    context->AddInstaller(onboardingInstaller);
    context->Run();
}

} // namespace Velmora::Login
