/*
 * Reads the safe area straight from the engine on each request, while Initialize also files one
 * reading under the orientation of that moment, so the stored map changes only when Initialize
 * runs again.
 */
#include "apptoolkit/screen/SafeAreaService.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"

#include <cstdio>

namespace PelloMi {

std::string FormatRect(const engine::Rect& r)
{
    char text[128];
    std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", double(r.x), double(r.y),
                  double(r.width), double(r.height));
    return text;
}

engine::Rect SafeAreaService::GetActualData() const { return engine::Screen::SafeArea(); }

bool SafeAreaService::IsLandscape() const { return engine::Screen::Width() > engine::Screen::Height(); }

void SafeAreaService::Initialize()
{
    const bool landscape = IsLandscape();
    const engine::Rect area = GetActualData();
    // Replaces an earlier reading for this orientation and leaves the other one alone; a square
    // screen counts as portrait.
    _safeAreas[landscape] = area;
    engine::Log::Info(std::string("[SAFE AREA] INITIALIZED ") + (landscape ? "True" : "False") + " " + FormatRect(area));
}

} // namespace PelloMi
