// SPDX-License-Identifier: MIT
#include "CommandLine.h"

namespace avcconfig {

namespace {

// Sorts a command's arguments into named options and plain arguments by the options the command
// declares. parse walks them once, looking up each option here by its exact name, and fills the
// given_ map and the plain_ list. value and expectPlain then read those, so parse has to succeed
// first. Failures come back as text, and nullopt means no error.
const Option* findOption(std::span<const Option> options, const std::string& name) {
    for (const auto& option : options)
        if (name == option.name)
            return &option;
    return nullptr;
}

} // namespace

std::optional<std::string> CommandLine::parse(std::span<const Option> options,
                                              const std::vector<std::string>& arguments, CommandLine& line) {
    // Clears what an earlier parse left. After an error, line keeps the arguments read before it.
    line = CommandLine();
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" names standard input or output and negative numbers are values, not options.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-' ||
            (argument[1] >= '0' && argument[1] <= '9')) {
            line.plain_.push_back(argument);
            continue;
        }
        // As in git: "--" ends the options, so that a FILE named "--raw" can still be given.
        if (argument == "--") {
            // Only the first "--" is dropped; a second one is a plain argument.
            optionsEnded = true;
            continue;
        }
        // A long option may carry its value after "=" ("--preset=H264_BD").
        const size_t equals = argument.rfind("--", 0) == 0 ? argument.find('=') : std::string::npos;
        // Without an "=" the count is npos and the name is the whole argument. A short option
        // never splits, so "-o=x" is looked up as "-o=x".
        const std::string name = argument.substr(0, equals);
        const Option* option = findOption(options, name);
        if (!option)
            return "unknown option " + name;
        if (line.has(name))
            return name + " is given twice";
        if (option->valueName == nullptr) {
            if (equals != std::string::npos)
                return name + " takes no value";
            line.given_[name] = "";
            continue;
        }
        if (equals != std::string::npos) {
            line.given_[name] = argument.substr(equals + 1);
            continue;
        }
        if (i + 1 >= arguments.size())
            return name + " " + option->valueName + ": the " + option->valueName + " is missing";
        // Takes the next argument whatever it looks like and steps over it, so "-o -" gives "-".
        line.given_[name] = arguments[++i];
    }
    return std::nullopt;
}

std::optional<std::string> CommandLine::value(const std::string& option) const {
    const auto found = given_.find(option);
    if (found == given_.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> CommandLine::expectPlain(std::initializer_list<const char*> names,
                                                    bool more) const {
    // With names FILE and KEY and one plain argument, index 1 gives "KEY is missing"; the size
    // test keeps the index in range.
    if (plain_.size() < names.size())
        return std::string(names.begin()[plain_.size()]) + " is missing";
    if (!more && plain_.size() > names.size())
        return "unexpected argument \"" + plain_[names.size()] + "\"";
    return std::nullopt;
}

bool asksForHelp(const std::string& argument) {
    return argument == "--help" || argument == "-h";
}

} // namespace avcconfig
