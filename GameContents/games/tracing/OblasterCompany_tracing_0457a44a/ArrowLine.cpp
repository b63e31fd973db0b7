/*
 * Holds the arrow parts of a path as a list that shrinks from its front as the character advances,
 * with currentPart following the front. The colour wave knows parts by index, and an index past
 * the end or a vanished part is ignored. A part's tint tween carries the part's name as its id, by
 * which it is stopped before the part is whitened or destroyed. After Destroy there is no list at
 * all, which the methods using it test for.
 */
#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/ArrowLine.h"

#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/Item.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace GameContents::OblasterCompany_tracing_0457a44a {

ArrowLine::ArrowLine(engine::SceneObject* container) : _container(container)
{
    // Above 1 on purpose: the interface clamps it, so it shows as opaque yellow.
    _wave.color = {255, 255, 0, 1};
    _parts.emplace();
    if (!container) return;
    auto* t = container->GetTransform();
    _limitIndex = t->ChildCount();
    for (int i = 0; i < t->ChildCount(); ++i) _parts->push_back(t->GetChild(i)->GetSceneObject());
    if (!_parts->empty()) currentPart = _parts->front();
}

engine::Transform* ArrowLine::Parent() const { return _container ? _container->GetTransform() : nullptr; }

// Vanished parts are left out, so an index here need not match the one PartAt takes.
std::vector<engine::SceneObject*> ArrowLine::Parts() const
{
    std::vector<engine::SceneObject*> parts;
    if (_parts)
        for (auto& part : *_parts)
            if (part) parts.push_back(part.Get());
    return parts;
}

engine::SceneObject* ArrowLine::PartAt(int index) const
{
    if (!_parts || index < 0 || index >= int(_parts->size())) return nullptr;
    return (*_parts)[size_t(index)].Get();
}

void ArrowLine::TintPart(engine::SceneObject* part, engine::Color colour)
{
    auto* image = part ? part->GetComponent<engine::Image>() : nullptr;
    if (image) engine::DOColor(image, colour, Tracing::ColourWave::kTint).SetId(part->Name());
}

void ArrowLine::KillPart(engine::SceneObject* part)
{
    if (part) engine::Tweens::KillId(part->Name());
}

void ArrowLine::Dye() { _wave.Dye(); }

void ArrowLine::Fade() { _wave.Fade(); }

bool ArrowLine::Decolor()
{
    if (!_container || !_container->ActiveInHierarchy()) return false;
    _wave.Stop();
    if (_parts)
        for (auto& ref : *_parts) {
            auto* part = ref.Get();
            if (!part) continue;
            // The running tint goes first, or it would colour the part again after the white is
            // set.
            KillPart(part);
            if (auto* image = part->GetComponent<engine::Image>()) image->SetColor({1, 1, 1, 1});
        }
    _wave.Restart();
    return true;
}

float ArrowLine::GetDistanceCurrentPart(const Item& item, engine::Vector3& position) const
{
    auto* part = currentPart.Get();
    // Zero passes the off-path test in GameController::Move, so a path without a current part does
    // not send the character back.
    if (!part) {
        position = {};
        return 0;
    }
    position = part->GetTransform()->Position();
    return engine::Vector3::Distance(position, item.Position());
}

void ArrowLine::CheckAndRemove(engine::Vector3 position, const engine::AudioClipPtr& sound)
{
    if (!_parts) return;
    // Vanished parts go first, since the second entry is used below without a test and the count
    // tells whether one part is left.
    std::erase_if(*_parts, [](const engine::Ref<engine::SceneObject>& p) { return !p; });
    if (_parts->empty()) return;
    bool take = _parts->size() == 1;
    if (!take) {
        const auto second = (*_parts)[1]->GetTransform()->Position();
        // At a screen height of 1080 the second part must be nearer than 86.4.
        take = engine::Vector3::Distance(position, second) < 0.08f * float(engine::Screen::Height());
    }
    if (!take) return;
    if (sound) engine::SoundManager::PlaySound(sound);
    RemovePart(_parts->front().Get());
}

void ArrowLine::RemovePart(engine::SceneObject* part)
{
    if (!part || !_parts) return;
    // Ended while the part still exists, as its name is the key to the tween.
    KillPart(part);
    engine::Object::Destroy(part);
    std::erase_if(*_parts, [part](const engine::Ref<engine::SceneObject>& p) { return !p || p.Get() == part; });
    if (!_parts->empty()) currentPart = _parts->front();
    // Destruction lands at the end of the frame: the count still holds the part just removed.
    if (auto* t = Parent()) _limitIndex = t->ChildCount();
}

// Fades the container's own image; the parts are not touched.
void ArrowLine::Hide()
{
    auto* image = _container ? _container->GetComponent<engine::Image>() : nullptr;
    if (image) engine::DOColor(image, engine::Color{0, 0, 0, 0}, 0.5f);
}

void ArrowLine::Empty()
{
    if (!_parts) return;
    for (auto& ref : *_parts)
        if (auto* part = ref.Get()) {
            KillPart(part);
            engine::Object::Destroy(part);
        }
    _parts->clear();
}

void ArrowLine::Destroy()
{
    // The wave reads the list through its callbacks, so it stops before the list is emptied and
    // dropped.
    _wave.Stop();
    Empty();
    _parts.reset();
    if (auto* container = _container.Get()) engine::Object::Destroy(container);
    _container = nullptr;
    currentPart = nullptr;
}

} // namespace GameContents::OblasterCompany_tracing_0457a44a
