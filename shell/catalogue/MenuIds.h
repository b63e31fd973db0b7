#pragma once
#include "engine/core/FieldVisitor.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Velmora {

// The menu's category bars, one per letter.
enum class CategoryIDs : int32_t { L = 0, P, A, R, G, M, Y, T, K, S, H, E, O, V };

// The pages of the bars. The values are stored and sent, so they keep this order, which is
// not the order of the names. P1 is the learning path; NONE stands for the main menu itself.
enum class SubCategoryIDs : int32_t {
    L2, L1, L3, P4, P5, P2, P6, P3, P7, A6, A2, A1, A3, A7, A4, A5, R4, R3, G5, G3, G6, G2,
    G1, G4, M1, M3, M2, Y3, Y4, Y1, Y5, Y2, T2, T5, T1, T4, T3, K2, K3, K6, K1, K4, K5, S4,
    S2, S1, S3, S5, H4, H1, H3, H2, E1, E2, E3, O1, O2, O4, O3, V3, V1, V2, P1, R1, R2, NONE
};

// The kind of room a game is played from.
enum class TypeRoom : int32_t { None = 0, LearningPath = 1, KidsZone = 2, Educators = 3 };

// The names of the values, in value order.
std::span<const char* const> CategoryIDNames();
std::span<const char* const> SubCategoryIDNames();
std::span<const char* const> TypeRoomNames();

// Documents write the values by name.
std::span<const engine::EnumName> EnumNames(CategoryIDs);
std::span<const engine::EnumName> EnumNames(SubCategoryIDs);
std::span<const engine::EnumName> EnumNames(TypeRoom);

// The value's name; its number for a value without one.
std::string ToString(CategoryIDs id);
std::string ToString(SubCategoryIDs id);

// A SubCategoryIDs name in any letter case, or a (signed) decimal number taken as the value;
// nothing otherwise.
std::optional<SubCategoryIDs> ParseSubCategoryID(const std::string& text);

} // namespace Velmora
