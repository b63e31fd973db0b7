#include "FakeFinishGame.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "protocol/GameEventManager.h"

#if VELMORA_FAKES_WITH_INPUT
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#endif

namespace GameContents::Fakes {

void FakeFinishGame::Start()
{
    if (_templateData) engine::Log::Info("Game Type: " + _templateData->mechanics + " : " + _templateData->id);
    else engine::Log::Warning("FakeFinishGame: no GameTemplateData");
}

void FakeFinishGame::OnTap()
{
    ++_taps;
    if (_tapped || _neverFinish) return;
    _tapped = true;
    if (_finishDelay <= 0) Finish();
}

#if VELMORA_FAKES_WITH_INPUT
namespace {

// A press on the interface over the game (the in-game canvas's back button) is the shell's,
// not the game's: it must leave the game, not finish it.
bool PressIsOnTheInterface()
{
    auto* events = engine::EventSystem::Current();
    if (!events) return false;
    if (events->IsPointerOverSceneObject(-1)) return true;
    for (const auto& touch : engine::Input::Touches())
        if (events->IsPointerOverSceneObject(touch.fingerId)) return true;
    return false;
}

} // namespace
#endif

void FakeFinishGame::Update()
{
#if VELMORA_FAKES_WITH_INPUT
    if ((!_tapped || _neverFinish) && engine::Input::GetMouseButtonDown(0) && !PressIsOnTheInterface()) OnTap();
#endif
    if (_tapped && !_finished) {
        _waited += engine::Time::DeltaTime();
        if (_waited >= _finishDelay) Finish();
    }
}

void FakeFinishGame::Finish()
{
    if (_finished) return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::Fakes
