/*
 * Copies the files below the job's source under their relative paths, and parses the .xml ones
 * merely to check them.
 */
#include "bake/steps.h"
#include "engine/content/xml.h"

namespace bake {

void CopyFiles(Job& job) {
    for (const Path& file : FilesBelow(job.source)) {
        const std::string bytes = ReadFile(file);
        job.Write(file.lexically_relative(job.source), bytes);
        if (file.extension() == ".xml") {
            job.Try([&] { engine::ParseXml(bytes, file.string()); });
        }
    }
}

}  // namespace bake
