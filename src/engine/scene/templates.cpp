/*
 * Finds templates by path and builds each on first use. The first lookup in a folder indexes it,
 * which makes entries without building them; Find then builds from a collection member's stored
 * element or from the template's own file, and keeps either the tree or a broken mark. Scenes and
 * texts go through the same reader and BuildTree, but have no entry in the index.
 */
#include "engine/scene/templates.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace fs = std::filesystem;

// An entry with neither source nor tree stands for a file of its own, read when Find first needs
// it. Broken is never reset, so a mistake is logged once and later calls just get an empty handle.
struct Templates::Entry {
    std::optional<Element> source;  // Only for a member of a collection, and only until it is built.
    std::unique_ptr<Node> built;
    bool broken = false;
};

namespace {

fs::path TemplateDir() {
    return Runtime::Current().ContentDir() / "templates";
}

std::vector<fs::path> SortedEntries(const fs::path& dir) {
    std::error_code missing;
    // With the error code, a missing folder gives an empty list instead of an exception. Directory
    // order is unspecified, so the sort decides which of two templates with one name is indexed
    // first.
    std::vector<fs::path> entries(fs::directory_iterator(dir, missing), {});
    std::ranges::sort(entries);
    return entries;
}

std::string Join(std::string_view folder, std::string_view name) {
    return (fs::path(folder) / name).string();
}

}  // namespace

Templates::Templates()
    : reader(std::make_unique<MarkupReader>(
          MarkupReader::Options{.root = TemplateDir(), .staysOnRoot = &IsBareComponent})) {}

// Defined here because the header only declares MarkupReader and Entry, and destroying them needs
// the complete types.
Templates::~Templates() = default;

bool Templates::Exists(std::string_view path) {
    return Use<Templates>().FindEntry(path) != nullptr;
}

Handle<Node> Templates::Find(std::string_view path) {
    Templates& self = Use<Templates>();
    Entry* const entry = self.FindEntry(path);
    if (!entry || entry->broken) {
        return nullptr;
    }
    if (!entry->built) {
        try {
            // Moving the element out leaves nothing to build from a second time; the built tree or
            // the broken mark keeps later calls away from it. The local must outlive BuildTree,
            // which holds pointers into it.
            const Element source = entry->source ? std::move(*entry->source) : self.reader->Read(path);
            entry->built = BuildTree(source, fs::path(path).filename());
        } catch (const ContentError& error) {
            LogFailure("{}", error.what());
            entry->broken = true;
        }
    }
    return entry->built.get();
}

Handle<Node> Templates::Get(std::string_view path) {
    if (!Exists(path)) {
        LogFailure("There is no template called {}", path);
    }
    return Find(path);
}

std::vector<std::string> Templates::List(std::string_view folder) {
    std::vector<std::string> paths;
    for (const auto& [name, entry] : Use<Templates>().Index(folder)) {
        paths.push_back(Join(folder, name));
    }
    for (const fs::path& entry : SortedEntries(TemplateDir() / folder)) {
        if (fs::is_directory(entry)) {
            // The recursive call gets the path from the template root, so its results need no
            // further prefix.
            std::ranges::move(List(Join(folder, entry.filename().string())), std::back_inserter(paths));
        }
    }
    return paths;
}

Handle<Node> Templates::FromText(std::string_view text) {
    Templates& self = Use<Templates>();
    // The handle does not own the tree, so builtFromText keeps it for as long as the service
    // lives.
    return self.builtFromText.emplace_back(BuildTree(self.reader->Parse(text), "Root")).get();
}

std::unique_ptr<Node> Templates::BuildScene(std::string_view name) {
    // The reader's root is the templates folder, hence the step up to reach its sibling.
    return BuildTree(Use<Templates>().reader->Read(Join("../scenes", name)), std::string(name));
}

Templates::Folder& Templates::Index(std::string_view folder) {
    if (const auto known = folders.find(folder); known != folders.end()) {
        return known->second;
    }
    // Entered before any file is read, so even an empty or missing folder is looked through only
    // once.
    Folder& index = folders[std::string(folder)];
    // That folder holds the shared styles and tables.
    if (folder == "shared") {
        return index;
    }
    for (const fs::path& file : SortedEntries(TemplateDir() / folder)) {
        // Caught per file: members indexed before a mistake stay, and the next file is still read.
        try {
            if (file.extension() == ".xml") {
                IndexFile(Join(folder, file.stem().string()), index);
            }
        } catch (const ContentError& error) {
            LogFailure("{}", error.what());
        }
    }
    return index;
}

void Templates::IndexFile(const std::string& path, Folder& folder) {
    const std::string tag = reader->RootTag(path);
    if (tag == "templates") {
        for (Element& member : reader->Read(path).children) {
            const auto [entry, isNew] = folder.try_emplace(member.Require("name"));
            if (!isNew) {
                member.Fail("its folder has a template of this name already");
            }
            entry->second.source = std::move(member);
        }
    } else if (tag != "template") {
        // The empty entry tells Find to read the file. If the name is taken, the earlier entry
        // stays.
        folder.try_emplace(fs::path(path).filename());
    }
}

Templates::Entry* Templates::FindEntry(std::string_view path) {
    const size_t slash = path.rfind('/');
    Folder& folder = Index(slash == std::string_view::npos ? "" : path.substr(0, slash));
    // For "ui/toast" the slash is at 2, giving folder "ui" and key "toast". Without a slash, npos
    // + 1 wraps to 0 and the whole path is the key.
    const auto found = folder.find(path.substr(slash + 1));
    return found == folder.end() ? nullptr : &found->second;
}

void FieldTraits<TemplateRef>::Read(TemplateRef& value, const FieldSource& source) {
    // Empty text is allowed and means no template. Exists only indexes and builds nothing, so
    // templates can name each other, or themselves, without endless building.
    if (!source.text.empty() && !Templates::Exists(source.text)) {
        source.Reject("the path of a template");
    }
    value.path = source.text;
}

}  // namespace engine
