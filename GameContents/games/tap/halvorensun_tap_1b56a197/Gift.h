/*
 * Declares the gift component: public fields hold the pictures, sounds and animation names that a
 * scene supplies, and private ones track how far the unwrapping has come.
 */
#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace GameContents::halvorensun_tap_1b56a197 {

// One gift: it drops in with its ribbon; the first tap takes the ribbon off, the second tears
// the paper, the third opens the box, whose toy comes out and speaks.
class Gift : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> _skeleton;
    // Indexed by toy, like _toySlotPostfixList, so entry i of both lists must belong to the same
    // toy.
    std::vector<engine::AudioClipPtr> _toySounds;
    std::string _openPaperAN, _openBoxAN, _toyAtN;
    std::vector<std::string> _toySlotPostfixList;
    std::vector<engine::Ref<engine::SkeletonAnimation>> _ribbonSkeletons;
    // One pair of names serves all the ribbons, so each ribbon skeleton needs both animations.
    std::string _ribbonAppearAN, _ribbonDisappearAN;

    template <class V>
    void Fields(V& v)
    {
        v("_skeleton", _skeleton)("_toySounds", _toySounds)("_openPaperAN", _openPaperAN)("_openBoxAN", _openBoxAN)(
            "_toyAtN", _toyAtN)("_toySlotPostfixList", _toySlotPostfixList)("_ribbonSkeletons", _ribbonSkeletons)(
            "_ribbonAppearAN", _ribbonAppearAN)("_ribbonDisappearAN", _ribbonDisappearAN);
    }

    void ShowDemo(int skinIndex, int toyIndex);
    void Click();
    void DoTheInteraction();
    void UnleashTheRibbon();
    void TakeOfThePaper();

    bool ClickAllowed() const { return _clickAllowed; }
    // Counts the accepted taps, from 0 up to 3; ignored taps do not change it.
    int InteractionIndex() const { return _interactionIndex; }
    int ToyIndex() const { return _toyIndex; }
    engine::SkeletonAnimation* CurrentRibbon() const { return _currentRibbonSkeleton.Get(); }

private:
    engine::Routine OpenTheBoxCrtn();
    void AllowClickAndRunHintTimer();

    engine::Ref<engine::SkeletonAnimation> _currentRibbonSkeleton;
    int _interactionIndex = 0;
    int _toyIndex = 0;
    // False until the intro animation completes and again while a step plays; after the third tap
    // it stays false.
    bool _clickAllowed = false;
};

} // namespace GameContents::halvorensun_tap_1b56a197
