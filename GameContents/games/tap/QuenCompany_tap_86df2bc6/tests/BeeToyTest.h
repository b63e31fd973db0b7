/*
 * Gives the bee toys' tests a scene with a voice helper and a list of what the hub was asked to
 * show or hide. SetUp attaches four handlers to the hub's events before it creates the helper, and
 * TearDown takes the same four off again, so the two lists must stay matched.
 */
#pragma once
// The bee toys' scenes built in code: a canvas in screen pixels, the lesson template's voice
// helper, and a record of the hub's megaphone and repetition calls.
#include "GameContents/games/tap/QuenCompany_tap_86df2bc6/Register.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include <string>
#include <vector>

namespace GameContents::QuenCompany_tap_86df2bc6::test {

using LantorixKit::test::TestClip;

class BeeToyTest : public LantorixKit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        // The list is static and outlives a test, so each one starts by emptying it.
        Hub().clear();
        GameEventManager::OnShowIconMegafone().Add(&ShowMegaphone);
        GameEventManager::OnHideIconMegafone().Add(&HideMegaphone);
        GameEventManager::OnShowButtonRepetition().Add(&ShowRepeat);
        GameEventManager::OnHideButtonRepetition().Add(&HideRepeat);
        // Created after the handlers are attached, so that calls it sets off are recorded from the
        // start.
        voice = engine::SceneObject::Create("VoiceOver")->AddComponent<LessonTemplate::VoiceOver>();
    }
    void TearDown() override
    {
        // The events outlive the test; a handler left behind would record each call twice in the
        // next one.
        GameEventManager::OnShowIconMegafone().Remove(&ShowMegaphone);
        GameEventManager::OnHideIconMegafone().Remove(&HideMegaphone);
        GameEventManager::OnShowButtonRepetition().Remove(&ShowRepeat);
        GameEventManager::OnHideButtonRepetition().Remove(&HideRepeat);
        KitTest::TearDown();
    }

    void Seconds(float s)
    {
        // Counts 60 steps a second, so 0.55 s is 33 steps. Rounding keeps a product just under a
        // whole number from losing a step.
        for (int i = 0, n = int(std::lround(s * 60)); i < n; ++i) Step();
    }

    // Static, so the handlers, which are plain functions without an object, can reach it.
    static std::vector<std::string>& Hub()
    {
        static std::vector<std::string> calls;
        return calls;
    }

    LessonTemplate::VoiceOver* voice = nullptr;

private:
    static void ShowMegaphone() { Hub().push_back("megaphone+"); }
    static void HideMegaphone() { Hub().push_back("megaphone-"); }
    static void ShowRepeat() { Hub().push_back("repeat+"); }
    static void HideRepeat() { Hub().push_back("repeat-"); }
};

} // namespace GameContents::QuenCompany_tap_86df2bc6::test
