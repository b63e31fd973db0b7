#pragma once
#include "GameContents/kits/washing_kit/report/MessageLine.h"

#include <string>
#include <tuple>
#include <vector>

namespace GameContents::WashingKit {

// A named block of report lines of one width, with separators after chosen lines.
class MessageLinesList {
public:
    std::string name;
    std::vector<MessageLine> list;

    MessageLinesList() = default;
    MessageLinesList(std::string listName, int lineEntriesConstraint);

    int LineEntriesConstraint() const { return _lineEntriesConstraint; }
    void AddMessageLine(const MessageLine& line);
    // Orders the lines by the texts of three of their entries (stable).
    void SortBy(const std::vector<int>& parameterIndexes);
    void AddListBlockSeparator(int blankLinesAfter, int patternCount, const std::string& pattern);
    static int BlackLinesConstraint(int value);
    static int PatterCountConstraint(int value);
    std::string CheckAddBlockSeparator(int indexOfLine) const;
    std::string GetString() const;

private:
    int _lineEntriesConstraint = 0;
    std::vector<int> _listBlockSeparatorInexes;
    std::vector<std::tuple<int, int, std::string>> _separatorPatternsList;
};

} // namespace GameContents::WashingKit
