/*
 * Declares the tile that a pack row creates, pools and binds again to other packs. Show takes a
 * whole PackInfo, which GetPackInfo exposes and the click event carries as its payload, so a
 * listener learns which page was tapped without asking the tile. The loading state is set from
 * outside through SetLoading and SetLoadingProgress.
 */
#pragma once
#include "shell/mainmenu/MenuContracts.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ArcShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velmora::Navigation::MainMenu {

// One pack tile: page title, background, "n/m" tab, new mark and, for the learning path, a
// loading overlay that swallows taps while it is up (its button cannot be pressed meanwhile).
class PackView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::SceneObject> _isNewSceneObject;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _progresTab;
    engine::Ref<engine::Text> _gamesCompletedText;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::CanvasGroup> _loadingFade;
    engine::Ref<engine::ArcShape> _loadingProgress;

    const PackInfo& GetPackInfo() const { return _packInfo; }
    bool IsLoading() const { return _isLoading; }
    // Hands out an accessor, so listeners add or remove handlers while the event member itself
    // stays private.
    engine::EventAccessor<PackInfo> OnClick() { return engine::EventAccessor(_onClick); }

    void Show(PackInfo packInfo);
    void Hide();
    void SetLoading(bool isLoading);
    void SetLoadingProgress(float value);
    void OnButtonClick();

    const char* TypeName() const override { return "PackView"; }
    template <class V>
    void Fields(V& v)
    {
        // Pairs each scene reference with the name it is visited under; a reference missing from
        // this chain is not reached by V.
        v("_backgroundImage", _backgroundImage)("_isNewSceneObject", _isNewSceneObject)("_button", _button)(
            "_progresTab", _progresTab)("_gamesCompletedText", _gamesCompletedText)("_titleText", _titleText)(
            "_loadingFade", _loadingFade)("_loadingProgress", _loadingProgress);
    }

protected:
    void Awake() override;

private:
    PackInfo _packInfo;
    bool _isLoading = false;
    engine::Event<PackInfo> _onClick;
};

} // namespace Velmora::Navigation::MainMenu
