#pragma once
#include "engine/core/Behaviour.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Font;

// Localises the label on its object from the localisation tables: the term gives the text,
// the secondary term (when set) a translation that names a registered font. It localises
// when it wakes (on awake) or only when asked (OnLocalize); "force" localises again even when
// the language did not change since the last time.
class Localize : public Behaviour {
public:
    const std::string& Term() const { return _term; }
    void SetTerm(std::string term) { _term = std::move(term); }
    const std::string& SecondaryTerm() const { return _secondaryTerm; }
    void SetSecondaryTerm(std::string term) { _secondaryTerm = std::move(term); }
    void SetTerm(std::string primary, std::string secondary)
    {
        _term = std::move(primary);
        _secondaryTerm = std::move(secondary);
    }
    bool LocalizeOnAwake() const { return _localizeOnAwake; }
    void SetLocalizeOnAwake(bool value) { _localizeOnAwake = value; }
    bool AlwaysForceLocalize() const { return _alwaysForceLocalize; }
    void SetAlwaysForceLocalize(bool value) { _alwaysForceLocalize = value; }

    // Applies the current language's translations; a term without one leaves the text as it is.
    void OnLocalize(bool force = false);

    // Fonts that secondary terms may name.
    static void RegisterFont(const std::string& name, std::shared_ptr<Font> font);
    static std::shared_ptr<Font> FindFont(const std::string& name);

    const char* TypeName() const override { return "Localize"; }
    template <class V>
    void Fields(V& v)
    {
        v("_term", _term)("_secondaryTerm", _secondaryTerm)("_localizeOnAwake", _localizeOnAwake)(
            "_alwaysForceLocalize", _alwaysForceLocalize);
    }

protected:
    void Awake() override;

private:
    std::string _term;
    std::string _secondaryTerm;
    bool _localizeOnAwake = true;
    bool _alwaysForceLocalize = false;
    std::string _localizedLanguage; // the language of the last localisation
};

} // namespace engine
