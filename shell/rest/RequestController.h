#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class SceneObject;
class Text;
class Transform;
} // namespace engine

namespace Velmora::Rest {

enum class TypeRequest {
    CREATE_PROFILE,
    LOGIN,
    LOGIN_WITH_TOKEN,
    CHECK_TOKEN,
    REGISTER,
    GET_CONFIRMATION_CODE,
    CHECK_CONFIRMATION_CODE,
    SET_PASSWORD_WITH_CONFIRMATION_CODE,
    COMPLITE,
    SET_PASSWORD,
    DELETE,
    CHANGE_EMAIL,
    CHANGE_EMAIL_RETRY,
    CHANGE_EMAIL_CONFIRM,
};
const char* ToString(TypeRequest typeRequest);

// A per-kind throttle (one request of a kind per wait) and an on-screen panel that counts
// requests and lists a line per request or message. One instance is registered and kept
// across scene loads; a later one stays idle.
class RequestController : public engine::Behaviour {
public:
    static RequestController* Instance() { return _instance; }

    bool isBlockedCreateProfile = false;
    bool isBlockedLogin = false;
    bool isBlockedLoginWithToken = false;
    bool isBlockedCheckToken = false;
    bool isBlockedRegister = false;
    bool isBlockedGetConfirmationCode = false;
    bool isBlockedCheckConfirmationCode = false;
    bool isBlockedSetPasswordWithConfirmationCode = false;
    bool isBlockedComplete = false;
    bool isBlockedSetPassword = false;
    bool isBlockedDelete = false;
    bool isBlockedChangeEmail = false;
    bool isBlockedChangeEmailRetry = false;
    bool isBlockedChangeEmailConfirm = false;

    int countRequest = 0;
    engine::Ref<engine::Text> logText;
    float timeWait = 1.0f;
    engine::Ref<engine::Text> mP_Text;
    engine::Ref<engine::SceneObject> logObj;
    engine::Ref<engine::Transform> content;

    // True: the kind is blocked (or no kind), do not send. False: go ahead; the request is
    // counted and listed, and the kind blocked for `timeWait` seconds.
    bool StartRequest(TypeRequest typeRequest);
    // Counts and lists a message, then lays the list out anew.
    void AddMesage(const std::string& mesage);

    template <class V>
    void Fields(V& v)
    {
        v("timeWait", timeWait)("mP_Text", mP_Text)("logObj", logObj)("content", content);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool* BlockedFlag(TypeRequest typeRequest);
    void ShowCount();
    engine::Text* AddLine();
    engine::Routine Block(TypeRequest typeRequest);
    engine::Routine Relayout();

    static inline RequestController* _instance = nullptr;
};

} // namespace Velmora::Rest
