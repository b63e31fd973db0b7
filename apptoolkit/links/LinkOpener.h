#pragma once
#include "apptoolkit/platform/Context.h"

#include "engine/core/Behaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace PelloMi::Links {

// Opens link ids (legal pages, home page, feedback mail, this app's review page, links that
// other code registers per store) through the system, at most once a second.
class LinkOpener : public engine::Behaviour {
public:
    using Store = Utils::Environment::Store;
    static constexpr float GuardSeconds = 1.0f;

    struct LinkDictionary {
        std::string LinkId;
        std::string AppleLink;
        std::string GoogleLink;
        std::string AmazonLink;
        std::string _name;
        template <class V>
        void Fields(V& v)
        {
            v("LinkId", LinkId)("AppleLink", AppleLink)("GoogleLink", GoogleLink)("AmazonLink", AmazonLink)("_name", _name);
        }
    };

    bool _canOpenUrl = true;
    std::optional<std::vector<LinkDictionary>> _linkDictionaries;
    // The store of the build (a field so that a test can stand in for another build).
    Store _store = Utils::Environment::Context::TargetStore;

    void OnButtonClick(const std::string& linkId);
    engine::Routine OpenUrl(std::string linkId);
    void AddLink(const std::string& link);
    void ClearLinks();
    std::string GetAppStoreReviewUrl(const std::string& appStoreUrl) const;
    std::string GetDomain() const;
    static std::optional<std::string> FirstLetterToUpper(const std::optional<std::string>& str);

    const char* TypeName() const override { return "LinkOpener"; }
    template <class V>
    void Fields(V& v)
    {
        v("_linkDictionaries", _linkDictionaries);
    }

protected:
    // The address for an id ("" opens nothing); `releaseAtOnce` when nothing matched a list.
    std::string AddressOf(const std::string& linkId, bool& releaseAtOnce);
    void GoToUrl(const std::string& url);
    void ShowNoReviewPageAlert();
};

} // namespace PelloMi::Links
