#pragma once

namespace engine {
class Registry;
}

namespace GameContents::DragPlaceKit {

// Names the kit's cards, slots and common settings once for the app ("DragPlaceKit.<type>");
// each game registers its own settings asset (its rounds and card) and controller.
void Register(engine::Registry& registry);

} // namespace GameContents::DragPlaceKit
