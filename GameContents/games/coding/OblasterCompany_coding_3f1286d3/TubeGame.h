/*
 * Declares the pipe game's parts: the segments, the rocks that close their gaps, the table used
 * for laying a pipeline out, and the controller that runs a round. The controller holds references
 * to segments and pieces and matches them by number, while a rock reaches just the drop condition
 * of its gap. Each Fields method hands named members to a visitor, and state that belongs to a
 * running round is left out of it. The controller's flow is start sequence, counted landings, end
 * sequence.
 */
#pragma once
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/AnimationUnits.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/CodingController.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/HintController.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/RoadPieces.h"

#include "engine/async/Task.h"
#include "engine/ui/EventSystemHandlers.h"

#include <vector>

namespace GameContents::OblasterCompany_coding_3f1286d3 {

// One pipe segment; a gap's slot is its drop condition, a rock on it blocks the gap.
class TubeController : public engine::Behaviour {
public:
    bool startTube = false;
    // Says that a rock was laid here, not that it is still there; IsRockActive also looks at the
    // rock's object and scale.
    bool withRock = false;
    // Set when a piece lands on this pipe, after which the hint passes over the gap. It is never
    // cleared in this class or the controller.
    bool isFilled = false;
    engine::Ref<AnimationUnit> rockScaleInAnimationUnit, hidePipeBgAnimationUnit;
    engine::Ref<engine::SpriteRenderer> rock, flag;
    // Serves two purposes: the pipe's animation, and the reference point for TubePosition.
    engine::Ref<PulseWithFadeAnimationUnit> pipePulseAnimationUnit;
    // Its number ties the gap to a piece, and 0 closes it. RemoveRock changes that number during
    // play, so don't keep a copy.
    engine::Ref<NumberDragCondition> numberDragCondition;

    template <class V>
    void Fields(V& v)
    {
        // Each call gives back something that can be called again, which is what makes the chain
        // work. isFilled is not listed, as it is round state.
        v("startTube", startTube)("withRock", withRock)("rockScaleInAnimationUnit", rockScaleInAnimationUnit)(
            "hidePipeBgAnimationUnit", hidePipeBgAnimationUnit)("rock", rock)("flag", flag)(
            "pipePulseAnimationUnit", pipePulseAnimationUnit)("numberDragCondition", numberDragCondition);
    }

    // Null when the segment has no pipe unit.
    PulseWithFadeAnimationUnit* HidePipeAnimationUnit() const { return pipePulseAnimationUnit.Get(); }
    engine::Transform* Blueprint() { return GetTransform(); }
    bool WithFlag() const;
    // Compared with a landed piece's position under a very tight tolerance, so it must be the
    // exact point where pieces come to rest.
    engine::Vector3 TubePosition() const;
    bool IsRockActive() const;
    // For laying a pipeline out.
    void EnableRock(engine::AudioClipPtr sound, int index, bool invisibleObstacle,
                    std::shared_ptr<engine::Sprite> obstacleSprite);
    void EnableFlag();
};

// A rock on a gap: the gap takes nothing until the child taps the rock away.
class RemoveRock : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // May be empty; the rock then still shrinks and vanishes but opens no gap.
    engine::Ref<GameControllerKit::NumberDragCondition> tubeDragCondition;
    engine::AudioClipPtr disappearSound;
    engine::Ref<engine::SceneObject> particleBlueprint;
    // Holds the gap's real number from Awake until Tap; in between the gap itself reads 0.
    int _originTubeNumber = 0;
    // Goes true on the first tap and stays so: one rock can be tapped away once.
    bool _busy = false;

    template <class V>
    void Fields(V& v)
    {
        v("tubeDragCondition", tubeDragCondition)("disappearSound", disappearSound)("particleBlueprint",
                                                                                    particleBlueprint);
    }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Tap();

protected:
    // Closes the gap, so the gap's number must be final before the rock wakes.
    void Awake() override;
};

// One row of the lookup from a direction to the segment used for it.
struct BlueprintDictionaryItem {
    Direction direction = Direction::Right;
    engine::Ref<TubeController> tubeController;
    template <class V>
    void Fields(V& v)
    {
        v("direction", direction)("tubeController", tubeController);
    }
};

// For laying a pipeline out; nothing of it runs in play.
class PathBuilderTubes : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> obstacleSprite;
    std::vector<engine::Ref<engine::SpriteRenderer>> dragAndDropTubes;
    engine::Ref<engine::Behaviour> tubeGameController;
    engine::Ref<engine::TweenPath> rigbonePath;
    engine::AudioClipPtr partDisappearSound;
    float pathItemOffset = 1.26f;
    // At most one row per direction is of use, since the lookup stops at the first match.
    std::vector<BlueprintDictionaryItem> blueprints;
    std::vector<engine::Ref<TubeController>> path;

    template <class V>
    void Fields(V& v)
    {
        v("obstacleSprite", obstacleSprite)("dragAndDropTubes", dragAndDropTubes)("rigbonePath", rigbonePath)(
            "partDisappearSound", partDisappearSound)("pathItemOffset", pathItemOffset)("blueprints", blueprints)(
            "path", path);
    }

    // True when there is at least one row and every row has its controller.
    bool HaveBlueprints() const;
    TubeController* GetBlueprintFromDirection(Direction direction) const;
};

// The pipe game: after the cart drives in, gaps open and rocks grow in; the child drags each
// numbered piece to its gap (tapping rocks away first); five pieces end it.
class TubeGameController : public GameControllerBase {
public:
    // Counts landings, not segments: with six segments and the default of 5, the fifth landing
    // ends the round.
    int iterationCount = 5;
    engine::Ref<RigboneAnimationUnit> cartAnimationUnit;
    engine::Ref<engine::SceneObject> particleStarBlueprint;
    std::vector<engine::AudioClipPtr> complimentSounds;
    // The intro is played once at the start; the task clip follows the opening animations and is
    // also what TaskLevelSound returns.
    engine::AudioClipPtr IntroSound, TaskSound;
    std::vector<engine::AudioClipPtr> endSounds;
    engine::Ref<AnimationUnit> shelfAnimationUnit;
    // Order matters: the hint offers the first piece in this list that has an open gap.
    std::vector<engine::Ref<GameControllerKit::NumberDragCondition>> numberConditionDragItems;
    // Searched from the front, both for the segment a piece landed on and for the rock to tap.
    std::vector<engine::Ref<TubeController>> tubeControllers;
    // The first list runs after the cart's entry and the second beside the shelf, each with its
    // units together; the third runs at the end with 0.1 s between starts.
    std::vector<engine::Ref<AnimationUnit>> hidePipeAnimationUnits, rockScaleInAnimationUnits, hidePipeBgAnimationUnits;
    // Goes up with each landing that has an object, whether or not a segment matched it.
    int currentIteration = 0;

    template <class V>
    void Fields(V& v)
    {
        // The base visits its own fields first, then the game adds its own.
        GameControllerBase::Fields(v);
        v("iterationCount", iterationCount)("cartAnimationUnit", cartAnimationUnit)("particleStarBlueprint",
                                                                                     particleStarBlueprint)(
            "complimentSounds", complimentSounds)("IntroSound", IntroSound)("TaskSound", TaskSound)("endSounds",
                                                                                                   endSounds)(
            "shelfAnimationUnit", shelfAnimationUnit)("numberConditionDragItems", numberConditionDragItems)(
            "tubeControllers", tubeControllers)("hidePipeAnimationUnits", hidePipeAnimationUnits)(
            "rockScaleInAnimationUnits", rockScaleInAnimationUnits)("hidePipeBgAnimationUnits",
                                                                   hidePipeBgAnimationUnits);
    }

    engine::AudioClipPtr TaskLevelSound() const override { return TaskSound; }
    void RemoveCurrentObject(engine::SceneObject* item) override;
    void EndGameHandler() override;
    // Both chooses the hint and starts it on the shared controller; the pair returned names the
    // piece and gap of a drag and is empty otherwise.
    HintController::TransformPair OnHintShouldBeShown();
    // Takes the list by value because the coroutine still reads it after it has been suspended.
    engine::Task<> GetAnimationFromAnimationUnits(std::vector<engine::Ref<AnimationUnit>> animationUnits,
                                                  float delayBetweenActions);
    engine::Task<> PlayStartSound(std::vector<engine::AudioClipPtr> sounds, bool showMegafone);
    // True from the moment the end sequence is asked for, well before the finish is reported.
    bool Ending() const { return _ending; }

protected:
    void OnCodingStart() override;
    void OnCodingDestroy() override;

private:
    engine::Task<> SceneStart();
    engine::Task<> EndGame();
    // Never reset, so one controller ends one round.
    bool _ending = false;
};

// A burst left where something happened, gone after 3 s.
void SpawnBurst(engine::SceneObject* blueprint, engine::Vector3 at);

} // namespace GameContents::OblasterCompany_coding_3f1286d3
