/*
 * Gives languages fixed numbers and declares a component that adds no fields and no logic of its
 * own beyond its type name.
 */
#pragma once
#include "engine/core/Behaviour.h"

namespace Pellomi::DebugConsole {

// Each number is written out, so reordering the names changes no value; a new entry needs an
// unused number. Status, 41, sits between Vietnamese and PortuguesePT, so the range 0 to 42 is not
// made up of languages alone. Portuguese, PortugueseBR and PortuguesePT are three distinct values:
// 28, 29 and 42.
enum class Languages {
    English = 0, Arabic = 1, Bulgarian = 2, Catalan = 3, ChineseSP = 4, ChineseTR = 5, Croatian = 6, Czech = 7,
    Danish = 8, Dutch = 9, Estonian = 10, Filipino = 11, Finnish = 12, French = 13, German = 14, Greek = 15,
    Hebrew = 16, Hindi = 17, Hungarian = 18, Indonesian = 19, Italian = 20, Japanese = 21, Korean = 22,
    Latvian = 23, Lithuanian = 24, Malay = 25, Norwegian = 26, Polish = 27, Portuguese = 28, PortugueseBR = 29,
    Romanian = 30, Russian = 31, Serbian = 32, Slovak = 33, Slovenian = 34, Spanish = 35, Swedish = 36,
    Thai = 37, Turkish = 38, Ukrainian = 39, Vietnamese = 40, Status = 41, PortuguesePT = 42,
};

// A placeholder component of the developer console; it has no behaviour.
class DebugConsoleChangeLanguage : public engine::Behaviour {
public:
    const char* TypeName() const override { return "DebugConsoleChangeLanguage"; }
    template <class V> void Fields(V&) {}
};

} // namespace Pellomi::DebugConsole
