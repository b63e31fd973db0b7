/*
 * Builds the whole parental gate in code, with no prepared scene. Build creates an inactive root
 * with its canvas, lays a dimming layer and a panel on it, and fills the panel with the title, the
 * task line, the keypad and the close and clear buttons. MathController receives digit sprites
 * drawn from the default font, and ParentalGateMath receives references to the parts it works
 * with. The root is activated last, and the order in which images and buttons are added to the
 * lists carries meaning for those two classes.
 */
#include "apptoolkit/parental_gate/ParentalGateBuilder.h"

#include "apptoolkit/parental_gate/ButtonController.h"
#include "apptoolkit/parental_gate/MathController.h"
#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "apptoolkit/parental_gate/ParetalGateTitle.h"
#include "apptoolkit/uikit/UiNodes.h"

#include "engine/audio/AudioResources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace ParentalGateMathUtils {

namespace {

using engine::SceneObject;
using engine::Vector2;

// Used for the digits as well as "+" and "=", so the signs match the digits in scale.
constexpr int kDigitPixels = 96;
constexpr engine::Color kPanelColor{1.0f, 0.98f, 0.93f, 1.0f};
constexpr engine::Color kKeyColor{0.27f, 0.55f, 0.85f, 1.0f};
constexpr engine::Color kInkColor{0.2f, 0.25f, 0.35f, 1.0f};
// The clear key's orange, deep enough for its white "<" to read.
constexpr engine::Color kClearKeyColor{0.65f, 0.36f, 0.06f, 1.0f};

using PelloMi::UiNodes::Fill;
using PelloMi::UiNodes::Node;
using PelloMi::UiNodes::RectOf;

// The node's zero size does not matter, because Stretch makes it fill its parent.
engine::Text* GateLabel(SceneObject* parent, const std::string& text, int size, engine::Color color)
{
    auto* obj = Node("Text", parent, {0, 0}, {0, 0});
    RectOf(obj)->Stretch();
    return PelloMi::UiNodes::Caption(obj, text, size, color);
}

// An empty caption adds no label. The digit keys use that because they need the label's pointer
// for ButtonController, and the close key because it may show a picture instead.
engine::Button* GateButton(const std::string& name, SceneObject* parent, Vector2 size, Vector2 position, engine::Color color,
                           const std::string& caption, int captionSize)
{
    auto* obj = Node(name, parent, size, position);
    Fill(obj, color, true);
    auto* button = obj->AddComponent<engine::Button>();
    if (!caption.empty()) GateLabel(obj, caption, captionSize, engine::Color::White());
    return button;
}

} // namespace

// Turns one character of the font into a sprite. Returns null without a font, for a character the
// font lacks, for an empty bitmap and when the pixel copy fails.
std::shared_ptr<engine::Sprite> ParentalGateBuilder::GlyphSprite(const std::shared_ptr<engine::Font>& font,
                                                                char32_t codepoint, int pixelSize)
{
    if (!font || !font->HasGlyph(codepoint)) return nullptr;
    const auto& glyph = font->GetGlyph(codepoint, pixelSize);
    if (!glyph.bitmap || glyph.bitmap->Width() == 0 || glyph.bitmap->Height() == 0) return nullptr;
    // The glyph is copied into a texture of its own, so the sprite does not depend on the font's
    // bitmap staying as it is.
    auto texture = std::make_shared<engine::Texture2D>(glyph.bitmap->Width(), glyph.bitmap->Height());
    if (!texture->CopyFrom(*glyph.bitmap)) return nullptr;
    // The cast to char suits the ASCII characters passed here; a wider code point would be cut to
    // one byte in the name.
    texture->SetName(std::string("gate-glyph-") + char(codepoint));
    return engine::Sprite::Create(texture, engine::Rect(0, 0, float(texture->Width()), float(texture->Height())));
}

// Returns the gate component of the new root, which is active by then.
ParentalGateMath* ParentalGateBuilder::Build()
{
    auto font = engine::Font::Default();

    auto* root = SceneObject::CreateWith<engine::RectTransform>(ObjectName);
    // Inactive while it is put together, so that the gate wakes with its references set.
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(SortingOrder);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    root->AddComponent<engine::GraphicRaycaster>();
    auto* group = root->AddComponent<engine::CanvasGroup>();
    // The canvas starts fully transparent; the gate gets this group below as canvasGroup.
    group->SetAlpha(0);

    // Created before the panel and therefore drawn behind it. It covers the whole canvas, and its
    // button becomes the gate's layerCloseButton.
    auto* layer = Node("Background", root, {0, 0}, {0, 0});
    RectOf(layer)->Stretch();
    Fill(layer, engine::Color(0, 0, 0, 0.6f), true);
    auto* layerButton = layer->AddComponent<engine::Button>();

    // Starts at the gate's hidden position. The positions of the children below are relative to
    // the panel, so they move with it.
    auto* panel = Node("Panel", root, {860, 700}, ParentalGateMath::HiddenPoint());
    Fill(panel, kPanelColor, true);
    panel->AddComponent<engine::CanvasGroup>();

    auto* titleObj = Node("Title", panel, {800, 80}, {0, 295});
    auto* titleLabel = titleObj->AddComponent<engine::Text>();
    titleLabel->SetFontSize(40);
    titleLabel->SetAlignment(engine::TextAnchor::MiddleCenter);
    titleLabel->SetColor(kInkColor);
    titleLabel->SetRaycastTarget(false);
    auto* title = titleObj->AddComponent<ParetalGateTitle>();
    title->fontGeneral = font;
    title->fontThai = font;

    // The task line: tens, ones, "+", tens, ones, "=", then the two answer slots.
    auto* math = panel->AddComponent<MathController>();
    // Pushed in order 0 to 9, because MathController uses the digit as the index. A missing glyph
    // still adds a null entry, which keeps the later digits in place.
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) math->numbersSprite.push_back(GlyphSprite(font, digit, kDigitPixels));
    auto* task = Node("Task", panel, {800, 130}, {0, 185});
    const char* names[] = {"LeftTens", "LeftOnes", "Plus", "RightTens", "RightOnes", "Equals", "Answer1", "Answer2"};
    // Left of centre: the clear button stands right of the second answer slot.
    const float xs[] = {-370, -300, -210, -120, -50, 50, 160, 250};
    engine::Image* line[8] = {};
    for (int i = 0; i < 8; ++i) {
        auto* obj = Node(names[i], task, {70, 100}, {xs[i], 0});
        line[i] = Fill(obj, kInkColor);
        // Takes all eight images, signs included, in display order, so the last two entries are
        // the answer slots that ShowTaskAgain restores at once.
        math->mathProblemImage.emplace_back(line[i]);
    }
    line[2]->SetSprite(GlyphSprite(font, U'+', kDigitPixels));
    line[5]->SetSprite(GlyphSprite(font, U'=', kDigitPixels));
    // The signs are not in numbersImage, so SetMathImagesSize never reaches them and they get
    // their size here.
    line[2]->SetNativeSize();
    line[5]->SetNativeSize();
    // Skips the signs at 2 and 5. The order must match MathController::Slot: line[3] lands at
    // index 2, RightTens, and line[6] at index 4, FirstAnswer.
    for (int i : {0, 1, 3, 4, 6, 7}) math->numbersImage.emplace_back(line[i]);
    for (int i : {6, 7}) {
        auto* underline = Node("Slot", line[i]->GetSceneObject(), {70, 6}, {0, -58});
        Fill(underline, kInkColor.WithAlpha(0.35f));
        auto* cursor = Node("Cursor", line[i]->GetSceneObject(), {8, 90}, {0, 0});
        // Alpha 0 keeps the cursor unseen until AnimateCursor fades it in. It is added after the
        // underline, so it has to be moved to the front for CursorOf, which takes child 0.
        Fill(cursor, kKeyColor.WithAlpha(0));
        // The cursor must be the slot's first child.
        cursor->GetTransform()->SetSiblingIndex(0);
    }

    // Added while the root is still inactive, so the references below are in place before the gate
    // wakes.
    auto* gate = root->AddComponent<ParentalGateMath>();
    gate->_parentalGateTitle = title;
    gate->popupTransform = RectOf(panel);
    gate->mathController = math;
    gate->layerCloseButton = layerButton;
    gate->canvasGroup = group;
    gate->canvasScaler = scaler;
    gate->commonAudioClips = std::make_shared<KernUtils::SoundManager::Audio::CommonAudioClips>();

    auto* keypad = Node("Keypad", panel, {800, 220}, {0, -60});
    for (int d = 0; d < 10; ++d) {
        // Centres are 71 apart and keys 64 wide, which leaves a gap of 7. Key 0 sits at -320 and
        // key 9 at 319, so the row is nearly centred.
        const Vector2 at{-320.0f + 71.0f * float(d), 0};
        auto* button = GateButton(std::to_string(d), keypad, {64, 96}, at, kKeyColor, "", 0);
        auto* label = GateLabel(button->GetSceneObject(), std::to_string(d), 52, engine::Color::White());
        button->GetSceneObject()->AddComponent<ButtonController>()->text = label;
        // Added in digit order, so a button's index is its digit.
        gate->numberButtons.emplace_back(button);
    }
    // The shell's round close picture; a red "X" key where it is missing.
    gate->closeButton = GateButton("Close", panel, {90, 90}, {385, 305}, engine::Color(0.85f, 0.3f, 0.3f, 1), "", 44);
    // The "X" is added just when the picture could not be set. The button's centre at (385, 305)
    // with a size of 90 puts its edges at 430 and 350, flush with the panel's top right corner.
    if (!PelloMi::UiNodes::SetPicture(gate->closeButton->GetSceneObject()->GetComponent<engine::Image>(), PelloMi::UiNodes::ClosePicture))
        GateLabel(gate->closeButton->GetSceneObject(), "X", 44, engine::Color::White());
    // Shares the task line's height of 185. Its left edge at 350 - 55 = 295 clears the second
    // answer slot, which ends at 250 + 35 = 285.
    auto* clear = GateButton("Clear", panel, {110, 80}, {350, 185}, kClearKeyColor, "<", 48);
    // A group of its own lets this button be faded or blocked apart from the rest of the panel.
    clear->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    gate->clearAnswerButton = clear;

    // Has to follow the last assignment to the gate, since activation is what wakes the
    // components.
    root->SetActive(true);
    return root->GetComponent<ParentalGateMath>();
}

} // namespace ParentalGateMathUtils
