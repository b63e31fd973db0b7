/*
 * Converts the menu's enum values to names and back, using name lists in which a name's position
 * is its value. The same lists give the plain name spans, the value and name pairs built at
 * compile time, and the text conversions. All of them are static arrays, so the spans handed out
 * stay valid for the whole run.
 */
#include "shell/catalogue/MenuIds.h"

#include "shell/catalogue/CatalogueText.h"

#include <array>
#include <charconv>
#include <utility>

namespace Velmora {

namespace {
constexpr const char* s_categoryNames[] = {"L", "P", "A", "R", "G", "M", "Y", "T", "K", "S", "H", "E", "O", "V"};
// Must follow the enum entry for entry. The length check below notices a missing name, but not two
// swapped ones.
constexpr const char* s_subCategoryNames[] = {
    "L2", "L1", "L3", "P4", "P5", "P2", "P6", "P3", "P7", "A6", "A2", "A1", "A3", "A7", "A4", "A5", "R4",
    "R3", "G5", "G3", "G6", "G2", "G1", "G4", "M1", "M3", "M2", "Y3", "Y4", "Y1", "Y5", "Y2", "T2", "T5",
    "T1", "T4", "T3", "K2", "K3", "K6", "K1", "K4", "K5", "S4", "S2", "S1", "S3", "S5", "H4", "H1", "H3",
    "H2", "E1", "E2", "E3", "O1", "O2", "O4", "O3", "V3", "V1", "V2", "P1", "R1", "R2", "NONE"};
constexpr const char* s_typeRoomNames[] = {"None", "LearningPath", "KidsZone", "Educators"};
// NONE is 65, so 66 names are required. The check counts up to NONE, so a value added after it
// would go unnoticed.
static_assert(std::size(s_subCategoryNames) == size_t(SubCategoryIDs::NONE) + 1);
static_assert(std::size(s_categoryNames) == size_t(CategoryIDs::V) + 1);

// Negative values are ruled out before the cast to size_t, which would make them huge.
// CategoryIDs(2) gives "A"; CategoryIDs(14), one past V, gives "14".
template <class E, size_t N>
std::string NameOf(E id, const char* const (&names)[N])
{
    const auto value = static_cast<int64_t>(id);
    return value >= 0 && size_t(value) < N ? names[value] : std::to_string(value);
}

// Each value paired with its name; the values are the positions in the name lists.
template <class E, size_t N, size_t... I>
constexpr std::array<engine::EnumName, N> NamedValues(const char* const (&names)[N], std::index_sequence<I...>)
{
    return {engine::EnumName(E(I), names[I])...};
}
template <class E, size_t N>
constexpr std::array<engine::EnumName, N> NamedValues(const char* const (&names)[N])
{
    return NamedValues<E>(names, std::make_index_sequence<N>());
}
constexpr auto s_categoryValues = NamedValues<CategoryIDs>(s_categoryNames);
constexpr auto s_subCategoryValues = NamedValues<SubCategoryIDs>(s_subCategoryNames);
constexpr auto s_typeRoomValues = NamedValues<TypeRoom>(s_typeRoomNames);
} // namespace

// The argument's value is ignored; its type alone picks the overload.
std::span<const engine::EnumName> EnumNames(CategoryIDs) { return s_categoryValues; }
std::span<const engine::EnumName> EnumNames(SubCategoryIDs) { return s_subCategoryValues; }
std::span<const engine::EnumName> EnumNames(TypeRoom) { return s_typeRoomValues; }

std::span<const char* const> CategoryIDNames() { return s_categoryNames; }
std::span<const char* const> SubCategoryIDNames() { return s_subCategoryNames; }
std::span<const char* const> TypeRoomNames() { return s_typeRoomNames; }

std::string ToString(CategoryIDs id) { return NameOf(id, s_categoryNames); }
std::string ToString(SubCategoryIDs id) { return NameOf(id, s_subCategoryNames); }

std::optional<SubCategoryIDs> ParseSubCategoryID(const std::string& text)
{
    const std::string lower = Catalogue::ToLower(text);
    // Names are tried before numbers, and the matching position is the value: "p1" matches at 62,
    // which is P1.
    for (size_t i = 0; i < std::size(s_subCategoryNames); ++i)
        if (Catalogue::ToLower(s_subCategoryNames[i]) == lower) return SubCategoryIDs(i);
    int32_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars reads a minus sign but not a plus, so the plus is stepped over here.
    if (begin != end && *begin == '+') ++begin;
    auto [last, error] = std::from_chars(begin, end, value);
    // Refuses empty text, a lone "+", trailing characters as in "12x", and numbers too large for
    // int32_t. The range of the enum is not checked: "99" gives a value without a name, which
    // ToString writes as "99" again.
    if (begin != end && error == std::errc() && last == end) return SubCategoryIDs(value);
    return std::nullopt;
}

} // namespace Velmora
