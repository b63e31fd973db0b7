#pragma once

namespace GameContents::SortByTypeKit {

// Where the family's modules differ; the defaults are the waste game's form. A module sets its
// own in its profile's family slot (ToolkitProfile::families).
struct SortByTypeSettings {
    // A held piece is taken by a container of its own id as soon as the pointer passes over it;
    // otherwise every piece is judged at its release.
    bool takenOnDragOver = true;
    // After a release the piece still counts as held this long (seconds), so that the drop on
    // the target under the pointer, which the engine delivers after the release, is taken.
    float heldWindow = 0.2f;
    // The wrong-drop wobble: to -15 degrees, to +15, back to 0, each leg this long (seconds).
    float wobbleFirst = 0.25f, wobbleMiddle = 0.5f, wobbleLast = 0.25f;
};

} // namespace GameContents::SortByTypeKit
