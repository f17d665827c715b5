/*
 * Expands small pieces of markup and compares the result, or the error, with the expected text.
 * The fixture writes a few templates and a shared file to a temporary folder, and the reader looks
 * there for whatever a piece includes or names. Expand parses a piece and Outline turns the
 * resulting elements into one short line.
 */
#include "engine/content/markup.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

// Writes elements as tag[name=value](children), which is shorter to compare than XML.
std::string Outline(const std::vector<Element>& elements) {
    std::string text;
    for (const Element& element : elements) {
        text += (text.empty() ? "" : " ") + element.tag;
        for (const auto& [name, value] : element.attributes) {
            text += "[" + name + "=" + value + "]";
        }
        // Brackets appear only around something, so an element without text or children ends after
        // its attributes.
        const std::string inside = element.text + Outline(element.children);
        text += inside.empty() ? "" : "(" + inside + ")";
    }
    return text;
}

class MarkupTest : public testing::Test {
  protected:
    MarkupTest() {
        std::filesystem::create_directories(root / "shared");
        std::ofstream(root / "shared/common.xml") << R"(<shared>
            <table name="colours"><row c="red" n="1"/><row c="blue" n="2"/></table>
            <style name="big" size="40" font="title"/> <style name="huge" style="big" size="80"/> </shared>)";
        // The height follows from the width: w = 10 gives h = 20 and an area of 200, while an
        // include with w = 2 gives 4 and 8.
        std::ofstream(root / "box.xml") << R"(<template w="10" h="${w * 2}">
            <let area="${w * h}"/> <box area="${area}"><inner><slot/></inner></box> </template>)";
        std::ofstream(root / "framed.xml") << R"(<template><include src="box"><slot/></include></template>)";
        std::ofstream(root / "leaf.xml") << R"(<template><leaf/></template>)";
        std::ofstream(root / "nosy.xml") << "<template>\n<a v='${secret}'/></template>";
        std::ofstream(root / "endless.xml") << R"(<template><include src="endless"/></template>)";
    }
    ~MarkupTest() override { std::filesystem::remove_all(root); }

    // The root is added without a line break, so line numbers count from the start of the body,
    // and it is left out of the outline.
    std::string Expand(const std::string& body) { return Outline(reader.Parse("<r>" + body + "</r>").children); }

    std::filesystem::path root = testing::TempDir() + "markup-" + std::to_string(getpid());
    // Children tagged "stay" go to the included template's root element instead of its slot.
    MarkupReader reader{{.root = root, .staysOnRoot = [](const Element& child) { return child.tag == "stay"; }}};
};

TEST_F(MarkupTest, Expands) {
    // Some results show a rule. "3..1" counts down. A lone "-" in a list is an empty value. "10 <
    // 9" is false because numbers are not compared as text. Of two styles the later one wins, and
    // the element's own attribute beats both. What is passed to an include keeps the caller's
    // variables, so ${w} gives 7 there although the box has w = 2.
    const std::pair<std::string, std::string> cases[] = {
        {"<let a='2' b='${a * (3 + 1) - 0.5}'/><x v='${b} ${-a % 2} ${a * 50}'>n${a}</x>", "x[v=7.5 0 100](n2)"},
        {"<x v='${cos(90)} ${max(1, floor(7 / 2))}'/>", "x[v=0 3]"},
        {"<for each='i' in='3..1'><x v='${i}' if='${i} != 2'/></for>", "x[v=3] x[v=1]"},
        {"<for each='a b' in=\"p -; q 'r s';\" index='i'><x v='${i}${a}${b}'/></for>", "x[v=0p] x[v=1qr s]"},
        {"<for each='k' in='- LU RU'><if test='${k} has L or !${k}'><x v='${k}'/></if></for>", "x[v=] x[v=LU]"},
        {"<x if='10 < 9'/><y if='false'/><z if='9 <= 10 and a == a'/>", "z"},
        {"<for table='colours'><x v='${c}${n}'/></for>", "x[v=red1] x[v=blue2]"},
        {"<table name='own'><row a='1'/></table><for table='own'><x v='${a}'/></for>", "x[v=1]"},
        {"<x style='big huge' font='label'/>", "x[font=label][size=80]"},
        {"<let w='7'/><include src='box' w='2' id='b'><x v='${w}'/><stay/></include>",
         "box[area=8][id=b](inner(x[v=7]) stay)"},
        {"<include src='framed'><x/></include>", "box[area=200](inner(x))"},
        {"<include src='leaf'><x/></include>", "leaf(x)"},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(Expand(source), expected) << source;
    }
    // Read by itself, a template uses its own defaults and its slot stays empty.
    EXPECT_EQ(Outline(reader.Read("box").children), "box[area=200](inner)");
}

TEST_F(MarkupTest, ErrorsPointAtTheirLine) {
    // "text" stands for the parsed string; a mistake inside a template names that template's file
    // instead. The first two cases show how far a variable reaches: not beyond the element that
    // holds its let, and not into an included template.
    const std::pair<std::string, std::string> cases[] = {
        {"<a><let v='1'/></a>\n<x v='${v}'/>", "text:2: unknown variable"},
        {"<let secret='1'/><include src='nosy'/>", "nosy.xml:2: unknown variable"},
        {"<let v='12px'/><x v='${v + 1}'/>", "text:1: \"12px\" is not a number"},
        {"<x v='${1 / 0}'/>", "text:1: the result"},
        {"\n\n<include src='missing'/>", "text:3: there is no file"},
        {"<include src='endless'/>", "includes itself"},
        {"<for each='a b' in='1 2; 3'/>", "needs 2 values"},
        {"<x style='tiny'/>", "style \"tiny\""},
        {"\n<x></y>", "text:2:"},
    };
    for (const auto& [source, message] : cases) {
        EXPECT_THAT([&] { Expand(source); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace engine
