/*
 * Checks how a finished request is classified and turned into an exception, a body excerpt or a
 * JSON summary, how a header list is applied to a request, and how secrets are hidden in text
 * meant for the log. Fetch sends a request to the fixture's own server and waits for it to finish,
 * so a test can inspect the answer at once. The masker tests compare strings only and use no
 * server.
 */
#include "HttxTest.h"

#include "httx/Loggers/LogMasker.h"
#include "httx/Requests/Extensions/HttpExceptionExtensions.h"
#include "httx/Requests/Extensions/KernWebRequestExtensions.h"

#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/WebRequest.h"

#include <nlohmann/json.hpp>

namespace {

using namespace Httx;
using Httx::Loggers::LogMasker;
using Httx::Requests::Extensions::HttpExceptionExtensions;
using Httx::Requests::Extensions::KernWebRequestExtensions;
using engine::WebRequest;

class GlueTest : public httx_test::HttxTest {
protected:
    // The base set-up comes first, and both routes are in place before the server starts to
    // answer.
    void SetUp() override
    {
        HttxTest::SetUp();
        // Answers with the code named in the path, so one route serves every case. HTTP allows no
        // body with 204 and 304; the others carry 1000 characters, well over the 256 at which
        // excerpts are cut.
        server.server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_header("X-Status", req.matches[1]);
            if (res.status != 204 && res.status != 304) res.set_content(std::string(1000, 'x'), "text/plain");
        });
        server.server.Get("/exact", [](const httplib::Request&, httplib::Response& res) { res.set_content(std::string(256, 'e'), "text/plain"); });
        server.Start();
    }
    // With the default limit of 0 redirects, a 3xx answer is itself the result and can be
    // examined.
    std::shared_ptr<WebRequest> Fetch(const std::string& path, int redirects = 0)
    {
        auto request = std::make_shared<WebRequest>(server.Url(path), "GET", std::make_shared<engine::DownloadHandlerBuffer>(), nullptr);
        request->SetRedirectLimit(redirects);
        request->SendWebRequest();
        EXPECT_TRUE(Until([&] { return request->IsDone(); }));
        return request;
    }
};

TEST_F(GlueTest, ClassifiesAnswers)
{
    // A success without a body: it counts as a success and yields no exception.
    auto ok = Fetch("/status/204");
    EXPECT_TRUE(KernWebRequestExtensions::Success(*ok));
    EXPECT_FALSE(KernWebRequestExtensions::AsException(ok));
    // Both edges of the redirect range from each side: 300 and 399 are in, 299 and 400 are out.
    struct Case {
        int code;
        bool redirect;
    } cases[] = {{299, false}, {300, true}, {399, true}, {400, false}};
    for (auto& c : cases) EXPECT_EQ(KernWebRequestExtensions::Redirect(*Fetch("/status/" + std::to_string(c.code))), c.redirect) << c.code;
    EXPECT_TRUE(KernWebRequestExtensions::NotModified(*Fetch("/status/304")));
}

TEST_F(GlueTest, A404BecomesAnHttpException)
{
    auto request = Fetch("/status/404");
    auto error = KernWebRequestExtensions::AsException(request);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), 404);
    EXPECT_EQ(error->Message(), request->Error());
    // The 1000 characters are cut to 256 and the dots come on top, 259 in all.
    EXPECT_EQ(std::string(error->Body().begin(), error->Body().end()), std::string(256, 'x') + "...");
    // ordered_json keeps the keys in the order of the text; the plain json type would sort them
    // and the check on their order would mean nothing.
    auto json = nlohmann::ordered_json::parse(HttpExceptionExtensions::AsJson(*error));
    std::vector<std::string> keys;
    for (auto& [k, v] : json.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"url", "code", "message", "headers", "body"}));
    EXPECT_EQ(json["headers"]["X-Status"], "404");
}

TEST_F(GlueTest, BodiesAreCutAfter256Characters)
{
    // A body of exactly the limit is whole and gets no dots; only a longer one is cut and marked.
    auto exact = Fetch("/exact");
    EXPECT_EQ(KernWebRequestExtensions::AsStringBody(exact->GetDownloadHandler().get(), 256), std::string(256, 'e'));
    auto longer = Fetch("/status/200");
    EXPECT_EQ(KernWebRequestExtensions::AsStringBody(longer->GetDownloadHandler().get(), 256), std::string(256, 'x') + "...");
    EXPECT_EQ(KernWebRequestExtensions::AsStringBody(nullptr), "");
    // The summary has its own layout: the code comes before the url, and there is no message as in
    // the exception's JSON.
    auto summary = nlohmann::ordered_json::parse(KernWebRequestExtensions::AsJson(longer));
    std::vector<std::string> keys;
    for (auto& [k, v] : summary.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"code", "url", "headers", "body"}));
}

TEST_F(GlueTest, OnlyRealHeadersAreSentAndTheLastOneWins)
{
    // This request is never sent; the test only looks at the headers stored in it.
    auto request = std::make_shared<WebRequest>("http://x", "GET");
    auto sink = std::make_shared<Requests::ProgressSink>([](float) {});
    // The progress entry holds a reference to a sink, not text, and travels in the same list, so
    // it has to be left out of the request. The two Accept entries become one with the later
    // value, which gives a count of 1.
    HeaderList headers{{"Accept", std::string("a")}, {"X-Httx-Progress-Object", Requests::ProgressRef(sink)}, {"Accept", std::string("b")}};
    KernWebRequestExtensions::AppendHeaders(request, &headers);
    ASSERT_EQ(request->RequestHeaders().size(), 1u);
    EXPECT_EQ(request->GetRequestHeader("Accept"), "b");
    // A null list is accepted.
    KernWebRequestExtensions::AppendHeaders(request, nullptr);
    EXPECT_TRUE(KernWebRequestExtensions::LocalOrCached(std::make_shared<WebRequest>("file:///tmp/x", "GET")));
    EXPECT_FALSE(KernWebRequestExtensions::LocalOrCached(request));
    EXPECT_FALSE(KernWebRequestExtensions::LocalOrCached(nullptr));
}

TEST(LogMasker, MasksSecretsEverywhere)
{
    EXPECT_EQ(LogMasker::MaskHeader("Authorization", "Bearer abc"), "***");
    // A header name written in lower case is masked as well.
    EXPECT_EQ(LogMasker::MaskHeader("set-cookie", "a=b"), "***");
    EXPECT_EQ(LogMasker::MaskHeader("X-Auth-Token", "t"), "***");
    EXPECT_EQ(LogMasker::MaskHeader("Accept", "text/plain"), "text/plain");
    // Only the value of the secret parameter is replaced; its name and the next parameter stay
    // readable.
    EXPECT_EQ(LogMasker::MaskUrl("http://h/p?token=abc&page=2"), "http://h/p?token=***&page=2");
    // Nested objects are searched too, and refreshToken shows that the secret word may be just a
    // part of the key. The value "e" stays because it is not an address.
    EXPECT_EQ(LogMasker::MaskBody(R"({"email":"e","password":"p","nested":{"refreshToken":"r"},"status":1})", 256),
              R"({"email":"e","password":"***","nested":{"refreshToken":"***"},"status":1})");
    // E-mail addresses wherever they stand: their local part goes, the domain stays.
    struct EmailCase {
        std::string text, masked;
    };
    // %40 is the URL-encoded @ and stays in that form. The fourth text has no address to mask: a
    // lone @, a host without a dot, and an @ with nothing behind it.
    const EmailCase emails[] = {
        {R"({"email":"parent.one+kids@example.org","ok":true})", R"({"email":"***@example.org","ok":true})"},
        {R"({"message":"sent to a_b@mail.example.co.uk."})", R"({"message":"sent to ***@mail.example.co.uk."})"},
        {"email=parent%40example.org&page=2", "email=***%40example.org&page=2"},
        {"no address @ here, nor in user@localhost or icon@", "no address @ here, nor in user@localhost or icon@"},
        {"two: a@b.io, c@d.io", "two: ***@b.io, ***@d.io"},
    };
    // These texts are shorter than 256, so MaskBody cuts nothing and both methods have to agree.
    for (auto& e : emails) {
        EXPECT_EQ(LogMasker::MaskBody(e.text, 256), e.masked);
        EXPECT_EQ(LogMasker::MaskFragment(e.text), e.masked);
    }
    EXPECT_EQ(LogMasker::MaskUrl("http://h/users/kid@example.org/p?email=parent%40example.org"),
              "http://h/users/***@example.org/p?email=***%40example.org");
    // The header's name is harmless here; it is the value that is recognised as an address.
    EXPECT_EQ(LogMasker::MaskHeader("X-User", "parent@example.org"), "***@example.org");
    // An excerpt cut inside an address, and a body cut after masking, keep no local part.
    EXPECT_EQ(LogMasker::MaskFragment(R"({"email":"parent@exam)"), R"({"email":"***@exam)");
    // After masking, the first 14 characters are the 10 up to the opening quote of the value,
    // three stars and the @.
    EXPECT_EQ(LogMasker::MaskBody(R"({"email":"parent@example.org"})", 14), R"({"email":"***@...)");
    EXPECT_EQ(LogMasker::MaskBody("user=u&password=p&code=1234", 256), "user=u&password=***&code=***");
    // A body cut before it is masked: the scan still finds the secret.
    EXPECT_EQ(LogMasker::MaskFragment(R"({"token":"abcdef)"), R"({"token":"***")");
    // A bare number is masked up to the comma and gets no quotes.
    EXPECT_EQ(LogMasker::MaskFragment(R"({"code": 123456, "x": 1})"), R"({"code": ***, "x": 1})");
    // Cutting happens after masking.
    std::string longSecret = R"({"token":")" + std::string(400, 's') + R"("})";
    // The text before the value is exactly 10 characters long, so the cut falls right in front of
    // the stars.
    EXPECT_EQ(LogMasker::MaskBody(longSecret, 10), R"({"token":")" + std::string("..."));
}

} // namespace
