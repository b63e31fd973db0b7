/*
 * Holds back repeated requests of one kind and mirrors requests and messages in a log panel.
 * StartRequest finds the kind's flag through BlockedFlag, and when it is clear counts the request,
 * adds a line and starts Block, which sets the flag and clears it after the wait. AddMesage shares
 * the counter and the panel but has no throttle, and it ends by starting Relayout. Missing panel
 * references only skip the drawing: counting and throttling go on without them.
 */
#include "shell/rest/RequestController.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Velmora::Rest {

// Gives the text that StartRequest puts on the panel line; a value outside the enumerators gives
// "".
const char* ToString(TypeRequest typeRequest)
{
    switch (typeRequest) {
    case TypeRequest::CREATE_PROFILE: return "CREATE_PROFILE";
    case TypeRequest::LOGIN: return "LOGIN";
    case TypeRequest::LOGIN_WITH_TOKEN: return "LOGIN_WITH_TOKEN";
    case TypeRequest::CHECK_TOKEN: return "CHECK_TOKEN";
    case TypeRequest::REGISTER: return "REGISTER";
    case TypeRequest::GET_CONFIRMATION_CODE: return "GET_CONFIRMATION_CODE";
    case TypeRequest::CHECK_CONFIRMATION_CODE: return "CHECK_CONFIRMATION_CODE";
    case TypeRequest::SET_PASSWORD_WITH_CONFIRMATION_CODE: return "SET_PASSWORD_WITH_CONFIRMATION_CODE";
    case TypeRequest::COMPLITE: return "COMPLITE";
    case TypeRequest::SET_PASSWORD: return "SET_PASSWORD";
    case TypeRequest::DELETE: return "DELETE";
    case TypeRequest::CHANGE_EMAIL: return "CHANGE_EMAIL";
    case TypeRequest::CHANGE_EMAIL_RETRY: return "CHANGE_EMAIL_RETRY";
    case TypeRequest::CHANGE_EMAIL_CONFIRM: return "CHANGE_EMAIL_CONFIRM";
    }
    return "";
}

// The first instance to start is registered; a later one returns before it touches the pointer or
// its own scene object.
void RequestController::Start()
{
    if (_instance) return;
    engine::Object::KeepAcrossSceneLoads(GetSceneObject());
    _instance = this;
}

void RequestController::OnDestroy()
{
    // Only the registered instance clears the pointer, so destroying a later duplicate leaves the
    // first one reachable.
    if (_instance == this) _instance = nullptr;
}

// Returns the address of the member, so one lookup serves both the test in StartRequest and the
// writes in Block.
bool* RequestController::BlockedFlag(TypeRequest typeRequest)
{
    switch (typeRequest) {
    case TypeRequest::CREATE_PROFILE: return &isBlockedCreateProfile;
    case TypeRequest::LOGIN: return &isBlockedLogin;
    case TypeRequest::LOGIN_WITH_TOKEN: return &isBlockedLoginWithToken;
    case TypeRequest::CHECK_TOKEN: return &isBlockedCheckToken;
    case TypeRequest::REGISTER: return &isBlockedRegister;
    case TypeRequest::GET_CONFIRMATION_CODE: return &isBlockedGetConfirmationCode;
    case TypeRequest::CHECK_CONFIRMATION_CODE: return &isBlockedCheckConfirmationCode;
    case TypeRequest::SET_PASSWORD_WITH_CONFIRMATION_CODE: return &isBlockedSetPasswordWithConfirmationCode;
    case TypeRequest::COMPLITE: return &isBlockedComplete;
    case TypeRequest::SET_PASSWORD: return &isBlockedSetPassword;
    case TypeRequest::DELETE: return &isBlockedDelete;
    case TypeRequest::CHANGE_EMAIL: return &isBlockedChangeEmail;
    case TypeRequest::CHANGE_EMAIL_RETRY: return &isBlockedChangeEmailRetry;
    case TypeRequest::CHANGE_EMAIL_CONFIRM: return &isBlockedChangeEmailConfirm;
    }
    return nullptr;
}

void RequestController::ShowCount()
{
    if (auto* text = mP_Text.Get()) text->SetText(std::to_string(countRequest));
}

// Clones `logObj` under `content` and remembers the clone's Text in `logText`. The result is null
// without a template, a clone or a Text in it, so callers test it.
engine::Text* RequestController::AddLine()
{
    auto* original = logObj.Get();
    if (!original) return nullptr;
    engine::SceneObject* line = engine::Instantiate(original, content.Get());
    if (!line) return nullptr;
    auto* text = line->GetComponentInChildren<engine::Text>(true);
    logText = text;
    return text;
}

bool RequestController::StartRequest(TypeRequest typeRequest)
{
    bool* flag = BlockedFlag(typeRequest);
    // A null flag has to end the call here, because Block dereferences the same lookup without a
    // test.
    if (!flag || *flag) return true;
    ++countRequest;
    ShowCount();
    // The name is appended to whatever text the template carries, while AddMesage replaces that
    // text.
    if (auto* text = AddLine()) text->SetText(text->GetText() + ToString(typeRequest));
    StartRoutine(Block(typeRequest));
    return false;
}

void RequestController::AddMesage(const std::string& mesage)
{
    ++countRequest;
    ShowCount();
    if (auto* text = AddLine()) text->SetText(mesage);
    StartRoutine(Relayout());
}

engine::Routine RequestController::Block(TypeRequest typeRequest)
{
    *BlockedFlag(typeRequest) = true;
    co_await engine::WaitForSeconds{timeWait};
    *BlockedFlag(typeRequest) = false;
}

// Switches the layout group off and, 0.1 seconds later, on again; without `content` or a group on
// it, nothing happens.
engine::Routine RequestController::Relayout()
{
    auto* parent = content.Get();
    auto* layout = parent ? parent->GetSceneObject()->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    if (!layout) co_return;
    // The panel may be destroyed during the wait, so the group is held as a Ref and fetched again
    // afterwards instead of reusing the raw pointer.
    engine::Ref<engine::VerticalLayoutGroup> group = layout;
    layout->SetEnabled(false);
    co_await engine::WaitForSecondsRealtime{0.1f};
    if (auto* again = group.Get()) again->SetEnabled(true);
}

} // namespace Velmora::Rest
