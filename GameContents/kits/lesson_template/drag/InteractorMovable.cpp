/*
 * Takes a draggable piece from press to rest: a press selects it, a touch test looks for a target,
 * and the piece then snaps onto it, plays the wrong clip or slides home. The test runs from
 * Update, on release or both, as _snapCheck and _releaseRule decide. _allowSelection,
 * _isBeingHold, _snapped and _lockAutoMatchTest carry the state between these paths, and the end
 * of MoveOnMyPosition opens selection again. Initialize supplies the judge and the settings, and
 * MyBasePosRt the home.
 */
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::LessonTemplate {

// From (0, 0) to (3, 4) the distance is 5, so a speed of 2 gives 2.5; a speed of 0 would divide by
// zero, is read as 0.5 and gives 10.
float InteractableMovableSettings::GetMoveToPosTime(engine::Vector2 posFrom, engine::Vector2 posTo) const
{
    if (_fixedReturnTime) return _moveToPosTime;
    float speed = _moveToPosSpeed;
    if (speed <= 0) {
        engine::Log::Error("InteractableMovableSettings: MoveToPosSpeed must be above 0; using 0.5");
        speed = 0.5f;
    }
    return (posTo - posFrom).Magnitude() / speed;
}

std::span<const engine::EnumName> EnumNames(SnapCheck)
{
    // The array is static because the returned span only points at it and must not outlive it.
    static constexpr engine::EnumName names[] = {
        {SnapCheck::WhileHeld, "WhileHeld"},
        {SnapCheck::Never, "Never"},
        {SnapCheck::EveryFrame, "EveryFrame"},
        {SnapCheck::WhileHeldAnyTarget, "WhileHeldAnyTarget"}};
    return names;
}
std::span<const engine::EnumName> EnumNames(ReleaseRule)
{
    static constexpr engine::EnumName names[] = {{ReleaseRule::RefusedOnlyWrong, "RefusedOnlyWrong"},
                                                 {ReleaseRule::JudgeDecides, "JudgeDecides"},
                                                 {ReleaseRule::SkipDoneTargets, "SkipDoneTargets"},
                                                 {ReleaseRule::WrongOnly, "WrongOnly"},
                                                 {ReleaseRule::HomeUnlessRight, "HomeUnlessRight"}};
    return names;
}
std::span<const engine::EnumName> EnumNames(ReturnEnd)
{
    static constexpr engine::EnumName names[] = {{ReturnEnd::Deselect, "Deselect"},
                                                 {ReturnEnd::DeselectInitial, "DeselectInitial"},
                                                 {ReturnEnd::InitialFirst, "InitialFirst"},
                                                 {ReturnEnd::InitialInstead, "InitialInstead"}};
    return names;
}

// Called from Awake, Initialize and the pointer press, since any of them may need the parts first.
// Only empty handles are filled, so parts assigned beforehand stay.
void InteractorMovable::FindParts()
{
    if (!_myMover) _myMover = GetSceneObject()->GetComponent<ShapeMover>();
    if (!_myChecker) _myChecker = GetSceneObject()->GetComponent<SnapMatchChecker>();
    if (!_myAnimator) _myAnimator = GetSceneObject()->GetComponent<engine::Animator>();
}

void InteractorMovable::Awake()
{
    FindParts();
    RegisterMethod("PlayCorrectAnimFinished", [this] { PlayCorrectAnimFinished(); });
    // This name is how the end of the wrong clip gets back here; without that call the piece would
    // stay where it was dropped.
    RegisterMethod("IncorrectAnimFinished", [this] { IncorrectAnimFinished(); });
}

// The judge and the piece are handed on to the checker and not kept here. A missing checker is
// logged, but the settings are still taken.
void InteractorMovable::Initialize(ICheckable* c, ISnapMatchComparer* snapMatchChecker,
                                   std::shared_ptr<InteractableMovableSettings> se)
{
    FindParts();
    if (_myChecker) _myChecker->Initialize(snapMatchChecker, c);
    else engine::Log::Error("InteractorMovable: " + GetSceneObject()->Name() + " has no SnapMatchChecker");
    Se = std::move(se);
}

const InteractableMovableSettings& InteractorMovable::Settings() const
{
    static const InteractableMovableSettings defaults;
    if (Se) return *Se;
    engine::Log::Error("InteractorMovable: no settings given; using the defaults");
    return defaults;
}

// With no home set the piece's own position is the answer, so a move home covers no distance but
// still runs to its end and raises its events.
engine::Vector2 InteractorMovable::HomePosition() const
{
    if (!MyBasePosRt) {
        auto p = GetTransform()->Position();
        engine::Log::Error("InteractorMovable: " + GetSceneObject()->Name() + " has no home set");
        return {p.x, p.y};
    }
    auto p = MyBasePosRt->Position();
    return {p.x, p.y};
}

// Listeners of the plain event run before those of the carried one, which also learn which piece
// raised it.
void InteractorMovable::RaiseBoth(engine::Event<>& plain, engine::Event<InteractorMovable*>& carried)
{
    plain.Raise();
    carried.Raise(this);
}

void InteractorMovable::RaiseBoth(engine::Event<ICheckableAgainst*, bool>& plain,
                                  engine::Event<InteractorMovable*, ICheckableAgainst*, bool>& carried,
                                  ICheckableAgainst* target, bool isCorrect)
{
    plain.Raise(target, isCorrect);
    carried.Raise(this, target, isCorrect);
}

void InteractorMovable::OnPointerDown()
{
    bool accepted = _interactable && _allowSelection;
    // Without _holdOnlyWhenDragStarts even a refused press counts as holding, and that is enough
    // for the held tests in Update to run.
    if (!_holdOnlyWhenDragStarts || accepted) _isBeingHold = true;
    if (!accepted) return;
    if (_myMover) _myMover->SetAllowMovement(true);
    Select();
}

void InteractorMovable::Select()
{
    RaiseBoth(OnSelect, Carried.OnSelect);
    GetTransform()->SetAsLastSibling();
    if (_myMover) _myMover->SetAllowMovement(true);
    if (_selectForbidsHints)
        if (auto* hints = HintsManager::Inst()) hints->SetShowAllowedIfReady(false);
}

// Selection opens after the listeners have run, so they still see the old flag, and a value they
// give it is overwritten.
void InteractorMovable::Deselect()
{
    RaiseBoth(OnDeselect, Carried.OnDeselect);
    _allowSelection = true;
}

// EveryFrame needs no finger on the piece, while the two held modes do. In each of them _snapped
// ends the testing, so one landing is not reported frame after frame.
void InteractorMovable::Update()
{
    bool check = false;
    switch (_snapCheck) {
    case SnapCheck::WhileHeld:
    case SnapCheck::WhileHeldAnyTarget: check = !_snapped && _isBeingHold; break;
    case SnapCheck::EveryFrame: check = !_snapped && !AutoMatchTestLocked(); break;
    case SnapCheck::Never: break;
    }
    if (check) TrySnapWithoutRelease();
}

void InteractorMovable::TrySnapWithoutRelease()
{
    if (!_myChecker) return;
    bool on = false, correct = false;
    ICheckableAgainst* target = nullptr;
    _myChecker->CheckTouchingObjects(on, correct, target);
    // A wrong target counts only under WhileHeldAnyTarget; in the other modes the piece can be
    // dragged across wrong targets and the test simply runs again next frame.
    if (!on || (!correct && _snapCheck != SnapCheck::WhileHeldAnyTarget)) return;
    _snapped = true;
    _snappedRight = correct;
    _lockAutoMatchTest = true;
    // The card-flip copy lets the finger keep a piece it snaps until the lift; one it snaps
    // without a finger on it is not to be picked up from its place again.
    if (_snapCheck == SnapCheck::EveryFrame && !(_locksAutoMatchTest && _isBeingHold)) {
        _isBeingHold = false;
        _allowSelection = false;
    }
    // Movement is stopped before Snap starts its tween, so that the finger and the tween do not
    // both drive the piece.
    if (_myMover) _myMover->SetAllowMovement(false);
    Snap(correct, target);
}

// Ends the hold, then lets _releaseRule settle where the piece goes. The first returns leave the
// flags untouched; past them selection is closed, and it opens again only if the piece goes home
// or something else calls Deselect. A piece that lands right is therefore not picked up again.
void InteractorMovable::OnPointerRelease()
{
    if (!_allowSelection) return;
    if (_releaseNeedsInteractable && !_interactable) return;
    // In this mode the snap has already cleared the hold and closed selection, so the lift has
    // nothing left to do.
    if (_snapCheck == SnapCheck::EveryFrame && _snapped && !_locksAutoMatchTest) return;
    _lockAutoMatchTest = true;
    _isBeingHold = false;
    if (_myMover) _myMover->SetAllowMovement(false);
    _allowSelection = false;
    // Snapped by the every-frame test while still held: the lift only lets go of it.
    if (_snapCheck == SnapCheck::EveryFrame && _snapped) return;
    if (_releaseRule == ReleaseRule::SkipDoneTargets && _snapped) return;

    bool on = false, correct = false;
    ICheckableAgainst* target = nullptr;
    if (_myChecker) _myChecker->CheckTouchingObjects(on, correct, target);
    // Off every target the piece goes home under any rule, so the cases below can count on a
    // target having been touched.
    if (!on) {
        MoveOnMyPosition();
        return;
    }
    switch (_releaseRule) {
    case ReleaseRule::HomeUnlessRight:
        // A right target the held test has not snapped onto yet sends the piece home as well.
        if (!correct || !_snappedRight) MoveOnMyPosition();
        return;
    case ReleaseRule::RefusedOnlyWrong:
        if (!correct) Snap(false, target);
        else if (!_snapped) {
            _snapped = true;
            Snap(true, target);
        }
        return;
    // Here a release never lands a piece: a right target that the held test has not taken yet
    // sends it home, and only a wrong one goes through Snap.
    case ReleaseRule::WrongOnly:
        if (!correct) Snap(false, target);
        else if (!_snapped) MoveOnMyPosition();
        return;
    case ReleaseRule::SkipDoneTargets:
        // A target that sends pieces home is settled before the verdict is looked at, so even a
        // matching piece returns; otherwise the verdict decides, as under JudgeDecides.
        if (target->SendsPiecesHome()) {
            MoveOnMyPosition();
            return;
        }
        [[fallthrough]];
    case ReleaseRule::JudgeDecides:
        // A wrong verdict leaves _snapped alone, so the piece can be tried again once it is home.
        if (correct) _snapped = true;
        Snap(correct, target);
        return;
    }
}

// The mover hears of the press before OnPointerDown allows movement. OnPointerUp goes the other
// way round: the drop is judged first and the mover released last.
void InteractorMovable::OnPointerDown(engine::PointerEventData& eventData)
{
    FindParts();
    if (auto* mover = _myMover.Get()) mover->PointerPressed(eventData);
    OnPointerDown();
}

void InteractorMovable::OnPointerUp(engine::PointerEventData&)
{
    OnPointerRelease();
    if (auto* mover = _myMover.Get()) mover->PointerReleased();
}

// A wrong snap raises begin and end at once and then plays the clip, which leads home. A right one
// raises the end only when the tween has landed, and with HasNoAutoSnap it raises just the begin
// and leaves the piece in place.
void InteractorMovable::Snap(bool isCorrect, ICheckableAgainst* c)
{
    RaiseBoth(OnBeginSnap, Carried.OnBeginSnap, c, isCorrect);
    if (!isCorrect) {
        RaiseBoth(OnEndSnap, Carried.OnEndSnap, c, false);
        PlayIncorrectAnim();
        return;
    }
    if (HasNoAutoSnap) return;
    auto to = c->SnapPosition();
    if (_snapToTargetObject)
        if (auto* obj = c->MySceneObject()) {
            const auto p = obj->GetTransform()->Position();
            to = {p.x, p.y};
        }
    engine::Ref<InteractorMovable> self = this;
    // The interface pointer cannot tell whether its object still exists, so the target is held
    // through a component handle and cast back at the end. A target that is no component is
    // reported as null too.
    engine::Ref<engine::Component> target = dynamic_cast<engine::Component*>(c);
    const auto& se = Settings();
    // The snap brings the piece to z 0, whereas both moves home keep the z it has.
    engine::DOMove(GetTransform(), {to.x, to.y, 0}, se.SnapTime()).SetEase(se.SnapEase()).OnComplete([self, target] {
        if (!self) return;
        // A target gone before the end of the move is reported as none.
        self->RaiseBoth(self->OnEndSnap, self->Carried.OnEndSnap, dynamic_cast<ICheckableAgainst*>(target.Get()), true);
    });
}

// The settings' controller is only a fallback: one already on the animator stays, and so do its
// clips.
void InteractorMovable::CheckSetAnimatorController()
{
    if (!_myAnimator) return;
    if (!_myAnimator->GetRuntimeAnimatorController()) {
        _myAnimator->SetRuntimeAnimatorController(Settings().IncorrectAnimContr());
        _myAnimator->SetEnabled(true);
    }
}

void InteractorMovable::PlayCorrectAnim()
{
    if (!_myAnimator) {
        engine::Log::Error("InteractorMovable: " + GetSceneObject()->Name() + " has no animator");
        return;
    }
    CheckSetAnimatorController();
    _myAnimator->SetEnabled(true);
    _myAnimator->Play("shapeCorrect");
}

// A controller on the animator or one in the settings will do. With neither, the piece goes
// straight home, so selection still opens again.
void InteractorMovable::PlayIncorrectAnim()
{
    if (!_myAnimator || (!_myAnimator->GetRuntimeAnimatorController() && !Settings().IncorrectAnimContr())) {
        // Without the clip and its end event nothing would ever send the piece home.
        engine::Log::Error("InteractorMovable: " + GetSceneObject()->Name() + " has no wrong-drop clip; returning home");
        MoveOnMyPosition();
        return;
    }
    CheckSetAnimatorController();
    _myAnimator->SetEnabled(true);
    _myAnimator->Play("shapeIncorrect");
}

void InteractorMovable::PlayCorrectAnimFinished()
{
    if (_myAnimator) _myAnimator->SetEnabled(false);
}

void InteractorMovable::IncorrectAnimFinished()
{
    // The animator goes off before the slide starts, so that clip and tween do not work on the
    // piece together; both play methods switch it on again.
    if (_myAnimator) _myAnimator->SetEnabled(false);
    MoveOnMyPosition();
}

// Slides the piece home at the settings' speed with selection closed all the way; each ending
// below calls Deselect, which opens it. If the piece is destroyed on the way, no ending runs.
void InteractorMovable::MoveOnMyPosition()
{
    RaiseBoth(OnBeginMoveToInitialPosition, Carried.OnBeginMoveToInitialPosition);
    _allowSelection = false;
    auto p = GetTransform()->Position();
    auto home = HomePosition();
    const auto& se = Settings();
    float time = se.GetMoveToPosTime({p.x, p.y}, home);
    engine::Ref<InteractorMovable> self = this;
    engine::DOMove(GetTransform(), {home.x, home.y, p.z}, time).SetEase(se.MoveToPosEase()).OnComplete([self] {
        if (!self) return;
        self->_lockAutoMatchTest = false;
        // The order matters to listeners: under InitialFirst they hear OnMovedToInitialPosition
        // while selection is still closed, under the other endings that raise it after Deselect
        // has opened it.
        switch (self->_returnEnd) {
        case ReturnEnd::Deselect:
            self->Deselect();
            self->RaiseBoth(self->OnMovedToPosition, self->Carried.OnMovedToPosition);
            break;
        case ReturnEnd::DeselectInitial:
            self->Deselect();
            self->RaiseBoth(self->OnMovedToPosition, self->Carried.OnMovedToPosition);
            self->RaiseBoth(self->OnMovedToInitialPosition, self->Carried.OnMovedToInitialPosition);
            break;
        case ReturnEnd::InitialFirst:
            self->RaiseBoth(self->OnMovedToInitialPosition, self->Carried.OnMovedToInitialPosition);
            self->Deselect();
            self->RaiseBoth(self->OnMovedToPosition, self->Carried.OnMovedToPosition);
            break;
        case ReturnEnd::InitialInstead:
            self->Deselect();
            self->RaiseBoth(self->OnMovedToInitialPosition, self->Carried.OnMovedToInitialPosition);
            break;
        }
    });
}

// Unlike MoveOnMyPosition, this takes a set time whatever the distance, leaves _allowSelection
// alone and does not raise OnDeselect or OnMovedToPosition. The caller's callback runs last, and
// not at all if the piece is gone by then.
void InteractorMovable::MoveOnMyInitialPosition(Callback callback)
{
    RaiseBoth(OnBeginMoveToInitialPosition, Carried.OnBeginMoveToInitialPosition);
    auto p = GetTransform()->Position();
    auto home = HomePosition();
    const auto& se = Settings();
    engine::Ref<InteractorMovable> self = this;
    engine::DOMove(GetTransform(), {home.x, home.y, p.z}, se.InitialPositionTime())
        .SetEase(se.InitialPosEase())
        .OnComplete([self, callback] {
            if (!self) return;
            self->_lockAutoMatchTest = false;
            if (self->_returnEnd == ReturnEnd::InitialFirst) self->RaiseBoth(self->OnMovedToInitialPosition, self->Carried.OnMovedToInitialPosition);
            if (callback) callback();
        });
}

} // namespace GameContents::LessonTemplate
