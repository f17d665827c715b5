/*
 * Answers each non-blank line of standard input with one line of JSON, or, when the options name a
 * scenario, runs that and tells the outcome by the exit status.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/scenario.h"
#include "engine/core/log.h"

namespace {

using namespace frizo;

void Converse(const Options& options) {
    drive::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        if (!drive::Arguments(line).IsEmpty()) {
            // Invalid UTF-8 in an answer is replaced, since dump would otherwise throw and end the
            // whole conversation; endl flushes, so a program waiting on a pipe gets its answer
            // before it sends the next line.
            std::cout << driver.Execute(line).dump(-1, ' ', false, drive::Json::error_handler_t::replace) << std::endl;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const Options options = ParseOptions(Program::Driver, arguments);
        if (options.help) {
            std::cout << Usage(Program::Driver);
        } else if (options.scenario.empty()) {
            Converse(options);
        } else {
            engine::SetLogThreshold(engine::LogLevel::Warning);
            // A fault comes back as a value and is described with the scenario's path; exceptions
            // go to the handler below. Both exit with failure.
            if (const std::optional<drive::ScenarioFault> fault = drive::RunScenario(options)) {
                std::cerr << drive::Describe(*fault, options.scenario.string()) << '\n';
                return EXIT_FAILURE;
            }
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "frizo-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
