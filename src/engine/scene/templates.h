#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/field_traits.h"

namespace engine {

class MarkupReader;

// The object templates of content/templates, each built on first use and then copied with Instantiate.
//
// "ui/toast" is the file ui/toast.xml, or the child named "toast" of any file in the folder ui whose root is
// <templates>. A file whose root is <template> is only there to be included.
class Templates : public Service {
  public:
    Templates();
    ~Templates() override;

    static bool Exists(std::string_view path);
    // Empty when there is no such template. One with a mistake in it is a failure, and empty too.
    static Handle<Node> Find(std::string_view path);
    // The same, but a missing one is a failure.
    static Handle<Node> Get(std::string_view path);
    // The paths of all templates in the folder and below it.
    static std::vector<std::string> List(std::string_view folder = {});
    // Builds a template from a text, for tests and tools. Throws ContentError.
    static Handle<Node> FromText(std::string_view text);
    // The tree of content/scenes/<name>.xml. Throws ContentError.
    static std::unique_ptr<Node> BuildScene(std::string_view name);

  private:
    struct Entry;
    using Folder = std::map<std::string, Entry, std::less<>>;

    Folder& Index(std::string_view folder);
    void IndexFile(const std::string& path, Folder& folder);
    Entry* FindEntry(std::string_view path);

    std::unique_ptr<MarkupReader> reader;
    std::map<std::string, Folder, std::less<>> folders;
    std::vector<std::unique_ptr<Node>> builtFromText;
};

// A field that names a template. That it exists is checked when the field is read.
struct TemplateRef {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    Handle<Node> Get() const { return Templates::Get(path); }
};

ENGINE_DECLARE_FIELD_TYPE(TemplateRef);

}  // namespace engine
