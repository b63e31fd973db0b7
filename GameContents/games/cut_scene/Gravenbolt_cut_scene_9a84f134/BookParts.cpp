/*
 * Supplies the book's shared services: chapter backgrounds, the dark flash, music, a clicking
 * button and pointer events. The background and the flash image are reached through static
 * references set in Awake, so callers need no link to the scene objects. Pointer callbacks feed
 * static events, and Update repeats the held pointers to OnTouchStay listeners.
 */
#include "GameContents/games/cut_scene/Gravenbolt_cut_scene_9a84f134/BookParts.h"

#include "engine/core/Log.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"

#include <memory>

namespace GameContents::Gravenbolt_cut_scene_9a84f134 {

engine::Ref<BgContainer> BgContainer::shared;
engine::Ref<engine::Image> TransitionFX::image;

void BgContainer::Awake()
{
    auto* obj = GetSceneObject();
    if (!shared) shared = this;
    else if (shared.Get() != this) engine::Object::Destroy(this);
    // Runs for the shared container and a duplicate alike, so the background stays hidden until a
    // chapter opens.
    obj->SetActive(false);
}

void BgContainer::SetBgImage(int pageViewerIndex, int pageIndex)
{
    auto* img = bgImage.Get();
    if (!img) return;
    if (pageViewerIndex < 0 || size_t(pageViewerIndex) >= bgSprites.size() || pageIndex < 0 ||
        size_t(pageIndex) >= bgSprites[size_t(pageViewerIndex)].bgs.size()) {
        engine::Log::Warning("[BgContainer] no background for chapter " + std::to_string(pageViewerIndex) + ", page " +
                             std::to_string(pageIndex));
        return;
    }
    img->SetSprite(bgSprites[size_t(pageViewerIndex)].bgs[size_t(pageIndex)]);
}

// The last flash component to wake supplies the image for everyone.
void TransitionFX::Awake() { image = transitionImage; }

engine::WaitUntil TransitionFX::MakeTransitionFX(std::function<void()> onDarkest, std::function<void()> onCleared)
{
    auto* img = image.Get();
    // Here both callbacks run before this call returns, so callers must be ready for that.
    if (!img) {
        if (onDarkest) onDarkest();
        if (onCleared) onCleared();
        return engine::WaitUntil{[] { return true; }};
    }
    img->SetColor({0, 0, 0, 0});
    // Shared because both the tween's callback and the returned wait outlive this call.
    auto darkest = std::make_shared<bool>(false);
    engine::Ref<engine::Image> flash(img);
    // Alpha climbs to 0.75 in 0.2 seconds and falls back in another 0.2, so a whole flash lasts
    // 0.4.
    auto fadeIn = engine::DOFade(img, DARKEST, HALF);
    fadeIn.OnComplete([darkest, flash, onDarkest = std::move(onDarkest), onCleared = std::move(onCleared)] {
        *darkest = true;
        if (onDarkest) onDarkest();
        // Resolved only after onDarkest has run, since that callback may take the image away.
        if (auto* back = flash.Get()) {
            engine::DOFade(back, 0, HALF).OnComplete([onCleared] {
                if (onCleared) onCleared();
            });
        }
    });
    // A flash whose image went away ends the wait too.
    return engine::WaitUntil{[darkest, fadeIn] { return *darkest || !fadeIn.IsActive(); }};
}

void AudioFonController::Awake()
{
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void AudioFonController::Play(const engine::AudioClipPtr& clip)
{
    auto* source = audioSource.Get();
    if (!source) return;
    // Stopping comes before the clip check, so an empty clip means silence instead of the previous
    // music playing on.
    if (source->IsPlaying()) source->Stop();
    if (!clip) return;
    source->SetClip(clip);
    source->Play();
}

void CustomButton::Start()
{
    audioSource = GetComponent<engine::AudioSource>();
    // The flag keeps the button to one listener, so a click sounds once even if Start runs again.
    if (auto* button = GetComponent<engine::Button>(); button && !_wired) {
        _wired = true;
        engine::Ref<CustomButton> self(this);
        button->OnClick().AddListener([self] {
            if (auto* b = self.Get()) b->Click();
        });
    }
}

void CustomButton::Click()
{
    auto* source = audioSource.Get();
    if (!source || !get) return;
    source->SetClip(get);
    source->Play();
}

void CustomButton::OnDisable()
{
    if (auto* source = audioSource.Get()) source->Stop();
}

// Stores a copy under the pointer's id and leaves an existing one alone. A pointer that entered
// and then pressed keeps its data from the entry.
void InputHandler::Keep(const engine::PointerEventData& eventData)
{
    if (!pointers.count(eventData.pointerId)) pointers.emplace(eventData.pointerId, eventData);
}

void InputHandler::OnPointerDown(engine::PointerEventData& eventData)
{
    Keep(eventData);
    OnTouchDown.Raise(eventData);
    OnStartHold.Raise(eventData);
}

void InputHandler::OnPointerUp(engine::PointerEventData& eventData)
{
    // Raised before the erase, so listeners still find the pointer in the map; OnStopHold
    // listeners no longer do.
    OnTouchUp.Raise(eventData);
    pointers.erase(eventData.pointerId);
    OnStopHold.Raise(eventData);
}

void InputHandler::OnPointerEnter(engine::PointerEventData& eventData)
{
    Keep(eventData);
    OnTouchEnter.Raise(eventData);
}

void InputHandler::OnPointerExit(engine::PointerEventData& eventData)
{
    OnTouchExit.Raise(eventData);
    // Erasing an id that a release already removed does nothing.
    pointers.erase(eventData.pointerId);
}

void InputHandler::Update()
{
    // Spares copying the map every frame while nobody listens.
    if (OnTouchStay.IsEmpty()) return;
    // A copy: a listener may change what is held.
    auto held = pointers;
    for (auto& [id, data] : held) OnTouchStay.Raise(data);
}

} // namespace GameContents::Gravenbolt_cut_scene_9a84f134
