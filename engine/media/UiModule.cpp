/*
 * Gives a registry the names under which documents store interface objects: RectTransform as a
 * kind of transform, then the canvas, drawing, control, layout and event types as components.
 * RegisterUi keeps no state of its own; its whole effect is in the registry passed in, where a
 * factory can then be found by name and the name found again from a component. The strings are the
 * stored form, so they have to stay the same even when a C++ class is renamed.
 */
#include "engine/media/UiModule.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Registry.h"
// Complete sprite and texture types for the images' asset fields (header only).
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/Accordion.h"
#include "engine/ui/AnchorOverride.h"
#include "engine/ui/ArcShape.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecycledScrollList.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectangleShape.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Has to run on a registry before interface documents are read through it. A new component type
// needs a line here, and one in the list of MediaModuleTests to have its name checked.
void RegisterUi(Registry& r)
{
    // Interface objects in documents and prefabs carry rect transforms.
    r.RegisterTransform<RectTransform>("RectTransform");
    r.RegisterComponent<Canvas>("Canvas");
    r.RegisterComponent<CanvasScaler>("CanvasScaler");
    r.RegisterComponent<CanvasGroup>("CanvasGroup");
    r.RegisterComponent<GraphicRaycaster>("GraphicRaycaster");
    // The asset fields of Image and RawImage are keyed by Sprite and Texture, which is why those
    // two headers are included above although nothing in this function names them.
    r.RegisterComponent<Image>("Image");
    r.RegisterComponent<RawImage>("RawImage");
    r.RegisterComponent<Text>("Text");
    r.RegisterComponent<RectangleShape>("RectangleShape");
    r.RegisterComponent<ArcShape>("ArcShape");
    r.RegisterComponent<Mask>("Mask");
    r.RegisterComponent<RectMask2D>("RectMask2D");
    r.RegisterComponent<Button>("Button");
    r.RegisterComponent<Toggle>("Toggle");
    r.RegisterComponent<ToggleGroup>("ToggleGroup");
    r.RegisterComponent<Accordion>("Accordion");
    // Registered under a name of its own beside Accordion, though no header above is called after
    // it.
    r.RegisterComponent<AccordionItem>("AccordionItem");
    r.RegisterComponent<AnchorOverride>("AnchorOverride");
    r.RegisterComponent<Slider>("Slider");
    r.RegisterComponent<ScrollRect>("ScrollRect");
    r.RegisterComponent<ScrollSnap>("ScrollSnap");
    r.RegisterComponent<RecycledScrollList>("RecycledScrollList");
    r.RegisterComponent<InputField>("InputField");
    r.RegisterComponent<Dropdown>("Dropdown");
    r.RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.RegisterComponent<GridLayoutGroup>("GridLayoutGroup");
    r.RegisterComponent<LayoutElement>("LayoutElement");
    r.RegisterComponent<ContentSizeFitter>("ContentSizeFitter");
    r.RegisterComponent<AspectRatioFitter>("AspectRatioFitter");
    r.RegisterComponent<SafeAreaFitter>("SafeAreaFitter");
    r.RegisterComponent<EventSystem>("EventSystem");
    r.RegisterComponent<StandaloneInputModule>("StandaloneInputModule");
    r.RegisterComponent<EventTrigger>("EventTrigger");
    r.RegisterComponent<Shadow>("Shadow");
}

} // namespace engine
