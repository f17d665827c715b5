/*
 * Runs the whole bake on tiny source trees and checks both the files it writes and the mistakes it
 * reports. A test puts its sources below a temporary folder, calls Run, and reads the results from
 * the out folder; an empty list from Run means that nothing was refused. Some tests then change a
 * source or a result and run again on the same folders, so a later run meets what the earlier one
 * left there.
 */
#include "bake/bake.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "bake/art/image.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class BakeTest : public testing::Test {
  protected:
    // The paths declared below are already set when this body runs, because members are
    // initialised before it.
    BakeTest() { Put("fonts.txt", ""); }
    ~BakeTest() override { std::filesystem::remove_all(root); }

    void Put(const Path& name, std::string_view text) { WriteFile(source / name, text); }
    std::vector<std::string> Run() { return Bake(source, out); }

    // The left channel of a baked sound.
    std::vector<int16_t> Samples(const std::string& path) {
        // A plain WAV header takes 44 bytes, and a stereo frame of two 16-bit samples takes 4, so
        // steps of one frame from there stay on the left channel.
        constexpr size_t kHeader = 44;
        constexpr size_t kFrame = 4;
        const std::string bytes = ReadFile(out / "sounds" / (path + ".wav"));
        std::vector<int16_t> samples;
        for (size_t at = kHeader; at < bytes.size(); at += kFrame) {
            std::memcpy(&samples.emplace_back(), &bytes[at], sizeof(int16_t));
        }
        return samples;
    }

    // The process id keeps test processes that run side by side out of each other's folder. Tests
    // within one process share the path, so the destructor has to clear it. The two paths below
    // are built from this one and must stay after it.
    Path root = testing::TempDir() + "bake-" + std::to_string(getpid());
    Path source = root / "source";
    Path out = root / "out";
};

TEST_F(BakeTest, DrawsSpritesWithSharedDefinitionsAndFollowsTheirChanges) {
    const auto palette = [](const std::string& colour) {
        return "<svg><defs><rect id='half' x='-2' width='2' height='3' fill='" + colour + "'/></defs></svg>";
    };
    Put("art/shared/palette.svg", palette("#f00"));
    Put("art/ui/a.svg",
        "<svg><symbol id='tile' viewBox='-2 0 4 3' data-slice='1 0 1.5 0'><use href='#half'/></symbol></svg>");
    ASSERT_THAT(Run(), IsEmpty());
    // The symbol's 4 by 3 units become 8 by 6 pixels, placed at (2, 2). Its red half therefore
    // covers columns 2 to 5 of the page and its clear half columns 6 to 9.
    EXPECT_EQ(ReadFile(out / "atlases/sprites.txt"), "tile\tui_0.png\t2\t2\t8\t6\t4\t3\t1\t0\t1.5\t0\n");
    const Image page = Image::LoadPng(out / "atlases/ui_0.png");
    EXPECT_THAT(page.At(0, 0), testing::FieldsAre(255, 0, 0, 255)) << "the edge is repeated into the padding";
    // Column 6 is the first clear one. It keeps the red with no alpha, so that smoothing across
    // the edge does not mix in another colour.
    EXPECT_THAT(page.At(6, 4), testing::FieldsAre(255, 0, 0, 0)) << "the colour bleeds into the clear half";
    const Image small = Image::LoadPng(out / "atlases/ui_0.half.png");
    EXPECT_EQ(small.width * 2, page.width);
    // Pixel (3, 2) of the half-sized page stands for columns 6 and 7 and rows 4 and 5 of the full
    // one, again in the clear half.
    EXPECT_THAT(small.At(3, 2), testing::FieldsAre(255, 0, 0, 0));

    // Only the shared file changes, so the second run has to redraw a.svg on account of what it
    // refers to.
    Put("art/shared/palette.svg", palette("#0000ff"));
    ASSERT_THAT(Run(), IsEmpty());
    EXPECT_THAT(Image::LoadPng(out / "atlases/ui_0.png").At(3, 3), testing::FieldsAre(0, 0, 255, 255));
}

TEST_F(BakeTest, RemovesStaleResultsAndRestoresLostOnes) {
    Put("templates/ui/old.xml", "<node/>");
    Put("templates/ui/kept.xml", "<node/>");
    ASSERT_THAT(Run(), IsEmpty());
    std::filesystem::remove(source / "templates/ui/old.xml");
    ASSERT_THAT(Run(), IsEmpty());
    // No source changes before the third run; the lost result alone must be enough to have it
    // written again.
    std::filesystem::remove(out / "templates/ui/kept.xml");
    ASSERT_THAT(Run(), IsEmpty());
    EXPECT_THAT(FilesBelow(out / "templates"), ElementsAre(out / "templates/ui/kept.xml"));
}

TEST_F(BakeTest, NumbersTextsAndFillsInEnglish) {
    // A line is split at its first " = ", so the text of Free keeps the second one, and its
    // written \n becomes a line break. Free has no number and gets 1001, after the fixed 1000,
    // which puts it second although it stands first here.
    Put("texts/EN/InGame/a.txt", "# A note\nFree = a = b\\nc\n1000 Fixed = Hello\n");
    Put("texts/KR/InGame/a.txt", "Fixed = 안녕\n");
    ASSERT_THAT(Run(), IsEmpty());
    const auto rows = nlohmann::json::parse(ReadFile(out / "texts/InGame.json"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["Key"], "Fixed");
    EXPECT_EQ(rows[0]["KR"], "안녕");
    EXPECT_EQ(rows[1]["Index"], 1001);
    EXPECT_EQ(rows[1]["KR"], "a = b\nc");
}

TEST_F(BakeTest, RefusesTranslationsThatLoseAPlaceOrColourAndListsMissingOnes) {
    Put("texts/EN/OutGame/a.txt", "Gift = Get {0} [ffcc00]gold[-]!\nDate = {1}/{2}/{0}\nPlain = Hi\n");
    Put("texts/DE/OutGame/a.txt", "Gift = Hol dir {0} [ffcc00]Gold[-]!\nDate = {2}.{1}.{0}\nPlain = Hallo\n");
    Put("texts/FR/OutGame/a.txt", "Gift = Gagne {1} [ffcc00]or!\nDate = {2}/{1}/{0}\n");
    Put("texts/FR/glossary.txt", "# or = gold\n");
    Put("texts/RU/glossary.txt", "# золото = gold\nnot a comment\n");
    EXPECT_THAT(Run(), ElementsAre(HasSubstr("FR/OutGame/a.txt:1"), HasSubstr("RU/glossary.txt:2")));
    // This text replaces the whole file, so French now lacks Date as well as Plain.
    Put("texts/FR/OutGame/a.txt", "Gift = Gagne {0} [ffcc00]or[-] !\n");
    Put("texts/RU/glossary.txt", "# золото = gold\n");
    ASSERT_THAT(Run(), IsEmpty());
    const std::string missing = ReadFile(out / "texts/missing.txt");
    EXPECT_THAT(missing, HasSubstr("FR\tOutGame/Date"));
    EXPECT_THAT(missing, HasSubstr("FR\tOutGame/Plain"));
    EXPECT_THAT(missing, Not(HasSubstr("DE\t")));
}

TEST_F(BakeTest, EffectsAreInTuneAndFreeOfClicksAndLoopsHaveNoSeam) {
    // A2 is 110 Hz, and twelve semitones up double it to 220. One bar of four beats at tempo 120
    // lasts 2 seconds.
    Put("sounds/G/a.txt",
        "sound tone room=0\n bass len=1 gain=50: A2\n"
        "sound high like=G/tone transpose=12\n"
        "music loop tempo=120 bars=1\n chords: Am\n pad: . 1+3+5\n");
    ASSERT_THAT(Run(), IsEmpty());
    constexpr size_t kSecond = 44100;
    for (const auto& [path, hertz] : {std::pair("G/tone", 110), std::pair("G/high", 220)}) {
        const std::vector<int16_t> samples = Samples(path);
        int cycles = 0;
        // Each step from below zero to zero or above starts a new cycle, so the count over the
        // first second is the frequency in hertz.
        for (size_t i = 1; i < kSecond; ++i) {
            cycles += samples.at(i - 1) < 0 && samples[i] >= 0;
        }
        EXPECT_NEAR(cycles, hertz, 1);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        // A gain of 50 allows half of the full range: 32767 / 2 + 1 = 16384.
        EXPECT_LE(std::ranges::max(samples), INT16_MAX / 2 + 1);
    }
    const std::vector<int16_t> loop = Samples("G/loop");
    EXPECT_EQ(loop.size(), 2 * kSecond);
    EXPECT_GT(*std::max_element(loop.begin(), loop.begin() + kSecond / 100), 1000) << "the last chord rings on";
    // When the loop repeats, its last sample is followed by its first, and a large jump between
    // them would be heard as a click.
    EXPECT_NEAR(loop.front(), loop.back(), 400);
}

TEST_F(BakeTest, ReportsEveryMistakeWithItsLineUntilItIsMended) {
    Put("art/ui/a.svg", "<svg><symbol id='x' viewBox='0 0 1 1'/>\n<symbol id='x' viewBox='0 0 1 1'/></svg>");
    Put("art/ui/b.svg", "<svg><symbol id='y' viewBox='0 0 1 1'>\n\n<rect fill='url(#nope)'/></symbol></svg>");
    Put("scenes/c.xml", "<node>\n</edon>");
    Put("sounds/FX/d.txt", "sound a\n kazoo: C4\nsound b\n bell: H4\n");
    Put("texts/EN/Push/e.txt", "1 A = a\n1 B = b\nA = again\n");
    // The matcher fixes the number and order of the reports too, so one mistake must neither hide
    // the next nor be reported twice.
    const auto everyMistake =
        ElementsAre(HasSubstr("a.svg:2"), HasSubstr("b.svg:3"), HasSubstr("c.xml:2"), HasSubstr("d.txt:2"),
                    HasSubstr("d.txt:4"), HasSubstr("e.txt:2"), HasSubstr("e.txt:3"));
    EXPECT_THAT(Run(), everyMistake);
    // Nothing was mended in between, so the second run must report the same again instead of
    // taking the failed files as done.
    EXPECT_THAT(Run(), everyMistake);
}

}  // namespace
}  // namespace bake
