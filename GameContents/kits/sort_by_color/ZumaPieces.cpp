/*
 * Gives the shooter's balls, targets and progress bar their behaviour. Ids tie the first two
 * together: a target takes its id from a Ball, a BallBehaviour carries the id last loaded into it,
 * and when they match on contact the target reports to its controller and both objects are
 * destroyed. The bar knows nothing of either and moves only on the family's ProgressUpdated event.
 */
#include "GameContents/kits/sort_by_color/ZumaPieces.h"

#include "GameContents/kits/sort_by_color/SortByColorFamily.h"
#include "GameContents/kits/sort_by_color/ZumaGameController.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::SortByColor {

void BallBehaviour::SetData(const Ball& ball)
{
    if (baseImage) baseImage->SetColor(ball.color);
    if (patternImage) patternImage->SetSprite(ball.pattern);
    _id = ball.id;
}

// An image missing on either side is skipped, but the id is handed over regardless, so a shot
// still matches the target its source was loaded for.
void BallBehaviour::SetData(BallBehaviour& other) const
{
    if (other.baseImage && baseImage) other.baseImage->SetColor(baseImage->Color());
    if (other.patternImage && patternImage) other.patternImage->SetSprite(patternImage->GetSprite());
    other._id = _id;
}

void TargetBehaviour::Init(const Ball& ball, int positionId, ZumaGameController* owner)
{
    if (color) color->SetColor(ball.color);
    if (pattern) pattern->SetSprite(ball.pattern);
    id = ball.id;
    pid = positionId;
    controller = owner;
    engine::Transform* t = GetTransform();
    t->SetLocalPosition(engine::Vector3::Zero());
    t->SetLocalRotation(engine::Quaternion::Identity());
    // Grows the copy from the template's zero scale to full size, swinging slightly past it before
    // settling.
    engine::DOScale(t, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
}

void TargetBehaviour::OnTriggerEnter2D(engine::Collider2D* other)
{
    // A target already popped in this step waits only for the frame's end.
    if (!other || GetSceneObject()->IsDestroying()) return;
    auto* ball = other->GetSceneObject()->GetComponent<BallBehaviour>();
    if (!ball || !ball->CheckId(id)) return;
    // A ball still flying after its step has ended pops nothing.
    if (!controller || controller->Ended()) return;
    controller->Next(pid, id);
    engine::Object::Destroy(ball->GetSceneObject());
    engine::Object::Destroy(GetSceneObject());
}

// Registers the same object and method pair that OnDisable removes, so the bar listens only while
// it is enabled.
void ProgressListener::OnEnable() { Context().Family<SortByColorFamily>().ProgressUpdated.Add(this, &ProgressListener::Updated); }

void ProgressListener::OnDisable()
{
    Context().Family<SortByColorFamily>().ProgressUpdated.Remove(this, &ProgressListener::Updated);
}

void ProgressListener::Updated(float value)
{
    if (progress) engine::DOFillAmount(progress.Get(), value, 0.3f).SetEase(engine::Ease::Linear);
}

} // namespace GameContents::SortByColor
