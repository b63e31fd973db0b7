/*
 * Shows the box, plays its drop animation once, and on completion runs the caller's callback
 * before switching on _myPs; if the skeleton, its state or the track entry is absent, the same
 * landing steps run at once.
 */
#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/FruitBox.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::QuillonCompany_washing_e78cf7c4 {

void FruitBox::Drop(std::function<void()> finishCallback)
{
    SetActive();
    auto landed = [this, finishCallback] {
        if (finishCallback) finishCallback();
        if (_myPs) _myPs->SetActive(true);
    };
    auto* state = _skeleton ? _skeleton->GetAnimationState() : nullptr;
    auto entry = state ? state->SetAnimation(0, _dropAnimName, false) : nullptr;
    if (!entry) {
        // Without its animation the box has landed at once: the ending must still come.
        engine::Log::Error("FruitBox: no drop animation \"" + _dropAnimName + "\"; the box lands at once");
        landed();
        return;
    }
    // Shared by any copies of the handler, so a completion reported again cannot run the landing
    // steps twice.
    auto done = std::make_shared<bool>(false);
    entry->OnComplete().Add([landed, done](engine::TrackEntry*) {
        if (*done) return;
        *done = true;
        landed();
    });
}

} // namespace GameContents::QuillonCompany_washing_e78cf7c4
