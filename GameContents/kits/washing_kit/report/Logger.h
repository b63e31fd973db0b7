#pragma once
#include "GameContents/kits/washing_kit/report/MessageLinesList.h"
#include "GameContents/kits/washing_kit/report/SeparatorLine.h"

#include <string>
#include <variant>
#include <vector>

namespace GameContents::WashingKit {

// Collects report items and joins their texts in order.
class Logger {
public:
    using Item = std::variant<MessageLinesList, SeparatorLine, MessageLine, Entry>;
    std::vector<Item> logStuff;

    // Out of line: inlined into a caller, GCC 12 warns falsely about the moved variant.
    void Add(Item item);
    std::string GetString() const;
};

} // namespace GameContents::WashingKit
