/* SPDX-License-Identifier: MIT */
#pragma once
// A command's arguments split into its declared options and the plain arguments between them.

#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace avcconfig {

struct Option {
    const char* name;        // "--preset"
    const char* valueName;   // "NAME", or null for an option without a value
    const char* description; // for the command's help
};

class CommandLine {
public:
    // Splits `arguments` by the options a command declares; a value follows its option ("--preset H264_BD")
    // or, for a long option, an "=" ("--preset=H264_BD"), and the arguments after "--" are all plain. Gives
    // an error text for an option the command does not take, an option without its value (or with one it
    // does not take), or an option given twice.
    static std::optional<std::string> parse(std::span<const Option> options,
                                            const std::vector<std::string>& arguments, CommandLine& line);

    const std::vector<std::string>& plain() const { return plain_; }
    // Checks the plain arguments against the names a command expects ("FILE"), allowing more after them
    // when `more` is set: gives "FILE is missing" or "unexpected argument \"x\"", or nothing when they fit.
    std::optional<std::string> expectPlain(std::initializer_list<const char*> names, bool more = false) const;
    bool has(const std::string& option) const { return given_.count(option) != 0; }
    // The value of an option with a value, or nothing when it was not given.
    std::optional<std::string> value(const std::string& option) const;

private:
    std::vector<std::string> plain_;
    std::map<std::string, std::string> given_; // option name to value ("" for options without one)
};

// True for the arguments that ask for help (--help, -h).
bool asksForHelp(const std::string& argument);

} // namespace avcconfig
