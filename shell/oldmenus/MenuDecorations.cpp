/*
 * Holds small independent menu behaviours: press feedback on a button, page dots and arrows that
 * follow a scroll-snap strip, images fed from textures, and touch particles. The strip components
 * subscribe to its events in Start and read the panel numbers back from the strip instead of using
 * the event arguments. The image components keep the sprite they make, so that it can be assigned
 * again or dropped.
 */
#include "shell/oldmenus/MenuDecorations.h"

#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/SoundEffect.h"

#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioResources.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Toggle.h"

namespace Velmora {

using KernUtils::SoundManager::Audio::AudioManager;

void UIPackAnimationClick::Start()
{
    // The resting scale is read once, before any press, so quick repeated presses return to it and
    // not to a half-shrunk size. Only x is read, so the scale is taken to be uniform.
    scale = GetTransform()->LocalScale().x;
    clickSound = engine::AudioResources::Load("sfx/click");
}

void UIPackAnimationClick::OnPointerDown(engine::PointerEventData&)
{
    // Stops a release tween still running, which would otherwise pull against this one. A resting
    // scale of 0.8 shrinks to 0.76.
    engine::Tweens::KillTarget(GetTransform());
    engine::DOScale(GetTransform(), CalculateScale(scale, 5), ScaleSeconds);
}

void UIPackAnimationClick::OnPointerUp(engine::PointerEventData&)
{
    engine::Tweens::KillTarget(GetTransform());
    engine::DOScale(GetTransform(), scale, ScaleSeconds);
}

void UIPackAnimationClick::OnPointerClick(engine::PointerEventData&)
{
    if (AudioManager::audioController)
        KernUtils::SoundManager::Audio::SoundEffect::PlaySound(AudioManager::audioController.get(), clickSound, 1, false);
}

void UIPaginationSubsequence::Start()
{
    if (auto* snap = plinnet.Get()) snap->OnPanelSelected().Add(this, &UIPaginationSubsequence::OnPanelSelected);
}

void UIPaginationSubsequence::OnPanelSelected(int)
{
    auto* snap = plinnet.Get();
    if (!snap) return;
    const int target = snap->TargetPanel();
    // A strip may have more panels than dots; such a panel changes nothing. Only the target's dot
    // is touched here.
    if (target >= 0 && target < int(toggles.size()))
        if (auto* toggle = toggles[size_t(target)].Get()) toggle->SetIsOn(true);
}

void UIWhatsNew::Start()
{
    auto* snap = _plinnet.Get();
    if (!snap) return;
    snap->Setup();
    if (auto* next = _nextButton.Get()) next->GetSceneObject()->SetActive(snap->NumberOfPanels() >= 1);
    if (auto* prev = _prevButton.Get()) prev->GetSceneObject()->SetActive(snap->CurrentPanel() > 0);
    // Subscribed after the initial state is set, so Refresh handles only later changes.
    snap->OnPanelChanged().Add(this, &UIWhatsNew::OnPanelChanged);
}

void UIWhatsNew::OnPanelChanged(int, int) { Refresh(); }

void UIWhatsNew::Refresh()
{
    auto* snap = _plinnet.Get();
    if (!snap) return;
    // Panels count from 0: with 4 panels the last is 3, and 4 equals 3 + 1, which hides the next
    // button.
    if (auto* next = _nextButton.Get()) next->GetSceneObject()->SetActive(snap->NumberOfPanels() != snap->CurrentPanel() + 1);
    if (auto* prev = _prevButton.Get()) prev->GetSceneObject()->SetActive(snap->CurrentPanel() > 0);
}

namespace {

// Dereferences the texture, so callers must check it for null first.
std::shared_ptr<engine::Sprite> SpriteOfWholeTexture(const std::shared_ptr<engine::Texture2D>& texture)
{
    return engine::Sprite::Create(texture, engine::Rect(0, 0, float(texture->Width()), float(texture->Height())), {0, 0});
}

} // namespace

void CleanContentBunners::Start()
{
    if (!texture || !betterImage.Get()) return;
    sprite = SpriteOfWholeTexture(texture);
    betterImage->SetSprite(sprite);
}

void CleanContentBunners::OnEnable()
{
    // Puts the existing sprite back without making another; before Start has made one, this does
    // nothing.
    if (sprite && betterImage.Get()) betterImage->SetSprite(sprite);
}

engine::Image* CleanContentTutorial::betterImage() const { return GetSceneObject()->GetComponent<engine::Image>(); }

void CleanContentTutorial::Init()
{
    // The image is looked up on this object at each call and may be null. Another Init replaces
    // the earlier sprite.
    auto* image = betterImage();
    if (!texture || !image) return;
    sprite = SpriteOfWholeTexture(texture);
    image->SetSprite(sprite);
}

namespace UI::Games {

engine::Routine DestroyParticle::DestroyPart()
{
    // Counts frames, not time: 100 frames last 2 s at 50 frames per second.
    for (int i = 0; i < Frames; ++i) co_await engine::NextFrame{};
    engine::Object::Destroy(GetSceneObject());
}

void GameClickParticle::Update()
{
    if (_timeRemaining > 0) {
        _timeRemaining -= engine::Time::DeltaTime();
    } else {
        _timeRemaining = 0.1f;
        // The permission stays set until a press uses it and does not add up, so a touch after a
        // long pause gets one particle at once.
        _timeValue = true;
    }
    if (!engine::Input::GetMouseButton(0) || !_timeValue) return;
    // Used up before the hit test, so a touch that misses every collider costs the turn too.
    _timeValue = false;
    auto* camera = currentCamera.Get();
    auto* particle = objectParticle.Get();
    if (!camera || !particle) return;
    engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::MousePosition());
    // A ray with zero direction tests just the point under the pointer.
    auto hit = engine::Physics2D::Raycast({world.x, world.y}, {0, 0});
    if (!hit.collider) return;
    auto* made = engine::Instantiate(particle, GetTransform());
    made->GetTransform()->SetPosition({hit.point.x, hit.point.y, 0});
}

} // namespace UI::Games

} // namespace Velmora
