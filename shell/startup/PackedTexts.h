#pragma once

namespace Velmora {

// The app's own texts, packed with it: every table under the packed resources'
// "Localization" folder goes into the localisation tables, so the keys that scenes and data
// assets name ("menu.best_games") show their texts.
class PackedTexts {
public:
    // The number of tables loaded; 0 (and an error) when the folder is missing.
    static int Load();
};

} // namespace Velmora
