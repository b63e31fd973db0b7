/*
 * Runs the production line as a chain of events: the product falls in, gets dough, is baked, gets
 * cream and fruit, is eaten, and Restart begins the next round. FactoryStages owns this order,
 * while GameScenario and SecondGame apply each stage to their own product and call DoughDone and
 * CreamDone to let the line move on. One-shot handlers remove themselves before the next step,
 * since the same machines and events serve the following rounds. currentFormId, set when the
 * product spawns, is handed to each machine as it is placed.
 */
#include "GameContents/games/tap/LantorixManagementCompany_tap_d7d0f74b/Scenario.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagementCompany_tap_d7d0f74b {

namespace {

// Switching off a StanokController runs its OnDisable, which unhooks it from its mover; an
// AnimationScenario needs its own Unsubscribe before this call.
void Deactivate(engine::Component* part)
{
    if (part) part->GetSceneObject()->SetActive(false);
}

} // namespace

// --- the shared stages ----------------------------------------------------------------------

float FactoryStages::PechkaYPos() const
{
    return pechkaAnim ? pechkaAnim->GetTransform()->Position().y : SpawnYPos();
}

float FactoryStages::BoyYPos() const { return boyAnim ? boyAnim->GetTransform()->Position().y : SpawnYPos(); }

void FactoryStages::BlockRaycast(bool block)
{
    if (auto* ray = raycaster.Get()) ray->SetEnabled(!block);
}

void FactoryStages::Awake() { engine::SoundManager::StopAll(); }

// The later stages dereference these six parts without a test and rely on this check. Only the
// first gap found is named. Cakes, spawners and the conveyor are not checked here because the code
// that uses them copes with their absence.
void FactoryStages::Start()
{
    const char* missing = !cakeStanok ? "cakeStanok" : !creamStanok ? "creamStanok" : !fruitStanok ? "fruitStanok"
                        : !pechkaAnim ? "pechkaAnim" : !boyAnim ? "boyAnim" : !audioManager ? "audioManager" : nullptr;
    if (missing) {
        // The factory cannot run without its machines; it stays idle rather than half run.
        engine::Log::Warning(std::string("[FactoryStages] the scene gives no ") + missing + "; the factory stays idle");
        return;
    }
    audioManager->PlayAudioFromAnotherSource(audioSource.Get());
    Restart();
}

void FactoryStages::OnDestroy() { RemoveTask(); }

void FactoryStages::AddTask()
{
    _repeat.Subscribe();
}

void FactoryStages::RemoveTask()
{
    _repeat.Unsubscribe();
}

void FactoryStages::PlayTask() { StartRoutine(Task()); }

// _repeat stays unsubscribed for the length of the song, and the megaphone icon and the repetition
// button change places around the same wait.
engine::Routine FactoryStages::Task()
{
    RemoveTask();
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    audioManager->PlayAudioOnce(startingSong);
    co_await engine::WaitForSeconds{engine::ClipSeconds(startingSong)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    AddTask();
}

// Subscribes before spawning so that the landing cannot be missed. Input is shut because there is
// nothing to press while the product falls.
void FactoryStages::Restart()
{
    ProductDown().Add(this, &FactoryStages::SpawnCakeStanok);
    SpawnCakes();
    BlockRaycast(true);
}

// The background rides as a child of whoever walks in, so each stage hands it on in the same chain
// of calls that hides the actor before.
void FactoryStages::FollowWith(engine::Transform* actor)
{
    if (auto* bg = backgroundMovement.Get(); bg && actor) bg->GetTransform()->SetParent(actor, true);
}

void FactoryStages::ListenToPress(StanokController& machine)
{
    machine.OnButtonClicked.Add(this, &FactoryStages::OnButtonClicked);
}

// Gives one press per ListenToPress. The event does not say which machine was pressed, so the
// handler is taken off all three. PlayAnimation raises it first, so input is shut before the
// animation begins.
void FactoryStages::OnButtonClicked()
{
    for (auto* machine : {fruitStanok.Get(), creamStanok.Get(), cakeStanok.Get()})
        if (machine) machine->OnButtonClicked.Remove(this, &FactoryStages::OnButtonClicked);
    BlockRaycast(true);
}

// The position must be set before Init, because Init starts the walk from wherever the machine
// stands. Init also shows the machine again after the last round hid it.
void FactoryStages::Place(StanokController& machine, engine::Vector3 at, engine::Vector3 target)
{
    machine.GetTransform()->SetPosition(at);
    machine.Init(target, currentFormId);
    machine.OnMoveCompleted.Add(this, &FactoryStages::StanokMoveCompleted);
    ListenToPress(machine);
    FollowWith(machine.GetTransform());
}

// Dough.
void FactoryStages::SpawnCakeStanok()
{
    ProductDown().Remove(this, &FactoryStages::SpawnCakeStanok);
    Place(*cakeStanok, SpawnPosition(), DoughTarget());
    cakeStanok->OnAnimationEnded.Add(this, &FactoryStages::OnDoughAnimationEnded);
}

// Leaves the event before calling OnDough, because GameScenario waits there for a second animation
// of the same machine; still subscribed, this handler would run OnDough again for it.
void FactoryStages::OnDoughAnimationEnded(int id)
{
    cakeStanok->OnAnimationEnded.Remove(this, &FactoryStages::OnDoughAnimationEnded);
    OnDough(id);
}

// Swaps the arrival handler, so the end of this walk goes to out and is not taken for an arrival
// at a work place. The handler passed as out has to remove itself.
void FactoryStages::SendOut(StanokController& machine, void (FactoryStages::*out)())
{
    machine.OnMoveCompleted.Remove(this, &FactoryStages::StanokMoveCompleted);
    machine.OnMoveCompleted.Add(this, out);
    machine.MoveTo(OutPosition());
}

// Serves both the oven and the boy. The two handlers are in place before the walk starts, and each
// must remove itself or the next round would call it twice. Init precedes MoveTo so that the actor
// is shown and hooked to its mover when it sets off.
void FactoryStages::WalkIn(AnimationScenario& actor, void (FactoryStages::*arrived)(), void (FactoryStages::*ended)())
{
    // At the oven's height, whatever the actor's own.
    const float y = PechkaYPos();
    actor.GetTransform()->SetPosition({SpawnPosition().x, y, 0});
    actor.OnMoveCompleted.Add(this, arrived);
    actor.OnAnimationEnded.Add(this, ended);
    actor.Init();
    actor.MoveTo({CenterPosition().x, y, 0});
    FollowWith(actor.GetTransform());
}

void FactoryStages::DoughDone() { SendOut(*cakeStanok, &FactoryStages::OnCakeStanokOut); }

void FactoryStages::OnCakeStanokOut()
{
    cakeStanok->OnMoveCompleted.Remove(this, &FactoryStages::OnCakeStanokOut);
    Deactivate(cakeStanok.Get());
    SpawnPechka();
}

// Oven.
void FactoryStages::SpawnPechka()
{
    WalkIn(*pechkaAnim, &FactoryStages::StartPechkaAnimation, &FactoryStages::OnPechkaAnimationEnd);
}

void FactoryStages::StartPechkaAnimation()
{
    pechkaAnim->OnMoveCompleted.Remove(this, &FactoryStages::StartPechkaAnimation);
    pechkaAnim->StartAnimations();
}

// Bake starts the fade and returns the event that marks its end. The address is kept because
// calling Bake again, just to find the event to unsubscribe from, would start the baking anew.
void FactoryStages::OnPechkaAnimationEnd()
{
    pechkaAnim->OnAnimationEnded.Remove(this, &FactoryStages::OnPechkaAnimationEnd);
    _baked = &Bake();
    _baked->Add(this, &FactoryStages::PechkaGoOut);
}

void FactoryStages::PechkaGoOut()
{
    if (_baked) _baked->Remove(this, &FactoryStages::PechkaGoOut);
    _baked = nullptr;
    pechkaAnim->MoveTo({OutPosition().x, PechkaYPos(), 0});
    pechkaAnim->OnMoveCompleted.Add(this, &FactoryStages::OnPechkaOut);
}

void FactoryStages::OnPechkaOut()
{
    pechkaAnim->OnMoveCompleted.Remove(this, &FactoryStages::OnPechkaOut);
    pechkaAnim->Unsubscribe();
    Deactivate(pechkaAnim.Get());
    SpawnCreamStanok();
}

// Cream.
void FactoryStages::SpawnCreamStanok()
{
    Place(*creamStanok, SpawnPosition(), {CenterPosition().x, SpawnYPos(), 0});
    creamStanok->OnAnimationEnded.Add(this, &FactoryStages::OnCreamAnimationEnded);
    // Called while the machine is still on its way in, so whatever a game moves here moves
    // alongside it.
    OnCreamArrives();
}

void FactoryStages::OnCreamAnimationEnded(int id)
{
    creamStanok->OnAnimationEnded.Remove(this, &FactoryStages::OnCreamAnimationEnded);
    OnCream(id);
}

void FactoryStages::CreamDone() { SendOut(*creamStanok, &FactoryStages::OnCreamStanokOut); }

void FactoryStages::OnCreamStanokOut()
{
    creamStanok->OnMoveCompleted.Remove(this, &FactoryStages::OnCreamStanokOut);
    Deactivate(creamStanok.Get());
    SpawnFruitStanok();
}

// Fruit.
void FactoryStages::SpawnFruitStanok()
{
    Place(*fruitStanok, SpawnPosition(), {CenterPosition().x, SpawnYPos(), 0});
    // One press gives two reports: OnFruitSelected lays the fruit after a fixed delay, and
    // OnAnimationEnded sends the machine off. Each is unhooked on its own, so neither has to come
    // first.
    fruitStanok->OnFruitSelected.Add(this, &FactoryStages::OnFruitSelected);
    fruitStanok->OnAnimationEnded.Add(this, &FactoryStages::FruitEnd);
}

void FactoryStages::OnFruitSelected(int id)
{
    fruitStanok->OnFruitSelected.Remove(this, &FactoryStages::OnFruitSelected);
    SetFruit(id);
}

void FactoryStages::FruitEnd(int)
{
    fruitStanok->OnAnimationEnded.Remove(this, &FactoryStages::FruitEnd);
    SendOut(*fruitStanok, &FactoryStages::OnFruitStanokOut);
}

void FactoryStages::OnFruitStanokOut()
{
    fruitStanok->OnMoveCompleted.Remove(this, &FactoryStages::OnFruitStanokOut);
    Deactivate(fruitStanok.Get());
    SpawnBoy();
}

// Eating, then the next product.
void FactoryStages::SpawnBoy() { WalkIn(*boyAnim, &FactoryStages::StartBoyAnim, &FactoryStages::BoyGoOut); }

void FactoryStages::StartBoyAnim()
{
    boyAnim->OnMoveCompleted.Remove(this, &FactoryStages::StartBoyAnim);
    boyAnim->StartAnimations();
    StartRoutine(WaitAndEat());
}

// Eating starts 1.7 s after the boy's animations begin, not when they end. The mouth's position is
// read after the wait, so it is the one of that moment.
engine::Routine FactoryStages::WaitAndEat()
{
    co_await engine::WaitForSeconds{1.7f};
    Eat(PositionOf(boyMouth));
}

// He leaves at the height WalkIn gave him, which is the oven's, and OnBoyLeaves runs while he is
// still walking.
void FactoryStages::BoyGoOut()
{
    boyAnim->OnAnimationEnded.Remove(this, &FactoryStages::BoyGoOut);
    boyAnim->MoveTo({OutPosition().x, BoyYPos(), 0});
    OnBoyLeaves();
    boyAnim->OnMoveCompleted.Add(this, &FactoryStages::OnBoyOut);
}

// Closes the round. No next actor exists yet, so the background goes to stanokOut. The voice is
// stopped before Restart because SecondGame waits for isPlay to turn false, and a clip left
// running could hold up its next product.
void FactoryStages::OnBoyOut()
{
    boyAnim->OnMoveCompleted.Remove(this, &FactoryStages::OnBoyOut);
    boyAnim->Unsubscribe();
    Deactivate(boyAnim.Get());
    FollowWith(stanokOut.Get());
    RemoveTask();
    GameEventManager::TriggerHideButtonRepetition();
    if (audioManager->isPlay()) audioManager->Stop();
    Restart();
}

// --- the layered cake -----------------------------------------------------------------------

engine::Event<>& GameScenario::ProductDown() { return leftCake ? leftCake->OnDownCompleted : _none; }

void GameScenario::SpawnCakes()
{
    audioManager->PlayAudioOnce(startingSong);
    GameEventManager::TriggerShowIconMegafone();
    StartRoutine(DelayedSpawn());
}

// Waits by the clip's length and only then turns the repeat on and drops the cakes. The form is
// known in time for the dough machine, which is placed only when the left cake has landed.
engine::Routine GameScenario::DelayedSpawn()
{
    co_await engine::WaitForSeconds{engine::ClipSeconds(startingSong)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    AddTask();
    if (cakeSpawner) currentFormId = cakeSpawner->Spawn();
    else engine::Log::Warning("[GameScenario] the scene gives no cake spawner; no cake comes");
}

// Without a right cake the machine stops at the centre, so a missing tier does not leave it
// without a target.
engine::Vector3 GameScenario::DoughTarget() const
{
    const float x = rightCake ? rightCake->GetTransform()->Position().x : CenterPosition().x;
    return {x, SpawnYPos(), 0};
}

void GameScenario::OnDough(int id)
{
    // The right cake first; the machine then rolls to the left one in 1 s.
    if (rightCake) rightCake->SetTop(id);
    const float x = leftCake ? leftCake->GetTransform()->Position().x : CenterPosition().x;
    cakeStanok->MoveTo({x, SpawnYPos(), 0}, 1.0f);
    cakeStanok->OnAnimationEnded.Add(this, &GameScenario::OnLeftCakeEnded);
    // The first press removed this handler, so the second dough has to ask for it again.
    // StanokMoveCompleted is still attached from Place and hears the end of the roll to the left
    // cake too.
    ListenToPress(*cakeStanok);
}

void GameScenario::OnLeftCakeEnded(int id)
{
    cakeStanok->OnAnimationEnded.Remove(this, &GameScenario::OnLeftCakeEnded);
    if (leftCake) leftCake->SetTop(id);
    DoughDone();
}

// Both tiers start to bake together, but the line waits for the right one's fade alone. _none
// stands in for a missing cake so that a reference can still be returned.
engine::Event<>& GameScenario::Bake()
{
    if (leftCake) leftCake->SetBody();
    if (rightCake) {
        rightCake->SetBody();
        return rightCake->OnFadeCompleted;
    }
    return _none;
}

void GameScenario::OnCreamArrives()
{
    if (conveyor) conveyor->MoveToLeftPosition();
}

void GameScenario::OnCream(int id)
{
    // The first cream goes on the lower tier; then the left cake jumps on it.
    const auto upper = rightCake ? rightCake->GetSecondCakePosition() : CenterPosition();
    if (rightCake) rightCake->SetCream(id);
    // With no left cake there is no jump to wait for, so the next step is called directly with
    // variant 0.
    if (!leftCake) {
        SecondCream(0);
        return;
    }
    leftCake->OnUpCompleted.Add(this, &GameScenario::SecondCream);
    leftCake->MoveOnCurrentCake(upper);
}

void GameScenario::SecondCream(int variant)
{
    if (leftCake) leftCake->OnUpCompleted.Remove(this, &GameScenario::SecondCream);
    // The upper tier is the left cake's dough.
    if (rightCake) rightCake->SetSecondBody(variant);
    // The cream machine stays put between the two creams, so no arrival is reported, and the input
    // shut by the first press is opened here.
    BlockRaycast(false);
    creamStanok->OnAnimationEnded.Add(this, &GameScenario::OnSecondCreamEnded);
    ListenToPress(*creamStanok);
}

void GameScenario::OnSecondCreamEnded(int id)
{
    creamStanok->OnAnimationEnded.Remove(this, &GameScenario::OnSecondCreamEnded);
    if (rightCake) rightCake->SetSecondCream(id);
    CreamDone();
}

// By now the right cake carries both tiers in its own images, so fruit and eating go to it alone.
void GameScenario::SetFruit(int id)
{
    if (rightCake) rightCake->SetFruit(id);
}

void GameScenario::Eat(engine::Vector3 target)
{
    if (rightCake) rightCake->OnEatCake(target);
}

void GameScenario::OnBoyLeaves()
{
    if (conveyor) conveyor->ResetPosition();
}

// --- the cupcake ----------------------------------------------------------------------------

engine::Event<>& SecondGame::ProductDown() { return cupcake ? cupcake->OnDownCompleted : _none; }

// Task plays the song, so it must be started before DelayedSpawn, which stops waiting as soon as
// isPlay is false.
void SecondGame::SpawnCakes()
{
    StartRoutine(Task());
    GameEventManager::TriggerShowIconMegafone();
    StartRoutine(DelayedSpawn());
}

// Checks once a frame, so the cupcake comes when the voice falls silent, however long the clip is.
// The repeat is not turned on here because Task does that.
engine::Routine SecondGame::DelayedSpawn()
{
    while (audioManager->isPlay()) co_await engine::NextFrame{};
    if (cupcakeSpawner) currentFormId = cupcakeSpawner->Spawn();
    else engine::Log::Warning("[SecondGame] the scene gives no cupcake spawner; no cupcake comes");
}

engine::Vector3 SecondGame::DoughTarget() const { return {CenterPosition().x, SpawnYPos(), 0}; }

// There is one product to fill, so the machine is sent out at once, where GameScenario first
// serves a second cake.
void SecondGame::OnDough(int id)
{
    if (cupcake) cupcake->SetDough(id);
    DoughDone();
}

engine::Event<>& SecondGame::Bake()
{
    if (!cupcake) return _none;
    cupcake->SetBake();
    return cupcake->OnFadeCompleted;
}

// One cream finishes this stage, as the cupcake has no second tier to wait for.
void SecondGame::OnCream(int id)
{
    if (cupcake) cupcake->SetCream(id);
    CreamDone();
}

void SecondGame::SetFruit(int id)
{
    if (cupcake) cupcake->SetFruit(id);
}

void SecondGame::Eat(engine::Vector3 target)
{
    if (cupcake) cupcake->OnEatCake(target);
}

} // namespace GameContents::LantorixManagementCompany_tap_d7d0f74b
