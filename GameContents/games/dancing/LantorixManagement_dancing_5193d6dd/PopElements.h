#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::LantorixManagement_dancing_5193d6dd {

class PopElmntsSpawner;

// A drifting element showing one dance; a tap pops it and starts that dance.
class PopElmnt : public engine::Behaviour {
public:
    static constexpr float DRIFT_DURATION = 50;
    static constexpr float POP_DURATION = 0.3f;

    engine::Ref<PopElmntsSpawner> parent;
    int currentAnimationId = -1;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _audioClipLeft;

    template <class V>
    void Fields(V& v)
    {
        v("sprites", sprites)("img", img)("_audioSource", _audioSource)("_audioClipLeft", _audioClipLeft);
    }

    // Shows the dance's picture and starts the drift to `target`; at its end the element goes.
    void Init(PopElmntsSpawner* spawner, int number, engine::Transform* target);
    // Bound to the element's tap.
    void Pop();

private:
    void Vanish();
};

// Makes a pair of elements every 2.3 s until the scene closes; the character dances the dance
// of the element last popped.
class PopElmntsSpawner : public engine::Behaviour {
public:
    static constexpr float SPAWN_INTERVAL = 2.3f;
    static constexpr int PAIR = 2;

    engine::Ref<engine::SkeletonGraphic> characterRigVisual;
    std::vector<std::string> animationsName;
    std::vector<engine::Ref<engine::Transform>> targets;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    engine::Ref<PopElmnt> _popElmntBlueprint;
    bool cantSpawn = false;

    template <class V>
    void Fields(V& v)
    {
        v("characterRigVisual", characterRigVisual)("animationsName", animationsName)("targets", targets)(
            "spawnPoints", spawnPoints)("_popElmntBlueprint", _popElmntBlueprint);
    }

    void PlayAnimation(int number);
    engine::Routine SpawnBubble();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // How many of the two drift lanes the scene gives (both a start and an end point).
    int Lanes() const;
    void Spawn(int lane);
};

} // namespace GameContents::LantorixManagement_dancing_5193d6dd
