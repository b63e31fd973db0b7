/*
 * Runs the carousel's setup at the end of the frame through a routine when the orientation is
 * applied; the A key runs it at once unless an input field takes keys.
 */
#include "shell/layout/PagerailChnageOrientation.h"

#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollSnap.h"

namespace Velmora::UI {

// The reference is passed by value so that the coroutine keeps its own copy across the wait, and
// it is resolved only afterwards.
engine::Routine PagerailChnageOrientation::LayOutAtEndOfFrame(engine::Ref<engine::ScrollSnap> carousel)
{
    co_await engine::WaitForEndOfFrame{};
    if (auto* c = carousel.Get()) c->Setup();
}

void PagerailChnageOrientation::ApplyOrientation(bool) { UpdateContent(); }

void PagerailChnageOrientation::UpdateContent() { StartRoutine(LayOutAtEndOfFrame(_scrollSnap)); }

void PagerailChnageOrientation::LayOutNow()
{
    if (auto* c = _scrollSnap.Get()) c->Setup();
}

void PagerailChnageOrientation::Update()
{
    // Without the base call this override would switch off the resolution check.
    OrientationReaction::Update();
    if (engine::Input::GetKeyDown(engine::KeyCode::A) && !engine::InputField::TakesKeys()) LayOutNow();
}

} // namespace Velmora::UI
