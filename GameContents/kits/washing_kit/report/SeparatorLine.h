#pragma once
#include <string>

namespace GameContents::WashingKit {

// Blank lines, or a repeated pattern followed by blank lines, between parts of a report.
class SeparatorLine {
public:
    std::string line;

    SeparatorLine() = default;
    explicit SeparatorLine(int count);
    SeparatorLine(const std::string& separatorPattern, int patternCount, int blankAfter);

    const std::string& GetString() const { return line; }
    // Below 1 gives 1; 31 or more throws std::invalid_argument.
    static int ValidateSeparatorCount(int count);
};

} // namespace GameContents::WashingKit
