/*
 * Builds the web and mail addresses from the site name, the mailbox and the store's domain suffix.
 * The feedback link also draws on the application identifier, which AppName turns into a readable
 * title.
 */
#include "apptoolkit/links/LinkAddresses.h"

#include <algorithm>
#include <cctype>

namespace PelloMi::Links {

std::string LinkAddresses::GetDomain(Store store) { return store == Store::STORE_AMAZON ? "com" : "net"; }

std::string LinkAddresses::Site(Store store) { return "https://" + SiteName + "." + GetDomain(store); }

std::optional<std::string> LinkAddresses::FirstLetterToUpper(const std::optional<std::string>& str)
{
    if (!str) return std::nullopt;
    std::string text = *str;
    auto upper = [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); };
    // The short branch also covers an empty string, which has no first letter to change.
    if (text.size() < 2) std::transform(text.begin(), text.end(), text.begin(), upper);
    else text[0] = upper(text[0]);
    return text;
}

std::string LinkAddresses::AppName(const std::string& applicationId)
{
    // "com.pellomi.word.game" loses its first 12 characters, "com.pellomi.", and ends as "Word
    // game". An identifier of 12 characters or fewer gives an empty name.
    std::string name = applicationId.size() > 12 ? applicationId.substr(12) : std::string();
    std::replace(name.begin(), name.end(), '.', ' ');
    // The dereference holds because a present string always gives a present result.
    return *FirstLetterToUpper(name);
}

std::string LinkAddresses::FeedbackMail(Store store, const std::string& applicationId, const std::string& buildCode)
{
    std::string link = "mailto:" + InfoMailbox + "@" + SiteName + "." + GetDomain(store) + "?subject=" +
                       AppName(applicationId) + " build " + buildCode + " Feedback";
    std::string escaped;
    // Blanks are the one character escaped: "Word game build 7" becomes "Word%20game%20build%207".
    for (char c : link) escaped += c == ' ' ? std::string("%20") : std::string(1, c);
    return escaped;
}

} // namespace PelloMi::Links
