/*
 * Declares the shared language tables and the two keys that index them. The class has no data of
 * its own: a reader picks a static table, looks up one of the keys and treats an empty result as a
 * request for English. The tables are defined in the matching .cpp file, and
 * NotificationController points at them by language key.
 */
#pragma once
#include "engine/core/Behaviour.h"

#include <map>
#include <string>

// The reminder texts, one table per language, each mapping "instant-message" (the one-time
// reminder) and "later-message" (the repeating one) to a text; an empty text means "use the
// English one".
class NotificationLocalizedTexts : public engine::Behaviour {
public:
    using TextTable = std::map<std::string, std::string>;
    // Use these constants for lookups: a misspelt literal compiles and just finds no text.
    static constexpr const char* InstantMessage = "instant-message";
    static constexpr const char* LaterMessage = "later-message";

    // A new language needs a declaration here, a definition in the .cpp file and an entry in
    // NotificationController's textsByLanguage, or it is not found by name. Since the tables are
    // const, read them with find() or at(); operator[] does not compile.
    static const TextTable arabicText;
    static const TextTable bulgarianText;
    static const TextTable catalanText;
    static const TextTable czechText;
    static const TextTable danishText;
    static const TextTable germanText;
    static const TextTable greekText;
    static const TextTable englishText;
    static const TextTable spanishText;
    static const TextTable estonianText;
    static const TextTable finnishText;
    static const TextTable fillipinoText;
    static const TextTable frenchText;
    static const TextTable hebrewText;
    static const TextTable hindiText;
    static const TextTable croatianText;
    static const TextTable hungarianText;
    static const TextTable indonesianText;
    static const TextTable italianText;
    static const TextTable japaneseText;
    static const TextTable koreanText;
    static const TextTable latvianText;
    static const TextTable malasianText;
    static const TextTable norwegianText;
    static const TextTable dutchText;
    static const TextTable polishText;
    static const TextTable portugueseText;
    static const TextTable portugueseBrasilText;
    static const TextTable romanianText;
    static const TextTable russianText;
    static const TextTable slovakText;
    static const TextTable serbianText;
    static const TextTable swedishText;
    static const TextTable turkishText;
    static const TextTable thaiText;
    static const TextTable ukrainianText;
    static const TextTable vietnameseText;
    static const TextTable traditionalChineseText;
    static const TextTable simplifiedChineseText;

    const char* TypeName() const override { return "NotificationLocalizedTexts"; }
    // Nothing to visit, as the texts are static and not part of an instance.
    template <class V> void Fields(V&) {}
};
