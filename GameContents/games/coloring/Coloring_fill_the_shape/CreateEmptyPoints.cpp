/*
 * Measures how much of a round's shape is painted. The first enable samples the sprite and sets
 * out markers; from then on each mouse release reads the round's surface back and counts the
 * sample points that carry paint. When enough do, control passes to the game controller, which
 * ends the round. The sample list, the markers and the controller's current round must belong to
 * the same shape.
 */
#include "GameContents/games/coloring/Coloring_fill_the_shape/CreateEmptyPoints.h"

#include "GameContents/games/coloring/Coloring_fill_the_shape/GameController.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/painting/PaintableTexture.h"

namespace GameContents::Coloring_fill_the_shape {

// The four corner blocks, a tenth of each side, are left out. On a 460-pixel width, columns 0, 20
// and 40 are left of 46, and 420 and 440 are right of 414; they drop out only in rows that are
// also in the top or bottom tenth.
std::vector<engine::Vector2Int> CreateEmptyPoints::SamplePoints(const engine::Texture2D& texture)
{
    std::vector<engine::Vector2Int> out;
    const int w = texture.Width(), h = texture.Height();
    const float left = 0.1f * float(w), right = 0.9f * float(w), low = 0.1f * float(h), high = 0.9f * float(h);
    for (int y = 0; y < h; y += kGrid)
        for (int x = 0; x < w; x += kGrid) {
            const float fx = float(x), fy = float(y);
            const bool corner = (fx < left && fy < low) || (fx > right && fy > high) || (fx < left && fy > high) ||
                                (fx > right && fy < low);
            if (corner || texture.GetPixel(x, y).a >= kSeeThrough) continue;
            out.push_back({x, y});
        }
    return out;
}

// The cast cuts the fraction off, so a pose at 440 is read at 489, not 490.
engine::Vector2Int CreateEmptyPoints::SurfacePixel(engine::Vector2Int pose)
{
    return {int(float(pose.x) * kSurfaceScale), int(float(pose.y) * kSurfaceScale)};
}

int CreateEmptyPoints::CountPainted(const std::vector<engine::Vector2Int>& poses, const engine::Texture2D& surface)
{
    int count = 0;
    for (auto pose : poses) {
        const auto at = SurfacePixel(pose);
        // The bounds test must come before the pixel read; a skipped point still weighs in the
        // caller's total.
        if (at.x < 0 || at.y < 0 || at.x >= surface.Width() || at.y >= surface.Height()) continue;
        if (surface.GetPixel(at.x, at.y).a > kPaintedAlpha) ++count;
    }
    return count;
}

// The guard keeps a second enable from sampling again and doubling the markers.
void CreateEmptyPoints::OnEnable()
{
    if (_created) return;
    _created = true;
    Create();
}

void CreateEmptyPoints::Create()
{
    texture = sprite ? sprite->GetTexture() : nullptr;
    if (texture) poses = SamplePoints(*texture);
    const auto p = GetTransform()->Position();
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    // The renderer's size; a renderer whose sprite came with the scene has the sprite's.
    engine::Vector2 s = renderer ? renderer->Size() : engine::Vector2{0, 0};
    if (renderer && s.x == 0 && s.y == 0 && renderer->GetSprite()) {
        const auto size = renderer->GetSprite()->GetBounds().Size();
        s = {size.x, size.y};
    }
    for (auto pose : poses) {
        auto* marker = blueprint ? engine::Instantiate(blueprint.Get(), GetTransform()) : nullptr;
        if (!marker) continue;
        marker->SetActive(true);
        // A hundred sprite pixels span one unit, and half the size is taken off to centre the
        // grid. With the holder at 0 and a width of 4.6, pose 200 lands at 2 - 2.3 = -0.3.
        marker->GetTransform()->SetLocalPosition(
            {float(pose.x) / 100 + (p.x - s.x) / 2, float(pose.y) / 100 + (p.y - s.y) / 2, 0});
        points.emplace_back(marker->GetTransform());
    }
    total = int(points.size());
    // A whole-number tenth of the markers: 57 gives 5.
    percent = total / 10;
    engine::Log::Info(std::to_string(percent));
}

void CreateEmptyPoints::Update()
{
    if (engine::Input::GetMouseButtonDown(0)) isDrag = true;
    if (!engine::Input::GetMouseButtonUp(0)) return;
    if (!isAvailable) CheckCoverage();
    isDrag = false;
}

void CreateEmptyPoints::CheckCoverage()
{
    auto* game = controller.Get();
    if (!game) return;
    auto* surface = game->_round >= 0 && game->_round < int(game->paintables.size())
                        ? game->paintables[size_t(game->_round)].Get()
                        : nullptr;
    // Without a surface or a readable copy the count stays 0.
    int count = 0;
    if (surface) {
        auto copy = surface->GetReadableCopy();
        if (copy) count = CountPainted(poses, *copy);
    }
    const int markers = int(points.size());
    // The test for at least one painted point also keeps this whole-number division from dividing
    // by zero.
    if (count >= 1) engine::Log::Info("Points progress: " + std::to_string(markers / count));
    // With 50 markers the round ends once 45 points are painted.
    if (float(markers) * kThreshold <= float(count)) {
        // Set before the controller is called, so later releases skip the read-back and the round
        // cannot be ended twice from here.
        isAvailable = true;
        engine::Log::Info("Paint all");
        game->isOnTreshold = true;
        game->PaintAll();
    }
}

} // namespace GameContents::Coloring_fill_the_shape
