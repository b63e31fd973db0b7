#pragma once
#include "GameContents/kits/sort_by_color/GunBehaviour.h"
#include "GameContents/kits/sort_by_color/ZumaPieces.h"

#include "GameContents/kits/toolkit/runner/GameLogicElement.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"

#include <vector>

namespace GameContents::SortByColor {

// A colour of the shooter with the voice that names it.
struct ColorTask {
    engine::Color color;
    engine::AudioClipPtr task;

    template <class V>
    void Fields(V& v)
    {
        v("color", color)("task", task);
    }
};

// The shooter step: three targets stand at three places and the gun is loaded with the ball
// of one of them; a ball that reaches its own target pops it, and a new target grows in its
// place. The step ends when its counter, which starts at 2, reaches `actionsLength`.
class ZumaGameController : public Toolkit::GameLogicElement {
public:
    int actionsLength = 20;
    int current = 0;
    engine::Ref<GunBehaviour> gunBehaviour;
    engine::Ref<TargetBehaviour> targetBlueprint;
    bool shuffleRequired = false;
    engine::AudioClipPtr task, appear, explode;
    std::vector<int> colorIndeces;
    std::vector<int> patternsIndeces;
    std::vector<ColorTask> colors;
    std::vector<std::shared_ptr<engine::Sprite>> patterns;
    engine::Ref<engine::ParticleSystem> particles;
    std::vector<Ball> balls;
    std::vector<engine::Ref<engine::Transform>> positions; // the three places
    std::vector<engine::Ref<TargetBehaviour>> currentTargets;

    template <class V>
    void Fields(V& v)
    {
        v("actionsLength", actionsLength)("gunBehaviour", gunBehaviour)("targetBlueprint", targetBlueprint)(
            "shuffleRequired", shuffleRequired)("task", task)("appear", appear)("explode", explode)("colors", colors)(
            "patterns", patterns)("particles", particles)("positions", positions);
    }

    engine::Routine Init() override;
    void Next(int pid, int id);
    engine::Routine NextElementRoutine(int pid);
    void LoadBall();
    int GetCurrentId() const { return current; }
    // The step has had its last pop.
    bool Ended() const { return current >= actionsLength; }

    static constexpr int kPlaces = 3;

private:
    bool CheckSceneData();
    TargetBehaviour* MakeTarget(int pid, const Ball& ball);
    const Ball& BallAt(int index) const { return balls[size_t(index) % balls.size()]; }
};

} // namespace GameContents::SortByColor
