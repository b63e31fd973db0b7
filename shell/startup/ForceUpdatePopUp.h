#pragma once
#include "apptoolkit/platform/Context.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
}

namespace Velmora::Startup {

// The button of the forced-update popup: it opens the app's store page, but only after an
// adult has passed the parental gate.
class ForceUpdatePopUp : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    // The app's number in Apple's store (a deployment setting); Android uses the application
    // identifier.
    std::string appleAppId;

    void OnButtonClick();
    void OpenStore();

    // The store link for a platform; empty (nothing to open) on other platforms.
    static std::string StoreLink(engine::RuntimePlatform platform, PelloMi::Utils::Environment::Store store, bool isEditor,
                                 const std::string& applicationId, const std::string& appleAppId);

    const char* TypeName() const override { return "ForceUpdatePopUp"; }
    template <class V>
    void Fields(V& v)
    {
        v("button", button)("appleAppId", appleAppId);
    }

protected:
    void Start() override;
};

} // namespace Velmora::Startup
