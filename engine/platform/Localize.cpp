/*
 * Fills a label's text and font from the current language. Awake leads to OnLocalize, which has
 * Localization translate both terms; the second translation is a name looked up among the current
 * engine's registered fonts. Nothing here listens for language changes, so OnLocalize has to be
 * called after one.
 */
#include "engine/platform/Localize.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localization.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Per engine, so that a test's fonts do not outlive it.
struct LocalizeFonts {
    std::map<std::string, std::shared_ptr<Font>> fonts;
};
} // namespace

void Localize::RegisterFont(const std::string& name, std::shared_ptr<Font> font)
{
    // Registering a name again replaces its font.
    Engine::Current().Service<LocalizeFonts>().fonts[name] = std::move(font);
}

std::shared_ptr<Font> Localize::FindFont(const std::string& name)
{
    auto& fonts = Engine::Current().Service<LocalizeFonts>().fonts;
    auto it = fonts.find(name);
    return it == fonts.end() ? nullptr : it->second;
}

void Localize::Awake()
{
    if (_localizeOnAwake) OnLocalize();
}

void Localize::OnLocalize(bool force)
{
    auto& localization = Localization::Instance();
    const std::string& language = localization.CurrentLanguage();
    // Only the language is compared, so a term set since the last run shows only when forced.
    if (!force && !_alwaysForceLocalize && !_localizedLanguage.empty() && _localizedLanguage == language) return;
    _localizedLanguage = language;
    auto* label = GetComponent<Text>();
    if (!label) return;
    if (!_term.empty()) {
        // Empty translations count as missing, so the label is never blanked.
        if (auto text = localization.TryTranslate(_term); text && !text->empty()) label->SetText(*text);
    }
    if (!_secondaryTerm.empty()) {
        if (auto fontName = localization.TryTranslate(_secondaryTerm); fontName && !fontName->empty()) {
            if (auto font = FindFont(*fontName)) label->SetFont(font);
            else Log::Warning("Localize: no font is registered as \"" + *fontName + "\"");
        }
    }
}

} // namespace engine
