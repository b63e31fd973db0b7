#include "shell/mainmenu/PackView.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"

namespace Velmora::Navigation::MainMenu {

void PackView::Awake()
{
    if (auto* b = _button.Get()) {
        b->OnClick().AddListener(this, &PackView::OnButtonClick);
        // The loading veil shows that the tile waits: its picture keeps its colours under it, not
        // the greyed, see-through tint of a key that cannot be pressed.
        auto colours = b->Colors();
        colours.disabledColor = colours.normalColor;
        b->SetColors(colours);
    }
    if (auto* fade = _loadingFade.Get()) {
        fade->SetBlocksRaycasts(false);
        fade->SetAlpha(0);
    }
}

void PackView::Show(PackInfo packInfo)
{
    _packInfo = std::move(packInfo);
    if (auto* t = _titleText.Get()) t->SetText(_packInfo.Title);
    if (auto* t = _gamesCompletedText.Get()) t->SetText(_packInfo.CompletedText);
    if (auto* bg = _backgroundImage.Get()) bg->SetSprite(_packInfo.BackgroundSprite);
    if (auto* mark = _isNewSceneObject.Get()) mark->SetActive(_packInfo.IsNew);
    if (auto* tab = _progresTab.Get()) tab->SetActive(_packInfo.IsShowProgress);
    GetSceneObject()->SetActive(true);
}

void PackView::Hide() { GetSceneObject()->SetActive(false); }

void PackView::SetLoading(bool isLoading)
{
    _isLoading = isLoading;
    // While its veil is up the tile cannot be pressed, and says so: its key waits, as any key
    // that cannot be pressed yet.
    if (auto* b = _button.Get()) b->SetInteractable(!isLoading);
    if (auto* fade = _loadingFade.Get()) {
        fade->SetBlocksRaycasts(isLoading);
        engine::DOFade(_loadingFade, isLoading ? 1.0f : 0.0f, 0.3f);
    }
}

void PackView::SetLoadingProgress(float value)
{
    if (auto* ring = _loadingProgress.Get()) {
        ring->SetArcLength(value);
        ring->Redraw();
    }
}

void PackView::OnButtonClick()
{
    if (_isLoading) return;
    _onClick.Raise(_packInfo);
}

} // namespace Velmora::Navigation::MainMenu
