/*
 * Names the supported languages with fixed numbers that other code uses as table positions.
 */
#pragma once

namespace PelloMi {

// The values must stay contiguous from 0 with Undefined last: LocaleHelper.cpp indexes its name
// table with them and treats 1 to 41 as the languages with a name of their own.
enum class SupportedLanguage {
    EnglishUS = 0, Russian = 1, Arabic = 2, Bulgarian = 3, Catalan = 4, ChineseSimplified = 5,
    ChineseTraditional = 6, Croatian = 7, Czech = 8, Danish = 9, Dutch = 10, EnglishUK = 11,
    Estonian = 12, Filipino = 13, Finnish = 14, French = 15, German = 16, Greek = 17, Hebrew = 18,
    Hindi = 19, Hungarian = 20, Indonesian = 21, Italian = 22, Japanese = 23, Korean = 24,
    Latvian = 25, Lithuanian = 26, Malay = 27, Norwegian = 28, Polish = 29, PortuguesePT = 30,
    PortugueseBR = 31, Romanian = 32, Serbian = 33, Slovak = 34, Slovenian = 35, Spanish = 36,
    Swedish = 37, Thai = 38, Turkish = 39, Ukrainian = 40, Vietnamese = 41, Undefined = 42,
};

// The member's declared name.
const char* ToString(SupportedLanguage language);

} // namespace PelloMi
