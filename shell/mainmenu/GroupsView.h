#pragma once
#include "shell/mainmenu/GamesGroupView.h"
#include "shell/mainmenu/GroupView.h"
#include "shell/mainmenu/MenuContracts.h"
#include "shell/mainmenu/PacksGroupView.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/ScrollRect.h"

#include <array>
#include <vector>

namespace Velmora::Navigation::MainMenu {

// The menu's vertical list of rows. Every frame it switches off the drawing of rows off screen
// (whose sideways lists are then out of sight, and cost nothing while still) and tells games rows
// whether they are inside the ready band (1.5 row heights beyond each edge).
class GroupsView : public engine::Behaviour, public IGroupsView {
public:
    static constexpr float ReadyMargin = 1.5f;
    // The vertical position, remembered for the life of the app (1 is the top).
    static float& ScrollPosition();

    engine::Ref<GamesGroupView> _gamesGroupViewBlueprint;
    engine::Ref<PacksGroupView> _packsGroupViewBlueprint;
    engine::Ref<engine::Transform> _groupsContainer;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::SafeAreaFitter> _safeArea;

    struct ChildView {
        engine::Ref<engine::RectTransform> rect;
        engine::Ref<GroupView> group;
        engine::Ref<GamesGroupView> games;
        // The row's own sideways list: out of sight while the row is off screen.
        engine::Ref<engine::ScrollRect> list;
    };

    void UpdateScroll() override;
    std::pair<IGamesGroupView*, IGroupView*> CreateGamesGroup() override;
    std::pair<IPacksGroupView*, IGroupView*> CreatePacksGroup() override;
    const std::vector<ChildView>& ChildViews() const { return _childViews; }
    // The frame's visibility and ready band, also run by Update.
    void UpdateBands();

    const char* TypeName() const override { return "GroupsView"; }
    template <class V>
    void Fields(V& v)
    {
        v("_gamesGroupViewBlueprint", _gamesGroupViewBlueprint)("_packsGroupViewBlueprint", _packsGroupViewBlueprint)(
            "_groupsContainer", _groupsContainer)("_scrollRect", _scrollRect)("_safeArea", _safeArea);
    }

protected:
    void Update() override { UpdateBands(); }

private:
    engine::Routine UpdateScrollRoutine();
    engine::SceneObject* AddRow(engine::SceneObject* blueprint);
    void OnScrolled(engine::Vector2 position);

    std::vector<ChildView> _childViews;
    bool _subscribed = false;
    struct BandsKey {
        std::uint64_t geometry = 0, structure = 0;
        int screenHeight = 0;
        size_t rows = 0;
        bool operator==(const BandsKey&) const = default;
    };
    BandsKey _bands;
    bool _bandsKnown = false;
    // A row's lower and upper left corners in its parent's space, kept with the local place and
    // rectangle they were worked out from: a scrolled frame moves the content, not the rows in
    // it, so it only carries these into the world, without working out any row's world matrix.
    struct RowPlace {
        const engine::Transform* parent = nullptr;
        std::array<float, 14> local{};
        engine::Vector3 bottom, top;
        bool known = false;
    };
    std::vector<RowPlace> _places;
};

} // namespace Velmora::Navigation::MainMenu
