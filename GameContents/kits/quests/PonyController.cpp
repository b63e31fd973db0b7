/*
 * Moves the pony through the quest as a chain of tweens, each starting the next step on
 * completion. The game start walks it in and opens the first station. A station finish then leads
 * through `PonyMove` and `ScrollMove` to `CheckQuest`, where the arrival counter decides which
 * channels are raised. Walks from the profile's table run inside stations and can join that chain
 * at `ScrollMove`, and the task finish channel sends the pony to the bed.
 */
#include "GameContents/kits/quests/PonyController.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>

namespace GameContents::Quests {

void PonyController::TakeSources()
{
    if (auto* p = pony.Get()) {
        audioSource = p->GetSceneObject()->GetComponent<engine::AudioSource>();
        // A pony without children leaves `slow` as it was; `GameStart` then falls back to the
        // pony's own source if `slow` is empty.
        if (p->ChildCount() > 0) slow = p->GetChild(0)->GetSceneObject()->GetComponent<engine::AudioSource>();
    }
}

void PonyController::OnEnable()
{
    // The stations' form takes the sources afresh at each enabling, the bridges' form once in
    // `Start`.
    if (_profile->pony == PonyForm::Stations) TakeSources();
    WiredPiece::OnEnable();
}

void PonyController::Start()
{
    if (_profile->pony == PonyForm::Bridges) TakeSources();
}

void PonyController::Wire(bool on)
{
    const auto& c = _profile->channels;
    Listen(c.OnGameStart, this, &PonyController::GameStart, on);
    Listen(c.OnQuestFirstFinish, this, &PonyController::PonyMove, on);
    // With bridges the second and third finish start no walk here; the profile's inner walks can
    // carry the pony on through their `ScrollMove` arrival.
    if (_profile->pony == PonyForm::Stations) {
        Listen(c.OnQuestSecondFinish, this, &PonyController::PonyMove, on);
        Listen(c.OnQuestThirdFinish, this, &PonyController::PonyMove, on);
    }
    if (_profile->fourArrivals) Listen(c.OnQuestFourthFinish, this, &PonyController::PonyMove, on);
    using Walk = void (PonyController::*)(engine::Transform*);
    using Plain = void (PonyController::*)();
    // A listener receives no row number, so each row has its own instantiation with the index
    // built in. Rows past the fourth are not wired; a longer table needs more entries in both
    // arrays.
    static constexpr Walk holes[] = {&PonyController::WalkOnHole<0>, &PonyController::WalkOnHole<1>,
                                     &PonyController::WalkOnHole<2>, &PonyController::WalkOnHole<3>};
    static constexpr Plain plains[] = {&PonyController::WalkOn<0>, &PonyController::WalkOn<1>,
                                       &PonyController::WalkOn<2>, &PonyController::WalkOn<3>};
    const auto& walks = _profile->innerWalks;
    for (size_t i = 0; i < walks.size() && i < std::size(holes); ++i) {
        Listen(walks[i].hole, this, holes[i], on);
        Listen(walks[i].channel, this, plains[i], on);
    }
    Listen(c.OnTaskFinish, this, &PonyController::Final, on);
}

void PonyController::InnerWalk(int index)
{
    if (index < 0 || size_t(index) >= _profile->innerWalks.size()) return;
    const auto walk = _profile->innerWalks[size_t(index)];
    if (auto* s = slow.Get()) s->Play();
    SetAnimation(walkAnimation, true);
    auto* p = pony.Get();
    if (!p) return;
    // Stop 0 goes to `quest2Hole1Pos`, any other value to `quest2Hole2Pos`. The arrival is
    // captured by value because the local `walk` is gone when the tween completes.
    engine::DOMoveX(p, walk.stop == 0 ? quest2Hole1Pos : quest2Hole2Pos, walk.seconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(GetSceneObject())
        .OnComplete([this, arrival = walk.arrival] { Arrive(arrival); });
}

void PonyController::Arrive(StopArrival arrival)
{
    const auto& c = _profile->channels;
    switch (arrival) {
    case StopArrival::ReadyQuest22:
        // Here the channels are raised before the idle step, so help starts last; at `Quest33` the
        // idle step, and with it help, comes first.
        if (c.OnHole_2_Quest_2_Start) c.OnHole_2_Quest_2_Start->Invoke();
        if (c.OnPonyStay22) c.OnPonyStay22->Invoke();
        IdleAnimation();
        break;
    case StopArrival::Quest33:
        IdleAnimation();
        if (c.OnPonyStay33) c.OnPonyStay33->Invoke();
        break;
    case StopArrival::ScrollMove: ScrollMove(); break;
    }
}

void PonyController::IdleAnimation()
{
    if (auto* s = slow.Get()) s->Stop();
    SetAnimation(idleAnimation, true);
    // Idling also asks for help, so a caller must not raise `OnHelpStart` a second time.
    if (auto* start = _profile->channels.OnHelpStart) start->Invoke();
}

void PonyController::SetAnimation(const std::string& name, bool loop)
{
    auto* rig = rigVisual.Get();
    // A missing rig or an empty name leaves the current animation running.
    if (!rig || !rig->GetAnimationState() || name.empty()) return;
    rig->GetAnimationState()->SetAnimation(0, name, loop);
}

// Measured afresh for every walk, in the plane.
float PonyController::Distance() const
{
    auto* from = startPos.Get();
    if (!from) return 0;
    const auto a = from->Position();
    const auto b = GetTransform()->Position();
    // Depth is ignored: offsets of 3 in x and 4 in y give 5, whatever z is. The result is never
    // negative.
    return std::hypot(b.x - a.x, b.y - a.y);
}

void PonyController::GameStart()
{
    SetAnimation(walkAnimation, true);
    if (!slow && pony) slow = pony->GetSceneObject()->GetComponent<engine::AudioSource>();
    if (auto* s = slow.Get()) s->Play();
    firstDistance = Distance();
    auto* p = pony.Get();
    if (!p) return;
    // The negated distance is an x to reach, not an offset: a distance of 8 sends the pony to x
    // -8. Without a pony no tween runs, so the first station is not opened from here.
    engine::DOMoveX(p, -firstDistance, kWalkIn).SetLink(GetSceneObject()).OnComplete([this] { QuestFirstStart(); });
}

void PonyController::QuestFirstStart()
{
    if (auto* s = slow.Get()) s->Stop();
    SetAnimation(idleAnimation, true);
    if (auto* channel = _profile->channels.OnQuestFirstStart) channel->Invoke();
}

void PonyController::PonyMove()
{
    if (auto* s = slow.Get()) s->Play();
    SetAnimation(walkAnimation, true);
    firstDistance = Distance();
    auto* p = pony.Get();
    if (!p) return;
    // Despite its name `firstSpeed` is the tween's duration, so a larger value makes a slower
    // walk. A distance of 10 gives the target x 6.5.
    engine::DOMoveX(p, firstDistance - kShortOfScroll, firstSpeed)
        .SetEase(engine::Ease::Linear)
        .SetLink(GetSceneObject()).OnComplete([this] { ScrollMove(); });
}

void PonyController::ScrollMove()
{
    if (auto* s = slow.Get()) s->Stop();
    if (auto* a = audioSource.Get()) a->Play();
    if (auto* channel = _profile->channels.OnScrollMove) channel->Invoke();
    SetAnimation(walkFastAnimation, true);
    // Measured again because `startPos` or this object may have moved since the last walk.
    secondDistanse = Distance();
    auto* p = pony.Get();
    if (!p) return;
    engine::DOMoveX(p, -secondDistanse, secondSpeed).SetLink(GetSceneObject()).OnComplete([this] { CheckQuest(); });
}

void PonyController::CheckQuest()
{
    // The bridges' quest and the four stations ask for help in the idle step instead.
    const bool four = _profile->fourArrivals;
    const bool bridges = _profile->pony == PonyForm::Bridges || four;
    if (bridges) IdleAnimation();
    else SetAnimation(idleAnimation, true);
    if (auto* a = audioSource.Get()) a->Stop();
    // The count goes up before any channel is raised, so the first arrival is case 0 and opens the
    // second station.
    const int n = check++;
    const auto& c = _profile->channels;
    // Null where `IdleAnimation` has already started help above, which keeps it from being raised
    // twice.
    Registration<>* help = bridges ? nullptr : c.OnHelpStart;
    auto raise = [](Registration<>* channel) {
        if (channel) channel->Invoke();
    };
    switch (n) {
    case 0:
        raise(c.OnQuestSecondStart);
        raise(c.OnTaskSecond);
        raise(help);
        break;
    case 1:
        raise(c.OnQuestThirdStart);
        raise(c.OnTaskThird);
        raise(help);
        break;
    case 2:
        if (four) raise(c.OnHelpStop);
        raise(c.OnQuestFourthStart);
        // With three arrivals the third one ends the quest: `OnTaskFinish` is heard by `Final`,
        // whose walk animation follows the idle one set above. With four, this arrival opens the
        // fourth station's first task and the next one ends the quest.
        raise(four ? c.OnTaskFourthOne : c.OnTaskFinish);
        break;
    case 3:
        if (four) raise(c.OnTaskFinish);
        break;
    default: // from the fourth arrival on (the fifth with four stations) the end has run already
        break;
    }
}

void PonyController::Final()
{
    SetAnimation(walkAnimation, true);
    if (auto* s = slow.Get()) s->Play();
    auto* p = pony.Get();
    if (!p) return;
    engine::DOMoveX(p, kBedX, kToBed).SetLink(GetSceneObject()).OnComplete([this] { JumpToBad(); });
}

void PonyController::JumpToBad()
{
    if (auto* s = slow.Get()) s->SetEnabled(false);
    SetAnimation(badAnimation, false);
    // Raised as the unlooped animation is set, without waiting for it to end.
    if (auto* channel = _profile->channels.OnPonySleep) channel->Invoke();
}

} // namespace GameContents::Quests
