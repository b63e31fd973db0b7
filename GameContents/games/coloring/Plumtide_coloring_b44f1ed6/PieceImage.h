#pragma once
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/ColorDataDataAsset.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class SpriteRenderer;
class Texture2D;
} // namespace engine

namespace GameContents::Plumtide_coloring_b44f1ed6 {

class PieceImage;
// An event carrying the piece.
struct PieceImageEvent {
    std::vector<std::function<void(PieceImage*)>> listeners;
    void AddListener(std::function<void(PieceImage*)> f) { listeners.push_back(std::move(f)); }
    void Invoke(PieceImage* piece) const
    {
        const auto copy = listeners;
        for (auto& f : copy) f(piece);
    }
};

// One piece of the picture: a quad whose material shows its shape, with a hint mark over it
// until it is coloured.
class PieceImage : public engine::Behaviour {
public:
    static constexpr float kHintFade = 0.5f;
    static constexpr float kFill = 1.0f;

    ColorDataDataAsset data;
    engine::Ref<engine::SpriteRenderer> hint;
    std::shared_ptr<PieceImageEvent> onClick;
    bool isFill = false;
    // The piece's shape, put on its renderer's material when it wakes (the scene's material).
    std::shared_ptr<engine::Texture2D> shape;

    template <class V>
    void Fields(V& v)
    {
        v("data", data)("hint", hint)("isFill", isFill)("shape", shape);
    }

    void OnClick();
    void Fill(engine::Color color);

protected:
    void Awake() override;
    void Start() override;
};

} // namespace GameContents::Plumtide_coloring_b44f1ed6
