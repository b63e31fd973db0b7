#pragma once
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/DemoObject.h"

#include "GameContents/kits/introduction_kit/core/AnimationReferenceAsset.h"

#include "engine/core/Routine.h"

namespace GameContents::QuillonCompany_introduction_ac07489c {

// One item of the multi-item figure: its coming in and its putting away.
struct DemoObjectAnimInfo {
    IntroductionKit::AnimationReference appear, idle1;
    engine::AudioClipPtr sound1;
    IntroductionKit::AnimationReference idle2;
    engine::AudioClipPtr sound2;
    IntroductionKit::AnimationReference hide;

    template <class V>
    void Fields(V& v)
    {
        v("appear", appear)("idle1", idle1)("sound1", sound1)("idle2", idle2)("sound2", sound2)("hide", hide);
    }
};

// A figure that presents its items one after another and puts each away into a trash can,
// whose events sound as it moves, opens, takes the item and closes.
class DemoObjectsMultiOne : public DemoObject {
public:
    std::vector<DemoObjectAnimInfo> doaInfoList;
    engine::AudioClipPtr _trashMoveSound, _trashOpenSound, _trashCloseSound, _itemMoveToTrashSound;

    template <class V>
    void Fields(V& v)
    {
        DemoObject::Fields(v);
        v("doaInfoList", doaInfoList)("_trashMoveSound", _trashMoveSound)("_trashOpenSound", _trashOpenSound)(
            "_trashCloseSound", _trashCloseSound)("_itemMoveToTrashSound", _itemMoveToTrashSound);
    }

    void AppearObject(Callback finishCallback) override;
    void ShowDemo(Callback finishCallback) override;
    bool SpeaksForItself() const override { return true; }
    // The effect of event `eventIndex` of a hide animation (an empty clip is silent).
    void PlayTrashEventSounds(int eventIndex);

private:
    engine::Routine ShowDemoCrtn(Callback finishCallback);
};

} // namespace GameContents::QuillonCompany_introduction_ac07489c
