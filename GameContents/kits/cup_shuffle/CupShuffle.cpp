/*
 * Runs a shell game in which a thing is hidden under one of three cups, the cups change places,
 * and the player presses the cup that covers it. The scenario starts a round and its voices side
 * by side. The round fades its cups in, raises startRoundAction for the main cup to cover the
 * thing, then raises shuffleElmnts once per step of the tables. Cups hear these signals only
 * between Init and Leave, so Init has to run before a round raises anything. A press on the main
 * cup goes back through the round to the scenario, which plays an outro and moves on. The endless
 * form copies one round template again and again, while the other form walks a fixed list and then
 * finishes the game.
 */
#include "GameContents/kits/cup_shuffle/CupShuffle.h"
#include "GameContents/kits/lantorix_kit/CatchingScene.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <string>

namespace GameContents::CupShuffle {

namespace {
float Axis(engine::Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Gives null both for an index past the end and for an entry whose target is gone, so callers need
// a single test.
engine::Transform* At(const std::vector<engine::Ref<engine::Transform>>& list, std::size_t i)
{
    return i < list.size() ? list[i].Get() : nullptr;
}
} // namespace

// --- the step tables --------------------------------------------------------------------------

float TransformsWays::GetPowers(int cupId, int step) const
{
    // The cup id picks an axis of the step's vector, so ids run from 0 to 2. Anything out of range
    // yields 0, the value ParseWay reads as "this cup stays".
    if (cupId < 0 || cupId > 2 || step < 0 || step >= int(powersTbl.size())) return 0;
    return Axis(powersTbl[std::size_t(step)], cupId);
}

// Looks up where a cup goes in a step: the axis of the pose that holds the cup's id is the slot
// number. With the pose (2, 0, 1), cup 2 goes to slot 0, cup 0 to slot 1 and cup 1 to slot 2. The
// result has exactly two entries, the place and the lifted place, and either can be null.
std::vector<engine::Transform*> TransformsWays::GetPathWay(float cupId, int step) const
{
    std::size_t slot = 0;
    if (step >= 0 && step < int(poses.size())) {
        const auto p = poses[std::size_t(step)];
        // z is tested first, so an id that appears twice takes the higher slot; an id that appears
        // nowhere falls to slot 0, like a step without a pose.
        slot = p.z == cupId ? 2 : p.y == cupId ? 1 : 0;
    }
    return {At(paths, slot), At(pathsUp, slot)};
}

// Logs what is incomplete in the tables. A missing place makes the result false; an empty step
// table or too few poses only warns, because ParseWay can still run through with them.
bool TransformsWays::Check(const std::string& round) const
{
    bool fine = true;
    if (powersTbl.empty()) engine::Log::Warning("[TransformsWays] " + round + ": no shuffle step");
    if (poses.size() < powersTbl.size()) {
        engine::Log::Warning("[TransformsWays] " + round + ": " + std::to_string(poses.size()) + " poses for " +
                             std::to_string(powersTbl.size()) + " steps; the cups of a missing pose go to slot 0");
    }
    for (std::size_t i = 0; i < 3; ++i)
        if (!At(paths, i) || !At(pathsUp, i)) {
            engine::Log::Warning("[TransformsWays] " + round + ": slot " + std::to_string(i) +
                                 " lacks its place; a cup sent there stays");
            fine = false;
        }
    return fine;
}

// --- a cup ------------------------------------------------------------------------------------

void CupScript::Init(engine::GraphicRaycaster* raycaster)
{
    // The raycaster is stored before the round is looked up, so OpenCap has it even when the cup
    // has no round and hears no signals.
    _graphicRaycaster = raycaster;
    auto* round = parent.Get();
    if (!round) {
        engine::Log::Warning("[CupScript] " + GetSceneObject()->Name() + " has no round");
        return;
    }
    // Leaving first keeps a repeated Init from adding the same handlers twice, which would start
    // two jumps for one signal.
    Leave();
    _events = &round->Events();
    _events->shuffleElmnts.Add(this, &CupScript::ShufleElmnts);
    _events->startRoundAction.Add(this, &CupScript::OnStartGame);
}

// Removes both handlers and forgets the signals. The early return makes a second call harmless, so
// Init and OnDisable can both call it in any order.
void CupScript::Leave()
{
    if (!_events) return;
    _events->shuffleElmnts.Remove(this, &CupScript::ShufleElmnts);
    _events->startRoundAction.Remove(this, &CupScript::OnStartGame);
    _events = nullptr;
}

// A cup switched off together with its round stops hearing the signals; it needs a new Init to
// hear them again.
void CupScript::OnDisable() { Leave(); }

// Searches the scene on first use and keeps the result; while none is found, or once the kept one
// is gone, the next call searches again. Callers must expect null.
LantorixKit::PointingHand* CupScript::Hand()
{
    if (!_helper) _helper = engine::SceneObject::FindObjectOfType<LantorixKit::Helper>();
    return _helper.Get();
}

// The main cup's opening move: one second to jump onto the thing, one second to jump back home,
// then the shuffle begins. The other cups ignore the signal.
void CupScript::OnStartGame(int /*roundId*/, engine::Transform* thing)
{
    if (!isMainCup || !thing) return;
    auto* round = parent.Get();
    // Read before the first jump, since by the time the second one starts the cup stands at the
    // thing's place.
    const auto home = GetTransform()->Position();
    // The callbacks run a second or more later, so they hold references that can turn null instead
    // of bare pointers to the cup and the thing.
    engine::Ref<CupScript> self = this;
    engine::Ref<engine::Transform> thingRef = thing;
    engine::DOJump(GetTransform(), thing->Position(), 10, 1, 1.0f).OnComplete([self, thingRef, home] {
        auto* cup = self.Get();
        auto* round = cup ? cup->parent.Get() : nullptr;
        if (!cup || !round) return;
        if (auto* t = thingRef.Get()) {
            t->GetSceneObject()->SetActive(false);
            t->SetParent(cup->GetTransform(), true);
        }
        engine::DOJump(cup->GetTransform(), home, -10, 1, 1.0f).OnComplete([self] {
            if (auto* c = self.Get())
                if (auto* r = c->parent.Get()) r->CanShuffle();
        });
    });
    (void)round;
}

// Moves this cup for one step of the shuffle. A cup whose id is not in the map, or whose entry is
// empty, stays where it is and keeps its earlier targetPos.
void CupScript::ShufleElmnts(PathWayMap map)
{
    auto* t = GetTransform();
    // Remembered before the marker changes it, so the drawing order can be put back when the jump
    // lands.
    defSib = t->GetSiblingIndex();
    auto found = map.find(id);
    if (found == map.end() || !found->second) return;
    const auto& way = *found->second;
    auto* slot = way.pos.Get();
    // The marker decides which cups pass in front while they cross: ParseWay sends index 0 for a
    // positive power and 1 for a negative one. A missing marker leaves the order alone.
    if (auto* marker = std::size_t(way.index) < sibs.size() ? sibs[std::size_t(way.index)].Get() : nullptr)
        t->SetSiblingIndex(marker->GetSiblingIndex());
    // Kept for the press: StartFade and GoAway lift the cup from the slot it was last sent to. It
    // is set even when the slot itself has no place.
    targetPos = way.posUp;
    if (!slot) return;
    engine::Ref<CupScript> self = this;
    engine::DOJump(t, slot->Position(), way.pow, 1, 1.0f).OnComplete([self] {
        if (auto* cup = self.Get()) cup->GetTransform()->SetSiblingIndex(cup->defSib);
    });
}

// Handles a press on a cup. The right one locks all cups, lets the thing out and reports to the
// round; a wrong one only sounds and lifts, leaving the others open to presses.
void CupScript::OpenCap()
{
    auto* round = parent.Get();
    if (round && round->Form().endless) {
        // No hand and no raycaster here; every pressed cup lifts and flies away.
        if (isMainCup) {
            if (audioSource && rightAudio) audioSource->PlayOneShot(rightAudio);
            round->CanPress(false);
            // The thing was made a child of the cup in OnStartGame; it must change parent before
            // the cup lifts, or it would travel along with it.
            if (auto* thing = round->finderObject.Get())
                thing->GetTransform()->SetParent(round->openFinderObjectParent.Get(), true);
            StartRoutine(DelayedActivate(0));
            round->OnObjectFind();
        } else if (audioSource && wrongAudio) {
            audioSource->PlayOneShot(wrongAudio);
        }
        StartRoutine(StartFade());
        StartRoutine(GoAway());
        return;
    }
    auto* hand = Hand();
    // The hint is called off on any press; a wrong cup then starts its count afresh below, so this
    // call has to come first.
    if (hand) hand->DontNeedShowHelp();
    if (isMainCup) {
        if (audioSource && rightAudio) audioSource->PlayOneShot(rightAudio);
        if (round) {
            round->CanPress(false);
            if (auto* thing = round->finderObject.Get())
                thing->GetTransform()->SetParent(round->openFinderObjectParent.Get(), true);
        }
        StartRoutine(DelayedActivate(0));
        if (round) round->OnObjectFind();
    } else {
        if (hand) hand->StartCount();
        if (audioSource && wrongAudio) audioSource->PlayOneShot(wrongAudio);
    }
    StartRoutine(StartFade());
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(true);
}

// Lifts the cup to the raised place of its current slot in half a second. A cup that has no such
// place stays down.
engine::Routine CupScript::StartFade()
{
    if (auto* lifted = targetPos.Get()) engine::DOJump(GetTransform(), lifted->Position(), 20, 1, 0.5f);
    co_return;
}

// Shows the thing again after OnStartGame hid it. A delay of 0 still waits one frame, so the thing
// appears after the press has been handled.
engine::Routine CupScript::DelayedActivate(float delay)
{
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    else co_yield nullptr;
    if (auto* round = parent.Get())
        if (auto* thing = round->finderObject.Get()) thing->GetSceneObject()->SetActive(true);
}

engine::Routine CupScript::GoAway()
{
    // The lift from StartFade takes half a second, so one second lets it finish before the second
    // jump takes over the same transform.
    co_await engine::WaitForSeconds{1.0f};
    if (auto* lifted = targetPos.Get()) {
        auto p = lifted->Position();
        auto* round = parent.Get();
        p.y += round && round->Form().endless ? float(engine::Screen::Height() / 2) : 360.0f;
        engine::DOJump(GetTransform(), p, 20, 1, 0.5f);
    }
}

// --- a round ----------------------------------------------------------------------------------

CupScript* RoundController::MainCup() const
{
    for (auto& cup : cups)
        if (cup && cup->isMainCup) return cup.Get();
    return nullptr;
}

// Logs the faults of a round's setup. A cup count other than 3 only warns, unless no cup is left;
// a wrong id counts as a fault because StartRound compares it with the round's index.
bool RoundController::Check(int index) const
{
    const std::string name = "round " + std::to_string(index);
    bool fine = true;
    if (id != index) {
        engine::Log::Warning("[RoundController] " + name + " carries the id " + std::to_string(id));
        fine = false;
    }
    int live = 0;
    for (auto& cup : cups) live += cup ? 1 : 0;
    if (live != 3) engine::Log::Warning("[RoundController] " + name + " has " + std::to_string(live) + " cups, not 3");
    if (live == 0) fine = false;
    if (!MainCup()) {
        engine::Log::Warning("[RoundController] " + name + " has no cup over the thing");
        fine = false;
    }
    if (!finderObject) {
        engine::Log::Warning("[RoundController] " + name + " has nothing to find");
        fine = false;
    }
    if (!desk) {
        engine::Log::Warning("[RoundController] " + name + " has no step tables");
        fine = false;
    } else if (!desk->Check(name)) fine = false;
    return fine;
}

void RoundController::Init()
{
    for (auto& cup : cups)
        if (cup) cup->Init(_graphicRaycaster.Get());
}

// Begins the round if the number is its own. The cups are hooked up before that test, so even a
// refused call leaves them listening.
void RoundController::StartRound(int roundId, CupShuffleScenario* scenario)
{
    Init();
    if (roundId != id) return;
    parent = scenario;
    StartRoutine(ShowCupsAndObject(false));
}

// The endless form's start, which hides the thing under a random cup. One number picks the place,
// the picture and the main cup, so the three lists must run in the same order; with 1, the thing
// goes to poses[1], the cups all take sprites[1] and cups[1] becomes the main cup.
void RoundController::StartRound(int roundId, CupShuffleScenario* scenario, TransformsWays* tables)
{
    desk = tables;
    const int n = int(cups.size());
    const int a = n > 0 ? engine::Random::Range(0, n) : 0;
    if (a < int(poses.size()) && poses[std::size_t(a)] && finderObject)
        finderObject->GetTransform()->SetPosition(poses[std::size_t(a)]->Position());
    else
        engine::Log::Warning("[RoundController] no place for the thing under cup " + std::to_string(a));
    if (a < int(sprites.size())) {
        for (auto& cup : cups)
            if (cup && cup->img) cup->img->SetSprite(sprites[std::size_t(a)]);
    } else {
        engine::Log::Warning("[RoundController] no cup picture " + std::to_string(a));
    }
    // Must be set before the round starts, since OnStartGame asks for it. The flag is never
    // cleared here, so this relies on a fresh copy in which no cup is marked yet.
    if (a < n && cups[std::size_t(a)]) cups[std::size_t(a)]->isMainCup = true;
    engine::Log::Info("[RoundController] the thing lies under cup " + std::to_string(a));
    StartRound(roundId, scenario);
}

engine::Routine RoundController::ArmHandSoon()
{
    // The last shuffle jump lasts one second; waiting it out lets StartHelper read the main cup's
    // resting place.
    co_await engine::WaitForSeconds{1.0f};
    if (auto* scenario = engine::SceneObject::FindObjectOfType<CupShuffleScenario>()) scenario->StartHelper();
}

// Fades the thing and then the cups in or out, one cup each half second. When showing three cups,
// startRoundAction is raised after 1.5 seconds. Without a cup or a thing it is not raised, and the
// round goes no further.
engine::Routine RoundController::ShowCupsAndObject(bool isHide)
{
    const float v = isHide ? 0.0f : 1.0f;
    if (finderObject) engine::DOFade(finderObject, v, 0.3f);
    // The cover follows the last cup shown (three in a well-formed round).
    std::size_t last = 0;
    // Missing entries at the end of the list are passed over, so the signal still comes after the
    // last cup that exists.
    for (std::size_t i = 0; i < cups.size(); ++i)
        if (cups[i]) last = i;
    for (std::size_t i = 0; i < cups.size(); ++i) {
        if (!cups[i]) continue;
        if (cups[i]->canvasGroup) engine::DOFade(cups[i]->canvasGroup, v, 0.5f);
        co_await engine::WaitForSeconds{0.5f};
        if (i == last && !isHide)
            if (auto* thing = finderObject.Get()) Events().startRoundAction.Raise(id, thing->GetTransform());
    }
}

// Called by the main cup once it is back home with the thing. Presses stay locked until ParseWay
// has started the last step.
void RoundController::CanShuffle()
{
    CanPress(false);
    StartRoutine(ParseWay());
}

// Turns the tables into moves, one step per pass, and then opens the cups for presses. With two
// steps, iteration goes from 0 to 1 and loops, then to 2 and leaves. The body runs at least once,
// so without tables one step is raised in which no cup moves.
engine::Routine RoundController::ParseWay()
{
    for (;;) {
        // As long as a cup's jump, so each step starts when the one before has landed.
        co_await engine::WaitForSeconds{1.0f};
        PathWayMap map;
        const float height = float(engine::Screen::Height()) / 2.5f;
        for (int cupId = 0; cupId < 3; ++cupId) {
            const float p = desk ? desk->GetPowers(cupId, iteration) : 0.0f;
            // A missing desk also ends up here, which is why desk can be used without a test
            // below.
            if (p == 0) {
                map[cupId] = std::nullopt;
                continue;
            }
            auto places = desk->GetPathWay(float(cupId), iteration);
            PathWay way;
            way.pos = places[0];
            way.posUp = places[1];
            // Only the sign of the table value counts; the size comes from the screen. At a height
            // of 1000 the cup jumps by 400 or -400, so cups trading places arc to opposite sides.
            way.pow = p > 0 ? height : -height;
            way.index = p > 0 ? 0 : 1;
            map[cupId] = way;
        }
        ++iteration;
        if (audioSource && shuffleSound) audioSource->PlayOneShot(shuffleSound);
        Events().shuffleElmnts.Raise(map);
        if (desk && iteration < desk->Steps()) continue;
        break;
    }
    if (_form.endless) {
        CanPress(true);
        StartRoutine(ArmHandSoon());
        co_return;
    }
    // The last step has just begun: the hand rides on the main cup and the cups take presses.
    if (auto* main = MainCup()) {
        if (auto* hand = main->Hand()) {
            hand->GetTransform()->SetPosition(main->GetTransform()->Position());
            // As a child of the main cup the hand follows the jump that is still running.
            hand->GetTransform()->SetParent(main->GetTransform(), true);
            hand->StartCount();
        } else {
            engine::Log::Warning("[RoundController] no active hint hand in the scene; the round plays without it");
        }
    }
    CanPress(true);
}

void RoundController::CanPress(bool pressable)
{
    for (auto& cup : cups)
        if (cup && cup->canvasGroup) cup->canvasGroup->SetInteractable(pressable);
}

void RoundController::OnObjectFind()
{
    if (auto* scenario = parent.Get()) scenario->OnRoundCompleate(id);
}

void RoundController::FinishRound() { StartRoutine(ShowCupsAndObject(true)); }

// --- the play ---------------------------------------------------------------------------------

engine::AudioClipPtr CupShuffleScenario::Clip(const std::vector<engine::AudioClipPtr>& clips, int index,
                                              const char* list) const
{
    // A bad index gives a null clip and a log line. PlayAudio plays nothing for null and carries
    // on with its follow-up, so a missing voice does not stop the game.
    if (index >= 0 && index < int(clips.size())) return clips[std::size_t(index)];
    engine::Log::Warning(std::string("[CupShuffleScenario] no clip ") + std::to_string(index) + " in " + list);
    return nullptr;
}

void CupShuffleScenario::Start()
{
    if (form.endless) {
        if (!roundBlueprint) engine::Log::Warning("[CupShuffleScenario] the scene has no round template");
        if (!desk) engine::Log::Warning("[CupShuffleScenario] the scene has no step tables");
        if (_introsAudio.empty() || _tasksAudio.empty() || _outrosAudio.empty())
            engine::Log::Warning("[CupShuffleScenario] an intro, task or outro clip is missing; it stays silent");
        if (auto* blueprint = roundBlueprint.Get()) {
            if (blueprint->sprites.size() < blueprint->cups.size() || blueprint->poses.size() < blueprint->cups.size())
                engine::Log::Warning("[CupShuffleScenario] the round template has fewer pictures or places than cups");
        }
        StartRoutine(StartRound());
        _buttonPress.Subscribe();
        _repeatPress.Subscribe();
        return;
    }
    const int n = int(rounds.size());
    if (n == 0) {
        engine::Log::Warning("[CupShuffleScenario] the scene has no round");
        return;
    }
    for (int r = 0; r < n; ++r)
        if (!rounds[std::size_t(r)]) engine::Log::Warning("[CupShuffleScenario] round " + std::to_string(r) + " is missing");
        else rounds[std::size_t(r)]->Check(r);
    auto shortList = [n](const std::vector<engine::AudioClipPtr>& clips, const char* list) {
        if (int(clips.size()) < n)
            engine::Log::Warning(std::string("[CupShuffleScenario] ") + std::to_string(clips.size()) + " " + list +
                                 " for " + std::to_string(n) + " rounds; the missing ones stay silent");
    };
    shortList(_introsAudio, "intros");
    shortList(_tasksAudio, "tasks");
    shortList(_outrosAudio, "outros");
    StartRoutine(StartRound());
    _buttonPress.Subscribe();
}

void CupShuffleScenario::StopListening()
{
    _buttonPress.Unsubscribe();
}

void CupShuffleScenario::StopRep()
{
    _repeatPress.Unsubscribe();
}

void CupShuffleScenario::PlayRep()
{
    // Taken off first so that another press does not start a second replay; the subscription is
    // then handed to the replay routine.
    StopRep();
    StartRoutine(LantorixKit::CatchingScene::ReplayOnPress(_repeatPress, _audioSource1, repAudio));
}

void CupShuffleScenario::StartHelper()
{
    auto* hand = helper.Get();
    auto* r = round.Get();
    if (!hand || !r) {
        if (!hand) engine::Log::Warning("[CupShuffleScenario] no hint hand; the round plays without it");
        return;
    }
    for (auto& cup : r->cups)
        if (cup && cup->isMainCup) hand->GetTransform()->SetPosition(cup->GetTransform()->Position());
    hand->StartCount();
}

engine::Routine CupShuffleScenario::StartEndlessRound()
{
    auto* blueprint = roundBlueprint.Get();
    if (!blueprint) co_return;
    // A new copy for each round keeps the template unmarked and its step counter untouched.
    auto* copy = engine::Instantiate(blueprint->GetSceneObject(), roundParent.Get(), false);
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    copy->SetActive(true);
    round = copy->GetComponent<RoundController>();
    auto intro = Clip(_introsAudio, 0, "intros");
    auto task = Clip(_tasksAudio, 0, "tasks");
    engine::Ref<CupShuffleScenario> self = this;
    StartRoutine(PlayAudio(intro, [self, task] { return self->PlayAudio(task, nullptr, true); }, true));
    // The number 0 is fixed here, so the template must carry the id 0; otherwise the round refuses
    // to start.
    if (auto* r = round.Get()) r->StartRound(0, this, desk.Get());
    // The two voices play one after the other in their own routine while this one counts their
    // lengths: 2 and 3 seconds bring the repeat button after 5.
    co_await engine::WaitForSeconds{engine::ClipSeconds(intro) + engine::ClipSeconds(task)};
    GameEventManager::TriggerShowButtonRepetition();
}

engine::Routine CupShuffleScenario::StartRound()
{
    if (form.endless) {
        co_await StartEndlessRound();
        co_return;
    }
    const int r = roundIteration;
    // This local hides the member of the same name, which this method leaves unset in the form
    // with a fixed list.
    auto* round = r < int(rounds.size()) ? rounds[std::size_t(r)].Get() : nullptr;
    if (!round) {
        engine::Log::Warning("[CupShuffleScenario] no round " + std::to_string(r) + " to start");
        co_return;
    }
    round->GetSceneObject()->SetActive(true);
    auto intro = Clip(_introsAudio, r, "intros");
    auto task = Clip(_tasksAudio, r, "tasks");
    engine::Ref<CupShuffleScenario> self = this;
    StartRoutine(PlayAudio(intro, [self, task] { return self->PlayAudio(task, nullptr, true); }, true));
    round->StartRound(r, this);
    co_await engine::WaitForSeconds{engine::ClipSeconds(intro) + engine::ClipSeconds(task)};
    GameEventManager::TriggerShowButtonRepetition();
}

// Shows the megaphone while a clip plays, then runs the follow-up, which is how intro leads to
// task and outro to the next round. Except in the endless form the repeat button stays hidden at
// the end, and callers that want it show it themselves.
engine::Routine CupShuffleScenario::PlayAudio(engine::AudioClipPtr clip, std::function<engine::Routine()> next, bool wait)
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    if (auto* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
    // Waits until the source is silent, checking each frame that it still exists. With a null clip
    // on a silent source the loop ends at once.
    if (wait)
        while (_audioSource && _audioSource->IsPlaying()) co_yield nullptr;
    GameEventManager::TriggerHideIconMegafone();
    if (form.endless) GameEventManager::TriggerShowButtonRepetition();
    if (next) co_await next();
}

void CupShuffleScenario::OnRoundCompleate(int roundId)
{
    engine::Ref<CupShuffleScenario> self = this;
    if (form.endless) {
        if (auto* hand = helper.Get()) hand->DontNeedShowHelp();
        StartRoutine(PlayAudio(Clip(_outrosAudio, 0, "outros"), [self] { return self->FinishRoundAndPreparenext(); }, true));
        return;
    }
    // Advanced before the outro starts: FinishRoundAndPreparenext closes the round at
    // roundIteration - 1 and StartRound opens the one at roundIteration.
    roundIteration = roundId + 1;
    if (roundId + 1 < int(rounds.size())) {
        // After round r the outro at r + 1 plays.
        StartRoutine(PlayAudio(Clip(_outrosAudio, roundId + 1, "outros"),
                               [self] { return self->FinishRoundAndPreparenext(); }, true));
    } else {
        StartRoutine(PlayAudio(Clip(_outrosAudio, roundId, "outros"), [self] { return self->FinishGame(); }, true));
        StopListening();
    }
}

engine::Routine CupShuffleScenario::FinishRoundAndPreparenext()
{
    if (form.endless) {
        if (auto* hand = helper.Get()) hand->DontNeedShowHelp();
        if (auto* done = round.Get()) {
            // Switching the copy off hides it at once, and its cups leave the round's signals
            // through OnDisable.
            done->GetSceneObject()->SetActive(false);
            engine::Object::Destroy(done->GetSceneObject());
        }
        round = nullptr;
    } else if (auto* done = rounds[std::size_t(roundIteration - 1)].Get()) {
        done->GetSceneObject()->SetActive(false);
    }
    // The finished round is already off when the screen darkens; the next one starts after both
    // fades, 1.6 seconds later, or right away without a black screen.
    if (blackScreen) {
        auto in = engine::DOFade(blackScreen, 1.0f, 0.8f);
        co_await in.WaitForCompletion();
        auto out = engine::DOFade(blackScreen, 0.0f, 0.8f);
        co_await out.WaitForCompletion();
    }
    StartRoutine(StartRound());
}

engine::Routine CupShuffleScenario::FinishGame()
{
    auto* last = rounds.empty() ? nullptr : rounds.back().Get();
    if (last) {
        if (auto* group = last->GetSceneObject()->GetComponent<engine::CanvasGroup>()) {
            auto fade = engine::DOFade(group, 0.0f, 0.5f);
            co_await fade.WaitForCompletion();
        }
        // Read again after the wait, because the round may have gone during the fade.
        if ((last = rounds.back().Get())) last->GetSceneObject()->SetActive(false);
    }
    GameEventManager::TriggerFinish();
}

void CupShuffleScenario::ShowButton()
{
    // With the fixed list, a request during a running voice is dropped; the endless form starts
    // the task voice regardless.
    if (!form.endless && _audioSource && _audioSource->IsPlaying()) return;
    StartRoutine(ShowButtonRepetition());
}

engine::Routine CupShuffleScenario::ShowButtonRepetition()
{
    // The endless form has one task clip for all its rounds, at index 0.
    auto task = Clip(_tasksAudio, form.endless ? 0 : roundIteration, "tasks");
    StartRoutine(PlayAudio(task, nullptr, true));
    co_await engine::WaitForSeconds{engine::ClipSeconds(task)};
    GameEventManager::TriggerShowButtonRepetition();
}

void CupShuffleScenario::HideButtonRepetition()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
}

} // namespace GameContents::CupShuffle
