#pragma once
#include "GameContents/cooking_kit/CookingKit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::CookingKit {

// Which food a manager builds.
enum class FoodForm { Burger, Pizza };

// The food-assembly game: a food slides in, plates offer the step's ingredients, the child drags
// one into the food's open layer, the plates clear and come back with the next step, and after
// the last layer a hand takes the food away and the next one comes. Endless: the shell's back
// button leaves it. The burger starts its first step when it has arrived and moves its top
// (child 3) onto child 2 when served; the pizza starts at once and has no closing move.
class FoodManager : public engine::Behaviour {
public:
    FoodForm form = FoodForm::Burger;

    float moveTime = 0.3f;
    float foodMoveTime = 0.3f;
    std::vector<State> states;
    engine::Ref<DragAndDropItem> dragAndDropBlueprint;
    std::vector<engine::Ref<engine::Transform>> plates;
    engine::Ref<engine::SceneObject> foodBlueprint;
    engine::Ref<engine::Transform> foodSpawnPoint;
    engine::Ref<engine::Transform> foodEndPoint;
    engine::Ref<engine::Transform> foodPoint;
    engine::Ref<engine::SceneObject> handBlueprint;
    engine::Ref<engine::Transform> handSpawnPoint;
    std::vector<std::shared_ptr<engine::Sprite>> handsImages;
    engine::AudioClipPtr intro;
    engine::AudioClipPtr platesAppearance;
    engine::AudioClipPtr platesHide;
    engine::AudioClipPtr foodComplete;
    engine::AudioClipPtr foodEndMove;
    int statesIndex = -1;
    engine::Ref<engine::SceneObject> localFood;
    engine::Ref<AudioPlayer> audioPlayer;

    // The scene names the fields after its food.
    template <class V>
    void Fields(V& v)
    {
        v("moveTime", moveTime)("states", states)("dragAndDropBlueprint", dragAndDropBlueprint)("plates", plates)(
            "handBlueprint", handBlueprint)("handSpawnPoint", handSpawnPoint)("handsImages", handsImages)("intro", intro)(
            "platesAppearance", platesAppearance)("platesHide", platesHide);
        v("burgerMoveTime", foodMoveTime)("burgerBlueprint", foodBlueprint)("burgerSpawnPoint", foodSpawnPoint)(
            "burgerEndPoint", foodEndPoint)("burgerPoint", foodPoint)("burgerComplete", foodComplete)(
            "burgerEndMove", foodEndMove);
        v("pizzaMoveTime", foodMoveTime)("pizzaBlueprint", foodBlueprint)("pizzaSpawnPoint", foodSpawnPoint)(
            "pizzaEndPoint", foodEndPoint)("pizzaPoint", foodPoint)("pizzaComplete", foodComplete)(
            "pizzaEndMove", foodEndMove);
    }

    void CreateNewFood();
    void PlayTask();
    engine::Routine WaitForSound(engine::AudioClipPtr clip, std::function<void()> callback);
    void TaskPlayHandler();
    void NextState();
    void hideIngredients(std::function<void()> onEnd);
    void hideIngredient(engine::SceneObject* plate);
    void generateIngredients();
    void NextFood();

    ~FoodManager() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void Play(const engine::AudioClipPtr& clip, float volume);
    bool _subscribed = false;
    // Whether the checks of the scene's lists were done.
    bool _checked = false;
};

} // namespace GameContents::CookingKit
