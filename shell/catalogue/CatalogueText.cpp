/*
 * Changes only the bytes A to Z, so "Cut_Scene" becomes "cut_scene" while digits, underscores and
 * non-ASCII bytes stay as they are.
 */
#include "shell/catalogue/CatalogueText.h"

#include <algorithm>

namespace Velmora::Catalogue {

std::string ToLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

} // namespace Velmora::Catalogue
