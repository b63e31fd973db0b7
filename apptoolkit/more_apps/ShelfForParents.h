#pragma once
#include "apptoolkit/more_apps/ShelfData.h"
#include "apptoolkit/more_apps/ShelfItem.h"
#include "apptoolkit/more_apps/ShelfPicture.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace PelloMi::MoreApps {

// The shelf on a parents' page: every app of the shelf, the first as the page's big banner.
// Its tiles only report their presses; they open nothing.
class ShelfForParents : public engine::Behaviour {
public:
    enum class IconType { Banner = 0, Icon = 1 };
    static constexpr const char* MainMenuSceneName = "MainMenu";
    // The object the shelf data is looked up by.
    static constexpr const char* DataObjectName = "ShelfData";

    engine::Ref<ShelfItem> smallBannerBlueprint;
    engine::Ref<engine::SceneObject> bigBannerBlueprint;
    engine::Ref<engine::SceneObject> allGames;
    engine::Ref<engine::SceneObject> loadingLayer;
    int counter = 0;
    std::vector<ShelfData::Item> shelfItems;

    void OnCloseButtonPresses();

    const char* TypeName() const override { return "ShelfForParents"; }
    template <class V>
    void Fields(V& v)
    {
        v("smallBannerBlueprint", smallBannerBlueprint)("bigBannerBlueprint", bigBannerBlueprint)("allGames", allGames)(
            "loadingLayer", loadingLayer);
    }

protected:
    void Start() override;

private:
    // What the screen's pictures may take; filled anew with the screen.
    ShelfPictureBudget _pictures;
    void FillView();
    void MakeSmallTile(const ShelfData::Item& entry);
    engine::Routine MakeTileFromFile(ShelfData::Item entry, IconType type);
};

} // namespace PelloMi::MoreApps
