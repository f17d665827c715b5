#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A mistake in a content file. The message starts with the file and line.
class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One element of a content file, after its includes, loops, variables and styles have been worked in.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;   // The character data directly inside it.
    std::string where;  // "file:line" of its source.

    // The attribute's value, or null when it is absent.
    const std::string* Find(std::string_view name) const;
    // The attribute's value; a ContentError when it is absent.
    const std::string& Require(std::string_view name) const;
    // Adds the attribute or replaces its value.
    void Set(std::string_view name, std::string value);
    // Throws a ContentError for the first attribute that is not one of these.
    void AllowOnly(std::initializer_list<std::string_view> names) const;
    // Throws a ContentError that points at this element.
    [[noreturn]] void Fail(std::string_view message) const;
};

// Reads the XML dialect that scenes, templates, clips and art sheets share. See docs/content.md.
//
//   ${name}, ${i * 76 - 38}      a variable, or arithmetic (+ - * / % and brackets) on numeric ones, in any attribute
//   <let a="1" b="${a * 2}"/>    defines variables for the following siblings
//   <for each="i" in="1..3">     repeats its children; `in` is a range, or words: in="RED BLUE"
//   <for each="a b" in="x 1; y 2">   several variables, a row for each round
//   <for table="colours">        the rows of a shared <table name="colours"><row a="x" b="1"/>...</table>
//   if="${a}", if="${i} < 3"     on any element: dropped when empty, "false" or "0"; == != < <= > >= compare.
//                                <if test="..."> does the same for all of its children
//   style="title shadow"         adds the attributes of these shared <style name="title" .../>; its own ones win
//   <include src="ui/button" colour="green" name="Play" pos="0 -200">children</include>
//                                stands for the children of that file's root <template colour="blue">, whose attributes
//                                are the parameters with their defaults. An attribute of the include that is no
//                                parameter is set on the first included element. The include's children replace the
//                                <slot/>; those for which `staysOnRoot` holds, and all of them when there is no slot,
//                                are appended to the first included element.
//
// Shared tables and styles are the children of the roots of the files in the folder "shared" below the root.
class MarkupReader {
  public:
    struct Options {
        std::filesystem::path root;  // Paths and `src` are relative to this folder and have no extension.
        std::string extension = ".xml";
        bool namedStyles = true;  // Off for SVG, where `style` means something else.
        bool (*staysOnRoot)(const Element& child) = nullptr;
    };

    explicit MarkupReader(Options options);
    ~MarkupReader();

    bool Exists(std::string_view path) const;
    // The tag of the file's root element, without expanding the file.
    std::string RootTag(std::string_view path);
    // The file's root element, expanded. A root <template> is expanded with its defaults. Throws ContentError.
    Element Read(std::string_view path);
    // The same for a text that is in no file.
    Element Parse(std::string_view text, std::string_view name = "text");

  private:
    class Library;
    std::unique_ptr<Library> library;
};

}  // namespace engine
