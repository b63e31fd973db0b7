#pragma once
#include "engine/core/Event.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// Translated texts, one string table per language, and the current language. A table comes
// from a JSON document:
//   {"language": "French", "code": "fr", "enabled": true, "strings": {"key": "texte", ...}}
// ("enabled" may be left out; a second document of the same language adds to its table).
// Languages are found by name (any letter case) or by code; a code with a region ("fr-CA")
// falls back to its language ("fr"), then to the same language of another region ("fr-FR"),
// when no table has the region. A key without a translation gives "" unless a fallback
// language has one. Until a language is chosen, the table of the device's language is
// current (the first table while there is none). An engine service:
// Localization::Instance().
class Localization {
public:
    explicit Localization(Engine& engine);
    Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    static Localization& Instance();

    // False (and an error naming `source`) when the document is not a table; entries that
    // are not text are skipped with a warning.
    bool LoadTable(std::string_view json, const std::string& source = "table");
    // Every *.json file of the folder, in name order; the number of tables loaded.
    int LoadFolder(const std::filesystem::path& folder);
    void AddTable(const std::string& language, const std::string& code, const std::map<std::string, std::string>& strings,
                  bool enabled = true);

    std::vector<std::string> GetAllLanguages(bool enabledOnly = true) const;
    // Codes as given; without regions, "pt-BR" is listed as "pt" (once).
    std::vector<std::string> GetAllLanguagesCode(bool allowRegions = true, bool enabledOnly = true) const;
    // The language name for a code ("" when none); see the region fallback above.
    std::string GetLanguageFromCode(const std::string& code, bool allowRegions = true) const;
    std::string GetLanguageCode(const std::string& language) const;
    bool HasLanguage(const std::string& nameOrCode) const;

    const std::string& CurrentLanguage() const { return _current; }
    std::string CurrentLanguageCode() const { return GetLanguageCode(_current); }
    // False (and a warning) for a language without a table; the current one then stays.
    bool SetCurrentLanguage(const std::string& nameOrCode);
    EventAccessor<const std::string&> OnLanguageChanged() { return EventAccessor(_changed); }

    // The device's language (Application::SystemLanguage()).
    static std::string DeviceLanguage();
    // Chooses the table that matches the device's language; false when none does.
    bool SetLanguageFromDevice();

    // The translation of `key` in the current language ("" when none).
    std::string Translate(const std::string& key) const;
    // The translation of `key`, else `key` itself: for data fields that hold either a key or a
    // text to show as written.
    std::string TranslateOrKey(const std::string& key) const;
    std::optional<std::string> TryTranslate(const std::string& key) const;
    std::optional<std::string> GetTranslation(const std::string& key, const std::string& language) const;
    void SetFallbackLanguage(std::string language) { _fallback = std::move(language); }

private:
    struct Table {
        std::string language;
        std::string code;
        bool enabled = true;
        std::map<std::string, std::string> strings;
    };
    const Table* Find(const std::string& nameOrCode) const;
    const Table* FindByCode(const std::string& code, bool allowRegions) const;
    void ChooseInitialLanguage();
    bool Select(const std::string& nameOrCode);
    bool SelectFromDevice();

    std::vector<Table> _tables;
    std::string _current;
    std::string _fallback;
    bool _standIn = false; // the current language was taken for want of the device's
    Event<const std::string&> _changed;
};

} // namespace engine
