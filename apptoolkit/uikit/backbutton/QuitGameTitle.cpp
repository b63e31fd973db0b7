/*
 * Picks the quit question from a fixed table and writes it, with a fitting font, into the Text on
 * the same object. The text is chosen by language code and the font by language name, so the two
 * lookups are independent. This happens once, in Start; a language changed later is not followed.
 */
#include "apptoolkit/uikit/backbutton/QuitGameTitle.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace Pellomi::kern_utils::QuitGameTitle {

// Keys must match the code exactly, region and letter case included, which is why "zh" and "zh-CN"
// both appear with the same text. The "en" entry has to stay, as it is the fallback.
const std::map<std::string, std::string> QuitGameTitle::quitGameLocalization = {
    {"ar", "؟ﻖﻴﺒﻄﺘﻟﺍ ﻦﻣ جﻭﺮﺨﻟﺍ ﻲﻓ ﺐﻏﺮﺗ ﻞﻫ"},
    {"bg", "Искате ли да излезеш от приложението?"},
    {"ca", "Vols sortir de l'aplicació?"},
    {"zh-CN", "你想离开这个App吗？"},
    {"zh-TW", "你想離開這個應用程式嗎？"},
    {"zh", "你想离开这个App吗？"},
    {"hr", "Želite li napustiti aplikaciju?"},
    {"cs", "Chcete aplikaci opustit?"},
    {"da", "Ønsker du at forlade appen?"},
    {"nl", "Wil je de app verlaten?"},
    {"et", "Kas sa soovid lahkuda rakendusest?"},
    {"fi", "Haluatko poistua sovelluksesta?"},
    {"fr", "Voulez-vous quitter l'appli?"},
    {"de", "Möchten Sie die App verlassen?"},
    {"el", "Θέλετε να εγκαταλείψετε την εφαρμογή;"},
    {"he", "?היצקילפאהמ תאצל םיצור םתא םאה"},
    {"hi", "क्या आप ऐप से निकलना चाहते हैं?"},
    {"hu", "Ki akarsz lépni az alkalmazásból?"},
    {"id", "Ingin keluar dari aplikasi?"},
    {"it", "Vuoi lasciare l’app?"},
    {"ja", "アプリをやめる？"},
    {"en", "Do you want to leave the app?"},
    {"ko", "앱을 종료하시겠습니까?"},
    {"lv", "Vai vēlies iziet no lietotnes?"},
    {"lt", "Nori palikti programėlę?"},
    {"ms", "Adakah anda ingin meninggalkan aplikasi ini?"},
    {"nb", "Vil du forlate appen?"},
    {"pl", "Czy chcesz opuścić aplikację?"},
    {"pt-BR", "Você quer sair do aplicativo?"},
    {"pt", "Queres sair da aplicação?"},
    {"ro", "Doriți să părăsiți aplicația?"},
    {"ru", "Вы хотите выйти из приложения?"},
    {"sk", "Chceš opustiť aplikáciu?"},
    {"es", "¿Seguro que quieres salir de la aplicación?"},
    {"sv", "Vill du lämna appen?"},
    {"th", "คุณต้องการออกจากแอปหรือไม่?"},
    {"tr", "Uygulamadan çıkmak istiyor musunuz?"},
    {"uk", "Ви хочете вийти із застосунку?"},
    {"vi", "Bạn có muốn rời khỏi ứng dụng không?"},
    {"sr", "Da li zelite da napustite aplikaciju?"},
    {"sl", "Ali želite zapustiti aplikacijo?"},
    {"tl", "Nais mo bang umalis na sa app?"}
};

std::string QuitGameTitle::GetDefaultLanguageQuitTitle()
{
    const std::string code = engine::Localization::Instance().CurrentLanguageCode();
    auto it = quitGameLocalization.find(code);
    // The region is not stripped for a second try: "pt-BR" has its own entry, but "fr-CA" has none
    // and gives the English question, not the French one.
    if (it == quitGameLocalization.end()) it = quitGameLocalization.find("en");
    return it->second;
}

void QuitGameTitle::Start()
{
    std::string language = engine::Localization::Instance().CurrentLanguage();
    // Lowercased so that "Thai" and "thai" both match below; taking each byte as unsigned char
    // keeps tolower defined for bytes above 127.
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // Without a Text on this object there is nothing to fill, and Start ends quietly.
    auto* label = GetComponent<engine::Text>();
    if (!label) return;
    // Compares the language's name, not the code "th" that selects the Thai question.
    label->SetFont(language == "thai" ? fontThai : fontGeneral);
    label->SetText(GetDefaultLanguageQuitTitle());
}

} // namespace Pellomi::kern_utils::QuitGameTitle
