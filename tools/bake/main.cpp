/*
 * Chooses between a preview of sheets and a full bake by the shape of the arguments. Both report
 * through a list of messages, which main prints to the standard error stream, with exit code 1 if
 * there are any.
 */
#include <fmt/format.h>

#include "bake/art/preview.h"
#include "bake/bake.h"

namespace {

constexpr std::string_view kUsage =
    "usage: frizo-bake SOURCE_DIR OUT_DIR\n"
    "       frizo-bake --sheet SHEET.svg... [--only PART_OF_NAME] OUT.png";

void Preview(const std::vector<std::string>& arguments) {
    std::vector<bake::Path> sheets;
    std::string only;
    // Starts behind "--sheet" and stops before the last argument, which is the output: of "--sheet
    // a.svg b.svg out.png", only 1 and 2 are visited.
    for (size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--only") {
            only = arguments[++i];
        } else {
            sheets.push_back(arguments[i]);
        }
    }
    bake::WritePreview(sheets, only, arguments.back());
}

// The try block spans the whole function, so an exception from either mode becomes one message.
std::vector<std::string> Run(const std::vector<std::string>& arguments) try {
    if (arguments.size() > 2 && arguments.front() == "--sheet" && arguments.back().ends_with(".png")) {
        Preview(arguments);
        return {};
    }
    if (arguments.size() == 2 && std::filesystem::is_directory(arguments[0])) {
        return bake::Bake(arguments[0], arguments[1]);
    }
    return {std::string(kUsage)};
} catch (const std::exception& error) {
    return {error.what()};
}

}  // namespace

int main(int argc, char** argv) {
    // Leaves out the program's own name, so the first argument has index 0.
    const std::vector<std::string> errors = Run({argv + 1, argv + argc});
    for (const std::string& error : errors) {
        fmt::print(stderr, "{}\n", error);
    }
    return errors.empty() ? 0 : 1;
}
