// didu_rcy, the headless round trip: the committed project files resave to their expected
// files, the expected files resave to themselves, and the tool's statuses and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "pages/kit.h"
#include "pages/metrics.h"
#include "record_page.h"
#include "shell/project_file_codec.h"
#include "wall/form4_dimensions.h"

namespace didu::testing {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // stdout, one a line
};

ToolRun rcy(const std::string& args) {
    ToolRun r;
    const std::string command = std::string(DIDU_RCY) + " " + args + " 2>/dev/null";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return r;
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    size_t start = 0;
    while (start < out.size()) {
        const size_t end = out.find('\n', start);
        r.lines.push_back(out.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return r;
}

std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// The lines of a project file's bytes (CR LF), and the bytes of its lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> l;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find("\r\n", start);
        l.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return l;
}
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& x : lines) text += x + "\r\n";
    return text;
}

// "" when two project files hold the same bytes, else the first line that differs.
std::string firstDifference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    const std::vector<std::string> x = splitLines(a), y = splitLines(b);
    for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        const std::string p = i < x.size() ? x[i] : "(none)", q = i < y.size() ? y[i] : "(none)";
        if (p != q) return "line " + std::to_string(i + 1) + ": \"" + p + "\" against \"" + q + "\"";
    }
    return "the line ends differ";
}

class DiduRcyTest : public ::testing::Test {
protected:
    fs::path data = fs::path(DIDU_TEST_DATA) / "rcy";
    fs::path out;
    void SetUp() override {
        out = fs::temp_directory_path() / ("didu_rcy_tool_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(out);
    }
    void TearDown() override { fs::remove_all(out); }

    // The printed lines of a fixture with some of its lines replaced (line number, text),
    // recorded from page 5 on; the file is written to out as name.rcy.
    std::vector<std::string> recordVariant(const std::string& name, const char* fixture,
                                           const std::vector<std::pair<int, const char*>>& lines) {
        std::vector<std::string> l = splitLines(bytes(data / "in" / fixture));
        EXPECT_EQ(l.size(), 179u);
        for (const auto& [n, t] : lines) l[n - 1] = t;
        const std::string file = joinLines(l);
        fs::create_directories(out);
        const fs::path path = out / (name + ".rcy");
        std::ofstream(path, std::ios::binary) << file;
        const ToolRun r = rcy("record " + quoted(path) + " 5+");
        EXPECT_EQ(r.exitCode, 0);
        return printedLines(r.lines);
    }

    std::vector<fs::path> files(const fs::path& dir) {
        std::vector<fs::path> v;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".rcy") v.push_back(e.path().filename());
        std::sort(v.begin(), v.end());
        return v;
    }
};

// A printed line of a section page: a stem moment's terms hold no subtraction, and no moment,
// required steel area, σc or σs prints below 0.
void expectNoMomentOrStressBelowZero(const std::string& line) {
    if (line.find("}×10^5=") != std::string::npos) {
        EXPECT_EQ(line.find("－"), std::string::npos) << line;
        EXPECT_EQ(line.find("=-"), std::string::npos) << line;
    }
    for (const char* value : {"at=M/(ft･j)=", "σc=2M/", "σs=M/"})
        if (line.find(value) != std::string::npos) {
            EXPECT_EQ(line.find('-'), std::string::npos) << line;
        }
}

TEST_F(DiduRcyTest, TheFixturesSaveToTheirExpectedFiles) {
    const std::vector<fs::path> names = files(data / "in");
    ASSERT_EQ(names, files(data / "expected"));
    ASSERT_GE(names.size(), 10u);
    const ToolRun r = rcy("resave --batch " + quoted(data / "in") + " " + quoted(out));
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.lines.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].string());
        EXPECT_EQ(r.lines[i].rfind("{\"file\": \"" + (data / "in" / names[i]).string() + "\", \"status\": \"saved\", \"messages\": [", 0),
                  0u)
            << r.lines[i];
        EXPECT_EQ(bytes(out / names[i]), bytes(data / "expected" / names[i]));
    }
}

// Every page of every fixture (the whole report with the drawing) prints no value below 0 that
// a formula multiplies or adds: soil does not pull on the base, and no length or area is below
// 0; no moment, steel area or stress of a section is below 0. The fixture whose concrete cannot exist is refused before any page; the user's wall whose
// resultant lies beyond the base has a key that cannot be designed, so only its stability
// pages print.
TEST_F(DiduRcyTest, NoNegativeValueIsMultipliedOrAddedInAnyReport) {
    for (const fs::path& name : files(data / "in")) {
        if (name == "normal_no_heel_haunch.rcy") continue;
        SCOPED_TRACE(name.string());
        const std::string range = name == "user_seismic_key_d41.rcy" ? " 2" : " 5+";
        const ToolRun r = rcy("record " + quoted(data / "in" / name) + range);
        ASSERT_EQ(r.exitCode, 0);
        ASSERT_GT(r.lines.size(), 100u);
        size_t formulas = 0;  // the lines are read: the report has its products
        for (const std::string& line : printedLines(r.lines)) {
            if (line.find("×") != std::string::npos) ++formulas;
            for (const char* bad : {"×-", "＋-", "－-", "×－", "＋－"}) EXPECT_EQ(line.find(bad), std::string::npos) << line;
            expectNoMomentOrStressBelowZero(line);
        }
        EXPECT_GT(formulas, 10u);
    }
}

// Designs whose values carry a sign, or whose widths would fall below 0, mostly from the typed
// fixture (H_Mie 2.5, H_Neire 0.6, slab 0.35, stem 0.2 to 0.35, heel 1.6, toe 0.5, q 10,
// KA 0.35, δ 20°, γs 18): each line of the report writes a negative value as a subtraction
// and a subtracted one as an addition, a width that carries soil or a surcharge counts as 0 in
// the loads and on the page, and the soil over the toe is what lies under the front ground,
// never a negative depth. A seismic inertia force on the stem below a section adds nothing to
// its moment (its arm prints 0.000) and the shear keeps it: no stem moment, steel area or
// stress is below 0.
TEST_F(DiduRcyTest, SignedValuesPrintAsSubtractionsAndNoWidthIsBelowZero) {
    struct Case {
        const char* name;
        const char* fixture;
        std::vector<std::pair<int, const char*>> lines;  // line number, text
        std::vector<const char*> printed;                // lines the report must hold
    };
    const Case cases[] = {
        // The heel 0.5 thick at its end, 0.35 at the stem: the back soil loses the wedge
        // 1.6 × (0.35 − 0.5) / 2 = −0.12; A_5 = 2.75 × (1.6 + 1.75) / 2 − 0.12 = 4.48625
        // (4.4862 as a single rounded to four places).
        {"heel_thicker_at_end", "normal_typed.rcy", {{34, "0.5"}}, {"2.750×(1.600＋1.750)/2", "－1.600×0.150/2", "4.4862"}},
        // Front batter 0.3 > 0.35 − 0.2: the back face leans back by 0.15 over 2.75,
        // θ = atan(−0.15 / 2.75) = −3.122°; at B, cos(20° − 3.122°) = 0.9569 and
        // PAX = 0.5 × 0.35 × 18 × 2.75² × 0.9569 = 22.796, △PAX = 0.35 × 10 × 2.75 × 0.9569 = 9.210.
        {"stem_leaning_back", "normal_typed.rcy",
         {{40, "0.3"}},
         {"                  PAX=1/2･KA･γ･H^2･cos(20.00ﾟ－3.122ﾟ)=1/2×0.35×18.0×2.750^2×0.9569=22.796kN/m",
          "                △PAX=KA･q･H･cos(20.00ﾟ－3.122ﾟ)=0.35×10.0×2.750×0.9569=9.210kN/m"}},
        // The back face leaning back to the heel end (heel 0.15, batter 0.3): at the fill
        // surface it stands 0.35 + 0.15 − 0.3 − 0.2 = 0 from the heel end. No width carries the
        // surcharge, and with β 20° the fill rises over no width. (Beyond the heel end the
        // wall is refused.)
        {"back_face_at_the_heel_end", "normal_typed.rcy",
         {{38, "0.15"}, {40, "0.3"}, {11, "20"}},
         {"                背面上載荷重･･･W=10.00×0.000=0.000kN/m"}},
        // The stem's top back corner exactly over the heel end under a projection 0.3 (heel 1.1,
        // front batter 1.25): the fill surface meets the back face 1.1 × 0.3 / 3.05 = 0.108 from
        // it, and the surcharge of 15 there weighs 1.623 at 1.95 − 0.054 = 1.896. Mr counts its
        // 3.077 (119.288 without it), the load summary its row (W·x 3.0770, ΣV·x 122.3654).
        {"stem_top_over_the_heel_end_under_a_projection", "normal_typed.rcy",
         {{32, "0.3"}, {38, "1.1"}, {40, "1.25"}, {44, "15"}},
         {"                背面上載荷重･･･W=15.00×0.108=1.623kN/m", "                抵抗モーメント Mr=ΣV･x=122.365kNm/m",
          "3.0770", "122.3654"}},
        // No toe, the front ground 0.05 below the slab top and a front batter 0.1: the ground
        // reaches no front face, the loaded front width is 0.
        {"front_ground_below_slab_top", "normal_typed.rcy",
         {{39, "0"}, {31, "0.3"}, {40, "0.1"}, {45, "8"}},
         {"                前面上載荷重･･･W=8.00×0.000=0.000kN/m"}},
        // The back face leaning back to the end of a heel 0.05 in the seismic case with the
        // surcharge's inertia (the inertia fixture, 0.3 projection): the back soil above A,
        // (0.05 × 0.3 / 3.05 + 0.025) × 1.225 / 2 = 0.0183 m2, weighs 0.330 kN/m.
        {"back_face_at_the_heel_end_inertia", "seismic_method2_inertia.rcy",
         {{38, "0.05"}, {40, "0.20"}},
         {"                 たて壁重量 W1=8.693kN/m　  背面土重量 W2=0.330kN/m"}},
        // The front ground below the slab top with a toe 0.5 and q 10 over it. A level toe top
        // 0.15 above the ground carries no soil: W3 counts none, ΣW is the sum of the rows
        // ① 18.45, ② 13.44, ③ 4.2 and ⑤ 70.8525 (formerly 0.5 × −0.15 of soil weighed −1.35).
        {"front_ground_below_a_level_toe", "normal_typed.rcy",
         {{31, "0.2"}, {45, "10"}},
         {"            W3=(0.000×18.0)＋(0.350×24.0)＋10.00=18.400kN/m2", "106.9425",
          "                前面上載荷重･･･W=10.00×0.500=5.000kN/m"}},
        // The toe top falls from 0.35 to 0.15 and the ground lies at 0.25: the soil is 0.1 deep at
        // the toe end and reaches 0.5 × 0.1 / 0.2 = 0.25 in; ⑦ 0.0125 m2 weighs 0.225 kN/m.
        {"front_ground_below_a_falling_toe", "normal_typed.rcy",
         {{31, "0.25"}, {35, "0.15"}, {45, "10"}},
         {"0.250×0.100/2", "0.0125", "0.2250", "            W3=(0.000×18.0)＋(0.350×24.0)＋10.00=18.400kN/m2",
          "            W4=(0.100×18.0)＋(0.150×24.0)＋10.00=15.400kN/m2"}},
        // The ground flush with the top of a toe end 0.47 thick, slab 0.2 at the stem: the full
        // piece and W4 as before, although 0.27 + 0.2 − 0.47 forms a little below 0.
        {"front_ground_flush_with_the_toe_end", "normal_typed.rcy",
         {{31, "0.47"}, {33, "0.2"}, {34, "0.2"}, {35, "0.47"}},
         {"0.500×(0.270＋0.000)/2", "0.0675", "            W4=(0.000×18.0)＋(0.470×24.0)＋0.00=11.280kN/m2"}},
        // The toe top rises from 0.35 to 0.55 over a ground at 0.45, front batter 0.1: the soil is
        // 0.1 deep at the stem, over 0.25 of the toe and 0.1 × 0.1 / 2.6 beside the front face.
        {"front_ground_below_a_rising_toe", "normal_typed.rcy",
         {{31, "0.45"}, {35, "0.55"}, {40, "0.1"}, {45, "10"}},
         {"0.254×0.100/2", "0.0127", "            W3=(0.100×18.0)＋(0.350×24.0)＋10.00=20.200kN/m2",
          "            W4=(0.000×18.0)＋(0.550×24.0)＋10.00=23.200kN/m2"}},
        // Heel 0.3 and toe 0.2: the resultant lies beyond the toe, d = (36.330 − 45.197) /
        // 63.317 = −0.140, and e = 0.850 / 2 + 0.140 = 0.565 adds its magnitude.
        {"resultant_beyond_toe", "normal_typed.rcy",
         {{38, "0.3"}, {39, "0.2"}},
         {"                合力の作用位置 d=(Mr－Mo)/ΣV=(36.330－45.197)/63.317=-0.140m",
          "                偏  心  距  離 e=(B/2)－d=(0.850/2)＋0.140=0.565m"}},
        // The same in the seismic case, judged against B/3: e = 0.425 + 0.394 = 0.819.
        {"resultant_beyond_toe_seismic", "seismic_combined_covers.rcy",
         {{38, "0.3"}, {39, "0.2"}},
         {"                偏　心　距　離  e=(B/2)－d=(0.850/2)＋0.394=0.819m > B/3=0.850/3=0.283m"}},
        // The fill falling away from the wall, β = −10° with KA computed: φ − β and θ − β add
        // 10°, and the slope soil over 1.750 takes its triangle off, 1.750 × tan 10° = 0.309.
        {"fill_falling_away", "normal_computed.rcy",
         {{11, "-10"}},
         {"－1.750×0.309/2", "sin(30.00ﾟ＋20.00ﾟ)×sin(30.00ﾟ＋10.00ﾟ)", "cos(0.00ﾟ＋20.00ﾟ)×cos(0.00ﾟ＋10.00ﾟ)",
          "cos(3.12ﾟ＋20.00ﾟ)×cos(3.12ﾟ＋10.00ﾟ)"}},
        // The stem leaning back with KA computed: at the sections θ = −3.12°, and φ − θ is
        // written 30.00° + 3.12°.
        {"stem_leaning_back_computed_ka", "normal_computed.rcy", {{40, "0.3"}}, {"cos^2(30.00ﾟ＋3.12ﾟ)"}},
        // The seismic coefficient with δ computed on the virtual back, β = −20° (δ 12.99° in
        // the file, as computed) and the stem leaning back: sin Δ = sin(−8.69°) / sin 30° =
        // −0.3022, Δ = −17.59°, and θk + Δ − β = 11.31° − 17.59° + 20° = 13.72° (sin 0.2372,
        // cos 0.9715); at the sections θ = −3.12°.
        {"virtual_back_fill_falling_away", "seismic_method1_kae.rcy",
         {{11, "-20"}, {14, "12.99"}, {40, "0.3"}},
         {"sin30.00ﾟ×sin(11.31ﾟ－17.59ﾟ＋20.00ﾟ)", "1－sin30.00ﾟ×cos(11.31ﾟ－17.59ﾟ＋20.00ﾟ)", "0.5000×0.2372",
          "1－0.5000×0.9715", "sin(30.00ﾟ＋20.00ﾟ－11.31ﾟ)×sin(30.00ﾟ＋12.99ﾟ)",
          "(1－0.00)×cos^2(30.00ﾟ＋3.12ﾟ－11.31ﾟ)", "cos(20.00ﾟ－3.12ﾟ＋11.31ﾟ)×cos(-3.12ﾟ＋20.00ﾟ)"}},
        // β = −40° over a heel 3 long, with the back soil's inertia: the surface drops below A
        // (1.225 below the fill level at the back face) before the heel end, so the soil above A
        // is the wedge between the back face, the surface and A, 1.225² / 2 × (1 / tan 40° −
        // 0.15 / 3.05) = 0.8573 m2, 15.431 kN/m (taking off the whole slope triangle left
        // −5.765 kN/m).
        {"back_soil_above_A_with_the_fill_below_A", "seismic_method2_inertia.rcy", {{11, "-40"}, {38, "3"}},
         {"                 たて壁重量 W1=8.693kN/m　  背面土重量 W2=15.431kN/m",
          "                    ＋15.431×0.2×0.615＋10.000×0.2×1.212}×10^5=888503Ncm/m",
          "                   =(3.262＋2.636＋8.693×0.2＋15.431×0.2＋10.000×0.2)×10^3"}},
        // A low wall with a parapet: fill 1.04 − 0.51 = 0.53 m above the slab, the stem 0.68 m
        // above it, β 30° over a heel of 2 m, q 5, Kh 0.3, the surcharge inertia 1.16 m above
        // the base bottom. A lies 0.605 above the slab, above the fill level: the back soil's
        // centroid 0.038 below A and the surcharge arm (1.16 / 0.53) × (0.265 − 0.68) = −0.908
        // count 0 (M was −111764 with them subtracted).
        {"parapet_above_a_low_fill", "seismic_method2_inertia.rcy",
         {{30, "0.34"}, {31, "0.7"}, {32, "0.68"}, {33, "0.51"}, {34, "0.51"}, {35, "0.51"}, {44, "5"}, {87, "0.3"},
          {109, "1.16"}, {118, "1.16"}, {11, "30"}, {38, "2.0"}},
         {"                    ＋22.173×0.3×0.000＋5.000×0.3×0.000}×10^5=49573Ncm/m",
          "                   =(0.544＋1.141＋3.449×0.3＋22.173×0.3＋5.000×0.3)×10^3",
          "                 at=M/(ft･j)=49573/(30000×18.113)=0.091cm2/m"}},
        // No visible height: a fill of 0.25 above the slab under a projection of 0.3, the
        // surcharge arm at A (3.1 / 0.25) × (0.125 − 0.3) = −2.170 counts 0 (M was −426988).
        {"no_visible_height", "seismic_method2_inertia.rcy", {{30, "0"}},
         {"                    ＋0.000×0.2×0.000＋10.000×0.2×0.000}×10^5=7012Ncm/m",
          "                   =(0.049＋0.436＋1.568×0.2＋0.000×0.2＋10.000×0.2)×10^3",
          "                 at=M/(ft･j)=7012/(30000×18.113)=0.013cm2/m"}},
        // The section window's inertia height 0.2, inside the slab of 0.35: at B the arm
        // 0.2 − 0.35 counts 0, M_B 5796030 (5766030 with 10 × 0.2 × 0.15 taken off); the shear
        // keeps q･Kh.
        {"surcharge_inertia_inside_the_slab", "seismic_method2_inertia.rcy", {{118, "0.2"}},
         {"                    ＋82.547×0.2×1.394＋10.000×0.2×0.000}×10^5=5796030Ncm/m",
          "                   =(19.950＋8.061＋20.130×0.2＋82.547×0.2＋10.000×0.2)×10^3",
          "                 at=M/(ft･j)=5796030/(30000×24.544)=7.872cm2/m"}},
        // An upward design acceleration, Kv = −0.5 (KAE computed, Kh 0.2): 1 − Kv adds,
        // θk = atan(0.2 / 1.5) = 7.59°, on the earth-pressure page (θ 0 on the virtual back)
        // and in the members' coefficient (θ 3.12° at the back face).
        {"vertical_coefficient_below_zero", "seismic_method1_kae.rcy", {{88, "-0.5"}},
         {"地震合成角θk=Atn{Kh/(1－Kv)}=Atn{0.20/(1＋0.50)}=7.59ﾟ", "(1＋0.50)×cos^2(30.00ﾟ－0.00ﾟ－7.59ﾟ)",
          "(1＋0.50)×cos^2(30.00ﾟ－3.12ﾟ－7.59ﾟ)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> printed = recordVariant(c.name, c.fixture, c.lines);
        ASSERT_GT(printed.size(), 100u);
        for (const std::string& line : printed) {
            for (const char* bad : {"×-", "＋-", "－-", "×－", "＋－"}) EXPECT_EQ(line.find(bad), std::string::npos) << line;
            expectNoMomentOrStressBelowZero(line);
            // The toe's loads and the front surcharge hold no negative soil depth or width.
            for (const char* load : {"W3=", "W4=", "前面上載荷重"}) {
                if (line.find(load) != std::string::npos) {
                    EXPECT_EQ(line.find('-'), std::string::npos) << line;
                }
            }
        }
        for (const char* want : c.printed)
            EXPECT_TRUE(std::find(printed.begin(), printed.end(), want) != printed.end()) << want;
    }
}

// The stem page's seismic lines print the stem weight above the section as stored, a single,
// as the report prints every stored value: 8.8755 (8.87549973 in double) is "8.876", where
// its double form gave "8.875". The inertia fixture (projection 0.3, fill 2.75 above the
// slab, back batter 0.15, γc 24), stem 0.205 at the top: at A, W_A = 24 × (3.05 × 0.205 / 2 +
// 3.05 × 0.075 / 4) = 8.8755. With γc 23.5 and stem 0.21 to 0.31, at B the sum of the stem
// and the (absent) haunch, (0.1 × 3.05 / 2 + 3.05 × 0.21) × 23.5 = 18.6355, is "18.636".
TEST_F(DiduRcyTest, TheStemWeightPrintsAsStored) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> lines;
        std::vector<const char*> printed;
    };
    const Case cases[] = {
        {"stem_weight_at_A",
         {{36, "0.205"}, {37, "0.355"}},
         {"                 たて壁重量 W1=8.876kN/m　  背面土重量 W2=37.598kN/m",
          "                   ={4.988×(1.375/3)＋4.030×(1.375/2)＋8.876×0.2×0.723",
          "                   =(4.988＋4.030＋8.876×0.2＋37.598×0.2＋10.000×0.2)×10^3"}},
        {"stem_weight_at_B",
         {{10, "23.5"}, {36, "0.21"}, {37, "0.31"}},
         {"                 たて壁重量 W1=18.636kN/m　  背面土重量 W2=81.432kN/m",
          "                   ={19.643×(2.750/3)＋7.937×(2.750/2)＋18.636×0.2×1.427"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> printed = recordVariant(c.name, "seismic_method2_inertia.rcy", c.lines);
        for (const char* want : c.printed)
            EXPECT_TRUE(std::find(printed.begin(), printed.end(), want) != printed.end()) << want;
    }
}

// The chapter number and the wall symbol at their longest, every character full-width: each
// heading that prints them ends within the report's right edge at its font size.
TEST_F(DiduRcyTest, HeadingsWithTheLongestChapterNumberAndSymbolStayOnTheSheet) {
    std::string number, symbol;
    for (int i = 0; i < Form4::kSectionNoChars; ++i) number += "８";
    for (int i = 0; i < Form4::kSymbolChars; ++i) symbol += "Ｗ";
    fs::create_directories(out);
    for (const char* fixture : {"normal_typed.rcy", "seismic_method2.rcy"}) {
        SCOPED_TRACE(fixture);
        std::vector<std::string> l = splitLines(bytes(data / "in" / fixture));
        ASSERT_EQ(l.size(), 179u);
        l[27] = projectfile::encodeCp932(number).bytes;
        l[28] = projectfile::encodeCp932(symbol).bytes;
        const std::string file = joinLines(l);
        const fs::path path = out / fixture;
        std::ofstream(path, std::ios::binary) << file;
        const ToolRun r = rcy("record " + quoted(path));
        ASSERT_EQ(r.exitCode, 0);
        double size = 11.0;
        int headings = 0;
        for (const std::string& line : r.lines) {
            if (line.rfind("FontSize ", 0) == 0) size = std::stod(line.substr(9));
            if (line.rfind("Print (", 0) != 0 || line.find(number) == std::string::npos) continue;
            ++headings;
            const double x = std::stod(line.substr(7));
            const std::string text = printedLines({line}).front();
            EXPECT_LE(x + pages::textWidth(text, size), pages::kReportRight) << line;
        }
        // The chapter heading and the headings of the loads, the stability, the sections and
        // the drawing.
        EXPECT_EQ(headings, 5);
    }
}

// A design whose file holds one refused value (line, text), saved at once and, with the
// clean value typed back into its box (didu_rcy retype), on a fresh program and after
// another design was open.
struct Refusal {
    int line;
    std::string bad;
    bool seismic = false;  // a box only a seismic design has
};

class RefusedFileTest : public DiduRcyTest {
protected:
    // clean: the fixture with the lines of setup replaced; before: the design open first.
    void check(const char* fixture, const std::vector<std::pair<int, const char*>>& setup, const char* before,
               const std::vector<Refusal>& refusals) {
        std::vector<std::string> lines = splitLines(bytes(data / "in" / fixture));
        ASSERT_EQ(lines.size(), 179u);
        for (const auto& [n, text] : setup) lines[static_cast<size_t>(n) - 1] = text;
        fs::create_directories(out);
        const fs::path cleanFile = out / (std::string("clean_") + fixture), cleanSaved = out / (std::string("saved_") + fixture);
        std::ofstream(cleanFile, std::ios::binary) << joinLines(lines);
        ASSERT_EQ(rcy("resave " + quoted(cleanFile) + " " + quoted(cleanSaved)).exitCode, 0);
        const std::string clean = bytes(cleanSaved);
        const bool seismic = lines[22] == "True";
        std::map<int, int> seen;
        for (const Refusal& x : refusals) {
            if (x.seismic && !seismic) continue;
            const auto n = static_cast<size_t>(x.line);
            SCOPED_TRACE(std::string(fixture) + " line " + std::to_string(n) + " = " + x.bad.substr(0, 10));
            std::vector<std::string> l = lines;
            l[n - 1] = projectfile::encodeCp932(x.bad).bytes;
            // A second value of the same line gets a file of its own ("line33b_...").
            const int again = seen[x.line]++;
            const std::string name = "line" + std::to_string(n) + std::string(static_cast<size_t>(again), 'b') + "_" + fixture;
            const fs::path refused = out / name;
            std::ofstream(refused, std::ios::binary) << joinLines(l);

            // Saved at once: the refusal's note, every input line as read (line 179 too).
            const ToolRun saved = rcy("resave " + quoted(refused) + " " + quoted(out / ("saved_" + name)));
            ASSERT_EQ(saved.lines.size(), 1u);
            EXPECT_NE(saved.lines[0].find("\"status\": \"saved\", \"messages\": [\"読み込んだ値では計算できない箇所があります。"),
                      std::string::npos)
                << saved.lines[0];
            const std::vector<std::string> written = splitLines(bytes(out / ("saved_" + name)));
            ASSERT_EQ(written.size(), 179u);
            for (size_t k = 1; k <= 179; ++k) {
                const bool result = (k >= 46 && k <= 64) || (k >= 129 && k <= 135) || (k >= 150 && k <= 177);
                if (!result) {
                    EXPECT_EQ(written[k - 1], l[k - 1]) << "line " << k;
                }
            }

            const std::string typed = quoted(fs::path(std::to_string(n) + "=" + *projectfile::decodeCp932(lines[n - 1])));
            for (const char* first : {"", before}) {
                SCOPED_TRACE(first);
                const fs::path retyped = out / (std::string("retyped_") + (*first ? "after_" : "") + name);
                const std::string after = *first ? " --after " + quoted(data / "in" / first) : "";
                const ToolRun r = rcy("retype " + quoted(refused) + " " + typed + " " + quoted(retyped) + after);
                EXPECT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines[0]);
                EXPECT_EQ(firstDifference(bytes(retyped), clean), "");
            }
        }
    }
};

// The values the windows refuse, and the wall calculation's impossible shapes, in a normal and
// a seismic design (method ②, KA typed, the surcharge inertia at 3.1). Corrected, the design is
// the clean file's: the refused Open applied every line and read every input as a clean Open
// does (the front-soil choice of the toe, the seismic coefficients, the rows' covers). The
// design open before differs in its covers (50 and 70 against 60) and load case.
TEST_F(RefusedFileTest, CorrectedInItsBoxTheDesignSavesAsTheCleanFile) {
    const std::vector<Refusal> refusals = {
        {4, "-24"},                   // Fc
        {7, "-200"},                  // ft
        {8, "-100"},                  // fe
        {12, "-30"},                  // φ
        {19, "-0.3"},                 // KA
        {38, "-1"},                   // heel length
        {39, "-0.5"},                 // toe length
        {36, "-0.2"},                 // stem top
        {32, "-0.3"},                 // projection above the fill
        {28, std::string(300, '1')},  // chapter number
        {33, "7"},                    // slab thicker than the wall is high
        {40, "1.8"},                  // the stem leaning beyond its heel (0.35 + 1.6 - 0.2 = 1.75)
        {88, "1", true},              // Kv
        {87, "-0.2", true},           // Kh
        {109, "-1", true},            // the surcharge inertia's height
        {33, "0"},                    // slab at the stem
        {36, "0"},                    // stem top
        {37, "0"},                    // stem foot
        {136, "10"},                  // the design spacing at A, below its bar's diameter
    };
    check("normal_typed.rcy", {}, "seismic_combined_covers.rcy", refusals);
    check("seismic_method2.rcy", {}, "normal_typed.rcy", refusals);
}

// A seismic design under method ① with δ and KA computed (line 179 at 1) and the members'
// coefficient computed, as "断面計算 >" chooses it for a computed KA: refused, by a box's check
// or by the wall calculation (β −75: the fill falls below the heel's top at its end, where
// the δ "計算する" gives differs from the file's), it keeps the flag and says nothing about δ;
// corrected, its δ and KA obtained again by "計算する" where the windows empty them, it is the
// clean file's.
TEST_F(RefusedFileTest, ARefusedDesignKeepsItsComputedDelta) {
    check("seismic_method1.rcy", {{119, "False"}, {120, "True"}}, "normal_typed.rcy",
          {{13, "-0.5"}, {4, "-24"}, {12, "-30"}, {28, std::string(300, '1')}, {40, "1.8"}, {88, "1", true},
           {87, "-0.2", true}, {11, "-75"}});
    for (const char* name : {"line13_seismic_method1.rcy", "line11_seismic_method1.rcy"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> saved = splitLines(bytes(out / ("saved_" + std::string(name))));
        ASSERT_EQ(saved.size(), 179u);
        EXPECT_EQ(saved[178], " 1 ");
        const ToolRun r = rcy("resave " + quoted(out / name) + " " + quoted(out / ("again_" + std::string(name))));
        ASSERT_EQ(r.lines.size(), 1u);
        EXPECT_EQ(r.lines[0].find("壁面摩擦角δ"), std::string::npos) << r.lines[0];
    }
}

// What Open and Save as wrote opens and saves to the same bytes.
TEST_F(DiduRcyTest, TheExpectedFilesSaveToThemselves) {
    const ToolRun r = rcy("resave --batch " + quoted(data / "expected") + " " + quoted(out));
    EXPECT_EQ(r.exitCode, 0);
    for (const fs::path& name : files(data / "expected")) EXPECT_EQ(bytes(out / name), bytes(data / "expected" / name)) << name;
}

TEST_F(DiduRcyTest, StatusesAndExitCodes) {
    fs::create_directories(out / "in");
    { std::ofstream(out / "in" / "empty.rcy", std::ios::binary); }
    fs::copy_file(data / "in" / "normal_typed.rcy", out / "in" / "good.rcy");
    const ToolRun batch = rcy("resave --batch " + quoted(out / "in") + " " + quoted(out / "out"));
    EXPECT_EQ(batch.exitCode, 1);
    ASSERT_EQ(batch.lines.size(), 2u);
    EXPECT_EQ(batch.lines[0], "{\"file\": \"" + (out / "in" / "empty.rcy").string() +
                                  "\", \"status\": \"refused\", \"messages\": [\"ファイルが空です。\\n" +
                                  (out / "in" / "empty.rcy").string() + "\"]}");
    EXPECT_NE(batch.lines[1].find("\"status\": \"saved\""), std::string::npos);
    EXPECT_FALSE(fs::exists(out / "out" / "empty.rcy"));

    const ToolRun one = rcy("resave " + quoted(out / "in" / "good.rcy") + " " + quoted(out / "one.rcy"));
    EXPECT_EQ(one.exitCode, 0);
    EXPECT_EQ(bytes(out / "one.rcy"), bytes(data / "expected" / "normal_typed.rcy"));

    // Saved into a folder that does not exist: the write fails.
    const ToolRun failed = rcy("resave " + quoted(out / "in" / "good.rcy") + " " + quoted(out / "nowhere" / "x.rcy"));
    EXPECT_EQ(failed.exitCode, 1);
    ASSERT_EQ(failed.lines.size(), 1u);
    EXPECT_NE(failed.lines[0].find("\"status\": \"failed\""), std::string::npos) << failed.lines[0];

    for (const char* usage : {"", "resave", "resave a", "copy a b", "resave --batch a", "resave --batch /nonexistent-dir x",
                              "resave a b c", "retype a b", "retype a 5 b", "retype a 0=x b", "retype a 179=x b",
                              "retype a 5=x b --after", "retype a x=5 b"})
        EXPECT_EQ(rcy(usage).exitCode, 2) << usage;
}


// Values no wall or load can have, in a file: resave reports the message naming the box and
// writes every input line as read (the result lines are recomputed: none for a refused design).
TEST_F(DiduRcyTest, ImpossibleValuesAreReportedAndTheirLinesKept) {
    struct Case {
        const char* fixture;
        int line;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"seismic_method2", 87, "-0.2", "「水平震度」は0以上の値を入力してください。"},
        {"seismic_method2", 109, "-1", "「上載荷重の慣性力の作用位置」は0以上の値を入力してください。"},
        {"normal_typed", 33, "0", "「底版厚」は0より大きい値を入力してください。"},
        {"normal_typed", 36, "0", "「たて壁天端厚」は0より大きい値を入力してください。"},
        {"normal_typed", 37, "0", "「たて壁下端厚」は0より大きい値を入力してください。"},
        {"normal_typed", 136, "10", "Ａの設計の鉄筋の間隔は鉄筋の径16mm以上の値を入力してください。"},
    };
    fs::create_directories(out);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " line " + std::to_string(c.line) + " " + c.text);
        std::vector<std::string> l = splitLines(bytes(data / "in" / (std::string(c.fixture) + ".rcy")));
        ASSERT_EQ(l.size(), 179u);
        l[c.line - 1] = c.text;
        const std::string name = std::to_string(&c - cases);
        const fs::path in = out / (name + ".rcy"), saved = out / (name + "_saved.rcy");
        std::ofstream(in, std::ios::binary) << joinLines(l);
        const ToolRun r = rcy("resave " + quoted(in) + " " + quoted(saved));
        ASSERT_EQ(r.lines.size(), 1u);
        EXPECT_NE(r.lines[0].find("\\n・" + std::string(c.message) + "\"]}"), std::string::npos) << r.lines[0];
        const std::vector<std::string> written = splitLines(bytes(saved));
        ASSERT_EQ(written.size(), 179u);
        for (int n = 1; n <= 179; ++n) {
            const bool result = (n >= 46 && n <= 64) || (n >= 129 && n <= 135) || (n >= 150 && n <= 177);
            if (result) EXPECT_EQ(written[n - 1], "") << "line " << n;
            else EXPECT_EQ(written[n - 1], l[n - 1]) << "line " << n;
        }
    }
}

// Bad values in every input line: each file opens and saves, and no saved text shows a
// number that is not finite.
TEST_F(DiduRcyTest, BadInputsOpenAndSaveWithoutNaNOrInfinity) {
    const std::vector<std::string> lines = splitLines(bytes(data / "in" / "normal_typed.rcy"));
    ASSERT_EQ(lines.size(), 179u);
    // The text boxes of the dimensions, conditions, dialogs and section window (not the site,
    // soil kinds, chapter and symbol).
    std::vector<int> numeric;
    for (int n = 4; n <= 19; ++n)
        if (n != 5 && n != 6) numeric.push_back(n);
    for (int n = 30; n <= 45; ++n) numeric.push_back(n);
    for (int n : {80, 81, 82, 87, 88, 109, 112, 113, 114, 115, 118, 121, 136, 137, 138, 139, 140, 141, 142}) numeric.push_back(n);
    fs::create_directories(out / "in");
    const char* values[] = {"0", "-1", "1e30", "-1e30", "1e-30", "abc", "", "1e300", "0.0000001", "45"};
    int k = 0;
    for (const char* v : values) {
        std::vector<std::string> l = lines;
        for (int n : numeric) l[n - 1] = v;
        std::ofstream(out / "in" / ("bad" + std::to_string(k++) + ".rcy"), std::ios::binary) << joinLines(l);
    }
    // One value at a time in each box, the others sound.
    for (int n : numeric) {
        for (const char* v : {"0", "-1", "1e30"}) {
            std::vector<std::string> l = lines;
            l[n - 1] = v;
            std::string text;
            for (const std::string& x : l) text += x + "\r\n";
            std::ofstream(out / "in" / ("one" + std::to_string(k++) + ".rcy"), std::ios::binary) << text;
        }
    }
    const ToolRun r = rcy("resave --batch " + quoted(out / "in") + " " + quoted(out / "out"));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.lines.size(), static_cast<size_t>(k));
    for (const std::string& line : r.lines) EXPECT_NE(line.find("\"status\": \"saved\""), std::string::npos) << line;
    for (const auto& e : fs::directory_iterator(out / "out")) {
        std::string b = bytes(e.path());
        for (char& c : b) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(b.find("nan"), std::string::npos) << e.path();
        EXPECT_EQ(b.find("inf"), std::string::npos) << e.path();
    }
}

}  // namespace
}  // namespace didu::testing
