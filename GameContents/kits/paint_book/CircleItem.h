#pragma once
#include "GameContents/kits/puzzle_kit/IntEventDispatcher.h"
#include "GameContents/kits/paint_book/PaintBookProfile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystemHandlers.h"

#include <memory>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace GameContents::PaintBook {

using PuzzleKit::IntEventDispatcher;

// A palette item, or the current-choice circle: shows a colour, a pattern or a shine and reports
// its index. Press on one item and slide across others: each entered becomes the choice.
class CircleItem : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerEnterHandler {
public:
    IntEventDispatcher EventItem;
    engine::Ref<engine::Image> pouring;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> check;
    engine::Ref<engine::Image> shines;
    engine::Ref<engine::Image> patterns;
    bool interactable = false;
    engine::Ref<engine::SceneObject> panel;
    int id = 0;
    const PaintBookProfile* profile = &OnePictureBook();

    template <class V>
    void Fields(V& v)
    {
        v("pouring", pouring)("frame", frame)("check", check)("shines", shines)("patterns", patterns)(
            "interactable", interactable);
    }

    void Bloked(bool value) { interactable = value; }
    void Init(int index, engine::Color fill, engine::Color frameColor, bool isInteractable);
    void InitShines(int index, const std::shared_ptr<engine::Sprite>& sprite, bool isInteractable);
    void InitPatterns(int index, const std::shared_ptr<engine::Sprite>& sprite, bool isInteractable);
    void SetColor(engine::Color fill, engine::Color frameColor);
    void SetShines(const std::shared_ptr<engine::Sprite>& sprite);
    void SetPatterns(const std::shared_ptr<engine::Sprite>& sprite);
    void ShowCheck();
    void HideCheck();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    // The item at `index` showing `sprite` on `picture` (the shine or the pattern), its colour hidden.
    void InitPicture(const engine::Ref<engine::Image>& picture, int index, const std::shared_ptr<engine::Sprite>& sprite,
                     bool isInteractable);
    void SetHideImage();
    class Palette* PanelPalette();
};

// The palette panel: a click on its background closes it; holds the slide and closed flags.
class Palette : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    bool isDrag = false;
    bool isClosed = false;
    engine::Ref<engine::SceneObject> panel;

    template <class V>
    void Fields(V& v)
    {
        v("panel", panel);
    }

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override { isClosed = false; }
};

} // namespace GameContents::PaintBook
