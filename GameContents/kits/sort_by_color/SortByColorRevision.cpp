/*
 * Builds a kit profile in layers, with an early return where a revision has all its rows. The
 * order therefore decides who gets what: a row above the first test reaches all three revisions,
 * one at the end only Second. Rows not set here keep the defaults of ToolkitProfile.
 */
#include "GameContents/kits/sort_by_color/SortByColorRevision.h"

namespace GameContents::SortByColor {

Toolkit::ToolkitProfile SortByColorKitRevision(std::string moduleName, KitRevision revision)
{
    Toolkit::ToolkitProfile profile;
    profile.name = std::move(moduleName);
    profile.tap.itemButtonInput = false;
    profile.tap.wrongTapFreesLock = true;
    profile.tap.pauseHintsOnTap = false;
    profile.tap.handOver = Toolkit::TapSettings::HandOver::TwoCallbacks;
    profile.helpers.animationStartTime = false;
    profile.helpers.fadeRenderers = true;
    profile.helpers.stopInAnyState = true;
    profile.helpers.hidersNeverClear = true;
    // Both tell the drag layer of a silent return only once the piece is back, before the
    // piece's release animation and the silent miss.
    profile.drag.silentLateEndAtRelease = false;
    profile.drag.silentLateEndFirst = true;
    // First leaves before the voice rows below, so its queue keeps the default for clearing, the
    // silent setting and entries without a clip.
    if (revision == KitRevision::First) {
        profile.voice.everyVoiceWaitsForItsEnd = true;
        profile.voice.blockHook = true;
        profile.drag.rightLateEnd = false;
        profile.drag.wrongLateEnd = false;
        return profile;
    }
    profile.voice.clearStopsVoice = false;
    profile.voice.silentSet = false;
    profile.voice.queueClipless = true;
    // BallAndColour stops here: of drag, pairs and hints it has only the shared rows set above.
    if (revision == KitRevision::BallAndColour) return profile;
    profile.drag.disabledIgnoresInput = true;
    profile.drag.initOnPress = false;
    profile.drag.logStartPosition = false;
    profile.pairs.clearZOrder = true;
    profile.pairs.moveBackRecovers = true;
    profile.hints.pairDistanceGate = 25;
    return profile;
}

} // namespace GameContents::SortByColor
