#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::LantorixManagementCompany_tap_d7d0f74b {

using SpritePtr = std::shared_ptr<engine::Sprite>;
using Sprites = std::vector<SpritePtr>;

// The pictures of one cake form; the layer arrays are indexed by the button that lays them.
struct CakeObject {
    SpritePtr CoverFront, CoverBack, Shadow, SecondShadow;
    Sprites Top, Body, Cream, SecondBody, SecondCream, Fruit;

    template <class V>
    void Fields(V& v)
    {
        v("CoverFront", CoverFront)("CoverBack", CoverBack)("Shadow", Shadow)("SecondShadow", SecondShadow)(
            "Top", Top)("Body", Body)("Cream", Cream)("SecondBody", SecondBody)("SecondCream", SecondCream)(
            "Fruit", Fruit);
    }
};

// What a cake tier and the cupcake share: the cover pair falls in from the placeholder while the
// shadow fades in, and the product is eaten by shrinking and fading toward a mouth.
class BakedProduct : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> placeholder;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> coverFrontImage, coverBackImage, shadowImage;
    float fallDuration = 0.5f;
    float fadeDuration = 5.0f;
    float eatDuration = 0.5f;
    engine::Vector3 defaultPosition;
    static constexpr engine::Color invisible{1, 1, 1, 0};
    static constexpr engine::Color visible{1, 1, 1, 1};
    int currentVariant = 0;

    engine::Event<> OnDownCompleted;
    engine::Event<> OnFadeCompleted;

    void OnEatCake(engine::Vector3 target);

protected:
    void Start() override;
    // Back on its place at full size and opacity.
    void ResetPlace();
    // The covers fall in (OnDownCompleted when the back one is down).
    void DropCovers();
    void FadeInShadow();
};

// One tier of the layered cake: its cover falls in, dough fills it, the oven bakes it, and the
// left one jumps onto the right one as its upper tier.
class Cake : public BakedProduct {
public:
    engine::Ref<engine::Transform> secondCake;
    engine::Ref<engine::Image> secondShadowImage, topImage, bodyImage, creamImage, secondBodyImage, secondCreamImage,
        fruitImage;
    const CakeObject* cakeObject = nullptr;

    engine::Event<int> OnUpCompleted;

    template <class V>
    void Fields(V& v)
    {
        v("secondCake", secondCake)("placeholder", placeholder)("canvasGroup", canvasGroup)(
            "coverFrontImage", coverFrontImage)("coverBackImage", coverBackImage)("shadowImage", shadowImage)(
            "secondShadowImage", secondShadowImage)("topImage", topImage)("bodyImage", bodyImage)(
            "creamImage", creamImage)("secondBodyImage", secondBodyImage)("secondCreamImage", secondCreamImage)(
            "fruitImage", fruitImage)("fallDuration", fallDuration)("fadeDuration", fadeDuration)(
            "eatDuration", eatDuration);
    }

    void Init(const CakeObject* form);
    void Reset();
    void SetFrontCover();
    void SetBackCover();
    void SetShadow();
    void PutDown();
    void SetTop(int variant);
    void SetBody();
    void SetSecondShadow();
    void SetCream(int v);
    void SetSecondBody(int v);
    void SetSecondCream(int v);
    void SetFruit(int v);
    engine::Vector3 GetSecondCakePosition() const;
    void MoveOnCurrentCake(engine::Vector3 target);
};

// Chooses the form of the next cake and brings both tiers in, the right one first.
class CakeSpawner : public engine::Behaviour {
public:
    std::vector<CakeObject> cakeObjects;
    engine::Ref<Cake> leftCake, rightCake;

    template <class V>
    void Fields(V& v)
    {
        v("cakeObjects", cakeObjects)("leftCake", leftCake)("rightCake", rightCake);
    }

    // The form's index; -1 (and nothing comes) when the scene gives no form.
    int Spawn();

private:
    engine::Routine SpawnCakes(int form);
};

// The pictures of the cupcake's layers, indexed by the button that lays them.
struct CupCakeObject {
    Sprites Dough, Baked, Cream, Fruit;

    template <class V>
    void Fields(V& v)
    {
        v("Dough", Dough)("Baked", Baked)("Cream", Cream)("Fruit", Fruit);
    }
};

// The one cupcake of the second game: a cover pair falls in, dough fills it, it bakes in place.
class Cupcake : public BakedProduct {
public:
    CupCakeObject cupcakeData;
    engine::Ref<engine::Image> doughImage, bakeImage, creamImage, fruitImage;

    template <class V>
    void Fields(V& v)
    {
        v("cupcakeData", cupcakeData)("placeholder", placeholder)("canvasGroup", canvasGroup)(
            "coverFrontImage", coverFrontImage)("coverBackImage", coverBackImage)("shadowImage", shadowImage)(
            "doughImage", doughImage)("bakeImage", bakeImage)("creamImage", creamImage)("fruitImage", fruitImage)(
            "fallDuration", fallDuration)("fadeDuration", fadeDuration)("eatDuration", eatDuration);
    }

    void Init(const SpritePtr& front, const SpritePtr& back);
    void Reset();
    void PutDown();
    void SetDough(int v);
    void SetBake();
    void SetCream(int v);
    void SetFruit(int v);
};

// Draws the cover pair of the next cupcake and brings it in.
class CupcakeSpawner : public engine::Behaviour {
public:
    Sprites frontCovers, backCovers;
    engine::Ref<Cupcake> cupcake;

    template <class V>
    void Fields(V& v)
    {
        v("frontCovers", frontCovers)("backCovers", backCovers)("cupcake", cupcake);
    }

    // The pair's index; -1 (and nothing comes) when the scene gives no pair.
    int Spawn();
};

} // namespace GameContents::LantorixManagementCompany_tap_d7d0f74b
