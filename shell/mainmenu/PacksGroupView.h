#pragma once
#include "shell/mainmenu/MenuContracts.h"
#include "shell/mainmenu/MenuScrollMemory.h"
#include "shell/mainmenu/PackView.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

#include <string>
#include <vector>

namespace Velmora::Navigation::MainMenu {

// One pack row: a horizontal scroll view with a pool of pack tiles. Its position is remembered,
// by the row's category key, across loads of the menu for the life of the app.
class PacksGroupView : public engine::Behaviour, public IPacksGroupView {
public:
    // Every row's remembered position, for the life of the app.
    static std::vector<ScrollRectState>& ScrollRectStatesSeve();

    engine::Ref<PackView> _packViewBlueprint;
    engine::Ref<engine::Transform> _viewsContainer;
    engine::Ref<engine::ScrollRect> _scrollRect;

    engine::EventAccessor<PackInfo> OnPackClicked() override { return engine::EventAccessor(_onPackClicked); }
    std::vector<PackView*> ActiveViews() const override;
    void Show(std::shared_ptr<PacksGroupInfo> info) override;
    void UpdateScroll() override;
    const std::string& SaveScrollKey() const { return _saveScrollKey; }

    // The remembered position under the key; 0 when none.
    static float RememberedPosition(const std::string& key);

    const char* TypeName() const override { return "PacksGroupView"; }
    template <class V>
    void Fields(V& v)
    {
        v("_packViewBlueprint", _packViewBlueprint)("_viewsContainer", _viewsContainer)("_scrollRect", _scrollRect);
    }

protected:
    void OnDestroy() override;

private:
    void OnTileClicked(PackInfo info) { _onPackClicked.Raise(info); }

    engine::Event<PackInfo> _onPackClicked;
    std::vector<engine::Ref<PackView>> _activeViews;
    std::vector<engine::Ref<PackView>> _pooledViews;
    std::string _saveScrollKey;
};

} // namespace Velmora::Navigation::MainMenu
