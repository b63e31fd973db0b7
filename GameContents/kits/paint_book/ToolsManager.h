/*
 * Keeps the tool bar's choices as plain public state, so the other classes of the book read and
 * change it directly. The three updates for colour, patterns and shines mirror the three choices,
 * and three matching palette calls lead into one shared private template that takes the item
 * count, the current index and a function to set up an item. Scene references arrive by name
 * through the field visitor, while the profile, the scrolling flag and the chosen ids are set from
 * code.
 */
#pragma once
#include "GameContents/kits/paint_book/PaintBookProfile.h"
#include "GameContents/kits/paint_book/PaintColor.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
// Forward declarations are enough here because the members only hold references or shared pointers
// to these types. Code that calls into them has to include their own headers.
class GridLayoutGroup;
class Image;
class Sprite;
class Transform;
} // namespace engine

namespace GameContents::PaintBook {

class AudioControllerForThisGame;
class CircleItem;
class Load;
class Manager;
class SaveLoadManager;
class Tools;

// The tool bar's state: the current tool ("color", "patterns", "shines", "eraser") and the chosen
// colour, pattern and shine; how each tool sets up the main brush; the palette pop-up.
class ToolsManager : public engine::Behaviour {
public:
    // A borrowed pointer that is never freed here. The default points at the one-picture book, so
    // a component that nobody configures still has a profile to read.
    const PaintBookProfile* profile = &OnePictureBook();
    bool scrollingList = false; // the scrolling-list family: no input step on opening, no tile scale

    engine::Ref<PaintColor> paintColor;
    engine::Ref<Shines> shines;
    engine::Ref<Patterns> patterns;
    engine::Ref<Manager> manager;
    engine::Ref<SaveLoadManager> saveLoadManager;
    engine::Ref<Load> load; // the colouring page's, in place of the save manager
    std::vector<engine::Ref<engine::Image>> pouringList;
    std::vector<engine::Ref<engine::Image>> frameList;
    engine::Ref<engine::Image> patternsTool;
    engine::Ref<engine::Image> shinesTool;
    std::shared_ptr<engine::Sprite> eraser;
    engine::Ref<CircleItem> circleItem;
    std::vector<engine::Ref<Tools>> toolsList;
    engine::Ref<engine::SceneObject> palette;
    engine::Ref<engine::GridLayoutGroup> grid;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::SceneObject> circleBlueprint;
    engine::Ref<AudioControllerForThisGame> audioManager;
    std::vector<engine::Ref<engine::SceneObject>> itemPaletteList;
    engine::Color currentPouringColor = engine::Color::White();
    engine::Color currentFrameColor = engine::Color::White();
    // The chosen pattern and shine are shared pointers, so the sprite stays alive for as long as
    // it is the current one, even when the palette item that offered it is gone.
    std::shared_ptr<engine::Sprite> currentPatterns;
    std::shared_ptr<engine::Sprite> currentShines;
    int currentIdColor = 0;
    int currentIdPatterns = 0;
    int currentIdShines = 0;
    // Tools are told apart by this text. The setter stores whatever it is given without checking
    // it, so a misspelt name is kept as it stands.
    std::string currentTool = "color";
    int id = 0;
    float brushSizeMin = 0.006f;
    engine::Ref<engine::SceneObject> mainBrush;
    int shineId = 0;
    int patternId = 0;

    // The visitor returns itself from a call, which is what lets the calls chain. The quoted names
    // are the keys the scene data is matched by, so renaming one cuts the field off from its
    // stored value. The manager reference, the profile and the current colours, sprites and ids
    // are not visited.
    template <class V>
    void Fields(V& v)
    {
        v("paintColor", paintColor)("shines", shines)("patterns", patterns)("saveLoadManager", saveLoadManager)("load", load)(
            "pouringList", pouringList)("frameList", frameList)("patternsTool", patternsTool)("shinesTool", shinesTool)(
            "eraser", eraser)("circleItem", circleItem)("toolsList", toolsList)("palette", palette)("grid", grid)(
            "content", content)("circleBlueprint", circleBlueprint)("audioManager", audioManager)(
            "currentTool", currentTool)("mainBrush", mainBrush);
    }

    const std::string& CurrentTool() const { return currentTool; }
    void SetCurrentTool(std::string tool) { currentTool = std::move(tool); }
    int ID() const { return id; }
    void SetID(int value) { id = value; }

    void UpdateOnEnable();
    void UpdateColor();
    void UpdatePatterns();
    void UpdateShines();
    void UpdateCustomBrush();
    void UpdateSpray();
    void UpdatEraser();
    void OpenPaletteColor();
    void OpenPaletteShines();
    void OpenPalettePatterns();
    void ToolsReset();
    void InvokeItem(int index);

protected:
    void Start() override;

private:
    void SetColorList(const std::vector<engine::Ref<engine::Image>>& images, engine::Color color);
    void UpdateColorInterface();
    // Palette items are held in a list of references, so clearing has to deal with the objects as
    // well as with the list.
    void ClearPalette();
    // Makes the items of one palette, checks the current one and pops the panel in.
    template <class Init>
    void OpenPalette(bool vertical, int count, int current, Init init);
};

} // namespace GameContents::PaintBook
