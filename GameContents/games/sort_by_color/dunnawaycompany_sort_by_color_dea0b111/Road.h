#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

#include <memory>
#include <optional>

namespace engine {
class Material;
}

namespace GameContents::dunnawaycompany_sort_by_color_dea0b111 {

// The road under the cars: its material's texture repeats along x and scrolls one texture width
// a second while the cars drive. The material is the road graphic's own when the scene gives
// none; the offset goes back to zero with the road, as the material may be shared.
class Road : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> _material;

    template <class V>
    void Fields(V& v)
    {
        v("_material", _material);
    }

    void Play();
    void Stop();
    void SetTiling();
    engine::Vector2 Tiling() const { return _tiling; }
    bool IsPlaying() const { return _routine.has_value(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Scroll();

    std::optional<engine::RoutineHandle> _routine;
    engine::Vector2 _tiling;
};

// A tile of the road picture; the game does not use it.
class Tile : public engine::Behaviour {
public:
    template <class V>
    void Fields(V&)
    {
    }
    float HalfSizeX();
    float HalfSizeY();
};

} // namespace GameContents::dunnawaycompany_sort_by_color_dea0b111
