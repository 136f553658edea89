// Every page of a whole print (didu_rcy record, range 5+) stands on its A4 sheet: no line and
// no text (judged over its width and line height by the metric model) lies outside x 0 to
// 11906 and y 0 to 16838 twips; on the shape page nothing but the headings stands above
// y 1800, and on the section chapter's head page nothing of the figure stands in the heading
// line. No text stands on another text of its page, no ground covers another text than its own
// or a line of the wall and its loads, no two values side by side stand closer than a blank,
// and at most 1 % of the figures' texts are crossed by a line still visible when the page is
// done, their own leaders included (recording_checks.h: the figures print their texts on
// white grounds after their lines). For the fixtures of tests/data/rcy/in, for designs that fill
// the figures out or crowd their texts (steep fill over a long heel, a very long heel, a thick
// slab, a tall wall on a narrow base, a wide toe, a short heel, a narrow base, a steep slope
// with surcharge, a thick heel end, a thin stem, a steep fill with both surcharges) and for
// designs drawn at random.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pages/kit.h"
#include "pages/metrics.h"
#include "figure_designs.h"
#include "recording_checks.h"

namespace didu::testing {
namespace {

namespace fs = std::filesystem;

struct Recorded {
    int exitCode = -1;
    std::string text;
};

// The recording marks the figures and their lines of the wall and its loads.
Recorded record(const fs::path& rcy) {
    Recorded r;
    const std::string command = std::string(DIDU_RCY) + " record --wall-lines '" + rcy.string() + "' 5+ 2>/dev/null";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.text.append(buf, n);
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::vector<std::string> items(const std::string& line) { return recordedItems(line); }

// What stands where it must not, one text per operation, with its page number.
std::vector<std::string> offSheet(const std::string& recording) {
    std::vector<std::string> bad;
    enum class Kind { Other, Shape, SectionHead } kind = Kind::Other;
    double size = 11;
    int page = 1;
    std::istringstream in(recording);
    for (std::string l; std::getline(in, l);) {
        auto fault = [&](const char* why) { bad.push_back("page " + std::to_string(page) + ", " + why + ": " + l); };
        if (l.rfind("FontSize ", 0) == 0) {
            size = std::stod(l.substr(9));
        } else if (l == "NewPage") {
            ++page;
            kind = Kind::Other;
        } else if (l.rfind("Print (", 0) == 0) {
            if (l.find("－１ 荷重の計算") != std::string::npos) kind = Kind::Shape;
            if (l.find("－３ 断面の検討") != std::string::npos) kind = Kind::SectionHead;
            double x = 0, y = 0;
            std::sscanf(l.c_str(), "Print (%lf, %lf)", &x, &y);
            double w = 0;
            for (const std::string& t : items(l)) w += pages::textWidth(t, size);
            if (w == 0) continue;
            if (x < 0 || y < 0 || x + w > pages::kSheetWidth || y + pages::lineHeight(size) > pages::kSheetHeight)
                fault("off the sheet");
            // The headings print from x 0; every text of a figure stands right of it.
            if (kind == Kind::Shape && x != 0 && y < 1800) fault("above y 1800 on the shape page");
            if (kind == Kind::SectionHead && x != 0 && y < 1320) fault("in the heading of the section page");
        } else if (l.rfind("Line (", 0) == 0) {
            double x1, y1, x2, y2;
            std::sscanf(l.c_str(), "Line (%lf, %lf)-(%lf, %lf)", &x1, &y1, &x2, &y2);
            for (double x : {x1, x2})
                if (x < 0 || x > pages::kSheetWidth) fault("off the sheet");
            for (double y : {y1, y2}) {
                if (y < 0 || y > pages::kSheetHeight) fault("off the sheet");
                if (kind == Kind::Shape && y < 1800) fault("above y 1800 on the shape page");
                if (kind == Kind::SectionHead && y < 1320) fault("in the heading of the section page");
            }
        }
    }
    return bad;
}

// Texts that stand on one another, one pair per entry with its page number: two texts of a
// page whose boxes (from the print position, over the width and line height of the metric
// model, less the blanks that begin and end them, which print nothing) overlap across and
// share more than 30 twips (1.5 pt) of their heights.
std::vector<std::string> textsOnTexts(const std::string& recording) {
    struct Box {
        double left, top, right, bottom;
        std::string text;
    };
    std::vector<std::string> bad;
    std::vector<Box> page;
    int number = 1;
    auto judge = [&] {
        for (std::size_t i = 0; i < page.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) {
                const Box &a = page[j], &b = page[i];
                const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
                const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
                if (across > 0 && down > 30.01)
                    bad.push_back("page " + std::to_string(number) + ": \"" + b.text + "\" (" +
                                  std::to_string(b.left) + ", " + std::to_string(b.top) + ") on \"" + a.text +
                                  "\" (" + std::to_string(a.left) + ", " + std::to_string(a.top) + ")");
            }
        page.clear();
    };
    double size = 11;
    std::istringstream in(recording);
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("FontSize ", 0) == 0) {
            size = std::stod(l.substr(9));
        } else if (l == "NewPage") {
            judge();
            ++number;
        } else if (l.rfind("Print (", 0) == 0) {
            double x = 0, y = 0;
            std::sscanf(l.c_str(), "Print (%lf, %lf)", &x, &y);
            std::string text;
            for (const std::string& t : items(l)) text += t;
            const pages::PageBox b = pages::TextRoom::boxOf(x, y, text, size);
            if (b.right > b.left) page.push_back({b.left, b.top, b.right, b.bottom, text});
        }
    }
    judge();
    return bad;
}

fs::path fixtures() { return fs::path(DIDU_TEST_DATA) / "rcy" / "in"; }

// The figures' texts of a run of designs and those crossed by a visible line, their own
// leaders included: a text crossed is one that found no place off the wall's lines near what it
// names, which stay whole over it; at most 1 % of them may be. An area number (①–⑦) finds a
// place in its area or beside it with a leader: at most one of a run stays on a line, where
// neither is free (the random designs have one, ⑦ over a layer of soil 90 twips thick whose
// every place beside is taken by the front surcharge's label, the toe-end value and their
// lines).
struct Tally {
    CrossedTexts all;
    ~Tally() {
        EXPECT_LE(all.crossed.size() * 100, all.texts) << all.crossed.size() << " of " << all.texts << " texts crossed";
        if (all.crossed.size() * 100 > all.texts)
            for (const std::string& c : all.crossed) ADD_FAILURE() << c;
        std::vector<std::string> numbers;
        for (const std::string& c : all.crossed)
            for (const char* n : {"①", "②", "③", "④", "⑤", "⑥", "⑦"})
                if (c.find(std::string("\"") + n + "\" crossed") != std::string::npos) numbers.push_back(c);
        EXPECT_LE(numbers.size(), 1u);
        if (numbers.size() > 1)
            for (const std::string& c : numbers) ADD_FAILURE() << c;
    }
};

// The ways a figure's text can read as naming something else, each counted over a run of
// designs: every one must be 0. A figure drawn below four fifths of its size counts too. Beside
// them, what a crowded figure did last is counted and told, not failed: a number's leader
// across a load's line.
struct Measures {
    std::map<std::string, std::vector<std::string>> faults;
    std::map<std::string, std::vector<std::string>> told;
    void add(const char* kind, const std::string& design, const std::vector<std::string>& found) {
        std::vector<std::string>& f = faults[kind];
        for (const std::string& x : found) f.push_back(design + " " + x);
    }
    void tell(const char* kind, const std::string& design, const std::vector<std::string>& found) {
        std::vector<std::string>& f = told[kind];
        for (const std::string& x : found) f.push_back(design + " " + x);
    }
    ~Measures() {
        std::string counts;
        for (const char* kind : {"touching", "area number off its area", "leader astray", "own line on another text",
                                 "struck by a wall line", "area number on another area", "load label astray",
                                 "figure below four fifths"})
            counts += std::string(counts.empty() ? "" : ", ") + kind + " " + std::to_string(faults[kind].size());
        for (const auto& [kind, found] : told) counts += std::string(", ") + kind + " " + std::to_string(found.size());
        std::printf("[ measures ] %s\n", counts.c_str());
        for (const auto& [kind, found] : faults) {
            EXPECT_EQ(found.size(), 0u) << kind;
            for (std::size_t i = 0; i < found.size() && i < 20; ++i) ADD_FAILURE() << kind << ": " << found[i];
        }
        for (const auto& [kind, found] : told)
            for (std::size_t i = 0; i < found.size() && i < 5; ++i) std::printf("  %s: %s\n", kind.c_str(), found[i].c_str());
    }
};

// Records the design of a project file and checks its pages: everything on the sheet, no text
// on another, no ground on another text or on a text printed before it, no line of the wall
// and its loads hidden, no two values side by side closer than a blank; the figures' texts
// crossed by a visible line are added to the tally, and the measures of the figures' texts
// (touching, an area number off its area or on another, a leader astray, an own line on
// another text, a text struck by a wall line, a load label away from its load) and of their
// sizes (none below four fifths; every scaled figure says its scale) to theirs. False when the
// program refuses to print it (no pages to check).
bool recordsSoundPages(const fs::path& rcy, Tally& tally, Measures& measures, const std::string& name = {}) {
    const Recorded r = record(rcy);
    EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1);
    if (r.exitCode != 0) return false;
    for (const std::string& b : offSheet(r.text)) ADD_FAILURE() << b;
    for (const std::string& b : textsOnTexts(r.text)) ADD_FAILURE() << b;
    for (const std::string& b : linesThroughTexts(r.text))
        if (b.find(" crossed over ") == std::string::npos) ADD_FAILURE() << b;
    for (const std::string& b : groundsOnOtherTexts(r.text)) ADD_FAILURE() << b;
    for (const std::string& b : hiddenWallLines(r.text)) ADD_FAILURE() << b;
    for (const std::string& b : valuesTooClose(r.text)) ADD_FAILURE() << b;
    const std::string design = name.empty() ? rcy.filename().string() : name;
    measures.add("touching", design, touchingTexts(r.text));
    measures.add("area number off its area", design, areaNumbersOffTheirArea(r.text));
    measures.add("leader astray", design, leadersAstray(r.text));
    measures.add("own line on another text", design, ownLinesOnTexts(r.text));
    measures.add("struck by a wall line", design, textsStruck(r.text));
    measures.add("area number on another area", design, areaNumbersOnOtherAreas(r.text));
    measures.add("load label astray", design, loadLabelsAstray(r.text));
    const FigureScales scales = figureScales(r.text);
    measures.add("figure below four fifths", design, scales.small);
    // The shape figure, the section chapter's load figure and the drawing say their scale.
    EXPECT_GE(scales.figures, 3u) << design;
    measures.tell("leader across a load's line", design, leadersAcrossLoads(r.text));
    measures.tell("figure with eased texts", design, easedFigures(r.text));
    for (const std::string& e : easedFigures(r.text))
        // No text keeps its own place on another's (the last count).
        EXPECT_TRUE(e.ends_with(" 0")) << design << " " << e;
    const CrossedTexts c = crossedFigureTexts(r.text);
    EXPECT_GT(c.texts, 0u);
    tally.all.texts += c.texts;
    for (const std::string& x : c.crossed) tally.all.crossed.push_back(design + " " + x);
    return true;
}

TEST(FiguresOnSheet, EveryFixture) {
    int recorded = 0;
    Tally tally;
    Measures measures;
    for (const fs::directory_entry& e : fs::directory_iterator(fixtures())) {
        if (e.path().extension() != ".rcy") continue;
        SCOPED_TRACE(e.path().filename().string());
        if (recordsSoundPages(e.path(), tally, measures)) ++recorded;
    }
    EXPECT_GE(recorded, 20);
}

// Designs made from a fixture (normal_typed: stem 0.2 / 0.35, slab 0.35, heel 1.6, toe 0.5,
// fill 2.5 m, embedment 0.6 m, q 10 kN/m2) by changing lines of its project file: the line
// number and the text it takes (11 β, 12 φ, 30 fill height, 31 embedment, 33 to 35 slab
// thicknesses at the stem, heel end and toe end, 37 stem root, 38 heel, 39 toe; 127 and 141
// the bar and the design spacing at F, the toe's centre, which a toe of 1 m or more has; 44 and
// 45 the back and front surcharges).
TEST(FiguresOnSheet, DesignsThatFillTheFigures) {
    struct Design {
        const char* name;
        std::map<int, std::string> lines;
        const char* fixture = "normal_typed.rcy";
    };
    const Design designs[] = {
        // The fill rises 1.6 m over the heel at 35°; the right-hand heights and ⑥ stand over it.
        {"steep fill over a long heel", {{11, "35"}, {12, "40"}, {30, "3.1"}, {38, "2.3"}}},
        {"steep fill over a long heel, seismic",
         {{11, "35"}, {12, "40"}, {30, "3.1"}, {38, "2.3"}},
         "seismic_method2.rcy"},
        // A low wall on a base much wider than it is high: 7 m of heel.
        {"a 7 m heel", {{30, "1.5"}, {38, "7.0"}, {39, "1.5"}, {127, " 14 "}, {141, "150"}}},
        // A tall wall with a thick slab whose heel end is as thick as the stem root.
        {"a thick slab",
         {{30, "6.0"}, {31, "2.2"}, {33, "2.0"}, {34, "2.0"}, {35, "1.2"}, {37, "0.8"}, {38, "3.0"}, {39, "1.5"},
          {127, " 14 "}, {141, "150"}}},
        // A tall wall on a narrow base: the resultant far beyond the middle third; "V6" stands
        // where "V1" does, the two toe halves "150" on one another.
        {"a tall wall on a narrow base", {{30, "5.0"}, {38, "0.6"}, {39, "0.3"}}},
        // The same with a thinner toe end: "W3" and "W4" side by side.
        {"a tall wall on a narrow base, thinner toe end",
         {{30, "5.0"}, {34, "0.3"}, {35, "0.25"}, {38, "0.6"}, {39, "0.3"}}},
        // Texts that meet on ordinary walls: the toe's width and the stem's, the heel's and the
        // stem's below the base, the slab thickness at the stem and "②", the stem-top width and
        // the back-surcharge label.
        {"a narrow base", {{30, "3.0"}, {38, "0.3"}, {39, "0.3"}}},
        {"a short heel", {{38, "0.2"}, {39, "0.6"}}},
        {"a wide toe under a front surcharge",
         {{30, "2.0"}, {38, "0.5"}, {39, "3.0"}, {45, "10"}, {127, " 14 "}, {141, "150"}}},
        {"a steep slope with surcharge",
         {{11, "25"}, {12, "35"}, {30, "3.0"}, {38, "3.0"}, {39, "1.0"}, {44, "10"}, {127, " 14 "}, {141, "150"}}},
        {"a thick heel end", {{33, "0.47"}, {34, "0.7"}, {38, "1.2"}}},
        // A stem whose two faces stand as close as "①" is wide; a steep fill whose hatching
        // and rise run through "⑥" and the surcharge label, with a loaded wide toe.
        {"a stem 190 mm thick", {{36, "0.19"}, {37, "0.19"}}},
        {"a steep fill and both surcharges over a wide toe",
         {{11, "30"}, {12, "35"}, {30, "2.0"}, {38, "2.5"}, {39, "1.2"}, {44, "10"}, {45, "10"}, {127, " 14 "},
          {141, "150"}}},
    };
    const fs::path dir = fs::temp_directory_path() / ("didu_figures_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    int recorded = 0;
    Tally tally;
    Measures measures;
    for (const Design& d : designs) {
        SCOPED_TRACE(d.name);
        std::vector<std::string> lines = linesOf(fixtures() / d.fixture);
        ASSERT_GE(lines.size(), 179u);
        for (const auto& [n, text] : d.lines) lines[static_cast<std::size_t>(n - 1)] = text;
        const fs::path p = dir / "design.rcy";
        writeLines(p, lines);
        if (recordsSoundPages(p, tally, measures, d.name)) ++recorded;
    }
    fs::remove_all(dir);
    EXPECT_GE(recorded, 10);
}

// The same checks for designs drawn at random from normal_typed (a fixed seed): β, the fill
// height, the embedment, the slab thicknesses, the stem's two thicknesses, the heel, the toe
// and both surcharges, each on a grid of its own; then designs that crowd the figures' texts
// the other ways: thin layers of soil over the toe under a front surcharge, steep fills with
// a fence and a back surcharge, thin stems, short heels, haunches and front batters. A design
// the program refuses is passed over. DIDU_FIGURES_DESIGNS and DIDU_FIGURES_SEED draw another
// run of each (a wider audit than the suite's).
int designsToDraw(int usual) {
    const char* n = std::getenv("DIDU_FIGURES_DESIGNS");
    return n ? std::atoi(n) : usual;
}
std::uint32_t seedToDraw(std::uint32_t usual) {
    const char* n = std::getenv("DIDU_FIGURES_SEED");
    return n ? static_cast<std::uint32_t>(std::strtoul(n, nullptr, 10)) : usual;
}

void checkDrawn(const char* prefix, int count, std::uint32_t seed,
                const std::function<void(std::vector<std::string>&, Draw&)>& design) {
    const fs::path dir = fs::temp_directory_path() / ("didu_" + std::string(prefix) + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::vector<std::string> base = linesOf(fixtures() / "normal_typed.rcy");
    ASSERT_GE(base.size(), 179u);
    Draw pick{seed};
    int recorded = 0;
    Tally tally;
    Measures measures;
    for (int i = 0; i < count; ++i) {
        std::vector<std::string> lines = base;
        design(lines, pick);
        const std::string name = std::string(prefix) + " " + std::to_string(i);
        SCOPED_TRACE(name + ": β " + lines[10] + ", fill " + lines[29] + ", embedment " + lines[30] + ", slab " +
                     lines[32] + "/" + lines[33] + "/" + lines[34] + ", heel " + lines[37] + ", toe " + lines[38] +
                     ", stem " + lines[35] + "/" + lines[36] + ", q " + lines[43] + "/" + lines[44]);
        const fs::path p = dir / ("design" + std::to_string(i) + ".rcy");
        writeLines(p, lines);
        if (recordsSoundPages(p, tally, measures, name)) ++recorded;
    }
    fs::remove_all(dir);
    EXPECT_GE(recorded, count / 3);
}

TEST(FiguresOnSheet, RandomDesigns) {
    checkDrawn("random", designsToDraw(60), seedToDraw(12345), randomDesign);
}

TEST(FiguresOnSheet, CrowdingDesigns) {
    checkDrawn("crowding", designsToDraw(60), seedToDraw(777), crowdingDesign);
}

}  // namespace
}  // namespace didu::testing
