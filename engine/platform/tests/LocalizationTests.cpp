/*
 * Checks translation tables loaded from JSON text or from a folder, and the mapping of system
 * language names to language tags. The fixture's sample tables go into a local Localization; the
 * tests then switch the current language by name, code or device language and read strings back. A
 * language is already current after loading, without a call to set one, so a test that depends on
 * the device language sets it first. The test of broken documents works on the shared
 * Localization::Instance() instead, where what one step loads is still there for the next.
 */
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/platform/LanguageTags.h"
#include "engine/platform/Localization.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class LocalizationTest : public test::EngineTest {
protected:
    // A failed ASSERT returns from this helper only; the calling test goes on with the tables
    // loaded so far.
    void LoadSample(Localization& l)
    {
        ASSERT_TRUE(l.LoadTable(R"J({"language": "English (United States)", "code": "en-US",
                                    "strings": {"app-name": "Velmora", "popup-title-error-internet": "No internet", "only-en": "E"}})J"));
        // The empty popup text is deliberate: it lets tests tell a key with an empty translation
        // from a key that is absent, such as "only-en".
        ASSERT_TRUE(l.LoadTable(R"J({"language": "French", "code": "fr",
                                    "strings": {"app-name": "Velmora FR", "popup-title-error-internet": ""}})J"));
        ASSERT_TRUE(l.LoadTable(R"J({"language": "Portuguese (Brazil)", "code": "pt-BR", "strings": {"app-name": "Velmora BR"}})J"));
        ASSERT_TRUE(l.LoadTable(R"J({"language": "Klingon", "code": "tlh", "enabled": false, "strings": {}})J"));
    }
};

TEST_F(LocalizationTest, LanguagesByNameOrCodeAndTranslations)
{
    Localization l;
    LoadSample(l);
    EXPECT_EQ(l.CurrentLanguage(), "English (United States)") << "the device's language (English) is taken";
    EXPECT_EQ(l.GetAllLanguages(), (std::vector<std::string>{"English (United States)", "French", "Portuguese (Brazil)"}));
    // Passing false adds the disabled table: three enabled languages plus Klingon make 4.
    EXPECT_EQ(l.GetAllLanguages(false).size(), 4u);
    // Here false drops the region instead, so "en-US" becomes "en"; the disabled "tlh" stays out.
    EXPECT_EQ(l.GetAllLanguagesCode(false), (std::vector<std::string>{"en", "fr", "pt"}));

    std::vector<std::string> changes;
    // Added after loading, so the initial choice of English is not recorded.
    l.OnLanguageChanged() += [&](const std::string& language) { changes.push_back(language); };
    EXPECT_TRUE(l.SetCurrentLanguage("french"));
    EXPECT_EQ(l.CurrentLanguageCode(), "fr");
    EXPECT_EQ(l.Translate("app-name"), "Velmora FR");
    EXPECT_EQ(l.Translate("popup-title-error-internet"), "") << "an empty translation stays empty";
    EXPECT_FALSE(l.TryTranslate("only-en"));
    // With a fallback set, an empty string counts as missing: the French popup text is "" and the
    // English one is returned.
    l.SetFallbackLanguage("en-US");
    EXPECT_EQ(l.Translate("popup-title-error-internet"), "No internet");
    EXPECT_EQ(l.Translate("only-en"), "E");
    EXPECT_EQ(l.Translate("missing-everywhere"), "");

    // Case and the separator do not matter: "pt_br" finds the table with code "pt-BR".
    EXPECT_TRUE(l.SetCurrentLanguage("pt_br"));
    EXPECT_TRUE(l.SetCurrentLanguage("fr-CA")) << "a region falls back to its language";
    EXPECT_TRUE(l.SetCurrentLanguage("fr"));
    EXPECT_FALSE(l.SetCurrentLanguage("German"));
    EXPECT_EQ(l.CurrentLanguage(), "French");
    // Four switches succeeded but three are reported, because "fr" was asked for while "fr-CA" had
    // already selected French. The failed "German" adds nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"French", "Portuguese (Brazil)", "French"}));
    EXPECT_EQ(l.GetLanguageFromCode("pt-PT"), "Portuguese (Brazil)");
    EXPECT_EQ(l.GetLanguageFromCode("pt-PT", false), "");
    EXPECT_EQ(l.GetTranslation("app-name", "English (United States)"), "Velmora");
}

TEST_F(LocalizationTest, TheDeviceLanguageChoosesTheFirstTable)
{
    Application::SetSystemLanguage("French");
    Localization l;
    LoadSample(l);
    EXPECT_EQ(l.CurrentLanguage(), "French");
    Application::SetSystemLanguage("Portuguese");
    EXPECT_TRUE(l.SetLanguageFromDevice()) << "matched by name prefix";
    EXPECT_EQ(l.CurrentLanguage(), "Portuguese (Brazil)");
    Application::SetSystemLanguage("Japanese");
    EXPECT_FALSE(l.SetLanguageFromDevice());

    // The system language is still Japanese here, which the German table cannot match.
    Localization first;
    ASSERT_TRUE(first.LoadTable(R"J({"language": "German", "code": "de", "strings": {}})J"));
    EXPECT_EQ(first.CurrentLanguage(), "German") << "no match: the first table";
}

TEST_F(LocalizationTest, BrokenDocumentsAreRefusedOrTrimmed)
{
    auto& l = Localization::Instance();
    EXPECT_FALSE(l.LoadTable("{oops", "broken.json"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "broken.json is not JSON"));
    EXPECT_FALSE(l.LoadTable(R"J({"language": "French", "strings": {}})J", "nocode.json"));
    EXPECT_FALSE(l.LoadTable(R"J([1])J", "array.json"));
    // Too deep to walk, or past the document cap: refused before it is parsed, with the reason.
    const std::string deep = R"J({"language": "French", "code": "fr", "strings": {"a": )J" + std::string(100000, '[') +
                             std::string(100000, ']') + "}}";
    // The brackets balance, so the text is well-formed JSON and depth is the one reason to refuse
    // it.
    EXPECT_FALSE(l.LoadTable(deep, "deep.json"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "deep.json: nested deeper than 256 levels; not loaded"));
    // 17 << 20 is 17,825,792 characters in a single string, so size and not nesting is tested.
    EXPECT_FALSE(l.LoadTable(R"J({"language": "French", "code": "fr", "strings": {"a": ")J" +
                                 std::string(size_t(17) << 20, 'x') + "\"}}",
                             "large.json"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "large.json: the document is"));
    EXPECT_TRUE(l.GetAllLanguages().empty());
    // A value that is not text costs only its own key; "a" from the same table still loads.
    EXPECT_TRUE(l.LoadTable(R"J({"language": "French", "code": "fr", "strings": {"a": "A", "n": 5}})J", "fr.json"));
    EXPECT_EQ(l.Translate("a"), "A");
    EXPECT_FALSE(l.TryTranslate("n"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "\"n\" is not text"));

    // A folder of documents, merged by language.
    auto folder = dataDir / "loc";
    ASSERT_TRUE(Files::WriteAtomic(folder / "fr-extra.json", R"J({"language": "french", "code": "fr", "strings": {"b": "B"}})J"));
    ASSERT_TRUE(Files::WriteAtomic(folder / "bad.json", "nope"));
    ASSERT_TRUE(Files::WriteAtomic(folder / "notes.txt", "ignored"));
    // Counts loaded documents: bad.json fails to parse and notes.txt is passed over, leaving 1.
    // "french" joins the "French" table loaded above, so "a" and "b" are both found afterwards.
    EXPECT_EQ(l.LoadFolder(folder), 1);
    EXPECT_EQ(l.Translate("a"), "A");
    EXPECT_EQ(l.Translate("b"), "B");
    EXPECT_EQ(l.LoadFolder(dataDir / "none"), 0);
}

TEST(LanguageTagsTest, SystemLanguagesAndSubtags)
{
    struct Case {
        const char* name;
        const char* tag;
    };
    // Unknown and empty names end up as "en-US" instead of an empty tag.
    for (auto c : {Case{"English", "en-US"}, Case{"German", "de-DE"}, Case{"ChineseTraditional", "zh-Hant-TW"},
                   Case{"Chinese (Simplified)", "zh-Hans-CN"}, Case{"Unknown", "en-US"}, Case{"", "en-US"}})
        EXPECT_EQ(LanguageTags::ForSystemLanguage(c.name), c.tag) << c.name;
    EXPECT_EQ(LanguageTags::LanguageOf("zh-Hant-TW"), "zh");
    // The script subtag "Hant" is skipped when looking for the region.
    EXPECT_EQ(LanguageTags::RegionOf("zh-Hant-TW"), "TW");
    EXPECT_EQ(LanguageTags::RegionOf("es-419"), "419");
    EXPECT_EQ(LanguageTags::RegionOf("en"), "");
    EXPECT_EQ(LanguageTags::RegionOf("de_at"), "AT");
}

} // namespace
