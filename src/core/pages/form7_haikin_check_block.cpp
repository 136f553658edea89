/*
 * Prints the section check of one design location as a fixed run of lines, mostly from results
 * already stored in the design variables. The location selects a set of member pointers, so one
 * routine serves all seven locations. Control runs from the steel-stress rule through the optional
 * moment hook to the reinforcement lines, then past the spacing check to the ratios and stress
 * checks. A fault ends the block where it arises and leaves the lines already printed in place.
 */
#include "pages/form7_haikin_check_block.h"

#include <array>
#include <cmath>
#include <string>

#include "calc/members/bar_table.h"
#include "calc/members/location_fields.h"
#include "model/numbers.h"
#include "pages/kit.h"

namespace didu::pages {

namespace {

// The rows are found by position, not by their loc field, so their order must match indexOf.
// Reordering them would give a location another one's heading and trailing blanks.
const std::array<LocationBlock, 7> kBlocks{{
    {Location::A, "              １）たて壁（中央部）", 0},
    {Location::B, "              ２）たて壁（固定部）", 0},
    {Location::C, "              ３）かかと版（固定部）", 2},
    {Location::D, "              ４）かかと版（中央部）", 0},
    {Location::E, "              ５）つま先版（固定部）", 2},
    {Location::F, "              ６）つま先版（中央部）", 0},
    {Location::G, "              ７）突起部", 0},
}};

constexpr FaultText kSpacingZero{kInputSpacing,
                                 "設計上の鉄筋の間隔が0のため、断面の検討を最後まで印刷できません。\n"
                                 "設計上の鉄筋の間隔を見直してください。"};

}  // namespace

// The index is not range-checked, so loc must be one of the seven tabled locations.
const LocationBlock& locationBlock(Location loc) { return kBlocks[static_cast<std::size_t>(indexOf(loc))]; }

std::optional<Fault> sectionCheckBlock(PrintCursor& out, const PageInput& in, Location loc, const MomentHook& hook) {
    DesignVariables& v = in.v;
    const LocationFields& x = fieldsOf(loc);
    const Single d = v.*x.d, j = v.*x.j, k = v.*x.k, j1 = v.*x.j1, p = v.*x.p, S = v.*x.S;
    const double d10 = 10.0 * d;  // d in mm, formatted as it is formed

    // 1 and 2: the section, then the allowable steel stress of the location.
    out.Print({"                  D=", Format(v.*x.D, "0.00#"), "cm    d=", Format(d, "0.00#"), "cm    j=",
               Format(j, "0.000"), "cm"});
    // This must run before any line that prints Ft: both the line of at and the σsa limit read
    // v.Ft afterwards, and it may still hold another location's value.
    applySteelStressRule(v.Ft, v.Ft_J, in.options.route, in.options.loadCase, v.*x.Tekkin_Area);
    // M is a local copy. A hook that replaces it changes the moment shown in the at, σc and σs
    // lines, while this function leaves the stored x.M as it was.
    Single M = v.*x.M;
    if (hook)
        if (auto f = hook(M)) return f;

    // 3 to 8: required steel and perimeter, the bars adopted.
    out.Print({"                 at=M/(ft･j)=", Format(M, "0"), "/(", Format(100.0 * v.Ft, "0"), "×", Format(j, "0.000"),
               ")=", Format(v.*x.at, "0.000"), "cm2/m"});
    out.Print({"                 φ=S/(fa･j)=", Format(S, "0"), "/(", Format(100.0 * v.Fa, "0.00"), "×",
               Format(j, "0.000"), ")=", Format(v.*x.Phi_u, "0.000"), "cm/m"});
    out.Print();
    const std::string& name = v.*x.Tekkin_Name;
    const Single spacing = v.*x.Kankaku_Design;
    // The computed spacing is rounded down before formatting, since the format alone would round
    // to nearest: 187.6 prints as 187, not 188.
    out.Print({"                 配筋 ", name, "-", Format(std::floor(static_cast<double>(v.*x.Kankaku_Calc)), "0"),
               "@  -----> ∴ ", name, "-", Format(spacing, "0"), "@  とする"});
    out.Print({"                ───────────────────────"});
    out.Print({"                 n=15    b=100cm"});

    // 9 to 11: steel ratio and neutral axis, at the design spacing.
    if (auto f = checkDivisor(spacing, FaultCause::BadDesignSpacing, "Kankaku_Design", kSpacingZero)) return f;
    // Steel area per metre of width in mm2, from bars per metre times the bar area in cm2. A
    // spacing of 200 mm and bars of 2 cm2 give 100 × 5 × 2 = 1000.
    const double As = 100.0 * (1000.0 / spacing) * v.*x.Tekkin_Area;
    const std::string AsText = Format(As, "0.000"), dText = Format(d10, "0.00");
    const std::string pText = Format(p, "0.00000"), kText = Format(k, "0.000"), j1Text = Format(j1, "0.000");
    out.Print({"                 p=As/(b･d)=", AsText, "/(1000×", dText, ")=", pText});
    out.Print({"                 k=sqr{2n･p＋(n･p)^2}－n･p=sqr{2×15×", pText, "＋(15×", pText, ")^2}－15×", pText, "=",
               kText});
    out.Print({"                 j1=1－(k/3)=1－(", kText, "/3)=", j1Text});
    out.Print();

    // 12 to 17: the stress checks, with the verdicts of the location's stress check.
    const StressVerdicts& verdict = v.*x.Verdicts;
    const std::string Mtext = Format(M, "0");
    const std::string ca = Format(v.Sigma_ca, "0.0"), sa = Format(v.Ft, "0"), tca = Format(v.Tau_ca, "0.0##");
    // The sign and the O.K come from the stored verdict, not from comparing the rounded figures
    // printed here, so a stress that prints equal to its limit still follows the verdict.
    printJudged(out, !verdict.SigmaCOver,
                {{"                 ・コンクリートの曲げ圧縮応力度"},
                 {"                   σc=2M/(k･j1･b･d^2)=2×(", Mtext, "×10)/(", kText, "×", j1Text, "×1000×", dText,
                  "^2)=", Format(v.*x.Sigma_c, "0.000"), "N/mm2"},
                 verdict.SigmaCOver
                     ? std::vector<std::string>{"                                     >σca=", ca, "N/mm2"}
                     : std::vector<std::string>{"                                     <σca=", ca, "N/mm2  ∴ O.K"}});
    out.Print();
    printJudged(out, !verdict.SigmaSOver,
                {{"                 ・鉄筋の引張応力度"},
                 {"                   σs=M/(As･j1･d)=(", Mtext, "×10)/(", AsText, "×", j1Text, "×", dText, ")=",
                  Format(v.*x.Sigma_s, "0.000"), "N/mm2"},
                 verdict.SigmaSOver ? std::vector<std::string>{"                                 >σsa=", sa, "N/mm2"}
                                    : std::vector<std::string>{"                                 <σsa=", sa,
                                                               "N/mm2  ∴ O.K"}});
    out.Print();
    const Route route = in.options.route;
    // Shear is printed for these two routes only, and their formulas differ: Building divides by
    // j1 as well, Road by b･d alone. The stored Tau_c is appended to either one.
    if (route == Route::Building || route == Route::Road) {
        std::vector<std::string> formula =
            route == Route::Building
                ? std::vector<std::string>{"                   τc=S/(b･j1･d)=", Format(S, "0"), "/(1000×", j1Text, "×",
                                           dText, ")="}
                : std::vector<std::string>{"                   τc=S/(b･d)=", Format(S, "0"), "/(1000×", dText, ")="};
        formula.push_back(Format(v.*x.Tau_c, "0.000"));
        formula.push_back("N/mm2");
        printJudged(out, !verdict.TauCOver,
                    {{"                 ・コンクリートのせん断応力度"}, formula,
                     verdict.TauCOver ? std::vector<std::string>{"                                >τca=", tca, "N/mm2"}
                                      : std::vector<std::string>{"                                <τca=", tca,
                                                                 "N/mm2  ∴ O.K"}});
    }

    // 18: the location's trailing blank lines.
    blank(out, locationBlock(loc).trailingBlanks);
    return std::nullopt;
}

}  // namespace didu::pages
