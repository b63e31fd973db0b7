#include "FakeFinishGame.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "protocol/GameEventManager.h"

#if VELMORA_FAKES_WITH_INPUT
#include "engine/input/Input.h"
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

void FakeFinishGame::Update()
{
#if VELMORA_FAKES_WITH_INPUT
    if ((!_tapped || _neverFinish) && engine::Input::GetMouseButtonDown(0)) OnTap();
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
