/*
 * These tests cover the classifier LooksLikeKey, run over a table of texts, and ShownKeysCheck,
 * run over a small tree of labels. The second test takes a clean menu first, then puts a key into
 * its visible label and expects the check to report that as a non-fatal test failure, which the
 * gtest-spi macros catch.
 */
#include "shell/testing/ShownKeysCheck.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace Velmora::TestSupport {
namespace {

TEST(ShownKeysTest, KeysAreTokensOfLowerCaseSegments)
{
    struct Case {
        const char* text;
        bool key;
    };
    // White space around the text is ignored, while a capital or an empty segment, as in
    // "menu..games", rules it out. Ordinary hyphenated words must not match: "pop-up" is no key,
    // the four-part "popup-title-error-internet" is.
    for (const Case& c : {Case{"menu.best_games", true}, Case{"room.1.title", true}, Case{"theme.winter_games", true},
                          Case{"popup-title-error-internet", true}, Case{"thematic-pop-up-header-title", true},
                          Case{"sort_by_size", true}, Case{"  menu.best_games\n", true},
                          Case{"Best games", false}, Case{"Menu.best_games", false}, Case{"e-mail", false},
                          Case{"pop-up", false}, Case{"v1.2", false}, Case{"1.2.3", false}, Case{"2-3 years", false},
                          Case{"mia_2", false}, Case{"fakes_1", false}, Case{"Tablet\nLast Active:2026:12:29", false},
                          Case{"...", false}, Case{"menu.", false}, Case{".menu", false}, Case{"menu..games", false},
                          Case{"", false}, Case{"ok", false}, Case{"parent@velmora.test", false},
                          Case{"https://velmora.app", false}})
        EXPECT_EQ(LooksLikeKey(c.text), c.key) << '"' << c.text << '"';
}

class ShownKeysCheckTest : public engine::test::EngineTest {};

// A label that shows a key fails the check with its path; hidden labels and texts pass.
TEST_F(ShownKeysCheckTest, AShownKeyFailsWithTheLabelsPath)
{
    auto* root = engine::SceneObject::CreateWith<engine::RectTransform>("Menu");
    auto* title = engine::SceneObject::CreateWith<engine::RectTransform>("Title", root->GetTransform());
    auto* label = title->AddComponent<engine::Text>();
    label->SetText("Best games");
    auto* hidden = engine::SceneObject::CreateWith<engine::RectTransform>("Template", root->GetTransform());
    hidden->AddComponent<engine::Text>()->SetText("menu.best_games");
    hidden->SetActive(false);
    Step();

    ShownKeysCheck check;
    // No macro catches failures here, so this call passes only if the inactive template's key is
    // skipped.
    check.Check("the menu");
    label->SetText("menu.best_games");
    Step();
    EXPECT_NONFATAL_FAILURE(check.Check("the menu"), "a key is shown at the menu: /Menu/Title: \"menu.best_games\"");
    // Logging the shot line is enough to run the check, and the path after "shot" names the place.
    // The macro wants exactly one failure, so the hidden template may not add a second.
    EXPECT_NONFATAL_FAILURE(engine::Log::Info("Input script line 7: shot build/screenshots/menu.png"),
                            "a key is shown at build/screenshots/menu.png");
}

} // namespace
} // namespace Velmora::TestSupport
