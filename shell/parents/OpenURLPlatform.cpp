/*
 * Turns a button click or a tapped text link into a page opened outside the app. Both ways meet in
 * OnLinkPressed, which either starts OpenUrl at once or first shows the parental gate and starts
 * it from the gate's callback. Pages are chosen by string id, so the enum of a button and the id
 * of a text link share one path.
 */
#include "shell/parents/OpenURLPlatform.h"

#include "shell/layout/GlyphHyperlink.h"
#include "shell/services/analytics/AnalyticConstants.h"
#include "shell/services/analytics/IEventsButton.h"
#include "shell/services/analytics/IEventsCustom.h"

#include "apptoolkit/links/LinkAddresses.h"
#include "apptoolkit/native/MyNativeBindings.h"
#include "apptoolkit/parental_gate/ParentalGateMath.h"

#include "engine/audio/AudioResources.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace Velmora::Parents {

using PelloMi::Links::LinkAddresses;

const char* OpenURLPlatform::IdName(Url_ID id)
{
    switch (id) {
    case Url_ID::privacy: return "privacy";
    case Url_ID::terms: return "terms";
    case Url_ID::contact_us: return "contact_us";
    case Url_ID::about_us: return "about_us";
    case Url_ID::videos: return "videos";
    }
    return "";
}

std::optional<std::string> OpenURLPlatform::FirstLetterToUpper(const std::optional<std::string>& str)
{
    return LinkAddresses::FirstLetterToUpper(str);
}

void OpenURLPlatform::Inject(engine::di::Container& container)
{
    _analytcsButton = container.TryResolve<Analytics::IEventsButton>();
    _analytcsCustom = container.TryResolve<Analytics::IEventsCustom>();
}

void OpenURLPlatform::Start()
{
    clickSound = engine::AudioResources::Load(ClickResource);
    if (replaceText) {
        mP_Text = GetComponent<engine::Text>();
        // Appends the store's domain to the text already there; the existing words stay.
        if (auto* label = mP_Text.Get()) label->SetText(label->GetText() + LinkAddresses::GetDomain(_store));
    }
    if (auto* link = _hyperlink.Get()) {
        // The callback is stored in another object, so it holds a Ref and does nothing once this
        // opener is gone.
        engine::Ref<OpenURLPlatform> self(this);
        link->onClickUrl = [self](const std::string& id) {
            if (auto* opener = self.Get()) opener->OnLinkPressed(id);
        };
    }
    if (auto* button = GetComponent<engine::Button>()) button->OnClick().AddListener(this, &OpenURLPlatform::OnUrlButtonPressed);
}

void OpenURLPlatform::OnDestroy()
{
    if (auto* link = _hyperlink.Get()) link->onClickUrl = nullptr;
}

void OpenURLPlatform::OnUrlButtonPressed()
{
    if (clickSound) engine::SoundManager::PlayUISound(clickSound);
    switch (urlID) {
    case Url_ID::privacy:
    case Url_ID::terms: {
        const std::string id = IdName(urlID);
        if (_analytcsButton) _analytcsButton->LogEventButtonClicked(id);
        // Logged when the gate is asked for, before the parent has answered it. The scene name
        // goes out in lower case, so ForParents is sent as "forparents".
        if (showParentalGate && _analytcsCustom) {
            std::string scene = engine::SceneManager::GetActiveScene() ? engine::SceneManager::GetActiveScene()->Name() : "";
            std::transform(scene.begin(), scene.end(), scene.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            _analytcsCustom->LogEvent(Analytics::AnalyticConstants::ParentalGate, scene, id);
        }
        OnLinkPressed(id);
        break;
    }
    case Url_ID::about_us: OnLinkPressed("about_us"); break;
    // The video leaves the app like every other page: behind the gate when set, and guarded.
    case Url_ID::videos: OnLinkPressed("videos"); break;
    // Has no page to open: the click only plays the sound.
    case Url_ID::contact_us: break;
    }
}

void OpenURLPlatform::OnLinkPressed(const std::string& urlID)
{
    if (!showParentalGate) {
        StartRoutine(OpenUrl(urlID));
        return;
    }
    // With the gate required but absent from the scene, the link stays closed; opening it anyway
    // would bypass the parental check.
    auto* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
    if (!gate) {
        engine::Log::Error("OpenURLPlatform: no parental gate; \"" + urlID + "\" is not opened");
        return;
    }
    engine::Ref<OpenURLPlatform> self(this);
    gate->Show(
        [self, urlID] {
            // The routine starts only when the gate calls back, by which time the scene may have
            // changed, hence the check through the Ref.
            if (auto* opener = self.Get()) opener->StartRoutine(opener->OpenUrl(urlID));
        },
        nullptr, true);
}

// The id is taken by value because the routine outlives the caller's string. The flag falls before
// the page opens and rises after GuardSeconds, so a second request 0.4 s later ends at once, while
// one after 1.2 s goes through. An unknown id gives an empty address: nothing opens, but the wait
// still applies.
engine::Routine OpenURLPlatform::OpenUrl(std::string urlID)
{
    if (!canOpenUrl) co_return;
    canOpenUrl = false;
    std::string url;
    if (urlID == "privacy") url = LinkAddresses::PrivacyUrl(_store);
    else if (urlID == "terms") url = LinkAddresses::TermsUrl(_store);
    else if (urlID == "about_us") url = LinkAddresses::Site(_store);
    else if (urlID == "videos") url = LinkAddresses::PromoVideoUrl;
    if (url.empty()) {
        engine::Log::Info("Empty url");
    } else {
        engine::Log::Info("Open url: " + url);
        PelloMi::MyNativeBindings::OpenURL(url);
    }
    co_await engine::WaitForSeconds{GuardSeconds};
    engine::Log::Info("CAN OPEN URL");
    canOpenUrl = true;
}

} // namespace Velmora::Parents
