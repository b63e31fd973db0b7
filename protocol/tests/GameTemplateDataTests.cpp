/*
 * Runs one GameTemplateData through its Fields method twice. Writer first puts values in by name,
 * then Reader collects name and value pairs from the same object. Both visitors return themselves
 * so that Fields can chain its calls.
 */
#include "protocol/GameTemplateData.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Reads the fields in the order the visitor sees them.
struct Reader {
    std::vector<std::pair<std::string, std::string>> seen;
    Reader& operator()(const char* name, std::string& value)
    {
        seen.emplace_back(name, value);
        return *this;
    }
};

// Sets fields by name, as a scene document does.
struct Writer {
    std::map<std::string, std::string> values;
    Writer& operator()(const char* name, std::string& value)
    {
        // A name that is not in the map leaves the field as it was.
        if (auto it = values.find(name); it != values.end())
            value = it->second;
        return *this;
    }
};

TEST(GameTemplateDataTest, VisitorNamesEveryFieldInOrderAndWritesThem)
{
    Writer writer{{{"id", "counting_1"}, {"mechanics", "puzzle"}, {"companyName", "studio"}, {"guidProject", "g-1"}}};
    GameTemplateData data;
    data.Fields(writer);
    EXPECT_EQ(data.id, "counting_1");
    EXPECT_EQ(data.mechanics, "puzzle");
    EXPECT_EQ(data.companyName, "studio");
    EXPECT_EQ(data.guidProject, "g-1");

    Reader reader;
    data.Fields(reader);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"id", "counting_1"}, {"mechanics", "puzzle"}, {"companyName", "studio"}, {"guidProject", "g-1"}};
    // Comparing whole vectors also pins order and count, so a fifth field added to Fields fails
    // here until it is listed.
    EXPECT_EQ(reader.seen, expected);
}

} // namespace
