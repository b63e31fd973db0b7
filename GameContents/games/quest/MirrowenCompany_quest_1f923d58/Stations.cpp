/*
 * Runs three press stations, a draggable brick and the drop targets, which signal each other
 * through the static channels in Events. Wire ties a station's turn to a channel, and Open then
 * lets its canvas group take touches. Presses play animations, and the last one leads, through
 * tweens and calls delayed by method name, to the obstacle's ride and the station's finish
 * channel. Station 3 frees the brick through OnTaskThirdTwo, and the brick answers with
 * OnBrickFree, which leads back to Finish. The `_done` flag keeps a station from finishing twice
 * when several routes or delayed calls reach it.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_1f923d58/Stations.h"

#include "GameContents/games/quest/MirrowenCompany_quest_1f923d58/Events.h"

#include "GameContents/kits/quests/StationParts.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::MirrowenCompany_quest_1f923d58 {

using Quests::Animate;
using Quests::Listen;
using Quests::PlayOnce;


// --- station 1

FirstQuest::FirstQuest()
{
    // Invoke looks the method up by this string, so the two must match; "SoundCool" is registered
    // by the base constructor.
    RegisterMethod("MoveDown", [this] { MoveDown(); });
}

void FirstQuest::Wire(bool on)
{
    Listen(&Events::OnTaskFirst, this, &FirstQuest::Open, on);
    Listen(&Events::OnHoleTrack, this, &FirstQuest::Garage, on);
}

void FirstQuest::OnPointerClick(engine::PointerEventData&)
{
    Events::OnHelpStop.Invoke();
    // Closed before anything else, so touches during the key animation are not counted;
    // PressedAgain opens the station again.
    SetPresses(false);
    // From 3, the first two presses lower tap to 2 and then 1; the third finds 1 and starts the
    // ride, leaving presses closed.
    if (tap >= 2) {
        --tap;
        PlayOnce(audioSource, touch);
        Quests::AnimateThen<PressStation>(this, rigVisual, keyAnimation, &PressStation::PressedAgain);
        Events::OnHelpDragUp.Invoke();
        Events::OnHelpStart.Invoke();
        return;
    }
    Events::OnHelpStop.Invoke();
    PlayOnce(audioSource, touch);
    Animate(rigVisual, 0, keyAnimation, false);
    Invoke("MoveDown", kRideDelay);
}

// A station finishes once: a second finish would walk the pony past the next station.
void FirstQuest::MoveDown()
{
    if (_done) return;
    _done = true;
    Events::OnQuestFirstFinish.Invoke();
    Events::OnHelpStop.Invoke();
    SetPresses(false);
    Invoke("SoundCool", kCoolDelay);
    Animate(rigVisual, 0, rideAnimation, false);
    PlayOnce(audioSource, mousemove);
    // `distance` is the target x, not an offset, and `speed` is the tween's duration, so a larger
    // value rides slower. The callback captures this station, hence the link to its scene object.
    if (auto* lock = _lock.Get())
        engine::DOMoveX(lock, distance, speed).SetLink(GetSceneObject()).OnComplete([this] { Garage(); });
}

void FirstQuest::Garage()
{
    // Reached from the ride's end and from OnHoleTrack; the target height is absolute, so both
    // lead to the same place.
    if (auto* lock = _lock.Get()) engine::DOMoveY(lock, kGoneY, kDropTime);
}

// --- station 2

SecondQuest::SecondQuest()
{
    RegisterMethod("Ready", [this] { Ready(); });
    RegisterMethod("MoveDown", [this] { MoveDown(); });
}

void SecondQuest::Wire(bool on) { Listen(&Events::OnTaskSecond, this, &SecondQuest::Open, on); }

void SecondQuest::Start()
{
    Animate(rigVisual, 0, idleAnimation, true);
    // Fields does not load canvasGroup for this station, so the nearest one is taken, from its own
    // object upwards. This must come before SetPresses, which acts on that group.
    for (auto* t = GetTransform(); t && !canvasGroup; t = t->Parent())
        canvasGroup = t->GetSceneObject()->GetComponent<engine::CanvasGroup>();
    SetPresses(false);
}

void SecondQuest::OnPointerClick(engine::PointerEventData&)
{
    Events::OnHelpStop.Invoke();
    PlayOnce(audioSource, tuoch);
    SetPresses(false);
    Animate(rigVisual, 0, inAnimation, false);
    // Two steps of 1 s follow each other, Ready and then MoveDown, so the finish comes 2 s after
    // the press.
    Invoke("Ready", kStepTime);
}

void SecondQuest::Ready()
{
    Animate(rigVisual, 0, outAnimation, false);
    Invoke("MoveDown", kStepTime);
}

void SecondQuest::MoveDown()
{
    if (_done) return;
    _done = true;
    Events::OnQuestSecondFinish.Invoke();
    Invoke("SoundCool", kCoolDelay);
    Animate(rigVisual, 0, outAnimation, true);
    if (auto* lock = _lock.Get())
        engine::DOMoveX(lock, distance, speed).SetLink(GetSceneObject()).OnComplete([this] { Garage(); });
}

void SecondQuest::Garage()
{
    if (auto* lock = _lock.Get()) engine::DOMoveY(lock, FirstQuest::kGoneY, FirstQuest::kDropTime);
}

// --- station 3

ThirdQuest::ThirdQuest()
{
    RegisterMethod("HoleHelecopter", [this] { HoleHelecopter(); });
    RegisterMethod("Finish", [this] { Finish(); });
}

void ThirdQuest::Wire(bool on)
{
    Listen(&Events::OnQuestThirdStart, this, &ThirdQuest::Open, on);
    Listen(&Events::OnHoleSecondDone, this, &ThirdQuest::Finish, on);
    // The brick's route to Finish passes through Brick and its 0.5 s delay, while the second hole
    // calls Finish at once.
    Listen(&Events::OnBrickFree, this, &ThirdQuest::Brick, on);
}

void ThirdQuest::OnPointerClick(engine::PointerEventData&)
{
    SetPresses(false);
    Events::OnHelpStop.Invoke();
    if (tap >= 2) {
        --tap;
        Events::OnHelpClick.Invoke();
        Events::OnHelpStart.Invoke();
        PlayOnce(audioSource, tuoch);
        Quests::AnimateThen<PressStation>(this, rigVisual, keyAnimation, &PressStation::PressedAgain);
        return;
    }
    Events::OnFlyBee.Invoke();
    PlayOnce(audioSource, tuoch);
    Animate(rigVisual, 0, idleAnimation, false);
    MoveDown();
}

void ThirdQuest::MoveDown()
{
    PlayOnce(audioSource, soundFinish);
    if (auto* lock = _lock.Get())
        engine::DOMoveY(lock, distance, speed).SetLink(GetSceneObject()).OnComplete([this] { Fly(); });
}

void ThirdQuest::Fly()
{
    Events::OnHelpStart.Invoke();
    Events::OnHelpDragDownOrange.Invoke();
    // The brick becomes draggable here, a second before the obstacle flies off.
    Events::OnTaskThirdTwo.Invoke();
    PlayOnce(audioSource, soundFinish);
    Invoke("HoleHelecopter", kFlyDelay);
}

void ThirdQuest::HoleHelecopter()
{
    Animate(rigVisual, 2, rideAnimation, false);
    if (auto* lock = _lock.Get()) engine::DOMoveX(lock, kAwayX, kAwayTime);
}

void ThirdQuest::Brick()
{
    PlayOnce(audioSource, brick);
    Invoke("Finish", kBrickDelay);
}

// The brick and the second hole can both finish the station; only the first does.
void ThirdQuest::Finish()
{
    if (_done) return;
    _done = true;
    Invoke("SoundCool", kCoolDelay);
    Events::OnHelpStop.Invoke();
    Events::OnQuestThirdFinish.Invoke();
    Events::OnQuestFourthFinish.Invoke();
}

// --- the brick

void BrickController::Wire(bool on) { Listen(&Events::OnTaskThirdTwo, this, &BrickController::Free, on); }

void BrickController::Start()
{
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
    SetDrags(false);
}

void BrickController::SetDrags(bool on)
{
    if (auto* group = canvasGroup.Get()) group->SetBlocksRaycasts(on);
}

void BrickController::Free()
{
    SetDrags(true);
    // Taken when the brick is freed, not at Start: the left stop, the finish point and the return
    // all count from this world x.
    startPos = GetTransform()->Position().x;
}

void BrickController::OnBeginDrag(engine::PointerEventData&)
{
    Events::OnHelpReset.Invoke();
    PlayOnce(audioSource, touch);
    // Ends a return slide still running from the last drag, which would otherwise keep pulling the
    // brick against the finger.
    engine::DOKill(GetTransform());
}

void BrickController::OnDrag(engine::PointerEventData& eventData)
{
    if (finish) return;
    auto* rect = rectTransform.Get();
    if (!rect) return;
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Checked before the move, so one step may overshoot the left stop; after that the brick stays
    // put until the drag ends. With startPos 2 and stop 1 it freezes at x 1 or less.
    if (rect->Position().x > startPos - stop) {
        auto anchored = rect->AnchoredPosition();
        // The pointer's delta is divided by the canvas scale: 10 at scale 2 moves the brick by 5.
        // A zero scale counts as 1.
        anchored.x += eventData.delta.x / (scale != 0 ? scale : 1.0f);
        rect->SetAnchoredPosition(anchored);
    }
    if (GetTransform()->Position().x >= startPos + finishPoint) {
        SetDrags(false);
        Events::OnBrickFree.Invoke();
        engine::DOMoveX(GetTransform(), ThirdQuest::kAwayX, ThirdQuest::kAwayTime);
        // From here OnDrag and OnEndDrag return early, so no return slide starts against the slide
        // away.
        finish = true;
    }
}

void BrickController::OnEndDrag(engine::PointerEventData&)
{
    if (finish) return;
    MoveDown();
    Events::OnHelpDragDownOrange.Invoke();
}

void BrickController::MoveDown() { engine::DOMoveX(GetTransform(), startPos, kBackTime); }

// --- drop targets

void HoleController::Take(engine::PointerEventData& eventData)
{
    // The piece is snapped before the report, so listeners find it already in the hole.
    Quests::SnapDragged(eventData, GetTransform());
    Events::OnHoleFirstDone.Invoke();
    Events::OnQuestSecondFinish.Invoke();
}

void HoleTwoController::Take(engine::PointerEventData& eventData)
{
    Quests::SnapDragged(eventData, GetTransform());
    Events::OnHoleSecondDone.Invoke();
    Events::OnQuestFourthFinish.Invoke();
}

} // namespace GameContents::MirrowenCompany_quest_1f923d58
