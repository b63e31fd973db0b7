/*
 * Drives a small lesson from its opening demo to the finish event, each stage starting the next
 * through a callback. Start blocks raycasts and runs the demo, PiecesInPlace wires the pieces, and
 * AskTask lifts the block when its voice calls back. A correct snap then unlocks the card, and
 * turning it ends the lesson. The progress flags only go from false to true and keep stages from
 * running early or twice.
 */
#include "GameContents/kits/lesson_template/testing/FixtureLesson.h"

#include "GameContents/kits/lesson_template/blackout/BlackoutPanel.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LessonTemplate::testing {

void FixtureCard::BeenFlippedOnFront()
{
    if (_judge) _judge->CardFlipped();
}

bool FixtureJudge::CheckMatch(ICheckableAgainst* ca, ICheckable* c)
{
    // Testing both references first keeps a null argument from matching an unset one.
    return _target && _rightPiece && ca == static_cast<ICheckableAgainst*>(_target.Get()) &&
           c == static_cast<ICheckable*>(_rightPiece.Get());
}

bool FixtureJudge::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    // On false the output arguments are left untouched.
    if (!_rightPiece || !_target) return false;
    startPos = _rightPiece->GetTransform()->Position();
    endPos = _target->GetTransform()->Position();
    objectOnHint = _rightPiece->GetSceneObject();
    return true;
}

void FixtureJudge::Start()
{
    if (auto* panel = engine::SceneObject::FindObjectOfType<BlackoutPanel>()) panel->SetBlockRaycastsInvisible(true);
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    if (_card && _card->_flipper) {
        // The card starts on its back and locked; CorrectAnswerFound unlocks it.
        _card->_flipper->FlipOnBackInstant();
        _card->_flipper->SetInteractable(false);
    }
    if (!_row || !_appear || !_startPlace) {
        engine::Log::Error("FixtureJudge: the scene lacks its row, demo or start place");
        return;
    }
    _row->CheckSetCapacity(int(_pieces.size()));
    // Comes after the capacity change and before the demo, so the demo works with the updated
    // canvas.
    engine::Canvas::ForceUpdateCanvases();
    std::vector<engine::Transform*> pieces;
    // An unset piece stays in the list as null, which keeps each index equal to its slot in the
    // row.
    for (auto& p : _pieces) pieces.push_back(p ? p->GetTransform() : nullptr);
    // The demo calls back later, when the judge may be gone, so the callback holds a checked
    // reference instead of this.
    engine::Ref<FixtureJudge> self = this;
    _appear->Initialize(int(pieces.size()), 1, _row.Get());
    _appear->ShowDemo(pieces, _startPlace.Get(), [self] {
        if (self) self->PiecesInPlace();
    });
}

void FixtureJudge::PiecesInPlace()
{
    _piecesArrived = true;
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        auto* piece = _pieces[i].Get();
        if (!piece || !piece->InMo) continue;
        // The slot follows the index in _pieces: if piece 0 is unset and skipped, piece 1 still
        // gets element 1.
        piece->InMo->MyBasePosRt = _row->GetElement(int(i));
        piece->InMo->Initialize(piece, this, _pieceSettings);
        engine::Ref<FixtureJudge> self = this;
        engine::Ref<FixturePiece> pieceRef = piece;
        piece->InMo->OnEndSnap.Add([self, pieceRef](ICheckableAgainst*, bool correct) {
            // Incorrect snaps are ignored here; wrong drops are counted in OnMovedToPosition.
            if (self && correct) self->CorrectAnswerFound();
        });
        piece->InMo->OnSelect.Add([] {
            if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
        });
        piece->InMo->OnMovedToPosition.Add([self] {
            if (!self) return;
            ++self->_wrongDrops;
            // Restarts the timer that OnSelect paused when the piece was picked up.
            if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
        });
    }
    AskTask();
}

void FixtureJudge::AskTask()
{
    auto* voice = VoiceOver::Inst();
    if (!voice) return;
    // The callback captures nothing and looks up the panel and the hints when it runs, so it does
    // not depend on the judge still existing.
    voice->PlayInterruptableSound(_taskVoice, true, true, false, [] {
        if (auto* panel = engine::SceneObject::FindObjectOfType<BlackoutPanel>()) panel->SetBlockRaycastsInvisible(false);
        if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
    });
}

void FixtureJudge::Update()
{
    // The development key does what the shell's repeat button does.
    if (_piecesArrived && !_cardTurned && engine::Input::GetKeyDown(engine::KeyCode::G)) {
        ++_repeats;
        AskTask();
    }
}

void FixtureJudge::CorrectAnswerFound()
{
    // A second correct snap changes nothing.
    if (_answerFound) return;
    _answerFound = true;
    if (_target) _target->SetIsDone(true);
    if (auto* hints = HintsManager::Inst()) {
        hints->HideHintBeingShown(_rightPiece ? _rightPiece->GetSceneObject() : nullptr);
        hints->ResetHintTimerAndPause();
    }
    if (_card && _card->_flipper) _card->_flipper->SetInteractable(true);
}

void FixtureJudge::CardFlipped()
{
    // Turns before the answer are ignored, and so are those after the first, so the finish is
    // raised at most once.
    if (!_answerFound || _cardTurned) return;
    _cardTurned = true;
    auto* panel = engine::SceneObject::FindObjectOfType<BlackoutPanel>();
    // Without a panel there is no blackout to wait for, so the finish is raised directly.
    if (!panel) {
        GameEventManager::TriggerFinish();
        return;
    }
    panel->BlackoutAndReturn([] { GameEventManager::TriggerFinish(); });
}

void FixtureJudge::OnDestroy() {}

void RegisterFixtureLesson(engine::Registry& registry)
{
    auto m = registry.ForModule("LessonFixture");
    // A component added to the fixture has to join this list to be registered with the others.
    VELMORA_REGISTER_COMPONENTS(m, FixturePiece, FixtureTarget, FixtureCard, FixtureJudge);
}

} // namespace GameContents::LessonTemplate::testing
