#pragma once
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace PelloMi {

// A development aid: F and D step through the localization's languages. Outside the editor it
// removes its object at start.
class LocalizationChecker : public engine::Behaviour {
public:
    // Nothing happens while the localization lists no language.
    void SwitchToNextLanguage();
    void SwitchToPreviosLanguage();

    const std::string& CurrentLanguage() const { return _currentLanguage; }
    const std::vector<std::string>& AllLanguageCodes() const { return _allLanguageCodes; }
    int CurrentCodeIndex() const { return _currentCodeIndex; }
    // Reads the localization's codes (Start does it too).
    void ReadLanguageCodes();

    const char* TypeName() const override { return "LocalizationChecker"; }
    template <class V> void Fields(V&) {}

protected:
    void Start() override;
    void Update() override;

private:
    void Select();

    std::string _currentLanguage;
    std::vector<std::string> _allLanguageCodes;
    int _currentCodeIndex = 0;
    bool _isFirstCall = true;
};

} // namespace PelloMi
