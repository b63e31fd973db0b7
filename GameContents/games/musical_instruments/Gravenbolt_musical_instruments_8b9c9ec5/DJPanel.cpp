/*
 * Runs a panel of pads where a press plays a sound and sends coloured flashes across the other
 * pads. A click turns the pad white and raises its index; the panel hears it, looks up the flash
 * order for that pad, gives each pad a growing delay and plays the clip. Start must number the
 * pads first, because the index selects both the order and the sound. Tweens bring the pads back
 * to their resting colours.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_8b9c9ec5/DJPanel.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5 {

void DJButton::Init(int buttonIndex, engine::Color color)
{
    index = buttonIndex;
    defaultColor = color;
    if (auto* img = image.Get()) img->SetColor(defaultColor);
}

void DJButton::AnimateColor(engine::Color targetColor, float delay)
{
    auto* img = image.Get();
    if (!img) return;
    // Drops a flash still waiting or running, so that two waves do not pull at one colour. It also
    // ends the white hold from a click, whose restore is then replaced by the return to
    // defaultColor below.
    engine::DOKill(img);
    // The tween may outlive the pad, so the callback holds a Ref and checks it instead of using
    // this.
    engine::Ref<DJButton> self(this);
    engine::DOColor(img, targetColor, FLASH_DUR).SetDelay(delay).OnComplete([self] {
        if (auto* pad = self.Get())
            if (auto* back = pad->image.Get()) engine::DOColor(back, pad->defaultColor, FLASH_DUR);
    });
}

void DJButton::OnClicked()
{
    // Raised before the pad turns white; the wave it starts leaves this pad out.
    OnButtonClicked.Raise(index);
    auto* img = image.Get();
    if (!img) return;
    img->SetColor(engine::Color::White());
    // The white holds for the pad's own beat, then the pad rests again.
    engine::Ref<DJButton> self(this);
    // White is already opaque, so this fade changes nothing to see and serves as a 0.5 s timer.
    engine::DOFade(img, 1, ANIM_DUR).OnComplete([self] {
        if (auto* pad = self.Get())
            if (auto* back = pad->image.Get()) back->SetColor(pad->defaultColor);
    });
}

// Row k lists every pad but k, once each. A changed row must keep that, or a pad would be missed,
// flash twice or flash on its own press.
const std::array<std::array<int, DJPanel::PADS - 1>, DJPanel::PADS> DJPanel::randomizer = {{
    {1, 2, 5, 8, 7, 6, 3, 4},
    {0, 2, 3, 5, 6, 8, 7, 4},
    {1, 5, 0, 4, 8, 3, 7, 6},
    {0, 6, 1, 7, 2, 8, 5, 4},
    {3, 5, 0, 2, 6, 8, 1, 7},
    {8, 2, 6, 1, 7, 0, 3, 4},
    {7, 8, 5, 2, 1, 0, 4, 3},
    {4, 1, 0, 2, 3, 5, 6, 8},
    {7, 5, 2, 1, 4, 6, 3, 0},
}};

void DJPanel::Start()
{
    if (buttons.size() != size_t(PADS))
        engine::Log::Warning("[DJPanel] the panel has " + std::to_string(buttons.size()) + " pads instead of 9");
    if (targetColors.empty()) engine::Log::Warning("[DJPanel] no flash colours: the pads do not flash");
    for (size_t k = 0; k < buttons.size(); ++k) {
        auto* pad = buttons[k].Get();
        if (!pad) continue;
        engine::Color color = engine::Color::White();
        if (k < defaultColors.size()) color = defaultColors[k];
        else engine::Log::Warning("[DJPanel] no resting colour for pad " + std::to_string(k));
        // The number is the position in the list, so an empty slot does not shift the sounds and
        // orders of the pads after it.
        pad->Init(int(k), color);
        pad->OnButtonClicked.Add(this, &DJPanel::OnButtonClicked);
    }
    _hintSupply.Start(hintTapController.Get(), [this] { return OnHintShouldBeShown(); });
}

DJPanel::~DJPanel()
{
    for (auto& ref : buttons)
        if (auto* pad = ref.Get()) pad->OnButtonClicked.Remove(this, &DJPanel::OnButtonClicked);
    _hintSupply.Withdraw();
}

void DJPanel::OnButtonClicked(int index)
{
    // The colour check also guards the random draw below, which needs at least one entry. Wave and
    // sound are checked apart, so a pad without a row in the table can still play its clip.
    if (index >= 0 && index < PADS && !targetColors.empty()) {
        const auto& row = randomizer[size_t(index)];
        for (size_t i = 0; i < row.size(); ++i) {
            const size_t pad = size_t(row[i]);
            auto* button = pad < buttons.size() ? buttons[pad].Get() : nullptr;
            if (!button) continue;
            const auto& color = targetColors[size_t(engine::Random::Range(0, int(targetColors.size())))];
            // Delays run from 0 to 0.35 s. After a press on pad 0, pad 1 flashes at once and pad 4
            // last, back at rest after 0.35 + 0.25 + 0.25 = 0.85 s.
            button->AnimateColor(color, float(i) * WAVE_STEP);
        }
    }
    if (index >= 0 && size_t(index) < sounds.size()) {
        // An empty clip slot is passed over without a warning; only an index outside the list is
        // logged.
        if (sounds[size_t(index)]) engine::SoundManager::PlaySound(sounds[size_t(index)], 1.0f, false);
    } else {
        engine::Log::Warning("[DJPanel] no sound for pad " + std::to_string(index));
    }
    if (auto* hint = hintTapController.Get()) hint->ResetTimer();
}

engine::Transform* DJPanel::OnHintShouldBeShown()
{
    if (buttons.empty()) return nullptr;
    auto* pad = buttons[size_t(engine::Random::Range(0, int(buttons.size())))].Get();
    return pad ? pad->GetTransform() : nullptr;
}

} // namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5
