/*
 * Expands parsed content files into finished elements. A MarkupReader hands its requests to a
 * Library, which loads the shared tables and styles once, keeps parsed files unexpanded and walks
 * their trees. Expand picks the treatment of a child by its tag and appends the results to a list
 * that the caller passes down. Names are looked up through a chain of Scope objects that ends at
 * the shared one, so a scope must outlive those made from it. Mistakes in expressions come out as
 * ContentError with the element's position.
 */
#include "engine/content/markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/content/expression.h"
#include "engine/content/xml.h"

namespace engine {
namespace {

// Ends endless recursion: neither includes nor styles look for a cycle, they just fail beyond this
// depth.
constexpr int kMaxNesting = 40;

using Elements = std::vector<Element>;
using ElementsByName = std::map<std::string, Element, std::less<>>;

// The children of an <include>, on their way into its template.
struct Slot {
    Elements children;
    bool filled = false;
};

// The variables and tables that an element can see.
struct Scope {
    const Scope* outer = nullptr;
    Slot* slot = nullptr;
    int includeDepth = 0;
    Element variables;
    ElementsByName tables;

    // Variables and tables of the new scope start empty and hide outer ones of the same name. The
    // slot is passed on, so a slot element also works deeper inside its template.
    Scope Inner() const { return {.outer = this, .slot = slot, .includeDepth = includeDepth}; }

    const std::string* Variable(std::string_view name) const {
        const std::string* value = variables.Find(name);
        return value || !outer ? value : outer->Variable(name);
    }

    const Element* Table(std::string_view name) const {
        if (const auto found = tables.find(name); found != tables.end()) {
            return &found->second;
        }
        return outer ? outer->Table(name) : nullptr;
    }
};

// Runs `evaluate` and points its errors at the element.
template <class Function>
auto At(const Element& element, Function evaluate) {
    try {
        return evaluate();
    } catch (const markup::ExpressionError& error) {
        element.Fail(error.what());
    }
}

std::string Value(const Element& source, const std::string& text, const Scope& scope) {
    if (text.find('$') == text.npos) {
        return text;
    }
    return At(source, [&] { return markup::Substitute(text, [&](auto name) { return scope.Variable(name); }); });
}

bool Holds(const Element& source, const std::string& condition, const Scope& scope) {
    return At(source, [&] { return markup::Holds(Value(source, condition, scope)); });
}

// The element without its children, with the variables worked in.
Element Head(const Element& source, const Scope& scope) {
    Element head{.tag = source.tag, .text = Value(source, source.text, scope), .where = source.where};
    for (const auto& [name, value] : source.attributes) {
        if (name != "if") {
            head.attributes.push_back({name, Value(source, value, scope)});
        }
    }
    return head;
}

// Each value is worked out after the ones before it are set, so with a="1" b="${a * 2}" the second
// sees the new a and becomes 2.
void Define(const Element& let, Scope& scope) {
    for (const auto& [name, value] : let.attributes) {
        if (name != "if") {
            scope.variables.Set(name, Value(let, value, scope));
        }
    }
}

void Append(Elements& to, Elements from) {
    std::ranges::move(from, std::back_inserter(to));
}

// Tells a table of values from a layout widget with the same tag.
bool IsDataTable(const Element& element) {
    return element.tag == "table" && !element.children.empty() && element.children.front().tag == "row";
}

// One element for each round of the loop, whose attributes are that round's variables.
Elements Rounds(const Element& loop, const Scope& scope) {
    if (const std::string* name = loop.Find("table")) {
        const Element* table = scope.Table(*name);
        if (!table) {
            loop.Fail(fmt::format("unknown table \"{}\"", *name));
        }
        // Returns a copy, because ExpandLoop moves the rounds into its scopes and the table must
        // still serve other loops.
        return table->children;
    }
    const std::vector<std::string> names = markup::Words(loop.Require("each"));
    Elements rounds;
    for (const auto& row : At(loop, [&] { return markup::LoopRows(loop.Require("in"), names.size()); })) {
        Element& round = rounds.emplace_back();
        for (size_t i = 0; i < names.size(); ++i) {
            round.Set(names[i], row[i]);
        }
    }
    return rounds;
}

}  // namespace

// Keeps the parsed files and what they share, and expands elements against them.
class MarkupReader::Library {
  public:
    explicit Library(Options options) : options(std::move(options)) {}

    std::filesystem::path FileOf(std::string_view path) const {
        return options.root / (std::string(path) + options.extension);
    }

    // Caches the parsed file, so later changes on disk are not seen. References into a std::map
    // stay valid when entries are added, and callers rely on this: they hold one file's root while
    // its includes load others. A file that fails to parse is not stored.
    const Element& Source(std::string_view path) {
        if (const auto found = sources.find(path); found != sources.end()) {
            return found->second;
        }
        const std::string file = FileOf(path).string();
        std::ifstream stream(file, std::ios::binary);
        if (!stream) {
            throw ContentError(fmt::format("{}:1: cannot read the file", file));
        }
        std::ostringstream text;
        text << stream.rdbuf();
        return sources.emplace(path, ParseXml(text.view(), file)).first->second;
    }

    Element ExpandRoot(const Element& source) {
        LoadShared();
        Scope scope = shared.Inner();
        if (source.tag != "template") {
            return ExpandPlain(source, scope);
        }
        Define(source, scope);
        Element root{.tag = source.tag, .attributes = scope.variables.attributes, .where = source.where};
        ExpandChildren(source, scope, root.children);
        return root;
    }

  private:
    void ExpandChildren(const Element& parent, Scope& scope, Elements& out) {
        for (const Element& child : parent.children) {
            Expand(child, scope, out);
        }
    }

    Elements ChildrenOf(const Element& parent, const Scope& outer) {
        Scope scope = outer.Inner();
        Elements children;
        ExpandChildren(parent, scope, children);
        return children;
    }

    void Expand(const Element& source, Scope& scope, Elements& out) {
        // Decided before anything else in the element is worked out, so an include that is
        // switched off does not load its file, and a template can end its own recursion this way.
        if (const std::string* condition = source.Find("if"); condition && !Holds(source, *condition, scope)) {
            return;
        }
        if (source.tag == "let") {
            Define(source, scope);
        } else if (source.tag == "if") {
            if (Holds(source, source.Require("test"), scope)) {
                // Passes on the same scope, so a variable defined inside the "if" element is still
                // seen by the siblings after it.
                ExpandChildren(source, scope, out);
            }
        } else if (source.tag == "for") {
            ExpandLoop(source, scope, out);
        } else if (source.tag == "include") {
            Append(out, ExpandInclude(source, scope));
        } else if (source.tag == "slot") {
            if (scope.slot) {
                // Copied and not moved, since a template may have more than one slot and each gets
                // the children.
                Append(out, scope.slot->children);
                scope.slot->filled = true;
            }
        } else if (Element element = ExpandPlain(source, scope); IsDataTable(element)) {
            const std::string name = element.Require("name");
            scope.tables[name] = std::move(element);
        } else {
            out.push_back(std::move(element));
        }
    }

    Element ExpandPlain(const Element& source, const Scope& scope) {
        Element element = Head(source, scope);
        // A style keeps its own "style" attribute until ApplyStyles follows it, because while
        // styles load, the one it names may still be absent. In a row, "style" is just a variable
        // name.
        if (element.tag != "style" && element.tag != "row") {
            ApplyStyles(element);
        }
        element.children = ChildrenOf(source, scope);
        return element;
    }

    void ExpandLoop(const Element& source, const Scope& outer, Elements& out) {
        const Element loop = Head(source, outer);
        loop.AllowOnly({"each", "in", "table", "index"});
        int index = 0;
        for (Element& round : Rounds(loop, outer)) {
            // Variables defined in one round are gone in the next. The counter starts at 0 and
            // replaces a loop variable of the same name.
            Scope scope = outer.Inner();
            scope.variables = std::move(round);
            if (const std::string* counter = loop.Find("index")) {
                scope.variables.Set(*counter, std::to_string(index++));
            }
            ExpandChildren(source, scope, out);
        }
    }

    // The include's attributes and children are worked out in the includer's scope, but the
    // template's content in a new scope directly below the shared one. A template therefore sees
    // its parameters and none of the includer's variables.
    Elements ExpandInclude(const Element& source, const Scope& outer) {
        Element include = Head(source, outer);
        const Element& definition = TemplateOf(include, outer);
        if (definition.tag == "node") {
            return {ExpandPlain(definition, Scope{.outer = &shared, .includeDepth = outer.includeDepth + 1})};
        }
        // Styles are worked in before the parameters are read, so a style can supply a parameter.
        // A template with a parameter called "style" gets the list of names itself instead.
        if (!definition.Find("style")) {
            ApplyStyles(include);
        }
        Slot slot;
        Elements forRoot;
        for (Element& child : ChildrenOf(source, outer)) {
            const bool stays = options.staysOnRoot && options.staysOnRoot(child);
            (stays ? forRoot : slot.children).push_back(std::move(child));
        }
        Scope scope{.outer = &shared, .slot = &slot, .includeDepth = outer.includeDepth + 1};
        for (const auto& [name, fallback] : definition.attributes) {
            const std::string* given = include.Find(name);
            // Parameters are set in their written order, and a default may use earlier ones: with
            // w="10" h="${w * 2}" and a given w of 30, h becomes 60.
            scope.variables.Set(name, given ? *given : Value(definition, fallback, scope));
        }
        Elements included;
        ExpandChildren(definition, scope, included);
        if (included.empty()) {
            return included;
        }
        Element& first = included.front();
        for (const auto& [name, value] : include.attributes) {
            if (name != "src" && !definition.Find(name)) {
                first.Set(name, value);
            }
        }
        Append(first.children, std::move(forRoot));
        // The flag is set when a slot is reached during expansion, so a slot inside a condition
        // that does not hold leaves the children to the first element.
        if (!slot.filled) {
            Append(first.children, std::move(slot.children));
        }
        return included;
    }

    const Element& TemplateOf(const Element& include, const Scope& scope) {
        const std::string& path = include.Require("src");
        // Checked here and not left to Source, so that the error points at the include.
        if (!sources.contains(path) && !std::filesystem::exists(FileOf(path))) {
            include.Fail(fmt::format("there is no file \"{}\" to include", path));
        }
        if (scope.includeDepth > kMaxNesting) {
            include.Fail(fmt::format("\"{}\" includes itself without end", path));
        }
        const Element& definition = Source(path);
        if (definition.tag != "template" && definition.tag != "node") {
            include.Fail(fmt::format("the root of \"{}\" is not a <template>", path));
        }
        return definition;
    }

    // The element's own attributes win, then those of the style named last.
    void ApplyStyles(Element& element, int depth = 0) const {
        const std::string* list = options.namedStyles ? element.Find("style") : nullptr;
        if (!list) {
            return;
        }
        // The words are copied out first, as the next line destroys the attribute that `list`
        // points to.
        const std::vector<std::string> names = markup::Words(*list);
        std::erase_if(element.attributes, [](const auto& attribute) { return attribute.name == "style"; });
        // Goes from the last name to the first and fills in only what is missing. For "title
        // shadow", where both give a colour, shadow's is set first and title's is skipped. Nested
        // styles follow the same rule, worked into a copy so that the stored style stays as it
        // was.
        for (auto name = names.rbegin(); name != names.rend(); ++name) {
            if (!styles.contains(*name) || depth > kMaxNesting) {
                element.Fail(fmt::format("unknown or circular style \"{}\"", *name));
            }
            Element style = styles.at(*name);
            ApplyStyles(style, depth + 1);
            for (const auto& [key, value] : style.attributes) {
                if (key != "name" && !element.Find(key)) {
                    element.Set(key, value);
                }
            }
        }
    }

    void LoadShared() {
        if (sharedLoaded) {
            return;
        }
        // The flag is set only at the end, so after an error the next call starts again. Without
        // the clearing, tables and styles from the failed try would be reported as duplicates.
        styles.clear();
        shared.tables.clear();
        const std::set<std::string> paths = SharedPaths();
        // All tables come before the first style, so a style can use the tables of every shared
        // file. While tables load, a file can also use those of files sorted before it.
        for (const std::string& path : paths) {
            LoadTables(Source(path));
        }
        if (options.namedStyles) {
            for (const std::string& path : paths) {
                LoadStyles(Source(path));
            }
        }
        sharedLoaded = true;
    }

    std::set<std::string> SharedPaths() {
        std::set<std::string> paths;
        std::error_code noFolder;
        // With the error code, a missing folder gives an empty loop and not an exception.
        // Templates in the folder are left out here but can still be included.
        for (const auto& entry : std::filesystem::directory_iterator(options.root / "shared", noFolder)) {
            const std::string path = "shared/" + entry.path().stem().string();
            if (entry.path().extension() == options.extension && Source(path).tag != "template") {
                paths.insert(path);
            }
        }
        return paths;
    }

    void LoadTables(const Element& root) {
        Scope scope = shared.Inner();
        Elements unused;
        for (const Element& child : root.children) {
            if (child.tag == "let" || child.tag == "table") {
                Expand(child, scope, unused);
            }
        }
        // merge leaves behind the entries whose names are already taken, so what remains in
        // scope.tables was also defined by an earlier file. The file's own variables stay in this
        // local scope and are not shared.
        shared.tables.merge(scope.tables);
        for (const auto& [name, repeated] : scope.tables) {
            repeated.Fail(fmt::format("the table \"{}\" is defined twice", name));
        }
    }

    void LoadStyles(const Element& root) {
        for (const Element& child : ChildrenOf(root, shared)) {
            if (child.tag == "style" && !styles.emplace(child.Require("name"), child).second) {
                child.Fail(fmt::format("the style \"{}\" is defined twice", child.Require("name")));
            }
        }
    }

    Options options;
    ElementsByName sources;
    ElementsByName styles;
    Scope shared;
    bool sharedLoaded = false;
};

MarkupReader::MarkupReader(Options options) : library(std::make_unique<Library>(std::move(options))) {}

// Defined here because unique_ptr needs the complete Library to delete it, and the header only
// declares that class.
MarkupReader::~MarkupReader() = default;

bool MarkupReader::Exists(std::string_view path) const {
    return std::filesystem::is_regular_file(library->FileOf(path));
}

std::string MarkupReader::RootTag(std::string_view path) {
    return library->Source(path).tag;
}

Element MarkupReader::Read(std::string_view path) {
    return library->ExpandRoot(library->Source(path));
}

Element MarkupReader::Parse(std::string_view text, std::string_view name) {
    return library->ExpandRoot(ParseXml(text, name));
}

}  // namespace engine
