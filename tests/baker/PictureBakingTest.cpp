// Catalogues, captions and sheets, from small sources to the files that the game would read.
#include <gmock/gmock.h>

#include "baker/core/Image.h"
#include "baker/core/Sheets.h"
#include "baker/core/Steps.h"
#include "baker/pictures/Catalogue.h"
#include "baker/texts/Languages.h"
#include "support/TempDir.h"

namespace orvell::baker {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Bakes small XML catalogues in a temporary folder and checks the pictures, sheets and error
// messages that come out. A test writes its sources with bake(), which runs the pictures step
// under the catalogue's name; the sheets and sweep steps later refer to the catalogues by those
// names. All steps of a test share one folder, so a later bake of the same name replaces what that
// step made before. The tests at the end of the file and the one for expressions need no folder.
class PictureBakingTest : public testing::Test {
protected:
    PictureBakingTest() {
        m_folder.write("in/settings.json", R"({"textureKey": [1, 2, 3, 4]})");
        // Every language gets the same single key, because a bake fails when a translation's keys
        // differ from the English ones. Tests overwrite one table to change a caption.
        for (const Language& language : languages()) {
            m_folder.write("in/" + language.textTable().string(), R"({"captions": {"go": "Go"}})");
        }
    }

    Job::Folders folders() const {
        return {m_folder.pathOf("in"), m_folder.pathOf("out"), m_folder.pathOf("work")};
    }

    void run(const std::string& step, const std::string& command, std::vector<std::string> arguments) const {
        // The job carries the step's own name, while the command picks the code to run, so a and b
        // can both be pictures steps. If the step throws, finish() is not reached.
        Job job(step, folders(), std::move(arguments));
        Step::all().at(command).run(job);
        job.finish();
    }

    /// Bakes the catalogue `name`.xml, whose content starts on its second line.
    void bake(const std::string& name, const std::string& content) const {
        m_folder.write("in/" + name + ".xml", "<catalogue>\n" + content + "</catalogue>");
        run(name, "pictures", {name + ".xml"});
    }

    Bitmap loosePicture(const std::string& name) const { return readImage(m_folder.pathOf("out/" + name)); }

    test::TempDir m_folder;
};

/// The first and the last column that hold any paint.
std::pair<int, int> paintedColumns(const Bitmap& bitmap) {
    // An unpainted bitmap keeps these start values, so its first column is greater than its last:
    // width 8 gives (8, -1).
    std::pair columns(bitmap.width, -1);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a > 0) columns = {std::min(columns.first, x), std::max(columns.second, x)};
        }
    }
    return columns;
}

TEST(ExpressionTest, SubstitutesVariablesAndArithmetic) {
    const Variables variables = {{"w", "10"}, {"face", "green"}};
    // With w = 10 the results are 2 + 30 = 32, 12 / -4 = -3, (10 - 3) - 2 = 5 and max(10 % 4, 1) =
    // 2. The sine takes degrees. A # before a brace stays in the text.
    EXPECT_EQ(substitute("url(#{face}) {2 + w*3} {(2+w)/-4} {w-3-2} {max(w%4, 1)} {sin(30)}", variables),
              "url(#green) 32 -3 5 2 0.5");
    // In order: an unknown variable, arithmetic on text, a missing brace, a missing parenthesis, a
    // missing operator, division by zero, an unknown function and an empty expression.
    for (const char* broken : {"{h}", "{face+1}", "{w", "{(w}", "{w w}", "{w/0}", "{tan(w)}", "{}"}) {
        EXPECT_THROW(substitute(broken, variables), std::invalid_argument) << broken;
    }
}

TEST_F(PictureBakingTest, TemplatesTakeDefaultsArgumentsAndContent) {
    m_folder.write("in/shared.xml", R"x(<catalogue>
        <template name="shift" by="{W/2}" colour="#f00"><g transform="translate({by})"><children/></g></template>
        </catalogue>)x");
    bake("a", R"(<include file="shared.xml"/><let colour="#00f">
        <picture name="a.webp" width="8" height="1"><for each="x" from="0" to="2"><if value="{x}" not="1">
          <shift><rect x="{x}" width="1" height="1" fill="{colour}"/></shift>
        </if></for></picture></let>)");

    const Bitmap picture = loosePicture("gfx/game/small/a.webp");
    // The default of by is worked out where the template is used: W is 8, so the shift is 4. The
    // loop draws x = 0 and x = 2 and skips 1, which paints columns 4 and 6 and leaves 5 clear.
    EXPECT_EQ(paintedColumns(picture), std::pair(4, 6));
    EXPECT_EQ(picture.at(5, 0).a, 0);
    EXPECT_EQ(picture.at(4, 0).b, 255) << "content sees its own variables, not the template's";
    // The step's dependency file must list the included file as well, not just the catalogue
    // itself.
    EXPECT_THAT(m_folder.read("work/a.d"), AllOf(HasSubstr("in/a.xml"), HasSubstr("in/shared.xml")));
}

TEST_F(PictureBakingTest, CaptionsAreDrawnPerLanguageAndShrunkToFit) {
    m_folder.write("in/texts/de.json", R"({"captions": {"go": "Unverzüglich weiterspielen und gewinnen"}})");
    bake("a", R"(<picture name="go.webp" width="900" height="60">
        <caption key="go" x="700" y="30" size="40" width="300"><path d="{d}"/></caption></picture>)");

    // The caption is centred on x = 700 and may be 300 wide, so it has to stay between 550 and
    // 850. The long German text must nearly fill that space, which shows that it was shrunk no
    // further than needed.
    const auto [left, right] = paintedColumns(loosePicture("gfx/game/de/go.webp"));
    EXPECT_THAT(left, AllOf(testing::Ge(549), testing::Lt(565)));
    EXPECT_THAT(right, AllOf(testing::Gt(835), testing::Le(850)));
    // The short English text keeps its size and therefore starts much nearer to the centre.
    EXPECT_GT(paintedColumns(loosePicture("gfx/game/en/go.webp")).first, 660);
    EXPECT_FALSE(m_folder.has("out/gfx/game/small/go.webp")) << "it would hide every translation";
}

TEST_F(PictureBakingTest, ATranslationMustHaveExactlyTheEnglishKeys) {
    // An empty text counts as a missing one. The last table translates the caption that is used
    // and still fails, since its extra key is unknown in English.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "has no text for captions.go"},
        {R"({"captions": {"go": ""}})", "has no text for captions.go"},
        {R"({"captions": {"go": "Los", "stop": "Halt"}})", "English has no text for captions.stop"},
    };
    for (const auto& [table, problem] : cases) {
        m_folder.write("in/texts/de.json", table);
        EXPECT_THAT(
            [&] {
                bake("a", R"(<picture name="a.webp" width="9" height="9"><caption key="go"/></picture>)");
            },
            ThrowsMessage<BakeError>(AllOf(HasSubstr("de.json"), HasSubstr(problem))));
    }
}

TEST_F(PictureBakingTest, BrokenSourcesAreNamedWithTheirLine) {
    const auto inPicture = [](const std::string& content) {
        return R"(<picture name="a.webp" width="9" height="9" sheet="menu">)" + content + "</picture>";
    };
    // The caption with the key go has a text in every language, yet in a picture bound for a sheet
    // it is refused with a message about lang. The 5000 wide picture breaks the size limit of
    // 4096.
    const std::pair<std::string, const char*> cases[] = {
        {inPicture("<rect>"), "mismatch"},
        {inPicture("<buton/>"), "buton"},
        {inPicture(R"(<rect x="{left}"/>)"), "left"},
        {inPicture(R"(<caption key="stop"/>)"), "stop"},
        {inPicture(R"(<caption key="go"/>)"), "lang"},
        {inPicture(R"(<caption text="Far too long" width="3"/>)"), "does not fit"},
        {inPicture(R"(<caption text="Go" widht="3"/>)"), "no attribute widht"},
        {inPicture(R"x(<rect fill="url(#golt)"/>)x"), "golt"},
        {R"(<picture name="a.webp" width="9" height="9" shet="menu"/>)", "no attribute shet"},
        {R"(<template name="t"><t/></template><t/>)", "uses itself"},
        {R"(<template name="t"/><t size="1"/>)", "no parameter size"},
        {R"(<picture name="a.webp" width="5000" height="1"/>)", "4096"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { bake("a", broken.first); },
                    ThrowsMessage<BakeError>(AllOf(HasSubstr("a.xml:2"), HasSubstr(broken.second))));
    }
}

TEST_F(PictureBakingTest, SheetsGatherTheFramesOfSeveralStepsAndFollowChanges) {
    const auto square = [](const std::string& name, const std::string& colour) {
        return R"(<picture sheet="menu" width="4" height="4" name=")" + name +
               R"("><rect width="4" height="4" fill=")" + colour + R"("/></picture>)";
    };
    // Packs the sheet afresh on every call, so a check after a new bake sees the new frames and
    // not an earlier result.
    const auto packed = [&] {
        run("sheets", "sheets", {"a", "b"});
        Job job("reader", folders());
        return readSheet(job, m_folder.pathOf("out/gfx/game/small/menu.plist"));
    };
    bake("a", square("one", "#f00"));
    bake("b", square("two", "#0f0"));
    ASSERT_EQ(packed().size(), 2u);
    // Frame 1 is the one from b, and (3, 3) is the last pixel of the 4 by 4 square.
    EXPECT_EQ(packed()[1].bitmap.at(3, 3).g, 255);

    bake("b", square("two", "#00f"));
    EXPECT_EQ(packed()[1].bitmap.at(3, 3).b, 255);

    // This bake replaces the frame two of b, so its new frame one now clashes with the one from a.
    bake("b", square("one", "#00f"));
    EXPECT_THAT(packed, ThrowsMessage<BakeError>(HasSubstr("two frames named one")));
}

TEST_F(PictureBakingTest, SweepingDeletesWhatNoStepMakesAnyMore) {
    const auto dot = [](const std::string& name) {
        return R"(<picture width="1" height="1" name=")" + name + R"("/>)";
    };
    // The first sweep must fail because a and b both make moved.webp. Baking a again without it
    // settles the clash and also leaves dropped.webp without a maker.
    bake("a", dot("kept.webp") + dot("moved.webp") + dot("dropped.webp"));
    bake("retired", dot("old/dot.webp"));
    bake("b", dot("moved.webp"));
    EXPECT_THAT(
        [&] {
            run("sweep", "sweep", {"a", "b"});
        },
        ThrowsMessage<BakeError>(HasSubstr("moved.webp: is made by both a and b")));

    bake("a", dot("kept.webp"));
    // The step retired is not in the list, so its picture has to go, together with the folder old
    // that held it.
    run("sweep", "sweep", {"a", "b"});
    EXPECT_TRUE(m_folder.has("out/gfx/game/small/kept.webp"));
    EXPECT_TRUE(m_folder.has("out/gfx/game/small/moved.webp"));
    EXPECT_FALSE(m_folder.has("out/gfx/game/small/dropped.webp"));
    EXPECT_FALSE(m_folder.has("out/gfx/game/small/old"));

    EXPECT_THAT([&] { bake("a", dot("twin.webp") + dot("twin.webp")); },
                ThrowsMessage<BakeError>(HasSubstr("twin.webp: is made twice")));
}

TEST(AtlasTest, FramesAreWholeAndSurroundedByTheirOwnEdge) {
    std::vector<Frame> frames;
    // Shades start at 1 so that a frame differs from clear pixels. The remainders spread the sizes
    // over 1 to 40 by 1 to 30: shade 1 gives 8 by 12, shade 40 gives 1 by 21.
    for (int shade = 1; shade <= 60; ++shade) {
        frames.push_back({std::to_string(shade), Bitmap::blank(1 + shade * 7 % 40, 1 + shade * 11 % 30)});
        std::ranges::fill(frames.back().bitmap.pixels, shade);
    }
    const Atlas atlas = packAtlas(frames, "test");

    ASSERT_EQ(atlas.regions.size(), frames.size());
    for (const Region& region : atlas.regions) {
        // Both loops run one pixel past the frame on each side, corners included. That ring must
        // repeat the frame's shade, so frames can neither overlap nor touch the rim of the atlas.
        for (int y = region.y - 1; y <= region.y + region.height; ++y) {
            for (int x = region.x - 1; x <= region.x + region.width; ++x) {
                ASSERT_EQ(atlas.bitmap.at(x, y).a, std::stoi(region.name)) << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace orvell::baker
