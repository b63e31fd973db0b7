#pragma once
#include "GameContents/kits/toolkit/pairs/DragPieceActivator.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"

#include <utility>
#include <vector>

namespace GameContents::FindAMatch {

// Makes a piece draggable once it has slid in, and snaps it into its hole on a right drop:
// the piece leaves its drag parts behind, shrinks, moves and fades inside the hole for good.
class FindMatchElementActivator : public Toolkit::DragPieceActivator {
public:
    bool useForceNext = false; // a right drop of this piece ends the stage
    int finalSibling = 0;
    float scaleDuration = 0.5f;
    float scale = 0.35f;
    float moveDuration = 0.3f;
    engine::Vector3 position{0, -100, 0};
    float fadeDuration = 0.3f;
    float alpha = 0;
    std::vector<engine::AudioClipPtr> compliments;

    template <class V>
    void Fields(V& v)
    {
        v("targetGraphic", targetGraphic)("useForceNext", useForceNext)("finalSibling", finalSibling)(
            "scaleDuration", scaleDuration)("scale", scale)("moveDuration", moveDuration)("position", position)(
            "fadeDuration", fadeDuration)("alpha", alpha)("compliments", compliments);
    }

    void Activate() override;
};

} // namespace GameContents::FindAMatch
