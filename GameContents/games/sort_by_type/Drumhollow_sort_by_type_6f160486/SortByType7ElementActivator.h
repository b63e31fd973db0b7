#pragma once
#include "GameContents/kits/find_a_match/RetiringPieceActivator.h"

#include "engine/audio/AudioClip.h"

namespace GameContents::Drumhollow_sort_by_type_6f160486 {

// A sort-by-type piece: it says its sound as it arrives, and on a right drop it settles into its
// slot at `finalSibling`, ends the stage and fades out for good.
class SortByType7ElementActivator : public FindAMatch::RetiringPieceActivator {
public:
    int finalSibling = 0;
    engine::AudioClipPtr clip;

    template <class V>
    void Fields(V& v)
    {
        v("targetGraphic", targetGraphic)("finalSibling", finalSibling)("clip", clip);
    }

    const engine::AudioClipPtr& Clip() const { return clip; }
    void EnableElement() override;
    // Takes the piece's own image as its target graphic at its picture's size, and gives the
    // slot the piece's size.
    void UpdateImageSize();

protected:
    void Seat(engine::Transform* piece) override { piece->SetSiblingIndex(finalSibling); }
    void Settle(engine::Transform* piece) override;
};

} // namespace GameContents::Drumhollow_sort_by_type_6f160486
