#pragma once
#include "GameContents/kits/toolkit/tap/BaseTapHandler.h"

#include "engine/audio/AudioClip.h"

#include <vector>

namespace GameContents::Fenwarlo_find_a_match_d01b550b {

// The letters game's handler: a wrong tap answers with the tapped item's own clip (by the item's
// `id`), silent while that clip still sounds from this handler, and frees the lock at once; a
// right tap keeps the lock until the item's found animation is over. Each item owns a clone.
class FindMatch12LettersTapHandler : public Toolkit::BaseTapHandler {
public:
    static constexpr int kNoSound = -1111;

    std::vector<engine::AudioClipPtr> wrong; // by item id
    int soundId = kNoSound;

    template <class V>
    void Fields(V& v)
    {
        v("wrong", wrong);
    }

    bool Interaction(Toolkit::BaseTapAction* gameAction, Toolkit::Callback unblocking) override;
};

} // namespace GameContents::Fenwarlo_find_a_match_d01b550b
