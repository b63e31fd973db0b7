#pragma once
// The kit's tap-game fixture with this module registered.
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Register.h"
#include "GameContents/kits/lantorix_kit/tests/TapGameTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Slider.h"

namespace GameContents::LantorixManagement_tap_baa046fe::test {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

class GameTest : public LantorixKit::test::TapGameTest {
protected:
    GameTest() : TapGameTest(kTypePrefix, &Register) {}

    // A falling game's voices: its own source on `on`, the repeat voice on a source of its own,
    // intro, outro and repeat clips of 1 s; its taps through the fixture's raycaster.
    template <class Game>
    void GiveVoices(Game& game, engine::SceneObject* on)
    {
        game._audioSource = on->AddComponent<engine::AudioSource>();
        game._audioSource1 = Node("RepVoice", {0, 0, 0})->AddComponent<engine::AudioSource>();
        game._introAudio = TestClip("intro", 1);
        game._outroAudio = TestClip("outro", 1);
        game.repAudio = TestClip("rep", 1);
        game._graphicRaycaster = raycaster;
    }

    // The progress bar, empty, above the screen.
    engine::Slider* EmptyBar()
    {
        auto* slider = Node("Bar", {960, 1200, 0})->AddComponent<engine::Slider>();
        slider->SetValue(0);
        return slider;
    }
};

} // namespace GameContents::LantorixManagement_tap_baa046fe::test
