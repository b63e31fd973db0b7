#pragma once
#include "GameContents/kits/counting_kit/Clips.h"
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/MegaPhoneController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace GameContents::TaskelCompany_sort_by_size_shapes {

class Draggable;

using Objects = std::vector<engine::Ref<engine::SceneObject>>;

// The shape game: circles, then squares, then triangles, each a big and a small shape for a
// big and a small slot. The intro and the task are spoken, the circles pop in; every second
// placement brings a compliment, the stage shrinks away and the next pops in; after the
// triangles the game finishes.
class GameController : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> voiceSource;
    engine::Ref<engine::AudioSource> audioDisAppear;
    engine::Ref<engine::AudioSource> audioSound;
    engine::Ref<engine::AudioSource> taskSource;
    // Each stage: [0] and [1] the shapes, [2] and [3] the slots.
    Objects circleObjects, squareObjects, triangleObjects;
    Objects objects; // the six shapes
    std::vector<engine::Ref<Draggable>> draggableObjects;
    int progress = 0;
    CountingKit::ClipList voices;     // [0] intro, [1] task
    CountingKit::ClipList compliment; // after the circles, the squares, the triangles
    CountingKit::ClipList sound;      // [0] appearance, [1] disappearance
    bool isIntroPlayed = false;
    engine::Ref<CountingKit::HintDragController> hintController;
    engine::Ref<CountingKit::MegaPhoneController> megaphoneController;
    bool isPlayingFirstTime = true;

    template <class V>
    void Fields(V& v)
    {
        v("voiceSource", voiceSource)("audioDisAppear", audioDisAppear)("audioSound", audioSound)("taskSource",
                                                                                                 taskSource)(
            "circleObjects", circleObjects)("squareObjects", squareObjects)("triangleObjects", triangleObjects)(
            "objects", objects)("draggableObjects", draggableObjects)("progress", progress)("voices", voices)(
            "compliment", compliment)("sound", sound)("hintController", hintController)("megaphoneController",
                                                                                         megaphoneController);
    }

    engine::AudioSource* AudioSound() const { return audioSound.Get(); }

    // A shape has been placed: counts it and moves the game on, acting on the count before.
    void Complete();
    // Waits the length of the voice source's clip, then arms the hint.
    engine::Routine InitHint();
    void InitHelper();
    void HintValidator(const Objects& list);
    // With chance 3 in 5 the two shapes and the two slots each swap places.
    void RandomizePosition(const Objects& list);
    bool Finished() const { return _finished; }

    // The operations a scene may bind.
    void Circle() { AllShapes(circleObjects); }
    void CircleDisAppear();
    void Squares() { SquareTriangle(squareObjects); }
    void Triangles() { SquareTriangle(triangleObjects); }
    void MakeUnDraggable() {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Begin();
    engine::Routine IsfirstTime();
    engine::Routine WaitOnCircle();
    engine::Routine WaitOnSquare();
    engine::Routine WaitOnTriangle();
    engine::Routine TriangleLoader();
    engine::Routine GameEnder();
    // The compliment under the megaphone icon; its end hides the icon (and shows the button).
    engine::Routine Praise(int index, bool showButton);
    void AllShapes(const Objects& list);
    void AllShapesDisAppear(const Objects& list);
    void SquareTriangle(const Objects& list);
    void SquareTriangleDisAppear(const Objects& list);
    void SquareDisAppear();
    void TriangleDisAppear();
    void PlayAppearanceSound();
    void PlayDisAppearanceSound();
    // The list's four objects; null (logged) when it has fewer.
    const Objects* Stage(const Objects& list, const char* name) const;
    void StopVoices();

    engine::RoutineHandle _cotask;
    bool _finished = false;
};

} // namespace GameContents::TaskelCompany_sort_by_size_shapes
