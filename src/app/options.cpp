/*
 * Turns the command line into Options and prints the help, both from one table. Each entry of the
 * table pairs a name with a function that checks the value and stores it, so a new option needs
 * only a new entry. ParseOptions walks the arguments, looks each one up and lets the entry apply
 * its value. Bad input ends in an OptionError whose message quotes or names what was wrong.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/parse.h"
#include "engine/text/strings.h"

namespace frizo {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 4096;
constexpr size_t kShortestCode = 2;
constexpr size_t kLongestLanguageCode = 3;
constexpr size_t kLongestSubtag = 8;

// Zero is allowed and a minus sign is not. The seed is stored unsigned, so a negative number would
// otherwise turn into a huge one.
int64_t ReadNumber(const std::string& text) {
    const std::optional<int64_t> number = engine::ParseInt64(text);
    if (!number || *number < 0) {
        throw OptionError(fmt::format("\"{}\" is not a whole number of 0 or more", text));
    }
    return *number;
}

engine::Vec2 ReadSize(const std::string& text) {
    const size_t cross = text.find('x');
    // For "720x1280" the cross is at 3, which gives "720" and "1280". A part that does not parse
    // becomes 0, as does the height when there is no cross, and the check of the smallest side
    // then refuses it.
    const int width = engine::ParseInt(text.substr(0, cross)).value_or(0);
    const int height = cross == std::string::npos ? 0 : engine::ParseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw OptionError(fmt::format("\"{}\" is not a size such as 720x1280, with sides from {} to {}", text,
                                      kSmallestSide, kLargestSide));
    }
    return {width, height};
}

// Compares characters directly because std::isalpha depends on the locale and is undefined for
// negative values of char.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiLetterOrDigit(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9');
}

// A language, then perhaps its script or country: "ko", "pt-BR", "zh_Hant".
std::string ReadLanguage(const std::string& text) {
    const auto fits = [](std::string_view part, size_t longest, bool (*allowed)(char)) {
        return part.size() >= kShortestCode && part.size() <= longest && std::ranges::all_of(part, allowed);
    };
    // "zh_Hant" is split into "zh" and "Hant", which pass with 2 of at most 3 letters and 4 of at
    // most 8 characters. "english" fails, as its first part has 7. The caller gets the text as it
    // was typed, underscore included.
    const std::vector<std::string> parts = engine::Split(engine::ReplaceAll(text, "_", "-"), '-');
    bool isTag = fits(parts.front(), kLongestLanguageCode, IsAsciiLetter);
    for (size_t i = 1; i < parts.size(); ++i) {
        isTag = isTag && fits(parts[i], kLongestSubtag, IsAsciiLetterOrDigit);
    }
    if (!isTag) {
        throw OptionError(fmt::format("\"{}\" is not a language such as ko or pt-BR", text));
    }
    return text;
}

std::string ReadGateway(const std::string& text) {
    if (!text.starts_with("https://")) {
        throw OptionError("The gateway's address must start with https://");
    }
    return text;
}

std::filesystem::path ReadFile(const std::string& text) {
    if (!std::filesystem::is_regular_file(text)) {
        throw OptionError("There is no file " + text);
    }
    return text;
}

struct Option {
    std::string_view name;
    std::string_view valueName;  // Empty for a switch.
    std::string_view help;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*apply)(Options& options, const std::string& value);
    bool driverOnly = false;

    bool IsFor(Program program) const { return !driverOnly || program == Program::Driver; }
};

using Text = const std::string&;

const std::array kOptions = {
    Option{"--data-dir", "DIR", "where the saved game is kept", [](Options& o, Text v) { o.dataDir = v; }},
    Option{"--gateway", "URL", "use this server in place of the local one",
           [](Options& o, Text v) { o.gateway = ReadGateway(v); }},
    Option{"--ca", "FILE", "trust the certificates in this file", [](Options& o, Text v) { o.caFile = ReadFile(v); }},
    Option{"--offline", "", "be a device without a network", [](Options& o, Text) { o.offline = true; }},
    Option{"--lang", "CODE", "the device's language, such as ko or pt-BR",
           [](Options& o, Text v) { o.language = ReadLanguage(v); }},
    Option{"--size", "WxH", "the screen's pixels", [](Options& o, Text v) { o.screenSize = ReadSize(v); }},
    Option{"--scene", "NAME", "open this scene in place of the splash", [](Options& o, Text v) { o.scene = v; }},
    Option{"--help", "", "show this text", [](Options& o, Text) { o.help = true; }},
    Option{"--seed", "N", "the seed of the random generator", [](Options& o, Text v) { o.seed = ReadNumber(v); }, true},
    Option{"--time", "UNIX_MS", "where the wall clock starts",
           [](Options& o, Text v) { o.startTimeMs = ReadNumber(v); }, true},
    Option{"--scenario", "FILE", "run this script and check its expectations",
           [](Options& o, Text v) { o.scenario = ReadFile(v); }, true},
};

}  // namespace

Options ParseOptions(Program program, std::span<const std::string> arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const auto option = std::ranges::find(kOptions, *argument, &Option::name);
        // The game reports a driver's option as unknown, just as its help leaves it out.
        if (option == kOptions.end() || !option->IsFor(program)) {
            throw OptionError(fmt::format("Unknown option {}; see --help", *argument));
        }
        // Steps on to the value only when the option takes one, and checks for the end before
        // anything reads it. The value is taken as it is, even if it looks like another option.
        if (!option->valueName.empty() && ++argument == arguments.end()) {
            throw OptionError(fmt::format("{} needs a {}", option->name, option->valueName));
        }
        // A switch gets its own name as the value and ignores it. When an option is repeated, the
        // last one wins.
        option->apply(options, *argument);
    }
    // Checked after the loop, so the order of the two does not matter.
    if (options.offline && !options.gateway.empty()) {
        throw OptionError("--offline and --gateway exclude each other");
    }
    return options;
}

std::string Usage(Program program) {
    std::string usage = "Options:\n";
    for (const Option& option : kOptions) {
        if (option.IsFor(program)) {
            // Name and value are joined first and then padded as one column of 18. The longest,
            // "--scenario FILE", takes 15; one of more than 18 would push its help out of line.
            usage += fmt::format("  {:<18}{}\n", fmt::format("{} {}", option.name, option.valueName), option.help);
        }
    }
    return usage;
}

}  // namespace frizo
