#pragma once
#include <string>

namespace KernUtils {

// The process culture's language: the three-letter ISO 639 name ("eng", "fil"...), taken from
// the host's locale (LC_ALL, LC_MESSAGES, LANG); "ivl" (the invariant culture) when none is set.
class CultureInfo {
public:
    static std::string CurrentThreeLetterISOLanguageName();
    // Overrides the host's locale (tests, the command line); an empty text clears the override.
    static void SetCurrentThreeLetterISOLanguageName(std::string name);
    // "en" -> "eng"; a three-letter code stays; "" for an unknown one.
    static std::string ThreeLetterNameOf(const std::string& languageCode);
};

} // namespace KernUtils
