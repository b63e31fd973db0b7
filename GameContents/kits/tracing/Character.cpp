/*
 * Shows the figure being traced and, for words, a small preview of the letters. Character colours
 * its view, fades it to the grey template and lays coloured copies over it as parts;
 * DoubleCharacter does the colouring and fading for a second view as well. Word builds its letters
 * from one template child, dyes them by index and can show the whole word enlarged. The end of a
 * fade is told through OnFade.
 */
#include "GameContents/kits/tracing/Character.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::Tracing {

namespace {
engine::Image* FigureImage(engine::SceneObject* view) { return view ? view->GetComponent<engine::Image>() : nullptr; }
// A mid grey, about 0.39 per channel, at roughly a fifth of full opacity.
const engine::Color kTemplate{100.0f / 255, 100.0f / 255, 100.0f / 255, 50.0f / 255};
} // namespace

Character::Character(engine::SceneObject* view, engine::SceneObject* secondView) : Entity(view), _secondView(secondView)
{
    OnFade.Add([] {});
    if (view) view->SetActive(true);
}

Character::~Character()
{
    // The fade's completion callback holds this object, so the tween must not outlive it.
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
    if (auto* image = FigureImage(View())) image->SetColor({color.r, color.g, color.b, 1});
}

void Character::FadeCharacter()
{
    auto* image = FigureImage(View());
    if (!image) {
        // Nothing to fade, so listeners hear of the end at once instead of waiting for good.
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
    // Each copy goes right after the view, ahead of earlier ones: with the view at 3, the first
    // part takes 4, and the second takes 4 and moves the first to 5.
    copy->GetTransform()->SetSiblingIndex(t->GetSiblingIndex() + 1);
    copy->GetTransform()->SetPosition(t->Position());
    auto* image = FigureImage(copy);
    if (!image) return;
    image->SetSprite(sprite);
    image->SetColor({color.r, color.g, color.b, 0});
    engine::DOFade(image, 1.0f, fade);
    // Kept in the order of filling, which is the index Part takes.
    _parts.push_back(image);
}

void Character::SetSkin(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (auto* image = FigureImage(View())) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
}

void Character::Empty()
{
    for (auto& part : _parts)
        if (auto* image = part.Get()) engine::Object::Destroy(image->GetSceneObject());
    _parts.clear();
}

void Character::Destroy()
{
    // The parts are objects of their own beside the view, so they are destroyed separately.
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
    // The two fades run one after the other, so OnFade comes after twice kFade when both views
    // have an image.
    engine::DOColor(image, kTemplate, kFade).OnComplete([this] { Character::FadeCharacter(); });
}

void DoubleCharacter::Destroy()
{
    if (auto* second = SecondView()) {
        // Killed before the object goes, because its completion would start the first view's fade.
        if (auto* image = FigureImage(second)) engine::Tweens::KillTarget(image);
        engine::Object::Destroy(second);
    }
    _secondView = nullptr;
    Character::Destroy();
}

Word::Word(engine::SceneObject* view) : Character(view) {}

void Word::FillWithChars(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, const std::vector<bool>& lowered)
{
    auto* view = View();
    if (!view) return;
    auto* t = view->GetTransform();
    const float ratio = float(engine::Screen::Height()) / 1080.0f;
    // Its last letter ends left of the in-game canvas's megaphone and repeat button, which the
    // top right corner is the shell's.
    t->SetPosition({float(engine::Screen::Width()) - 460 * ratio, 900 * ratio, 0});
    t->SetLocalScale({0.18f, 0.18f, 0});
    _offset = 0;
    if (t->ChildCount() == 0) {
        engine::Log::Warning("[Word] the preview has no letter template; the word is not shown");
        return;
    }
    // Runs from the last letter to the first, as the word grows leftwards from its fixed right
    // end.
    for (int i = int(sprites.size()) - 1; i >= 0; --i) {
        auto* letter = i == int(sprites.size()) - 1 ? t->GetChild(0)->GetSceneObject()
                                                    : engine::Instantiate(t->GetChild(0)->GetSceneObject(), t);
        auto* image = FigureImage(letter);
        if (!image) continue;
        image->SetSprite(sprites[size_t(i)]);
        image->SetNativeSize();
        const bool low = i < int(lowered.size()) && lowered[size_t(i)];
        letter->GetTransform()->SetLocalPosition({_offset, low ? -220.0f : 0.0f, 0});
        auto* rect = dynamic_cast<engine::RectTransform*>(letter->GetTransform());
        // The width is read after SetNativeSize, so it is this sprite's own. Widths of 200, 300
        // and 400 put the letters at -780, -440 and 0 and leave _offset at -1020.
        _offset -= (rect ? rect->SizeDelta().x : 0.0f) + 40;
        // Placing each letter first leaves the children in reading order, which lets DyeLetter use
        // the letter's index as the child index.
        letter->GetTransform()->SetAsFirstSibling();
        // Grey until traced, but solid: the word is what the child reads while writing it.
        image->SetColor({0.45f, 0.45f, 0.45f, 1.0f});
    }
    // Half the word's width at the 0.5 scale of ShowBig, with the sign turned: -1020 becomes 255,
    // which moves the enlarged word right to about its middle.
    _offset *= -0.25f;
}

void Word::DyeLetter(int index, engine::Color color)
{
    // Remembered even when the index fits no letter; ShowBig colours the whole word with it.
    _origin = color;
    auto* view = View();
    if (!view || index < 0 || index >= view->GetTransform()->ChildCount()) return;
    if (auto* image = FigureImage(view->GetTransform()->GetChild(index)->GetSceneObject())) image->SetColor(color);
}

void Word::ShowBig()
{
    auto* view = View();
    if (!view) return;
    auto* t = view->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i)
        if (auto* image = FigureImage(t->GetChild(i)->GetSceneObject())) {
            // Starts clear, so the letters fade in at their new size.
            image->SetColor({1, 1, 1, 0});
            engine::DOColor(image, _origin, 0.3f);
        }
    t->SetLocalScale({0.5f, 0.5f, 0});
    t->SetLocalPosition({_offset, -100, 0});
}

void Word::Clear()
{
    auto* view = View();
    if (!view) return;
    auto* t = view->GetTransform();
    // Child 0 stays as the template for the next FillWithChars, which removes no old letters
    // itself. Going backwards keeps the remaining indices valid.
    for (int i = t->ChildCount() - 1; i >= 1; --i) engine::Object::Destroy(t->GetChild(i)->GetSceneObject());
}

} // namespace GameContents::Tracing
