#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystemHandlers.h"

#include <vector>

namespace engine {
class PaintBrush;
}

namespace GameContents::Coloring_fill_the_shape {

class AudioControllerForThisGame;
class GameController;

// One pot: its own renderer is the outline, `mainSprite` the colour blob, `glareSprite` a shine.
class ItemPalette : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> mainSprite, glareSprite;

    template <class V>
    void Fields(V& v)
    {
        v("mainSprite", mainSprite)("glareSprite", glareSprite);
    }

    engine::SpriteRenderer* MainSprite() const { return mainSprite.Get(); }
    engine::SpriteRenderer* GlareSprite() const { return glareSprite.Get(); }
    engine::SpriteRenderer* OutlineSprite() const { return GetComponent<engine::SpriteRenderer>(); }
    void SetColor(engine::Color color);
    // The blob shows (a used pot has faded out).
    bool Visible() const;
};

// The pots: a tap on one puts its colour on the brushes.
class Palette : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static constexpr float kOutlineFade = 0.1f;

    engine::Ref<GameController> controller, gameController;
    engine::Ref<engine::PaintBrush> brushMain, brushSecondary;
    std::vector<engine::Color> paletteColors;
    std::vector<engine::Ref<ItemPalette>> palettes;
    engine::Ref<AudioControllerForThisGame> audioController;

    template <class V>
    void Fields(V& v)
    {
        v("controller", controller)("gameController", gameController)("palettes", palettes);
    }

    ItemPalette* Pot(int index) const;
    int Count() const { return int(palettes.size()); }
    void OnPointerDown(engine::PointerEventData& event) override;
    // Picks the pot at `index` of `palettes` as a tap on it would.
    void Choose(ItemPalette* hit);

protected:
    void Start() override;

private:
    GameController* Controller() const;
};

} // namespace GameContents::Coloring_fill_the_shape
