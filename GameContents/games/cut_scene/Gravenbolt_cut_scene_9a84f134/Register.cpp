/*
 * Gives the book's component types and its three button handlers text names under one module
 * prefix, and adds the toggle and hint pieces of two shared kits through the same module handle.
 */
#include "GameContents/games/cut_scene/Gravenbolt_cut_scene_9a84f134/Register.h"

#include "GameContents/games/cut_scene/Gravenbolt_cut_scene_9a84f134/Book.h"
#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/instrument_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Gravenbolt_cut_scene_9a84f134 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<Book>("Book");
    // The handlers are known by these strings, so scene data that names a handler depends on the
    // exact text.
    module.RegisterMethod<Book>("OnClicked", &Book::OnClicked);
    module.RegisterMethod<Book>("SkipClicked", &Book::SkipClicked);
    module.RegisterMethod<Book>("BackClicked", &Book::BackClicked);
    VELMORA_REGISTER_COMPONENTS(module, PageViewer, Page, Carousel, BgContainer, TransitionFX, AudioFonController,
        CustomButton, InputHandler);
    // Every page button shows the same pair of pictures.
    InstrumentKit::RegisterToggles(module, InstrumentKit::ToggleForm::SharedStates());
    BoardGameKit::RegisterHint(module, "HintTapController", BoardGameKit::KitSettings{});
}

} // namespace GameContents::Gravenbolt_cut_scene_9a84f134
