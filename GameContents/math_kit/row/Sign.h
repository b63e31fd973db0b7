/*
 * Declares the sign tile, which is a drop target through ICheckableAgainst and a press target
 * through the two pointer interfaces. Its sign, sound and images are exposed through Fields, while
 * the flags and the base scale are working state with fixed starting values.
 */
#pragma once
#include "GameContents/lesson_template/drag/Checkables.h"
#include "GameContents/lesson_template/sound/SignType.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

#include <functional>

namespace GameContents::MathKit {

using LessonTemplate::SignType;

// A sign tile of an equation row: pressed it zooms and speaks its sign; the read-out punches
// it. A drop on it never matches.
class Sign : public engine::Behaviour,
             public LessonTemplate::ICheckableAgainst,
             public engine::IPointerDownHandler,
             public engine::IPointerUpHandler {
public:
    using Callback = std::function<void()>;

    // CommonObjects::FindSign compares this value and returns the first tile that matches, so two
    // listed tiles of one sign hide the later one.
    SignType _mySignType = SignType::None;
    engine::AudioClipPtr _mySound;
    engine::Ref<engine::Image> _myImg;
    engine::Ref<engine::Image> _myOutlineImg;
    bool _isDone = false;
    bool _clickAllowed = true;
    bool _soundIsPlaying = false;
    engine::Vector3 _baseScale{1, 1, 1};

    template <class V>
    void Fields(V& v)
    {
        // The flags and the base scale are left out, so code that walks Fields neither reads nor
        // sets them.
        v("_mySignType", _mySignType)("_mySound", _mySound)("_myImg", _myImg)("_myOutlineImg", _myOutlineImg);
    }

    SignType MySignType() const { return _mySignType; }
    const engine::AudioClipPtr& MySound() const { return _mySound; }
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    engine::Vector2 SnapPosition() const override;
    bool IsDone() const override { return _isDone; }
    // Changes the flag and nothing else: colliders, colours and _clickAllowed stay as they are.
    void SetIsDone(bool value) override { _isDone = value; }

    void SetColors(engine::Color inside, engine::Color outline);
    // Called without an argument, the callback is an empty std::function; invoking one throws
    // std::bad_function_call, so it needs a test before use.
    void DenoteAuto(Callback callback = {});
    void MeClicked() {}
    engine::Routine DenoteByClick(Callback callback);
    engine::Routine PlaySoundCrtn(Callback callback);

    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;

protected:
    void Start() override;
};

} // namespace GameContents::MathKit
