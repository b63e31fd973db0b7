// The rate prompt's texts in every language and the Amazon build's alert, whose store link
// opens only past the parental gate.
#include "apptoolkit/parental_gate/MathController.h"
#include "apptoolkit/parental_gate/ParentalGateBuilder.h"
#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "apptoolkit/rate_us/RateUs.h"
#include "apptoolkit/rate_us/RateUsLocalization.h"
#include "apptoolkit/tests/UiKitTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/platform/DesktopNativeDialogs.h"
#include "engine/platform/Localization.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"

namespace uikit_test {
namespace {

using KernUtils::RateUs;
using KernUtils::RateUsLocalization;
using PelloMi::Utils::Environment::Store;

// The rate texts are held in static state, so they are reset on both sides of a test. Otherwise a
// language picked by one test could show through in the next. The reset runs after the base set-up
// and before the base tear-down, while the test engine is up.
class RateUsPromptTest : public UiKitTest {
protected:
    void SetUp() override
    {
        UiKitTest::SetUp();
        RateUsLocalization::Reset();
    }
    void TearDown() override
    {
        RateUsLocalization::Reset();
        UiKitTest::TearDown();
    }
    // Registers a language table, makes it current and only then resets the rate texts, so that
    // the next getter call works from the new language. An ASSERT in a helper returns from the
    // helper alone: if the language can't be set, the reset is skipped and the calling test
    // carries on.
    void UseLanguage(const std::string& name, const std::string& code, std::map<std::string, std::string> strings = {})
    {
        auto& localization = engine::Localization::Instance();
        localization.AddTable(name, code, strings);
        ASSERT_TRUE(localization.SetCurrentLanguage(name));
        RateUsLocalization::Reset();
    }
};

TEST_F(RateUsPromptTest, FortyTwoLanguagesWithTheirOwnRowsAndEnglishForTheRest)
{
    const auto& codes = RateUsLocalization::LanguageCodes();
    ASSERT_EQ(codes.size(), 42u);
    EXPECT_EQ(codes.front(), "ar");
    EXPECT_EQ(codes.back(), "tl");
    // The four maps must stay in step: 42 rows each, "zh" repeating the "zh-CN" row, and "he"
    // standing for the languages that carry the English row. A language added to one map has to be
    // added to the others and to the code list.
    for (const auto* texts : {&RateUsLocalization::rateMeTitle(), &RateUsLocalization::rateMeDescription(),
                              &RateUsLocalization::rateMeNow(), &RateUsLocalization::rateMeLater()}) {
        EXPECT_EQ(texts->size(), 42u);
        EXPECT_EQ(texts->at("zh"), texts->at("zh-CN"));
        EXPECT_EQ(texts->at("he"), texts->at("en"));
    }
    // Every title needs a '#' and every description a '$'. The finished texts expected below
    // contain neither mark, so both have been replaced by the time a getter returns. The code is
    // streamed so that a failing row names its language.
    for (const auto& [code, title] : RateUsLocalization::rateMeTitle()) EXPECT_NE(title.find('#'), std::string::npos) << code;
    for (const auto& [code, text] : RateUsLocalization::rateMeDescription()) EXPECT_NE(text.find('$'), std::string::npos) << code;

    // Persian expects exactly the English texts, while Arabic has a row of its own that is also
    // worded in English: its description lacks the full stop and "now" is in lower case. Evening
    // out those details would hide which row was read.
    struct Case {
        const char* language;
        const char* code;
        const char* title;
        const char* description;
        const char* now;
    } cases[] = {
        {"English", "en", "Enjoying the Velmora Kids?", "Please rate it on the Amazon.", "Rate Now"},
        {"Portuguese (Brazil)", "pt-BR", "Está curtindo o Velmora Kids?", "Avalie o app na Amazon.", "Avaliar agora"},
        {"Persian", "fa", "Enjoying the Velmora Kids?", "Please rate it on the Amazon.", "Rate Now"},
        {"Arabic", "ar", "Enjoying the Velmora Kids?", "Please rate it on the Amazon", "Rate now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        UseLanguage(c.language, c.code, {{RateUsLocalization::AppNameTerm, "Velmora Kids"}});
        EXPECT_EQ(RateUsLocalization::GetDefaultLanguageRateUsTitle(), c.title);
        EXPECT_EQ(RateUsLocalization::GetDefaultLanguageRateUsDescription(), c.description);
        EXPECT_EQ(RateUsLocalization::GetDefaultLanguageRateUsNow(), c.now);
    }
    // This table has no strings, so the app name term is untranslated and the product name fills
    // the title, while the sentence around it is still German.
    UseLanguage("German", "de");
    EXPECT_EQ(RateUsLocalization::GetDefaultLanguageRateUsTitle(), "Gefällt dir " + engine::Application::ProductName() + "?")
        << "without a translated name the product's own";
}

TEST_F(RateUsPromptTest, TheAmazonAlertOpensTheStoreOnlyPastTheGate)
{
    engine::Screen::SetResolution(1920, 1080);
    auto* events = engine::SceneObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    auto* gate = ParentalGateMathUtils::ParentalGateBuilder::Build();
    auto* rateUs = engine::SceneObject::Create(RateUs::ControllerName)->AddComponent<RateUs>();
    Step(1);
    auto& dialogs = engine::NativeDialogs::Desktop();

    rateUs->RequestForStore(Store::STORE_AMAZON, true);
    Step(1);
    ASSERT_TRUE(dialogs.Top().has_value()) << "a counted prompt shows at once";
    dialogs.Answer(1);
    Step(1);
    EXPECT_FALSE(gate->IsPopupShown()) << "no thanks: nothing";

    // The two waits bracket the delay: still no dialog after 50 steps, but one by 65.
    rateUs->RequestForStore(Store::STORE_AMAZON, false);
    Step(50);
    EXPECT_FALSE(dialogs.Top().has_value());
    Step(15);
    ASSERT_TRUE(dialogs.Top().has_value()) << "a direct request shows 1 s later";
    // Taken before the answer, so a store page opened ahead of the gate would show up as growth.
    const size_t urls = engine::Application::OpenedUrls().size();
    dialogs.Answer(0);
    ASSERT_TRUE(StepUntil([&] { return gate->TouchEnabled(); }, 120)) << "rate now asks an adult first";
    EXPECT_EQ(engine::Application::OpenedUrls().size(), urls);

    auto* math = gate->mathController.Get();
    // Sets both operands so that the answer is known: 40 + 7 = 47, typed below as "4" and then
    // "7".
    math->_leftNumber(40);
    math->_rightNumber(7);
    for (const char* digit : {"4", "7"}) {
        engine::SceneObject* key = nullptr;
        for (auto& ref : gate->numberButtons)
            if (ref && ref->GetSceneObject()->Name() == digit) key = ref->GetSceneObject();
        engine::Vector2 point;
        ASSERT_TRUE(engine::InputSimulator::ScreenPointOf(key, point));
        engine::InputSimulator::Tap(point);
        // A tap is spread over queued input, so the queue must drain before the next digit is
        // sent.
        ASSERT_TRUE(StepUntil([] { return engine::InputSimulator::PendingCount() == 0; }, 30));
    }
    ASSERT_TRUE(StepUntil([&] { return engine::Application::OpenedUrls().size() > urls; }, 180));
    EXPECT_EQ(engine::Application::OpenedUrls().back(), std::string(RateUs::AmazonStoreLink) + engine::Application::Identifier());
}

} // namespace
} // namespace uikit_test
