#pragma once
#include "GameContents/kits/washing_kit/report/Entry.h"

#include <string>
#include <vector>

namespace GameContents::WashingKit {

// A report line of a fixed number of entries.
class MessageLine {
public:
    std::vector<Entry> Entries;
    std::string entriesSeparator;

    MessageLine() = default;
    MessageLine(int entriesCount, std::string separator);

    // Throws std::invalid_argument when the count differs from the line's.
    void AddEntries(const std::vector<Entry>& entries);
    // Each entry's text followed by the separator, also after the last.
    std::string GetString() const;
};

} // namespace GameContents::WashingKit
