/*
 * Runs a drag-and-snap puzzle under two rule sets, the sorting one and the default one. A press
 * records the grab offset, the slot and the starting distance; dragging compares the remaining
 * distance with that start and snaps the piece when it is close enough. BackToMain carries out
 * both the snap and the return home, and the end of a snap hides the piece, brings on the next one
 * and checks for the end of the game. Input is held back while pieces move: by isMove on every
 * piece in the default rules, by cantDrag and the raycaster in sorting.
 */
#include "GameContents/kits/lantorix_kit/SnapPuzzle.h"
#include "GameContents/kits/lantorix_kit/Wiggle.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <algorithm>

namespace GameContents::LantorixKit {

namespace {
// Depth is left out, so pieces and slots at different z still meet: (3, 4, 9) is 5 away from the
// origin.
float PlanarDistance(engine::Vector3 a, engine::Vector3 b)
{
    return engine::Vector2(a.x - b.x, a.y - b.y).Magnitude();
}
} // namespace

// --- the slot -------------------------------------------------------------------------------

void PuzzleFadeElmnt::FadeOn()
{
    // FadeOn and FadeIn start each other when they complete, a 2 s blink between 0.8 and 0 that
    // lasts while _blinking is set.
    if (!canvasGroup) return;
    _blinking = true;
    engine::Ref<PuzzleFadeElmnt> self = this;
    engine::DOFade(canvasGroup, 0.8f, 1.0f).OnComplete([self] {
        if (auto* slot = self.Get(); slot && slot->_blinking) slot->FadeIn();
    });
}

void PuzzleFadeElmnt::FadeIn()
{
    if (!canvasGroup) return;
    engine::Ref<PuzzleFadeElmnt> self = this;
    engine::DOFade(canvasGroup, 0.0f, 1.0f).OnComplete([self] {
        if (auto* slot = self.Get(); slot && slot->_blinking) slot->FadeOn();
    });
}

void PuzzleFadeElmnt::StopFade()
{
    // Cleared before the tween is killed, so that no completion can start the next half of the
    // blink.
    _blinking = false;
    if (auto* group = canvasGroup.Get()) {
        engine::DOKill(canvasGroup);
        if (stopFadeSeconds > 0) engine::DOFade(canvasGroup, 0.0f, stopFadeSeconds);
        else group->SetAlpha(0);
    }
}

void PuzzleFadeElmnt::Initialization()
{
    // Used when a piece has landed: the blink ends and the slot goes to full alpha, to stand in
    // for the piece that is then hidden.
    _blinking = false;
    if (auto* group = canvasGroup.Get()) {
        engine::DOKill(canvasGroup);
        group->SetAlpha(1);
    }
}

// --- the piece ------------------------------------------------------------------------------

void PuzzleElmnt::OnEnable()
{
    if (Sorting()) {
        if (auto* spot = place.Get()) spot->GetSceneObject()->SetActive(true);
        // Read from the current scale at each enabling, before DelayedStart uses it as the size to
        // grow to.
        defaultSize = GetTransform()->LocalScale().x;
        if (!mixType1Helper) mixType1Helper = GetComponentInChildren<PointingHand>(true);
        if (isFirstElmnts) StartRoutine(DelayedStart());
        return;
    }
    // Marks this piece as shown, which SpawnNewObject relies on in the default rules: it activates
    // the piece but does not mark it. Sorting pieces are marked by DelayedStart or by
    // SpawnNewObject instead.
    if (auto* board = puzzleGameScenario.Get()) board->ChangeElmntState(id);
    engine::DOScale(GetTransform(), defaultSize, 0.5f);
    if (!mixType1Helper) mixType1Helper = GetComponentInChildren<PointingHand>(true);
}

void PuzzleElmnt::PlayOnce(const engine::AudioClipPtr& clip)
{
    if (auto* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

engine::Vector3 PuzzleElmnt::Home() const
{
    if (auto* spot = place.Get()) return spot->Position();
    return defaultPos;
}

// Takes the id as an index into the list, while SlotOf searches for a slot whose own id matches.
// Both give the same slot only when the list is in id order from 0.
PuzzleFadeElmnt* PuzzleElmnt::OverlayAtId() const
{
    auto* board = puzzleGameScenario.Get();
    if (!board || id < 0 || id >= int(board->_puzzleFadeElmnts.size())) return nullptr;
    return board->_puzzleFadeElmnts[std::size_t(id)].Get();
}

engine::Routine PuzzleElmnt::DelayedStart()
{
    co_await engine::WaitForSeconds{0.3f};
    if (auto* spot = place.Get()) GetTransform()->SetPosition(spot->Position());
    if (auto* board = puzzleGameScenario.Get()) board->ChangeElmntState(id);
    engine::DOScale(GetTransform(), defaultSize, 0.3f);
}

engine::Routine PuzzleElmnt::MoveAgain(engine::Ref<PuzzleElmnt> self)
{
    if (!self) co_return;
    // Held from here until the glide ends, about 0.6 s. DelayedEnableRaycaster lets input through
    // after 0.5 s, so this flag covers the rest.
    self->cantDrag = true;
    co_await engine::WaitForSeconds{0.3f};
    // Read again after the wait: the routine runs on the board and the piece may be gone by now.
    auto* me = self.Get();
    if (!me) co_return;
    engine::DOMove(me->GetTransform(), me->Home(), 0.3f).OnComplete([self] {
        if (auto* piece = self.Get()) piece->cantDrag = false;
    });
}

void PuzzleElmnt::OnPointerDown(engine::PointerEventData& eventData)
{
    if (Sorting()) {
        if (cantDrag) return;
        auto* board = puzzleGameScenario.Get();
        targetSortfade = board ? board->SlotOf(id) : nullptr;
        const auto p = GetTransform()->Position();
        // Keeps the grabbed point under the pointer. Pressed at x 130 with the piece at 100, the
        // offset is 30, and a drag to 150 puts the piece at 120.
        offset = {eventData.position.x - p.x, eventData.position.y - p.y};
        auto* slot = targetSortfade.Get();
        startDistance = slot ? PlanarDistance(slot->GetTransform()->Position(), p) : 0.0f;
        // Remembered so that the piece can return to its place in the drawing order after it was
        // raised for the drag.
        sibIndex = GetTransform()->GetSiblingIndex();
        if (auto* top = board ? board->lastSib.Get() : nullptr) GetTransform()->SetSiblingIndex(top->GetSiblingIndex());
        if (board) board->ResetAllHelpers();
        PlayOnce(clickAudioClip);
        if (auto* overlay = OverlayAtId()) overlay->FadeOn();
        engine::DOScale(GetTransform(), isDefSize ? defaultSize : 1.0f, 0.2f);
        startHold = true;
        return;
    }
    auto* board = puzzleGameScenario.Get();
    // Comes before the guard, so even a press on a locked piece puts the hints away.
    if (board) board->ResetAllHelpers();
    if (isOnPlace || isMove) return;
    startHold = true;
    targetSortfade = board ? board->SlotOf(id) : nullptr;
    const auto p = GetTransform()->Position();
    offset = {eventData.position.x - p.x, eventData.position.y - p.y};
    auto* slot = targetSortfade.Get();
    startDistance = slot ? PlanarDistance(slot->GetTransform()->Position(), p) : 0.0f;
    // Where a missed drop returns to; it must be read before the drag moves the piece.
    defaultPos = p;
    // An enabled layout group would place the pieces itself and work against the drag;
    // SpawnNewObject turns it on again.
    if (board) board->SetLayout(false);
    sibIndex = GetTransform()->GetSiblingIndex();
    // The last index among the pieces, so this one draws over the others: 4 of 5 pieces, and 0
    // when there is no board.
    GetTransform()->SetSiblingIndex(std::max(0, (board ? board->PieceCount() : 1) - 1));
    PlayOnce(clickAudioClip);
    if (slot) {
        slot->FadeOn();
        engine::DOScale(GetTransform(), slot->GetTransform()->LocalScale(), 0.5f);
    }
}

void PuzzleElmnt::OnDrag(engine::PointerEventData& eventData)
{
    if (Sorting() ? (cantDrag || isOnPlace) : (!startHold || isOnPlace || isMove)) return;
    if (auto* slot = targetSortfade.Get()) {
        const float d = PlanarDistance(slot->GetTransform()->Position(), GetTransform()->Position());
        // Share of the starting distance still left. From 300 away, the piece snaps at 30 or less.
        // The position is the one before this event's move.
        const float r = startDistance == 0 ? 0.0f : std::clamp(d / startDistance, 0.0f, 1.0f);
        if (r <= 0.1f) {
            // Set before the glide: further drag events are then ignored, the next hint skips this
            // piece and IsLast counts it as placed.
            isOnPlace = true;
            if (auto* overlay = Sorting() ? OverlayAtId() : slot) overlay->StopFade();
            BackToMain(slot->GetTransform()->Position(), 0.2f, slot);
            // The sorting element sounds when it has arrived.
            if (!Sorting()) PlayOnce(rightAudioClip);
            if (auto* board = puzzleGameScenario.Get()) board->PlayRandomHelper();
            return;
        }
    }
    GetTransform()->SetPosition({eventData.position.x - offset.x, eventData.position.y - offset.y, 0});
}

void PuzzleElmnt::OnPointerUp(engine::PointerEventData& eventData)
{
    if (Sorting()) {
        // Also the way out after a snap, since SortBackToMain has set cantDrag by then.
        if (cantDrag) return;
        startHold = false;
        auto* board = puzzleGameScenario.Get();
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::RaycastAll(eventData, hits);
        auto* wrongPlace = board ? board->helicopter.Get() : nullptr;
        if (wrongPlace && std::any_of(hits.begin(), hits.end(),
                                      [&](const engine::RaycastResult& h) { return h.sceneObject.Get() == wrongPlace; })) {
            // Stays off through the wiggle and the way home; Settled turns it on again.
            if (board) board->SetRaycaster(false);
            PlayOnce(wrongAudioClip);
            engine::Ref<PuzzleElmnt> self = this;
            Wiggle(GetTransform(), [self] {
                if (auto* piece = self.Get()) piece->BackToMain(piece->Home(), 0.5f, nullptr);
            });
            return;
        }
        // Keeps the division below from having a zero divisor; a press that found no slot also
        // leaves zero here.
        if (startDistance == 0) return;
        auto* slot = targetSortfade.Get();
        const float d = slot ? PlanarDistance(slot->GetTransform()->Position(), GetTransform()->Position()) : startDistance;
        if (std::clamp(d / startDistance, 0.0f, 1.0f) > 0.1f) BackToMain(Home(), 0.5f, nullptr);
        return;
    }
    if (!startHold) {
        engine::Log::Info("!startHold");
        return;
    }
    if (isOnPlace) {
        engine::Log::Info("isOnPlace");
        return;
    }
    if (isMove) {
        engine::Log::Info("isMove");
        return;
    }
    startHold = false;
    auto* board = puzzleGameScenario.Get();
    // Locks every piece until the return has ended. Only the completion in BackToMain unlocks
    // them, so each path from here has to lead there.
    if (board) board->LockAll(true);
    if (auto* slot = targetSortfade.Get()) slot->StopFade();
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(eventData, hits);
    auto* picture = board ? board->helicopter.Get() : nullptr;
    const bool overPicture =
        picture && std::any_of(hits.begin(), hits.end(), [&](const engine::RaycastResult& h) { return h.sceneObject.Get() == picture; });
    // A drop away from the picture goes back quietly; one on it, with no snap during the drag,
    // gets the wrong sound and a wiggle first.
    if (!overPicture) {
        engine::Log::Info("No elements");
        BackToMain(defaultPos, 0.5f, nullptr);
        return;
    }
    engine::Log::Info("False element");
    PlayOnce(wrongAudioClip);
    engine::Ref<PuzzleElmnt> self = this;
    Wiggle(GetTransform(), [self] {
        auto* piece = self.Get();
        if (!piece) return;
        if (auto* b = piece->puzzleGameScenario.Get()) b->PlayRandomHelper();
        piece->BackToMain(piece->defaultPos, 0.5f, nullptr);
    });
}

// Ends a sorting piece's way home by undoing what the press and SortBackToMain changed: drawing
// order, raycaster and drag lock.
void PuzzleElmnt::Settled()
{
    GetTransform()->SetSiblingIndex(sibIndex);
    if (auto* board = puzzleGameScenario.Get()) board->SetRaycaster(true);
    cantDrag = false;
}

void PuzzleElmnt::SortBackToMain(engine::Vector3 position, float duration, PuzzleFadeElmnt* slot)
{
    if (auto* overlay = OverlayAtId()) overlay->StopFade();
    cantDrag = true;
    auto* board = puzzleGameScenario.Get();
    if (board) board->SetRaycaster(false);
    engine::Ref<PuzzleElmnt> self = this;
    if (slot) {
        GetTransform()->SetSiblingIndex(sibIndex);
        engine::Ref<PuzzleFadeElmnt> target = slot;
        engine::DOMove(GetTransform(), position, duration).OnComplete([self, target] {
            auto* piece = self.Get();
            if (!piece) return;
            if (auto* s = target.Get()) s->Initialization();
            // Run by the board, not the piece: PlayLanding switches the piece off, which would
            // stop a routine of its own. The drag lock is left on, as the piece is finished.
            if (auto* board = piece->puzzleGameScenario.Get()) board->StartRoutine(PlayLanding(self));
        });
        return;
    }
    engine::DOScale(GetTransform(), defaultSize, 0.2f);
    // Already home, so there is no glide to wait for and input is released at once.
    if (GetTransform()->Position() == position) {
        Settled();
        return;
    }
    engine::DOMove(GetTransform(), position, duration).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (auto* piece = self.Get()) piece->Settled();
    });
}

engine::Routine PuzzleElmnt::PlayLanding(engine::Ref<PuzzleElmnt> self)
{
    if (!self) co_return;
    if (auto* source = self->_audioSource.Get(); source && self->rightAudioClip) {
        // The piece stays visible until its sound ends; the Ref is tested every frame because the
        // piece may be destroyed meanwhile.
        source->PlayOneShot(self->rightAudioClip);
        while (self && self->_audioSource && self->_audioSource->IsPlaying()) co_await engine::NextFrame{};
    }
    auto* piece = self.Get();
    if (!piece) co_return;
    auto* board = piece->puzzleGameScenario.Get();
    piece->GetSceneObject()->SetActive(false);
    if (auto* spot = piece->place.Get()) spot->GetSceneObject()->SetActive(false);
    if (!board) co_return;
    // Both branches bring the raycaster back after 0.5 s, as SpawnNewObject starts the same
    // delayed routine itself.
    if (board->IsNeedToSpawnNew()) board->SpawnNewObject();
    else board->StartRoutine(board->DelayedEnableRaycaster());
    board->IsLast();
}

void PuzzleElmnt::BackToMain(engine::Vector3 position, float duration, PuzzleFadeElmnt* slot)
{
    if (Sorting()) {
        SortBackToMain(position, duration, slot);
        return;
    }
    auto* board = puzzleGameScenario.Get();
    if (board) board->LockAll(true);
    // Only on the way home: for a snap, the press has already started scaling the piece to its
    // slot's size.
    if (!slot) engine::DOScale(GetTransform(), defaultSize, 0.5f);
    engine::Ref<PuzzleElmnt> self = this;
    engine::Ref<PuzzleFadeElmnt> target = slot;
    // Kept apart from the Ref, which may read null by the end of the glide; the piece must still
    // be hidden and counted then.
    const bool withSlot = slot != nullptr;
    engine::DOMove(GetTransform(), position, duration).SetEase(engine::Ease::OutBack).OnComplete([self, target, withSlot] {
        auto* piece = self.Get();
        if (!piece) return;
        auto* b = piece->puzzleGameScenario.Get();
        if (withSlot) {
            if (auto* s = target.Get()) s->Initialization();
            piece->GetSceneObject()->SetActive(false);
            if (b && b->IsNeedToSpawnNew()) b->SpawnNewObject();
            if (b) b->IsLast();
        }
        // Comes after the spawn, so a piece that has just been brought on is unlocked with the
        // rest.
        if (b) b->LockAll(false);
    });
}

// --- the board ------------------------------------------------------------------------------

void PuzzleBoard::Parse()
{
    for (int i = 0; i < PieceCount(); ++i) objectsStateDictionary[i] = false;
}

void PuzzleBoard::ChangeElmntState(int id)
{
    // Filled on first use, so a piece that is enabled early still finds its entry. An id with no
    // entry is ignored.
    if (objectsStateDictionary.empty()) Parse();
    if (auto it = objectsStateDictionary.find(id); it != objectsStateDictionary.end()) it->second = true;
}

bool PuzzleBoard::IsNeedToSpawnNew() const
{
    // False for an empty table too, so nothing is spawned before the entries exist.
    return std::any_of(objectsStateDictionary.begin(), objectsStateDictionary.end(), [](const auto& e) { return !e.second; });
}

void PuzzleBoard::SpawnNewObject()
{
    if (rules == SnapRules::Sorting) {
        SetRaycaster(false);
        int shown = 0;
        for (const auto& [index, isShown] : objectsStateDictionary) {
            if (isShown) {
                ++shown;
                continue;
            }
            if (index >= 0 && index < PieceCount())
                if (auto* piece = _puzzleElmnts[std::size_t(index)].Get()) piece->GetSceneObject()->SetActive(true);
            break;
        }
        // The count of shown entries passed over serves as the key to mark. Visited in id order
        // with 0 and 1 shown, piece 2 is activated, the count is 2 and entry 2 is marked.
        if (auto it = objectsStateDictionary.find(shown); it != objectsStateDictionary.end()) it->second = true;
        StartRoutine(DelayedEnableRaycaster());
        InitHint();
        return;
    }
    // Activates one piece per call. Its OnEnable marks the entry, so the next call moves on to a
    // later one.
    for (const auto& [index, shown] : objectsStateDictionary) {
        if (shown) continue;
        if (index < PieceCount())
            if (auto* piece = _puzzleElmnts[std::size_t(index)].Get()) piece->GetSceneObject()->SetActive(true);
        break;
    }
    SetLayout(true);
}

void PuzzleBoard::IsLast()
{
    if (rules == SnapRules::Sorting && _puzzleElmnts.empty()) return;
    // Entries that read null are passed over and do not hold up the end.
    for (const auto& piece : _puzzleElmnts)
        if (piece && !piece->isOnPlace) return;
    // OnAllPlaced runs once, however often a landing asks.
    if (_ended) return;
    _ended = true;
    OnAllPlaced();
}

void PuzzleBoard::ResetAllHelpers()
{
    StopIdleHint();
    for (const auto& piece : _puzzleElmnts)
        if (auto* p = piece.Get())
            if (auto* hand = p->mixType1Helper.Get()) hand->DontNeedShowHelp();
}

void PuzzleBoard::PlayRandomHelper()
{
    // The sorting form leaves the other hands as they are and the hand keeps its own target.
    const bool sorting = rules == SnapRules::Sorting;
    if (!sorting) ResetAllHelpers();
    // Picks the first active, unplaced piece in list order, not a random one. The search ends
    // there even if that piece has no hand.
    for (const auto& piece : _puzzleElmnts) {
        auto* p = piece.Get();
        if (!p || p->isOnPlace || !p->GetSceneObject()->ActiveInHierarchy()) continue;
        if (auto* hand = p->mixType1Helper.Get()) {
            if (sorting) hand->StartCount();
            else hand->StartCount(p->GetTransform(), p->helperPos.Get());
        }
        return;
    }
}

void PuzzleBoard::SetRaycaster(bool on)
{
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(on);
}

engine::Routine PuzzleBoard::DelayedEnableRaycaster()
{
    // Sends the pieces still in play to their homes while input is off, so they settle after one
    // has left or joined.
    for (const auto& piece : _puzzleElmnts)
        if (auto* p = piece.Get(); p && p->GetSceneObject()->ActiveInHierarchy()) StartRoutine(PuzzleElmnt::MoveAgain(p));
    co_await engine::WaitForSeconds{0.5f};
    SetRaycaster(true);
}

void PuzzleBoard::LockAll(bool locked)
{
    // In the default rules isMove blocks both the press and the drag; sorting pieces do not look
    // at it.
    for (const auto& piece : _puzzleElmnts)
        if (auto* p = piece.Get()) p->isMove = locked;
}

void PuzzleBoard::SetLayout(bool on)
{
    if (auto* layout = _horizontalLayoutGroup.Get()) layout->SetEnabled(on);
}

PuzzleFadeElmnt* PuzzleBoard::SlotOf(int id) const
{
    // The first slot with a matching id wins. With none, the press records a starting distance of
    // 0.
    for (const auto& slot : _puzzleFadeElmnts)
        if (auto* s = slot.Get(); s && s->id == id) return s;
    return nullptr;
}

} // namespace GameContents::LantorixKit
