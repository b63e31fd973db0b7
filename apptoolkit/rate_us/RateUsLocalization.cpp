/*
 * Supplies the rate prompt's texts in the current language, with the names filled in. One table
 * holds a row for each language; Column turns each of its text columns into a map on first use,
 * and Lookup picks the text for the cached language code or falls back to English. The title and
 * description getters then replace the placeholder in their own copy, while the button texts are
 * returned as they stand. The language code is cached until Reset, so a language change in between
 * does not show.
 */
#include "apptoolkit/rate_us/RateUsLocalization.h"

#include "engine/core/Application.h"
#include "engine/platform/Localization.h"

namespace KernUtils {

namespace {

// One language's texts. A new row is enough to add a language, since the four maps and
// LanguageCodes are all built from the table. No pointer may be null, because each becomes a
// std::string.
struct Row {
    const char* code;
    const char* title;
    const char* description;
    const char* now;
    const char* later;
};

// "zh" repeats "zh-CN"; "he" and "hi" keep the English texts.
constexpr Row kRows[] = {
    {"ar", "Enjoying the #?", "Please rate it on the $", "Rate now", "No, Thanks"},
    {"bg", "Харесва ли ви #?", "Моля, оценете го в $.", "Оцени сега", "Не, благодаря"},
    {"ca", "T'agrada #?", "Si us plau, valora-la a $.", "Valora ara", "No, gràcies"},
    {"zh-CN", "喜欢#吗？", "请在$上为它评分。", "立即评分", "不用了，谢谢"},
    {"zh-TW", "喜歡#嗎？", "請在$上為它評分。", "立即評分", "不用了，謝謝"},
    {"zh", "喜欢#吗？", "请在$上为它评分。", "立即评分", "不用了，谢谢"},
    {"hr", "Sviđa li vam se #?", "Molimo ocijenite je na $.", "Ocijeni sada", "Ne, hvala"},
    {"cs", "Líbí se vám #?", "Ohodnoťte ji prosím v $.", "Ohodnotit", "Ne, díky"},
    {"da", "Kan du lide #?", "Giv den gerne en bedømmelse på $.", "Bedøm nu", "Nej tak"},
    {"nl", "Vind je # leuk?", "Geef het een beoordeling in de $.", "Nu beoordelen", "Nee, bedankt"},
    {"et", "Kas # meeldib?", "Palun hinda seda $ poes.", "Hinda kohe", "Ei, aitäh"},
    {"fi", "Pidätkö #-sovelluksesta?", "Arvioi se $-kaupassa.", "Arvioi nyt", "Ei kiitos"},
    {"fr", "Vous aimez # ?", "Merci de la noter sur $.", "Noter", "Non, merci"},
    {"de", "Gefällt dir #?", "Bitte bewerte die App im $.", "Jetzt bewerten", "Nein, danke"},
    {"el", "Σας αρέσει το #;", "Αξιολογήστε το στο $.", "Αξιολόγηση τώρα", "Όχι, ευχαριστώ"},
    {"he", "Enjoying the #?", "Please rate it on the $.", "Rate Now", "No, thanks"},
    {"hi", "Enjoying the #?", "Please rate it on the $.", "Rate Now", "No, thanks"},
    {"hu", "Tetszik a #?", "Kérjük, értékeld a(z) $ áruházban.", "Értékelés most", "Nem, köszönöm"},
    {"id", "Suka dengan #?", "Silakan beri nilai di $.", "Nilai sekarang", "Tidak, terima kasih"},
    {"it", "Ti piace #?", "Lascia una valutazione su $.", "Valuta ora", "No, grazie"},
    {"ja", "#を楽しんでいますか？", "$で評価をお願いします。", "今すぐ評価", "いいえ、結構です"},
    {"en", "Enjoying the #?", "Please rate it on the $.", "Rate Now", "No, thanks"},
    {"ko", "#이(가) 마음에 드시나요?", "$에서 평가해 주세요.", "지금 평가하기", "괜찮아요"},
    {"lt", "Ar jums patinka #?", "Įvertinkite ją $ parduotuvėje.", "Įvertinti dabar", "Ne, ačiū"},
    {"lv", "Vai jums patīk #?", "Lūdzu, novērtējiet to $ veikalā.", "Novērtēt tagad", "Nē, paldies"},
    {"ms", "Seronok dengan #?", "Sila beri penilaian di $.", "Nilai sekarang", "Tidak, terima kasih"},
    {"nb", "Liker du #?", "Gi den gjerne en vurdering på $.", "Vurder nå", "Nei takk"},
    {"pl", "Podoba ci się #?", "Oceń ją w sklepie $.", "Oceń teraz", "Nie, dziękuję"},
    {"pt-BR", "Está curtindo o #?", "Avalie o app na $.", "Avaliar agora", "Não, obrigado"},
    {"pt", "Está a gostar da #?", "Avalie-a na $.", "Avaliar agora", "Não, obrigado"},
    {"ro", "Îți place #?", "Te rugăm să o evaluezi în $.", "Evaluează acum", "Nu, mulțumesc"},
    {"ru", "Нравится #?", "Пожалуйста, оцените приложение в $.", "Оценить", "Нет, спасибо"},
    {"sk", "Páči sa vám #?", "Ohodnoťte ju, prosím, v $.", "Ohodnotiť", "Nie, ďakujem"},
    {"es", "¿Te gusta #?", "Valórala en $.", "Valorar ahora", "No, gracias"},
    {"sv", "Gillar du #?", "Betygsätt den gärna på $.", "Betygsätt nu", "Nej tack"},
    {"th", "ชอบ # ไหม?", "โปรดให้คะแนนบน $", "ให้คะแนนเลย", "ไม่ล่ะ ขอบคุณ"},
    {"tr", "#'i beğendiniz mi?", "Lütfen $ üzerinden puan verin.", "Şimdi puan ver", "Hayır, teşekkürler"},
    {"uk", "Подобається #?", "Будь ласка, оцініть застосунок у $.", "Оцінити", "Ні, дякую"},
    {"vi", "Bạn thích # chứ?", "Hãy đánh giá trên $ nhé.", "Đánh giá ngay", "Không, cảm ơn"},
    {"sr", "Да ли вам се свиђа #?", "Молимо оцените је на $.", "Оцени сада", "Не, хвала"},
    {"sl", "Vam je # všeč?", "Prosimo, ocenite jo v trgovini $.", "Oceni zdaj", "Ne, hvala"},
    {"tl", "Nagugustuhan mo ba ang #?", "Pakibigyan ito ng rating sa $.", "I-rate ngayon", "Hindi, salamat"},
};

// Builds a map from language code to the text that pick takes from a row. If a code appeared
// twice, emplace would keep the first row's text.
template <class F>
std::map<std::string, std::string> Column(F pick)
{
    std::map<std::string, std::string> column;
    for (const Row& row : kRows) column.emplace(row.code, pick(row));
    return column;
}

// Returns a copy of the text for the current language. Codes are matched whole: "pt-BR" finds its
// own row, while "fr-CA" has none and gets the English text, not the "fr" one. The "en" row must
// stay in the table, because the fallback is dereferenced without a further check.
std::string Lookup(const std::map<std::string, std::string>& texts)
{
    auto it = texts.find(RateUsLocalization::currentLanguageShortCode());
    if (it == texts.end()) it = texts.find("en");
    return it->second;
}

// Replaces each placeholder and resumes the search behind the inserted text. For "Ti piace #?" and
// the name "Top#1", the hit is at 9 and the search goes on at 14, so the "#" inside the name is
// left alone; resuming at 9 would find it again and never end. An empty replacement just removes
// the placeholder.
void ReplaceAll(std::string& text, char placeholder, const std::string& by)
{
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + by.size()))
        text.replace(at, 1, by);
}

// Prefers the app name translated into the current language. The translation is looked up by
// language name, so the code is converted first; an unknown code, a missing translation or an
// empty one leads to the product name.
std::string AppName()
{
    auto& localization = engine::Localization::Instance();
    const std::string language = localization.GetLanguageFromCode(RateUsLocalization::currentLanguageShortCode());
    if (!language.empty()) {
        if (auto name = localization.GetTranslation(RateUsLocalization::AppNameTerm, language); name && !name->empty())
            return *name;
    }
    return engine::Application::ProductName();
}

} // namespace

// The map is built at the first call and shared afterwards, so the returned reference stays valid
// until the program ends. The other three column getters work the same way.
const std::map<std::string, std::string>& RateUsLocalization::rateMeTitle()
{
    static const auto texts = Column([](const Row& r) { return r.title; });
    return texts;
}
const std::map<std::string, std::string>& RateUsLocalization::rateMeDescription()
{
    static const auto texts = Column([](const Row& r) { return r.description; });
    return texts;
}
const std::map<std::string, std::string>& RateUsLocalization::rateMeNow()
{
    static const auto texts = Column([](const Row& r) { return r.now; });
    return texts;
}
const std::map<std::string, std::string>& RateUsLocalization::rateMeLater()
{
    static const auto texts = Column([](const Row& r) { return r.later; });
    return texts;
}

// Keeps the table's order, which the maps do not: they sort by code, so "zh-CN" comes near their
// end but fourth here.
const std::vector<std::string>& RateUsLocalization::LanguageCodes()
{
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> list;
        for (const Row& row : kRows) list.emplace_back(row.code);
        return list;
    }();
    return codes;
}

// Asks the localisation system once and keeps the answer. The returned reference points into the
// cache, so it must not be held across Reset.
const std::string& RateUsLocalization::currentLanguageShortCode()
{
    if (!_currentLanguageShortCode) _currentLanguageShortCode = engine::Localization::Instance().CurrentLanguageCode();
    return *_currentLanguageShortCode;
}

void RateUsLocalization::Reset() { _currentLanguageShortCode.reset(); }

std::string RateUsLocalization::GetDefaultLanguageRateUsTitle()
{
    // Lookup returns a copy, so filling in the name leaves the shared map with its placeholder for
    // the next call.
    std::string title = Lookup(rateMeTitle());
    ReplaceAll(title, '#', AppName());
    return title;
}

// The store name is fixed because RateUs shows these texts in its Amazon alert only. For "fr",
// "Merci de la noter sur $." becomes "Merci de la noter sur Amazon."
std::string RateUsLocalization::GetDefaultLanguageRateUsDescription()
{
    std::string description = Lookup(rateMeDescription());
    ReplaceAll(description, '$', "Amazon");
    return description;
}

// The button columns contain no placeholders, so the text is returned unchanged.
std::string RateUsLocalization::GetDefaultLanguageRateUsNow() { return Lookup(rateMeNow()); }
std::string RateUsLocalization::GetDefaultLanguageRateUsLater() { return Lookup(rateMeLater()); }

} // namespace KernUtils
