#pragma once
#include "apptoolkit/platform/Context.h"

#include <optional>
#include <string>

namespace PelloMi::Links {

// The maker's addresses. The domain's suffix follows the store of the build ("com" for
// Amazon, "net" otherwise); the names are settings, the paths are fixed.
struct LinkAddresses {
    using Store = Utils::Environment::Store;

    static inline std::string SiteName = "pellomi";
    static inline std::string InfoMailbox = "info";
    static inline std::string PromoVideoUrl = "https://www.youtube.com/@pellomi";

    static std::string GetDomain(Store store);
    static std::string Site(Store store); // "https://pellomi.net"
    static std::string PrivacyUrl(Store store) { return Site(store) + "/privacy-policy/"; }
    static std::string TermsUrl(Store store) { return Site(store) + "/terms-of-use"; }
    // "mailto:" + the info mailbox + "?subject=" + app name + " build " + code + " Feedback",
    // blanks written as "%20"; the app name comes from the application identifier.
    static std::string FeedbackMail(Store store, const std::string& applicationId, const std::string& buildCode);
    // The identifier without its first 12 characters, dots as blanks, first letter upper.
    static std::string AppName(const std::string& applicationId);
    // Absent stays absent; under 2 characters all upper, else the first one.
    static std::optional<std::string> FirstLetterToUpper(const std::optional<std::string>& str);
};

} // namespace PelloMi::Links
