/*
 * Lays a row of line parts and an arrow head along a step and colours them by index. Deploy takes
 * parts from the pool, cloning the line part when the pool runs dry, keeps them in _parts with the
 * head last, and restarts the colour wave, which reaches them through Tint. Withdraw whitens and
 * hides everything and returns the line parts to the pool. Deploy only appends to _parts, so
 * Withdraw has to come between two steps.
 */
#include "GameContents/kits/tracing/ArrowLine.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace GameContents::Tracing {

namespace {
engine::Image* PartImage(engine::SceneObject* o) { return o ? o->GetComponent<engine::Image>() : nullptr; }

// Zero without an image or sprite; Deploy then spaces the parts by its fixed numbers alone.
float SpriteHeight(engine::SceneObject* o)
{
    auto* image = PartImage(o);
    return image && image->GetSprite() ? image->GetSprite()->GetRect().height : 0.0f;
}
} // namespace

ArrowLine::ArrowLine(engine::SceneObject* view) : _container(view)
{
    if (!view) return;
    auto* t = view->GetTransform();
    if (t->ChildCount() < 2) {
        engine::Log::Warning("[ArrowLine] \"" + view->Name() + "\" lacks its line part or its head; no guide is drawn");
    } else {
        _line = t->GetChild(0)->GetSceneObject();
        _arrow = t->GetChild(1)->GetSceneObject();
        // The template is itself the first part laid; clones are made only once it is in use.
        _pool.push_back(_line);
    }
    view->SetActive(false);
}

std::vector<engine::SceneObject*> ArrowLine::Parts() const
{
    std::vector<engine::SceneObject*> out;
    for (auto& p : _parts)
        if (p) out.push_back(p.Get());
    return out;
}

engine::SceneObject* ArrowLine::GetPart()
{
    engine::SceneObject* part = nullptr;
    while (!_pool.empty() && !part) {
        part = _pool.back().Get();
        _pool.pop_back();
    }
    if (!part && _line) part = engine::Instantiate(_line.Get(), _container->GetTransform());
    if (!part) return nullptr;
    // The name doubles as the tween id in Tint and Decolor, so it follows the part's place in
    // _parts: the first is Line0.
    part->SetName("Line" + std::to_string(_parts.size()));
    _parts.push_back(part);
    return part;
}

void ArrowLine::Deploy(Step& step, bool withDye)
{
    if (!_container || !_line || !_arrow) return;
    if (step.Start() == step.End()) return;
    const float h = SpriteHeight(_line.Get());
    const float a = SpriteHeight(_arrow.Get());
    const float L = step.Length() - 61 - 30 - a;
    // Halves go to the even neighbour.
    int count = std::max(0, int(std::nearbyint(L / (h + 35))));
    // With h = 40 and L = 300, 300 / 75 gives 4 parts and gaps of 35. A step too short for a part
    // gets the head alone.
    float gap = count > 0 ? L / float(count) - h : 0;
    float e = 0;
    if (count <= 2 && gap > 55) {
        // With h = 40 and L = 100 one part has a gap of 60, so it moves from -20 to -38 and the
        // head from -130 to -112, closing up on each other.
        e = 18;
    } else if (count >= 3 && gap > 45) {
        // With h = 40 and L = 260, 3 parts would leave gaps of about 46.7; a fourth brings them
        // down to 25.
        ++count;
        gap = L / float(count) - h;
    }
    _limitIndex = count > 1 ? 2 : 1;
    for (int k = 0; k < count; ++k) {
        auto* part = GetPart();
        if (!part) break;
        part->SetActive(true);
        part->GetTransform()->SetLocalPosition({0, -(h + gap) * float(k) - h / 2 - (k == 0 ? e : 0), 0});
    }
    _parts.push_back(_arrow);
    _arrow->SetActive(true);
    _arrow->GetTransform()->SetLocalPosition({0, e - (h + gap) * float(count) - h / 2 - 10, 0});

    auto* t = _container->GetTransform();
    _container->SetActive(true);
    t->SetPosition({step.Start().x, step.Start().y, 0});
    if (auto* curve = step.Curve()) {
        t->SetRotation(engine::Quaternion::Identity());
        const int n = int(_parts.size());
        for (int i = 0; i < n; ++i) {
            auto* part = _parts[size_t(i)].Get();
            if (!part) continue;
            // Replaces the straight layout above. The last element stops short of the curve's end:
            // five stand at 0, 0.2, 0.4, 0.6 and 0.8.
            const float time = curve->GetEvenTime(float(i) / float(n));
            part->GetTransform()->SetPosition(curve->GetPosition(time));
            const auto tangent = curve->GetTangent(time);
            // Looks along the tangent, then turns so that the part's own up runs along it.
            part->GetTransform()->SetRotation(engine::Quaternion::LookRotation(tangent) * engine::Quaternion::Euler(0, 90, -90));
        }
    } else {
        // The parts lie along the container's negative y, so its up must point from the end back
        // to the start. A step running right turns it by 90 degrees.
        const auto up = step.Start() - step.End();
        t->SetRotation(engine::Quaternion::Euler(0, 0, std::atan2(-up.x, up.y) * 57.29578f));
    }
    _wave.Restart();
    if (withDye) Dye();
}

void ArrowLine::Tint(int index, engine::Color colour)
{
    if (index < 0 || index >= int(_parts.size())) return;
    auto* part = _parts[size_t(index)].Get();
    if (auto* image = PartImage(part)) engine::DOColor(image, colour, ColourWave::kTint).SetId(part->Name());
}

void ArrowLine::Dye() { _wave.Dye(); }

void ArrowLine::Fade() { _wave.Fade(); }

bool ArrowLine::Decolor()
{
    if (!_container || !_container->ActiveSelf()) return false;
    // The wave stops first so that it starts no new tint, and each tween is killed before its part
    // is whitened, or it would go on colouring it.
    _wave.Stop();
    for (auto& ref : _parts)
        if (auto* part = ref.Get()) {
            engine::Tweens::KillId(part->Name());
            if (auto* image = PartImage(part)) image->SetColor({1, 1, 1, 1});
        }
    _wave.Restart();
    return true;
}

void ArrowLine::DyeOverlapped(engine::Vector3 position)
{
    const float reach = 0.06f * float(engine::Screen::Height());
    for (auto& ref : _parts)
        if (auto* part = ref.Get()) {
            const auto p = part->GetTransform()->Position();
            if (engine::Vector2::Distance({p.x, p.y}, {position.x, position.y}) < reach)
                if (auto* image = PartImage(part)) image->SetColor(_wave.color);
        }
}

void ArrowLine::Withdraw()
{
    // Comes first, since it does nothing once the container is hidden or _parts is emptied.
    Decolor();
    if (_parts.empty() || !_container) return;
    auto head = _parts.back();
    _parts.pop_back();
    // Unturned before its parts, so that their world rotation below is also their rotation within
    // it. A straight step turns only the container and relies on that.
    _container->GetTransform()->SetRotation(engine::Quaternion::Identity());
    while (!_parts.empty()) {
        auto part = _parts.back();
        _parts.pop_back();
        if (!part) continue;
        part->GetTransform()->SetRotation(engine::Quaternion::Identity());
        part->SetActive(false);
        // Pushed from last to first, so GetPart, which takes from the back, hands them out in the
        // same order again.
        _pool.push_back(part);
    }
    if (head) {
        head->SetActive(false);
        head->GetTransform()->SetRotation(engine::Quaternion::Identity());
    }
    _container->SetActive(false);
}

void ArrowLine::Empty()
{
    for (auto& ref : _parts)
        if (auto* part = ref.Get()) engine::Object::Destroy(part);
    // The template goes too, being either pooled or laid, so afterwards there is nothing left to
    // clone.
    for (auto& ref : _pool)
        if (auto* part = ref.Get()) engine::Object::Destroy(part);
    _parts.clear();
    _pool.clear();
}

void ArrowLine::Destroy()
{
    Decolor();
    _wave.Stop();
    Empty();
    _container = nullptr;
    _line = nullptr;
    _arrow = nullptr;
}

} // namespace GameContents::Tracing
