/*
 * Runs a game in which an incomplete picture slides in and the player drags the matching part onto
 * it. StartGame lays out the parts and brings the first picture, whose arrival opens the parts for
 * presses. A part near the snap area asks the game for a match; a match shows the completed
 * picture and leads to the next round or the end. The steps are chained by tweens and routines
 * that outlast single calls, so they hold Refs and look up the game, layout and managers again
 * when they run.
 */
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_0b1a6174/ShapesGame.h"

#include "GameContents/kits/flash_cards_base/RepetitionPress.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::QuillonCompany_flash_cards_0b1a6174 {

using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

namespace {
// Drops the depth of the world position. A missing transform gives the origin, which a caller
// can't tell from a real place at (0, 0).
engine::Vector2 PlanarOf(const engine::Transform* t)
{
    if (!t) return {0, 0};
    const auto p = t->Position();
    return {p.x, p.y};
}
void PlayThroughManager(const engine::AudioClipPtr& clip)
{
    if (auto* manager = LessonTemplate::SoundManager::instance()) manager->PlaySound(clip);
}
// Resets as well as pauses, so the wait for a hint starts over when the timer is next released.
void PauseHintsFromZero()
{
    if (auto* hints = HintsManager::Inst()) {
        hints->ResetHintTimer();
        hints->PauseHintTimer();
    }
}
// Null in a scene without the settings; callers then fall back to a time of zero or leave the
// effect out.
const ShapeMovableSettings* PartSettings() { return ShapeMovableSettings::Inst(); }
} // namespace

// --- Layout ---

engine::Vector2 Layout::GetMainPos() const { return PlanarOf(_mainRt.Get()); }
engine::Vector2 Layout::GetMainInstPos() const { return PlanarOf(_mainInstRt.Get()); }
engine::Vector2 Layout::GetMainHidePos() const { return PlanarOf(_hideRtInst.Get()); }
engine::Vector2 Layout::GetCompleteShapePos() const { return PlanarOf(_completeShapeRt.Get()); }

// Leaves out places that are switched off, so positions here don't share their index with
// _partsRts: with four places and the second one off, entry 1 is the third place.
std::vector<engine::Vector2> Layout::GetMovablePositions() const
{
    std::vector<engine::Vector2> positions;
    for (const auto& rt : _partsRts)
        if (rt && rt->GetSceneObject()->ActiveSelf()) positions.push_back(PlanarOf(rt.Get()));
    return positions;
}

// The index counts all places, switched off or not. An index out of range and an empty place both
// give null.
engine::RectTransform* Layout::GetMovablePositionerRt(int index) const
{
    if (index < 0 || index >= int(_partsRts.size())) return nullptr;
    return _partsRts[std::size_t(index)].Get();
}

// Switches a place off but keeps its entry, so the indexes of the others stay valid. A rect that
// is not in the row is left alone.
void Layout::DisableMovablePositionerRt(engine::RectTransform* rt)
{
    if (!rt) return;
    for (auto& place : _partsRts)
        if (place.Get() == rt) {
            rt->GetSceneObject()->SetActive(false);
            return;
        }
}

// Answers only for a list of exactly one filled place; with none or several, the parts start from
// the origin.
engine::Vector2 Layout::GetMovableCentralInstPosition() const
{
    if (_partInstRts.size() == 1 && _partInstRts[0]) return PlanarOf(_partInstRts[0].Get());
    return {0, 0};
}

// --- ShapeStill ---

void ShapeStill::SetOnPlace(engine::Vector2 position)
{
    auto* settings = ShapeStillSettings::Inst();
    const float time = settings ? settings->MoveToPositionTime() : 0.0f;
    const auto ease = settings ? settings->MoveToPosEase() : engine::Ease::Unset;
    // This completion is what reports the arrival to the game; until then the parts take no
    // presses and the slot stays hidden. Without settings the move takes no time.
    engine::DOMove(GetTransform(), {position.x, position.y, 0}, time).SetEase(ease).OnComplete([] {
        if (auto* game = ShapesGame::Inst()) game->MainShapeJustReached();
    });
}

void ShapeStill::Hide(engine::Vector2) { engine::Object::Destroy(GetSceneObject()); }

// --- ShapeMovableVisual ---

void ShapeMovableVisual::Awake()
{
    if (!_myAnimator) _myAnimator = GetComponent<engine::Animator>();
    // The refusal clip's end event finds the method by this name, so the string must match the one
    // in the clip.
    RegisterMethod("IncorrectAnimFinished", [this] { IncorrectAnimFinished(); });
}

// The resting size is read once. ShowSelect scales from it and not from the current size, so
// presses in quick succession don't add up.
void ShapeMovableVisual::Start() { _normalScale = GetTransform()->LocalScale(); }

void ShapeMovableVisual::ShowSelect()
{
    const auto* settings = PartSettings();
    if (!settings) return;
    // An earlier zoom is stopped first, or two sequences would pull at the same scale.
    if (_selectShowSequence.IsActive()) _selectShowSequence.Kill();
    auto* t = GetTransform();
    _selectShowSequence = engine::Tweens::Sequence();
    // With a zoom factor of 1.2 and a one-way time of 0.1, the part grows to 1.2 times its resting
    // size and shrinks back, 0.2 seconds in all.
    _selectShowSequence.Append(engine::DOScale(t, _normalScale * settings->SelectZoomPerc(), settings->SelectZoomOneWayTime()));
    _selectShowSequence.Append(engine::DOScale(t, _normalScale, settings->SelectZoomOneWayTime()));
    // Ties the sequence to the part, which may be destroyed while it runs.
    _selectShowSequence.SetLink(GetSceneObject());
}

// Plays the refusal and hands control back through the callback: at once when there is no animator
// to play it, otherwise when the clip's end event calls IncorrectAnimFinished.
void ShapeMovableVisual::ShowIncorrect(std::function<void()> callback)
{
    auto* animator = _myAnimator.Get();
    if (!animator || !animator->GetRuntimeAnimatorController()) {
        // Without the clip and its end event nothing would ever send the part back.
        engine::Log::Error("ShapeMovableVisual " + GetSceneObject()->Name() + ": no refusal clip; the part goes back at once");
        if (const auto* settings = PartSettings()) PlayThroughManager(settings->DisaproveSound());
        if (callback) callback();
        return;
    }
    animator->SetEnabled(true);
    animator->Play("shapeIncorrect");
    if (callback) OnIncorrectAnimFinished.push_back(std::move(callback));
    if (const auto* settings = PartSettings()) PlayThroughManager(settings->DisaproveSound());
}

void ShapeMovableVisual::IncorrectAnimFinished()
{
    // The list is moved out before the calls, so a callback that asks for another refusal adds to
    // a fresh list and not to the one being walked. The clear makes the moved-from list surely
    // empty.
    auto callbacks = std::move(OnIncorrectAnimFinished);
    OnIncorrectAnimFinished.clear();
    for (auto& callback : callbacks) callback();
}

// --- ShapeMovable ---

void ShapeMovable::FetchParts()
{
    // Keeps what the scene has set and looks up the rest. It is called from the press as well as
    // from Start, so it must bear being repeated.
    if (!_myMover) _myMover = GetComponent<LessonTemplate::ShapeMover>();
    if (!_myVisual) _myVisual = GetComponent<ShapeMovableVisual>();
}

void ShapeMovable::Start()
{
    FetchParts();
    // Parts take presses once the picture they may complete has arrived.
    Interactable = false;
}

void ShapeMovable::Update()
{
    // Runs every frame while the lock is open, so a matching part snaps in without being let go.
    if (!_lockAutoSnap) CheckAutoSnap();
}

void ShapeMovable::OnPointerDown()
{
    // Two separate gates: Interactable is set by the game for the round, while _selectionAllowed
    // is the part's own and is closed while it flies home or snaps.
    if (!Interactable || !_selectionAllowed) return;
    FetchParts();
    if (const auto* settings = PartSettings()) PlayThroughManager(settings->SelectSound());
    PauseHintsFromZero();
    if (auto* visual = _myVisual.Get()) visual->ShowSelect();
    if (auto* mover = _myMover.Get()) mover->SetAllowMovement(true);
    // AnyPartHeld reads this, so that the end of the task sounds does not start the hint timer
    // during a drag.
    _isBeingHold = true;
    // Puts the held part last among its siblings, so the UI draws it over them.
    GetTransform()->SetAsLastSibling();
}

void ShapeMovable::CheckAutoSnap()
{
    auto* game = ShapesGame::Inst();
    // A part of the wrong shape passes over the area without an answer; it is refused only when it
    // is released there.
    if (!game || !game->CheckClosenessToSnapArea(GetTransform()->Position()) || !game->CheckMatch(_shapeType)) return;
    _snapped = true;
    if (auto* mover = _myMover.Get()) mover->SetAllowMovement(false);
    // Closing the selection also makes the later pointer release return at its first check, so the
    // snap is not started twice.
    _selectionAllowed = false;
    SnapAsCorrect();
}

// Settles a drag in one of three ways: away from the area the part flies home, a match snaps in,
// and a wrong part shows its refusal first and then flies home.
void ShapeMovable::OnPointerRelease()
{
    if (!_selectionAllowed) return;
    _isBeingHold = false;
    _lockAutoSnap = true;
    if (auto* mover = _myMover.Get()) mover->SetAllowMovement(false);
    // Stays closed until the flight home has ended, so the part can't be grabbed during its
    // refusal or on the way back.
    _selectionAllowed = false;
    auto* game = ShapesGame::Inst();
    if (!game || !game->CheckClosenessToSnapArea(GetTransform()->Position())) {
        MoveToMyPosition();
        return;
    }
    if (_snapped) return;
    if (game->CheckMatch(_shapeType)) {
        SnapAsCorrect();
        return;
    }
    // The visual may keep the callback until its clip has ended, and the part could be gone by
    // then.
    engine::Ref<ShapeMovable> self = this;
    auto back = [self] {
        if (self) self->MoveToMyPosition();
    };
    if (auto* visual = _myVisual.Get()) visual->ShowIncorrect(back);
    else back();
}

// Locks the automatic snap, so Update can't start a second one, and shuts the whole field, so no
// other part is moved meanwhile. The next task's sound routine opens the field again.
void ShapeMovable::SnapAsCorrect()
{
    _lockAutoSnap = true;
    if (auto* game = ShapesGame::Inst()) game->SetUserInputAllowed(false);
    const auto* settings = PartSettings();
    const auto to = ShapesGame::Inst() ? ShapesGame::Inst()->GetSnapPos() : PlanarOf(GetTransform());
    engine::Ref<ShapeMovable> self = this;
    engine::DOMove(GetTransform(), {to.x, to.y, 0}, settings ? settings->SnapTime() : 0.0f).OnComplete([self] {
        if (!self) return;
        if (auto* hints = HintsManager::Inst()) hints->HideHintBeingShown();
        // The game is told before the part is destroyed, as it still reads the part's place in the
        // row from it.
        if (auto* game = ShapesGame::Inst()) game->CorrectAnswerPutOnPosition(self.Get());
        if (const auto* s = PartSettings()) PlayThroughManager(s->ApproveSound());
        engine::Object::Destroy(self->GetSceneObject());
    });
}

// Flies the part to its place in the row and opens it again on arrival. It serves both the first
// flight at the start of the game and the return after a failed drag.
void ShapeMovable::MoveToMyPosition(std::function<void()> finishCallback)
{
    _selectionAllowed = false;
    const auto* settings = PartSettings();
    const auto here = PlanarOf(GetTransform());
    const auto home = MyPositinerRt ? PlanarOf(MyPositinerRt.Get()) : here;
    const float speed = settings ? settings->MoveToPlaceSpeed() : 0.0f;
    // A speed of 0 would never arrive: the part is put home at once.
    const float time = speed > 0 ? engine::Vector2::Distance(here, home) / speed : 0.0f;
    engine::Ref<ShapeMovable> self = this;
    engine::DOMove(GetTransform(), {home.x, home.y, 0}, time)
        .SetEase(settings ? settings->MoveToPosEase() : engine::Ease::Unset)
        .OnComplete([self, finishCallback] {
            if (!self) return;
            // The caller's callback runs while the part is still closed to presses.
            if (finishCallback) finishCallback();
            self->_selectionAllowed = true;
            self->_lockAutoSnap = false;
            auto* game = ShapesGame::Inst();
            // TaskSoundPlayed becomes true after the first task's sounds, so the parts' opening
            // flight does not start the hint timer, while later returns resume it.
            if (game && game->TaskSoundPlayed)
                if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
        });
}

// Uses one fixed time and not a speed, so all parts of the row arrive together however far each
// has to go. The selection flags are left as they are.
void ShapeMovable::Reposition()
{
    if (!MyPositinerRt) return;
    const auto* settings = PartSettings();
    const auto home = PlanarOf(MyPositinerRt.Get());
    engine::DOMove(GetTransform(), {home.x, home.y, 0}, settings ? settings->RePositionTime() : 0.0f)
        .SetEase(settings ? settings->MoveToPosEase() : engine::Ease::Unset);
}

// --- CompleteShape ---

void CompleteShape::Start()
{
    // A delay set before this point is kept; otherwise the picture stays for the length of its own
    // clip.
    if (!_hideDelayChanged) _hideDelay = engine::ClipSeconds(_mySound);
    ShowAndDisappear();
}

void CompleteShape::ShowAndDisappear()
{
    auto* layout = Layout::Inst();
    auto* settings = CompletShapeSettings::Inst();
    auto* t = GetTransform();
    if (layout) {
        const auto at = layout->GetCompleteShapePos();
        t->SetPosition({at.x, at.y, 0});
    }
    const float zoom = settings ? settings->ZoomTime() : 0.0f;
    const auto scale = t->LocalScale();
    const auto hide = layout ? layout->GetMainHidePos() : PlanarOf(t);
    engine::Ref<engine::SceneObject> self = GetSceneObject();
    // Zooms up and back in half the zoom time each, waits, flies off and destroys itself. A zoom
    // time of 0.4 gives 0.2 seconds up and 0.2 down before the wait begins.
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOScale(t, scale * (settings ? settings->ZoomPerc() : 1.0f), zoom / 2));
    sequence.Append(engine::DOScale(t, scale, zoom / 2));
    sequence.AppendInterval(_hideDelay);
    sequence.Append(engine::DOMove(t, {hide.x, hide.y, 0}, settings ? settings->HideTime() : 0.0f));
    sequence.AppendCallback([self] {
        if (self) engine::Object::Destroy(self.Get());
    });
    sequence.SetLink(GetSceneObject());
}

void CompleteShape::PlayMySound()
{
    if (!_mySound) return;
    if (auto* voice = VoiceOver::Inst()) voice->PlayInterruptableSound(_mySound, true, false, false, {});
}

void CompleteShape::ChangeHideDelay(float anotherDelay)
{
    _hideDelay = anotherDelay;
    _hideDelayChanged = true;
}

// --- ShapeSlot ---

void ShapeSlot::Start()
{
    if (auto* image = _myImage.Get()) {
        auto color = image->Color();
        // Clears the alpha alone, so the image keeps its colour and Appear can fade it in.
        color.a = 0;
        image->SetColor(color);
    }
}

void ShapeSlot::Appear()
{
    if (auto* image = _myImage.Get()) engine::DOFade(image, 1.0f, _appearTime).SetDelay(_appearDelay);
}

void ShapeSlot::Disappear()
{
    if (auto* image = _myImage.Get()) engine::DOFade(image, 0.0f, _disppearTime);
}

// --- GameEnd ---

void GameEnd::FinishTheGame()
{
    // The regular end and a fault can both lead here; the flag lets the sound and the finish event
    // come once.
    if (_finishing) return;
    _finishing = true;
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = false;
    engine::Ref<GameEnd> self = this;
    // The waits follow each other: with a delay of 0.5 and a clip of 2 seconds, the finish is
    // raised after 2.5. Each step first checks that this object still exists.
    engine::Tweens::DelayedCall(_soundDelay, [self] {
        if (!self) return;
        const auto clip = self->_gameEndSound;
        if (auto* voice = VoiceOver::Inst()) voice->PlayInterruptableSound(clip, true, false, false, {});
        engine::Tweens::DelayedCall(engine::ClipSeconds(clip), [self] {
            if (self) GameEventManager::TriggerFinish();
        }, false);
    }, false);
}

void GameEnd::ShowButtons()
{
    // Turns each pivot to a local rotation of zero, so the buttons' shown position is the
    // unrotated one. A missing pivot is skipped.
    for (auto* pivot : {_leftButtonPivot.Get(), _rightButtonPivot.Get()})
        if (pivot) engine::DOLocalRotate(pivot, {0, 0, 0}, _buttonShowTIme);
}

// --- ShapesGame ---

void ShapesGame::Start()
{
    StartGame();
    ListenToRepeat();
}

void ShapesGame::SetUserInputAllowed(bool isTrue)
{
    // Works on the pointer's raycasts to the field: new presses are shut out, while moves already
    // running go on. Without a canvas group it does nothing.
    if (auto* cg = _gameFieldCg.Get()) cg->SetBlocksRaycasts(isTrue);
}

// Sets out the first round: shuffled parts fly to the row, the first picture comes in, and the
// field stays shut while the start sound plays.
void ShapesGame::StartGame()
{
    // The canvases are brought up to date before any place is read, as the positions below come
    // from the layout's rects.
    engine::Canvas::ForceUpdateCanvases();
    // Parts are matched to places by index further down, so shuffling the templates is what mixes
    // the row.
    LessonTemplate::ExtensionMethods::Shuffle(_shapeMovablePrefs);
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
    auto* layout = Layout::Inst();
    if (!layout) {
        EndOnFault("ShapesGame: the scene has no Layout");
        return;
    }
    const auto start = layout->GetMovableCentralInstPosition();
    for (std::size_t i = 0; i < _shapeMovablePrefs.size(); ++i) {
        auto* prefab = _shapeMovablePrefs[i].Get();
        auto* place = layout->GetMovablePositionerRt(int(i));
        if (!prefab || !place) {
            engine::Log::Error("ShapesGame: part " + std::to_string(i) + " has no template or no place in the row; skipped");
            continue;
        }
        auto* part = engine::Instantiate(prefab, layout->ParentForMovableShapes.Get());
        if (!part) continue;
        part->GetSceneObject()->SetActive(true);
        part->GetTransform()->SetPosition({start.x, start.y, 0});
        // The place must be set before the move, which would otherwise take the part's present
        // position as its home.
        part->MyPositinerRt = place;
        part->MoveToMyPosition();
        _activeShapeMovables.emplace_back(part);
    }
    BringNextShapeStill();
    auto* voice = VoiceOver::Inst();
    if (voice) voice->ShowHintButtonAfterMegaphone = !_dontShowRepetitionAfterMegaphone;
    // Shut before the sound starts; the sound's callback opens the field, or the branch without a
    // voice does so at once.
    SetUserInputAllowed(false);
    engine::Ref<ShapesGame> self = this;
    if (voice)
        voice->PlayInterruptableSound(_gameStartSound, true, false, false, [self] {
            engine::Log::Info("Callback");
            if (self) self->SetUserInputAllowed(true);
        });
    else SetUserInputAllowed(true);
    // The first task waits for the start sound. The delayed call compares the picture with the one
    // current now, so it starts nothing if the round has already moved on.
    engine::Ref<ShapeStill> first = _currentShapeStill;
    engine::Tweens::DelayedCall(engine::ClipSeconds(_gameStartSound), [self, first] {
        if (!self || !first || self->_currentShapeStill.Get() != first.Get()) return;
        self->_fullTaskCrtn = self->StartRoutine(self->PlayFullTaskSoundCotask());
    }, false);
}

void ShapesGame::BringNextShapeStill()
{
    auto* layout = Layout::Inst();
    // Empty entries at the front are dropped until a template turns up. Each picture leaves the
    // list when it is brought, so the front is the next one to come, and the answer routine looks
    // at it there.
    ShapeStill* prefab = nullptr;
    while (!_shapeStillPrefs.empty() && !(prefab = _shapeStillPrefs.front().Get())) _shapeStillPrefs.erase(_shapeStillPrefs.begin());
    if (!prefab || !layout) {
        EndOnFault("ShapesGame: no incomplete picture left to bring");
        return;
    }
    auto* still = engine::Instantiate(prefab, layout->ParentForStillShapes.Get());
    _shapeStillPrefs.erase(_shapeStillPrefs.begin());
    if (!still) return;
    still->GetSceneObject()->SetActive(true);
    const auto from = layout->GetMainInstPos();
    // Set to its entry place first, as the slide begins from wherever the picture stands.
    still->GetTransform()->SetPosition({from.x, from.y, 0});
    still->SetOnPlace(layout->GetMainPos());
    _currentShapeStill = still;
}

// Opens the round: counts it, lets every remaining part take presses and fades the slot in.
void ShapesGame::MainShapeJustReached()
{
    ++_taskIndex;
    for (auto& part : _activeShapeMovables)
        if (part) part->Interactable = true;
    if (auto* slot = _shapeSlot.Get()) slot->Appear();
    // At index 0 nothing is started here, because StartGame begins the first task after its start
    // sound; from index 1 on the task is spoken on arrival.
    if (_taskIndex >= 1) _fullTaskCrtn = StartRoutine(PlayFullTaskSoundCotask());
}

bool ShapesGame::AnyPartHeld() const
{
    // Parts destroyed since the list was last cleaned leave empty Refs, which are passed over.
    return std::any_of(_activeShapeMovables.begin(), _activeShapeMovables.end(),
                       [](const engine::Ref<ShapeMovable>& p) { return p && p->IsBeingHold(); });
}

// Opens the field and speaks the task's clips one after the other, waiting out each length; a
// picture without clips goes straight on to the hint timer.
engine::Routine ShapesGame::PlayFullTaskSoundCotask()
{
    SetUserInputAllowed(true);
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = true;
    engine::Ref<ShapeStill> still = _currentShapeStill;
    // Both clips are taken before the first wait, as the picture may be destroyed while one is
    // sounding.
    const auto one = still ? still->MyTaskOneSound() : engine::AudioClipPtr{};
    const auto two = still ? still->MyTaskTwoSound() : engine::AudioClipPtr{};
    if (one) {
        if (auto* voice = VoiceOver::Inst()) voice->PlayInterruptableSound(one, true, false, bool(two), {});
        co_await engine::WaitForSeconds{engine::ClipSeconds(one)};
    }
    if (two) {
        if (auto* voice = VoiceOver::Inst()) voice->PlayInterruptableSound(two, true, false, false, {});
        co_await engine::WaitForSeconds{engine::ClipSeconds(two)};
    }
    // With a part in hand the timer stays paused; MoveToMyPosition releases it once that part is
    // back in the row.
    if (!AnyPartHeld())
        if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
    TaskSoundPlayed = true;
    // This flag is cleared with each right answer, while TaskSoundPlayed stays set from the first
    // task on. The repetition button uses it to choose its clip.
    _fullTaskPlayed = true;
}

void ShapesGame::CorrectAnswerPutOnPosition(ShapeMovable* sm) { StartRoutine(CorrectAnswerPutOnPositionCrtn(sm)); }

// Ends a game that can't go on. The finish goes through GameEnd and its sound if there is one, or
// is raised directly, so a faulty scene does not leave the player stuck.
void ShapesGame::EndOnFault(const std::string& why)
{
    engine::Log::Error(why + "; the game ends");
    RepetitionButtonLocked = true;
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
    if (auto* end = GameEnd::Inst()) end->FinishTheGame();
    else GameEventManager::TriggerFinish();
}

// Carries a round from the right answer to the next one: removes the picture, shows the completed
// one, waits for its word, then prepares the next task or ends the game. The part is held by a Ref
// because it is destroyed during the wait.
engine::Routine ShapesGame::CorrectAnswerPutOnPositionCrtn(engine::Ref<ShapeMovable> sm)
{
    // The part goes at the end of this frame; its place is kept for the row.
    engine::Ref<engine::RectTransform> place = sm ? sm->MyPositinerRt : engine::Ref<engine::RectTransform>{};
    // The button stays locked through the change of pictures and is opened again when the next
    // picture has been brought.
    RepetitionButtonLocked = true;
    _fullTaskPlayed = false;
    if (auto* slot = _shapeSlot.Get()) slot->Disappear();
    PauseHintsFromZero();
    engine::Canvas::ForceUpdateCanvases();

    auto* still = _currentShapeStill.Get();
    // The first template with the picture's shape type is taken. A null picture finds none, so
    // past the check below the picture is known to exist.
    CompleteShape* prefab = nullptr;
    if (still)
        for (auto& c : _completShapePrefs)
            if (c && c->GetShapeType() == still->GetShapeType()) {
                prefab = c.Get();
                break;
            }
    if (!prefab) {
        EndOnFault("ShapesGame: no completed picture for the shape " +
                   (still ? std::to_string(int(still->GetShapeType())) : std::string("of no picture")));
        co_return;
    }
    engine::Object::Destroy(still->GetSceneObject());
    // Without this the old task's routine could still release the hint timer and mark the task as
    // played after it was answered.
    if (_fullTaskCrtn) StopRoutine(*_fullTaskCrtn);
    _fullTaskCrtn.reset();
    auto* layout = Layout::Inst();
    engine::Ref<CompleteShape> complete = engine::Instantiate(prefab, layout ? layout->ParentForCompleteShapes.Get() : nullptr);
    if (complete) {
        complete->GetSceneObject()->SetActive(true);
        const auto at = layout ? layout->GetCompleteShapePos() : engine::Vector2{0, 0};
        complete->GetTransform()->SetPosition({at.x, at.y, 0});
    }

    if (auto* voice = VoiceOver::Inst()) {
        voice->ShowHintButtonAfterMegaphone = false;
        // The repetition button stays off after the word if the next picture has a task clip of
        // its own, and is allowed if it has neither, since no task sound would bring it back.
        auto* next = _shapeStillPrefs.empty() ? nullptr : _shapeStillPrefs.front().Get();
        if (next && !next->MyTaskOneSound() && !next->MyTaskTwoSound()) {
            engine::Log::Info("next shape has no task sound");
            voice->ShowHintButtonAfterMegaphone = true;
        }
    }
    const auto word = complete ? complete->MySound() : engine::AudioClipPtr{};
    if (complete) complete->PlayMySound();
    co_await engine::WaitForSeconds{engine::ClipSeconds(word)};

    engine::Log::Info("task index: " + std::to_string(_taskIndex));
    // The number of completed pictures sets the number of rounds: with four of them, indexes 0 to
    // 2 lead to another task and 3 ends the game.
    if (_taskIndex < int(_completShapePrefs.size()) - 1) {
        if (_shapeStillPrefs.empty()) {
            EndOnFault("ShapesGame: no incomplete picture left for task " + std::to_string(_taskIndex + 1));
            co_return;
        }
        StartRoutine(PrepareForNextTaskCrtn(0, sm, place));
        co_return;
    }
    if (_lastAnswerHideDelay > 0 && complete) complete->ChangeHideDelay(_lastAnswerHideDelay);
    engine::Log::Info("end game");
    if (auto* end = GameEnd::Inst()) end->FinishTheGame();
    else EndOnFault("ShapesGame: the scene has no GameEnd");
}

engine::Routine ShapesGame::PrepareForNextTaskCrtn(float delayOfChangingShape, engine::Ref<ShapeMovable> lastSm,
                                                   engine::Ref<engine::RectTransform> lastPlace)
{
    auto* gone = lastSm.Get();
    // If the part is already destroyed, gone is null and the check for empty entries removes it;
    // otherwise the comparison does.
    std::erase_if(_activeShapeMovables, [gone](const engine::Ref<ShapeMovable>& p) { return !p || p.Get() == gone; });
    if (auto* layout = Layout::Inst()) layout->DisableMovablePositionerRt(lastPlace.Get());
    engine::Canvas::ForceUpdateCanvases();
    // The used place is switched off, the canvases are updated and a frame passes, so Reposition
    // reads the places after the row has closed up.
    co_await engine::NextFrame{};
    for (auto& part : _activeShapeMovables)
        if (auto* p = part.Get()) {
            p->Reposition();
            // Shut until the next picture arrives and MainShapeJustReached opens the parts again.
            p->Interactable = false;
        }
    engine::Ref<ShapesGame> self = this;
    // Half a second is added to the given delay; the answer routine passes 0, so the next picture
    // comes after 0.5 seconds.
    engine::Tweens::DelayedCall(delayOfChangingShape + 0.5f, [self] {
        if (!self) return;
        self->BringNextShapeStill();
        engine::Log::Info("task change completed");
        self->RepetitionButtonLocked = false;
    }, false);
}

void ShapesGame::OnRepetitionClickHandler()
{
    auto* voice = VoiceOver::Inst();
    // A press has no effect while pictures change, without a voice, or when the voice has the
    // button switched off.
    if (RepetitionButtonLocked || !voice || voice->RepetitionButtonDoesNothing) return;
    PlayTaskSoundsOnRepetition();
}

void ShapesGame::PlayTaskSoundsOnRepetition()
{
    auto* voice = VoiceOver::Inst();
    if (!voice) return;
    // The default clip serves until the full task has been heard once in this round. After that
    // the second task clip is preferred, then the first; a picture with neither keeps the default.
    engine::AudioClipPtr clip = _defaultTaskSound;
    if (_fullTaskPlayed)
        if (auto* still = _currentShapeStill.Get()) {
            if (still->MyTaskTwoSound()) clip = still->MyTaskTwoSound();
            else if (still->MyTaskOneSound()) clip = still->MyTaskOneSound();
        }
    voice->ShowHintButtonAfterMegaphone = true;
    FlashCardsBase::PressRepetition(RepetitionButtonLocked, clip);
}

// Gives the path for the hint: from the place in the row of the first active matching part to the
// snap point. When it returns false, both positions are left untouched.
bool ShapesGame::GetHintStartEndPositions(engine::Vector2& startPos, engine::Vector2& endPos) const
{
    auto* layout = Layout::Inst();
    auto* still = _currentShapeStill.Get();
    if (!layout || !layout->SnapRt || !still) return false;
    for (const auto& p : _activeShapeMovables) {
        auto* part = p.Get();
        if (!part || !part->GetSceneObject()->ActiveInHierarchy() || part->GetShapeType() != still->GetShapeType() ||
            !part->MyPositinerRt)
            continue;
        // Starts at the part's place and not at the part itself, which may be on its way.
        startPos = PlanarOf(part->MyPositinerRt.Get());
        endPos = PlanarOf(layout->SnapRt.Get());
        return true;
    }
    return false;
}

bool ShapesGame::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    objectOnHint = nullptr;
    return GetHintStartEndPositions(startPos, endPos);
}

bool ShapesGame::CheckClosenessToSnapArea(engine::Vector3 worldPoint) const
{
    auto* layout = Layout::Inst();
    auto* area = layout ? layout->SnappabelAreaRt.Get() : nullptr;
    // Without an area nothing counts as near, so no part snaps and each released part flies home.
    if (!area) return false;
    // On the screen as the area's canvas shows it: through its camera, or as pixels on an overlay.
    auto* canvas = engine::Canvas::CanvasOf(area);
    // The same camera must serve both calls below, as the point and the area have to be compared
    // in one projection. An area outside a canvas uses the main camera.
    const engine::Component* camera = canvas ? canvas->RootCanvas()->EventCamera() : engine::Camera::Main();
    const auto screen = engine::RectTransformUtility::WorldToScreenPoint(camera, worldPoint);
    return engine::RectTransformUtility::RectangleContainsScreenPoint(area, screen, camera);
}

bool ShapesGame::CheckMatch(ShapeType st) const
{
    auto* still = _currentShapeStill.Get();
    // Between two rounds there is no current picture, and then no shape matches.
    return still && still->GetShapeType() == st;
}

engine::Vector2 ShapesGame::GetSnapPos() const
{
    auto* layout = Layout::Inst();
    // Without a layout or a snap point this is the origin.
    return layout ? PlanarOf(layout->SnapRt.Get()) : engine::Vector2{0, 0};
}

} // namespace GameContents::QuillonCompany_flash_cards_0b1a6174
