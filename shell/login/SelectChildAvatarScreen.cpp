/*
 * Builds one panel per avatar and keeps panels and strip in step: a selected panel scrolls the
 * strip to itself, and a panel the strip moves to is switched on. OnViewSelected records the
 * choice, updates the preview picture and raises AvatarUpdated. A panel's position is taken to be
 * the same in _avatarDatas, _avatarViews and the snap, which is what lets an index from one be
 * used in another.
 */
#include "shell/login/SelectChildAvatarScreen.h"

#include "shell/login/SelectableAvatarView.h"
#include "shell/screens/SlideScreenAnimation.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

#include <stdexcept>

namespace Velmora::Login {

void SelectChildAvatarScreen::Awake()
{
    if (auto* snap = _scrollSnap.Get()) snap->OnPanelSelected().Add(this, &SelectChildAvatarScreen::OnPanelSelected);
    if (auto* b = _buttonSubmit.Get()) b->OnClick().AddListener([this] { SubmitClicked.Raise(); });
    if (auto* b = _buttonSkip.Get()) b->OnClick().AddListener([this] { SkipClicked.Raise(); });
    if (auto* b = _buttonBack.Get()) b->OnClick().AddListener([this] {
            // Set before the event, so the flag is already in place when a listener changes the
            // screen.
            ScreenMgr::SlideScreenAnimation::SetBackClicked();
            BackClicked.Raise();
        });
}

void SelectChildAvatarScreen::SetAvatars(const std::vector<AvatarData>& avatars)
{
    // Thrown before anything is changed, so an empty list leaves the earlier panels and choice as
    // they were.
    if (avatars.empty()) throw std::invalid_argument("SelectChildAvatarScreen: no avatars to show");
    // Unsubscribing has to come before the clear, which drops the references needed to reach the
    // old views.
    for (auto& view : _avatarViews)
        if (auto* v = view.Get()) v->Selected().Remove(this, &SelectChildAvatarScreen::OnViewSelected);
    _avatarViews.clear();
    _selectedView = nullptr;
    _avatarDatas = avatars;
    auto* snap = _scrollSnap.Get();
    engine::Transform* content = nullptr;
    if (snap && snap->GetScrollRect() && snap->GetScrollRect()->Content()) content = snap->GetScrollRect()->Content();
    if (snap) {
        auto panels = snap->Panels();
        for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
            (*it)->GetSceneObject()->SetActive(false);
            engine::Object::Destroy((*it)->GetSceneObject());
            (*it)->SetParent(nullptr);
        }
    }
    for (const auto& avatar : _avatarDatas) {
        auto* blueprint = _avatarViewBlueprint.Get();
        if (!blueprint) break;
        auto* view = engine::Instantiate(blueprint, content);
        // Stopping, rather than skipping one avatar, keeps view i paired with avatar i for the
        // views already built.
        if (!view) break;
        view->GetSceneObject()->SetActive(true);
        view->SetModel(avatar);
        // Switched off before the handler is attached, so this reset cannot reach OnViewSelected.
        view->SetOn(false);
        view->Selected().Add(this, &SelectChildAvatarScreen::OnViewSelected);
        _avatarViews.emplace_back(view);
    }
    if (snap) {
        snap->Setup();
        snap->GoToPanel(0);
    }
    if (!_avatarViews.empty()) _avatarViews.front()->SetOn(true);
}

void SelectChildAvatarScreen::OnViewSelected(UI::SelectableItemView<AvatarData>* item)
{
    auto* view = static_cast<UI::SelectableAvatarView*>(item);
    if (auto* previous = _selectedView.Get(); previous && previous != view) previous->SetOn(false);
    _selectedView = view;
    int index = -1;
    for (size_t i = 0; i < _avatarDatas.size(); ++i)
        if (_avatarDatas[i].name == view->Model.name) {
            index = int(i);
            break;
        }
    // With names A, B, C and panel 0 in front, selecting C gives index 2 and scrolls; if panel 2
    // is already in front, no scroll is requested. An unknown name leaves -1 and also skips it.
    if (auto* snap = _scrollSnap.Get(); snap && index >= 0 && index != snap->CurrentPanel()) snap->GoToPanel(index);
    if (auto* image = _selectedAvatar.Get()) image->SetSprite(view->Model.circleMax);
    AvatarUpdated.Raise(view->Model.name);
}

void SelectChildAvatarScreen::OnPanelSelected(int)
{
    auto* snap = _scrollSnap.Get();
    if (!snap) return;
    // The target is asked of the snap instead of taken from the event's argument. With three
    // views, 0 to 2 pass the check and -1 or 3 is ignored.
    const int target = snap->TargetPanel();
    if (target >= 0 && target < int(_avatarViews.size()))
        if (auto* view = _avatarViews[size_t(target)].Get()) view->SetOn(true);
}

} // namespace Velmora::Login
