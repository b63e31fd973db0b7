/*
 * Steers a boat after the pointer, scrolls the world to the left and keeps the background going.
 * The boat joins the input event in Start; once Initialize has run, a pointer event sets a clamped
 * destination and Update eases toward it. Trash touched on the way is counted and then collected.
 * The checker copies a new tile when the last one's right end comes near the view's right edge,
 * and a tile whose end has passed the left edge has itself destroyed after a delay.
 */
#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/BoatWorld.h"

#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/Trash.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace GameContents::Drumhollow_platformer_5076e449 {

void BoatController::Awake()
{
    // Taken in Awake, before anything has moved the boat, so that Reset can bring it back here.
    auto p = GetTransform()->Position();
    _initialPosition = {p.x, p.y};
}

void BoatController::Start()
{
    if (auto* input = _inputController.Get()) {
        input->_eventDataUpdate.Add(this, &BoatController::ListenToInput);
        _listening = true;
    }
}

void BoatController::OnDestroy()
{
    // The event holds a pointer to this boat, so the handler must be removed before the boat is
    // gone. The flag limits the removal to a subscription that was really made.
    if (auto* input = _inputController.Get(); input && _listening) input->_eventDataUpdate.Remove(this, &BoatController::ListenToInput);
    _listening = false;
}

void BoatController::Initialize()
{
    GetSceneObject()->SetActive(true);
    if (auto* engineSound = _audioSource.Get()) engineSound->Play();
    _listenToInput = true;
}

void BoatController::Stop()
{
    if (auto* engineSound = _audioSource.Get()) engineSound->Stop();
    // Clearing the flag halts the boat where it is; the old destination stays stored but is not
    // used until new input replaces it.
    _move = false;
    _listenToInput = false;
}

void BoatController::Reset()
{
    GetTransform()->SetPosition({_initialPosition.x, _initialPosition.y, 0});
    // The destination is moved too, or a boat still under way would ease straight back to its last
    // target.
    _destination = _initialPosition;
}

void BoatController::ListenToInput(engine::PointerEventData& eventData)
{
    // The subscription outlives Stop, so events still arrive and have to be turned away here.
    if (!_listenToInput) return;
    auto* cam = _mainCam.Get();
    if (!cam) return;
    auto world = cam->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    _destination = ClampPosition({world.x, world.y});
    _move = true;
}

engine::Vector2 BoatController::ClampPosition(engine::Vector2 worldPos) const
{
    float x = worldPos.x;
    // A point ahead of the bow is meant for the bow, not the centre. With the front 1.5 ahead of
    // the boat's origin, a touch at x = 4 gives x = 2.5, and the bow ends at 4. The stern works
    // the same way with its negative offset; a point between the two is taken as it is.
    if (auto* front = _frontTrans.Get(); front && worldPos.x > front->Position().x) x = worldPos.x - front->LocalPosition().x;
    if (auto* back = _backTrans.Get(); back && worldPos.x < back->Position().x) x = worldPos.x - back->LocalPosition().x;
    if (auto* cam = _mainCam.Get()) {
        const float W = cam->OrthographicSize() * cam->Aspect();
        const float far = _farTrans ? _farTrans->LocalPosition().x : 0.0f;
        // The range is taken about world x = 0. With a half width W of 8, _boatHalfX = 1 and far =
        // 2, x stays within -7 to 6. The inner max keeps the upper bound from falling below the
        // lower, for which std::clamp is undefined.
        x = std::clamp(x, _boatHalfX - W, std::max(_boatHalfX - W, W - far));
    }
    float y = worldPos.y;
    const float low = _bottomYRestrictor ? _bottomYRestrictor->Position().y : y;
    const float high = _topYRestrictor ? _topYRestrictor->Position().y : y;
    // Sorting the two limits lets the restrictors stand in either order. With one missing, y
    // itself becomes an end of the range and passes unchanged.
    y = std::clamp(y, std::min(low, high), std::max(low, high));
    return {x, y};
}

void BoatController::Move()
{
    // The share of the remaining way covered this frame: speed 3 and a 0.02 s frame give 0.06. The
    // cap at 1 keeps a long frame from overshooting.
    const float t = std::clamp(engine::Time::DeltaTime() * _moveSpeed, 0.0f, 1.0f);
    auto p = GetTransform()->Position();
    GetTransform()->SetPosition({p.x + (_destination.x - p.x) * t, p.y + (_destination.y - p.y) * t, 0});
}

void BoatController::Update()
{
    if (_move) Move();
}

void BoatController::OnTriggerEnter2D(engine::Collider2D* other)
{
    auto* piece = other ? other->GetSceneObject()->GetComponent<TrashCollectable>() : nullptr;
    // A piece can touch the boat's trigger more than once, and this check keeps it from being
    // counted again.
    if (!piece || piece->IsCollected) return;
    if (auto* counter = _trashCounter.Get()) counter->TrashCollected(piece->GetTrashType());
    piece->GetCollected();
}

void WorldScroller::Update()
{
    if (!_isScrolling) return;
    if (auto* scrolled = _scrollObject.Get())
        scrolled->SetPosition(scrolled->Position() + engine::Vector3{-1, 0, 0} * (_scrollSpeed * engine::Time::DeltaTime()));
}

float BackgroundElement::EndXWorld() const
{
    auto* sr = _mySr.Get();
    // Half the width is added to the sprite's position, which gives the right end for a sprite
    // with a centred pivot.
    return sr ? sr->GetTransform()->Position().x + sr->GetBounds().Size().x / 2 : GetTransform()->Position().x;
}

float BackgroundElement::SizeX() const
{
    auto* sr = _mySr.Get();
    return sr ? sr->GetBounds().Size().x : 0.0f;
}

bool BackgroundElement::IsOutOfBoundsLeft(engine::Transform* transform) const
{
    auto* cam = _mainCam.Get();
    // Without a camera or an end point the answer is no, so the tile stays.
    if (!cam || !transform) return false;
    return cam->WorldToScreenPoint(transform->Position()).x < 0;
}

void BackgroundElement::Update()
{
    if (_leaving || !_mainCam) return;
    if (IsOutOfBoundsLeft(_endTrans.Get())) {
        // The flag stops later frames from scheduling the destruction again during the delay.
        _leaving = true;
        engine::Object::Destroy(GetSceneObject(), 3.0f);
    }
}

void BackgroundChecker::CheckForNextBackground()
{
    auto* cam = _mainCam.Get();
    auto* latest = _latestBackgroundElelment.Get();
    if (!cam || !latest) return;
    const float R = cam->GetTransform()->Position().x + cam->OrthographicSize() * cam->Aspect();
    // With the view's right edge at 8 and a distance of 2, a tile is added once the last one ends
    // before x = 10. One call adds one tile at most, so a wide gap is filled over several frames.
    if (latest->EndXWorld() < R + _maxDistToNext) CreateNextBackground();
}

void BackgroundChecker::CreateNextBackground()
{
    auto* latest = _latestBackgroundElelment.Get();
    auto* templ = _backgroundPref.Get();
    if (!latest || !templ) return;
    engine::SceneObject* copy = engine::Instantiate(templ->GetSceneObject());
    copy->SetActive(true);
    auto* tile = copy->GetComponent<BackgroundElement>();
    if (!tile) return;
    tile->SetupCamera(_mainCam.Get());
    // The tile before supplies both numbers: at x = 4 with width 10 it ends at 9, so the new
    // centre is 14. Tiles of equal width therefore meet without a gap.
    copy->GetTransform()->SetPosition(
        {latest->EndXWorld() + 0.5f * latest->SizeX(), latest->GetTransform()->Position().y, 0});
    copy->GetTransform()->SetParent(_parentForBackgrounds.Get(), true);
    // The next check must measure from the new tile; otherwise each frame would lay another one in
    // the same place.
    _latestBackgroundElelment = tile;
}

} // namespace GameContents::Drumhollow_platformer_5076e449
