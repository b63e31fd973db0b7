/*
 * Checks the source tree as plain text, line by line, without a preprocessor or a build.
 * ForEachSource walks a folder and hands over its source files; QuotedIncludes or CodeOf takes
 * from them what a rule looks at, and each check returns its findings as text lines, with an empty
 * list meaning that the rule holds. ReadLayerManifest supplies the units and folder lists that the
 * checks take as arguments, so it runs first. Paths are compared as strings relative to the root,
 * with forward slashes, and results come in a fixed order whatever order the disk lists its files
 * in.
 */
#include "tools/layer-check/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <tuple>
#include <regex>
#include <sstream>

namespace Velmora::Tools {
namespace {

// The slash at the end makes a plain prefix comparison enough: "GameContents/games2/A.h" does not
// match.
const std::string kModulesRoot = "GameContents/games/";

// The comparison minds upper and lower case and takes these four endings only; a file with another
// one, such as .inl, is not checked.
bool IsSource(const std::filesystem::path& p)
{
    const auto ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// True only for what lies beneath the folder, not for the folder itself. The character after the
// prefix must be a slash, so "shellfish/A.h" is not under "shell". The size test comes first
// because it keeps that character within the string. The folder must be given without a slash at
// its end.
bool Under(const std::string& path, const std::string& folder)
{
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// The line counts from 1, and the path is kept as written between the quotes, not resolved against
// the including file. The rules thus see only includes spelled from the tree's root.
struct Include {
    int line;
    std::string path;
};

// Conditions are not evaluated, so an include in an #if branch counts whether or not it is built.
// Includes in angle brackets are left out, and so is one behind "//", since only blanks may
// precede the hash sign.
std::vector<Include> QuotedIncludes(const std::filesystem::path& file)
{
    // Static, so the pattern is compiled once. The backslash before the last quote is needed: a
    // bracket followed directly by a quote would end the raw string there.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    int line = 0;
    std::smatch m;
    while (std::getline(in, text)) {
        ++line;
        // A cheap search that spares most lines the much slower regex.
        if (text.find("include") == std::string::npos) continue;
        if (std::regex_search(text, m, include)) out.push_back({line, m[1].str()});
    }
    return out;
}

// Calls each(name, path) per source file: the name is relative to the root with forward slashes,
// for rules and messages, and the path is for opening the file. A folder that does not exist is
// passed over silently. The order of the calls is the file system's, so callers must not rely on
// it.
template <class Each>
void ForEachSource(const std::filesystem::path& root, const std::string& folder, Each each)
{
    std::error_code ec;
    const auto base = root / folder;
    if (!std::filesystem::is_directory(base, ec)) return;
    // Steps with increment(ec) rather than ++, which would throw on a folder that can't be read;
    // an error ends the walk instead.
    for (auto it = std::filesystem::recursive_directory_iterator(base, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && IsSource(it->path()))
            each(std::filesystem::relative(it->path(), root, ec).generic_string(), it->path());
    }
}

std::string Line(const std::string& file, const Include& inc, const std::string& why)
{
    return file + ":" + std::to_string(inc.line) + ": includes \"" + inc.path + "\": " + why;
}

} // namespace

// Each include of a unit passes through the tests in turn and is reported once at most: first the
// app's folders, then whatever lies outside GameContents/, which is free, then the unit's allowed
// folders. A unit's own folder passes only because it is in that list too.
std::vector<std::string> CheckLayers(const std::filesystem::path& root, const std::vector<LayerUnit>& units,
                                     const std::vector<std::string>& outsideFolders)
{
    std::vector<std::string> broken;
    for (const auto& unit : units) {
        const char* what = unit.kind == LayerUnit::Kind::Kit ? "kit" : "module";
        ForEachSource(root, unit.folder, [&](const std::string& file, const std::filesystem::path& full) {
            for (const auto& inc : QuotedIncludes(full)) {
                if (Under(inc.path, "shell") || Under(inc.path, "app")) {
                    broken.push_back(Line(file, inc, std::string("the ") + what + " " + unit.name +
                                                         " reaches into the app"));
                    continue;
                }
                if (!Under(inc.path, "GameContents")) continue;
                const bool allowed = std::any_of(unit.allowedFolders.begin(), unit.allowedFolders.end(),
                                                 [&](const std::string& f) { return Under(inc.path, f); });
                if (allowed) continue;
                // The include is already refused here; this only picks the wording. Kit beta,
                // allowed only its own folder, gets "a kit it does not depend on" for
                // GameContents/kits/alpha/A.h.
                const bool module = inc.path.compare(0, kModulesRoot.size(), kModulesRoot) == 0;
                broken.push_back(Line(file, inc,
                                      std::string("the ") + what + " " + unit.name +
                                          (module ? " includes a module" : " includes a kit it does not depend on")));
            }
        });
    }
    for (const auto& folder : outsideFolders) {
        ForEachSource(root, folder, [&](const std::string& file, const std::filesystem::path& full) {
            // Only modules are barred here; a kit may be included from outside.
            for (const auto& inc : QuotedIncludes(full))
                if (inc.path.compare(0, kModulesRoot.size(), kModulesRoot) == 0)
                    broken.push_back(Line(file, inc, "only GameContents/ and the generated registry include a module"));
        });
    }
    std::sort(broken.begin(), broken.end());
    return broken;
}

// Notes one include per ordered pair of folders, then reports the pairs that are there in both
// directions. Only direct pairs count: a ring of three folders, each including the next, is not
// reported.
std::vector<std::string> CheckOneWayFolders(const std::filesystem::path& root, const std::string& top)
{
    // The first include (by file, then line) from each folder into each other one.
    struct Reach {
        std::string file;
        Include inc;
    };
    std::map<std::pair<std::string, std::string>, Reach> reaches;
    const std::string prefix = top + "/";
    ForEachSource(root, top, [&](const std::string& file, const std::filesystem::path& full) {
        const std::filesystem::path rel(file);
        std::vector<std::string> parts;
        for (const auto& part : rel) parts.push_back(part.string());
        // A folder's tests may reach anything they exercise.
        if (parts.size() < 3 || std::find(parts.begin(), parts.end(), "tests") != parts.end()) return;
        // For "engine/ui/Image.cpp" the parts are engine, ui and Image.cpp, so this is "ui";
        // "engine/Engine.h" has two parts and was skipped. It holds only while `top` is a single
        // folder name.
        const std::string& from = parts[1];
        for (const auto& inc : QuotedIncludes(full)) {
            if (inc.path.compare(0, prefix.size(), prefix) != 0) continue;
            // With the prefix "engine/" (7 characters), "engine/render/Sprite.h" has its next
            // slash at 13, so the 6 characters from 7 on give "render". Without such a slash the
            // file lies directly in `top` and belongs to no folder.
            const auto end = inc.path.find('/', prefix.size());
            if (end == std::string::npos) continue;
            const std::string to = inc.path.substr(prefix.size(), end - prefix.size());
            if (to == from) continue;
            auto [it, added] = reaches.try_emplace({from, to}, Reach{file, inc});
            // Files arrive in no fixed order, so an earlier file or line replaces what was noted;
            // otherwise the message could differ from one machine to the next.
            if (!added && std::tie(file, inc.line) < std::tie(it->second.file, it->second.inc.line))
                it->second = Reach{file, inc};
        }
    });
    std::vector<std::string> broken;
    for (const auto& [pair, there] : reaches) {
        // The map holds a mutual pair twice, as (render, ui) and (ui, render). Only the one in
        // alphabetical order goes on, so the pair is named once.
        if (pair.first > pair.second) continue;
        auto back = reaches.find({pair.second, pair.first});
        if (back == reaches.end()) continue;
        const Reach& b = back->second;
        broken.push_back(Line(there.file, there.inc,
                              "the folders " + prefix + pair.first + " and " + prefix + pair.second +
                                  " include each other (" + b.file + ":" + std::to_string(b.inc.line) +
                                  " includes \"" + b.inc.path + "\")"));
    }
    return broken;
}

namespace {

// A line of code without its comment and its texts: a call named in either is no call.
std::string CodeOf(const std::string& text, bool& inComment)
{
    std::string code;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (inComment) {
            if (text.compare(i, 2, "*/") == 0) {
                inComment = false;
                ++i;
            }
            continue;
        }
        if (text.compare(i, 2, "//") == 0) break;
        if (text.compare(i, 2, "/*") == 0) {
            inComment = true;
            ++i;
            continue;
        }
        if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i];
            // A backslash takes the next character with it, so an escaped quote does not end the
            // text.
            for (++i; i < text.size() && text[i] != quote; ++i)
                if (text[i] == '\\') ++i;
            // A blank stands in for the text and keeps its neighbours apart: Log("fs::remove(x)
            // failed"); becomes Log( );
            code += ' ';
            continue;
        }
        code += text[i];
    }
    return code;
}

} // namespace

std::vector<std::string> CheckFileCalls(const std::filesystem::path& root, const std::vector<std::string>& folders,
                                        const std::vector<std::string>& layer, const std::vector<std::string>& shippedLooks)
{
    // std::filesystem's calls that change, make or remove what stands at a path, however it is
    // named (std::filesystem::, fs::), and the system's own.
    static const std::regex changes(
        R"((?:std::filesystem|\bfs)\s*::\s*(permissions|remove_all|remove|rename|resize_file|create_symlink|create_directory_symlink|create_hard_link|copy_symlink|create_directories|create_directory|copy_file|copy)\s*\()");
    // Its looks at what stands at a path (a kind, a size, a time, a listing): by path they follow
    // links beneath the data folder, so only the layer's files and those that read only what the
    // app ships take them. Resolving a path (canonical) and a disk's free space (space) look at
    // nothing that stands beneath the data folder.
    static const std::regex looks(
        R"((?:std::filesystem|\bfs)\s*::\s*(exists|status|symlink_status|file_size|is_directory|is_regular_file|is_symlink|is_empty|is_fifo|is_socket|is_other|is_block_file|is_character_file|recursive_directory_iterator|directory_iterator|last_write_time|hard_link_count|read_symlink|equivalent)\b)");
    // The name must start the line, follow "::", or follow a character other than a letter, digit,
    // underscore, dot, ">" or ":". So "::chmod(" and "std::rename(" match, while "ops.rename(" and
    // "p->rename(" are methods of something else and pass.
    static const std::regex system(
        R"((?:^|[^\w.>:]|::)(chmod|fchmodat|lchown|chown|unlink|unlinkat|rename|renameat|renameat2|rmdir|truncate|utimensat|utime|utimes|link|linkat|symlink|symlinkat)\s*\()");
    std::vector<std::string> broken;
    for (const auto& folder : folders) {
        ForEachSource(root, folder, [&](const std::string& file, const std::filesystem::path& full) {
            // An exact comparison, so the layer's files must be listed relative to the root with
            // forward slashes.
            if (std::find(layer.begin(), layer.end(), file) != layer.end()) return;
            for (const auto& part : std::filesystem::path(file))
                if (part == "tests" || part == "testing") return;
            const bool mayLook = std::find(shippedLooks.begin(), shippedLooks.end(), file) != shippedLooks.end();
            std::ifstream in(full);
            std::string text;
            bool inComment = false;
            for (int line = 1; std::getline(in, text); ++line) {
                // Must run for every line, even one that names no call, because it also follows
                // where block comments begin and end.
                const std::string code = CodeOf(text, inComment);
                // Only a line that names std::filesystem (or fs) is searched for its calls.
                const bool library = code.find("fs") != std::string::npos || code.find("filesystem") != std::string::npos;
                std::smatch m;
                // One finding per line at most, changes before looks: "if (fs::exists(p))
                // fs::remove(p);" is reported as remove only. An opening bracket must follow the
                // name, so fs::copy_options is not taken for copy.
                if (library && std::regex_search(code, m, changes)) {
                    std::string name = m[1].str();
                    name = name.substr(0, name.find_first_of(" \t("));
                    broken.push_back(file + ":" + std::to_string(line) + ": calls std::filesystem::" + name +
                                     ": only the file layer changes or removes what stands on the disk");
                } else if (std::regex_search(code, m, system)) {
                    broken.push_back(file + ":" + std::to_string(line) + ": calls " + m[1].str() +
                                     ": only the file layer changes or removes what stands on the disk");
                } else if (library && !mayLook && std::regex_search(code, m, looks)) {
                    broken.push_back(file + ":" + std::to_string(line) + ": calls std::filesystem::" + m[1].str() +
                                     ": only the file layer looks at what stands on the disk by path "
                                     "(or a file the layer manifest names as reading only what the app ships)");
                }
            }
        });
    }
    std::sort(broken.begin(), broken.end());
    return broken;
}

// Failure shows only in `error`, which is left untouched on success, so the caller has to pass it
// in empty. Words are split at blanks, so names and folders can't contain any.
LayerManifest ReadLayerManifest(const std::filesystem::path& manifest, std::string& error)
{
    LayerManifest out;
    std::ifstream in(manifest);
    if (!in) {
        error = "cannot read " + manifest.string();
        return out;
    }
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::istringstream words(text);
        std::string kind;
        // An empty line is skipped but has been counted, so line numbers in errors match the file.
        if (!(words >> kind)) continue;
        // A line of folders: which list it adds to is said by its first word.
        const std::map<std::string, std::vector<std::string>*> folderLists{{"outside", &out.outsideFolders},
            {"oneway", &out.oneWayFolders}, {"filecalls", &out.fileCallFolders}, {"filelayer", &out.fileLayer},
            {"shippedlooks", &out.shippedLooks}};
        // Several lines with the same first word add to the same list, in the order read.
        if (auto list = folderLists.find(kind); list != folderLists.end()) {
            for (std::string f; words >> f;) list->second->push_back(f);
            continue;
        }
        LayerUnit unit;
        if (kind == "kit") unit.kind = LayerUnit::Kind::Kit;
        else if (kind == "module") unit.kind = LayerUnit::Kind::Module;
        else {
            error = manifest.string() + ":" + std::to_string(line) + ": unknown kind \"" + kind + "\"";
            // Gives back an empty manifest, not the units read so far, so that no check runs on
            // half a list.
            return {};
        }
        if (!(words >> unit.name >> unit.folder)) {
            error = manifest.string() + ":" + std::to_string(line) + ": a unit needs a name and a folder";
            return {};
        }
        // The unit's own folder comes first without being repeated in the file: "kit alpha A B"
        // allows A and B. Without this, CheckLayers would refuse a unit's includes of its own
        // headers.
        unit.allowedFolders.push_back(unit.folder);
        for (std::string f; words >> f;) unit.allowedFolders.push_back(f);
        out.units.push_back(std::move(unit));
    }
    return out;
}

} // namespace Velmora::Tools
