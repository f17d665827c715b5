/*
 * Builds a standalone SVG from a drawing and the definitions that it reaches. Copy writes an
 * element and scans its attributes and text for references; Define copies each referenced element
 * into defs, which scans that one in turn, until nothing new turns up. Definitions hold pointers
 * only, so the parsed sheets must outlive the build.
 */
#include "bake/art/svg_document.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace bake {
namespace {

using engine::Element;

// Copies a drawing into an XML document, and after it whatever it refers to.
class DocumentBuilder {
  public:
    DocumentBuilder(const Element& drawing, const Definitions& definitions) : definitions(definitions) {
        // The drawing's own ids must be known before anything is copied, or references to them
        // would pull in outside definitions.
        own.Add(drawing);
        pugi::xml_node root = document.append_child("svg");
        defs = root.append_child("defs");
        // Style sheets go in whole, whether or not the drawing uses them, so an edit to one
        // changes each document built with it.
        for (const Element* style : definitions.styles) {
            Copy(*style, defs.append_child("style"));
        }
        Copy(drawing, root);
    }

    std::string Text() const {
        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        return std::move(text).str();
    }

  private:
    void Copy(const Element& element, pugi::xml_node node) {
        for (const auto& [name, value] : element.attributes) {
            node.append_attribute(name.c_str()) = value.c_str();
            // The ending matches both "href" and "xlink:href". Values without a leading '#' are
            // not looked up.
            if (name.ends_with("href") && value.starts_with('#')) {
                Define(value.substr(1), element);
            }
            DefineUrls(value, element);
        }
        if (!element.text.empty()) {
            node.text() = element.text.c_str();
            DefineUrls(element.text, element);
        }
        for (const Element& child : element.children) {
            Copy(child, node.append_child(child.tag.c_str()));
        }
    }

    void DefineUrls(const std::string& text, const Element& user) {
        constexpr std::string_view kOpening = "url(#";
        for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
            at += kOpening.size();
            // In "url(#glow)" the id starts at 5 and the bracket is at 9, which leaves the four
            // letters "glow". The loop goes on, since one text can hold several references.
            Define(text.substr(at, text.find(')', at) - at), user);
        }
    }

    void Define(const std::string& id, const Element& user) {
        // The id is marked before its element is copied, so definitions that refer to each other
        // in a circle end here instead of recursing forever.
        if (own.byId.contains(id) || !defined.insert(id).second) {
            return;
        }
        const auto found = definitions.byId.find(id);
        if (found == definitions.byId.end()) {
            user.Fail(fmt::format("nothing has the id \"{}\"", id));
        }
        Copy(*found->second, defs.append_child(found->second->tag.c_str()));
    }

    const Definitions& definitions;
    Definitions own;
    std::set<std::string> defined;
    pugi::xml_document document;
    pugi::xml_node defs;
};

void AddTree(const Element& element, Definitions& definitions) {
    if (const std::string* id = element.Find("id")) {
        // Assigning replaces an earlier element with the same id, unlike the merge used for
        // symbols.
        definitions.byId[*id] = &element;
    }
    if (element.tag == "style") {
        definitions.styles.push_back(&element);
    }
    for (const Element& child : element.children) {
        AddTree(child, definitions);
    }
}

}  // namespace

void Definitions::Add(const Element& parent) {
    for (const Element& child : parent.children) {
        if (child.tag != "symbol") {
            AddTree(child, *this);
            continue;
        }
        // A sprite may share its name with the shape that it shows, so it hides nothing.
        Definitions symbol;
        AddTree(child, symbol);
        // Merging adds only ids that are still free. The symbol's style sheets are left out: they
        // reach its own sprite as part of the drawing and do not affect others.
        byId.merge(symbol.byId);
    }
}

std::string SelfContainedSvg(const Element& drawing, const Definitions& definitions) {
    return DocumentBuilder(drawing, definitions).Text();
}

}  // namespace bake
