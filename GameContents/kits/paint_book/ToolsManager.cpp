/*
 * Holds the paint book's current tool, colour, pattern and shine, and applies them to the
 * interface and the main brush. A palette is filled with copies of a blueprint item; a tap on one
 * comes back through InvokeItem, which stores the choice for the current tool and calls the
 * matching update. The updates write to mainBrush, which the tool buttons set, so a button's brush
 * switch decides which brush a later choice reaches. Without a main brush the interface is still
 * refreshed.
 */
#include "GameContents/kits/paint_book/ToolsManager.h"

#include "GameContents/kits/paint_book/AnimationTween.h"
#include "GameContents/kits/paint_book/AudioControllerForThisGame.h"
#include "GameContents/kits/paint_book/CircleItem.h"
#include "GameContents/kits/paint_book/Manager.h"
#include "GameContents/kits/paint_book/ColoringPage.h"
#include "GameContents/kits/paint_book/SaveLoadManager.h"
#include "GameContents/kits/paint_book/Tools.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/painting/PaintBrush.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"

namespace GameContents::PaintBook {

namespace {
// Out-of-range lookups return a shared default value, so callers need no bounds check: for a list
// of 3 sprites, index 3 or -1 gives a null sprite. It is static because the result is a reference
// that must outlive the call.
template <class T>
const T& At(const std::vector<T>& list, int index)
{
    static const T none{};
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : none;
}

void Show(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite)
{
    if (image) image->SetSprite(sprite);
}

// The tile transform the pattern scale goes on; made beside the brush when the scene has none.
engine::Transform* TileTransformOf(engine::PaintSphere& sphere)
{
    if (auto* tile = sphere.TileTransform()) return tile;
    auto* made = engine::SceneObject::Create("tile", sphere.GetTransform());
    // Stored on the sphere so that a later call can find this tile and need not create another.
    sphere.SetTileTransform(made->GetTransform());
    return made->GetTransform();
}
} // namespace

void ToolsManager::Start()
{
    // All ids go to 0 together, to match the first entries taken below and the item that a palette
    // will tick.
    currentIdColor = currentIdPatterns = currentIdShines = shineId = patternId = 0;
    if (auto* colours = paintColor.Get()) {
        currentPouringColor = colours->ColorArray()[0];
        currentFrameColor = colours->ColorFrameArray()[0];
    }
    if (auto* p = patterns.Get()) {
        currentPatterns = At(p->Circle(), 0);
        Show(patternsTool, At(p->Flag(), 0));
    }
    if (auto* s = shines.Get()) {
        currentShines = At(s->Circle(), 0);
        Show(shinesTool, At(s->Flag(), 0));
    }
    // Only raises the first button; no brush is selected here, so UpdateColor below works on
    // whatever mainBrush already holds.
    if (!toolsList.empty() && toolsList[0]) toolsList[0]->ToolActive();
    itemPaletteList.clear();
    UpdateColor();
    // Taken from the same scene object. Until it is set, UpdatePatterns and UpdateShines refresh
    // the interface but leave the brush alone.
    manager = GetComponent<Manager>();
}

// Goes back to the first tool and brush 0 with the colour last chosen. UpdateColor comes after
// UpdateBrushes so that the colour lands on the newly selected brush. The scrolling-list branch
// returns before any input is enabled.
void ToolsManager::UpdateOnEnable()
{
    if (scrollingList) {
        if (!toolsList.empty() && toolsList[0]) {
            toolsList[0]->ToolActive();
            toolsList[0]->UpdateBrushes(0);
        }
        currentTool = "color";
        UpdateColor();
        return;
    }
    currentTool = "color";
    if (!toolsList.empty() && toolsList[0]) {
        toolsList[0]->ToolActive();
        toolsList[0]->UpdateBrushes(0);
    }
    // The page is asked only when there is no save manager, so at most one of them gets the call.
    if (auto* save = saveLoadManager.Get()) save->EnabledInput();
    else if (auto* page = load.Get()) page->EnabledInput();
    UpdateColor();
}

void ToolsManager::SetColorList(const std::vector<engine::Ref<engine::Image>>& images, engine::Color color)
{
    for (auto& image : images)
        if (image) image->SetColor(color);
}

// Touches the interface only; the brush is left to the callers.
void ToolsManager::UpdateColorInterface()
{
    SetColorList(pouringList, currentPouringColor);
    SetColorList(frameList, currentFrameColor);
    if (auto* circle = circleItem.Get()) circle->SetColor(currentPouringColor, currentFrameColor);
}

void ToolsManager::UpdateColor()
{
    if (profile->plainColourFrames) {
        // The colouring book shows a plain colour: its frames take the fill colour too.
        SetColorList(pouringList, currentPouringColor);
        SetColorList(frameList, currentPouringColor);
        if (auto* circle = circleItem.Get()) circle->SetColor(currentPouringColor, currentPouringColor);
    } else {
        UpdateColorInterface();
    }
    auto* brush = mainBrush.Get();
    if (!brush) return;
    // A brush object may carry either component. The sphere is preferred, and the decal is tried
    // only when there is none.
    engine::PaintBrush* paint = brush->GetComponent<engine::PaintSphere>();
    if (!paint) paint = brush->GetComponent<engine::PaintDecal>();
    if (!paint) return;
    paint->SetColor(currentPouringColor);
    // Drops a pattern or shine set earlier, so that the brush paints the plain colour.
    paint->SetTileTexture(nullptr);
}

// This and UpdateSpray run after UpdateColor in the click handler, so the brush already has its
// colour and only the interface is refreshed, with the separate frame colour.
void ToolsManager::UpdateCustomBrush() { UpdateColorInterface(); }
void ToolsManager::UpdateSpray() { UpdateColorInterface(); }

void ToolsManager::UpdatePatterns()
{
    if (auto* p = patterns.Get()) Show(patternsTool, At(p->Flag(), currentIdPatterns));
    if (auto* circle = circleItem.Get()) circle->SetPatterns(currentPatterns);
    auto* sphere = mainBrush ? mainBrush->GetComponent<engine::PaintSphere>() : nullptr;
    if (!sphere || !manager) return;
    // White replaces the colour an earlier tool may have left on the brush.
    sphere->SetColor(engine::Color(1, 1, 1, 1));
    sphere->SetTileTexture(At(manager->patternsSimple, currentIdPatterns));
    const engine::Vector3 scale = At(manager->patternsScale, currentIdPatterns);
    // Computed afresh from the table and not from the tile's present scale, so choosing the same
    // pattern twice does not compound it. With the scrolling list no tile is made or scaled.
    if (!scrollingList) TileTransformOf(*sphere)->SetLocalScale(scale * profile->patternTileScale);
}

// Works like UpdatePatterns but with the shine textures, and leaves the tile's scale as it is.
void ToolsManager::UpdateShines()
{
    if (auto* s = shines.Get()) Show(shinesTool, At(s->Flag(), currentIdShines));
    if (auto* circle = circleItem.Get()) circle->SetShines(currentShines);
    auto* sphere = mainBrush ? mainBrush->GetComponent<engine::PaintSphere>() : nullptr;
    if (!sphere || !manager) return;
    sphere->SetColor(engine::Color(1, 1, 1, 1));
    sphere->SetTileTexture(At(manager->patternsShine, currentIdShines));
}

void ToolsManager::UpdatEraser()
{
    // The circle has no separate call for the eraser here; its picture goes through the pattern
    // one.
    if (auto* circle = circleItem.Get()) circle->SetPatterns(eraser);
    auto* sphere = mainBrush ? mainBrush->GetComponent<engine::PaintSphere>() : nullptr;
    if (!sphere) return;
    // The eraser paints the page white again (saved pictures have no transparency).
    sphere->SetColor(engine::Color(1, 1, 1, 1));
    sphere->SetTileTexture(nullptr);
}

void ToolsManager::ClearPalette()
{
    // The list is emptied along with its items, so InvokeItem cannot reach items of an earlier
    // palette.
    itemPaletteList.clear();
    // Every child goes, so content must hold nothing but palette items. Counting down keeps the
    // remaining indexes valid even if a child leaves the parent at once.
    if (auto* parent = content.Get())
        for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->GetSceneObject());
}

// Rebuilds the palette from nothing on each opening: init fills item i, and the one equal to
// current gets the tick. Without a blueprint the panel still opens, but empty.
template <class Init>
void ToolsManager::OpenPalette(bool vertical, int count, int current, Init init)
{
    ClearPalette();
    if (auto* g = grid.Get())
        g->SetStartAxis(vertical ? engine::GridLayoutGroup::Axis::Vertical : engine::GridLayoutGroup::Axis::Horizontal);
    auto* blueprint = circleBlueprint.Get();
    for (int i = 0; blueprint && i < count; ++i) {
        auto* made = engine::Instantiate(blueprint, content.Get());
        made->SetActive(true);
        // Added before the component check, so that position i in the list stays palette index i,
        // which InvokeItem relies on to find the other items.
        itemPaletteList.push_back(made);
        auto* item = made->GetComponent<CircleItem>();
        if (!item) continue;
        init(*item, i);
        if (i == current) item->ShowCheck();
        // The listener keeps a bare pointer to this manager, so the manager must outlive the
        // items.
        item->EventItem.AddListener([this](int index) { InvokeItem(index); });
    }
    if (auto* panel = palette.Get()) {
        AnimationTween::OpenPalette(panel->GetTransform());
        panel->SetActive(true);
    }
}

void ToolsManager::OpenPaletteColor()
{
    auto* colours = paintColor.Get();
    if (!colours) return;
    // The lambda may hold the bare pointer because OpenPalette calls it only before returning. The
    // count is the same kCount that InvokeItem checks against.
    OpenPalette(true, PaintColor::kCount, currentIdColor, [colours](CircleItem& item, int i) {
        item.Init(i, colours->ColorArray()[size_t(i)], colours->ColorFrameArray()[size_t(i)], true);
    });
}

void ToolsManager::OpenPalettePatterns()
{
    auto* p = patterns.Get();
    if (!p) return;
    // The pattern palette shows its pictures in the items' shine image.
    OpenPalette(false, int(p->Circle().size()), currentIdPatterns,
                [p](CircleItem& item, int i) { item.InitShines(i, p->Circle()[size_t(i)], true); });
}

void ToolsManager::OpenPaletteShines()
{
    auto* s = shines.Get();
    if (!s) return;
    // The mirror of the pattern palette: shine pictures go through the items' pattern initialiser.
    OpenPalette(false, int(s->Circle().size()), currentIdShines,
                [s](CircleItem& item, int i) { item.InitPatterns(i, s->Circle()[size_t(i)], true); });
}

void ToolsManager::ToolsReset()
{
    for (auto& tool : toolsList)
        if (tool) AnimationTween::ItemDown(tool->GetTransform());
}

// Applies a tapped item to the current tool. With patterns current and index 3, both pattern ids
// become 3, Circle()[3] goes to the circle item, and UpdatePatterns shows Flag()[3] and gives the
// brush patternsSimple[3].
void ToolsManager::InvokeItem(int index)
{
    if (auto* audio = audioManager.Get()) audio->SelectSoundEffect();
    if (currentTool == "color") {
        // An index outside the colours keeps the earlier choice; UpdateColor then just applies
        // that one again.
        if (auto* colours = paintColor.Get(); colours && index >= 0 && index < PaintColor::kCount) {
            currentIdColor = index;
            currentPouringColor = colours->ColorArray()[size_t(index)];
            if (!profile->plainColourFrames) currentFrameColor = colours->ColorFrameArray()[size_t(index)];
        }
        UpdateColor();
    } else if (currentTool == "patterns") {
        currentIdPatterns = patternId = index;
        // The index is stored unchecked; past the end of the list At gives a null sprite.
        if (auto* p = patterns.Get()) currentPatterns = At(p->Circle(), index);
        UpdatePatterns();
    } else if (currentTool == "shines") {
        currentIdShines = shineId = index;
        if (auto* s = shines.Get()) currentShines = At(s->Circle(), index);
        UpdateShines();
    }
    // Leaves one choice ticked by clearing the others: in a palette of 5, index 3 clears 0, 1, 2
    // and 4. The tapped item itself is not touched here.
    for (size_t i = 0; i < itemPaletteList.size(); ++i) {
        if (int(i) == index || !itemPaletteList[i]) continue;
        if (auto* item = itemPaletteList[i]->GetComponent<CircleItem>()) item->HideCheck();
    }
}

} // namespace GameContents::PaintBook
