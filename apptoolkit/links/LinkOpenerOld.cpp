/*
 * Plays a click sound and opens the privacy, terms or feedback address that belongs to an id.
 * OnLinkPressed starts the OpenUrl coroutine, which lets one request through and then holds
 * canOpenUrl false for the guard time.
 */
#include "apptoolkit/links/LinkOpenerOld.h"

#include "apptoolkit/links/LinkAddresses.h"
#include "apptoolkit/native/MyNativeBindings.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace PelloMi::Links {

std::optional<std::string> LinkOpenerOld::FirstLetterToUpper(const std::optional<std::string>& str)
{
    return LinkAddresses::FirstLetterToUpper(str);
}

void LinkOpenerOld::PlayClick()
{
    // A missing clip set or clip means silence; the link still opens.
    if (_commonAudioClips && _commonAudioClips->clickClip) engine::SoundManager::PlayUISound(_commonAudioClips->clickClip);
}

void LinkOpenerOld::OnLinkPressed(const std::string& urlID)
{
    PlayClick();
    StartRoutine(OpenUrl(urlID));
}

engine::Routine LinkOpenerOld::OpenUrl(std::string urlID)
{
    PlayClick();
    // Requests during the guard time are dropped, not queued.
    if (!canOpenUrl) co_return;
    canOpenUrl = false;
    std::string url;
    if (urlID == "privacy") url = LinkAddresses::PrivacyUrl(_store);
    else if (urlID == "terms") url = LinkAddresses::TermsUrl(_store);
    else if (urlID == "contact_us")
        url = LinkAddresses::FeedbackMail(_store, engine::Application::Identifier(), MyNativeBindings::GetBuildNumber());
    // An unknown id leaves the address empty, so nothing opens, yet the guard time still runs.
    if (!url.empty()) MyNativeBindings::OpenURL(url);
    co_await engine::WaitForSeconds{GuardSeconds};
    engine::Log::Info("CAN OPEN URL");
    canOpenUrl = true;
}

} // namespace PelloMi::Links
