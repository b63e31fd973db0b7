/*
 * Builds a developer report as text and saves it. Entries fill a MessageLine, lines of equal width
 * gather in a MessageLinesList, and Logger joins these with separators in the order they were
 * added. TextFileCreator takes the finished string, picks a free name and writes it through a
 * temporary file. Wrong widths and indexes throw std::invalid_argument, while a failed write is
 * logged and returns an empty path.
 */
#include "GameContents/kits/washing_kit/report/Logger.h"
#include "GameContents/kits/washing_kit/report/TextFileCreator.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <fcntl.h>
#include <stdexcept>

namespace GameContents::WashingKit {

// A negative count is raised to 0 before the cast, since -1 as size_t would ask for an enormous
// vector.
MessageLine::MessageLine(int entriesCount, std::string separator)
    : Entries(size_t(std::max(entriesCount, 0))), entriesSeparator(std::move(separator))
{
}

void MessageLine::AddEntries(const std::vector<Entry>& entries)
{
    if (entries.size() != Entries.size())
        throw std::invalid_argument("This message line does not support given number of entries. Allowed: " +
                                    std::to_string(Entries.size()) + " tried: " + std::to_string(entries.size()));
    // Replaces the entries already held; the line does not grow.
    std::copy(entries.begin(), entries.end(), Entries.begin());
}

std::string MessageLine::GetString() const
{
    std::string out;
    // With the separator "; " two entries give "a: 1; b: 2; ".
    for (const auto& entry : Entries) out += entry.GetString() + entriesSeparator;
    return out;
}

int SeparatorLine::ValidateSeparatorCount(int count)
{
    if (count < 1) return 1;
    if (count >= 31) throw std::invalid_argument("too big line separators count");
    return count;
}

// The extra leading newline ends the line before, so a count of 2 yields three newlines, that is,
// two blank lines after unfinished text.
SeparatorLine::SeparatorLine(int count) : line("\n" + std::string(size_t(ValidateSeparatorCount(count)), '\n')) {}

SeparatorLine::SeparatorLine(const std::string& separatorPattern, int patternCount, int blankAfter) : line("\n")
{
    // A pattern "-" with a count of 5 and blankAfter of 1 gives a newline, "-----" and a newline.
    // A count of 0 still prints the pattern once.
    for (int i = ValidateSeparatorCount(patternCount); i > 0; --i) line += separatorPattern;
    line += std::string(size_t(ValidateSeparatorCount(blankAfter)), '\n');
}

MessageLinesList::MessageLinesList(std::string listName, int lineEntriesConstraint)
    : name(std::move(listName)), _lineEntriesConstraint(lineEntriesConstraint)
{
}

void MessageLinesList::AddMessageLine(const MessageLine& line)
{
    // Equal widths are what lets SortBy index the entries of each line without checking them.
    if (int(line.Entries.size()) != _lineEntriesConstraint)
        throw std::invalid_argument("MessageLineList: provided message line's entires number does not match the "
                                    "constraint for this message line list. constraint = " +
                                    std::to_string(_lineEntriesConstraint));
    list.push_back(line);
}

// Takes as many indexes as a line has entries, checks them all, then uses the first three as keys
// in falling priority. Texts compare as strings, so "10" sorts before "9". Block separators are
// kept by position and do not move with the lines.
void MessageLinesList::SortBy(const std::vector<int>& parameterIndexes)
{
    if (int(parameterIndexes.size()) != _lineEntriesConstraint)
        throw std::invalid_argument(
            "MessageLineList: Not applicable parameters count for given entries constraint. Constraint = " +
            std::to_string(_lineEntriesConstraint));
    for (int index : parameterIndexes)
        if (index < 0 || index >= _lineEntriesConstraint)
            throw std::invalid_argument(
                "MessageLineList: Parameter index is out of range of possible values. param index val: " +
                std::to_string(index));
    // Lists narrower than three entries keep their order, though their arguments are still
    // checked.
    if (parameterIndexes.size() < 3) return;
    auto sorted = list;
    auto key = [&](const MessageLine& l, int k) -> const std::string& {
        return l.Entries[size_t(parameterIndexes[size_t(k)])].text;
    };
    std::stable_sort(sorted.begin(), sorted.end(), [&](const MessageLine& a, const MessageLine& b) {
        for (int k = 0; k < 3; ++k)
            if (key(a, k) != key(b, k)) return key(a, k) < key(b, k);
        // Full ties count as equal, which lets the stable sort keep the order of insertion.
        return false;
    });
    list = std::move(sorted);
}

// Keeps the value within 1 to 10: 0 becomes 1, 5 stays and 12 becomes 10.
int MessageLinesList::BlackLinesConstraint(int value) { return std::clamp(value < 2 ? 1 : value, 1, 10); }
// Unlike the blank lines, 0 is allowed here and leaves the pattern out; 200 becomes 150.
int MessageLinesList::PatterCountConstraint(int value) { return std::clamp(value, 0, 150); }

void MessageLinesList::AddListBlockSeparator(int blankLinesAfter, int patternCount, const std::string& pattern)
{
    if (list.empty()) return;
    _separatorPatternsList.emplace_back(BlackLinesConstraint(blankLinesAfter), PatterCountConstraint(patternCount),
                                        pattern);
    // Ties the separator to the line that is last at this moment. Both vectors must grow together,
    // because CheckAddBlockSeparator pairs them by index.
    _listBlockSeparatorInexes.push_back(int(list.size()) - 1);
}

std::string MessageLinesList::CheckAddBlockSeparator(int indexOfLine) const
{
    for (size_t i = 0; i < _listBlockSeparatorInexes.size(); ++i) {
        if (_listBlockSeparatorInexes[i] != indexOfLine) continue;
        const auto& [blank, count, pattern] = _separatorPatternsList[i];
        std::string out;
        for (int k = 0; k < count; ++k) out += pattern;
        // The first separator stored for a line is the one printed: "=" three times with 2 blanks
        // gives "===" and two newlines.
        return out + std::string(size_t(blank), '\n');
    }
    return {};
}

std::string MessageLinesList::GetString() const
{
    std::string out = name + "\n";
    // The line is ended before its separator, so the pattern starts on a line of its own.
    for (size_t i = 0; i < list.size(); ++i) out += list[i].GetString() + "\n" + CheckAddBlockSeparator(int(i));
    return out;
}

void Logger::Add(Item item) { logStuff.push_back(std::move(item)); }

std::string Logger::GetString() const
{
    std::string out;
    // The generic lambda means that a type added to Item must have a GetString that can be
    // appended to a string.
    for (const auto& item : logStuff) std::visit([&out](const auto& x) { out += x.GetString(); }, item);
    return out;
}

std::string TextFileCreator::CheckCreatePathFullFilePath(const std::string& path) const
{
    namespace fs = std::filesystem;
    fs::path first = fs::path(path) / (_fileName + _extension);
    if (!engine::Files::Exists(first)) return first.string();
    // For the name "report" this tries report.txt, report1.txt, report2.txt and so on until one is
    // free.
    for (int n = 1;; ++n) {
        fs::path next = fs::path(path) / (_fileName + std::to_string(n) + _extension);
        if (!engine::Files::Exists(next)) return next.string();
    }
}

std::string TextFileCreator::CreateFile(const std::string& pathForFile, const std::string& fileName,
                                        const std::string& content)
{
    // These members have to be set before the name search, which reads the file name and extension
    // from them.
    _pathForFile = pathForFile;
    _fileName = fileName;
    _extension = ".txt";
    std::string full = CheckCreatePathFullFilePath(_pathForFile);
    // A report is only ever a new file, written whole beside itself first.
    std::string temp = full + ".tmp";
    {
        // A link, a pipe or a folder in the temporary's place is set aside with its line.
        const auto opened = engine::Files::CreateFresh(temp, engine::Files::RecordMode, "TextFileCreator");
        bool written = opened.IsOpen() && engine::Files::AppendAll(opened.fd, content);
        // CloseFile stands first so that the descriptor is closed even after a failed write; a
        // failed close also counts as a failure.
        if (opened.IsOpen()) written = engine::Files::CloseFile(opened.fd) && written;
        if (!written) {
            // Returns before the removal below, leaving whatever already stands at the temporary
            // name untouched.
            if (opened.outcome == engine::Files::Opened::Outcome::Refused) return {}; // said
            engine::Log::Error("TextFileCreator: could not write " + full);
            engine::Files::Remove(temp, "TextFileCreator");
            return {};
        }
    }
    // The content reaches its final name only after a complete write and close, so a failure
    // before this leaves no partial report there.
    if (!engine::Files::Rename(temp, full, "TextFileCreator")) {
        engine::Log::Error("TextFileCreator: could not write " + full);
        engine::Files::Remove(temp, "TextFileCreator");
        return {};
    }
    engine::Log::Info("file created at path: " + full);
    return full;
}

} // namespace GameContents::WashingKit
