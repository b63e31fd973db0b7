#pragma once
#include <string>

namespace GameContents::WashingKit {

// One "header: text" item of a developer report.
struct Entry {
    std::string header;
    std::string text;
    Entry() = default;
    Entry(std::string h, std::string t) : header(std::move(h)), text(std::move(t)) {}
    std::string GetString() const { return header + ": " + text; }
};

} // namespace GameContents::WashingKit
