/*
 * Registers the book's component types under the module prefix and makes the two page-turning
 * methods reachable by name.
 */
#include "GameContents/games/books/OblasterCompany_books_bf6fbae1/Register.h"

#include "GameContents/games/books/OblasterCompany_books_bf6fbae1/Book.h"

#include "engine/core/Registry.h"

namespace GameContents::OblasterCompany_books_bf6fbae1 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameController, PageAnimationUnit, SwipeDetector);
    // These strings are the lookup keys, so renaming the C++ methods need not change them.
    module.RegisterMethod<GameController>("OpenNextPage", &GameController::OpenNextPage);
    module.RegisterMethod<GameController>("OpenPreviousPage", &GameController::OpenPreviousPage);
}

} // namespace GameContents::OblasterCompany_books_bf6fbae1
