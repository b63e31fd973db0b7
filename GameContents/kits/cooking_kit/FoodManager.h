#pragma once
#include "GameContents/kits/cooking_kit/CookingKit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::CookingKit {

// Which food a manager builds.
enum class FoodForm { Burger, Pizza, Lemonade };

// The food-assembly game: a food slides in, plates offer the step's ingredients, the child drags
// one into the food's open layer, the plates clear and come back with the next step, and after
// the last layer a hand takes the food away and the next one comes. Endless: the shell's back
// button leaves it. The burger starts its first step when it has arrived and moves its top
// (child 3) onto child 2 when served; the pizza starts at once and has no closing move; the
// lemonade speaks through the lesson's voice helper, keeps the hint timer counting only while
// choices wait, starts when its plate row has moved in and serves with a straw fading in.
class FoodManager : public engine::Behaviour {
public:
    FoodForm form = FoodForm::Burger;
    KitForm kitForm = KitForm::Reference;
    // The containers form's pizza: the plate row's anchored x on narrow and on wide screens.
    float _platesXPosThin = 0;
    float _platesXPosWide = 0;
    engine::Ref<engine::RectTransform> _platesParent;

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
    // The lemonade's own.
    float handMoveTime = 0.3f;
    float fadeTime = 0.3f;
    std::vector<std::shared_ptr<engine::Sprite>> straws;
    engine::Ref<engine::Transform> platesBg;
    engine::Ref<engine::Transform> platesPoint;
    engine::Ref<engine::Transform> platesRight;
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
            "pizzaEndMove", foodEndMove)("_platesXPosThin", _platesXPosThin)("_platesXPosWide", _platesXPosWide)(
            "_platesParent", _platesParent);
        v("foodMoveTime", foodMoveTime)("handMoveTime", handMoveTime)("fadeTime", fadeTime)("straws", straws)(
            "platesBg", platesBg)("platesPoint", platesPoint)("platesRight", platesRight)("foodBlueprint", foodBlueprint)(
            "foodSpawnPoint", foodSpawnPoint)("foodEndPoint", foodEndPoint)("foodPoint", foodPoint)(
            "ingredientAppearance", platesAppearance)("ingredientHide", platesHide)("foodComplete", foodComplete)(
            "foodEndMove", foodEndMove);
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
    engine::Routine FadeIn(engine::Ref<engine::Image> image);
    void RepetitionButtonHandler();

    ~FoodManager() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void Play(const engine::AudioClipPtr& clip, float volume);
    void SetUp();
    bool SetsUpAtStart() const;
    void LemonadeTaskVoice();
    // The idle hand's countdown set to 16 s (the containers form, before a step or a serving).
    void HoldTheHand();
    bool _subscribed = false;
    // Whether the checks of the scene's lists were done.
    bool _checked = false;
};

} // namespace GameContents::CookingKit
