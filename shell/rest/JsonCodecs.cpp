/*
 * Turns values into JSON and answers back into values, with one table of codecs for the whole
 * program, keyed by C++ type. Write and Read look the type up there and fall back to the type's
 * own WriteJson or ReadJson, so a codec takes effect only for calls made after its Add.
 */
#include "shell/rest/JsonCodecs.h"

#include "httx/Mappers/Utf8.h"

#include <unordered_map>

namespace Velmora::Rest {

namespace {
std::unordered_map<std::type_index, JsonCodecs::Entry>& Table()
{
    // Built on first use, so an Add from a static initialiser in another source file finds the map
    // ready.
    static std::unordered_map<std::type_index, JsonCodecs::Entry> table;
    return table;
}
} // namespace

// A second Add for the same type replaces the first.
void JsonCodecs::Add(std::type_index type, Entry entry) { Table().insert_or_assign(type, std::move(entry)); }

const JsonCodecs::Entry* JsonCodecs::Find(std::type_index type)
{
    auto found = Table().find(type);
    return found == Table().end() ? nullptr : &found->second;
}

std::string JsonCodecs::Write(const Httx::Type& type, const std::any& value)
{
    if (!type.Accepts(value))
        throw Httx::InvalidCastException("can't cast " + (value.has_value() ? Httx::ShortTypeName(value.type()) : std::string("null")) +
                                         " to " + type.Name());
    if (auto* entry = Find(type.Id())) return entry->write(value);
    return type.WriteJson(value);
}

std::any JsonCodecs::Read(const Httx::Type& type, const std::any& result)
{
    std::string text;
    // A null ByteArray fails this test, is no string either and ends in the exception; an empty
    // string counts as a body and goes on to the reader.
    if (auto* bytes = std::any_cast<Httx::ByteArray>(&result); bytes && *bytes)
        text = Httx::Mappers::DecodeUtf8(Httx::AsTextView(**bytes));
    else if (auto* given = std::any_cast<std::string>(&result)) text = *given;
    else throw Httx::InvalidOperationException("The answer has no body to read");
    if (auto* entry = Find(type.Id())) return entry->read(text);
    return type.ReadJson(text);
}

} // namespace Velmora::Rest
