#pragma once
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <any>
#include <vector>

namespace GameContents::GameControllerKit {

class IAnimationUnit {
public:
    virtual ~IAnimationUnit() = default;
    virtual engine::Task<> GetAnimation() = 0;
};

// A small animation a game starts and awaits, alone or with others; the plain unit only plays
// its clip. Its tweens go with its object.
class AnimationUnit : public engine::Behaviour, public IAnimationUnit {
public:
    engine::AudioClipPtr animationAudio;

    template <class V>
    void Fields(V& v)
    {
        v("animationAudio", animationAudio);
    }

    engine::Task<> GetAnimation() override;
    virtual engine::Task<> GetAnimation(std::vector<std::any> args);
    // The frame-routine form: plays the clip and ends a frame later.
    virtual engine::Routine GetAnimationEnum();

protected:
    void PlayAudio() const;
    void OnDestroy() override;
};

} // namespace GameContents::GameControllerKit
