/*
 * Shows a list of age ranges to pick one from, and turns button clicks and picks into events.
 * SetAgeRanges rebuilds the list from pooled rows and subscribes to each; a pick then reaches
 * OnRowSelected, which switches off the earlier row and announces the new range.
 */
#include "shell/login/SelectChildAgeScreen.h"

#include "shell/login/SelectableAgeRangeView.h"
#include "shell/login/KeyboardController.h"
#include "shell/screens/SlideScreenAnimation.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Login {

void SelectChildAgeScreen::Awake()
{
    if (auto* b = _buttonSubmit.Get()) b->OnClick().AddListener([this] { SubmitClicked.Raise(); });
    if (auto* b = _buttonSkip.Get()) b->OnClick().AddListener([this] { SkipClicked.Raise(); });
    if (auto* b = _buttonBack.Get()) b->OnClick().AddListener([this] {
            // Set before the event, so the flag is already in place if a listener changes screens
            // at once.
            ScreenMgr::SlideScreenAnimation::SetBackClicked();
            BackClicked.Raise();
        });
}

void SelectChildAgeScreen::OnEnable()
{
    if (auto* keyboard = _keyboardController.Get())
        keyboard->UpdateContent(dynamic_cast<engine::RectTransform*>(GetTransform()));
    // A default AgeRangeData means that nothing was selected, and submit is then disabled.
    if (auto* b = _buttonSubmit.Get()) b->SetInteractable(!_selectedAgeData.Equals(AgeRangeData{}));
}

engine::ObjectPool<engine::Ref<UI::SelectableAgeRangeView>>& SelectChildAgeScreen::Pool()
{
    // Built on first use and kept for later lists.
    if (!_pool) {
        // The create callback is stored in the pool, so it holds a Ref and checks it instead of
        // relying on a raw pointer.
        engine::Ref<SelectChildAgeScreen> self(this);
        _pool = std::make_unique<engine::ObjectPool<engine::Ref<UI::SelectableAgeRangeView>>>(
            engine::ObjectPool<engine::Ref<UI::SelectableAgeRangeView>>::Options{
                .create =
                    [self] {
                        // Stays empty without a screen or blueprint; SetAgeRanges skips such a
                        // row.
                        engine::Ref<UI::SelectableAgeRangeView> row;
                        if (auto* screen = self.Get(); screen && screen->_itemBlueprint)
                            row = engine::Instantiate(screen->_itemBlueprint.Get(), screen->_content.Get());
                        return row;
                    },
                .onGet = [](engine::Ref<UI::SelectableAgeRangeView>& row) {
                    if (auto* r = row.Get()) r->GetSceneObject()->SetActive(true);
                },
                // A shorter list leaves no stale rows on screen.
                .onRelease = [](engine::Ref<UI::SelectableAgeRangeView>& row) {
                    if (auto* r = row.Get()) r->GetSceneObject()->SetActive(false);
                },
                .onDestroy = [](engine::Ref<UI::SelectableAgeRangeView>& row) {
                    if (auto* r = row.Get()) engine::Object::Destroy(r->GetSceneObject());
                },
                .capacity = 10,
                .mostKept = 10000});
    }
    return *_pool;
}

void SelectChildAgeScreen::SetAgeRanges(const std::vector<AgeRangeData>& ranges, const AgeRangeData& selected)
{
    _selectedAgeData = selected;
    for (auto& row : _views) {
        // Unsubscribing comes before the release; a reused row would otherwise be subscribed twice
        // and report one pick twice.
        if (auto* r = row.Get()) r->Selected().Remove(this, &SelectChildAgeScreen::OnRowSelected);
        Pool().Release(row);
    }
    _views.clear();
    _selectedView = nullptr;
    for (const auto& range : ranges) {
        engine::Log::Info("[SelectChildAgeScreen] AgeRange: " + range.Description);
        auto row = Pool().Get();
        auto* view = row.Get();
        if (!view) continue;
        view->SetModel(range);
        // A reused row keeps its old place among its siblings; moving each to the end in turn
        // gives the order of `ranges`.
        view->GetTransform()->SetAsLastSibling();
        // Subscribed before SetOn, so a selection raised by that call would also reach
        // OnRowSelected.
        view->Selected().Add(this, &SelectChildAgeScreen::OnRowSelected);
        view->SetOn(range.Equals(selected));
        _views.push_back(row);
    }
}

void SelectChildAgeScreen::OnRowSelected(UI::SelectableItemView<AgeRangeData>* view)
{
    if (auto* b = _buttonSubmit.Get()) b->SetInteractable(true);
    // The cast holds because this handler is only added to rows of this type.
    auto* row = static_cast<UI::SelectableAgeRangeView*>(view);
    // Picking the same row again must not switch it off, hence the comparison.
    if (auto* previous = _selectedView.Get(); previous && previous != row) previous->SetOn(false);
    _selectedView = row;
    AgeRangeUpdated.Raise(row->Model);
}

} // namespace Velmora::Login
