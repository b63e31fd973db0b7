/*
 * Picks the text of a shelf tile's button or label for the language the device or app is set to.
 * Three constant tables map language codes to UTF-8 texts, and three thin getters hand one table
 * each to a shared lookup. The lookup asks the localization for the current code on each call, so
 * a language change shows at the next call, though a text already handed out stays as it was. The
 * tables are built during static initialization, so static initializers in other source files must
 * not rely on them.
 */
#include "apptoolkit/more_apps/ShelfLocals.h"

#include "engine/platform/Localization.h"

namespace PelloMi::MoreApps {

namespace {

// The code must equal a key: nothing strips the region, so "pt-BR" finds its own text, while a
// code such as "de-AT" does not reach "de" and gets the English one. find is used rather than
// operator[], which a const map does not offer and which would add empty entries.
std::string ForCurrentLanguage(const std::map<std::string, std::string>& texts)
{
    auto it = texts.find(engine::Localization::Instance().CurrentLanguageCode());
    if (it == texts.end()) it = texts.find("en");
    // Empty only if a table has no "en" entry, so keep that entry in each table. The text is
    // returned as a copy.
    return it == texts.end() ? std::string() : it->second;
}

} // namespace

// Shown as "Open" in English. Keys are unique: of two entries with one code the map would keep a
// single one, without any error.
const std::map<std::string, std::string> ShelfLocals::openLocalization = {
    {"ar", "افتح"},        {"ca", "Obre"},        {"zh-CN", "打开"},       {"zh-TW", "開啟"},      {"zh", "打开"},
    {"hr", "Otvori"},      {"cs", "Otevřít"},     {"da", "Åbn"},           {"nl", "Openen"},      {"fi", "Avaa"},
    {"fr", "Ouvrir"},      {"de", "Öffnen"},      {"el", "Άνοιγμα"},       {"he", "פתח"},         {"hi", "खोलें"},
    {"hu", "Megnyitás"},   {"id", "Buka"},        {"it", "Apri"},          {"ja", "開く"},        {"en", "Open"},
    {"ko", "열기"},        {"ms", "Buka"},        {"nb", "Åpne"},          {"pl", "Otwórz"},      {"pt-BR", "Abrir"},
    {"pt", "Abrir"},       {"ro", "Deschide"},    {"ru", "Открыть"},       {"sk", "Otvoriť"},     {"es", "Abrir"},
    {"sv", "Öppna"},       {"th", "เปิด"},         {"tr", "Aç"},            {"uk", "Відкрити"},    {"vi", "Mở"},
    {"sr", "Отвори"},      {"lt", "Atidaryti"},   {"sl", "Odpri"},         {"bg", "Отвори"},      {"et", "Ava"},
    {"lv", "Atvērt"},      {"tl", "Buksan"},
};

const std::map<std::string, std::string> ShelfLocals::getNowLocalization = {
    {"ar", "احصل عليه الآن"}, {"ca", "Aconsegueix-la"}, {"zh-CN", "立即获取"},     {"zh-TW", "立即取得"},
    {"zh", "立即获取"},       {"hr", "Preuzmi sada"},   {"cs", "Získat"},         {"da", "Hent nu"},
    {"nl", "Nu downloaden"},  {"fi", "Hanki nyt"},      {"fr", "Obtenir"},        {"de", "Jetzt holen"},
    {"el", "Λήψη τώρα"},      {"he", "קבל עכשיו"},      {"hi", "अभी पाएं"},        {"hu", "Letöltés"},
    {"id", "Dapatkan"},       {"it", "Scarica ora"},    {"ja", "今すぐ入手"},     {"en", "Get now"},
    {"ko", "지금 받기"},      {"ms", "Dapatkan"},       {"nb", "Hent nå"},        {"pl", "Pobierz"},
    {"pt-BR", "Baixar agora"}, {"pt", "Obter agora"},   {"ro", "Obține acum"},    {"ru", "Скачать"},
    {"sk", "Získať"},         {"es", "Obtener"},        {"sv", "Hämta nu"},       {"th", "รับเลย"},
    {"tr", "Hemen al"},       {"uk", "Завантажити"},    {"vi", "Tải ngay"},       {"sr", "Преузми"},
    {"lt", "Gauti dabar"},    {"sl", "Prenesi zdaj"},   {"bg", "Изтегли"},        {"et", "Hangi kohe"},
    {"lv", "Iegūt tūlīt"},    {"tl", "Kunin na"},
};

// Both "tl" and "fil" are keys here with texts of their own, since the lookup does not treat one
// code as another.
const std::map<std::string, std::string> ShelfLocals::featuredLocalization = {
    {"ar", "مميز"},          {"ca", "Destacada"},      {"zh-CN", "精选"},       {"zh-TW", "精選"},
    {"zh", "精选"},          {"hr", "Istaknuto"},      {"cs", "Doporučujeme"},  {"da", "Udvalgt"},
    {"nl", "Uitgelicht"},    {"fi", "Suositeltu"},     {"fr", "À la une"},      {"de", "Empfohlen"},
    {"el", "Προτεινόμενο"},  {"he", "מומלץ"},          {"hi", "विशेष"},          {"hu", "Kiemelt"},
    {"id", "Unggulan"},      {"it", "In primo piano"}, {"ja", "おすすめ"},      {"en", "Featured"},
    {"ko", "추천"},          {"ms", "Pilihan"},        {"nb", "Utvalgt"},       {"pl", "Polecane"},
    {"pt-BR", "Destaque"},   {"pt", "Em destaque"},    {"ro", "Recomandat"},    {"ru", "Рекомендуем"},
    {"sk", "Odporúčame"},    {"es", "Destacado"},      {"sv", "Utvalt"},        {"th", "แนะนำ"},
    {"tr", "Öne çıkan"},     {"uk", "Рекомендуємо"},   {"vi", "Nổi bật"},       {"sr", "Истакнуто"},
    {"lt", "Rekomenduojama"}, {"sl", "Izpostavljeno"}, {"bg", "Препоръчано"},   {"et", "Esiletõstetud"},
    {"lv", "Izceltā"},       {"tl", "Tampok"},         {"fil", "Itinatampok"},
};

std::string ShelfLocals::GetDefaultLanguageOpen() { return ForCurrentLanguage(openLocalization); }
std::string ShelfLocals::GetDefaultLanguageGetNow() { return ForCurrentLanguage(getNowLocalization); }
std::string ShelfLocals::GetDefaultLanguageFeatured() { return ForCurrentLanguage(featuredLocalization); }

} // namespace PelloMi::MoreApps
