/*
 * Shows a figure's picture, dyes it, fades it to a faint grey and lays coloured sprite copies over
 * it. The views come from outside and may be null, so they are checked before use. FillAPart
 * collects the copies in _parts, and Empty destroys them, which Destroy does before passing on to
 * Entity. DoubleCharacter repeats the steps on a second view and chains the two fades, so OnFade
 * comes after both.
 */
#include "GameContents/tracing/Character.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace GameContents::Tracing {

namespace {
engine::Image* FigureImage(engine::SceneObject* view) { return view ? view->GetComponent<engine::Image>() : nullptr; }
const engine::Color kTemplate{100.0f / 255, 100.0f / 255, 100.0f / 255, 50.0f / 255};
} // namespace

Character::Character(engine::SceneObject* view, engine::SceneObject* secondView) : Entity(view), _secondView(secondView)
{
    OnFade.Add([] {});
    if (view) view->SetActive(true);
}

Character::~Character()
{
    // The fade's completion callback captures this, so the tween must not outlive the character.
    if (auto* image = FigureImage(View())) engine::Tweens::KillTarget(image);
}

engine::Image* Character::Part(int i) const
{
    return i >= 0 && i < int(_parts.size()) ? _parts[size_t(i)].Get() : nullptr;
}

void Character::Deploy(float, float)
{
    if (auto* view = View()) view->SetActive(true);
}

void Character::Dye(engine::Color color)
{
    // The colour's own alpha is dropped: a dyed figure is fully opaque, even after a fade left it
    // at 50/255.
    if (auto* image = FigureImage(View())) image->SetColor({color.r, color.g, color.b, 1});
}

void Character::FadeCharacter()
{
    auto* image = FigureImage(View());
    if (!image) {
        // With no image there is nothing to animate, but listeners still get their signal, here
        // before the call returns.
        OnFade.Raise();
        return;
    }
    engine::DOColor(image, kTemplate, kFade).OnComplete([this] { OnFade.Raise(); });
}

void Character::FillAPart(const std::shared_ptr<engine::Sprite>& sprite, engine::Color color, engine::SceneObject* view,
                          float fade)
{
    if (!view) return;
    auto* t = view->GetTransform();
    auto* copy = engine::Instantiate(view, t->Parent());
    copy->SetName(view->Name() + "_part" + std::to_string(_parts.size()));
    copy->SetActive(true);
    copy->GetTransform()->SetSiblingIndex(t->GetSiblingIndex() + 1);
    copy->GetTransform()->SetPosition(t->Position());
    auto* image = FigureImage(copy);
    if (!image) return;
    image->SetSprite(sprite);
    // Starts transparent with the final RGB, so the fade to alpha 1 brings the part in over
    // `fade`.
    image->SetColor({color.r, color.g, color.b, 0});
    engine::DOFade(image, 1.0f, fade);
    _parts.push_back(image);
}

void Character::Empty()
{
    for (auto& part : _parts)
        if (auto* image = part.Get()) engine::Object::Destroy(image->GetSceneObject());
    _parts.clear();
}

void Character::Destroy()
{
    Empty();
    if (auto* image = FigureImage(View())) engine::Tweens::KillTarget(image);
    Entity::Destroy();
}

DoubleCharacter::DoubleCharacter(engine::SceneObject* view, engine::SceneObject* secondView) : Character(view, secondView)
{
    if (secondView) secondView->SetActive(true);
}

void DoubleCharacter::Deploy(float x, float y)
{
    Character::Deploy(x, y);
    if (auto* second = SecondView()) second->SetActive(true);
}

void DoubleCharacter::Dye(engine::Color color)
{
    Character::Dye(color);
    if (auto* image = FigureImage(SecondView())) image->SetColor({color.r, color.g, color.b, 1});
}

void DoubleCharacter::FadeCharacter()
{
    auto* image = FigureImage(SecondView());
    if (!image) {
        Character::FadeCharacter();
        return;
    }
    // The base fade starts only when this one completes, so with both images present OnFade is
    // raised after two spans of kFade.
    engine::DOColor(image, kTemplate, kFade).OnComplete([this] { Character::FadeCharacter(); });
}

void DoubleCharacter::Destroy()
{
    if (auto* second = SecondView()) {
        if (auto* image = FigureImage(second)) engine::Tweens::KillTarget(image);
        engine::Object::Destroy(second);
    }
    // The object is already being destroyed, so its pointer is dropped before the base class runs.
    _secondView = nullptr;
    Character::Destroy();
}

} // namespace GameContents::Tracing
