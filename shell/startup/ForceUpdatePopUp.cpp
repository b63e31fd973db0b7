/*
 * Guards the way to the store behind the parental gate. A click on the button wired in Start looks
 * up the gate, and the first callback given to it leads to OpenStore. That builds a link from the
 * platform, the target store and the app's identifiers, and hands it to the native bindings. An
 * empty link means there is nothing to open.
 */
#include "shell/startup/ForceUpdatePopUp.h"

#include "apptoolkit/native/MyNativeBindings.h"
#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/platform/StoreLinks.h"
#include "engine/ui/Button.h"

namespace Velmora::Startup {

void ForceUpdatePopUp::Start()
{
    // An unset or destroyed button leaves the popup without a click handler instead of failing at
    // start.
    if (auto* b = button.Get()) b->OnClick().AddListener(this, &ForceUpdatePopUp::OnButtonClick);
}

void ForceUpdatePopUp::OnButtonClick()
{
    // The long-lived gate object, reached through its base (ParentalGateMath is one).
    auto* gate = engine::SceneObject::FindObjectOfType<ParentalGateMathUtils::ParentalGate>();
    if (!gate) {
        // The store is for adults only: without the gate nothing opens.
        engine::Log::Warning("ForceUpdatePopUp: the parental gate is not available; the store is not opened");
        return;
    }
    // The gate can outlive this popup, so the callback holds a Ref instead of a bare this; if the
    // popup has gone by the time the gate answers, nothing opens.
    engine::Ref<ForceUpdatePopUp> self(this);
    gate->Show(
        [self] {
            if (auto* popup = self.Get()) popup->OpenStore();
        },
        nullptr, true);
}

std::string ForceUpdatePopUp::StoreLink(engine::RuntimePlatform platform, PelloMi::Utils::Environment::Store store,
                                        bool isEditor, const std::string& applicationId, const std::string& appleAppId)
{
    using engine::AppStore;
    using engine::StoreLinks;
    switch (platform) {
    case engine::RuntimePlatform::IPhonePlayer:
        if (appleAppId.empty()) return {};
        return isEditor ? StoreLinks::WebPageUrl(AppStore::Apple, appleAppId) : StoreLinks::StorePageUrl(AppStore::Apple, appleAppId);
    case engine::RuntimePlatform::Android:
        if (applicationId.empty()) return {};
        // Amazon is decided before isEditor is looked at, so an Amazon build gets the store link
        // even in the editor, while a Google Play build gets the web page there.
        if (store == PelloMi::Utils::Environment::Store::STORE_AMAZON)
            return StoreLinks::StorePageUrl(AppStore::Amazon, applicationId);
        return isEditor ? StoreLinks::WebPageUrl(AppStore::GooglePlay, applicationId)
                        : StoreLinks::StorePageUrl(AppStore::GooglePlay, applicationId);
    default: return {};
    }
}

void ForceUpdatePopUp::OpenStore()
{
    using PelloMi::Utils::Environment::Context;
    const std::string link = StoreLink(engine::Application::Platform(), Context::TargetStore, engine::Application::IsEditor(),
                                       engine::Application::Identifier(), appleAppId);
    if (link.empty()) return;
    PelloMi::MyNativeBindings::OpenURL(link);
}

} // namespace Velmora::Startup
