/*
 * Holds the wording of the reminders, two sentences for each translated language. The tables are
 * built once by the helper functions below, before main uses them, and are constant afterwards, so
 * readers share them without copying. A table can be filled with real sentences or with two empty
 * strings; the empty ones stand for a language that has no translation yet and falls back to
 * English. Their contents are made at run time during static initialization, so another file's
 * static initializer may take a table's address but must not count on finding the texts in it.
 */
#include "apptoolkit/notifications/NotificationLocalizedTexts.h"

namespace {
using TextTable = NotificationLocalizedTexts::TextTable;
// The first argument is the one-time reminder, the second the repeating one. Both are plain
// strings, so swapping them compiles and sends the wrong sentence at the wrong time. The key
// constants are constexpr and therefore ready before these tables are built.
TextTable Texts(std::string instant, std::string later)
{
    return {{NotificationLocalizedTexts::InstantMessage, std::move(instant)},
            {NotificationLocalizedTexts::LaterMessage, std::move(later)}};
}
// Gives a map with both keys present and empty values, not a map without entries. A lookup of
// either key succeeds and yields "", so a reader has to test the text for emptiness as well as the
// key for presence.
TextTable Empty() { return Texts("", ""); }
// The French texts keep a no-break space inside the name and before the exclamation mark.
#define NBSP "\u00A0"
} // namespace

// To translate a language defined with Empty(), replace the call by Texts(...) with both
// sentences; one left as "" still counts as untranslated.
const TextTable NotificationLocalizedTexts::arabicText = Empty();
const TextTable NotificationLocalizedTexts::bulgarianText = Empty();
const TextTable NotificationLocalizedTexts::catalanText = Empty();
const TextTable NotificationLocalizedTexts::czechText = Empty();
const TextTable NotificationLocalizedTexts::danishText =
    Texts("Pello Mi inviterer dig til at spille med sig!", "Pello Mi keder sig vanvittigt. Besøg ham!");
const TextTable NotificationLocalizedTexts::germanText =
    Texts("Pello Mi möchte mit dir spielen!", "Pello Mi ist gelangweilt. Besuche ihn!");
const TextTable NotificationLocalizedTexts::greekText =
    Texts("Ο Pello Mi σάς προσκαλεί να παίξετε μαζί του!", "Ο Pello Mi θέλει παρέα. Επισκεφτείτε τον!");
// The fallback for the untranslated languages, so neither sentence here may become empty.
// NotificationController holds the same two sentences as the defaults of its message fields; a
// change of wording has to be made in both places.
const TextTable NotificationLocalizedTexts::englishText =
    Texts("The adventures of Pello Mi and his friends are waiting for you.", "Pello Mi and his friends are waiting for you");
const TextTable NotificationLocalizedTexts::spanishText =
    Texts("¡Pello Mi te invita a jugar con él!", "Pello Mi está aburridísimo. ¡Hazle compañía!");
const TextTable NotificationLocalizedTexts::estonianText = Empty();
const TextTable NotificationLocalizedTexts::finnishText =
    Texts("Pello Mi pyytää sinua leikkimään kanssaan!", "Pello Mi on ihan kyllästynyt. Käy hänen luonaan!");
const TextTable NotificationLocalizedTexts::fillipinoText = Empty();
// The macro expands to a string literal that the compiler joins to its neighbours, so "Pello" NBSP
// "Mi" is one string. The no-break space keeps a line break from splitting the name or leaving the
// mark alone on a line.
const TextTable NotificationLocalizedTexts::frenchText =
    Texts("Pello" NBSP "Mi vous invite à jouer avec lui" NBSP "!",
          "Pello" NBSP "Mi s'ennuie beaucoup. Rendez-lui une petite visite" NBSP "!");
const TextTable NotificationLocalizedTexts::hebrewText = Empty();
const TextTable NotificationLocalizedTexts::hindiText = Empty();
const TextTable NotificationLocalizedTexts::croatianText = Empty();
const TextTable NotificationLocalizedTexts::hungarianText = Empty();
const TextTable NotificationLocalizedTexts::indonesianText =
    Texts("Pello Mi mengundang Anda untuk bermain dengannya!", "Pello Mi sangat bosan. Kunjungi dia!");
const TextTable NotificationLocalizedTexts::italianText =
    Texts("Pello Mi ti invita a giocare con lui!", "Pello Mi si sta annoiando. Visitalo!");
// The name is written in katakana here and in Hangul in the Korean table, so a search for the
// Latin spelling misses both.
const TextTable NotificationLocalizedTexts::japaneseText =
    Texts("ペロ・ミが遊ぼうと言っているよ！", "ペロ・ミが退屈しているよ。遊んであげて！");
const TextTable NotificationLocalizedTexts::koreanText =
    Texts("펠로 미가 그와 함께 하는 게임에 당신을 초대합니다!", "펠로 미는 지금 매우 심심합니다. 펠로 미를 찾아가세요!");
const TextTable NotificationLocalizedTexts::latvianText = Empty();
// Close to the Indonesian table but not the same, for example "Lawatlah" here against "Kunjungi"
// there.
const TextTable NotificationLocalizedTexts::malasianText =
    Texts("Pello Mi mengajak anda untuk bermain dengannya!", "Pello Mi sangat bosan. Lawatlah dia!");
const TextTable NotificationLocalizedTexts::norwegianText =
    Texts("Pello Mi inviterer deg å spille med ham!", "Pello Mi kjeder seg fælt. Besøk ham!");
const TextTable NotificationLocalizedTexts::dutchText =
    Texts("Pello Mi nodigt je uit om samen te spelen!", "Pello Mi verveelt zich. Breng hem een bezoek!");
const TextTable NotificationLocalizedTexts::polishText = Empty();
const TextTable NotificationLocalizedTexts::portugueseText =
    Texts("O Pello Mi convida-te a jogar com ele!", "O Pello Mi está muito aborrecido. Visita-o!");
const TextTable NotificationLocalizedTexts::portugueseBrasilText =
    Texts("O Pello Mi está te convidando para jogar!", "O Pello Mi está muito entediado. Que tal visitá-lo?");
const TextTable NotificationLocalizedTexts::romanianText = Empty();
const TextTable NotificationLocalizedTexts::russianText =
    Texts("Pello Mi приглашает вас поиграть с ним!", "Pello Mi совсем загрустил. Навестите его!");
const TextTable NotificationLocalizedTexts::slovakText = Empty();
const TextTable NotificationLocalizedTexts::serbianText = Empty();
const TextTable NotificationLocalizedTexts::swedishText =
    Texts("Pello Mi vill at du leker med honom!", "Pello Mi är uttråkad. Besök honom!");
const TextTable NotificationLocalizedTexts::turkishText =
    Texts("Pello Mi seni oyuna davet ediyor!", "Pello Mi çok sıkılmış. Onu ziyaret et!");
const TextTable NotificationLocalizedTexts::thaiText =
    Texts("Pello Mi ชวนคุณไปเล่นด้วยกัน!", "Pello Mi นั้นเบื่อแย่แล้ว ไปเยี่ยมเขากัน!");
const TextTable NotificationLocalizedTexts::ukrainianText = Empty();
const TextTable NotificationLocalizedTexts::vietnameseText =
    Texts("Pello Mi mời bạn chơi với anh ấy!", "Pello Mi đang rất chán. Hãy ghé thăm anh ấy!");
// The same sentences as in the simplified table, in the other script; a change of meaning concerns
// both.
const TextTable NotificationLocalizedTexts::traditionalChineseText =
    Texts("Pello Mi邀請你和他一起玩！", "Pello Mi很無聊。和他一起玩！");
const TextTable NotificationLocalizedTexts::simplifiedChineseText =
    Texts("Pello Mi邀请你和他一起玩！", "Pello Mi很无聊。和他一起玩!");
