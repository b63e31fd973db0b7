/*
 * Builds request chains with the fluent calls and checks what the resolvers read out of them:
 * verb, URL, headers, body and the log text. A later call wraps the node made before it, so the
 * call written last is the outermost node and the request type sits innermost. The resolvers walk
 * the chain from the outside in, and much of what is checked here is which of two nodes wins. The
 * fixture sets up a default context before a test runs, and tests about a missing context take it
 * away again themselves. No web request is sent.
 */
#include "HttxTest.h"

#include "httx/Requests/Extensions/KernWebRequestExtensions.h"
#include "httx/Requests/Extensions/RequestExtensions.h"
#include "httx/Requests/Extensions/UrlExtensions.h"
#include "httx/Requests/Awaiters/CompleteAwaiter.h"
#include "httx/Requests/Types/Resource.h"

#include "engine/core/Application.h"
#include "engine/net/WebRequest.h"

#include <nlohmann/json.hpp>

namespace {

using namespace Httx;
using namespace Httx::Requests;
using Httx::Requests::Extensions::InternalHeaders;
using Httx::Requests::Extensions::RequestExtensions;

// The macro gives the type its JSON conversions, so Note{"hi"} is written as {"text":"hi"}.
struct Note {
    std::string text;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Note, text)
};

class ChainTest : public httx_test::HttxTest {
protected:
    void SetUp() override
    {
        HttxTest::SetUp();
        InitDefault();
    }
    // Drops the values but keeps the order, so a comparison of names checks the order of the
    // headers as well as their presence.
    static std::vector<std::string> Names(const HeaderList& headers)
    {
        std::vector<std::string> names;
        for (auto& h : headers) names.push_back(h.first);
        return names;
    }
    // Filters out the option headers meant for the library itself. The order is kept, so index 0
    // is the outermost header that would go on the wire.
    static HeaderList Real(const HeaderList& headers)
    {
        HeaderList real;
        for (auto& h : headers)
            if (!InternalHeaders::IsInternalHeader(h)) real.push_back(h);
        return real;
    }
};

TEST_F(ChainTest, TheVerbNearestTheRequestTypeWins)
{
    // Both verbs are in the chain. Get stands next to Json, so it wins although Post was added
    // later and is further out.
    RequestPtr chain = Json("http://x/a")->Get()->Post()->As<Note>();
    EXPECT_EQ(RequestExtensions::ResolveVerb(chain), "GET");
    EXPECT_EQ(RequestExtensions::ResolveUrl(chain), "http://x/a");
    // Without a verb node the resolver throws; it does not fall back to GET.
    EXPECT_THROW(RequestExtensions::ResolveVerb(Json("http://x/a")->As<Note>()), InvalidOperationException);
}

TEST_F(ChainTest, TwoBearerNodesListTheOuterFirstAndSendTheInner)
{
    // The resolved list runs from the outer node to the inner one, so "outer" is at index 0. Once
    // AppendHeaders has applied that list, the request is left with the inner token.
    RequestPtr chain = Json("http://x/a")->Bearer("inner")->Bearer("outer")->Get()->As<Note>();
    auto headers = Real(RequestExtensions::ResolveHeaders(chain));
    ASSERT_GE(headers.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(headers[0].second), "Bearer outer");
    EXPECT_EQ(std::any_cast<std::string>(headers[1].second), "Bearer inner");
    auto request = std::make_shared<engine::WebRequest>("http://x/a", "GET");
    Extensions::KernWebRequestExtensions::AppendHeaders(request, &headers);
    EXPECT_EQ(request->GetRequestHeader("Authorization"), "Bearer inner");
}

TEST_F(ChainTest, OptionsOfDifferentCachesCoexistAndTheOuterAgeWins)
{
    // The two caches use different option names, so the second Cache call does not hide the first
    // and both flags can be read.
    RequestPtr chain = Texture("http://x/t")->Get()->Cache(Storage::Memory)->Cache(Storage::Disk)->As<int>();
    auto headers = RequestExtensions::ResolveHeaders(chain);
    EXPECT_TRUE(RequestExtensions::FetchHeader<bool>(headers, InternalHeaders::MemoryCacheEnabled, false));
    EXPECT_TRUE(RequestExtensions::FetchHeader<bool>(headers, InternalHeaders::DiskCacheEnabled, false));

    using namespace std::chrono_literals;
    // Here both nodes carry the same option. The outer one is found first, so 9s wins over 5s and
    // is read as 9000 milliseconds.
    RequestPtr aged = Texture("http://x/t")->Cache(Storage::Memory, 5s)->Cache(Storage::Memory, 9s);
    EXPECT_EQ(RequestExtensions::FetchCacheItemMaxAge(aged), 9000);
    // The option is present but holds a bool. Asking for a string throws; the default passed in
    // does not cover a wrong type.
    EXPECT_THROW(RequestExtensions::FetchHeader<std::string>(headers, InternalHeaders::MemoryCacheEnabled, ""),
                 InvalidCastException);
}

TEST_F(ChainTest, NodeHeaders)
{
    using namespace std::chrono_literals;
    // A row gives one node and the exact names that the node itself adds, in order. Headers of
    // wrapped nodes do not appear: the cache rows show no "Accept" from the Bytes node inside.
    struct Case {
        const char* name;
        RequestPtr node;
        std::vector<std::string> headers;
    } cases[] = {
        {"json without body", std::make_shared<const Types::Json<Note>>("u"), {"Accept"}},
        {"json with body", Json("u", Note{"hi"}), {"Accept", "Content-Type"}},
        {"bytes with empty body", Bytes("u", MakeBytes("")), {"Accept"}},
        {"text with empty body", Text("u", ""), {"Accept"}},
        {"bundle without crc or version", Bundle("u", 0u, 0u), {"Accept"}},
        {"bundle with version and crc", Bundle("u", 5u, 7u), {"Accept", InternalHeaders::AssetBundleCrc, InternalHeaders::AssetBundleVersion}},
        {"native cache", Bytes("u")->Cache(Storage::Native), {InternalHeaders::NativeCacheEnabled}},
        {"memory cache with age", Bytes("u")->Cache(Storage::Memory, 1500ms), {InternalHeaders::MemoryCacheEnabled, InternalHeaders::CacheItemMaxAge}},
        {"match with empty value", Bytes("u")->Match(std::make_shared<Decorators::Condition>(Decorators::If::NoneMatch, "")), {InternalHeaders::ConditionObject}},
        {"match with a tag", Bytes("u")->Match(std::make_shared<Decorators::Condition>(Decorators::If::NoneMatch, "t1")), {"If-None-Match", InternalHeaders::ConditionObject}},
        {"get without progress", Bytes("u")->Get(), {}},
        {"get with progress", Bytes("u")->Get(std::make_shared<ProgressSink>([](float) {})), {InternalHeaders::ProgressObject}},
        {"code", Bytes("u")->Code(), {"Accept", InternalHeaders::ResponseCodeOnly}},
        {"manifest", Manifest("u"), {InternalHeaders::AssetBundleLoadManifest}},
        {"file", File("u", "p"), {InternalHeaders::FilePath, InternalHeaders::FileAppend, InternalHeaders::FileRemoveOnAbort}},
    };
    for (auto& c : cases) EXPECT_EQ(Names(c.node->Headers()), c.headers) << c.name;

    auto texture = Texture("u", true)->Headers();
    EXPECT_TRUE(std::any_cast<bool>(texture.at(0).second));
    // Bundle takes the version before the crc, but its headers list the crc first: index 1 holds 7
    // and index 2 holds 5.
    auto bundle = Bundle("u", 5u, 7u)->Headers();
    EXPECT_EQ(std::any_cast<std::uint32_t>(bundle.at(1).second), 7u);
    EXPECT_EQ(std::any_cast<std::uint32_t>(bundle.at(2).second), 5u);
    // The age is stored as a 32-bit count of milliseconds, so a cast to another integer type would
    // throw.
    auto age = Bytes("u")->Cache(Storage::Memory, 1500ms)->Headers();
    EXPECT_EQ(std::any_cast<std::int32_t>(age.at(1).second), 1500);
    // An empty password keeps the colon: the encoded text is "user:".
    auto basic = Bytes("u")->Basic("user", "")->Headers();
    EXPECT_EQ(std::any_cast<std::string>(basic.at(0).second), "Basic dXNlcjo=");
}

TEST_F(ChainTest, BodiesComeFromTheNodes)
{
    auto array = MakeBytes("[1,2]");
    // The pointers are compared, not the contents: a byte body that is passed in is shared with
    // the caller.
    EXPECT_EQ(Json("u", array)->Body().get(), array.get());
    auto body = Json("u", Note{"hi"})->Body();
    ASSERT_NE(body, nullptr);
    // Both sides are compared as parsed JSON, so spacing in the mapper's output does not matter.
    EXPECT_EQ(nlohmann::json::parse(AsTextView(*body)), nlohmann::json({{"text", "hi"}}));
    // An empty text gives no body at all, which fits the missing Content-Type for that node in
    // NodeHeaders.
    EXPECT_EQ(Text("u", "")->Body(), nullptr);
    EXPECT_EQ(AsTextView(*Text("u", "abc")->Body()), "abc");
    // Post carries no body of its own, so the resolver goes on inwards to the Bytes node.
    RequestPtr chain = Bytes("u", MakeBytes("inner"))->Post();
    EXPECT_EQ(AsTextView(*RequestExtensions::ResolveBody(chain)), "inner");
}

TEST_F(ChainTest, ATypedBodyNeedsAContext)
{
    // A typed body is turned into bytes while the node is being built, and that needs the context.
    // Without a body there is nothing to convert, so the second construction succeeds.
    Context::SetInstance(nullptr);
    EXPECT_THROW(Json("u", Note{"hi"}), InvalidOperationException);
    EXPECT_NO_THROW(std::make_shared<const Types::Json<Note>>("u"));
}

TEST_F(ChainTest, ResourceAndUnknownConditionsFail)
{
    // The message is checked too, which EXPECT_THROW cannot do.
    try {
        Requests::Types::Resource(Bytes("u"), "a/b");
        FAIL();
    } catch (const NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "will be implemented in future releases");
    }
    // A condition outside the known values can be put into a chain; the error comes when the
    // headers are asked for.
    auto odd = Bytes("u")->Match(std::make_shared<Decorators::Condition>(Decorators::If(9), "x"));
    EXPECT_THROW(odd->Headers(), NotImplementedException);
}

TEST_F(ChainTest, CompleteHasNoVerbButAwaitsWithoutAContext)
{
    RequestPtr chain = Complete<std::int64_t>(42)->As<std::int64_t>();
    EXPECT_THROW(RequestExtensions::ResolveVerb(chain), InvalidOperationException);
    EXPECT_EQ(Await(Complete<std::int64_t>(42)->As<std::int64_t>()), 42);
    // The value travels in the chain itself, so an awaiter made directly from it is complete at
    // once, even with no current context.
    Context::SetInstance(nullptr);
    Awaiters::CompleteAwaiter<std::int64_t> awaiter(chain);
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(awaiter.GetResult(), 42);
}

TEST_F(ChainTest, StreamingAssetsUrls)
{
    using Extensions::UrlExtensions;
    engine::Application::SetStreamingAssetsPath("/data/sa");
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_EQ(UrlExtensions::NormalizeStreamingAssetsUrl("assets://data/x.json"), "/data/sa/data/x.json");
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(UrlExtensions::NormalizeStreamingAssetsUrl("assets://data/x.json"), "file:///data/sa/data/x.json");
    // The scheme counts at the start of the URL, not in the middle of it.
    EXPECT_EQ(UrlExtensions::NormalizeStreamingAssetsUrl("http://h/assets://x"), "http://h/assets://x");
    EXPECT_EQ(UrlExtensions::NormalizeStreamingAssetsUrl(""), "");
}

TEST_F(ChainTest, LogFormOfARequest)
{
    // 300 characters against a limit of 256: the log keeps the first 256 and adds "...".
    std::string body(300, 'a');
    RequestPtr chain = Text("http://x/t", body)->Post()->As<std::string>();
    auto json = nlohmann::json::parse(RequestExtensions::AsJson(chain, 256));
    EXPECT_EQ(json["verb"], "POST");
    EXPECT_EQ(json["url"], "http://x/t");
    EXPECT_EQ(json["request"], nlohmann::json({"As<string>", "Post", "Text"}));
    EXPECT_EQ(json["body"], std::string(256, 'a') + "...");
    EXPECT_EQ(json["headers"]["Accept"], "text/plain;charset=UTF-8");
    auto keys = std::vector<std::string>();
    // Plain nlohmann::json sorts object keys, so the written order can be seen only through
    // ordered_json.
    auto ordered = nlohmann::ordered_json::parse(RequestExtensions::AsJson(chain, 256));
    for (auto& [k, v] : ordered.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"verb", "url", "request", "body", "headers"}));
}

TEST_F(ChainTest, AHeaderWithAnEmptyNameIsNoOption)
{
    EXPECT_FALSE(InternalHeaders::IsInternalHeader({"", std::string("v")}));
    // The name's prefix decides. A bool value under another name, as in the next line, does not
    // make a header internal.
    EXPECT_TRUE(InternalHeaders::IsInternalHeader({"X-Httx-Anything", true}));
    EXPECT_FALSE(InternalHeaders::IsInternalHeader({"X-Other", true}));
}

TEST_F(ChainTest, RegistryKindsAreErasedGenerics)
{
    auto ctx = Context::Instance();
    EXPECT_NE(ctx->ResolveAwaiter(Kind::Of<Requests::Types::Json<Note>>()), nullptr);
    // Json<Note> and Json<int> share one registration because the type argument is erased. Json<>
    // below is still a kind of its own.
    EXPECT_EQ(ctx->ResolveAwaiter(Kind::Of<Requests::Types::Json<Note>>()),
              ctx->ResolveAwaiter(Kind::Of<Requests::Types::Json<int>>()));
    EXPECT_NE(ctx->ResolveMapper(Kind::Of<Requests::Types::Json<Note>>()), nullptr);
    EXPECT_FALSE(Kind::Of<Requests::Types::Json<Note>>() == Kind::Of<Requests::Types::Json<>>());
}

} // namespace
