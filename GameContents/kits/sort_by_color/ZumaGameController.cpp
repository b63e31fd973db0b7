/*
 * Runs the shooter step from its first three targets to its last pop. Init builds the ball list
 * and fills the places, and LoadBall gives the gun the ball of a randomly chosen standing target.
 * A target hit by its own ball calls Next, which counts the pop and either ends the level or
 * starts NextElementRoutine to refill the place and load again. These steps share `current`, which
 * is both the progress counter and the index of the ball the next new target takes.
 */
#include "GameContents/kits/sort_by_color/ZumaGameController.h"

#include "GameContents/kits/sort_by_color/SortByColorFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/anim/UIParticle.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace GameContents::SortByColor {

using Toolkit::GameUtility;

// Downloaded scenes are checked before the first target: three places and three balls.
bool ZumaGameController::CheckSceneData()
{
    std::string why;
    if (int(positions.size()) < kPlaces) why = std::to_string(positions.size()) + " target places instead of three";
    else if (colors.empty() || patterns.empty()) why = "no colours or no patterns";
    else if (!targetBlueprint) why = "no target template";
    else if (!gunBehaviour) why = "no gun";
    // Runs over all the places, also any beyond the three in use, but keeps an earlier reason if
    // there is one.
    for (auto& place : positions)
        if (why.empty() && !place) why = "a target place is missing";
    if (!why.empty()) {
        engine::Log::Warning("ZumaGameController \"" + Name() + "\": " + why + "; the level ends");
        return false;
    }
    // Too few balls do not stop the step because BallAt wraps its index: one colour and two
    // patterns make two balls, so place 2 gets ball 0 again.
    if (colors.size() * patterns.size() < size_t(kPlaces))
        engine::Log::Warning("ZumaGameController \"" + Name() + "\": fewer than three balls; targets share them");
    return true;
}

engine::Routine ZumaGameController::Init()
{
    // The step can be destroyed while the routine waits, so this reference is tested after each
    // wait before a member is touched.
    engine::Ref<ZumaGameController> self(this);
    engine::Log::Info("!!!");
    Context().voice.ActionPlayMessage.Raise(task, false, [] {});
    if (!CheckSceneData()) {
        EndGameLevel();
        co_return;
    }
    const int K = int(colors.size());
    const int M = int(patterns.size());
    colorIndeces = shuffleRequired ? GameUtility::CreatingArrayWithShuffledIndices(K) : GameUtility::CreatingArrayWithIndices(K);
    patternsIndeces =
        shuffleRequired ? GameUtility::CreatingArrayWithShuffledIndices(M) : GameUtility::CreatingArrayWithIndices(M);
    balls.clear();
    // Both lists advance together and wrap separately: with 3 colours and 2 patterns, ball 4 takes
    // colour slot 1 and pattern slot 0. The id equals the position in `balls`, which BallAt and
    // Next rely on.
    for (int k = 0; k < M * K; ++k)
        balls.push_back({colors[size_t(colorIndeces[size_t(k % K)])].color, patterns[size_t(patternsIndeces[size_t(k % M)])], k});
    currentTargets.assign(kPlaces, nullptr);
    // Copies inherit the zero scale, so each starts invisible and grows in TargetBehaviour::Init.
    targetBlueprint->GetTransform()->SetLocalScale(engine::Vector3::Zero());
    for (int i = 0; i < kPlaces; ++i) {
        currentTargets[size_t(i)] = MakeTarget(i, BallAt(i));
        GameUtility::PlayAudioClip2D(Context(), appear);
        co_await engine::WaitForSeconds{0.3f};
        if (!self) co_return;
    }
    // The targets hold balls 0 to 2, so the first pop raises this to 3, the next unused ball. With
    // an `actionsLength` of 20 that leaves 18 pops.
    current = 2;
    LoadBall();
}

// Returns null if the copy fails or carries no TargetBehaviour; the place's entry is then null and
// LoadBall passes over it.
TargetBehaviour* ZumaGameController::MakeTarget(int pid, const Ball& ball)
{
    engine::SceneObject* copy =
        Context().InstantiateOwned(targetBlueprint->GetSceneObject(), positions[size_t(pid)].Get());
    if (!copy) return nullptr;
    copy->SetActive(true);
    auto* target = copy->GetComponent<TargetBehaviour>();
    if (target) target->Init(ball, pid, this);
    return target;
}

void ZumaGameController::LoadBall()
{
    std::vector<TargetBehaviour*> standing;
    for (auto& target : currentTargets)
        if (target) standing.push_back(target.Get());
    if (standing.empty() || !gunBehaviour) return;
    const bool hint = Context().Family<SortByColorFamily>().settings.shooterFeedsHint;
    if (hint) Context().hints.ResetTime();
    const TargetBehaviour* chosen = standing[size_t(engine::Random::Range(0, int(standing.size())))];
    // The hand points at the place of the target the loaded ball belongs to.
    if (hint) Context().hints.AddSingleTarget(positions[size_t(chosen->GetPid())].Get());
    gunBehaviour->LoadBall(BallAt(chosen->GetId()));
}

void ZumaGameController::Next(int pid, int id)
{
    // A pop in the frame the step ended in counts no more.
    if (current >= actionsLength) return;
    GameUtility::PlayAudioClip2D(Context(), explode);
    // Undoes the indexing of Init: with three colours, id 4 gives slot 1, the one ball 4 was built
    // from.
    const ColorTask& c = colors[size_t(colorIndeces[size_t(id % int(colors.size()))])];
    if (particles) {
        if (auto* ui = particles->GetComponent<engine::UIParticle>()) ui->SetColor(c.color);
        particles->GetTransform()->SetPosition(positions[size_t(pid)]->Position());
        particles->Play();
    }
    GameUtility::PlayAudioClip2D(Context(), c.task);
    ++current;
    auto& progress = Context().Family<SortByColorFamily>().ProgressUpdated;
    // At a length of 20 the first pop reports 3 / 20 = 0.15 and the last one reports 1.
    if (!progress.IsEmpty()) progress.Raise(float(current) / float(actionsLength));
    if (current == actionsLength) {
        // No hint may point at a place whose target is gone for good.
        if (Context().Family<SortByColorFamily>().settings.shooterFeedsHint) Context().hints.ClearTargetsQueue();
        EndGameLevel();
    } else {
        StartRoutine(NextElementRoutine(pid));
    }
}

engine::Routine ZumaGameController::NextElementRoutine(int pid)
{
    engine::Ref<ZumaGameController> self(this);
    if (Context().Family<SortByColorFamily>().settings.shooterFeedsHint)
        Context().hints.RemoveSingleTarget(positions[size_t(pid)].Get());
    co_await engine::WaitForSeconds{0.5f};
    if (!self) co_return;
    currentTargets[size_t(pid)] = MakeTarget(pid, BallAt(current));
    GameUtility::PlayAudioClip2D(Context(), appear);
    LoadBall();
}

} // namespace GameContents::SortByColor
