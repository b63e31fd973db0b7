/*
 * Declares the controller of the counting rounds, the cards that take the answer and the objects
 * that fly past. The controller holds the state they share: the right count, the numbers dealt to
 * the cards, the bag of start points and the tap flag. Cards and flying objects keep a reference
 * back to it and use its public members directly, so a changed meaning there reaches them too. The
 * controller starts the flights and shows the cards; a tapped card reports back by calling the
 * controller's answer methods.
 */
#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/MegaPhoneController.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystemHandlers.h"

#include <memory>
#include <vector>

namespace GameContents::TaskelCompany_counting_4cda62fe {

// Controller and card refer to each other, so the card is named here before it is defined.
class Number;

// The jungle game: in three iterations objects fly across, a voice asks how many, and the
// child taps the one of four cards that shows the count.
class JungleController : public engine::Behaviour {
public:
    // Launched in order from position 0, so the list must be at least as long as the largest
    // count.
    std::vector<engine::Ref<engine::SceneObject>> sceneObjects;
    std::vector<engine::Ref<engine::Transform>> transforms;
    int firstIteration = 3, secondIteration = 5, thirdIteratiion = 7;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::MegaPhoneController> megaphoneController;
    engine::Ref<CountingKit::HintTapController> hintController;
    // A card's position here should equal its index: jumps go by position, while numbers and the
    // right answer go by index.
    std::vector<engine::Ref<Number>> numbers;
    // Home places of the cards, read in Awake; a wrong tap picks its landing spots from them.
    std::vector<engine::Vector3> numbersPositions;
    // The number dealt to each card, looked up by the card's index.
    std::vector<int> numbersCounter = {0, 0, 0, 0};
    // The picture of number n is at position n - 1.
    std::vector<std::shared_ptr<engine::Sprite>> numbersImages;
    // Candidates for the wrong cards; the first one left after the count is taken out is never
    // drawn.
    std::vector<int> removableNumbers;
    // Step in the cycle of three rearrangements, back to 0 after the third.
    int wrongCounter = 0;
    // Holds the right count of the round, such as 5, not the round's index.
    int currentIteration = 0;
    // Right answers so far, 0 to 3.
    int progress = 0;
    bool randomizeObjects = false;
    bool isClickable = false;
    // The start points not yet drawn. Working state only, so Fields leaves it out.
    std::vector<engine::Ref<engine::Transform>> compliteTransforms;

    template <class V>
    void Fields(V& v)
    {
        v("sceneObjects", sceneObjects)("transforms", transforms)("firstIteration", firstIteration)(
            "secondIteration", secondIteration)("thirdIteratiion", thirdIteratiion)("soundController", soundController)(
            "megaphoneController", megaphoneController)("hintController", hintController)("numbers", numbers)(
            "numbersPositions", numbersPositions)("numbersCounter", numbersCounter)("numbersImages", numbersImages)(
            "removableNumbers", removableNumbers)("wrongCounter", wrongCounter)("currentIteration", currentIteration)(
            "progress", progress)("randomizeObjects", randomizeObjects)("isClickable", isClickable);
    }

    const std::vector<engine::Ref<engine::Transform>>& Transforms() const { return transforms; }
    const std::vector<engine::Ref<engine::Transform>>& CompliteTransforms() const { return compliteTransforms; }
    bool IsClickable() const { return isClickable; }
    void SetIsClickable(bool value) { isClickable = value; }
    int CurrentIteration() const { return currentIteration; }
    int Progress() const { return progress; }

    void RandomizIteration();
    engine::Routine TurnOnObjects(int numberOfBirds);
    // A start point from the bag; null when the scene has none.
    engine::Transform* GetTransform();
    engine::Routine NumbersInit();
    void GetNumbersPosition();
    // The argument is the count to show on the right card, not a round index.
    void SetNumbersDigit(int iteration);
    void CheckAnswer();
    // Takes the index of the tapped card, which tells the one that grows from those that shrink.
    engine::Routine CorrectAnswer(int index);
    void Complete();
    engine::Routine EndGame();
    void NumbersImageChanger();
    void MakeInteractable();
    void MakeNotInteractable();
    void InitTapHelper();

protected:
    void Awake() override;
    void Start() override;

private:
    // The opening of iteration `iteration` (0, 1, 2) and the answer routine it starts.
    engine::Routine Iteration(int iteration);
    engine::Routine IterationAnswer(int iteration);
    int CountOf(int iteration) const;
    // A wrong tap's rearrangement: each card jumps to one of the home places.
    void Rearrange(const int (&places)[4], const int (&powers)[4]);
    float VoiceLength(int index) const;
};

// One of the four cards.
class Number : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    std::shared_ptr<engine::Sprite> pressed, notPressed;
    // The number the card stands for, compared with currentIteration on release; 0 when nothing
    // was dealt.
    int number = 0;
    int index = 0;
    engine::Ref<JungleController> gameController;
    engine::Ref<CountingKit::SoundController> soundController;

    template <class V>
    void Fields(V& v)
    {
        v("pressed", pressed)("notPressed", notPressed)("number", number)("index", index)(
            "gameController", gameController)("soundController", soundController);
    }

    int NumberDigit() const { return number; }
    void SetNumberDigit(int value) { number = value; }
    int Index() const { return index; }
    void ChangeImages();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    engine::Routine TurnOnClickable();
};

// Chooses between the two flight durations; min is the shorter one.
enum class SpeedType { min = 0, max = 1 };

inline std::span<const engine::EnumName> EnumNames(SpeedType)
{
    static constexpr engine::EnumName names[] = {{SpeedType::min, "min"}, {SpeedType::max, "max"}};
    return names;
}

// A flying object: it crosses the screen from a start point of the bag and goes.
class FlyingObjects : public engine::Behaviour {
public:
    float minSpeed = 0, maxSpeed = 0;
    SpeedType speed = SpeedType::min;
    engine::Ref<JungleController> gameController;
    // Local x and y of the latest start point, kept so that the object can be put back there.
    float startPos = 0, mowePosY = 0;
    engine::TweenHandle tweener;

    FlyingObjects();

    template <class V>
    void Fields(V& v)
    {
        // The two durations are left out because the constructor works them out from the screen.
        v("speed", speed)("gameController", gameController);
    }

    void Move();
    void RandomizePosition();
};

} // namespace GameContents::TaskelCompany_counting_4cda62fe
