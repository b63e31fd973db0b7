/*
 * Scrolls a material's texture offset from a per-frame routine, and measures tiles by their rect.
 * The offset lives in the component and is pushed to the material after each change, so stopping
 * holds the picture where it is and playing again carries on from there.
 */
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_dea0b111/Road.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::dunnawaycompany_sort_by_color_dea0b111 {

void Road::Start()
{
    if (!_material)
        if (auto* graphic = GetComponent<engine::Graphic>()) {
            if (!graphic->GetMaterial()) graphic->SetMaterial(std::make_shared<engine::Material>());
            _material = graphic->GetMaterial();
        }
    SetTiling();
}

void Road::SetTiling()
{
    if (_material) _material->SetMainTextureOffset(_tiling);
}

void Road::Play()
{
    // A second Play would otherwise leave two routines running and double the speed.
    Stop();
    _routine = StartRoutine(Scroll());
}

void Road::Stop()
{
    if (_routine) StopRoutine(*_routine);
    _routine.reset();
}

engine::Routine Road::Scroll()
{
    while (true) {
        _tiling.x -= engine::Time::DeltaTime();
        SetTiling();
        co_yield nullptr;
    }
}

void Road::OnDestroy()
{
    _tiling.x = 0;
    SetTiling();
}

float Tile::HalfSizeX()
{
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    // Without a RectTransform the half size is 0; a rect 80 wide gives 40.
    return rect ? rect->GetRect().width / 2 : 0;
}

float Tile::HalfSizeY()
{
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    return rect ? rect->GetRect().height / 2 : 0;
}

} // namespace GameContents::dunnawaycompany_sort_by_color_dea0b111
