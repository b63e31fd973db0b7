/*
 * Runs texts that carry a planted secret through the masker's body, fragment, address and header
 * functions and checks two sides at once: no recognisable piece of the secret is left, and the
 * text beside it survives. A table of deferred calls drives the first test, and one loop judges
 * its rows by the same rules. The tests after it mostly compare whole outputs, so a mask that
 * reaches too far fails as surely as one that misses. The last ones pin the mask text and extra
 * names as parameters, then the limits for short bearer credentials and multipart names. The
 * masker is called through static functions, so the tests share no state beyond the planted
 * constant.
 */
#include "httx/Loggers/LogMasker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Httx::Loggers::LogMasker;

// Thirteen characters with digits among the letters, so it meets the length and digit rule for
// bearer credentials that the edge tests below pin. A replacement made of letters alone could pass
// for an ordinary word after "Bearer", and the rows built on it would then fail for a reason of
// their own.
const std::string kSecret = "S3cr3tPlanted";

// Every shape a secret travels in through the library's logs; none may show it.
TEST(LogMaskerShapes, APlantedSecretNeverAppears)
{
    // The rows' lambdas capture this and the other locals by reference, so they may only run while
    // this test body is active, as the loop at its end does.
    const std::string s = kSecret;
    // A signed web token whose signature is the planted secret, its payload holding it too.
    const std::string jwt = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJTM2NyM3RQbGFudGVkIn0." + s;
    // Three hundred arrays around one object make well-formed JSON nested 301 levels deep. The
    // field must be masked even where the text is too deep to be read as a tree, so this row
    // guards the handling of JSON that is not parsed.
    const std::string deep = std::string(300, '[') + R"({"token":")" + s + R"("})" + std::string(300, ']');
    // One row of the table. The last member has a default, so a row names it only when the text to
    // hide is not the planted secret itself.
    struct Shape {
        // Printed with the output when a check fails; the rows share one loop, so this label is
        // what tells them apart.
        const char* name;
        // Holds the call rather than its result, so the masker runs inside the loop, next to the
        // checks and the label. The type-erased function lets lambdas of different types sit in
        // one array.
        std::function<std::string()> masked;
        std::string kept;        // a neighbour that must survive
        std::string hidden = {}; // the secret as it is written there, when not as planted
    };
    // A form posted as multipart, its parts as a browser writes them.
    auto multipart = [&](const std::string& breaks) {
        // The opening delimiter line with its line break. The closing delimiter carries two more
        // dashes at its end and is therefore written out separately below.
        const std::string b = "--XyZ" + breaks;
        // The password part has a second header line between its disposition and the blank line,
        // so the value does not follow the name directly: the masker has to carry the name across
        // further headers up to the blank line. The parts before and after are plain, and the rows
        // use them to check that masking starts and stops at the right part. The line break is a
        // parameter because the rows run the same form with "\r\n" and with a bare "\n".
        return b + "Content-Disposition: form-data; name=\"user\"" + breaks + breaks + "kid" + breaks + b +
               "Content-Disposition: form-data; name=\"password\"" + breaks + "Content-Type: text/plain" + breaks + breaks +
               s + breaks + b + "Content-Disposition: form-data; name=\"page\"" + breaks + breaks + "2" + breaks + "--XyZ--" +
               breaks;
    };
    // Each row gives a label, the call, a neighbour that must survive and, where needed, the
    // hidden text as written. Most header rows leave the neighbour empty, since nothing of a
    // secret header's value has to stay. A new row that does not contain the planted secret letter
    // for letter, such as an encoded or upper-case one, needs the fourth member: without it the
    // loop looks for a text that was never there, and the row passes whatever the masker does.
    const Shape shapes[] = {
        {"json field", [&] { return LogMasker::MaskBody(R"({"password":")" + s + R"(","user":"kid"})", -1); }, "kid"},
        {"json field, any case", [&] { return LogMasker::MaskBody(R"({"PassWord":")" + s + R"("})", -1); }, "PassWord"},
        {"json deep", [&] { return LogMasker::MaskBody(R"({"a":{"b":[{"c":{"refresh_token":")" + s + R"("}}]}})", -1); }, "refresh_token"},
        {"json numeric code", [&] { return LogMasker::MaskBody(R"({"code":)" + std::string("918273645") + "}", -1); }, "code"},
        {"json bracketed name", [&] { return LogMasker::MaskBody(R"({"user[password]":")" + s + R"("})", -1); }, "user"},
        {"json dotted name", [&] { return LogMasker::MaskBody(R"({"auth.token":")" + s + R"("})", -1); }, "auth"},
        {"json in a json string", [&] { return LogMasker::MaskBody(R"({"payload":"{\"password\":\")" + s + R"(\"}"})", -1); }, "payload"},
        {"json in json in a json string",
         [&] { return LogMasker::MaskBody(R"({"a":"{\"b\":\"{\\\"secret\\\":\\\")" + s + R"(\\\"}\"}"})", -1); }, "\"a\""},
        {"json array of objects", [&] { return LogMasker::MaskBody(R"([{"apiKey":")" + s + R"("},{"ok":1}])", -1); }, "ok"},
        {"json string that is a form", [&] { return LogMasker::MaskBody(R"({"raw":"user[password]=)" + s + R"(&page=2"})", -1); }, "page=2"},
        {"json deeper than the parser goes", [&] { return LogMasker::MaskBody(deep, -1); }, "token"},
        {"form", [&] { return LogMasker::MaskBody("user=kid&password=" + s, -1); }, "user=kid"},
        // Named for what it holds, its value of no telling shape.
        {"json field authorization", [&] { return LogMasker::MaskBody(R"({"authorization":")" + s + R"(","user":"kid"})", -1); }, "kid"},
        {"form field authorization", [&] { return LogMasker::MaskBody("authorization=" + s + "&page=2", -1); }, "page=2"},
        {"form bracketed", [&] { return LogMasker::MaskBody("user[name]=kid&user[password]=" + s, -1); }, "user[name]=kid"},
        {"form bracketed, escaped", [&] { return LogMasker::MaskBody("user%5Bpassword%5D=" + s + "&x=1", -1); }, "x=1"},
        {"form nested brackets", [&] { return LogMasker::MaskBody("a[b][client_secret]=" + s, -1); }, "a[b]"},
        {"query", [&] { return LogMasker::MaskUrl("https://h/p?page=2&access_token=" + s); }, "page=2"},
        {"query bracketed", [&] { return LogMasker::MaskUrl("https://h/p?user[password]=" + s + "&x=1"); }, "x=1"},
        {"fragment", [&] { return LogMasker::MaskUrl("https://h/cb#access_token=" + s + "&state=ok"); }, "state=ok"},
        {"query and fragment", [&] { return LogMasker::MaskUrl("https://h/cb?a=1#id_token=" + s); }, "a=1"},
        {"password in the address", [&] { return LogMasker::MaskUrl("https://kid:" + s + "@h/p"); }, "@h/p"},
        {"cut body excerpt", [&] { return LogMasker::MaskFragment(R"({"token":")" + s.substr(0, 8)); }, "token"},
        {"cut excerpt of escaped json", [&] { return LogMasker::MaskFragment(R"({"body":"{\"password\":\")" + s); }, "body"},
        {"e-mail local part", [&] { return LogMasker::MaskBody(R"({"to":")" + s + R"(@example.org"})", -1); }, "example.org"},
        {"header Authorization", [&] { return LogMasker::MaskHeader("Authorization", "Bearer " + s); }, ""},
        {"header X-Auth", [&] { return LogMasker::MaskHeader("X-Auth", s); }, ""},
        {"header X-Api-Key", [&] { return LogMasker::MaskHeader("X-Api-Key", s); }, ""},
        {"header x-api-key", [&] { return LogMasker::MaskHeader("x-api-key", s); }, ""},
        {"header Cookie", [&] { return LogMasker::MaskHeader("Cookie", "sid=" + s); }, ""},
        {"header Set-Cookie", [&] { return LogMasker::MaskHeader("Set-Cookie", "sid=" + s); }, ""},
        {"header X-Session-Token", [&] { return LogMasker::MaskHeader("X-Session-Token", s); }, ""},
        {"header X-Client-Secret", [&] { return LogMasker::MaskHeader("X-Client-Secret", s); }, ""},
        {"header X-Password", [&] { return LogMasker::MaskHeader("X-Password", s); }, ""},
        {"header X-Verification-Code", [&] { return LogMasker::MaskHeader("X-Verification-Code", s); }, ""},
        {"header X-User-Email", [&] { return LogMasker::MaskHeader("X-User-Email", s); }, ""},
        {"header X-E-Mail", [&] { return LogMasker::MaskHeader("X-E-Mail", s); }, ""},
        // Shapes the scan once let through.
        {"non-json body, escaped key",
         [&] { return LogMasker::MaskBody(R"(ok {"pass\u0077ord":")" + s + R"("} trailing)", -1); }, "trailing"},
        {"non-json body, escaped quotes",
         [&] { return LogMasker::MaskBody(R"(ok {\"password\":\")" + s + R"(\"} trailing)", -1); }, "trailing"},
        {"percent-encoded key name", [&] { return LogMasker::MaskBody("user=kid&pass%77ord=" + s, -1); }, "user=kid"},
        {"key name encoded twice", [&] { return LogMasker::MaskBody("user=kid&%2570assword=" + s, -1); }, "user=kid"},
        {"token array", [&] { return LogMasker::MaskFragment(R"({"tokens":["a1",")" + s + R"("],"n":1})"); }, R"("n":1)"},
        {"token array, cut",
         [&] { return LogMasker::MaskBody(R"(x {"refresh_tokens": ["b2", ")" + s + R"(", )", -1); }, "x {"},
        {"value with spaces", [&] { return LogMasker::MaskFragment("login failed: password=correct horse " + s); }, "login failed"},
        {"value with spaces after a colon",
         [&] { return LogMasker::MaskFragment("password: correct horse " + s + "\nnext line"); }, "next line"},
        {"single quotes", [&] { return LogMasker::MaskFragment("{'password': '" + s + "', 'user': 'kid'}"); }, "'user': 'kid'"},
        {"single-quoted value", [&] { return LogMasker::MaskBody("password='" + s + " x'&page=2", -1); }, "page=2"},
        {"xml element",
         [&] { return LogMasker::MaskBody("<login><user>kid</user><ns:password>" + s + "</ns:password></login>", -1); },
         "<user>kid</user>"},
        {"xml attribute", [&] { return LogMasker::MaskBody(R"(<login user="kid" password=")" + s + R"("/>)", -1); }, R"(user="kid")"},
        {"secret in a url path", [&] { return LogMasker::MaskUrl("https://h/api/password-reset/" + s + "/confirm"); }, "/confirm"},
        {"token segment of a url path", [&] { return LogMasker::MaskUrl("https://h/v1/token/" + s); }, "/v1/token/"},
        {"encoded query key", [&] { return LogMasker::MaskUrl("https://h/p?page=2&access%5Ftoken=" + s); }, "page=2"},
        {"encoded query key letters", [&] { return LogMasker::MaskUrl("https://h/p?%70assword=" + s + "&x=1"); }, "x=1"},
        {"header X-Session", [&] { return LogMasker::MaskHeader("X-Session", s); }, ""},
        {"header X-Parental-Pin", [&] { return LogMasker::MaskHeader("X-Parental-Pin", s); }, ""},
        {"parentalCode field", [&] { return LogMasker::MaskBody(R"({"parentalCode":")" + s + R"(","level":2})", -1); }, "level"},
        {"parentalCode in a form", [&] { return LogMasker::MaskBody("parentalCode=" + s + "&level=2", -1); }, "level=2"},
        {"jwt under a plain name", [&] { return LogMasker::MaskBody(R"({"note":")" + jwt + R"("})", -1); }, "note"},
        {"jwt in free text", [&] { return LogMasker::MaskFragment("got " + jwt + " back"); }, " back"},
        {"jwt in a url path", [&] { return LogMasker::MaskUrl("https://h/open/" + jwt + "/x"); }, "/x"},
        {"jwt cut after its payload", [&] { return LogMasker::MaskFragment("got " + jwt.substr(0, jwt.rfind('.'))); }, "got"},
        {"jwt in a plain header", [&] { return LogMasker::MaskHeader("X-Debug", "t=" + jwt); }, "t="},
        {"bearer in free text", [&] { return LogMasker::MaskFragment("request failed with Bearer " + s + " for kid"); }, "for kid"},
        {"bearer in a json value", [&] { return LogMasker::MaskBody(R"({"sent":"bearer )" + s + R"("})", -1); }, "sent"},
        {"multipart form field", [&] { return LogMasker::MaskBody(multipart("\r\n"), -1); }, "name=\"page\"\r\n\r\n2"},
        {"multipart form field, bare line feeds", [&] { return LogMasker::MaskBody(multipart("\n"), -1); }, "\n\nkid\n"},
        {"multipart excerpt cut inside the value",
         [&] { const auto body = multipart("\r\n"); return LogMasker::MaskFragment(body.substr(0, body.find(s) + 9)); }, "kid"},
        {"multipart bare part name", [&] { return LogMasker::MaskFragment("--b\nContent-Disposition: form-data; name=token\n\n" + s + "\n--b--"); }, "--b--"},
        {"basic credentials in free text", [&] { return LogMasker::MaskFragment("sign-in refused for Basic a2qnVrLwI0EavOSsSQ46GOJ= from kid"); }, "from kid", "a2qnVrLwI0EavOSsSQ46GOJ"},
        {"basic credentials without padding, lower case", [&] { return LogMasker::MaskFragment("sent basic cGSyFQ68TnKdd4DjCK"); }, "sent basic", "cGSyFQ68TnKdd4DjCK"},
        {"basic with a plain secret", [&] { return LogMasker::MaskFragment("refused: Basic " + s + " for kid"); }, " for kid"},
        {"lower-case bearer after a line break", [&] { return LogMasker::MaskFragment("authorisation was\nbearer\n" + s); }, "was"},
        {"lower-case bearer token, so named", [&] { return LogMasker::MaskFragment("retry with bearer token " + s + " now"); }, " now"},
        {"lower-case bearer after a colon", [&] { return LogMasker::MaskFragment("scheme bearer:" + s); }, "scheme"},
        {"lower-case bearer, short token", [&] { return LogMasker::MaskFragment("bearer 7f3a9c and more"); }, "and more", "7f3a9c"},
        {"bearer in a query", [&] { return LogMasker::MaskUrl("https://h/p?h=Bearer%20" + s + "&x=1"); }, "x=1"},
        // The scheme word in capitals, as some servers and proxies echo it.
        {"upper-case bearer in free text", [&] { return LogMasker::MaskFragment("REFUSED: BEARER " + s + " FOR KID"); }, " FOR KID"},
        {"upper-case bearer, upper-case token", [&] { return LogMasker::MaskFragment("sent BEARER S3CR3TPLANTED then"); }, " then", "S3CR3TPLANTED"},
        {"upper-case bearer after a colon", [&] { return LogMasker::MaskFragment("AUTHORIZATION=BEARER:" + s + ", page 2"); }, ", page 2"},
        {"upper-case bearer in a json value", [&] { return LogMasker::MaskBody(R"({"sent":"BEARER )" + s + R"(","tokenizer":"words"})", -1); }, R"("tokenizer":"words")"},
        {"upper-case bearer, quoted token", [&] { return LogMasker::MaskFragment("REFUSED BEARER \"" + s + "\" FOR KID"); }, "\" FOR KID"},
        {"upper-case bearer, bracketed token", [&] { return LogMasker::MaskFragment("BEARER <" + s + "> rejected"); }, "> rejected"},
        {"upper-case bearer after an escaped line break", [&] { return LogMasker::MaskBody(R"({"log":"AUTH BEARER
)" + s + R"("})", -1); }, "\"log\""},
        {"upper-case bearer beside a picture name", [&] { return LogMasker::MaskFragment("star@2x.png failed with BEARER " + s); }, "star@2x.png"},
    };
    // The checks do not stop the loop, so a single run reports every row that fails.
    for (const auto& shape : shapes) {
        // Called once per row and kept, so that the checks and their messages speak of the same
        // output.
        const std::string out = shape.masked();
        // The search is case-sensitive, which is why the row with the capitalised token brings its
        // own hidden text.
        EXPECT_EQ(out.find(s), std::string::npos) << shape.name << ": " << out;
        // Looks for the first eight characters, "S3cr3tPl", to catch a mask that covers only the
        // tail. It is also the check that counts for the excerpts: one row plants just these eight
        // characters and the cut multipart body keeps nine, so the search for the whole secret
        // could not fail there.
        EXPECT_EQ(out.find(s.substr(0, 8)), std::string::npos) << shape.name << ": " << out;
        // Covers the numeric code row, whose secret is a JSON number and not the planted text. For
        // the other rows it holds trivially, as none of them contains these digits.
        EXPECT_EQ(out.find("918273645"), std::string::npos) << shape.name << ": " << out;
        if (!shape.hidden.empty()) {
            // The guard above is needed: searching for an empty text succeeds at position 0, so
            // without it this check would fail for each row that names no hidden text.
            EXPECT_EQ(out.find(shape.hidden), std::string::npos) << shape.name << ": " << out;
        }
        if (!shape.kept.empty()) {
            // Guards against masking too much. Replacing a whole body with the mask would satisfy
            // the checks above, but would lose "user=kid" or "page=2" here.
            EXPECT_NE(out.find(shape.kept), std::string::npos) << shape.name << ": " << out;
        }
    }
}

// The counterpart of the table above: input without a secret comes back character for character,
// so spacing, field order and number formatting count as well.
TEST(LogMaskerShapes, PlainHeadersAndFieldsStay)
{
    // These names share the dashed form of the masked headers, so the form of a name alone must
    // not trigger the mask.
    for (const char* name : {"Accept", "Content-Type", "Content-Encoding", "Accept-Encoding", "Keep-Alive", "User-Agent"})
        EXPECT_EQ(LogMasker::MaskHeader(name, "value"), "value") << name;
    // A string, a number and an array pass through one body, so a masker that reads and rewrites
    // JSON must keep all three kinds as they were written.
    EXPECT_EQ(LogMasker::MaskBody(R"({"name":"kid","level":3,"items":["a"]})", -1), R"({"name":"kid","level":3,"items":["a"]})");
    // The query and the fragment are both scanned for names, as the rows above show; here neither
    // holds a secret, and both separators stay in place.
    EXPECT_EQ(LogMasker::MaskUrl("https://h/p?page=2#top"), "https://h/p?page=2#top");
    // A string value that is itself JSON is masked inside. The inner quotes must come back escaped
    // and the number 1 must stay a bare number, or the outer text would no longer hold the same
    // inner document.
    EXPECT_EQ(LogMasker::MaskBody(R"({"payload":"{\"password\":\"p\",\"n\":1}"})", -1),
              R"({"payload":"{\"password\":\"***\",\"n\":1}"})");
}

// What is no secret stays as it was, whatever the form.
TEST(LogMaskerShapes, WhatIsNoSecretStaysAsItWas)
{
    // Each text comes close to a masked shape and lacks one feature of it. "the bearer of good
    // news" has the scheme word but no credential, "eyJust a word.and.more" starts like a web
    // token, and "errorCode=4010" ends in the word that is masked when it is the whole name. When
    // a rule of the masker is widened, these are the texts most likely to change.
    const std::string texts[] = {
        "the user's score is 3 and it's fine",
        "status: 200, message: ok",
        "Error: not found",
        "the bearer of good news",
        "basic settings and the bearer token expired",
        "Content-Disposition: form-data; name=\"level\"\r\n\r\n3\r\n--b--",
        "eyJust a word.and.more",
        "<level>3</level><name>kid</name>",
        "level=3&page=2 and more text",
        "{'level': 3, 'items': ['a', 'b']}",
        "took 12:30 minutes",
        "errorCode=4010",
    };
    // Both functions must agree on plain text, although MaskBody also meets structured bodies and
    // MaskFragment takes excerpts.
    for (const auto& text : texts) {
        EXPECT_EQ(LogMasker::MaskFragment(text), text);
        EXPECT_EQ(LogMasker::MaskBody(text, -1), text);
    }
    // Path segments are judged by their neighbours too: the table above masks what follows "token"
    // or "password-reset", while "login" after "auth" and a file name starting with "keys" stay
    // readable.
    for (const char* url : {"https://h/api/games/42/icons?size=2", "https://h/auth/login", "https://h/v1.2/users/login",
                            "https://h/content/keys_game.bundle", "https://h/p?page=2#top"})
        EXPECT_EQ(LogMasker::MaskUrl(url), url);
    // "X-Shipping" contains the letters "pin", and "X-Parental-Pin" is masked above, so short
    // secret words must match as words of the name and not as any run of letters in it.
    for (const char* name : {"X-Request-Id", "Content-Length", "Accept-Language", "X-Shipping", "Location"})
        EXPECT_EQ(LogMasker::MaskHeader(name, "value 1"), "value 1") << name;
    // "code" alone and "X-Session" are secrets above; inside "countryCode", "errorCode" and
    // "sessionCount" the same words are not. The number and the null must also survive as they
    // are.
    EXPECT_EQ(LogMasker::MaskBody(R"({"countryCode":"DE","errorCode":4010,"sessionCount":null})", -1),
              R"({"countryCode":"DE","errorCode":4010,"sessionCount":null})");
}

// Names and file names that only look like a secret or an address stay as they were.
TEST(LogMaskerShapes, LookAlikesOfSecretsStay)
{
    const std::string bodies[] = {
        R"({"tokenizer":"words","level":2})",
        R"({"tokenizers":["words"],"Tokenizer":"x","name":"kid"})",
        R"({"icon":"star@2x.png","sprites":["moon@3x.jpg","sun@2x.webp"]})",
        "icon=star@2x.png&page=2",
        "tokenizer=words&page=2",
    };
    // Exact equality through both functions, so neither may mask a look-alike that the other lets
    // pass.
    for (const auto& text : bodies) {
        EXPECT_EQ(LogMasker::MaskBody(text, -1), text);
        EXPECT_EQ(LogMasker::MaskFragment(text), text);
    }
    // Free text gives no field name to go by, so the picture names must be told from addresses by
    // their own form.
    for (const char* text : {"loaded star@2x.png and star@3x.png", "missing picture icons/star@2x.png", "tokenizer ready"})
        EXPECT_EQ(LogMasker::MaskFragment(text), text);
    // An "@" in an address can also end a user name and password, as in the table above. Here it
    // stands in the path, so nothing before it is a credential.
    EXPECT_EQ(LogMasker::MaskUrl("https://h/content/star@2x.png?size=2"), "https://h/content/star@2x.png?size=2");
    // Asks the name rule directly, which separates a wrong decision about the name from a fault in
    // reading the body.
    EXPECT_FALSE(LogMasker::IsSensitiveField("tokenizer"));
    // The neighbours that are secrets still go.
    EXPECT_EQ(LogMasker::MaskBody(R"({"tokenizer":"words","token":"S3cr3tPlanted"})", -1), R"({"tokenizer":"words","token":"***"})");
    // One address and one picture in the same text: only the part before the first "@" goes, so
    // the decision is made for each "@" and not once for the text.
    EXPECT_EQ(LogMasker::MaskFragment("kid@example.org sent star@2x.png"), "***@example.org sent star@2x.png");
}

// The options are the mask text followed by extra secret names. The extra names add to the
// built-in ones and do not replace them.
TEST(LogMaskerShapes, TheMaskTextAndMoreNamesAreParameters)
{
    // "password" is not listed and is still masked, with the given text. The listed "childname"
    // matches "childName", so extra names are compared without regard to case.
    EXPECT_EQ(LogMasker::MaskBody(R"({"childName":"Ada","password":"p"})", -1, {"<hidden>", {"childname"}}),
              R"({"childName":"<hidden>","password":"<hidden>"})");
    // The mask goes in as given, without percent-encoding, even though "#" has a meaning of its
    // own in an address. The parameter after it is kept.
    EXPECT_EQ(LogMasker::MaskUrl("https://h/p?pet=rex&x=1", {"#", {"pet"}}), "https://h/p?pet=#&x=1");
    // For a bracketed form name the extra name is compared with the part in brackets, so
    // "childName" matches "user[childName]" and the whole name stays readable.
    EXPECT_EQ(LogMasker::MaskFragment("user[childName]=Ada", {"?", {"childName"}}), "user[childName]=?");
    // An empty list of names is enough here, since addresses are found by their form. Only the
    // local part is replaced and the domain stays.
    EXPECT_EQ(LogMasker::MaskEmails("ada@example.org", {"~", {}}), "~@example.org");
}

// Where the shape rules draw their lines: a credential after "Bearer" of four characters or more
// with a digit in it is one; four letters, or three characters with a digit, are words.
TEST(LogMaskerEdges, ShortBearerCredentialsFollowTheLengthAndDigitRules)
{
    // A row whose two texts are equal states that the masker must leave it alone.
    struct Case {
        const char* text;
        const char* masked;
    };
    for (const Case& c : {Case{"sent Bearer ab12 back", "sent Bearer *** back"},
                          Case{"sent Bearer abcd back", "sent Bearer abcd back"},
                          Case{"sent Bearer a12 back", "sent Bearer a12 back"},
                          Case{"sent Bearer abc back", "sent Bearer abc back"}}) {
        // Comparing the whole text also pins that the scheme word and the word after the
        // credential stay.
        EXPECT_EQ(LogMasker::MaskFragment(c.text), c.masked) << c.text;
    }
}

// A multipart part is judged by its own name wherever its disposition puts it: a file name
// written first neither hides a secret part nor makes a plain one secret.
TEST(LogMaskerEdges, AMultipartPartIsJudgedByItsNameNotItsFileName)
{
    // Builds a form with a single part. The disposition is inserted as given, so the caller
    // decides the order of its parameters, and a further header stands between it and the blank
    // line before the value.
    auto part = [](const std::string& disposition, const std::string& value) {
        return "--b\r\nContent-Disposition: form-data; " + disposition + "\r\nContent-Type: text/plain\r\n\r\n" + value +
               "\r\n--b--\r\n";
    };
    // "filename=" itself ends in "name=", so a plain search for that text would stop at "a.txt"
    // and judge the part by it. The real name comes second on purpose.
    const std::string secret = part(R"(filename="a.txt"; name="password")", kSecret);
    const std::string out = LogMasker::MaskBody(secret, -1);
    EXPECT_EQ(out.find(kSecret), std::string::npos) << out;
    // The closing delimiter must remain, which shows that the mask ends with the part's value.
    EXPECT_NE(out.find("--b--"), std::string::npos) << out;

    // The reverse case: the secret word is only in the file name, while the part is called "note".
    // Its value has to stay.
    const std::string plain = part(R"(filename="password.txt"; name="note")", "see you soon");
    EXPECT_EQ(LogMasker::MaskBody(plain, -1), plain);
}

} // namespace
