#pragma once
#include <string>

namespace GameContents::WashingKit {

// Writes a report to a new text file in a caller's folder; an existing report is never
// overwritten (the name takes 1, 2, ... instead).
class TextFileCreator {
public:
    // The full name written, empty when the file could not be written (logged).
    std::string CreateFile(const std::string& pathForFile, const std::string& fileName, const std::string& content);
    std::string CheckCreatePathFullFilePath(const std::string& path) const;

private:
    std::string _pathForFile;
    std::string _fileName;
    std::string _extension = ".txt";
};

} // namespace GameContents::WashingKit
