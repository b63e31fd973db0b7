#pragma once
#include "GameContents/kits/find_a_match/RetiringPieceActivator.h"

namespace GameContents::FindAMatch {

// How a module's true-or-false pieces offer the hint (a family setting of the module's profile).
struct FindMatch13Settings {
    // Only the pieces marked true (`_isTrueObject`) register their hint pair; when false every
    // piece does.
    bool onlyTrueObjectsHint = false;
};

// A piece that, dropped right, ends its stage, shrinks into its target on top of the target's
// other pictures and turns into its activation picture.
class FindMatch13ElementActivator : public RetiringPieceActivator {
public:
    float duration = 0.5f; // s: the shrink
    engine::Ref<engine::Image> activation;
    // A true piece; whether only those offer the hint is the module's setting. What makes a
    // drop right is the piece's comparer and target, never this mark.
    bool _isTrueObject = false;

    template <class V>
    void Fields(V& v)
    {
        v("duration", duration)("targetGraphic", targetGraphic)("activation", activation)("_isTrueObject",
                                                                                          _isTrueObject);
    }

protected:
    bool OffersHint() override;
    void Seat(engine::Transform* piece) override { piece->SetAsLastSibling(); }
    void Settle(engine::Transform* piece) override;
};

} // namespace GameContents::FindAMatch
