/*
 * Declares the avatar screen: a caller supplies the avatars through SetAvatars, then follows the
 * choice through AvatarUpdated or reads it from SelectedView. Two private handlers translate
 * between a selected view and a position in the strip.
 */
#pragma once
#include "shell/catalogue/AvatarData.h"
#include "shell/screens/SlideScreen.h"

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class ScrollSnap;
} // namespace engine

namespace Velmora::UI {
class SelectableAvatarView;
template <class T>
class SelectableItemView;
} // namespace Velmora::UI

namespace Velmora::Login {

// The child's avatar: one snapping panel per avatar; the panel in front is the choice.
class SelectChildAvatarScreen : public ScreenMgr::SlideScreen {
public:
    engine::Ref<engine::Button> _buttonSubmit;
    engine::Ref<engine::Button> _buttonBack;
    engine::Ref<engine::Button> _buttonSkip;
    engine::Ref<engine::ScrollSnap> _scrollSnap;
    engine::Ref<engine::Image> _selectedAvatar;
    engine::Ref<UI::SelectableAvatarView> _avatarViewBlueprint;
    // Carries the avatar's name, not its position. The reference points into the selected view's
    // model, so a listener copies it to keep it.
    engine::Event<const std::string&> AvatarUpdated;
    engine::Event<> SubmitClicked;
    engine::Event<> BackClicked;
    engine::Event<> SkipClicked;

    // Needs at least one avatar.
    void SetAvatars(const std::vector<AvatarData>& avatars);
    const std::vector<engine::Ref<UI::SelectableAvatarView>>& Views() const { return _avatarViews; }
    // Null before the first selection; SetAvatars also clears it before it builds the new panels.
    UI::SelectableAvatarView* SelectedView() const { return _selectedView.Get(); }

    const char* TypeName() const override { return "SelectChildAvatarScreen"; }
    template <class V>
    void Fields(V& v)
    {
        SlideScreen::Fields(v);
        v("_buttonSubmit", _buttonSubmit)("_buttonBack", _buttonBack)("_buttonSkip", _buttonSkip)(
            "_scrollSnap", _scrollSnap)("_selectedAvatar", _selectedAvatar)("_avatarViewBlueprint", _avatarViewBlueprint);
    }

protected:
    void Awake() override;

private:
    void OnViewSelected(UI::SelectableItemView<AvatarData>* view);
    void OnPanelSelected(int index);

    // A copy of the list last given to SetAvatars, searched by name to find a selected view's
    // panel.
    std::vector<AvatarData> _avatarDatas;
    // Entry i shows _avatarDatas[i]; the list is shorter than the data if a panel could not be
    // created.
    std::vector<engine::Ref<UI::SelectableAvatarView>> _avatarViews;
    engine::Ref<UI::SelectableAvatarView> _selectedView;
};

} // namespace Velmora::Login
