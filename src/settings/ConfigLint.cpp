// SPDX-License-Identifier: MIT
#include "settings/ConfigLint.h"

#include "platform/FileIo.h"
#include "settings/AsciiCase.h"
#include "settings/ConfigLine.h"
#include "settings/ConfigValues.h"
#include "settings/KeySuggestion.h"
#include "settings/LineSplit.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsSchema.h"
#include "settings/ShownText.h"
#include "settings/TextEncoding.h"

#include <algorithm>
#include <array>
#include <optional>

// Marks the texts for the dialog's translation tools, which read this file as well; here each is the text
// as it stands.
#define QT_TRANSLATE_NOOP(context, text) text

namespace qv::settings {

namespace {

// Checks a config file's text against the settings table and lists what the load would skip, cut
// short or read differently from how it is written. The bytes are decoded first; one Linter then
// walks the non-empty lines in file order, carrying the current section and the lines where keys
// were first given, so a line's finding depends on the lines before it. Where a message tells what
// a value becomes, the value is converted into a scratch struct and written out again. A finding
// holds a kind, a line number (0 for the whole file) and arguments; its message is put together
// separately, from the table of texts.
struct LintText {
    LintKind kind;
    const char* text;
};

// Rows are found by kind, so their order is free. The placeholders are tied to the argument lists
// built in Linter and encodingFinding: %1 is the first argument, %2 the second, so a change to
// either side has to be made on both.
constexpr LintText kLintTexts[] = {
    {LintKind::NotASetting, QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "%1 is not a setting")},
    {LintKind::NotASettingNear,
     QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "%1 is not a setting; did you mean %2?")},
    {LintKind::NoValue, QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "%1 has no value and is read as %2")},
    {LintKind::NoListValue, QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "%1 has no value and is not read")},
    {LintKind::ReadInPart, QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "%1 = %2 is read as %3")},
    {LintKind::BeyondField,
     QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "%1 = %2 does not fit the setting and is read as %3")},
    {LintKind::NotAList, QT_TRANSLATE_NOOP("AVCVideoEncoderDlg",
                                           "%1 = %2 is not read: the setting takes a list in braces, {...}")},
    {LintKind::GivenAgain,
     QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "%1 is given again and is not read; the one on line %2 counts")},
    {LintKind::OutsideSection,
     QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "%1 stands before the section [%2] and is not read")},
    {LintKind::OtherSection,
     QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "[%1] is another section than [%2]; its keys are not read")},
    {LintKind::IndentedHeader,
     QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "[%1] is not a section header: blanks stand before it")},
    {LintKind::SectionAgain,
     QT_TRANSLATE_NOOP("AVCVideoEncoderDlg",
                       "[%1] is given again (first on line %2); a save changes only the first one")},
    {LintKind::NoSection,
     QT_TRANSLATE_NOOP("AVCVideoEncoderDlg", "there is no section [%1]: no setting is read")},
    {LintKind::MarkedText,
     QT_TRANSLATE_NOOP(
         "AVCVideoEncoderDlg",
         "the file is %1 with a byte-order mark: the load reads it as text, and a save writes it "
         "back so")},
    {LintKind::NotText,
     QT_TRANSLATE_NOOP(
         "AVCVideoEncoderDlg",
         "the file holds NUL bytes and is not UTF-16: it is not a text file, and a save refuses "
         "to replace it")},
};

// Built on the first call and kept. The names stand in row order, and the table may hold no more
// than kSettingsKeyCount rows, or the copy would run past the array.
const std::array<std::string_view, kSettingsKeyCount>& keyNames() {
    static const auto names = [] {
        std::array<std::string_view, kSettingsKeyCount> keys{};
        std::transform(settingsKeys().begin(), settingsKeys().end(), keys.begin(),
                       [](const SettingsKey& row) { return row.key; });
        return keys;
    }();
    return names;
}

// The row of a key as the store finds it, ignoring ASCII case.
std::optional<std::size_t> rowOf(std::string_view key) {
    // An unknown key comes back as kSettingsKeyCount, one past the last row; as nullopt it cannot
    // be used as an index by mistake.
    const std::size_t row = settingsKeyRow(key);
    if (row == kSettingsKeyCount)
        return std::nullopt;
    return row;
}

// The value as the load stores it, frame-rate snapping included, in the shortest notation that reads back as
// exactly that (whole: the writer's own text is safe to show, and a user needs all of it).
std::string readAs(const SettingsKey& row, const ConfigValueType& type, std::string_view value) {
    // A whole settings struct is needed, not just one field: the value is stored at the row's
    // offset, and snapFrameRate works on the struct.
    AVCEncoderSettings scratch{};
    auto* field = reinterpret_cast<unsigned char*>(&scratch) + row.offset;
    // Goes in as the number of elements the field has room for; after the load it bounds the loop
    // that writes the list, so a count of 3 gives "{a,b,c}" and 0 gives "{}".
    int count = row.count;
    const bool isList = row.count > 1;
    loadConfigValue(value, type, field, isList ? &count : nullptr);
    snapFrameRate(scratch);
    std::string text;
    if (!isList) {
        type.writeExact(text, field);
        return text;
    }
    text += '{';
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        type.writeExact(text, field + std::size_t(i) * type.elementSize);
    }
    text += '}';
    return text;
}

// Blanks in a section's name that the writer may have meant as padding.
std::string withoutBlanks(std::string_view name) {
    // Blanks inside the name go as well as those around it, so "a b" and "ab" come out the same.
    std::string kept;
    std::copy_if(name.begin(), name.end(), std::back_inserter(kept),
                 [](char c) { return !isConfigBlank(c); });
    return kept;
}

// Counts the lines a file's text holds up to each non-empty line the reader splits off: every LF, CR LF
// and CR ends one.
class LineCounter {
public:
    // Lines must be views into this same text and be passed in file order: the position only moves
    // forward, and the count goes on from the line before.
    explicit LineCounter(std::string_view text) : next_(text.data()) {}
    std::size_t numberOf(std::string_view line) {
        // A CR directly before an LF is passed over and the LF counts for both. In "a\r\n\r\nb"
        // the line "a" is number 1, the two LFs add one each, and "b" is number 3, although the
        // empty line between them was never handed in.
        for (; next_ < line.data(); ++next_)
            if (*next_ == '\n' || (*next_ == '\r' && !(next_ + 1 < line.data() && next_[1] == '\n')))
                ++number_;
        // The line itself holds no line break, so its bytes need no look.
        next_ = line.data() + line.size();
        return number_;
    }

private:
    const char* next_;
    std::size_t number_ = 1;
};

struct EncodingName {
    TextEncoding encoding;
    const char* name;
};

constexpr EncodingName kMarkedEncodings[] = {
    {TextEncoding::Utf8WithMark, "UTF-8"},
    {TextEncoding::Utf16LittleEndian, "UTF-16 LE"},
    {TextEncoding::Utf16BigEndian, "UTF-16 BE"},
};

// What the file's bytes are, where that is other than plain UTF-8.
std::optional<LintFinding> encodingFinding(TextEncoding encoding) {
    if (encoding == TextEncoding::NotText)
        return LintFinding{0, LintKind::NotText, {}};
    // An encoding without a row here, such as plain UTF-8, gives no finding.
    for (const EncodingName& marked : kMarkedEncodings)
        if (marked.encoding == encoding)
            return LintFinding{0, LintKind::MarkedText, {marked.name}};
    return std::nullopt;
}

class Linter {
public:
    explicit Linter(TextEncoding encoding) {
        if (std::optional<LintFinding> finding = encodingFinding(encoding))
            fileFindings_.push_back(std::move(*finding));
    }

    // To be called once per Linter: the section, the first lines and the findings carry over from
    // line to line and are not reset, and the result is moved out.
    std::vector<LintFinding> run(std::string_view text) {
        LineCounter counter(text);
        forEachNonEmptyLine(text, [&](std::string_view line) {
            visit(counter.numberOf(line), line);
            return true;
        });
        // Known only after the last line, yet placed with the file findings, which come before
        // those of single lines.
        if (firstHeader_ == 0)
            fileFindings_.push_back({0, LintKind::NoSection, {std::string(kSettingsSection)}});
        fileFindings_.insert(fileFindings_.end(), lineFindings_.begin(), lineFindings_.end());
        return std::move(fileFindings_);
    }

private:
    enum class Place { BeforeAnySection, OurSection, OtherSection };

    void add(std::size_t line, LintKind kind, std::vector<std::string> arguments) {
        lineFindings_.push_back({line, kind, std::move(arguments)});
    }

    void visit(std::size_t line, std::string_view text) {
        const ConfigLine parsed = parseConfigLine(text);
        if (parsed.kind == kSectionLine) {
            header(line, parsed.name);
        } else if (parsed.kind == kEntryLine && !parsed.name.empty()) {
            // Such a line parses as an entry whose key starts with "[", so it is tested before the
            // key is looked up; otherwise it would be treated as an unknown key. The current
            // section stays as it was, since the line opens none.
            if (const std::optional<std::string_view> name = ourHeaderAfterBlanks(text))
                add(line, LintKind::IndentedHeader, {shownText(*name)});
            else
                entry(line, parsed);
        }
    }

    static bool namesOurSection(std::string_view name) {
        return equalIgnoringCase(withoutBlanks(name), withoutBlanks(kSettingsSection));
    }

    // A header of the section that blanks before it make an entry: the name it would have without them.
    static std::optional<std::string_view> ourHeaderAfterBlanks(std::string_view text) {
        const std::size_t start = std::size_t(
            std::find_if(text.begin(), text.end(), [](char c) { return !isConfigBlank(c); }) - text.begin());
        // With no blank before it the line was already classified as it stands, and a line of
        // blanks alone would leave an empty text, which classifyConfigLine does not take.
        if (start == 0 || start == text.size() || classifyConfigLine(text.substr(start)) != kSectionLine)
            return std::nullopt;
        const std::string_view name = parseConfigLine(text.substr(start)).name;
        return namesOurSection(name) ? std::optional(name) : std::nullopt;
    }

    void header(std::size_t line, std::string_view name) {
        if (!equalIgnoringCase(name, kSettingsSection)) {
            // Entries that follow are passed over without findings. The header itself is reported
            // only when its name differs from ours in nothing but blanks and case, which suggests
            // that ours was meant; other sections are left alone.
            place_ = Place::OtherSection;
            if (namesOurSection(name))
                add(line, LintKind::OtherSection, {shownText(name), std::string(kSettingsSection)});
            return;
        }
        // A repeated header makes the section current again, so the entries under it are checked
        // like those under the first.
        place_ = Place::OurSection;
        if (firstHeader_ == 0)
            firstHeader_ = line;
        else
            add(line, LintKind::SectionAgain, {shownText(name), std::to_string(firstHeader_)});
    }

    void entry(std::size_t line, const ConfigLine& parsed) {
        const std::optional<std::size_t> row = rowOf(parsed.name);
        // Before the first header only known keys are reported. They are not noted in firstLines_,
        // so the same key inside the section later still counts as its first.
        if (place_ == Place::BeforeAnySection && row) {
            add(line, LintKind::OutsideSection, {shownText(parsed.name), std::string(kSettingsSection)});
            return;
        }
        if (place_ != Place::OurSection)
            return;
        if (!row) {
            // The search takes the key as it was read; only the message uses the form that
            // shownText gives.
            const std::optional<std::string_view> near = nearestKey(parsed.name, keyNames());
            if (near)
                add(line, LintKind::NotASettingNear, {shownText(parsed.name), std::string(*near)});
            else
                add(line, LintKind::NotASetting, {shownText(parsed.name)});
            return;
        }
        // The first entry of a key in file order, in any run of the section, is the one the load reads.
        if (firstLines_[*row] != 0) {
            add(line, LintKind::GivenAgain, {shownText(parsed.name), std::to_string(firstLines_[*row])});
            return;
        }
        // Noted before the value is looked at: even an entry with an empty value makes later ones
        // of its key repeats.
        firstLines_[*row] = line;
        value(line, settingsKeys()[*row], parsed);
    }

    void value(std::size_t line, const SettingsKey& row, const ConfigLine& parsed) {
        const ConfigValueType* type = findConfigValueType(row.type);
        if (!type)
            return;
        const bool isList = row.count > 1;
        const std::string key = shownText(parsed.name);
        if (parsed.value.empty()) {
            if (isList)
                add(line, LintKind::NoListValue, {key});
            else
                add(line, LintKind::NoValue, {key, readAs(row, *type, parsed.value)});
            return;
        }
        // At most one finding is given for a value, the first that applies: not a list, then not
        // read to its end, then too large for the field. A value both cut short and out of range
        // is therefore reported as read in part.
        const ValueReading reading = inspectConfigValue(parsed.value, *type, isList ? row.count : 0);
        if (!reading.isList)
            add(line, LintKind::NotAList, {key, shownText(parsed.value)});
        else if (!reading.takenWhole)
            add(line, LintKind::ReadInPart, {key, shownText(parsed.value), readAs(row, *type, parsed.value)});
        else if (!reading.fitsField)
            add(line, LintKind::BeyondField,
                {key, shownText(parsed.value), readAs(row, *type, parsed.value)});
    }

    Place place_ = Place::BeforeAnySection;
    // Here and in firstLines_, 0 means not seen yet, which works because line numbers start at 1.
    std::size_t firstHeader_ = 0;
    std::array<std::size_t, kSettingsKeyCount> firstLines_{};
    std::vector<LintFinding> fileFindings_;
    std::vector<LintFinding> lineFindings_;
};

} // namespace

std::vector<LintFinding> lintConfigText(std::string_view bytes) {
    const FileText file = textOfBytes(bytes);
    return Linter(file.encoding).run(file.text);
}

// A file that cannot be read gives an empty list too, so callers that need to tell the two apart
// must check the read themselves. The findings own their strings and outlive the file's bytes.
std::vector<LintFinding> lintConfigFile(const std::string& path) {
    const platform::FileContents contents = platform::readWholeFile(path);
    if (contents.result != platform::FileReadResult::Read)
        return {};
    return lintConfigText(std::string_view(contents.bytes.get(), contents.size));
}

// The placeholders are still unfilled, and a kind without a row gives an empty text.
std::string_view lintText(LintKind kind) {
    for (const LintText& text : kLintTexts)
        if (text.kind == kind)
            return text.text;
    return {};
}

std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& arguments) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Anything but a digit from 1 up wraps round or lands beyond the arguments: "%1" gives
        // index 0, while "%0", "%%" and a "%" at the end give huge values, so the "%" is copied as
        // it stands. One digit is read, so "%12" is the first argument followed by "2".
        const auto index = std::size_t(i + 1 < text.size() ? text[i + 1] - '1' : -1);
        if (text[i] == '%' && index < arguments.size()) {
            // The argument is appended without being scanned again, so a key or value from the
            // file that itself holds "%2" is shown unchanged.
            filled += arguments[index];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::string lintMessage(const LintFinding& finding) {
    return fillPlaceholders(lintText(finding.kind), finding.arguments);
}

} // namespace qv::settings
