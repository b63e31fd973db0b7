/*
 * Joins the pieces of a stroke game: the drag reader's events go to the step rules, which answer
 * through this object's StepDriver side, while taps and the task voice restart the wait for the
 * hint. The current index may equal the number of steps between figures, so the methods that read
 * a step check it first. DestroyPieces sets _over, after which neither the voice nor the hint
 * starts again.
 */
#include "GameContents/kits/tracing/StrokeGame.h"

#include "GameContents/kits/tap_kit/Release.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace GameContents::Tracing {

engine::Transform* StrokeGame::ChildOf(engine::Transform* canvas, const std::string& name)
{
    if (!canvas) return nullptr;
    for (int i = 0; i < canvas->ChildCount(); ++i)
        if (canvas->GetChild(i)->GetSceneObject()->Name() == name) return canvas->GetChild(i);
    return nullptr;
}

void StrokeGame::MakeVoice(std::function<engine::AudioClipPtr()> clip)
{
    _voice = std::make_unique<TapKit::TaskVoice>(this, std::move(clip), [this] { TaskPlayHandler(); });
    _voice->guardPlayingVoice = true;
}

void StrokeGame::OnEnable()
{
    // DestroyPieces closes the voice but keeps the object, so _over is what stops a later enable
    // from subscribing it again.
    if (_voice && !_over) _voice->Subscribe();
}

void StrokeGame::OnDestroy()
{
    KillHint();
    if (_voice) _voice->Close();
}

void StrokeGame::OnDisable()
{
    if (_voice) _voice->Unsubscribe();
    engine::SoundManager::StopAll();
}

void StrokeGame::Update()
{
    if (_input) _input->Update();
}

void StrokeGame::MakeHandAndInput(const std::shared_ptr<engine::Prefab>& cursor, engine::Transform* parent)
{
    if (cursor)
        if (auto* made = cursor->Instantiate(parent)) _hint = std::make_unique<Hint>(made->GetComponent<engine::SkeletonGraphic>());
    // A Hint exists from here on even without a prefab or an instance of it.
    if (!_hint) _hint = std::make_unique<Hint>(nullptr);
    // The reader gets plain pointers, so the mark and the guide must outlive it.
    _input = std::make_unique<DragController>(_dropMark.get(), _arrow.get());
    _input->OnDrop.Add(this, &StrokeGame::Drop);
    _input->OnMove.Add(this, &StrokeGame::Move);
    _input->OnTap.Add(this, &StrokeGame::TapAt);
}

bool StrokeGame::ShowStepMarks()
{
    if (_currentStep < 0 || _currentStep >= int(_steps.size()) || !_dropMark || !_slot || !_arrow) return false;
    auto& s = *_steps[size_t(_currentStep)];
    if (_input && _input->IsMoving()) {
        _dropMark->Deploy(s.Start().x, s.Start().y);
        _slot->Deploy(s.End().x, s.End().y);
        for (auto* view : {_dropMark->View(), _slot->View()})
            if (view) view->GetTransform()->SetLocalScale({1, 1, 0});
    } else {
        _dropMark->Appear({s.Start().x, s.Start().y, 0}, kGrow);
        _slot->Appear({s.End().x, s.End().y, 0}, kGrow);
        ArmHint();
    }
    _arrow->Deploy(s, true);
    return true;
}

void StrokeGame::ShowNextStep(bool withDye)
{
    // Step 0 is refused too, because the last line looks at the step before the current one.
    if (_currentStep <= 0 || _currentStep >= int(_steps.size())) return;
    auto& s = *_steps[size_t(_currentStep)];
    _slot->Appear({s.End().x, s.End().y, 0}, kGrow);
    _arrow->Deploy(s, withDye);
    // If the last step ended at (300, 100) and this one starts there, the mark already stands in
    // place, as FillAPart moved it to that end.
    if (!(s.Start() == _steps[size_t(_currentStep - 1)]->End())) _dropMark->Appear({s.Start().x, s.Start().y, 0}, kGrow);
}

void StrokeGame::PlayTask()
{
    if (_voice && !_over) _voice->PlayTask();
}

void StrokeGame::TaskPlayHandler()
{
    KillHint();
    ArmHint();
}

void StrokeGame::ArmHint() { _hintDelay.Restart(HINT_DELAY, GetSceneObject(), [this] { ShowHint(); }); }

void StrokeGame::KillHint() { _hintDelay.Cancel(); }

void StrokeGame::ShowHint()
{
    // A drag leaves here without arming a new wait; a tap, the task voice or ShowStepMarks starts
    // the next one.
    if (_over || (_input && _input->IsMoving())) return;
    // Between figures there is no step to show.
    if (_hint && _currentStep >= 0 && _currentStep < int(_steps.size())) {
        _hint->Stop();
        _hint->Show(_steps[size_t(_currentStep)]);
    }
    ArmHint();
}

void StrokeGame::Tap()
{
    if (_hint) _hint->Stop();
    ArmHint();
}

void StrokeGame::DestroyPieces()
{
    _over = true;
    if (_input) {
        _input->OnDrop.Remove(this, &StrokeGame::Drop);
        _input->OnMove.Remove(this, &StrokeGame::Move);
        _input->OnTap.Remove(this, &StrokeGame::TapAt);
    }
    KillHint();
    TapKit::Release(_hint);
    // Goes before the drop mark and the guide, to which it holds plain pointers.
    _input.reset();
    if (_voice) _voice->Close();
    _steps.clear();
    TapKit::Release(_slot);
    TapKit::Release(_dropMark);
    TapKit::Release(_character);
    TapKit::Release(_arrow);
}

} // namespace GameContents::Tracing
