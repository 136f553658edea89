#pragma once
// Form7.Ouryoku_1 .. Ouryoku_7: the stress check of one design location from its design
// spacing: steel ratio p, neutral-axis ratio k, lever-arm ratio j1, and the stresses σc, σs
// and τc judged against their allowables.
#include <string>

#include "calc/members/section_input.h"
#include "model/design_variables.h"

namespace didu {

struct StressCheckResult {
    std::optional<Fault> fault;  // set: nothing of the location was written
    bool SigmaCOver = false;     // σc > Sigma_ca (label in light magenta)
    bool SigmaSOver = false;     // σs > Ft
    bool TauCOver = false;       // τc > Tau_ca
    std::string SigmaCText;      // lbl1..: σc formatted "0.000"
    std::string SigmaSText;      // lbl7..: σs formatted "0.000"
    std::string TauCText;        // lbl13..: τc formatted "0.000"
    std::string Judgement;       // lbl19..: "O.K" or "NG"
    bool ok() const { return !fault && !SigmaCOver && !SigmaSOver && !TauCOver; }
};

// Reads the row's design spacing text into Kankaku_Design, writes p, k, j1 and the stresses
// (σc, σs, τc as Val of their "0.000" text, after the judgement), the three verdicts as judged
// (Verdicts_A .., which the section pages print) and Ft by the allowable-steel-stress rule.
// On the road-earthwork route τc = S / (b·d); with no route chosen τc keeps its value.
StressCheckResult Ouryoku(DesignVariables& v, const SectionInput& in, Location loc);

// Form7.cmd1_Click, before its checks: the design spacing boxes of all seven rows, shown or
// not, read into Kankaku_Design_A .. Kankaku_Design_G by the leading-number rule. A number
// beyond single precision is not stored (that location's check refuses it).
void readDesignSpacings(DesignVariables& v, const SectionInput& in);

// Form7.cmd1_Click's spacing check for one location: true when the design spacing is wider
// than the computed spacing as stored (not its whole-millimetre display), both as single
// values; a design spacing equal to the computed one passes.
bool designSpacingTooWide(const DesignVariables& v, Location loc);

inline StressCheckResult Ouryoku_1(DesignVariables& v, const SectionInput& in) { return Ouryoku(v, in, Location::A); }
inline StressCheckResult Ouryoku_2(DesignVariables& v, const SectionInput& in) { return Ouryoku(v, in, Location::B); }
inline StressCheckResult Ouryoku_3(DesignVariables& v, const SectionInput& in) { return Ouryoku(v, in, Location::C); }
inline StressCheckResult Ouryoku_4(DesignVariables& v, const SectionInput& in) { return Ouryoku(v, in, Location::D); }
inline StressCheckResult Ouryoku_5(DesignVariables& v, const SectionInput& in) { return Ouryoku(v, in, Location::E); }
inline StressCheckResult Ouryoku_6(DesignVariables& v, const SectionInput& in) { return Ouryoku(v, in, Location::F); }
inline StressCheckResult Ouryoku_7(DesignVariables& v, const SectionInput& in) { return Ouryoku(v, in, Location::G); }

}  // namespace didu
