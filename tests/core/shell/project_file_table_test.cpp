// The project file's written forms, the conversions of the lines read back, the code-page
// conversion and the line splitting.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/project_file_codec.h"
#include "shell/project_file_table.h"

namespace didu::projectfile {
namespace {

// A non-negative number keeps a blank where the minus sign would stand, and every number ends in
// one blank, so 1 becomes " 1 " and -1 becomes "-1 ". A flag never set is written as an empty
// line, which keeps it distinct from a stored 0.
TEST(ProjectFileForms, WholeNumbersAndTheFlag) {
    EXPECT_EQ(wholeNumber(0), " 0 ");
    EXPECT_EQ(wholeNumber(1), " 1 ");
    EXPECT_EQ(wholeNumber(20), " 20 ");
    EXPECT_EQ(wholeNumber(-1), "-1 ");
    EXPECT_EQ(truthWord(true), "True");
    EXPECT_EQ(truthWord(false), "False");
    // Never set, 0, 1.
    EXPECT_EQ(flagLine(std::nullopt), "");
    EXPECT_EQ(flagLine(0), " 0 ");
    EXPECT_EQ(flagLine(1), " 1 ");
}

TEST(ProjectFileForms, JoinedWithCrLfAfterEveryLineTheLastIncluded) {
    // The empty entry still takes up a line. Lines are found by position, so dropping it would
    // shift every later value onto the wrong control.
    EXPECT_EQ(joinLines({"a", "", " 1 "}), "a\r\n\r\n 1 \r\n");
}

// Each line text against the four readings: nothing means the line is not applied.
TEST(ProjectFileForms, Conversions) {
    // An empty optional in truth, tick or entry means the text is refused. In flag it stands for a
    // blank line only, because unreadable text such as "x" gives 0 there.
    struct Case {
        const char* line;
        std::optional<bool> truth;
        std::optional<int> tick;
        std::optional<int> entry;
        std::optional<int> flag;  // nullopt: never set
    };
    // Tick takes 0 to 2 and entry -1 to 20, both after rounding, while truth looks at the
    // unrounded number: "0.5" is true yet gives tick 0, and "2.5" gives 2. "9999999999" is still a
    // true number but no valid tick or entry, whereas "1e400" is beyond a double and is refused by
    // all three.
    const Case cases[] = {
        {"True", true, std::nullopt, std::nullopt, 0},
        {"False", false, std::nullopt, std::nullopt, 0},
        {"true", true, std::nullopt, std::nullopt, 0},
        {"  FALSE ", false, std::nullopt, std::nullopt, 0},
        {"x", std::nullopt, std::nullopt, std::nullopt, 0},
        {"", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {" 0 ", false, 0, 0, 0},
        {" 1 ", true, 1, 1, 1},
        {"1", true, 1, 1, 1},
        {" 2 ", true, 2, 2, 0},
        {"3", true, std::nullopt, 3, 0},
        {"-1 ", true, std::nullopt, -1, 0},
        {"-2", true, std::nullopt, std::nullopt, 0},
        {" 20 ", true, std::nullopt, 20, 0},
        {"21", true, std::nullopt, std::nullopt, 0},
        {"0.5", true, 0, 0, 0},    // a half to the even number
        {"1.5", true, 2, 2, 0},
        {"2.5", true, 2, 2, 0},
        {"1.0", true, 1, 1, 1},
        {"1 1", std::nullopt, std::nullopt, std::nullopt, 0},
        {"1e400", std::nullopt, std::nullopt, std::nullopt, 0},
        {"9999999999", true, std::nullopt, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("line \"") + c.line + "\"");
        EXPECT_EQ(readTruth(c.line), c.truth);
        EXPECT_EQ(readTick(c.line), c.tick);
        EXPECT_EQ(readEntry(c.line), c.entry);
        EXPECT_EQ(readFlag(c.line), c.flag);
    }
}

TEST(ProjectFileTable, OneRowPerControlLineInFileOrder) {
    const auto& t = lineTable();
    // This has to stop the test, since the checks below index up to 177.
    ASSERT_EQ(t.size(), 178u);
    // Line n stands at index n - 1; the lookups below rely on it.
    for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].line, static_cast<int>(i) + 1);
    // The block boundaries.
    struct Block {
        int first, last;
        FileForm form;
    };
    // The ranges join without a gap from 1 to 178, so each row has its form checked.
    for (const Block& b : {Block{1, 27, FileForm::Form3}, Block{28, 79, FileForm::Form4}, Block{80, 83, FileForm::Form19},
                           Block{84, 91, FileForm::Form25}, Block{92, 97, FileForm::Form14},
                           Block{98, 111, FileForm::Form21}, Block{112, 115, FileForm::Form22},
                           Block{116, 178, FileForm::Form7}})
        for (int n = b.first; n <= b.last; ++n) EXPECT_EQ(t[n - 1].form, b.form) << "line " << n;
    // A few lines by name and kind.
    EXPECT_STREQ(t[19 - 1].control, "Text15");
    EXPECT_STREQ(t[59 - 1].control, "Label46");
    EXPECT_EQ(t[75 - 1].kind, LineKind::Visibility);
    EXPECT_EQ(t[83 - 1].kind, LineKind::Tick);
    EXPECT_EQ(t[122 - 1].kind, LineKind::Entry);
    EXPECT_STREQ(t[150 - 1].control, "lbl1");
    EXPECT_STREQ(t[173 - 1].control, "lbl24");
    EXPECT_STREQ(t[178 - 1].control, "chk1");
    // The lines whose value runs the control's action.
    std::string actions;
    // Each number is followed by a blank, the last one too, so the expected text also ends in one.
    // Comparing the whole list shows a row that gained or lost its action.
    for (const LineEntry& s : t)
        if (s.action) actions += std::to_string(s.line) + " ";
    EXPECT_EQ(actions,
              "1 2 20 24 25 26 27 65 66 67 68 69 70 71 72 92 93 94 95 96 97 98 99 100 101 102 103 104 105 106 107 "
              "108 116 117 118 119 122 123 124 125 126 127 128 ");
}

TEST(ProjectFileCodec, CodePage932) {
    // Characters typed on Linux that the code page holds under another code point are
    // written in its form and read back as that form.
    struct Case {
        const char* text;
        const char* bytes;
        const char* readBack;
    };
    // The literal is split before "1" because a hex escape takes in every hex digit that follows,
    // so \x60 and 1 would merge into one escape.
    const Case cases[] = {
        {"〜", "\x81\x60", "～"},
        {"−", "\x81\x7c", "－"},
        {"‖", "\x81\x61", "∥"},
        {"～", "\x81\x60", "～"},
        {"横浜市 A-1", "\x89\xa1\x95\x6c\x8e\x73 A-1", "横浜市 A-1"},
        {"ｱｲｳ", "\xb1\xb2\xb3", "ｱｲｳ"},
        {"\\~A〜1‖ ｱ", "\\~A\x81\x60" "1\x81\x61 \xb1", "\\~A～1∥ ｱ"},
        {"①㎡", "\x87\x40\x87\x75", "①㎡"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Encoded e = encodeCp932(c.text);
        EXPECT_FALSE(e.refused);
        EXPECT_EQ(e.bytes, c.bytes);
        // Comparing with an optional keeps empty text that decodes to "" apart from a refusal.
        EXPECT_EQ(decodeCp932(e.bytes), std::optional<std::string>(c.readBack));
    }
    // No form at all: the first such character is named.
    for (auto [text, refused] : {std::pair{"café", "é"}, std::pair{"a𠀋b", "𠀋"}, std::pair{"横 1 浜é2", "é"}, std::pair{"😀", "😀"}}) {
        // Encoding is all or nothing: "café" gives no bytes at all, although "caf" has a form.
        const Encoded e = encodeCp932(text);
        EXPECT_EQ(e.refused, std::optional<std::string>(refused)) << text;
        EXPECT_EQ(e.bytes, "");
    }
    // Bytes that are not code page 932 text.
    for (const char* bad : {"\x81\x20", "\xfd", "abc\x82"}) EXPECT_FALSE(decodeCp932(bad)) << bad;
}

TEST(ProjectFileCodec, Lines) {
    using V = std::vector<std::string>;
    EXPECT_EQ(splitLines(""), V{});
    // A line end closes its line and opens no further one, so two terminated lines give two
    // entries.
    EXPECT_EQ(splitLines("a\r\nb\r\n"), (V{"a", "b"}));
    EXPECT_EQ(splitLines("a\nb\n"), (V{"a", "b"}));
    // The last line counts even without a line end.
    EXPECT_EQ(splitLines("a\r\n\r\nb"), (V{"a", "", "b"}));
    EXPECT_EQ(splitLines(" 1 \r\n\r\n"), (V{" 1 ", ""}));
    // A carriage return alone is ordinary text; only one directly before a line feed is dropped.
    EXPECT_EQ(splitLines("a\rb\n"), (V{"a\rb"}));
}

}  // namespace
}  // namespace didu::projectfile
