// Where the masker draws its lines between a secret and what only looks like one: names of a
// text splitter beside the token names, a picture's scale beside an address, and a credential
// after the escapes a JSON text writes for a line break or a quote.
#include "httx/Loggers/LogMasker.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Httx::Loggers::LogMasker;

const std::string kPlanted = "S3cr3tPlanted";

// "tokeniser" and "tokenise", as "tokenizer", name a text splitter; "token" and "accessToken" a secret.
TEST(LogMaskerLookAlikes, ATextSplittersNameIsNoToken)
{
    for (const char* name : {"tokeniser", "tokenise", "Tokeniser", "tokenisers"})
        EXPECT_FALSE(LogMasker::IsSensitiveField(name)) << name;
    for (const char* name : {"token", "accessToken", "refresh_token"})
        EXPECT_TRUE(LogMasker::IsSensitiveField(name)) << name;
    EXPECT_EQ(LogMasker::MaskBody(R"({"tokeniser":"words","tokenise":true,"token":")" + kPlanted + R"(","accessToken":")" +
                                      kPlanted + R"("})",
                                  -1),
              R"({"tokeniser":"words","tokenise":true,"token":"***","accessToken":"***"})");
    EXPECT_EQ(LogMasker::MaskBody("tokeniser=words&tokenise=1&token=" + kPlanted, -1), "tokeniser=words&tokenise=1&token=***");
}

// A picture's scale, whole or fractional ("@2x", "@1.5x"), is no address's host; an address is masked.
TEST(LogMaskerLookAlikes, APicturesScaleIsNoAddress)
{
    for (const char* text : {"loaded star@1.5x.png", "loaded icon@2x.png", "moon@0.75x.jpg and sun@3x.png",
                             R"({"icon":"star@1.5x.png","page":2})"}) {
        EXPECT_EQ(LogMasker::MaskFragment(text), text);
        EXPECT_EQ(LogMasker::MaskBody(text, -1), text);
    }
    EXPECT_EQ(LogMasker::MaskFragment("sent to a.b@host.io"), "sent to ***@host.io");
    EXPECT_EQ(LogMasker::MaskFragment("star@1.5x.png for a.b@host.io"), "star@1.5x.png for ***@host.io");
}

// A JSON text writes a line break, a tab or a quote before a credential as "\n", "\t", "\"":
// read as text (an excerpt, a log line quoted in another) the credential after them is masked.
TEST(LogMaskerLookAlikes, ABearerCredentialAfterAnEscapeIsMasked)
{
    struct Case {
        const char* what;
        std::string text;
        const char* kept;
    };
    const Case cases[] = {
        {"escaped line break", R"({"log":"AUTH BEARER\n)" + kPlanted, R"({"log":"AUTH)"},
        {"escaped carriage return and line break", R"(refused: Bearer\r\n)" + kPlanted + " for kid", " for kid"},
        {"escaped tab", R"(sent bearer\t)" + kPlanted + " then", " then"},
        {"escaped quote", R"({"sent":"BEARER \")" + kPlanted + R"(\" FOR KID)", R"(\" FOR KID)"},
        {"escaped quote after a colon", R"(scheme bearer:\")" + kPlanted + R"(\", page 2)", ", page 2"},
        // The header's name masks the scheme word as its value: the credential after it goes too.
        {"escaped quote after an authorization header", R"({"h":"Authorization: Bearer \")" + kPlanted + R"(\"", "x": 1)",
         R"("x": 1)"},
        {"escaped quote after an authorization header, as a form",
         R"(header=Authorization: Bearer:\")" + kPlanted + R"(\", page 2)", ", page 2"},
    };
    for (const Case& c : cases) {
        for (const std::string& out : {LogMasker::MaskFragment(c.text), LogMasker::MaskBody(c.text, -1)}) {
            EXPECT_EQ(out.find(kPlanted.substr(0, 6)), std::string::npos) << c.what << ": " << out;
            EXPECT_NE(out.find(c.kept), std::string::npos) << c.what << ": " << out;
        }
    }
}

} // namespace
