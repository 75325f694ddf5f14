// SPDX-License-Identifier: MIT
#include "LineOracle.h"

#include <cstdlib>
#include <vector>

namespace qv::fuzzing {

namespace {

using settings::ConfigLine;
using settings::ConfigStore;

// A parsed line beside its raw text. The text is only a view, so both checks below keep their
// stores in locals for as long as they use the lines.
struct ReadLine {
    ConfigLine line;
    std::string_view asRead; // empty for the placeholder of a file without lines
};

std::vector<ReadLine> linesOf(const ConfigStore& store) {
    std::vector<ReadLine> lines;
    store.forEachLineAsRead([&](const ConfigLine& line, std::string_view asRead) {
        lines.push_back({line, asRead});
    });
    return lines;
}

// Compares the parsed parts exactly, letter case included; spacing that the parse drops shows only
// in the raw text.
bool sameLine(const ConfigLine& a, const ConfigLine& b) {
    return a.kind == b.kind && a.name == b.name && a.value == b.value && a.comment == b.comment;
}

// A carriage return is not a blank here, so one found in a line's raw text has to survive the save
// too.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// Every non-blank character of `original`, in order, is in `written` (which may add an "=").
bool keepsNonBlankText(std::string_view original, std::string_view written) {
    // Greedy search that never goes back: "a b" in "a = b" finds a at 0, passes over the "=" and
    // finds b at 4.
    std::size_t next = 0;
    for (const char c : original) {
        if (isBlank(c))
            continue;
        while (next < written.size() && written[next] != c)
            ++next;
        if (next == written.size())
            return false;
        // Steps past the match so that a repeated character needs its own copy: "11" is not kept
        // by "1".
        ++next;
    }
    return true;
}

void require(bool holds) {
    if (!holds)
        std::abort();
}

bool holdsOnlyBlanks(std::string_view text) {
    for (const char c : text)
        if (!isBlank(c))
            return false;
    return true;
}

// Any other kind of line yields false, so a comment that turns up only in the written text fails
// the checks.
bool madeByASave(const ConfigLine& line, std::string_view section,
                 bool (*setByTheSave)(std::string_view key)) {
    return (line.kind == settings::kEntryLine && setByTheSave(line.name)) ||
           (line.kind == settings::kSectionLine && settings::equalIgnoringCase(line.name, section));
}

} // namespace

// Walks both line lists in step, with j as the next written line not yet accounted for. With keys
// a and b set by the save, old "a = 1" against new "b = 2", "a = 5" skips b, stops at a because
// the key matches, and then accepts the new value.
void checkSaveKeptEveryLine(std::string_view before, std::string_view written, std::string_view section,
                            bool (*setByTheSave)(std::string_view key)) {
    const ConfigStore original = ConfigStore::fromText(before);
    const ConfigStore reread = ConfigStore::fromText(written);
    const std::vector<ReadLine> was = linesOf(original);
    const std::vector<ReadLine> is = linesOf(reread);
    auto madeByTheSave = [&](const ConfigLine& line) { return madeByASave(line, section, setByTheSave); };
    std::size_t j = 0;
    for (const ReadLine& old : was) {
        // Lines the save added come before the next line it kept.
        while (j < is.size() && !sameLine(is[j].line, old.line) &&
               !(old.line.kind == settings::kEntryLine && is[j].line.kind == settings::kEntryLine &&
                 settings::equalIgnoringCase(is[j].line.name, old.line.name) &&
                 setByTheSave(old.line.name)) &&
               madeByTheSave(is[j].line))
            ++j;
        // Running out of written lines means the old line was lost.
        require(j < is.size());
        const ReadLine& now = is[j++];
        if (sameLine(now.line, old.line)) {
            require(old.asRead.empty() || keepsNonBlankText(old.asRead, now.asRead));
            continue;
        }
        // A value the save set: the key as written and the comment stay.
        require(now.line.kind == settings::kEntryLine && now.line.name == old.line.name &&
                now.line.comment == old.line.comment);
    }
    // What follows the last kept line must be the save's own additions.
    for (; j < is.size(); ++j)
        require(madeByTheSave(is[j].line));
}

void checkUnchangedSaveKeptText(std::string_view before, std::string_view written, std::string_view section,
                                bool (*setByTheSave)(std::string_view key), std::string_view exceptKey) {
    const ConfigStore original = ConfigStore::fromText(before);
    const ConfigStore reread = ConfigStore::fromText(written);
    const std::vector<ReadLine> was = linesOf(original);
    const std::vector<ReadLine> is = linesOf(reread);
    // Pairs lines by kind and name alone; differing values are left to the raw text comparison
    // below.
    auto sameKey = [](const ConfigLine& a, const ConfigLine& b) {
        return a.kind == b.kind &&
               (a.kind == settings::kEntryLine ? settings::equalIgnoringCase(a.name, b.name)
                                               : a.name == b.name);
    };
    std::size_t j = 0;
    for (const ReadLine& old : was) {
        // Entries the save added come before the next line it kept.
        while (j < is.size() && !sameKey(is[j].line, old.line) &&
               madeByASave(is[j].line, section, setByTheSave))
            ++j;
        // The walk also stops at a line no save makes, so the match has to be tested again here.
        require(j < is.size() && sameKey(is[j].line, old.line));
        const ReadLine& now = is[j++];
        if (old.asRead.empty() ||
            (old.line.kind == settings::kEntryLine && settings::equalIgnoringCase(old.line.name, exceptKey)))
            continue;
        // A line of blanks has no character to search for and would pass against any text, hence
        // the exact comparison.
        require(holdsOnlyBlanks(old.asRead) ? now.asRead == old.asRead
                                            : keepsNonBlankText(old.asRead, now.asRead));
    }
    for (; j < is.size(); ++j)
        require(madeByASave(is[j].line, section, setByTheSave));
}

} // namespace qv::fuzzing
