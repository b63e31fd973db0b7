/*
 * Plays pointer hints by fading an image in, pressing it, moving it along and fading it out again.
 * The public calls go through Begin, which claims the controller and places it, and then start a
 * routine that awaits its steps one by one and finishes with End. While one hint is running,
 * further requests are dropped, not queued.
 */
#include "GameContents/kits/color_sort_kit/HintController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>

namespace GameContents::ColorSortKit {

namespace {
constexpr float kEach = 0.35f;
}

// Returns false without touching anything if a hint is running. Otherwise the image starts fully
// transparent, so the first fade has something to do. Each successful call needs a matching End,
// or later hints stay refused.
bool HintController::Begin(engine::Vector3 start)
{
    if (_isBusy) return false;
    _isBusy = true;
    if (auto* image = _hintImage.Get()) {
        image->SetEnabled(true);
        image->SetColor({1, 1, 1, 0});
    }
    GetTransform()->SetPosition(start);
    return true;
}

void HintController::End()
{
    if (auto* image = _hintImage.Get()) image->SetEnabled(false);
    _isBusy = false;
}

// Only hides the image. The running routine goes on, and new hints are refused until it reaches
// End.
void HintController::HideHint()
{
    if (auto* image = _hintImage.Get()) image->SetEnabled(false);
}

engine::Routine HintController::Fade(float alpha, float duration)
{
    // Without an image the fade ends at once and the routine carries on with its next step.
    if (!_hintImage) co_return;
    co_await engine::DOFade(_hintImage, alpha, duration).WaitForCompletion();
}

engine::Routine HintController::Press(float scale, float duration)
{
    // Scales the image alone when there is one, otherwise the whole controller.
    engine::Transform* t = _hintImage ? _hintImage->GetTransform() : GetTransform();
    co_await engine::DOScale(t, scale, duration).WaitForCompletion();
}

engine::Routine HintController::MoveTo(engine::Vector3 to, float duration)
{
    co_await engine::DOMove(GetTransform(), to, duration, false).WaitForCompletion();
}

engine::Routine HintController::TapInPlace(float each)
{
    co_await Fade(1.0f, each);
    co_await Press(0.9f, each);
    co_await Press(1.0f, each);
    co_await Fade(0.0f, each);
}

void HintController::ShowHint(engine::Transform* from, engine::Transform* to, float showHideDuration, float moveDuration)
{
    // Checked before Begin, so a missing end point does not leave the controller busy.
    if (!from || !to) return;
    ShowHint(from->Position(), to->Position(), showHideDuration, moveDuration);
}

void HintController::ShowHint(engine::Vector3 from, engine::Vector3 to, float showHideDuration, float moveDuration)
{
    if (!Begin(from)) return;
    StartRoutine(ActivateHint(from, to, showHideDuration, moveDuration));
}

// The start point goes unused because Begin has already placed the controller there.
engine::Routine HintController::ActivateHint(engine::Vector3, engine::Vector3 to, float showHide, float move)
{
    co_await Fade(1.0f, showHide);
    co_await Press(0.9f, showHide);
    co_await MoveTo(to, move);
    co_await Press(1.0f, showHide);
    co_await Fade(0.0f, showHide);
    End();
}

void HintController::ShowHintZigZag(engine::Transform* from, engine::Transform* first, engine::Transform* second,
                                    engine::Transform* final, float showHideDuration, float moveDuration)
{
    if (!from || !first || !second || !final) return;
    ShowHint(from->Position(), first->Position(), second->Position(), final->Position(), showHideDuration, moveDuration);
}

void HintController::ShowHint(engine::Vector3 from, engine::Vector3 first, engine::Vector3 second, engine::Vector3 final,
                              float showHideDuration, float moveDuration)
{
    if (!Begin(from)) return;
    StartRoutine(ActivateHintZigZag(from, first, second, final, showHideDuration, moveDuration));
}

engine::Routine HintController::ActivateHintZigZag(engine::Vector3, engine::Vector3 first, engine::Vector3 second,
                                                   engine::Vector3 final, float showHide, float move)
{
    co_await Fade(1.0f, showHide);
    co_await Press(0.9f, showHide);
    // Each leg gets a third of the time whatever its length: a move of 1.5 seconds gives 0.5 per
    // leg.
    co_await MoveTo(first, move / 3.0f);
    co_await MoveTo(second, move / 3.0f);
    co_await MoveTo(final, move / 3.0f);
    co_await Press(1.0f, showHide);
    co_await Fade(0.0f, showHide);
    End();
}

void HintController::ShowHintInTwoPoinWitoutMoving(engine::Vector3 from, engine::Vector3 to)
{
    if (!Begin(from)) return;
    StartRoutine(ActivateHintInTwoPoinWitoutMoving(from, to));
}

engine::Routine HintController::ActivateHintInTwoPoinWitoutMoving(engine::Vector3, engine::Vector3 to)
{
    co_await TapInPlace(kEach);
    // The first tap ends faded out, so the jump to the second point is not seen. With an image,
    // both taps together take 8 * 0.35 = 2.8 seconds.
    GetTransform()->SetPosition(to);
    co_await TapInPlace(kEach);
    End();
}

void HintController::ShowHintInOnePoinWitoutMoving(engine::Vector3 to)
{
    if (!Begin(to)) return;
    StartRoutine(ActivateHintInOnePoinWitoutMoving(to));
}

engine::Routine HintController::ActivateHintInOnePoinWitoutMoving(engine::Vector3)
{
    co_await TapInPlace(kEach);
    End();
}

// Returns the path from the vertex at or before the point closest to the start. With 11 vertices
// and a closest time of 0.37, floor(3.7) gives index 3, so vertices 3 to 10 are kept; a time of 1
// leaves just the last one.
std::vector<engine::Vector3> HintController::PathPoints(engine::Vector3 from, const engine::BezierPath& path)
{
    const auto vertices = path.Vertices();
    if (vertices.empty()) return {};
    const float t = path.GetClosestTimeOnPath(from);
    const size_t k = size_t(std::floor(t * float(vertices.size() - 1)));
    return {vertices.begin() + long(k), vertices.end()};
}

void HintController::ShowHintInPath(engine::Transform* from, engine::BezierPath* path, float duration)
{
    if (!from || !path) return;
    auto points = PathPoints(from->Position(), *path);
    if (!Begin(from->Position())) return;
    StartRoutine(ActivateHintInPathMoving(std::move(points), duration));
}

// Takes the points by value, so the routine owns them after the caller has returned. With no
// points it still presses and fades in place, and still reaches End.
engine::Routine HintController::ActivateHintInPathMoving(std::vector<engine::Vector3> points, float duration)
{
    co_await Fade(1.0f, kEach);
    co_await Press(0.9f, kEach);
    if (!points.empty())
        co_await engine::DOPath(GetTransform(), points, duration, engine::PathType::Linear, engine::PathMode::Full3D, 10)
            .WaitForCompletion();
    co_await Press(1.0f, kEach);
    co_await Fade(0.0f, kEach);
    End();
}

} // namespace GameContents::ColorSortKit
