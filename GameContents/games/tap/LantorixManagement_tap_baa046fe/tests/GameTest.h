#pragma once
// The kit's tap-game fixture with this module registered.
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Register.h"
#include "GameContents/kits/lantorix_kit/tests/TapGameTest.h"

#include "engine/input/InputSimulator.h"

namespace GameContents::LantorixManagement_tap_baa046fe::test {

using LantorixKit::test::HubCounter;
using LantorixKit::test::TestClip;

class GameTest : public LantorixKit::test::TapGameTest {
protected:
    GameTest() : TapGameTest(kTypePrefix, &Register) {}
};

} // namespace GameContents::LantorixManagement_tap_baa046fe::test
