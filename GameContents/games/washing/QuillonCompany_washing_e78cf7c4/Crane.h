/*
 * Declares the tap, whose parts and timing are bound by name in Fields and whose state other code
 * reads through Opened().
 */
#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace GameContents::QuillonCompany_washing_e78cf7c4 {

// The tap over the sink: two handles, a stream of water and its splashes.
class Crane : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> _blueAnimator, _redAnimator;
    engine::Ref<engine::ParticleSystem> _flowPs, _splashPs;
    // Seconds for which the stream and its sound go on after the handles have closed.
    float _waitFlowStop = 0;
    engine::Ref<engine::SceneObject> _fruitGo;
    // The bool parameter set on both handles' animators, so the two must share this name.
    std::string _openBoolParam = "open";

    template <class V>
    void Fields(V& v)
    {
        v("_blueAnimator", _blueAnimator)("_redAnimator", _redAnimator)("_flowPs", _flowPs)("_splashPs", _splashPs)(
            "_waitFlowStop", _waitFlowStop)("_fruitGo", _fruitGo)("_openBoolParam", _openBoolParam);
    }

    void OpenCrane();
    void CloseCrane();
    void ShowSplashes();
    bool Opened() const { return _opened; }

private:
    void SetHandles(bool open);
    engine::Routine StopFlowCrtn();

    // Follows the handles, not the water: it turns false before the stream stops.
    bool _opened = false;
};

} // namespace GameContents::QuillonCompany_washing_e78cf7c4
