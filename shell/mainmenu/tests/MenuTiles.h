#pragma once
// The menu's rows and tiles as a test finds them in the open menu scene.
#include "shell/mainmenu/GameInfo.h"
#include "shell/mainmenu/GameView.h"
#include "shell/mainmenu/GamesGroupView.h"
#include "shell/mainmenu/GroupsView.h"
#include "shell/mainmenu/PacksGroupView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/ArcShape.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::MenuTesting {

inline Navigation::MainMenu::GroupsView* Groups()
{
    return engine::SceneObject::FindObjectOfType<Navigation::MainMenu::GroupsView>();
}

// The live tiles of the first best-games row, left to right.
inline std::vector<Navigation::MainMenu::GameView*> FirstRowTiles()
{
    std::vector<Navigation::MainMenu::GameView*> tiles;
    auto* groups = Groups();
    if (!groups) return tiles;
    for (const auto& child : groups->ChildViews())
        if (auto* row = child.games.Get()) {
            for (const auto& pair : row->VisibleViews()) tiles.push_back(pair.View);
            break;
        }
    std::sort(tiles.begin(), tiles.end(), [](auto* a, auto* b) {
        return a->GetSceneObject()->GetTransform()->Position().x < b->GetSceneObject()->GetTransform()->Position().x;
    });
    return tiles;
}

// The game a tile shows, empty before its first show.
inline std::string GameIdOf(const Navigation::MainMenu::GameView* tile)
{
    auto info = std::dynamic_pointer_cast<Navigation::MainMenu::GameInfoEx>(tile->CurrentGameInfo());
    return info ? info->Data.gameId : std::string();
}

// The pack row of the bar at `bar` (rows: two bars, then a best-games row).
inline Navigation::MainMenu::PacksGroupView* PackRow(size_t bar)
{
    auto* groups = Groups();
    const size_t row = bar + bar / 2;
    if (!groups || groups->ChildViews().size() <= row) return nullptr;
    return groups->ChildViews()[row].rect->GetSceneObject()->GetComponent<Navigation::MainMenu::PacksGroupView>();
}

// A drawn frame shows the tile's ring at half a download over its shaded icon. The ring runs
// clockwise from the top: half of it is the right half.
inline void ExpectHalfRingOverTheIcon(const engine::RenderTexture& screen, Navigation::MainMenu::GameView* tile)
{
    auto* ring = static_cast<engine::RectTransform*>(tile->_loadingProgress->GetSceneObject()->GetTransform());
    const auto corners = ring->WorldCorners();
    const engine::Vector2 low = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
    const engine::Vector2 high = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
    const engine::Vector2 centre = (low + high) * 0.5f;
    const float radius = (high.x - low.x) / 2 - tile->_loadingProgress->Thickness() / 2;
    auto at = [&](float x, float y) { return screen.Texel(int(x), std::clamp(int(y), 0, screen.Height() - 1)); };
    const auto right = at(centre.x + radius, centre.y);
    const auto left = at(centre.x - radius, centre.y);
    EXPECT_GT(int(right.r) + right.g + right.b, 700) << "the drawn half of the ring is white";
    EXPECT_LT(int(left.r) + left.g + left.b, 600) << "the other half shows the shaded icon";
    // The icon itself, shaded by the panel, is not the tile's white frame.
    const auto icon = at(centre.x, low.y - 40);
    EXPECT_LT(int(icon.r) + icon.g + icon.b, 700);
}

} // namespace Velmora::MenuTesting
