#include <fmt/format.h>

#include <sstream>

#include "bake/steps.h"

namespace bake {

void BakeFonts(Job& job) {
    std::string list;
    for (const Line& line : ReadLines(job.source)) {
        std::string name;
        Path original;
        std::istringstream(line.text) >> name >> original;
        if (!std::filesystem::is_regular_file(original)) {
            line.Fail(fmt::format("the font \"{}\" is not installed", original.string()));
        }
        const std::string file = name + original.extension().string();
        job.Link(file, original);
        list += fmt::format("{}\t{}\n", name, file);
    }
    job.Write("fonts.txt", list);
}

}  // namespace bake
