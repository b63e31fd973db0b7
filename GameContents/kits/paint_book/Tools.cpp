/*
 * Turns presses on a tool button into a palette, a tool or a brush. A click on button 0 opens the
 * palette that belongs to the current tool, while a click on a painting button sets the current
 * tool, raises that button and then switches the brush. The current tool and the main brush are
 * kept in ToolsManager, so the buttons hold no selection of their own.
 */
#include "GameContents/kits/paint_book/Tools.h"

#include "GameContents/kits/paint_book/AnimationTween.h"
#include "GameContents/kits/paint_book/AudioControllerForThisGame.h"
#include "GameContents/kits/paint_book/Manager.h"
#include "GameContents/kits/paint_book/ToolsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace GameContents::PaintBook {

void Tools::Start()
{
    // The manager is not among the visited Fields, so it is looked up through the panel; without
    // it UpdateBrushes and OnPointerDown do nothing.
    if (auto* panel = engine::SceneObject::Find("GamePanel")) manager = panel->GetComponent<Manager>();
    // A button the scene left unwired takes the scene's sounds and tool state.
    if (!audioManager) audioManager = engine::SceneObject::FindObjectOfType<AudioControllerForThisGame>(true);
    if (!toolsManager) toolsManager = engine::SceneObject::FindObjectOfType<ToolsManager>(true);
}

void Tools::ToolActive()
{
    // Lower the listed buttons first: the other way round this one, if listed, would be sent down
    // right after going up.
    if (auto* tools = toolsManager.Get()) tools->ToolsReset();
    AnimationTween::ItemUp(GetTransform());
    if (auto* a = arrow.Get()) AnimationTween::ArrowMove(a->GetTransform(), GetTransform()->Position());
}

// Makes brushes[index] the only active brush and the tools manager's mainBrush. Empty slots are
// skipped but still counted; an index outside the list switches every brush off and leaves
// mainBrush as it was.
void Tools::UpdateBrushes(int index)
{
    auto* m = manager.Get();
    auto* tools = toolsManager.Get();
    if (!m || !tools) return;
    for (size_t i = 0; i < m->brushes.size(); ++i) {
        auto* brush = m->brushes[i].Get();
        if (!brush) continue;
        if (int(i) != index) {
            brush->SetActive(false);
            continue;
        }
        engine::Log::Info(profile->brushLogNamesBrush ? "[brushes] selected:" + brush->Name() : std::string("brushes"));
        brush->SetActive(true);
        tools->mainBrush = brush;
        m->SetColor();
    }
}

void Tools::OnPointerDown(engine::PointerEventData&)
{
    // With PaletteOnly, button 0 gives true and button 3 false; with Any, both do.
    const bool stops = profile->toolPress == ToolPress::Any || (profile->toolPress == ToolPress::PaletteOnly && id == 0);
    if (stops)
        if (auto* m = manager.Get()) m->ActivateMainBrush(false);
}

void Tools::OnPointerClick(engine::PointerEventData&)
{
    auto* tools = toolsManager.Get();
    auto* audio = audioManager.Get();
    // The bound keeps rows[id] below inside its eight entries.
    if (!tools || id < 0 || id > 7) return;
    if (id == 0) {
        if (audio) {
            if (profile->paletteSelectSound) audio->SelectSoundEffect();
            else audio->OpenSoundEffect();
        }
        // The palette follows the tool last chosen: after button 5 it is patterns, after button 2
        // colours. The return leaves the raised button and the active brush as they are.
        const std::string& tool = tools->CurrentTool();
        if (tool == "color")
            tools->OpenPaletteColor();
        else if (tool == "patterns")
            tools->OpenPalettePatterns();
        else if (tool == "shines")
            tools->OpenPaletteShines();
        return;
    }
    // Each painting tool: its sound, its tool name, its brush set-up (still on the old main
    // brush) and its brush index.
    struct Row {
        const char* tool;
        int brush;
    };
    // Indexed by id, so the order counts: id 5 gives patterns and brush 4. Entry 0 only holds the
    // place of the palette button, which has already returned.
    static constexpr Row rows[8] = {{"", 0},         {"color", 0},    {"color", 1},  {"color", 2},
                                    {"color", 3},    {"patterns", 4}, {"shines", 5}, {"eraser", 6}};
    const Row& row = rows[id];
    if (audio) {
        if (id == 7)
            audio->RubberSoundEffect();
        else
            audio->SelectSoundEffect();
    }
    // The scrolling-list family's eraser leaves the colour tool current: the palette button then
    // offers colours, and a colour chosen there tints the eraser itself.
    tools->SetCurrentTool(id == 7 && scrollingList ? "color" : row.tool);
    ToolActive();
    switch (id) {
    case 1:
    case 2: tools->UpdateColor(); break;
    case 3:
        tools->UpdateColor();
        tools->UpdateCustomBrush();
        break;
    case 4:
        tools->UpdateColor();
        tools->UpdateSpray();
        break;
    case 5: tools->UpdatePatterns(); break;
    case 6: tools->UpdateShines(); break;
    default: break;
    }
    UpdateBrushes(row.brush);
    // Must follow UpdateBrushes: it whitens whatever mainBrush is, and earlier that would be the
    // outgoing brush.
    if (id == 7) tools->UpdatEraser();
}

} // namespace GameContents::PaintBook
