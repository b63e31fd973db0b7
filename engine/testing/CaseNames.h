#pragma once
// Names for the cases of a parametrised test, made of what the case holds, so that a failed
// case is called the same in the next run and its name says which one it is. gtest names its
// cases by their index otherwise and prints a case without a printer as its bytes.
//
//   INSTANTIATE_TEST_SUITE_P(Lines, LineTest, ::testing::Values(...), engine::testing::NamedByValue());
//   INSTANTIATE_TEST_SUITE_P(Runs, RunTest, ::testing::ValuesIn(kRuns), engine::testing::NamedBy(&RunCase::name));
#include <gtest/gtest.h>

#include <charconv>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine::testing {

// A text as a case's name: letters and digits stay, every run of anything else is one '_'
// (none at either end); an empty text is "none".
inline std::string CaseName(std::string_view text)
{
    std::string out;
    for (char c : text) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (keep) out += c;
        else if (!out.empty() && out.back() != '_') out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "none" : out;
}

namespace detail {

struct AnyField {
    template <class T>
    operator T() const; // never defined: only counts the fields an aggregate takes
};

template <class T, std::size_t... I>
constexpr bool BracedFrom(std::index_sequence<I...>)
{
    return requires { T{(void(I), AnyField{})...}; };
}

// The number of fields of an aggregate (its braced initialiser's longest list), up to 17.
template <class T, std::size_t N = 17>
constexpr std::size_t FieldCount()
{
    if constexpr (N == 0) return 0;
    else if constexpr (BracedFrom<T>(std::make_index_sequence<N>{})) return N;
    else return FieldCount<T, N - 1>();
}

template <class T>
concept Text = std::is_convertible_v<const T&, std::string_view>;

// A text's view; a null pointer is no text.
template <class T>
std::string_view TextOf(const T& value)
{
    if constexpr (std::is_pointer_v<T>) {
        if (!value) return {};
    }
    return std::string_view(value);
}
template <class T>
concept Range = requires(const T& t) {
    std::begin(t);
    std::end(t);
};
template <class T>
concept TupleLike = requires { std::tuple_size<T>::value; };
template <class T>
concept Streamed = requires(std::ostream& os, const T& t) { os << t; };

// A point, a size or a colour of the engine: its coordinates or channels, in order.
template <class T>
concept HasXY = std::is_class_v<T> && requires(const T& v) {
    requires std::is_arithmetic_v<std::remove_cvref_t<decltype(v.x)>>;
    requires std::is_arithmetic_v<std::remove_cvref_t<decltype(v.y)>>;
};
template <class T>
concept HasZ = requires(const T& v) { v.z; };
template <class T>
concept HasW = requires(const T& v) { v.w; };
template <class T>
concept HasRGBA = std::is_class_v<T> && requires(const T& v) {
    requires std::is_arithmetic_v<std::remove_cvref_t<decltype(v.r)>>;
    v.g;
    v.b;
    v.a;
};
template <class T>
concept Coordinates = HasXY<T> || HasRGBA<T>;

template <class T, class Visit>
void ForEachCoordinate(const T& v, Visit&& visit)
{
    if constexpr (HasXY<T>) {
        visit(v.x), visit(v.y);
        if constexpr (HasZ<T>) visit(v.z);
        if constexpr (HasW<T>) visit(v.w);
    } else {
        visit(v.r), visit(v.g), visit(v.b), visit(v.a);
    }
}

template <class T>
void AppendPart(std::string& out, const T& value);

inline void AppendWord(std::string& out, std::string_view word)
{
    if (word.empty()) return;
    if (!out.empty()) out += '_';
    out += word;
}

// A number as letters and digits: "-90" is "minus90", "4.9" is "4p9".
template <class T>
std::string NumberWord(T value)
{
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string out;
    for (const char* c = buffer; c != end && ec == std::errc{}; ++c) {
        if (*c == '-') out += "minus";
        else if (*c == '.') out += 'p';
        else if (*c == '+') continue;
        else out += *c;
    }
    return out;
}

// Calls `visit` with each field of an aggregate, in order.
template <class T, class Visit>
void ForEachField(const T& value, Visit&& visit)
{
    constexpr std::size_t N = FieldCount<T>();
    if constexpr (N == 1) {
        const auto& [a] = value;
        visit(a);
    } else if constexpr (N == 2) {
        const auto& [a, b] = value;
        visit(a), visit(b);
    } else if constexpr (N == 3) {
        const auto& [a, b, c] = value;
        visit(a), visit(b), visit(c);
    } else if constexpr (N == 4) {
        const auto& [a, b, c, d] = value;
        visit(a), visit(b), visit(c), visit(d);
    } else if constexpr (N == 5) {
        const auto& [a, b, c, d, e] = value;
        visit(a), visit(b), visit(c), visit(d), visit(e);
    } else if constexpr (N == 6) {
        const auto& [a, b, c, d, e, f] = value;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f);
    } else if constexpr (N == 7) {
        const auto& [a, b, c, d, e, f, g] = value;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g);
    } else if constexpr (N == 8) {
        const auto& [a, b, c, d, e, f, g, h] = value;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h);
    } else if constexpr (N == 9) {
        const auto& [a, b, c, d, e, f, g, h, i] = value;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i);
    } else if constexpr (N == 10) {
        const auto& [a, b, c, d, e, f, g, h, i, j] = value;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j);
    } else if constexpr (N == 11) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k] = value;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k);
    } else if constexpr (N == 12) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l] = value;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k), visit(l);
    } else if constexpr (N == 13) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = value;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k), visit(l), visit(m);
    } else if constexpr (N == 14) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n] = value;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k), visit(l), visit(m), visit(n);
    } else if constexpr (N == 15) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o] = value;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k), visit(l), visit(m), visit(n), visit(o);
    } else if constexpr (N == 16) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p] = value;
        visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k), visit(l), visit(m), visit(n), visit(o), visit(p);
    } else {
        static_assert(N >= 1 && N <= 16, "a case of one to sixteen fields");
    }
}

// A case made of up to sixteen plain fields.
template <class T>
concept Fielded = std::is_aggregate_v<T> && std::is_class_v<T> && !Range<T> && FieldCount<T>() >= 1 && FieldCount<T>() <= 16;

// What a part of a case adds to its name: texts as their words, numbers and truth values as
// written, an enumerator as its number, a point or a colour as its coordinates, a list as its
// items ("none" when empty), a case within a case as its fields; what has no such form (a
// callback) adds nothing.
template <class T>
void AppendPart(std::string& out, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        AppendWord(out, value ? "true" : "false");
    } else if constexpr (std::is_arithmetic_v<T>) {
        AppendWord(out, NumberWord(value));
    } else if constexpr (std::is_enum_v<T>) {
        AppendWord(out, NumberWord(static_cast<std::underlying_type_t<T>>(value)));
    } else if constexpr (Text<T>) {
        AppendWord(out, CaseName(TextOf(value)));
    } else if constexpr (Range<T>) {
        const std::size_t before = out.size();
        for (const auto& item : value) AppendPart(out, item);
        if (out.size() == before) AppendWord(out, "none");
    } else if constexpr (Coordinates<T>) {
        ForEachCoordinate(value, [&out](const auto& part) { AppendPart(out, part); });
    } else if constexpr (Fielded<T>) {
        ForEachField(value, [&out](const auto& field) { AppendPart(out, field); });
    } else if constexpr (TupleLike<T>) {
        std::apply([&out](const auto&... part) { (AppendPart(out, part), ...); }, value);
    } else if constexpr (std::is_pointer_v<T> || std::is_invocable_v<const T&>) {
        return;
    } else if constexpr (Streamed<T>) {
        AppendWord(out, CaseName(::testing::PrintToString(value)));
    }
}

// A part of a case as a person reads it: texts quoted, lists and cases within braces.
template <class T>
void PrintPart(std::ostream& os, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        os << (value ? "true" : "false");
    } else if constexpr (std::is_arithmetic_v<T>) {
        os << +value;
    } else if constexpr (std::is_enum_v<T>) {
        os << +static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_pointer_v<T> && Text<T>) {
        if (value) os << '"' << std::string_view(value) << '"';
        else os << "null";
    } else if constexpr (Text<T>) {
        os << '"' << std::string_view(value) << '"';
    } else if constexpr (Range<T>) {
        const char* between = "";
        os << '{';
        for (const auto& item : value) {
            os << std::exchange(between, ", ");
            PrintPart(os, item);
        }
        os << '}';
    } else if constexpr (Coordinates<T>) {
        const char* between = "";
        os << '(';
        ForEachCoordinate(value, [&](const auto& part) {
            os << std::exchange(between, ", ");
            PrintPart(os, part);
        });
        os << ')';
    } else if constexpr (Fielded<T>) {
        const char* between = "";
        os << '{';
        ForEachField(value, [&](const auto& field) {
            os << std::exchange(between, ", ");
            PrintPart(os, field);
        });
        os << '}';
    } else if constexpr (std::is_pointer_v<T>) {
        os << (value ? "(set)" : "(null)");
    } else if constexpr (TupleLike<T>) {
        const char* between = "";
        os << '(';
        std::apply([&](const auto&... part) { ((os << std::exchange(between, ", "), PrintPart(os, part)), ...); }, value);
        os << ')';
    } else if constexpr (Streamed<T> && !std::is_invocable_v<const T&>) {
        os << ::testing::PrintToString(value);
    } else {
        os << "(not shown)";
    }
}

} // namespace detail

// Prints a case field by field (an enumerator as its number) where gtest would print its bytes.
// gtest finds it through the case's own namespace: `using ::engine::testing::PrintTo;` there.
template <class T>
    requires detail::Fielded<T> || std::is_enum_v<T>
void PrintTo(const T& value, std::ostream* os)
{
    detail::PrintPart(*os, value);
}

// The name of a case made of all it holds, in order (see AppendPart).
template <class T>
std::string CaseNameOf(const T& value)
{
    std::string out;
    detail::AppendPart(out, value);
    return CaseName(out);
}

// A name generator: each case is named by all it holds.
struct NamedByValue {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const
    {
        return CaseNameOf(info.param);
    }
};

// A name generator: each case is named by one of its fields, or by what a function of it gives.
template <class Get>
auto NamedBy(Get get)
{
    return [get](const auto& info) { return CaseNameOf(std::invoke(get, info.param)); };
}

} // namespace engine::testing
