/*
 * Runs the game as a loop of two stages per level, with GameMain steering through coroutines. In
 * the collecting stage the trash counter calls AllTrashCollected when its counts are full, which
 * stops the world and starts InitializeSortGameMode. That routine swaps the scene behind a
 * blackout and hands out draggable pieces, whose drops are judged by CheckMatch. A matched piece
 * plays its closing animation and then reports to SortedOne, and the fifth report starts LevelEnd,
 * which picks the next level and returns to collecting. Callbacks that may outlive their object
 * hold a Ref and test it before use.
 */
#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/GameMain.h"

#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/BoatWorld.h"

#include "GameContents/kits/lesson_template/appear/LineAppearDemo.h"
#include "GameContents/kits/lesson_template/blackout/BlackoutPanel.h"
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/layout/SlotRow.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/sound/SoundsGen.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

namespace GameContents::Drumhollow_platformer_5076e449 {

using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

// Set in Awake and cleared in OnDestroy, so code that reaches the game through it has to test for
// null.
GameMain* GameMain::Inst = nullptr;

namespace {
const LessonTemplate::SoundsGen* Clips()
{
    auto* sounds = LessonTemplate::Sounds::Inst();
    return sounds ? sounds->G.get() : nullptr;
}
// Takes a pointer to member, so callers name a clip without touching the sound objects, and a
// missing Sounds or clip set gives a null clip.
engine::AudioClipPtr Clip(engine::AudioClipPtr LessonTemplate::SoundsGen::*field)
{
    const auto* g = Clips();
    return g ? g->*field : nullptr;
}
void PlayEffect(engine::AudioClipPtr LessonTemplate::SoundsGen::*field)
{
    if (auto* sounds = LessonTemplate::SoundManager::Inst()) sounds->PlaySound(Clip(field));
}
} // namespace

engine::Vector2 TrashCan::SnapPosition() const
{
    auto p = GetTransform()->Position();
    return {p.x, p.y};
}

// Without a movable the piece subscribes to nothing and so gives no feedback of its own. The flag
// keeps a second call from doubling each handler.
void TrashSortable::Start()
{
    auto* inMo = InMo.Get();
    if (!inMo || _subscribed) return;
    inMo->OnSelect.Add(this, &TrashSortable::Selected);
    inMo->OnBeginMoveToInitialPosition.Add(this, &TrashSortable::BeginsReturn);
    inMo->OnBeginSnap.Add(this, &TrashSortable::BeginSnap);
    _subscribed = true;
}

// Stops the hint timer while the child is busy with a piece. BeginsReturn lets it run again once
// the piece heads home.
void TrashSortable::Selected()
{
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    PlayEffect(&LessonTemplate::SoundsGen::_selectObject);
}

void TrashSortable::BeginsReturn()
{
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
}

// A wrong drop only plays its sound here. A correct one plays two tweened steps: the piece rises
// to a point above the can, then sinks into it while fading and shrinking, and at the end it is
// destroyed and counted.
void TrashSortable::BeginSnap(LessonTemplate::ICheckableAgainst* target, bool isCorrect)
{
    if (!isCorrect) {
        PlayEffect(&LessonTemplate::SoundsGen::_incorrect);
        return;
    }
    PlayEffect(&LessonTemplate::SoundsGen::_correct);
    auto* can = dynamic_cast<TrashCan*>(target);
    if (!can) return;
    // Stands in when there is no Settings. It is a named local because tuning may refer to it
    // until the method returns.
    const TrashSettings defaults;
    const TrashSettings& tuning = Settings::Inst() ? Settings::Inst()->Trash() : defaults;
    const engine::Vector3 canAt = can->GetTransform()->Position();
    const engine::Vector3 above{canAt.x, canAt.y + tuning.MoveUpDist(), 0};
    const engine::Vector3 at = GetTransform()->Position();
    const float distance = engine::Vector2{above.x - at.x, above.y - at.y}.Magnitude();
    // Turns the speed into a tween time: a distance of 3 at speed 2 takes 1.5 seconds. A speed of
    // zero or less counts as 1, which avoids dividing by zero.
    const float speed = tuning.MoveUpSpeed() > 0 ? tuning.MoveUpSpeed() : 1.0f;
    // The tweens finish in later frames, when the piece may be gone, so the callbacks hold this
    // Ref and not a bare pointer.
    engine::Ref<TrashSortable> self = this;
    // Copied out because the callback runs after this method has returned, when a reference to the
    // local defaults would dangle.
    const float fade = tuning.FadeTime();
    engine::DOMove(GetTransform(), above, distance / speed).OnComplete([self, canAt, fade] {
        auto* piece = self.Get();
        if (!piece) return;
        engine::DOMove(piece->GetTransform(), canAt, fade);
        if (auto* image = piece->GetSceneObject()->GetComponent<engine::Image>())
            engine::DOFade(engine::Ref<engine::Image>(image), 0.0f, fade);
        // Move, fade and scale run side by side for the same time. Only the scale tween carries
        // the ending, so a piece without an Image still finishes.
        engine::DOScale(piece->GetTransform(), 0.1f, fade).OnComplete([self] {
            auto* done = self.Get();
            if (!done) return;
            engine::Object::Destroy(done->GetSceneObject());
            // Counted here and not in CheckMatch, so the level can't end before the last piece has
            // finished its animation.
            if (auto* game = GameMain::Inst) game->SortedOne();
        });
    });
}

// The first instance wins. A later one destroys its own scene object and leaves Inst alone.
void GameMain::Awake()
{
    if (Inst && Inst != this) {
        engine::Object::Destroy(GetSceneObject());
        return;
    }
    Inst = this;
}

void GameMain::Start()
{
    // A duplicate that still gets its Start must not subscribe or launch a second game loop.
    if (Inst != this) return;
    _repeat.Subscribe();
    // Hints belong to the sorting stage, which lets the timer run again once its pieces are set
    // up.
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
    StartRoutine(InitializeBoatGameMode());
}

void GameMain::OnDestroy()
{
    // A duplicate being destroyed must not clear the pointer to the running game.
    if (Inst == this) Inst = nullptr;
    _repeat.Unsubscribe();
}

void GameMain::Update()
{
    if (engine::Input::GetKeyDown(engine::KeyCode::G)) RepetitionButtonHandler();
}

// Starts a collecting stage, at first launch and after each LevelEnd. Clearing _sortingStarted
// arms AllTrashCollected again, and the counter has to be reset because the generator makes
// nothing while the counter still reports full.
engine::Routine GameMain::InitializeBoatGameMode()
{
    RepetitionButtonLocked = true;
    _isInSortMode = false;
    _sortingStarted = false;
    BoatVoice();
    if (auto* boat = _boatController.Get()) boat->Initialize();
    if (auto* counter = _trashCounter.Get()) counter->Initialize();
    if (auto* generator = _trashGenerator.Get()) generator->Initialize(_currentLevelNumber);
    if (auto* scroller = _worldScroller.Get()) scroller->StartScrolling();
    co_await engine::NextFrame{};
}

// Plays the intro, then the boat task from the intro's callback. The repeat button is unlocked by
// the task's callback, or at once when there is no VoiceOver, since nothing would call back then.
void GameMain::BoatVoice()
{
    auto* voice = VoiceOver::Inst();
    if (!voice) {
        RepetitionButtonLocked = false;
        return;
    }
    engine::Ref<GameMain> self = this;
    auto intro = Clip(_currentLevelNumber == 1 ? &LessonTemplate::SoundsGen::_intro1 : &LessonTemplate::SoundsGen::_intro2);
    voice->PlayInterruptableSound(intro, true, false, true, [self] {
        auto* vo = VoiceOver::Inst();
        if (!self || !vo) return;
        vo->ShowHintButtonAfterMegaphone = true;
        vo->PlayInterruptableSound(Clip(&LessonTemplate::SoundsGen::_taskBoat), true, false, false, [self] {
            if (auto* game = self.Get()) game->RepetitionButtonLocked = false;
        });
    });
}

void GameMain::RepetitionButtonHandler()
{
    // The clip follows the stage, and the lock is handed on with it instead of being tested here.
    auto task = Clip(_isInSortMode ? &LessonTemplate::SoundsGen::_taskSorting : &LessonTemplate::SoundsGen::_taskBoat);
    VoiceOver::PlayRepeatVoice(RepetitionButtonLocked, task);
}

void GameMain::AllTrashCollected()
{
    // The counter reports full on every further pickup, so only the first report of a level may
    // pass.
    if (_sortingStarted) return;
    _sortingStarted = true;
    if (auto* boat = _boatController.Get()) boat->Stop();
    if (auto* generator = _trashGenerator.Get()) generator->Clear();
    if (auto* scroller = _worldScroller.Get()) scroller->StopScrolling();
    // Starts the count for the coming sorting stage, which SortedOne compares with 5.
    _currrentSortedCount = 0;
    GameEventManager::TriggerHideButtonRepetition();
    StartRoutine(InitializeSortGameMode());
}

// Works in three steps: wait for the blackout, build and lay out hidden pieces and cans, then show
// both rows. Input stays blocked until piecesReady runs.
engine::Routine GameMain::InitializeSortGameMode()
{
    auto* blackout = _blackoutPanel.Get();
    if (blackout) blackout->SetBlockRaycastsInvisible(true);
    _isInSortMode = true;
    PlayEffect(&LessonTemplate::SoundsGen::_transition);
    // Shared between the callback and the wait below. Shared ownership keeps the flag alive
    // whichever of them lasts longer.
    auto ready = std::make_shared<bool>(false);
    engine::Ref<GameMain> self = this;
    auto half = [self, ready] {
        auto* game = self.Get();
        if (!game) return;
        if (auto* counter = game->_trashCounter.Get()) counter->ResetTheIndicators();
        if (auto* panel = game->_blackoutPanel.Get()) panel->SetBlockRaycastsInvisible(true);
        if (auto* boat = game->_boatController.Get()) boat->Reset();
        *ready = true;
    };
    // With no panel the reset runs directly, which also sets the flag, so the wait below ends
    // without a blackout.
    if (blackout) blackout->BlackoutAndReturn({}, half);
    else half();
    // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
    engine::WaitUntil awaited{[ready] { return *ready; }};
    co_await awaited;
    if (auto* backdrop = _sortingBackground.Get()) backdrop->SetActive(true);

    // Drops the last level's references, so hints and the loops below see only the new pieces.
    _usedTrashSortableList = {};
    auto* generator = _trashGenerator.Get();
    // This list keeps one template for each type of the level, while the generator's spawning list
    // shrinks as types fill up.
    const auto& infos = generator ? generator->TrashCollectableInfoList() : std::vector<engine::Ref<TrashCollectable>>{};
    // The cap equals the count at which SortedOne ends the level, so the two numbers have to
    // change together.
    for (std::size_t index = 0; index < 5 && index < infos.size(); ++index) {
        auto* info = infos[index].Get();
        if (!info) continue;
        TrashSortable* templ = nullptr;
        // Level and type must both agree: a level 2 electronic template needs a sortable piece
        // with level 2 and the electronic type.
        for (auto& s : _trashSortableList)
            if (s && s->LevelNumber() == info->LevelNumber() && s->GetTrashType() == info->GetTrashType()) {
                templ = s.Get();
                break;
            }
        if (!templ) {
            engine::Log::Warning("[GameMain] no sortable piece for a collected type of this level");
            continue;
        }
        engine::SceneObject* copy = engine::Instantiate(templ->GetSceneObject());
        copy->GetTransform()->SetParent(_parentForTrashSortables.Get(), true);
        // Set after the change of parent, so whatever scale that step left on the copy is
        // replaced.
        copy->GetTransform()->SetLocalScale({1, 1, 1});
        _usedTrashSortableList.emplace_back(copy->GetComponent<TrashSortable>());
    }
    LessonTemplate::RectList pieceRects, canRects;
    std::vector<engine::Transform*> pieceTransforms, canTransforms;
    for (auto& piece : _usedTrashSortableList)
        if (piece) {
            pieceRects.emplace_back(dynamic_cast<engine::RectTransform*>(piece->GetTransform()));
            pieceTransforms.push_back(piece->GetTransform());
            // Hidden while the rows are laid out, so the child doesn't see pieces jump into place.
            // Both rows are switched on again further down.
            piece->GetSceneObject()->SetActive(false);
        }
    for (auto& can : _cansList)
        if (can) {
            canRects.emplace_back(dynamic_cast<engine::RectTransform*>(can->GetTransform()));
            canTransforms.push_back(can->GetTransform());
            can->GetSceneObject()->SetActive(false);
        }
    auto rowDone = std::make_shared<bool>(false);
    // The wait below hangs on this row alone. A missing row sets the flag itself, or the routine
    // would never go on.
    if (auto* row = _hlgSort.Get()) row->SetElementsFrameLong(pieceRects, true, false, [rowDone] { *rowDone = true; });
    else *rowDone = true;
    if (auto* row = _hlgCans.Get()) row->SetElementsFrameLong(canRects, true, false, {});
    engine::WaitUntil awaited2{[rowDone] { return *rowDone; }};
    co_await awaited2;

    SortingVoice();
    auto inMo = Settings::Inst() ? Settings::Inst()->InMo : nullptr;
    for (std::size_t i = 0; i < _usedTrashSortableList.size(); ++i) {
        auto* piece = _usedTrashSortableList[i].Get();
        if (!piece || !piece->InMo) continue;
        // Passing this as the comparer is what brings each drop to CheckMatch.
        piece->InMo->Initialize(piece, this, inMo);
        // The slot is the piece's home, and GetHintPositions starts its hint from there.
        if (auto* row = _hlgSort.Get()) piece->InMo->MyBasePosRt = row->GetElement(int(i));
        piece->InMo->HasNoAutoSnap = true;
        // Not draggable until piecesReady, so a piece can't be picked up while the rows are still
        // appearing.
        piece->InMo->SetInteractable(false);
    }
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
    // The cans are reused from level to level. Flags left from the last one would make
    // GetHintPositions find no open can.
    for (auto& can : _cansList)
        if (can) can->SetIsDone(false);
    for (auto* t : pieceTransforms) t->GetSceneObject()->SetActive(true);
    for (auto* t : canTransforms) t->GetSceneObject()->SetActive(true);

    auto slotsOf = [](LessonTemplate::HLGHelper* row) {
        return row ? row->GetAllElementsTransform() : std::vector<engine::Transform*>{};
    };
    // Opens the stage to the child by lifting the input block and freeing the pieces. It runs when
    // the can row's demo finishes, or directly when there is no such demo.
    auto piecesReady = [self] {
        auto* game = self.Get();
        if (!game) return;
        if (auto* panel = game->_blackoutPanel.Get()) panel->SetBlockRaycastsInvisible(false);
        for (auto& piece : game->_usedTrashSortableList)
            if (piece && piece->InMo) piece->InMo->SetInteractable(true);
    };
    if (auto* top = _topLSDemo.Get()) {
        top->Initialize(pieceTransforms, slotsOf(_hlgSort.Get()), true);
        // The row's own copy of its settings takes the count, never the shared asset.
        top->CheckSetSettings();
        // The count follows the pieces really made, which can be fewer than five when a template
        // was missing.
        if (top->Se) top->Se->horizontalCount = int(pieceTransforms.size());
        top->ShowDemo();
    }
    if (auto* bottom = _bottomLSDemo.Get()) {
        bottom->Initialize(canTransforms, slotsOf(_hlgCans.Get()), true);
        bottom->CheckSetSettings();
        if (bottom->Se) bottom->Se->horizontalCount = int(canTransforms.size());
        // Has to be set before ShowDemo, since this callback is what unlocks the pieces.
        bottom->SetDemoFinishCallback(piecesReady);
        bottom->ShowDemo();
    } else {
        piecesReady();
    }
}

void GameMain::SortingVoice()
{
    engine::Ref<GameMain> self = this;
    // One frame after the rows are laid out.
    struct Later {
        // A static function with a by-value parameter, because a coroutine keeps its parameters in
        // its own frame, whereas the captures of a lambda coroutine die with the lambda.
        static engine::Routine Run(engine::Ref<GameMain> self)
        {
            co_await engine::NextFrame{};
            auto* vo = VoiceOver::Inst();
            // The game or the voice may have gone during the frame of waiting, so both are tested
            // after it.
            if (!self || !vo) co_return;
            vo->ShowHintButtonAfterMegaphone = true;
            vo->PlayInterruptableSound(Clip(&LessonTemplate::SoundsGen::_taskSorting), true, false, false, [self] {
                if (auto* game = self.Get()) game->RepetitionButtonLocked = false;
            });
        }
    };
    StartRoutine(Later::Run(self));
}

// Compares types only, but a match also changes state: the piece is locked, the can is marked done
// and a hint on show is hidden. Calling it just to ask would therefore alter the game.
bool GameMain::CheckMatch(LessonTemplate::ICheckableAgainst* ca, LessonTemplate::ICheckable* c)
{
    auto* can = dynamic_cast<TrashCan*>(ca);
    auto* piece = dynamic_cast<TrashSortable*>(c);
    if (!can || !piece) return false;
    const bool match = can->GetTrashType() == piece->GetTrashType();
    if (match) {
        if (piece->InMo) piece->InMo->SetInteractable(false);
        // A done can is skipped by GetHintPositions, so the next hint moves on to another can.
        can->SetIsDone(true);
        if (auto* hints = HintsManager::Inst()) hints->HideHintBeingShown(nullptr);
    }
    return match;
}

void GameMain::SortedOne()
{
    ++_currrentSortedCount;
    // Tests for equality, so LevelEnd starts once, at the fifth piece. AllTrashCollected sets the
    // count back to zero.
    if (_currrentSortedCount == 5) StartRoutine(LevelEnd());
}

engine::Routine GameMain::LevelEnd()
{
    RepetitionButtonLocked = true;
    // Levels run in a circle: 1 gives 2, 2 gives 3, and 3 gives 1 because 3 + 1 reaches 4.
    _currentLevelNumber = _currentLevelNumber + 1 >= 4 ? 1 : _currentLevelNumber + 1;
    if (auto* voice = VoiceOver::Inst()) voice->InterruptSoundHard(true, true);
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    PlayEffect(&LessonTemplate::SoundsGen::_transition);
    auto done = std::make_shared<bool>(false);
    engine::Ref<GameMain> self = this;
    // The first callback releases the wait below and the second hides the sorting backdrop. The
    // sorting stage hangs its wait on the second one instead.
    if (auto* blackout = _blackoutPanel.Get())
        blackout->BlackoutAndReturn([done] { *done = true; },
                                    [self] {
                                        if (auto* game = self.Get())
                                            if (auto* backdrop = game->_sortingBackground.Get()) backdrop->SetActive(false);
                                    });
    else *done = true;
    engine::WaitUntil awaited3{[done] { return *done; }};
    co_await awaited3;
    // Started only after the wait, so the new stage and its voice don't run into the transition.
    StartRoutine(InitializeBoatGameMode());
}

// Shows the move for the first can still open, from the home slot of the piece of its type to that
// can. On false the output arguments are left untouched.
bool GameMain::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    TrashCan* target = nullptr;
    for (auto& can : _cansList)
        if (can && !can->IsDone()) {
            target = can.Get();
            break;
        }
    if (!target) {
        // With every can done there is nothing left to hint at, so the timer is stopped as well.
        if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
        return false;
    }
    TrashSortable* piece = nullptr;
    // Sorted pieces are destroyed and their references turn null, hence the test before the type
    // is compared.
    for (auto& p : _usedTrashSortableList)
        if (p && p->GetTrashType() == target->GetTrashType()) {
            piece = p.Get();
            break;
        }
    if (!piece || !piece->InMo || !piece->InMo->MyBasePosRt) return false;
    const auto home = piece->InMo->MyBasePosRt->Position();
    const auto can = target->GetTransform()->Position();
    startPos = {home.x, home.y};
    endPos = {can.x, can.y};
    objectOnHint = piece->GetSceneObject();
    return true;
}

} // namespace GameContents::Drumhollow_platformer_5076e449
