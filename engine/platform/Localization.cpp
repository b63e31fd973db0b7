/*
 * Keeps the string tables in the order they were added and resolves names, codes and keys against
 * them. JSON text goes through LoadTable into AddTable, which merges by language name and then
 * lets ChooseInitialLanguage pick or improve a provisional current language. Lookups run through
 * Find, which tries names before codes. The current language changes only in Select, which also
 * raises the event; whether the choice is final is recorded by its callers in _standIn.
 */
#include "engine/platform/Localization.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/platform/LanguageTags.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::string Lower(std::string s)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // UTF-8 bytes above 127 become where char is signed. Folding goes byte by byte, so a
    // multi-byte letter is not folded as a letter.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// "pt_BR" and "pt-br" name the same code.
std::string CodeKey(const std::string& code)
{
    std::string key = Lower(code);
    std::replace(key.begin(), key.end(), '_', '-');
    return key;
}

std::string BaseCode(const std::string& code)
{
    auto key = CodeKey(code);
    // Without a hyphen, find gives npos and substr keeps the whole key: "pt_BR" becomes "pt-br"
    // and then "pt", while "fr" stays "fr".
    return key.substr(0, key.find('-'));
}

} // namespace

Localization::Localization(Engine&) {}
Localization::Localization() = default;

Localization& Localization::Instance() { return Engine::Current().Service<Localization>(); }

bool Localization::LoadTable(std::string_view text, const std::string& source)
{
    // A non-empty result is the reason for refusal; such a text never reaches the parser.
    if (std::string refused = DocumentRefused(text); !refused.empty()) {
        Log::Error("Localization: " + source + ": " + refused + "; not loaded");
        return false;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Localization: " + source + " is not JSON (" + e.what() + "); not loaded");
        return false;
    }
    // end() stands for a missing member, so the one test below covers both absent members and a
    // document that is not an object. An empty "code" passes, but an empty "language" does not,
    // since the name identifies the table.
    auto language = doc.is_object() ? doc.find("language") : doc.end();
    auto code = doc.is_object() ? doc.find("code") : doc.end();
    auto strings = doc.is_object() ? doc.find("strings") : doc.end();
    if (!doc.is_object() || language == doc.end() || !language->is_string() || language->get<std::string>().empty() ||
        code == doc.end() || !code->is_string() || strings == doc.end() || !strings->is_object()) {
        Log::Error("Localization: " + source + " is not a string table (needs \"language\", \"code\" and \"strings\"); not loaded");
        return false;
    }
    bool enabled = true;
    if (auto e = doc.find("enabled"); e != doc.end()) {
        if (e->is_boolean()) enabled = e->get<bool>();
        else Log::Warning("Localization: " + source + ": \"enabled\" is not true or false; taken as true");
    }
    // Entries are gathered here first, so _tables is touched only after the whole document has
    // been checked.
    std::map<std::string, std::string> entries;
    for (auto it = strings->begin(); it != strings->end(); ++it) {
        if (!it->is_string()) {
            Log::Warning("Localization: " + source + ": \"" + it.key() + "\" is not text; skipped");
            continue;
        }
        entries[it.key()] = it->get<std::string>();
    }
    AddTable(language->get<std::string>(), code->get<std::string>(), entries, enabled);
    return true;
}

int Localization::LoadFolder(const std::filesystem::path& folder)
{
    // The error_code form turns a missing folder into a logged error and 0 instead of an
    // exception. Subfolders are not entered, and the extension must be ".json" in lower case.
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        Log::Error("Localization: cannot read " + folder.string() + " (" + ec.message() + ")");
        return 0;
    }
    // Directory order is unspecified, and load order matters: a later document overwrites equal
    // keys, and the first table can become the provisional language.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& file : files) {
        auto text = Files::Read(file);
        if (!text) {
            Log::Error("Localization: cannot read " + file.string());
            continue;
        }
        // A file that fails does not stop the rest. Documents are counted, so two files for one
        // language add 2.
        if (LoadTable(*text, file.filename().string())) ++loaded;
    }
    return loaded;
}

void Localization::AddTable(const std::string& language, const std::string& code,
                            const std::map<std::string, std::string>& strings, bool enabled)
{
    // The name is compared in any letter case, which keeps one table per language; the spelling of
    // the first document stays.
    auto it = std::find_if(_tables.begin(), _tables.end(), [&](const Table& t) { return Lower(t.language) == Lower(language); });
    if (it == _tables.end()) {
        // push_back may move the tables in memory, so a pointer from Find or FindByCode must not
        // be kept across AddTable.
        _tables.push_back(Table{language, code, enabled, strings});
    } else {
        // An empty code keeps the earlier one, while the enabled flag is that of the last
        // document.
        if (!code.empty()) it->code = code;
        it->enabled = enabled;
        for (const auto& [key, value] : strings) it->strings[key] = value;
    }
    // Loading can therefore change the current language and raise the event. Adding texts to the
    // language already current raises nothing.
    ChooseInitialLanguage();
}

void Localization::ChooseInitialLanguage()
{
    // Until someone chooses, a later table in the device's language wins over the stand-in.
    if ((!_current.empty() && !_standIn) || _tables.empty()) return;
    if (SelectFromDevice()) _standIn = false;
    else if (_current.empty()) _standIn = Select(_tables.front().language);
}

const Localization::Table* Localization::FindByCode(const std::string& code, bool allowRegions) const
{
    const auto key = CodeKey(code);
    // Without this, an empty code would match a table that was added without one.
    if (key.empty()) return nullptr;
    for (const auto& t : _tables)
        if (CodeKey(t.code) == key) return &t;
    if (!allowRegions) return nullptr;
    // The language without a region first, then the same language of another region.
    const auto base = BaseCode(code);
    // Each pass covers all tables before a weaker match is tried: for "fr-CA" with tables "fr-FR"
    // and "fr" in that order, "fr" wins. Among several regions of one language, the first table
    // added wins.
    for (const auto& t : _tables)
        if (CodeKey(t.code) == base) return &t;
    for (const auto& t : _tables)
        if (BaseCode(t.code) == base) return &t;
    return nullptr;
}

const Localization::Table* Localization::Find(const std::string& nameOrCode) const
{
    // The enabled flag is not looked at here or in FindByCode, so a disabled language can still be
    // found, selected and used for translation; the flag only filters the two lists below.
    const auto name = Lower(nameOrCode);
    for (const auto& t : _tables)
        if (Lower(t.language) == name) return &t;
    return FindByCode(nameOrCode, true);
}

std::vector<std::string> Localization::GetAllLanguages(bool enabledOnly) const
{
    std::vector<std::string> names;
    for (const auto& t : _tables)
        if (t.enabled || !enabledOnly) names.push_back(t.language);
    return names;
}

std::vector<std::string> Localization::GetAllLanguagesCode(bool allowRegions, bool enabledOnly) const
{
    std::vector<std::string> codes;
    for (const auto& t : _tables) {
        if (!t.enabled && enabledOnly) continue;
        // BaseCode also lowers the case, whereas codes with regions keep their spelling; "pt_BR"
        // and "pt-BR" would then be listed as two. The linear search keeps table order.
        std::string code = allowRegions ? t.code : BaseCode(t.code);
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    }
    return codes;
}

std::string Localization::GetLanguageFromCode(const std::string& code, bool allowRegions) const
{
    auto* t = FindByCode(code, allowRegions);
    return t ? t->language : std::string();
}

std::string Localization::GetLanguageCode(const std::string& language) const
{
    // Find also accepts a code, so "fr-CA" yields "fr" when that is the table it falls back to.
    auto* t = Find(language);
    return t ? t->code : std::string();
}

bool Localization::HasLanguage(const std::string& nameOrCode) const { return Find(nameOrCode) != nullptr; }

bool Localization::SetCurrentLanguage(const std::string& nameOrCode)
{
    if (!Select(nameOrCode)) return false;
    _standIn = false;
    return true;
}

bool Localization::Select(const std::string& nameOrCode)
{
    auto* t = Find(nameOrCode);
    if (!t) {
        Log::Warning("Localization: no language \"" + nameOrCode + "\"; staying with \"" + _current + "\"");
        return false;
    }
    if (t->language == _current) return true;
    // The table's own spelling is stored, so selecting "fr" makes "French" current. It is set
    // before the event, so a listener that asks for the current language gets the new one.
    _current = t->language;
    _changed.Raise(_current);
    return true;
}

std::string Localization::DeviceLanguage() { return Application::SystemLanguage(); }

bool Localization::SetLanguageFromDevice()
{
    if (!SelectFromDevice()) return false;
    _standIn = false;
    return true;
}

bool Localization::SelectFromDevice()
{
    const auto device = Lower(DeviceLanguage());
    // The same name, then a name that begins with it ("English (United States)"), then the
    // device's language code.
    for (const auto& t : _tables)
        if (Lower(t.language) == device) return Select(t.language);
    // An empty device name is a prefix of every name and would select the first table, hence the
    // check.
    for (const auto& t : _tables)
        if (!device.empty() && Lower(t.language).rfind(device, 0) == 0) return Select(t.language);
    if (auto* t = FindByCode(LanguageTags::ForSystemLanguage(DeviceLanguage()), true)) return Select(t->language);
    return false;
}

std::optional<std::string> Localization::GetTranslation(const std::string& key, const std::string& language) const
{
    // The language may be a name or a code. A key stored with an empty text returns "", which
    // differs from nullopt for a missing key or language.
    auto* t = Find(language);
    if (!t) return std::nullopt;
    auto it = t->strings.find(key);
    if (it == t->strings.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> Localization::TryTranslate(const std::string& key) const
{
    auto text = GetTranslation(key, _current);
    // A missing and an empty text both go to the fallback. If that has nothing either, the first
    // result is returned, so callers can still tell "" from nullopt. The fallback is looked up on
    // each call, so it may be named before its table is loaded.
    if ((!text || text->empty()) && !_fallback.empty()) {
        auto fallback = GetTranslation(key, _fallback);
        if (fallback && !fallback->empty()) return fallback;
    }
    return text;
}

std::string Localization::Translate(const std::string& key) const { return TryTranslate(key).value_or(std::string()); }

std::string Localization::TranslateOrKey(const std::string& key) const
{
    auto text = TryTranslate(key);
    return text && !text->empty() ? *text : key;
}

} // namespace engine
