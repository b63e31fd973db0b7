/*
 * Fills a fixed list of toggles with topics and tracks which are on. Submit is usable only while
 * at least one topic is selected, and each change reported by a toggle is passed on as the whole
 * selection.
 */
#include "shell/login/SelectTopicsScreen.h"

#include "shell/login/SelectableTextView.h"
#include "shell/screens/SlideScreenAnimation.h"

#include "engine/ui/Button.h"

namespace Velmora::Login {

void SelectTopicsScreen::Awake()
{
    if (auto* b = _buttonSubmit.Get()) b->OnClick().AddListener([this] { SubmitClicked.Raise(); });
    if (auto* b = _buttonSkip.Get()) b->OnClick().AddListener([this] { SkipClicked.Raise(); });
    if (auto* b = _buttonBack.Get()) b->OnClick().AddListener([this] {
            ScreenMgr::SlideScreenAnimation::SetBackClicked();
            BackClicked.Raise();
        });
}

void SelectTopicsScreen::OnEnable() { UpdateSubmitButton(); }

void SelectTopicsScreen::UpdateSubmitButton()
{
    if (auto* b = _buttonSubmit.Get()) b->SetInteractable(!_selectedTopics.empty());
}

void SelectTopicsScreen::SetTopics(const std::vector<std::string>& topics, const std::set<std::string>& selected)
{
    for (auto& ref : _topicsViews)
        if (auto* view = ref.Get()) {
            // Detached first, so switching the toggle off here does not come back through
            // OnViewChanged as a user's change.
            view->SelectUpdated().Remove(this, &SelectTopicsScreen::OnViewChanged);
            view->SetOn(false);
        }
    _selectedTopics.clear();
    if (auto* b = _buttonSubmit.Get()) b->SetInteractable(false);
    size_t next = 0;
    for (const auto& topic : topics) {
        // Topics beyond the last view are dropped: with 6 views and 8 topics, the last two are
        // neither shown nor recorded, even if they are in the selected set.
        if (next >= _topicsViews.size()) break;
        auto* view = _topicsViews[next++].Get();
        if (!view) continue;
        view->SetModel(topic);
        const bool on = selected.count(topic) > 0;
        if (on) _selectedTopics.insert(topic);
        view->SetOn(on);
        // Attached after SetOn, so restoring an earlier choice raises no SelectedTopicsUpdated.
        view->SelectUpdated().Add(this, &SelectTopicsScreen::OnViewChanged);
    }
    UpdateSubmitButton();
}

void SelectTopicsScreen::OnViewChanged(UI::SelectableItemView<std::string>* view, bool isOn)
{
    if (isOn) _selectedTopics.insert(view->Model);
    else _selectedTopics.erase(view->Model);
    UpdateSubmitButton();
    // The set's order is passed on, not the click order: "music" followed by "art" gives "art",
    // "music".
    SelectedTopicsUpdated.Raise(std::vector<std::string>(_selectedTopics.begin(), _selectedTopics.end()));
}

} // namespace Velmora::Login
