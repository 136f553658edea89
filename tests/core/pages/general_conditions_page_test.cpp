// The general-conditions page (Form3.Ippan) straight from the design variables and the
// options: its variants over the load case, the KA and μ options and the seismic method,
// line by line.
#include <algorithm>

#include <gtest/gtest.h>

#include "pages/form3_ippan_general_conditions.h"
#include "record_page.h"

namespace didu::testing {
namespace {

using namespace didu::pages;

// One row of the table: the options and the flag go in, and the two lists say what the printed
// page must and must not hold. The design variables are shared by the rows, so a row can vary only
// its options and the flag.
struct Variant {
    const char* name;
    PageOptions w;
    // Copied into Delta_CalcFlag before the page runs: with 0 the δ line shows Delta_Antei as
    // 20.00°, with 1 it shows 計算による instead.
    int flag;
    // Compared as whole lines, so the leading half-width and full-width blanks count, and an
    // unexpected suffix makes the match fail.
    std::vector<std::string> present;  // lines (their items joined) that must be there
    // Searched as substrings, so a short text such as "Kh" rules out the item wherever it would
    // stand in a line.
    std::vector<std::string> absent;   // texts no line may contain
};

// The route is the same for every row; μ defaults to tan φB, so only the row that drops the μ line
// has to name it.
PageOptions state(LoadCase lc, KaMode ka, SeismicMethod m, MuMode mu = MuMode::TanPhi) {
    PageOptions w;
    w.route = Route::Building;
    w.loadCase = lc;
    w.ka = ka;
    w.method = m;
    w.mu = mu;
    return w;
}

TEST(GeneralConditionsPage, Variants) {
    DesignVariables v;
    v.Chikuzouchi = "横浜市";
    v.Fc = 24.0;
    // Three different stresses show which one is printed: 200.0 under normal load, 300.0 under
    // seismic. The first row also bars "195", the value of Ft.
    v.Ft_J = 200.0;
    v.Ft_E = 300.0;
    v.Ft = 195.0;
    v.KA = 0.35;
    // Four significant decimals tell the two formats apart: 0.1234 to four places, 0.12 to two.
    v.Kh = 0.1234;
    v.Phi_B = 30.0;
    v.Mu = 0.577;
    v.Delta_Antei = 20.0;
    const std::string block = "              ○土圧";
    // A complete line in the normal case; seismic ② appends the Kh text to it. As matching is
    // exact, the normal row finds it only when nothing follows.
    const std::string coulomb = "             　   クーロンの土圧式による。";
    const std::vector<Variant> cases = {
        {"normal, KA computed: Coulomb without Kh", state(LoadCase::Normal, KaMode::Computed, SeismicMethod::None), 0,
         {block, coulomb, "                      許容引張応力度   ：ｆt= 200.0 N/mm2", "          §１．一般事項(常時)"},
         {"Kh", "195"}},
        {"normal, KA typed", state(LoadCase::Normal, KaMode::Typed, SeismicMethod::None), 0,
         {block, "             　   直接入力 KA=0.35"}, {"クーロン"}},
        {"normal, neither KA option: the heading only", state(LoadCase::Normal, KaMode::None, SeismicMethod::None), 0,
         {block}, {"クーロン", "直接入力"}},
        {"seismic ①: Mononobe-Okabe with Kh to four places", state(LoadCase::Seismic, KaMode::Computed, SeismicMethod::K1), 0,
         {block, "             　   岡部･物部式による。(水平震度 Kh＝0.1234)", "                      許容引張応力度   ：ｆt= 300.0 N/mm2",
          "          §１．一般事項(地震時)"},
         {"クーロン"}},
        {"seismic road method D1 as ①", state(LoadCase::Seismic, KaMode::Typed, SeismicMethod::D1), 0,
         {block, "             　   岡部･物部式による。(水平震度 Kh＝0.1234)"}, {"直接入力"}},
        {"seismic ②, KA computed: Kh to two places", state(LoadCase::Seismic, KaMode::Computed, SeismicMethod::K2), 0,
         {block, coulomb + "(水平震度 Kh＝0.12)"}, {"0.1234"}},
        {"seismic ②, KA typed: Kh to four places", state(LoadCase::Seismic, KaMode::Typed, SeismicMethod::K2), 0,
         {block, "             　   直接入力 KA=0.35 (水平震度 Kh＝0.1234)"}, {"クーロン"}},
        {"seismic ②, neither KA option", state(LoadCase::Seismic, KaMode::None, SeismicMethod::K2), 0, {block},
         {"クーロン", "直接入力", "Kh"}},
        {"seismic without a method: no block at all", state(LoadCase::Seismic, KaMode::Computed, SeismicMethod::None), 0,
         {}, {"○土圧"}},
        {"no load case: no heading, no tensile stress, no block", state(LoadCase::None, KaMode::Computed, SeismicMethod::K1),
         0, {"              ・築造地 ： 横浜市"}, {"§１", "許容引張応力度", "○土圧"}},
        {"neither μ option: no μ line", state(LoadCase::Normal, KaMode::Computed, SeismicMethod::None, MuMode::None), 0,
         {"            １－４ 設計方針"}, {"底面の摩擦係数"}},
        {"μ = tan φB", state(LoadCase::Normal, KaMode::Computed, SeismicMethod::None), 0,
         {"             　  ・底面の摩擦係数      ： μ=tan30.0°= 0.577"}, {}},
        {"the flag never set: δ typed with two places", state(LoadCase::Normal, KaMode::Computed, SeismicMethod::None), 0,
         {"             　  ・土(仮想背面)と土との摩擦角：（安定計算時）δ=20.00°"}, {"計算による"}},
        {"the flag 1: computed", state(LoadCase::Normal, KaMode::Computed, SeismicMethod::None), 1,
         {"             　  ・土(仮想背面)と土との摩擦角：（安定計算時）δ= 計算による"}, {"δ=20.00"}},
    };
    for (const Variant& k : cases) {
        SCOPED_TRACE(k.name);
        // Set on every pass because v outlives the row; otherwise a flag of 1 would carry over
        // into later rows.
        v.Delta_CalcFlag = k.flag;
        // Fresh for each row, so a fault reported by one cannot be taken for another's.
        std::optional<Fault> fault;
        const std::vector<std::string> recording = recordPage(Ippan, PageInput{v, k.w, {}, {}}, &fault);
        EXPECT_FALSE(fault.has_value());
        // The text checks use the joined lines, while the last check needs the raw recording,
        // where each entry still begins with its operation's name.
        const std::vector<std::string> lines = printedLines(recording);
        for (const std::string& p : k.present) EXPECT_NE(std::find(lines.begin(), lines.end(), p), lines.end()) << p;
        for (const std::string& a : k.absent)
            for (const std::string& l : lines) EXPECT_EQ(l.find(a), std::string::npos) << a << " in " << l;
        // Only print statements: no position, font or colour of its own.
        for (const std::string& l : recording) EXPECT_EQ(l.rfind("Print ", 0), 0u) << l;
    }
}

}  // namespace
}  // namespace didu::testing
