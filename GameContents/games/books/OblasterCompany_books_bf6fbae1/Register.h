#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::OblasterCompany_books_bf6fbae1 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "OblasterCompany_books_bf6fbae1";

// The swipe picture book: the book, its leaves and the swipe detector.
void Register(engine::Registry& registry);

} // namespace GameContents::OblasterCompany_books_bf6fbae1
