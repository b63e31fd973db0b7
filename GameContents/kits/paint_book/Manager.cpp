/*
 * Controls the painting screen's brushes, passes colour changes to the current tool, undoes
 * strokes and keeps a texture copy for saving. Enabling the component switches the first brush on
 * after a short wait, and disabling it switches all brushes off. The copy lives in newTexture,
 * filled by SaveOn or SaveOnSquare and held until DestroyTexture or the next copy replaces it.
 */
#include "GameContents/kits/paint_book/Manager.h"

#include "GameContents/kits/paint_book/ToolsManager.h"

#include "engine/core/Log.h"

#include <algorithm>
#include "engine/core/Rect.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/painting/PaintableTexture.h"

namespace GameContents::PaintBook {

void Manager::Start() { toolsManager = GetComponent<ToolsManager>(); }

void Manager::OnEnable()
{
    // Start looks the tools up as well; with this option they are fetched again on each enable,
    // before the routine below needs them.
    if (profile->lookUpToolsOnEnable) toolsManager = GetComponent<ToolsManager>();
    engine::Log::Info("Enabled");
    StartRoutine(EnableMainBrush(true));
    if (scrollingList)
        if (auto* picture = paintable.Get()) picture->ClearStates();
}

void Manager::OnDisable()
{
    engine::Log::Info("Disabled");
    AllBrushesOff();
}

void Manager::AllBrushesOff()
{
    for (auto& brush : brushes)
        if (brush) brush->SetActive(false);
}

// Brushes go off before the wait, and the first comes on half a second later, followed by the
// tools' own update. With `on` false they simply stay off.
engine::Routine Manager::EnableMainBrush(bool on)
{
    AllBrushesOff();
    co_await engine::WaitForSeconds{0.5f};
    if (!on) co_return;
    if (brushes.empty() || !brushes[0]) {
        engine::Log::Warning("[Manager] the game panel has no brush");
        co_return;
    }
    brushes[0]->SetActive(true);
    if (auto* tools = toolsManager.Get()) tools->UpdateOnEnable();
}

engine::Routine Manager::Waiting()
{
    // The manager may be destroyed during the wait, so it is tested before its members are used.
    engine::Ref<Manager> self(this);
    co_await engine::WaitForSeconds{0.5f};
    if (!self) co_return;
    engine::Log::Info("ISACTIVE");
    if (!brushes.empty() && brushes[0]) brushes[0]->SetActive(true);
}

// Acts immediately and uses the tools' mainBrush, which need not be brushes[0].
void Manager::ActivateMainBrush(bool isTrue)
{
    AllBrushesOff();
    if (!isTrue) return;
    if (auto* tools = toolsManager.Get())
        if (auto* brush = tools->mainBrush.Get()) brush->SetActive(true);
}

// Dispatches on the current tool's name. An unknown name changes nothing, and neither does the
// eraser in the scrolling form.
void Manager::SetColor()
{
    auto* tools = toolsManager.Get();
    if (!tools) return;
    const std::string& tool = tools->CurrentTool();
    if (tool == "color")
        tools->UpdateColor();
    else if (tool == "patterns")
        tools->UpdatePatterns();
    else if (tool == "shines")
        tools->UpdateShines();
    else if (tool == "eraser" && !scrollingList)
        tools->UpdatEraser();
}

std::shared_ptr<engine::RenderTexture> Manager::SaveOn()
{
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    auto rt = std::make_shared<engine::RenderTexture>(w, h, profile->saveOnDepth);
    rt->SetName("RenderTexture");
    newTexture = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::RGB565, false);
    // ReadPixels takes its pixels from the active render texture, so rt must be active until the
    // read is done; it is then released so later work does not hit it.
    engine::RenderTexture::SetActive(rt);
    newTexture->ReadPixels(engine::Rect(0, 0, float(w), float(h)), 0, 0, false);
    newTexture->Apply(false);
    engine::RenderTexture::SetActive(nullptr);
    return rt;
}

void Manager::Undo()
{
    if (profile->undoLogged) engine::Log::Info("Undo!");
    // The scrolling list paints one picture texture: only it steps back.
    if (scrollingList) {
        if (auto* picture = paintable.Get()) picture->Undo();
        return;
    }
    engine::PaintStateManager::UndoAll();
}

void Manager::DestroyTexture() { newTexture.reset(); }

// Crops from the corner at (0, 0) without scaling: side 1024 and an 800 x 1200 painting copy 800 x
// 1024 pixels. With nothing painted, newTexture is still replaced by a new square.
void Manager::SaveOnSquare(engine::PaintableTexture& paintable, int side)
{
    const auto& painted = paintable.Current();
    newTexture = std::make_shared<engine::Texture2D>(side, side, engine::TextureFormat::RGB565, false);
    if (!painted) return;
    // Beyond a smaller texture the square stays black.
    const int w = std::min(side, painted->Width()), h = std::min(side, painted->Height());
    newTexture->SetPixels(0, 0, w, h, painted->GetPixels(0, 0, w, h));
    newTexture->Apply(false);
}

} // namespace GameContents::PaintBook
