/*
 * Runs the steps of a game as a chain of callbacks. Routine prepares the list and calls
 * NextElement, which copies one template, listens to the copy and starts it; the copy's OnComplete
 * leads to StateComplete, which destroys it and moves on. _currentElementIndex points at the entry
 * after the one playing, and _finished lets the ending happen once per run.
 */
#include "GameContents/kits/toolkit/runner/GameLogic.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::Toolkit {

void GameLogic::OnEnable() { StartRoutine(Routine()); }

// The time scale is set through a static call and not kept by this runner, so what plays next
// would otherwise inherit it.
void GameLogic::OnDisable() { engine::Time::SetTimeScale(1); }

engine::Routine GameLogic::Routine()
{
    // A scene whose runner has no step to play has no game in it: reported, never finished.
    if (std::none_of(elements.begin(), elements.end(), [](const auto& element) { return bool(element); })) {
        engine::ContentFaults::Report(GetSceneObject(), "GameLogic \"" + Name() + "\"", "elements", "no step to play");
        co_return;
    }
    engine::Time::SetTimeScale(timeScale);
    for (auto& element : elements)
        if (element) element->GetSceneObject()->SetActive(false);
    _currentElementIndex = 0;
    _finished = false;
    const std::string& startLine = Context().Profile().runnerStartLogLine;
    if (!startLine.empty()) engine::Log::Info(startLine);
    if (Waits(firstDelay)) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(firstDelay)};
    if (!startLine.empty()) engine::Log::Info(startLine);
    NextElement();
}

void GameLogic::NextElement()
{
    // Downloaded scene data may leave entries unset; they are skipped rather than played.
    while (_currentElementIndex < int(elements.size()) && !elements[size_t(_currentElementIndex)]) {
        engine::Log::Warning("GameLogic \"" + Name() + "\": element " + std::to_string(_currentElementIndex) +
                             " is not set; skipped");
        ++_currentElementIndex;
    }
    if (_currentElementIndex >= int(elements.size())) {
        GameComplete();
        return;
    }
    GameLogicElementBase* templateStep = elements[size_t(_currentElementIndex)].Get();
    // Advanced before the copy is made, so a failed copy moves on to the next entry instead of
    // trying the same one forever. With 3 entries the index is 3 while the last step plays, which
    // StateComplete reads as the end.
    ++_currentElementIndex;

    engine::Transform* parent = holder ? holder.Get() : GetTransform();
    engine::SceneObject* original = templateStep->GetSceneObject();
    engine::SceneObject* copy = Context().InstantiateOwned(original, parent);
    auto* step = copy ? dynamic_cast<GameLogicElementBase*>(
                            engine::detail::CopiedCounterpart(original, templateStep, copy))
                      : nullptr;
    if (!step) {
        engine::Log::Error("GameLogic \"" + Name() + "\": the step \"" + original->Name() +
                           "\" could not be copied; skipped");
        if (copy) engine::Object::Destroy(copy);
        NextElement();
        return;
    }
    copy->SetActive(true);
    // Subscribed before Init starts, since a step without a wait may complete during that very
    // call.
    step->OnComplete.Add(this, &GameLogic::StateComplete);
    StartRoutine(step->Init());
}

void GameLogic::StateComplete(engine::SceneObject* step)
{
    if (_finished) return;
    engine::Object::Destroy(step);
    if (_currentElementIndex >= int(elements.size())) GameComplete();
    else NextElement();
}

void GameLogic::GameComplete()
{
    if (_finished) return;
    _finished = true;
    // The finish may run after a fade, when the module's context could be gone, so it holds a weak
    // pointer and a copy of the flag instead of reaching through this runner.
    std::weak_ptr<ModuleContext> context = ContextPtr();
    const bool raisesFinish = Context().Profile().runnerRaisesFinish;
    Context().Profile().runnerFinish->End(*this, [context, raisesFinish] {
        engine::Log::Info("GameComplete");
        if (auto c = context.lock()) c->runner.FinalAction.Raise();
        if (raisesFinish) GameEventManager::TriggerFinish();
    });
}

} // namespace GameContents::Toolkit
