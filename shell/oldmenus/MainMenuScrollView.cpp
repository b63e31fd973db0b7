/*
 * Runs a carousel whose items change scale, tilt and title opacity with their horizontal distance
 * from the middle. Start builds the curves and launches a routine that creates the scroll view,
 * waits for the stored selection, scrolls to it and only then looks up the content rect. Update
 * does nothing until that rect is set, so the rect doubles as the ready flag. A click on an inner
 * item raises onClickItem and stores the item's index, which the next start reads back.
 */
#include "shell/oldmenus/MainMenuScrollView.h"

#include "shell/accounts/ILocalStorageService.h"
#include "shell/layout/RectTransformToSizeBackground.h"

#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/SoundEffect.h"

#include "engine/audio/AudioResources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"

namespace Velmora {

using KernUtils::SoundManager::Audio::AudioManager;

void MainMenuScrollView::Inject(engine::di::Container& container)
{
    _localStorageService = container.TryResolve<ILocalStorageService>();
}

// x and y of minMaxAnimationPosition are the lower and upper displacement, not a point. With the
// default -800 to 800 an item in the middle gets scale 0.95 and alpha 1, and one at 800 gets 0.75,
// -30 degrees and alpha 0. The rotation curve has no key at 0, so the middle item stands upright
// only while the range is symmetric.
void MainMenuScrollView::BuildCurves()
{
    const float minX = minMaxAnimationPosition.x;
    const float maxX = minMaxAnimationPosition.y;
    _functionFadeTitle = engine::AnimationCurve({{minX, 0, 0, 0}, {0, 1, 0, 0}, {maxX, 0, 0, 0}});
    _functionScale = engine::AnimationCurve({{minX, 0.75f, 0, 0}, {0, 0.95f, 0, 0}, {maxX, 0.75f, 0, 0}});
    _functionRotate = engine::AnimationCurve({{minX, 30, 0, 0}, {maxX, -30, 0, 0}});
}

void MainMenuScrollView::Start()
{
    BuildCurves();
    StartRoutine(StartCarousel());
}

engine::Routine MainMenuScrollView::StartCarousel()
{
    clickSound = engine::AudioResources::Load("sfx/click");
    std::vector<engine::SceneObject*> objects;
    for (auto& item : items)
        if (auto* rect = item.Get()) objects.push_back(rect->GetSceneObject());
    CreateScrollView(objects, spacing);
    SetTouchEnabled(true);
    if (_localStorageService) {
        _storedItem = _localStorageService->GetItem<int>(LastSelectKey, startingItem);
        while (!_storedItem.IsCompleted()) co_await engine::NextFrame{};
        // A read that fails leaves startingItem as configured.
        if (_storedItem.IsCompletedSuccessfully()) startingItem = _storedItem.Result();
    }
    // A stored position the carousel does not have (an item whose index lies outside it).
    if (startingItem < 0 || startingItem >= int(items.size())) startingItem = 1;
    // With a single item the fallback index 1 is itself out of range, so this second check skips
    // the scroll.
    if (startingItem < int(items.size()))
        if (auto* item = items[size_t(startingItem)].Get()) ScrollToItem(item->GetSceneObject(), false, 0.3f);
    // From here on Update applies the effects and IsReady returns true.
    if (auto* found = GetTransform()->Find(ContentPath)) _scrollViewRect = dynamic_cast<engine::RectTransform*>(found);
    for (auto& item : items) {
        auto* rect = item.Get();
        if (!rect) continue;
        if (auto* raycaster = rect->GetSceneObject()->GetComponent<engine::GraphicRaycaster>()) engine::Object::Destroy(raycaster);
        if (auto* canvas = rect->GetSceneObject()->GetComponent<engine::Canvas>()) engine::Object::Destroy(canvas);
    }
    if (auto* main = GetTransform()->Find("ScrollView_main")) {
        auto* fitter = main->GetSceneObject()->AddComponent<engine::SafeAreaFitter>();
        fitter->SetIgnoreTop(true);
        fitter->SetIgnoreBottom(true);
        auto* sizer = main->GetSceneObject()->AddComponent<RectTransformToSizeBackground>();
        sizer->canvas = GetSceneObject()->GetComponent<engine::Canvas>();
        sizer->Init();
    }
    StartRoutine(UpdateMask());
}

engine::Routine MainMenuScrollView::UpdateMask()
{
    auto* content = _scrollViewRect.Get();
    if (!content) co_return;
    content->GetSceneObject()->SetActive(false);
    co_await engine::WaitForEndOfFrame{};
    // The content may have been destroyed during the wait, so it is fetched again through the Ref.
    if (auto* again = _scrollViewRect.Get()) again->GetSceneObject()->SetActive(true);
    co_await engine::NextFrame{};
}

void MainMenuScrollView::Update()
{
    if (_scrollViewRect.Get()) OnTransitionEffects();
}

// Adds the content's scroll offset to the item's position and takes off the distance from the
// content's anchor to its middle. With a width of 1000 and anchor 0 that distance is 500, so an
// item at 700 under content at -200 gives 0. The index must lie within items; an empty reference
// gives zero.
engine::Vector2 MainMenuScrollView::DisplacementFromCenter(int index) const
{
    auto* item = items[size_t(index)].Get();
    auto* content = _scrollViewRect.Get();
    if (!item || !content) return {};
    engine::Vector2 size = content->GetRect().Size();
    engine::Vector2 anchor = content->AnchorMin();
    return item->AnchoredPosition() + content->AnchoredPosition() -
           engine::Vector2(size.x * (0.5f - anchor.x), size.y * (0.5f - anchor.y));
}

void MainMenuScrollView::OnTransitionEffects()
{
    for (int i = 0; i < int(items.size()); ++i) {
        auto* item = items[size_t(i)].Get();
        if (!item) continue;
        float d = DisplacementFromCenter(i).x;
        float s = GetValueScale(d);
        item->SetLocalScale({s, s, 0});
        item->SetLocalEulerAngles({0, 0, GetValueRotate(d)});
        // Titles pair with items by index, and items beyond the last title are still scaled and
        // turned.
        if (i < int(titleItems.size()))
            if (auto* title = titleItems[size_t(i)].Get()) title->SetAlpha(GetValueFadeTitle(d));
    }
}

void MainMenuScrollView::OnItemClicked(engine::SceneObject* menuItem)
{
    if (menuItem) OnTappedScrollView(menuItem, true);
}

void MainMenuScrollView::OnInnerItemClicked(engine::SceneObject* touched)
{
    if (!touched) return;
    if (AudioManager::audioController)
        KernUtils::SoundManager::Audio::SoundEffect::PlaySound(AudioManager::audioController.get(), clickSound, 1, false);
    // The click arrives on a part inside the item, so the item is its parent; an object without a
    // parent stands for itself.
    engine::Transform* parent = touched->GetTransform()->Parent();
    engine::SceneObject* root = parent ? parent->GetSceneObject() : touched;
    onClickItem.Raise(root);
    // What is stored is the component's own index, not the position in items. The write is not
    // awaited, and an item without the component raises the event but stores nothing.
    if (auto* item = root->GetComponent<UIItemMainMenuScrollView>())
        if (_localStorageService) _localStorageService->SetItem<int>(LastSelectKey, item->index).Forget();
}

} // namespace Velmora
