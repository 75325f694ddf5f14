// SPDX-License-Identifier: MIT
#include "Completion.h"

#include "Commands.h"

#include "settings/SettingsKeys.h"
#include "settings/VideoTypes.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace avcconfig {

namespace {

// The options whose value is a preset name, as their help says.
constexpr std::string_view kPresetOptions[] = {"--preset", "--format"};
// How a command's synopsis names the arguments that start with a key, and what follows the key there.
struct KeyArgument {
    std::string_view name;
    const char* after;
};
// The first entry found in a synopsis decides what is printed. The search is case sensitive, so
// "key=value" does not match the "KEY" entry, and its keys come out with "=" appended, ready for a
// value.
constexpr KeyArgument kKeyArguments[] = {{"key=value", "="}, {"KEY", ""}};

void printCommands(std::FILE* out) {
    for (const auto& command : commands())
        std::fprintf(out, "%s\n", command.name);
}

// Gives null both for an unknown option and for one that takes no value. Either way the caller
// treats the word after it as an ordinary argument.
const Option* findValueOption(const Command& command, std::string_view name) {
    for (const auto& option : command.options)
        if (name == option.name)
            return option.valueName ? &option : nullptr;
    return nullptr;
}

} // namespace

int printCompletions(std::FILE* out, const std::vector<std::string>& arguments) {
    size_t position = 0;
    // The position is read into an unsigned type, so a word that starts with a minus sign or a
    // letter is a usage error.
    if (arguments.size() < 2 ||
        std::from_chars(arguments[0].data(), arguments[0].data() + arguments[0].size(), position).ec !=
            std::errc())
        return kExitUsage;
    const std::vector<std::string> words(arguments.begin() + 1, arguments.end());
    // A position equal to the number of words means that the cursor stands after the last one, on
    // a word not yet begun.
    const std::string current = position < words.size() ? words[position] : "";
    if (position <= 1) {
        printCommands(out);
        std::fputs("--help\n--version\n", out);
        return kExitOk;
    }
    const Command* command = findCommand(words[1]);
    if (!command)
        return kExitOk;
    if (std::string_view(command->name) == "help") {
        if (position == 2)
            printCommands(out);
        return kExitOk;
    }
    // "--preset=NAME" reaches the script as three words.
    const bool afterEquals = words[position - 1] == "=";
    const std::string& optionWord = afterEquals && position >= 3 ? words[position - 2] : words[position - 1];
    if (const Option* option = findValueOption(*command, optionWord)) {
        if (std::ranges::find(kPresetOptions, std::string_view(option->name)) != std::end(kPresetOptions))
            for (const auto& type : qv::settings::kVideoTypes)
                std::fprintf(out, "%.*s\n", int(type.name.size()), type.name.data());
        return kExitOk;
    }
    // What follows "=" here is the value of a key or of an unknown option, and no table lists
    // those.
    if (afterEquals || current == "=")
        return kExitOk;
    if (current.starts_with("-")) {
        for (const auto& option : command->options)
            std::fprintf(out, "%s\n", option.name);
        std::fputs("--help\n", out);
        return kExitOk;
    }
    // The keys go after the FILE that the commands taking keys name first.
    if (position < 3)
        return kExitOk;
    // Stopping at the first match keeps the keys from being printed twice for a synopsis that
    // holds both names.
    for (const auto& argument : kKeyArguments)
        if (std::string_view(command->synopsis).find(argument.name) != std::string_view::npos) {
            for (const auto& key : qv::settings::settingsKeys())
                std::fprintf(out, "%.*s%s\n", int(key.key.size()), key.key.data(), argument.after);
            break;
        }
    return kExitOk;
}

} // namespace avcconfig
