/*
 * Writes the gate's title in the current language, taking the wording from a built-in table.
 * Wording and font are chosen by different keys: the text by language code, with English as the
 * fallback, and the font by the language's name. The result goes to the Text component on the same
 * object, and without one nothing happens. The gate asks for this on each Show, so a changed
 * language appears at the next opening.
 */
#include "apptoolkit/parental_gate/ParetalGateTitle.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace ParentalGateMathUtils {

// Lookup is by exact code, with no fallback from a region to its language: "pt-BR" has its own
// entry, but "fr-CA" would get the English title, not the French one. The Arabic letters are
// stored in their joined shapes, so a replacement text needs the same preparation.
const std::map<std::string, std::string> ParetalGateTitle::quitGameLocalization = {
    {"ar", "ﺔﻌﺑﺎﺘﻤﻠﻟ ﺔﻠﻜﺸﻤﻟﺍ ﻞﺣ"},
    {"bg", "Решете задачата, за да продължите"},
    {"ca", "Resol el problema per continuar"},
    {"zh-CN", "解决问题，继续前进"},
    {"zh-TW", "解決問題，繼續前進"},
    {"zh", "解决问题，继续前进"},
    {"hr", "Riješite problem za nastavak"},
    {"cs", "Vyřešte problém a pokračujte"},
    {"da", "Løs problemet for at fortsætte"},
    {"nl", "Los het probleem op om door te gaan"},
    {"et", "Jätkamiseks lahendage probleem"},
    {"fi", "Ratkaise ongelma jatkaaksesi"},
    {"fr", "Résoudre le problème pour continuer"},
    {"de", "Lösen Sie das Problem, um fortzufahren"},
    {"el", "Επίλυση του προβλήματος και συνέχεια"},
    {"he", "ךישמהל ידכ היעבה תא ורתפ"},
    {"hi", "जारी रखने के लिए यह समस्या हल करें"},
    {"hu", "A folytatáshoz oldja meg a problémát"},
    {"id", "Pecahkan masalah untuk melanjutkan"},
    {"it", "Risolvi il problema per proseguire"},
    {"ja", "問題を解決して続行"},
    {"en", "Solve the problem to continue"},
    {"ko", "계속하려면 문제를 푸세요"},
    {"lv", "Atrisiniet problēmu, lai varētu turpināt"},
    {"lt", "Išspręskite problemą, kad galėtumėte tęsti"},
    {"ms", "Selesaikan masalah ini untuk meneruskan"},
    {"nb", "Løs problemet for å fortsette"},
    {"pl", "Rozwiąż problem, aby kontynuować"},
    {"pt-BR", "Resolva o problema para continuar"},
    {"pt", "Resolver o problema para continuar"},
    {"ro", "Rezolvați problema pentru a continua"},
    {"ru", "Решите задачу, чтобы продолжить"},
    {"sk", "Ak chcete pokračovať, vyriešte problém"},
    {"es", "Resuelve el problema para continuar"},
    {"sv", "Lösa problemet för att fortsätta"},
    {"th", "แก้ไขปัญหาเพื่อดำเนินการต่อ"},
    {"tr", "Devam etmek için sorunu çözümü"},
    {"uk", "Вирішити проблему для того, щоб продовжити"},
    {"vi", "Giải quyết vấn đề để tiếp tục"},
    {"sr", "Rešiti problem da biste nastavili"},
    {"sl", "Za nadaljevanje rešite problem"},
    {"tl", "Lutasin ang problema upang makapagpatuloy"},
};

std::string ParetalGateTitle::GetDefaultLanguageQuitTitle()
{
    auto it = quitGameLocalization.find(engine::Localization::Instance().CurrentLanguageCode());
    // The "en" entry must stay in the table, because the result is dereferenced without another
    // check.
    if (it == quitGameLocalization.end()) it = quitGameLocalization.find("en");
    return it->second;
}

void ParetalGateTitle::LocalizeTitle()
{
    auto* label = GetComponent<engine::Text>();
    if (!label) return;
    std::string language = engine::Localization::Instance().CurrentLanguage();
    // Lower-casing makes "Thai" and "thai" equal in the test below. The unsigned char parameter
    // matters, since tolower is undefined for negative values.
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    auto font = language == "thai" ? fontThai : fontGeneral;
    // A font that is not set leaves the label with the one it has.
    if (font) label->SetFont(font);
    label->SetText(GetDefaultLanguageQuitTitle());
}

} // namespace ParentalGateMathUtils
