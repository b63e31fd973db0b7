/*
 * Builds the object tree of the account tab in code and stores the created parts in the fields its
 * components read. Build adds the TabAccount, then four builders add the screens, each made by
 * AccountPanel as an inactive panel with a link back to the tab. AccountField, BackAndAction and
 * ReturnThrough supply the parts the forms share. The builders run in a fixed order, since the
 * change screens need the main screen that BuildMain has stored in the tab.
 */
#include "shell/parents/account/AccountTabLayout.h"

#include "shell/login/LoginSceneBuilder.h"
#include "shell/login/ReturnKeys.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/login/UIViewDevice.h"
#include "shell/parents/ParentsLayout.h"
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

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <initializer_list>

namespace Velmora::Parents {

namespace {

using engine::SceneObject;
using L = ParentsLayout;
using Login::UIInputViewModel;

// Makes one screen: a panel stretched over the tab, with the component TScreen and the canvas
// group that the tab's page stack works on. TScreen needs the `canvasGroup` and `_tabAccount`
// fields of AccountScreen. The panel is left inactive, so it does not show until TabAccount opens
// it.
template <class TScreen>
TScreen* AccountPanel(const char* name, SceneObject* tab, TabAccount* account)
{
    auto* panel = L::Stretched(name, tab);
    auto* screen = panel->AddComponent<TScreen>();
    screen->canvasGroup = panel->AddComponent<engine::CanvasGroup>();
    screen->_tabAccount = account;
    panel->SetActive(false);
    return screen;
}

// A text field with the error line that opens under it.
UIInputViewModel* AccountField(const std::string& name, SceneObject* parent, const std::string& placeholder,
                               engine::Vector2 position, bool password = false)
{
    auto* field = L::Field(name, parent, placeholder, position, password);
    auto* obj = field->GetSceneObject();
    // The line sits 60 units below the field's own position. The forms place their fields 130 or
    // 140 units apart (sign-in: 210 and 80), which leaves it a place between two of them.
    auto* error = L::Node("Error", obj, {700, 35}, {0, -60});
    auto* group = error->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    auto* line = L::Label(error, "Line", "", 26, {700, 35}, {0, 0}, engine::Color(UIInputViewModel::ErrorColor));
    line->SetAlignment(engine::TextAnchor::UpperLeft);
    auto* view = obj->AddComponent<UIInputViewModel>();
    view->inputField = field;
    // `_errorText` takes the canvas group that holds the line, `_errorLable` the text itself and
    // `_errorContainer` the rectangle of the same node as the group.
    view->_errorText = group;
    view->_errorLable = line;
    view->_errorContainer = L::Rect(error);
    return view;
}

// Return in each field moves to the next, and in the last presses the form's button.
void ReturnThrough(std::initializer_list<UIInputViewModel*> fields, engine::Button* button)
{
    // With {email, password} the first pass just remembers email, the second links email to
    // password, and the call after the loop lets password press the button. A single field goes
    // straight to that call. The list must not be empty, because `previous` would still be null
    // there.
    UIInputViewModel* previous = nullptr;
    for (auto* field : fields) {
        if (previous) Login::ReturnKeys::MoveTo(previous->Field(), field->Field());
        previous = field;
    }
    Login::ReturnKeys::Press(previous->Field(), button);
}

// Builds the signed-in screen and the parts of the device list that TabAccount fills later: the
// container, the row template and the loading cover. Those three are stored in the tab, the e-mail
// label and the buttons in the screen.
void BuildMain(SceneObject* tabObj, TabAccount* tab)
{
    auto* main = AccountPanel<TabAccountMain>("AccountMain", tabObj, tab);
    auto* o = main->GetSceneObject();
    main->_emailLable = L::Label(o, "Email", "", 40, {1200, 60}, {0, 320});
    // Three buttons 360 wide at -390, 0 and 390 leave gaps of 30 between them.
    main->_buttonChangeEmail = L::Button("ChangeEmailButton", o, "Change e-mail", {360, 80}, {-390, 210});
    main->_buttonChangePassword = L::Button("ChangePasswordButton", o, "Change password", {360, 80}, {0, 210});
    main->_buttonDeleteAccount = L::Button("DeleteAccountButton", o, "Delete account", {360, 80}, {390, 210}, L::Warning);
    main->_buttonLogout = L::Button("LogoutButton", o, "Sign out", {360, 80}, {0, 100}, L::Quiet);
    L::Label(o, "DevicesTitle", "Devices", 36, {1000, 50}, {0, 20});

    auto* devices = L::Node("Devices", o, {1000, 420}, {0, -230});
    auto* layout = devices->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The group positions its children and leaves their size alone, so a row keeps the 700 by 120
    // set below. Three rows with two gaps of 10 take 380 of the 420 units of height.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    tab->devicesConteiner = devices->GetTransform();
    // The template hangs on the screen and not in the container, so the layout group does not
    // count it as a row. It stays inactive; ShowDevices copies it and switches the copies on.
    auto* row = Login::LoginSceneBuilder::BuildDeviceRow(o);
    L::Rect(row->GetSceneObject())->SetSizeDelta({700, 120});
    row->GetSceneObject()->SetActive(false);
    tab->deviceBlueprint = row;

    // Same size and place as the list, and added after it, so it is drawn on top while the devices
    // load.
    auto* cover = L::Node("DevicesLoading", o, {1000, 420}, {0, -230});
    L::Fill(cover, engine::Color(1, 1, 1, 0.85f), true);
    L::Label(cover, "Caption", "Loading...", 34, {600, 60}, {0, 0});
    cover->SetActive(false);
    tab->_blockerLoading = cover;
    tab->_mainTab = main;
}

void BuildLoginRegister(SceneObject* tabObj, TabAccount* tab)
{
    auto* screen = AccountPanel<TabAccountLoginRegister>("LoginRegister", tabObj, tab);
    auto* o = screen->GetSceneObject();
    L::Label(o, "Hint", "Sign in or create an account to keep your child's progress", 32, {1200, 60}, {0, 330});
    screen->_emailField = AccountField("EmailField", o, "E-mail", {0, 210});
    screen->_passwordField = AccountField("PasswordField", o, "Password", {0, 80}, true);
    screen->_loginButton = L::Button("LoginButton", o, "Sign In", {330, 90}, {-180, -60});
    screen->_registerButton =
        L::Button("RegisterButton", o, "Register", {330, 90}, {180, -60}, engine::Color(0.12f, 0.5f, 0.27f, 1));
    screen->_resetPasswordButton = L::Button("ResetPasswordButton", o, "Forgot password?", {420, 70}, {0, -180}, L::Quiet);
    // Return in the password field signs in; registering takes a tap on its own button.
    ReturnThrough({screen->_emailField.Get(), screen->_passwordField.Get()}, screen->_loginButton.Get());
    tab->_loginRegisterTab = screen;
}

// Adds the pair of buttons at the foot of a form. The screens name their button fields differently
// (`_buttonBack` or `_backButton`), so the fields come in by reference and are filled here. The
// action button's object name ends in "Save" whatever its caption, such as "ChangeEmailSave" or
// "DeleteAccountSave".
template <class TScreen>
void BackAndAction(TScreen* screen, engine::Ref<engine::Button>& back, engine::Ref<engine::Button>& action,
                   const std::string& prefix, const std::string& caption, engine::Color color = L::Accent)
{
    auto* o = screen->GetSceneObject();
    back = L::Button(prefix + "Back", o, "Back", {300, 90}, {-180, -300}, L::Quiet);
    action = L::Button(prefix + "Save", o, caption, {300, 90}, {180, -300}, color);
}

// Builds the screens for changing the e-mail, confirming that change, changing the password and
// deleting the account. `o` must point at the new panel before its parts are added, or they would
// land on the previous screen.
void BuildChanges(SceneObject* tabObj, TabAccount* tab)
{
    auto* email = AccountPanel<TabAccountChangeEmail>("ChangeEmail", tabObj, tab);
    auto* o = email->GetSceneObject();
    L::Label(o, "Caption", "Change e-mail", 40, {1000, 60}, {0, 320});
    email->_inputFieldEmail = AccountField("NewEmailField", o, "New e-mail", {0, 190});
    email->_inputFieldPassword = AccountField("ChangeEmailPasswordField", o, "Password", {0, 50}, true);
    BackAndAction(email, email->_buttonBack, email->_buttonSave, "ChangeEmail", "Save");
    // Comes after BackAndAction, which fills `_buttonSave`; before that the reference is still
    // unset.
    ReturnThrough({email->_inputFieldEmail.Get(), email->_inputFieldPassword.Get()}, email->_buttonSave.Get());
    tab->_changeEmailTab = email;

    auto* confirm = AccountPanel<TabAccountChangeEmailConfirm>("ConfirmEmail", tabObj, tab);
    o = confirm->GetSceneObject();
    confirm->_tipsLable = L::Label(o, "Tips", "", 32, {1200, 60}, {0, 320});
    confirm->_inputFieldCode = AccountField("EmailCodeField", o, "Code", {0, 190});
    // Copied from the tab at this moment, so BuildMain must have run, or the screen would get an
    // unset reference.
    confirm->_tabAccountMain = tab->_mainTab;
    BackAndAction(confirm, confirm->_buttonBack, confirm->_buttonSave, "ConfirmEmail", "Confirm");
    ReturnThrough({confirm->_inputFieldCode.Get()}, confirm->_buttonSave.Get());
    // The e-mail screen gets its follow-up only now, as the confirm screen did not exist when it
    // was built.
    email->_tabAccountChangeEmailConfirm = confirm;
    tab->_changeEmailConfirmTab = confirm;

    auto* password = AccountPanel<TabAccountChangePassword>("ChangePassword", tabObj, tab);
    o = password->GetSceneObject();
    L::Label(o, "Caption", "Change password", 40, {1000, 60}, {0, 320});
    password->_inputFieldPassword = AccountField("CurrentPasswordField", o, "Current password", {0, 200}, true);
    password->_inputFieldNewPassword = AccountField("NewPasswordField", o, "New password", {0, 70}, true);
    password->_inputFieldConfirmPassword = AccountField("ConfirmPasswordField", o, "Repeat new password", {0, -60}, true);
    BackAndAction(password, password->_buttonBack, password->_buttonSave, "ChangePassword", "Save");
    ReturnThrough({password->_inputFieldPassword.Get(), password->_inputFieldNewPassword.Get(),
                   password->_inputFieldConfirmPassword.Get()},
                  password->_buttonSave.Get());
    tab->_chnageTabPasswordTab = password;

    auto* deletion = AccountPanel<TabAccountDelete>("DeleteAccount", tabObj, tab);
    o = deletion->GetSceneObject();
    L::Label(o, "Caption", "Type your password to delete the account and its children's progress", 32, {1200, 60},
             {0, 320});
    deletion->_inputFieldPassword = AccountField("DeletePasswordField", o, "Password", {0, 190}, true);
    BackAndAction(deletion, deletion->_buttonBack, deletion->_buttonDeleteAccount, "DeleteAccount", "Delete",
                  L::Warning);
    tab->_deleteAccountTab = deletion;
}

// Builds the three steps of a password reset: the e-mail, the code and the new password.
void BuildReset(SceneObject* tabObj, TabAccount* tab)
{
    auto* email = AccountPanel<TabAccountResetPasswordEmail>("ResetPasswordEmail", tabObj, tab);
    auto* o = email->GetSceneObject();
    L::Label(o, "Caption", "We will send a code to your e-mail", 36, {1000, 60}, {0, 320});
    email->_emailField = AccountField("ResetEmailField", o, "E-mail", {0, 190});
    BackAndAction(email, email->_backButton, email->_submitButton, "ResetEmail", "Send code");
    ReturnThrough({email->_emailField.Get()}, email->_submitButton.Get());
    tab->_passwordEmailTab = email;

    auto* code = AccountPanel<TabAccountResetPasswordCode>("ResetPasswordCode", tabObj, tab);
    o = code->GetSceneObject();
    L::Label(o, "Caption", "Type the code from the e-mail", 36, {1000, 60}, {0, 320});
    code->_codeField = AccountField("ResetCodeField", o, "Code", {0, 190});
    code->_timerText = L::Label(o, "Timer", "01:00", 34, {300, 60}, {0, 70});
    // Stands on the same spot as the timer; it starts hidden, so the countdown text is what shows
    // first.
    code->_retryButton = L::Button("ResetCodeRetry", o, "Send again", {300, 80}, {0, 70}, L::Quiet);
    code->_retryButton->GetSceneObject()->SetActive(false);
    BackAndAction(code, code->_backButton, code->_submitButton, "ResetCode", "Next");
    ReturnThrough({code->_codeField.Get()}, code->_submitButton.Get());
    tab->_passwordCodeTab = code;

    auto* password = AccountPanel<TabAccountResetPasswordPassword>("ResetPasswordPassword", tabObj, tab);
    o = password->GetSceneObject();
    L::Label(o, "Caption", "Choose a new password", 36, {1000, 60}, {0, 320});
    password->_passwordField = AccountField("ResetPasswordField", o, "New password", {0, 190}, true);
    password->_repeatPasswordField = AccountField("ResetRepeatPasswordField", o, "Repeat new password", {0, 60}, true);
    BackAndAction(password, password->_backButton, password->_submitButton, "ResetPassword", "Save");
    ReturnThrough({password->_passwordField.Get(), password->_repeatPasswordField.Get()}, password->_submitButton.Get());
    tab->_passwordPasswordTab = password;
}

} // namespace

// The component comes first because each builder hands its pointer to the screens and stores them
// in it.
void AccountTabLayout::Build(SceneObject* tabObj)
{
    auto* tab = tabObj->AddComponent<TabAccount>();
    BuildMain(tabObj, tab);
    BuildLoginRegister(tabObj, tab);
    BuildChanges(tabObj, tab);
    BuildReset(tabObj, tab);
}

} // namespace Velmora::Parents
