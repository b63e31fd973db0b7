/*
 * Reads an input script, one command per line, into a list of ScriptCommand. Parse hands each line
 * to Split, which cuts it into words and finds the comment, and then to Read, which checks the
 * words and fills in the command. Both report trouble as a text, and the first such text empties
 * the list and is kept with its line number, so a script is taken whole or not at all. Describe
 * turns commands and targets back into short text.
 */
#include "app/cli/InputScript.h"

#include "engine/core/Files.h"
#include "engine/core/Utf8.h"

#include <charconv>
#include <limits>
#include <sstream>

namespace Velmora::Cli {

namespace {

// `quoted` survives the removal of the quotes because it changes the meaning later: a quoted
// "10,20" is an object name and a quoted "5" is not a step count.
struct Token {
    std::string text;
    bool quoted = false;
};

// The offsets point into the source line, so that `type` can take its text from there with the
// inner spacing intact.
struct Line {
    std::vector<Token> tokens;
    std::vector<size_t> ends; // offset just past each token
    size_t commentAt = 0;     // where the comment (or the line) ends the command
};

// The carriage return counts as blank because getline removes only the newline, so scripts with
// CRLF line ends read the same.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool Split(const std::string& line, Line& out, std::string& error)
{
    size_t i = 0;
    out.commentAt = line.size();
    while (true) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) return true;
        // A # opens a comment only where a word could begin: "a#b" is one word, and a # inside
        // quotes is text.
        if (line[i] == '#') {
            out.commentAt = i;
            return true;
        }
        Token token;
        if (line[i] == '"') {
            // There is no escape for a quote inside quotes; the next one closes the word. An empty
            // pair still yields a token, with empty text.
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                error = "a double quote is not closed";
                return false;
            }
            token.text = line.substr(i + 1, close - i - 1);
            token.quoted = true;
            i = close + 1;
        } else {
            size_t start = i;
            while (i < line.size() && !IsBlank(line[i])) ++i;
            token.text = line.substr(start, i - start);
        }
        out.tokens.push_back(std::move(token));
        out.ends.push_back(i);
    }
}

// Leaves `value` untouched unless the whole text is a number of at least `least`. For a floating
// type the default bound is the smallest positive value, not the lowest, so callers reading floats
// pass their own.
template <class T>
bool Number(const std::string& text, T& value, T least = std::numeric_limits<T>::min())
{
    T v{};
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || v < least) return false;
    value = v;
    return true;
}

// "x,y" is a screen point; anything else names an object.
ScriptTarget TargetOf(const Token& token)
{
    ScriptTarget target;
    auto comma = token.text.find(',');
    float x = 0, y = 0;
    // Both halves must be complete numbers: "10,20" is a point, while "10,20,30" leaves "20,30"
    // for y, fails and becomes an object name.
    if (!token.quoted && comma != std::string::npos && Number(token.text.substr(0, comma), x, -1e9f) &&
        Number(token.text.substr(comma + 1), y, -1e9f)) {
        target.point = {x, y};
        return target;
    }
    target.objectName = token.text;
    return target;
}

std::string Trim(std::string text)
{
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    return text.substr(start);
}

// Fills `command` from one line's words; the reason when they do not make a command.
std::string Read(const std::string& source, const Line& line, ScriptCommand& command)
{
    using Kind = ScriptCommand::Kind;
    const auto& t = line.tokens;
    // Needs at least one token; Parse skips blank and comment lines before calling.
    const std::string& name = t[0].text;
    const size_t args = t.size() - 1;
    // Gives the usage message when the number of arguments is outside least to most, and an empty
    // string when it fits.
    auto count = [&](size_t least, size_t most, const char* form) -> std::string {
        if (args < least || args > most) return name + " takes " + form;
        return {};
    };

    if (name == "wait") {
        command.kind = Kind::Wait;
        if (auto e = count(1, 1, "a number of frames"); !e.empty()) return e;
        if (!Number(t[1].text, command.frames, 0)) return "wait takes a number of frames, not \"" + t[1].text + "\"";
    } else if (name == "until") {
        command.kind = Kind::Until;
        if (auto e = count(1, 2, "an object name and at most a number of frames"); !e.empty()) return e;
        // Taken as a name even when it looks like a point, since this command waits on an object.
        command.target.objectName = t[1].text;
        command.frames = InputScript::kDefaultUntilFrames;
        if (args == 2 && !Number(t[2].text, command.frames, 0))
            return "until takes a number of frames, not \"" + t[2].text + "\"";
    } else if (name == "tap") {
        command.kind = Kind::Tap;
        if (auto e = count(1, 1, "an object name or a point x,y"); !e.empty()) return e;
        command.target = TargetOf(t[1]);
    } else if (name == "drag") {
        command.kind = Kind::Drag;
        if (args < 2)
            return "drag takes two object names or points x,y, any points between them and at most a number of steps";
        // Past two points, a bare number last (no comma, unquoted) is the steps of each leg.
        size_t last = args;
        float number = 0;
        // Reading the word as a float first catches "0", "-3" or "2.5" as a meant step count, so
        // the stricter check below can refuse it with a message instead of letting it pass as an
        // object name.
        if (args > 2 && !t[args].quoted && t[args].text.find(',') == std::string::npos &&
            Number(t[args].text, number, -std::numeric_limits<float>::max())) {
            if (!Number(t[args].text, command.frames, 1))
                return "drag takes a number of steps (1 or more), not \"" + t[args].text + "\"";
            // "drag a b 5" has 3 arguments; dropping the count leaves last = 2, so b is the end
            // point and `via` stays empty. "drag a b c" keeps last = 3 and goes through b. In
            // "drag a 5" the 5 is the end object's name.
            --last;
        } else {
            command.frames = InputScript::kDefaultDragSteps;
        }
        command.target = TargetOf(t[1]);
        for (size_t i = 2; i < last; ++i) command.via.push_back(TargetOf(t[i]));
        command.to = TargetOf(t[last]);
    } else if (name == "scroll") {
        command.kind = Kind::Scroll;
        if (auto e = count(2, 2, "an object name or a point x,y and a number of wheel notches"); !e.empty()) return e;
        command.target = TargetOf(t[1]);
        // Negative notches are valid and scroll the other way; only 0, which would do nothing, is
        // refused along with non-numbers.
        if (!Number(t[2].text, command.notches, -1e6f) || command.notches == 0)
            return "scroll takes a number of wheel notches other than 0, not \"" + t[2].text + "\"";
    } else if (name == "type") {
        command.kind = Kind::Type;
        if (args < 2) return "type takes an object name and a text";
        // For "type box hello  world # x" the slice runs from the end of "box" to the #, and
        // trimming leaves "hello  world" with both inner spaces. Quotes are removed only when one
        // quoted argument is the entire text.
        command.target.objectName = t[1].text;
        // The text is the rest of the line, or one quoted argument as it stands.
        if (args == 2 && t[2].quoted) command.text = t[2].text;
        else command.text = Trim(source.substr(line.ends[1], line.commentAt - line.ends[1]));
    } else if (name == "key") {
        command.kind = Kind::Key;
        if (auto e = count(1, 1, "a key name"); !e.empty()) return e;
        const std::string& keyName = t[1].text;
        // These four words are matched before any key lookup, so they keep their meaning here
        // whatever the engine's key names are. The first three set a keyboard action and leave
        // `key` alone.
        if (keyName == "done") command.keyboardKey = engine::KeyboardAction::Done;
        else if (keyName == "next") command.keyboardKey = engine::KeyboardAction::Next;
        else if (keyName == "cancel") command.keyboardKey = engine::KeyboardAction::Cancel;
        else if (keyName == "back") command.key = engine::KeyCode::Escape;
        else if (std::u32string one = engine::Utf8::Decode(keyName); one.size() == 1 && one[0] > U' ') {
            // One character: the key that types it, and the character as its text.
            engine::CharacterKey k = engine::KeyForCharacter(one[0]);
            command.key = k.key;
            command.shift = k.shift;
            command.text = keyName;
        } else {
            // Longer names go to the engine's own key names, and the text is whatever that key
            // types, if it types anything.
            command.key = engine::KeyCodeFromName(keyName);
            command.text = engine::KeyText(command.key);
        }
        // A single character that has no key of its own still passes, because its text is set.
        if (command.key == engine::KeyCode::None && command.keyboardKey == engine::KeyboardAction::None &&
            command.text.empty())
            return "key: no key is named \"" + keyName + "\"";
    } else if (name == "answer") {
        command.kind = Kind::Answer;
        if (auto e = count(1, 1, "a button number"); !e.empty()) return e;
        if (!Number(t[1].text, command.button, 0)) return "answer takes a button number, not \"" + t[1].text + "\"";
    } else if (name == "seed") {
        command.kind = Kind::Seed;
        if (auto e = count(1, 1, "a number"); !e.empty()) return e;
        if (!Number(t[1].text, command.seed)) return "seed takes a number from 0 to 4294967295, not \"" + t[1].text + "\"";
    } else if (name == "solve-gate") {
        command.kind = Kind::SolveGate;
        if (auto e = count(0, 1, "at most a number of frames"); !e.empty()) return e;
        command.frames = InputScript::kDefaultUntilFrames;
        if (args == 1 && !Number(t[1].text, command.frames, 0))
            return "solve-gate takes a number of frames, not \"" + t[1].text + "\"";
    } else if (name == "shot") {
        command.kind = Kind::Shot;
        if (auto e = count(1, 1, "a file name"); !e.empty()) return e;
        command.text = t[1].text;
    } else {
        return "unknown command \"" + name + "\"";
    }
    return {};
}

// Puts the quotes back around a name with a space, so the description shows it as one word, as the
// script writes it.
std::string Quoted(const std::string& name) { return name.find(' ') == std::string::npos ? name : "\"" + name + "\""; }

} // namespace

std::string ScriptTarget::Describe() const
{
    if (!IsPoint()) return Quoted(objectName);
    // A stream prints 10 as "10", where to_string would give "10.000000".
    std::ostringstream out;
    out << point.x << "," << point.y;
    return out.str();
}

// The stops in the order the pointer visits them: start, points between, end. The pointers lead
// into this command, so they hold only while it lives and `via` is not changed.
std::vector<const ScriptTarget*> ScriptCommand::DragPoints() const
{
    std::vector<const ScriptTarget*> points{&target};
    for (const ScriptTarget& point : via) points.push_back(&point);
    points.push_back(&to);
    return points;
}

std::string ScriptCommand::Describe() const
{
    switch (kind) {
    case Kind::Wait: return "wait " + std::to_string(frames);
    case Kind::Until: return "until " + target.Describe() + " " + std::to_string(frames);
    case Kind::Tap: return "tap " + target.Describe();
    case Kind::Drag: {
        std::string out = "drag";
        for (const ScriptTarget* point : DragPoints()) out += " " + point->Describe();
        return out + " " + std::to_string(frames);
    }
    // The text to be typed is left out of the description.
    case Kind::Type: return "type " + target.Describe();
    case Kind::Scroll: {
        std::ostringstream out;
        out << "scroll " << target.Describe() << " " << notches;
        return out.str();
    }
    case Kind::Key:
        switch (keyboardKey) {
        case engine::KeyboardAction::Done: return "key done";
        case engine::KeyboardAction::Next: return "key next";
        case engine::KeyboardAction::Cancel: return "key cancel";
        case engine::KeyboardAction::None: break;
        }
        // A lone space would be invisible after "key ", so it is described by its key name
        // instead.
        if (!text.empty() && text != " ") return "key " + text;
        return "key " + engine::KeyCodeName(key);
    case Kind::Answer: return "answer " + std::to_string(button);
    case Kind::Seed: return "seed " + std::to_string(seed);
    case Kind::Shot: return "shot " + text;
    case Kind::SolveGate: return "solve-gate " + std::to_string(frames);
    }
    return {};
}

InputScript InputScript::Parse(const std::string& text)
{
    InputScript script;
    std::istringstream in(text);
    std::string source;
    // Blank and comment lines are counted too, so the number matches what an editor shows.
    for (int number = 1; std::getline(in, source); ++number) {
        Line line;
        std::string why;
        ScriptCommand command;
        command.line = number;
        if (Split(source, line, why)) {
            if (line.tokens.empty()) continue;
            why = Read(source, line, command);
        }
        if (!why.empty()) {
            // Drops the commands already read, so a script with an error has nothing to play.
            script.commands.clear();
            script.errorLine = number;
            script.error = std::move(why);
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

// Gives nothing only when the file cannot be read. A script that reads but does not parse comes
// back with `error` and `errorLine` set and `why` untouched, so callers have to check both.
std::optional<InputScript> InputScript::Load(const std::filesystem::path& path, std::string& why)
{
    auto text = engine::Files::Read(path);
    if (!text) {
        why = "cannot read the input script " + path.string();
        return std::nullopt;
    }
    return Parse(*text);
}

} // namespace Velmora::Cli
