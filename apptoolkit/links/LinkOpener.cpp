/*
 * Turns a link id into an address for the current store and opens it, with a guard against
 * repeated presses. OnButtonClick starts OpenUrl, which asks AddressOf for the address and passes
 * a non-empty one to GoToUrl. Fixed ids are resolved first, then the entries registered through
 * AddLink. The flag _canOpenUrl is shared by the calls on one component and is held during the
 * wait.
 */
#include "apptoolkit/links/LinkOpener.h"

#include "apptoolkit/links/LinkAddresses.h"
#include "apptoolkit/more_apps/ShelfData.h"
#include "apptoolkit/native/MyNativeBindings.h"
#include "apptoolkit/ui_kit/SoundPlayer.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/platform/NativeDialogs.h"

namespace PelloMi::Links {

void LinkOpener::OnButtonClick(const std::string& linkId) { StartRoutine(OpenUrl(linkId)); }

std::string LinkOpener::GetDomain() const { return LinkAddresses::GetDomain(_store); }

std::optional<std::string> LinkOpener::FirstLetterToUpper(const std::optional<std::string>& str)
{
    return LinkAddresses::FirstLetterToUpper(str);
}

std::string LinkOpener::GetAppStoreReviewUrl(const std::string& appStoreUrl) const
{
    // The review action is added just for Apple builds with an App Store address; other addresses
    // come back unchanged.
    if (_store == Store::STORE_APPLE && appStoreUrl.find("apps.apple.com") != std::string::npos)
        return appStoreUrl + "?action=write-review";
    return appStoreUrl;
}

void LinkOpener::AddLink(const std::string& link)
{
    if (!_linkDictionaries) _linkDictionaries.emplace();
    // A repeated id is ignored, so registering the same link twice leaves one entry.
    for (const auto& entry : *_linkDictionaries)
        if (entry.LinkId == link) return;
    LinkDictionary entry;
    entry.LinkId = link;
    entry._name = link;
    // The link serves as both id and address, and just the running store's field is filled; the
    // other fields stay empty.
    switch (_store) {
    case Store::STORE_APPLE: entry.AppleLink = link; break;
    case Store::STORE_GOOGLE_PLAY: entry.GoogleLink = link; break;
    case Store::STORE_AMAZON: entry.AmazonLink = link; break;
    // On another store the entry is still added, but with no address.
    default: engine::Log::Error("Trying to invoke SetLink on unknown platform"); break;
    }
    _linkDictionaries->push_back(std::move(entry));
}

void LinkOpener::ClearLinks()
{
    if (!_linkDictionaries) _linkDictionaries.emplace();
    _linkDictionaries->clear();
}

void LinkOpener::ShowNoReviewPageAlert()
{
    auto& localization = engine::Localization::Instance();
    std::string title = localization.Translate("popup-title-error-internet");
    std::string text = localization.Translate("popup-text-error-internet");
    // A missing title replaces both strings, so the alert never mixes a translated text with the
    // built-in title.
    if (title.empty()) {
        title = "No internet connection.";
        text = "Connect to the internet and try again.";
    }
    engine::NativeDialogs::ShowMessageAsync(title, text, "OK").Forget();
}

std::string LinkOpener::AddressOf(const std::string& linkId, bool& releaseAtOnce)
{
    // The fixed ids come before the registered list, so an entry that reuses one of them, such as
    // "terms", is not reached.
    if (linkId == "privacy") return LinkAddresses::PrivacyUrl(_store);
    if (linkId == "terms") return LinkAddresses::TermsUrl(_store);
    if (linkId == "pellomi") return LinkAddresses::Site(_store);
    if (linkId == "contact_us")
        return LinkAddresses::FeedbackMail(_store, engine::Application::Identifier(), MyNativeBindings::GetBuildCode());
    if (linkId == "rate_us") {
        auto* shelf = MoreApps::ShelfData::_instance.Get();
        // Without shelf data the address is empty, which brings up the alert instead of a page.
        const std::string url = shelf ? GetAppStoreReviewUrl(shelf->GetCurrentAppStoreUrl()) : std::string();
        engine::Log::Info("rate_us click url: " + url);
        if (url.empty()) ShowNoReviewPageAlert();
        return url;
    }
    if (_linkDictionaries)
        for (const auto& entry : *_linkDictionaries) {
            if (entry.LinkId != linkId) continue;
            switch (_store) {
            case Store::STORE_AMAZON: engine::Log::Info("STORE_AMAZON"); return entry.AmazonLink;
            case Store::STORE_GOOGLE_PLAY: engine::Log::Info("STORE_GOOGLE_PLAY"); return entry.GoogleLink;
            // Any store other than Amazon and Google Play reads the Apple address.
            default: engine::Log::Info("STORE_APPLE"); return entry.AppleLink;
            }
        }
    // Reached when no id matched. With three registered links and an unknown id the guard is
    // released at once; with no list or an empty one the caller still waits out the full guard
    // time.
    releaseAtOnce = _linkDictionaries && !_linkDictionaries->empty();
    return {};
}

void LinkOpener::GoToUrl(const std::string& url)
{
    if (auto* player = GetComponent<UIKit::SoundPlayer>()) {
        // The opening is handed to the sound player as a callback, and the address is captured by
        // value because this call may have returned by the time it runs.
        player->PlayClickSound([url] { MyNativeBindings::OpenURL(url); });
        return;
    }
    MyNativeBindings::OpenURL(url);
}

// Takes the id by value, because a coroutine can outlive the caller's string.
engine::Routine LinkOpener::OpenUrl(std::string linkId)
{
    if (!_canOpenUrl) co_return;
    // Closed before the address is resolved, so a press during the wait below returns at once.
    _canOpenUrl = false;
    bool releaseAtOnce = false;
    const std::string url = AddressOf(linkId, releaseAtOnce);
    if (releaseAtOnce) {
        _canOpenUrl = true;
        co_return;
    }
    if (!url.empty()) GoToUrl(url);
    // The wait also follows an empty address, for instance after the rate alert.
    co_await engine::WaitForSeconds{GuardSeconds};
    _canOpenUrl = true;
}

} // namespace PelloMi::Links
