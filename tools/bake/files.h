#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

// A line of a plain-text source, without the white space around it.
struct Line {
    std::string text;
    std::string where;  // "file:line"

    // Throws a ContentError that points at this line.
    [[noreturn]] void Fail(std::string_view message) const;
};

std::string ReadFile(const Path& file);
// The lines that are neither empty nor start with '#'.
std::vector<Line> ReadLines(const Path& file);
// Writes beside the file and renames, so that no reader ever sees half of it.
void WriteFile(const Path& file, std::string_view bytes);
// The files at any depth below the folder, sorted, without hidden ones. Empty when there is no such folder.
std::vector<Path> FilesBelow(const Path& folder);

std::string_view Trim(std::string_view text);
// A short name for these bytes.
std::string Digest(std::string_view bytes);

}  // namespace bake
