#pragma once
#include "GameContents/games/tap/LantorixManagementCompany_tap_d7d0f74b/Cakes.h"
#include "GameContents/games/tap/LantorixManagementCompany_tap_d7d0f74b/Factory.h"

#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/GraphicRaycaster.h"

namespace GameContents::LantorixManagementCompany_tap_d7d0f74b {

// The factory's stages, shared by both games: the task voice, the dough machine, the oven, the
// cream machine, the fruit machine and the boy, then the next product. What each stage does to
// the product is the game's own (the hooks below).
class FactoryStages : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> boyMouth, stanokSpawn, stanokOut, center;
    engine::Ref<StanokController> cakeStanok, creamStanok, fruitStanok;
    engine::Ref<AnimationScenario> pechkaAnim, boyAnim;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<AudioManager> audioManager;
    engine::AudioClipPtr startingSong;
    engine::Ref<engine::GraphicRaycaster> raycaster;
    engine::Ref<BackgroundMovement> backgroundMovement;
    int currentFormId = 0;

    template <class V>
    void Fields(V& v)
    {
        v("boyMouth", boyMouth)("stanokSpawn", stanokSpawn)("stanokOut", stanokOut)("center", center)(
            "cakeStanok", cakeStanok)("creamStanok", creamStanok)("fruitStanok", fruitStanok)(
            "pechkaAnim", pechkaAnim)("boyAnim", boyAnim)("audioSource", audioSource)(
            "audioManager", audioManager)("startingSong", startingSong)("raycaster", raycaster)(
            "backgroundMovement", backgroundMovement);
    }

    engine::Vector3 CenterPosition() const { return PositionOf(center); }
    engine::Vector3 SpawnPosition() const { return PositionOf(stanokSpawn); }
    engine::Vector3 OutPosition() const { return PositionOf(stanokOut); }
    float SpawnYPos() const { return SpawnPosition().y; }
    float PechkaYPos() const;
    float BoyYPos() const;

    void BlockRaycast(bool block);
    void Restart();
    // The repetition press: the task voice again, nothing else.
    void PlayTask();
    // The repetition handler is registered (between a voice's end and the boy's exit).
    bool Listening() const { return _repeat.Subscribed(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- what a game does at each stage ---
    // The product's landing, which brings the dough machine.
    virtual engine::Event<>& ProductDown() = 0;
    // The voice, then the product comes in.
    virtual void SpawnCakes() = 0;
    // Where the dough machine works first.
    virtual engine::Vector3 DoughTarget() const = 0;
    // A dough animation has ended; the game calls DoughDone when the machine may leave.
    virtual void OnDough(int id) = 0;
    // The oven is done: bake, and answer the fade whose end sends the oven out.
    virtual engine::Event<>& Bake() = 0;
    virtual void OnCreamArrives() {}
    // A cream animation has ended; the game calls CreamDone when the machine may leave.
    virtual void OnCream(int id) = 0;
    virtual void SetFruit(int id) = 0;
    virtual void Eat(engine::Vector3 target) = 0;
    virtual void OnBoyLeaves() {}

    // --- for the games ---
    void DoughDone();
    void CreamDone();
    // The machine under the child takes one press again.
    void ListenToPress(StanokController& machine);
    void OnButtonClicked();
    void StanokMoveCompleted() { BlockRaycast(false); }
    void AddTask();
    void RemoveTask();
    engine::Routine Task();
    void Place(StanokController& machine, engine::Vector3 at, engine::Vector3 target);

private:
    static engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& t) { return t ? t->Position() : engine::Vector3{}; }
    void FollowWith(engine::Transform* actor);
    // A machine leaves to the out point; `out` when it is there.
    void SendOut(StanokController& machine, void (FactoryStages::*out)());
    // The oven or the boy walks in to the middle; `arrived` when it stands there, `ended` when
    // its animations are over.
    void WalkIn(AnimationScenario& actor, void (FactoryStages::*arrived)(), void (FactoryStages::*ended)());
    void SpawnCakeStanok();
    void OnDoughAnimationEnded(int id);
    void OnCakeStanokOut();
    void SpawnPechka();
    void StartPechkaAnimation();
    void OnPechkaAnimationEnd();
    void PechkaGoOut();
    void OnPechkaOut();
    void SpawnCreamStanok();
    void OnCreamAnimationEnded(int id);
    void OnCreamStanokOut();
    void SpawnFruitStanok();
    void OnFruitSelected(int id);
    void FruitEnd(int id);
    void OnFruitStanokOut();
    void SpawnBoy();
    void StartBoyAnim();
    engine::Routine WaitAndEat();
    void BoyGoOut();
    void OnBoyOut();
    CountingKit::RepeatSubscription _repeat{this, &FactoryStages::PlayTask};
    engine::Event<>* _baked = nullptr;
};

// The layered cake: two cakes on the belt; the right one becomes the lower tier, the left one
// jumps on it as the upper tier, is creamed, fruited and eaten.
class GameScenario : public FactoryStages {
public:
    engine::Ref<Conveyor> conveyor;
    engine::Ref<CakeSpawner> cakeSpawner;
    engine::Ref<Cake> leftCake, rightCake;

    template <class V>
    void Fields(V& v)
    {
        FactoryStages::Fields(v);
        v("conveyor", conveyor)("cakeSpawner", cakeSpawner)("leftCake", leftCake)("rightCake", rightCake);
    }

protected:
    engine::Event<>& ProductDown() override;
    void SpawnCakes() override;
    engine::Vector3 DoughTarget() const override;
    void OnDough(int id) override;
    engine::Event<>& Bake() override;
    void OnCreamArrives() override;
    void OnCream(int id) override;
    void SetFruit(int id) override;
    void Eat(engine::Vector3 target) override;
    void OnBoyLeaves() override;

private:
    engine::Routine DelayedSpawn();
    void OnLeftCakeEnded(int id);
    void SecondCream(int variant);
    void OnSecondCreamEnded(int id);
    engine::Event<> _none;
};

// The cupcake: one cover pair, one dough, one cream, one fruit.
class SecondGame : public FactoryStages {
public:
    engine::Ref<CupcakeSpawner> cupcakeSpawner;
    engine::Ref<Cupcake> cupcake;

    template <class V>
    void Fields(V& v)
    {
        FactoryStages::Fields(v);
        v("cupcakeSpawner", cupcakeSpawner)("cupcake", cupcake);
    }

protected:
    engine::Event<>& ProductDown() override;
    void SpawnCakes() override;
    engine::Vector3 DoughTarget() const override;
    void OnDough(int id) override;
    engine::Event<>& Bake() override;
    void OnCream(int id) override;
    void SetFruit(int id) override;
    void Eat(engine::Vector3 target) override;

private:
    engine::Routine DelayedSpawn();
    engine::Event<> _none;
};

} // namespace GameContents::LantorixManagementCompany_tap_d7d0f74b
