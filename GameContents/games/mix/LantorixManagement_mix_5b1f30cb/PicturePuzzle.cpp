/*
 * Drives a picture puzzle in which pieces are dragged onto places with the same id, and an end
 * scene that reports the finish. A piece handles its own pointer events: RaycastT looks for a
 * place under the pointer, and Travel carries the piece there or back to its slot. On arrival the
 * place's Initialization raises an event that the level counts. PrepareLevel subscribes to it, so
 * it has to run before StartLevel opens play. When the count reaches the number of places, the
 * level plays its closing chain and EndLevelHadler hands over to the runner.
 */
#include "GameContents/games/mix/LantorixManagement_mix_5b1f30cb/PicturePuzzle.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_mix_5b1f30cb {

namespace {
bool Near(engine::Vector3 a, engine::Vector3 b) { return (a - b).Magnitude() < 0.01f; }
} // namespace

// --- places ---------------------------------------------------------------------------------

void PuzzlePlaceElmnt::Initialization()
{
    // isReverse turns the reveal around: the place vanishes when filled instead of appearing.
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(isReverse ? 0.0f : 1.0f);
    _onPlace.Raise();
}

void PuzzleElmntWithShadows::HideOutlines()
{
    if (shadow) engine::DOFade(shadow, 0.0f, 0.1f);
    if (lines) engine::DOFade(lines, 0.0f, 0.1f);
}

// --- a piece --------------------------------------------------------------------------------

void PuzzleElmnt::Fill()
{
    if (!_helper) _helper = GetComponentInChildren<MixType2Helper>(true);
}

void PuzzleElmnt::PlayOnce(const engine::AudioClipPtr& clip)
{
    if (auto* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

// True also when there is no slot, so a false answer guarantees that defaultPos can be
// dereferenced.
bool PuzzleElmnt::AtSlot() const
{
    auto* slot = defaultPos.Get();
    return !slot || Near(GetTransform()->Position(), slot->Position());
}

void PuzzleElmnt::OnEnable()
{
    Fill();
    if (auto* slot = defaultPos.Get()) slot->GetSceneObject()->SetActive(true);
    StartRoutine(DelayedSpawn());
}

// In a vertical-bar level the piece slides to its slot, in others it scales to defaultSize where
// it stands; either way 0.3 seconds after it is enabled.
engine::Routine PuzzleElmnt::DelayedSpawn()
{
    co_await engine::WaitForSeconds{0.3f};
    auto* level = _puzzleLevelOne.Get();
    if (level && level->IsVerticalBar) {
        if (auto* slot = defaultPos.Get()) engine::DOMove(GetTransform(), slot->Position(), 0.5f);
    } else {
        engine::DOScale(GetTransform(), defaultSize, 0.5f);
    }
}

void PuzzleElmnt::OnPointerDown(engine::PointerEventData& eventData)
{
    // moveTo is true while the piece shakes or travels, so a press during that time is ignored.
    if (cantDrag || moveTo || isOnPlace) return;
    PlayOnce(tapAudioClip);
    const auto p = GetTransform()->Position();
    // Keeps the grabbed point under the pointer. A press at (120, 80) on a piece at (100, 50)
    // stores (20, 30), and dragging to (150, 90) then puts the piece at (130, 60).
    offset = {eventData.position.x - p.x, eventData.position.y - p.y};
    if (mySequence.IsActive()) mySequence.Kill();
    mySequence = engine::Sequence::Create();
    mySequence.Append(engine::DOScale(GetTransform(), defaultSize + 0.1f, 0.1f)).Append(engine::DOScale(GetTransform(), defaultSize, 0.1f));
    // Remembered before the index changes, since the release and Travel put the piece back at this
    // index.
    sibId = GetTransform()->GetSiblingIndex();
    if (auto* last = LastSibIndex()) GetTransform()->SetSiblingIndex(last->GetSiblingIndex());
    _dragStarted = false;
    if (auto* level = _puzzleLevelOne.Get()) level->ResetAllHelpers();
}

void PuzzleElmnt::OnDrag(engine::PointerEventData& eventData)
{
    if (cantDrag || isOnPlace) return;
    // The press bounce would fight with the drag scale, so the first drag event kills it and
    // scales to 1.0.
    if (!_dragStarted) {
        _dragStarted = true;
        if (mySequence.IsActive()) mySequence.Kill();
        engine::DOScale(GetTransform(), 1.0f, 0.1f);
    }
    isDrag = true;
    auto* t = GetTransform();
    if (auto* parent = t->Parent(); parent && t->GetSiblingIndex() != parent->ChildCount() - 1) t->SetAsLastSibling();
    t->SetPosition({eventData.position.x - offset.x, eventData.position.y - offset.y, 0});
}

void PuzzleElmnt::OnPointerUp(engine::PointerEventData& eventData)
{
    if (cantDrag || moveTo) return;
    // Stops tweens still running on the transform before the release starts new ones.
    engine::DOKill(GetTransform());
    if (isOnPlace) return;
    if (isDrag) {
        RaycastT(eventData);
        return;
    }
    if (!AtSlot()) engine::DOMove(GetTransform(), defaultPos->Position(), 0.2f).SetEase(engine::Ease::OutBack);
    engine::Ref<PuzzleElmnt> self = this;
    engine::DOScale(GetTransform(), defaultSize, 0.3f).OnComplete([self] {
        if (auto* piece = self.Get()) piece->GetTransform()->SetSiblingIndex(piece->sibId);
    });
}

void PuzzleElmnt::RaycastT(engine::PointerEventData& eventData)
{
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(eventData, hits);
    const auto slotPos = defaultPos ? defaultPos->Position() : GetTransform()->Position();
    bool placeHit = false, matched = false;
    for (auto& hit : hits) {
        auto* object = hit.sceneObject.Get();
        // The piece itself can be among the hits; comparing names also skips other objects that
        // share its name.
        if (!object || object->Name() == GetSceneObject()->Name()) continue;
        auto* place = object->GetComponent<PuzzlePlaceElmnt>();
        if (!place) continue;
        placeHit = true;
        if (place->id == id) {
            matched = true;
            PlayOnce(rightAudioClip);
            BackToMain(place->GetTransform()->Position(), 0.5f, place);
            // Must be set before PlayRandomHelper below, which could otherwise choose this piece
            // for the hint while it is still active.
            isOnPlace = true;
        } else {
            Back(slotPos, 0.5f, nullptr);
        }
    }
    // Played after the loop so that several wrong places under the pointer give one sound.
    if (placeHit && !matched) PlayOnce(wrongAudioClip);
    // A drop on no place goes back to the slot without the shake or the wrong sound.
    if (!placeHit) BackToMain(slotPos, 0.5f, nullptr);
    if (auto* level = _puzzleLevelOne.Get()) level->PlayRandomHelper();
}

// Shakes the piece for 0.5 seconds and then sends it travelling. moveTo is set first so that
// presses are refused during the shake as well.
void PuzzleElmnt::Back(engine::Vector3 position, float duration, PuzzlePlaceElmnt* place)
{
    moveTo = true;
    engine::Ref<PuzzleElmnt> self = this;
    engine::Ref<PuzzlePlaceElmnt> target = place;
    engine::DOShakeRotation(GetTransform(), 0.5f, 10.0f, 10, 90.0f, true).OnComplete([self, target, position, duration] {
        auto* piece = self.Get();
        if (!piece) return;
        piece->Travel(position, duration, target.Get(), true);
    });
}

void PuzzleElmnt::BackToMain(engine::Vector3 position, float duration, PuzzlePlaceElmnt* place)
{
    moveTo = true;
    Travel(position, duration, place, false);
}

void PuzzleElmnt::Travel(engine::Vector3 position, float duration, PuzzlePlaceElmnt* place, bool keepSlot)
{
    // A matched piece keeps its drag scale on the way to the place; a returning one goes back to
    // defaultSize.
    if (!place || keepSlot) engine::DOScale(GetTransform(), defaultSize, 0.3f).SetEase(engine::Ease::InOutQuint);
    isDrag = false;
    engine::Ref<PuzzleElmnt> self = this;
    engine::Ref<PuzzlePlaceElmnt> target = place;
    // Kept beside the Ref because the place may be gone on arrival, and the piece must hide even
    // then.
    const bool withPlace = place != nullptr;
    engine::DOMove(GetTransform(), position, duration).SetEase(engine::Ease::OutBack).OnComplete([self, target, withPlace, keepSlot] {
        auto* piece = self.Get();
        if (!piece) return;
        if (!piece->AtSlot() && piece->defaultPos)
            engine::DOMove(piece->GetTransform(), piece->defaultPos->Position(), 0.2f).SetEase(engine::Ease::OutBack);
        piece->GetTransform()->SetSiblingIndex(piece->sibId);
        piece->moveTo = false;
        if (withPlace) {
            if (!keepSlot)
                if (auto* slot = piece->defaultPos.Get()) slot->GetSceneObject()->SetActive(false);
            piece->GetSceneObject()->SetActive(false);
            // Last: the level may end and hide everything.
            if (auto* p = target.Get()) p->Initialization();
        }
    });
}

// Brings a waiting piece to its slot's current position after another piece was placed, and makes
// it draggable on arrival. A piece being dragged once the 0.3 seconds are over is left alone.
engine::Routine PuzzleElmnt::MoveAgain()
{
    auto* slot = defaultPos.Get();
    if (!slot || slot == GetTransform()) co_return;
    co_await engine::WaitForSeconds{0.3f};
    if (isDrag) co_return;
    engine::Ref<PuzzleElmnt> self = this;
    engine::DOMove(GetTransform(), slot->Position(), 0.5f).OnComplete([self] {
        if (auto* piece = self.Get()) piece->cantDrag = false;
    });
}

engine::Transform* PuzzleElmnt::LastSibIndex() const
{
    auto* level = _puzzleLevelOne.Get();
    return level ? level->LastSibIndex.Get() : nullptr;
}

// --- a level --------------------------------------------------------------------------------

void PuzzleLevelOne::Raycasting(bool on)
{
    if (auto* r = _graphicRaycaster.Get()) r->SetEnabled(on);
}

void PuzzleLevelOne::OnDisable() { Listen(false); }

// OnDisable leaves the place handlers attached, so they are removed here, before the object they
// call is gone.
void PuzzleLevelOne::OnDestroy()
{
    Listen(false);
    for (auto& place : _puzzlePlaceElmnts)
        if (auto* p = place.Get()) p->isOnPlace().Remove(this, &PuzzleLevelOne::IsElmntOnPlaceHandler);
}

void PuzzleLevelOne::PrepareLevel()
{
    GetSceneObject()->SetActive(true);
    for (auto& place : _puzzlePlaceElmnts)
        if (auto* p = place.Get()) p->isOnPlace().Add(this, &PuzzleLevelOne::IsElmntOnPlaceHandler);
}

void PuzzleLevelOne::StartLevel()
{
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
    lastTaskAudio = taskAudio;
    // Input stays off until StartFlow has played the voices and calls CanPlay. The pieces'
    // entrance runs alongside and is not waited for.
    Raycasting(false);
    if (isNeedMoveToStartPos) StartRoutine(ShowPuzzleElmnt());
    StartRoutine(StartFlow());
    Listen(true);
}

engine::Routine PuzzleLevelOne::StartFlow()
{
    co_await PlayAudio(intro, true, false);
    co_await PlayAudio(introAudio, true, false);
    co_await PlayAudio(taskAudio, true, true);
    CanPlay(true);
}

// A null clip still pauses for needDelay, and then neither icon nor button is touched. With
// shouldWait false the routine returns right after starting the clip, so isTaks has no effect.
engine::Routine PuzzleLevelOne::PlayAudio(engine::AudioClipPtr clip, bool shouldWait, bool isTaks)
{
    if (!clip) {
        co_await engine::WaitForSeconds{needDelay};
        co_return;
    }
    if (shouldWait) MainMixTypeScenario::HideButtonRepetition();
    if (auto* source = _audioSource.Get()) source->PlayOneShot(clip);
    if (!shouldWait) co_return;
    while (_audioSource && _audioSource->IsPlaying()) co_yield nullptr;
    GameEventManager::TriggerHideIconMegafone();
    if (isTaks) GameEventManager::TriggerShowButtonRepetition();
}

engine::Routine PuzzleLevelOne::ShowPuzzleElmnt()
{
    for (std::size_t i = 0; i < _puzzleElmnts.size(); ++i) {
        auto* piece = _puzzleElmnts[i].Get();
        auto* to = i < _puzzlePlaceElmntsPos.size() ? _puzzlePlaceElmntsPos[i].Get() : nullptr;
        if (piece && to) engine::DOMove(piece->GetTransform(), to->Position(), 0.5f).SetEase(engine::Ease::OutBack);
        // Waits even when a piece or its target is missing, so six entries take 3 seconds in
        // total.
        co_await engine::WaitForSeconds{0.5f};
    }
}

void PuzzleLevelOne::CanPlay(bool play)
{
    if (play) PlayRandomHelper();
    Raycasting(play);
}

void PuzzleLevelOne::ResetAllHelpers()
{
    for (auto& piece : _puzzleElmnts)
        if (auto* p = piece.Get())
            if (auto* hand = p->_helper.Get()) hand->DontNeedShowHelp();
}

// Picks the first piece in list order that is active and unplaced. The other helpers are reset
// beforehand, so at most one is counting afterwards.
void PuzzleLevelOne::PlayRandomHelper()
{
    ResetAllHelpers();
    for (auto& piece : _puzzleElmnts) {
        auto* p = piece.Get();
        if (!p || p->isOnPlace || !p->GetSceneObject()->ActiveInHierarchy()) continue;
        if (auto* hand = p->_helper.Get()) hand->StartCount();
        return;
    }
}

void PuzzleLevelOne::OnButtonRepetitionHandler()
{
    // A request during playback is dropped, so the task voice does not overlap another clip on
    // this source.
    if (auto* source = _audioSource.Get(); source && source->IsPlaying()) return;
    StartRoutine(PlayAudio(lastTaskAudio, true, true));
}

// Runs for each filled place, after the piece has hidden itself. With four places and a count
// starting at 0, the first three calls prepare the next move and the fourth completes the level.
void PuzzleLevelOne::IsElmntOnPlaceHandler()
{
    ++doneElmntsCount;
    if (doneElmntsCount >= int(_puzzlePlaceElmnts.size())) {
        Completed();
        return;
    }
    // The piece just placed is already inactive here, so the check below passes over it and only
    // the waiting ones move.
    if (!isNeedPopUp && IsVerticalBar)
        for (auto& piece : _puzzleElmnts)
            if (auto* p = piece.Get(); p && p->GetSceneObject()->ActiveInHierarchy()) p->StartRoutine(p->MoveAgain());
    StartRoutine(DelayedEnableRaycaster());
    // Where pieces do not enter through ShowPuzzleElmnt, one more is activated per placement, with
    // activeId as the next index.
    if (!isNeedMoveToStartPos && activeId < int(_puzzleElmnts.size())) {
        if (auto* p = _puzzleElmnts[std::size_t(activeId)].Get()) p->GetSceneObject()->SetActive(true);
        ++activeId;
    }
}

engine::Routine PuzzleLevelOne::DelayedEnableRaycaster()
{
    if (!isNeedPopUp) co_await engine::WaitForSeconds{0.5f};
    Raycasting(true);
}

void PuzzleLevelOne::Completed()
{
    if (isNeedPopUp) {
        StartRoutine(PopUpOnFinish());
        return;
    }
    if (auto* p = puzzleImage.Get()) p->SetActive(false);
    if (auto* h = hideObj.Get()) h->SetActive(false);
    if (auto* l = lastImage.Get()) l->SetActive(true);
    StartRoutine(EndChain());
}

engine::Routine PuzzleLevelOne::PopUpOnFinish()
{
    // Each place is moved to the last place's sibling index while it pops; 0 stands in when there
    // is no last place.
    const int k = _puzzlePlaceElmnts.empty() || !_puzzlePlaceElmnts.back() ? 0 : _puzzlePlaceElmnts.back()->GetTransform()->GetSiblingIndex();
    if (auto* o = outline.Get()) o->SetActive(false);
    for (std::size_t i = 0; i < _puzzlePlaceElmnts.size(); ++i) {
        auto* place = _puzzlePlaceElmnts[i].Get();
        if (!place) continue;
        auto* t = place->GetTransform();
        const int remembered = t->GetSiblingIndex();
        if (auto* source = _audioSource.Get(); source && popSound) source->PlayOneShot(popSound);
        t->SetSiblingIndex(k);
        engine::Ref<PuzzleElmntWithShadows> shadows = i < _puzzleElmntWithShadows.size() ? _puzzleElmntWithShadows[i] : nullptr;
        engine::Ref<engine::Transform> held = t;
        auto pop = engine::Sequence::Create();
        pop.Append(engine::DOScale(t, 1.1f, 0.15f)).Append(engine::DOScale(t, 1.0f, 0.15f)).OnComplete([held, remembered, shadows] {
            if (auto* tt = held.Get()) tt->SetSiblingIndex(remembered);
            if (auto* s = shadows.Get()) s->HideOutlines();
        });
        // A pop takes 0.15 + 0.15 = 0.3 seconds, so a place is due back at its old index before
        // the next one reads its own.
        co_await engine::WaitForSeconds{0.35f};
    }
    if (auto* p = puzzleImage.Get()) p->SetActive(false);
    if (auto* h = hideObj.Get()) h->SetActive(false);
    if (auto* l = lastImage.Get()) l->SetActive(true);
    co_await EndChain();
}

engine::Routine PuzzleLevelOne::EndChain()
{
    co_await PlayAudio(outroAudio, true, false);
    // An existing clip is not waited for, so lastDelay runs while it sounds.
    co_await PlayAudio(finish, false, false);
    co_await EndLevelHadler();
}

void PuzzleLevelOne::EndLevel() { StartRoutine(EndChain()); }

engine::Routine PuzzleLevelOne::EndLevelHadler()
{
    // EndLevel can start the chain a second time; the flag keeps the runner from advancing twice.
    if (_ended) co_return;
    _ended = true;
    Listen(false);
    GameEventManager::TriggerHideButtonRepetition();
    co_await engine::WaitForSeconds{lastDelay};
    auto next = [](engine::Ref<MainMixTypeScenario> runner) {
        if (auto* r = runner.Get()) {
            r->currentID += 1;
            r->PrepareNextRound(false);
        }
    };
    if (isNeedMoveBar && bar) {
        auto p = bar->Position();
        engine::Ref<MainMixTypeScenario> runner = _mainMixTypeScenario;
        // The routine ends before the move does, so the callback holds its own copies of runner
        // and next.
        engine::DOMove(bar.Get(), {p.x + 500, p.y, p.z}, 1.0f).OnComplete([runner, next] { next(runner); });
    } else {
        next(_mainMixTypeScenario);
    }
}

// --- the end scene --------------------------------------------------------------------------

void PuzzleLevelTwo::Fill()
{
    // Cleared first so that a repeated call does not list the leaves twice.
    leafsElmnts.clear();
    for (auto* leaf : GetComponentsInChildren<LeafsElmnt>(true)) leafsElmnts.emplace_back(leaf);
}

void PuzzleLevelTwo::OnEnable()
{
    if (!_finished) StartRoutine(Flow());
}

engine::Routine PuzzleLevelTwo::Flow()
{
    GameEventManager::TriggerShowIconMegafone();
    if (auto* source = _audioSource.Get(); source && introAudio) source->PlayOneShot(introAudio);
    while (_audioSource && _audioSource->IsPlaying()) co_yield nullptr;
    GameEventManager::TriggerHideIconMegafone();
    // Checked again after the wait, because another enabling can start a second Flow before the
    // first one has finished.
    if (_finished) co_return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

void LeafsElmnt::OnEnable() { StartRoutine(Drift()); }

engine::Routine LeafsElmnt::Drift()
{
    // The random step is scaled to tenths of a second, 4 giving 0.4, so leaves enabled together
    // can set off at different moments.
    co_await engine::WaitForSeconds{float(engine::Random::Range(0, 9)) * 0.1f};
    MoveOnce();
}

// Reads the target's position anew for each 40-second move and starts the next move from its
// completion. Without a target the chain stops.
void LeafsElmnt::MoveOnce()
{
    auto* target = leafsTarget.Get();
    if (!target) return;
    engine::Ref<LeafsElmnt> self = this;
    engine::DOMove(GetTransform(), target->Position(), 40.0f).OnComplete([self] {
        if (auto* leaf = self.Get()) leaf->MoveOnce();
    });
}

// The move restarts itself on completion, so the tween is killed together with the leaf.
void LeafsElmnt::OnDestroy() { engine::DOKill(GetTransform()); }

} // namespace GameContents::LantorixManagement_mix_5b1f30cb
