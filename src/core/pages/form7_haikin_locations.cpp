/*
 * Prints, for seven sections of the wall, how the bending moment and shear force come about: a
 * heading, the load lines with numbers substituted, then sectionCheckBlock, whose fault becomes
 * the page's result. Nearly all results are read from DesignVariables as the calculation stored
 * them. The branches choose the formula text that belongs to the stored number, so they have to
 * split the cases as the calculation does. A and B run through stemPage on values picked by
 * stemSide; C to F choose the reaction formula from wholeBase, the sign of e and Xn. C also forms
 * its moment anew, to show it before and after the cap.
 */
#include "pages/form7_haikin_locations.h"

#include <cmath>
#include <string>

#include "calc/members/form7_cmd_r_member_forces.h"
#include "model/numbers.h"
#include "pages/form7_haikin_check_block.h"
#include "pages/kit.h"

namespace didu::pages {

namespace {

// A fault of the calculation's rules met on a page, worded for the user, who is told once.
Fault told(Fault f) {
    // A fault that already carries a message passes through unchanged, so wording given closer to
    // the cause is kept.
    if (f.message.empty()) {
        // Each cause other than a zero divisor shares the second, general wording.
        f.message = f.cause == FaultCause::ZeroDivisor ? "0で割る計算になるため" : "計算できない値があるため";
        f.message += "、断面の検討を最後まで印刷できません。";
        // The input to reconsider goes on a line of its own, and is left out when the fault names
        // none.
        if (!f.input.empty()) f.message += "\n" + f.input + "を見直してください。";
    }
    return f;
}

// Values on the derivation lines of the heel and toe: taken to single, then "0.000".
std::string f3(Single value) { return Format(value, "0.000"); }

// --- the stem, A and B

// What the two stem locations print in the same lines.
struct StemSide {
    // Selects what A alone does: the five blank lines at the top and the surcharge arm taken from
    // surchargeInertiaArmA.
    bool atA;
    // Kept as text for each section because the two headings differ in their spacing; the view
    // points at string literals, so it stays valid.
    std::string_view fenceHeading;
    double H;       // soil height above the section
    Single PAX, DPAX, M, S;
    double yFence;  // height of the fence top above the section
    Single W;       // stem weight above the section, as stored (at B the sum taken as a single)
    Single y;       // its arm
    // Printed in the full inertia form only, like its arm y2.
    double W2;      // back-soil weight above the section
    Single y2;      // its arm
};

// Gathers the values of one stem section so that stemPage can print both with the same lines. The
// initialisers go by position, so a field added to StemSide needs its value at the same place in
// both lists. With H_Haimendo = 3.0, H is 1.5 at A and 3.0 at B.
StemSide stemSide(const DesignVariables& v, Location loc) {
    if (loc == Location::A)
        return {true,
                "                 フェンス荷重 H=1kN/m",
                v.H_Haimendo / 2.0,
                v.PAX_A,
                v.DPAX_A,
                v.M_A,
                v.S_A,
                v.H_Haimendo / 2.0 + v.Tachiagari_H + v.Fence_H,
                v.W_A,
                v.y_A,
                backSoilAboveA(v, v) * v.Gamma_s,
                v.y2_A};
    // Any location other than A gets the values of B.
    return {false,
            "                 フェンス荷重H=1kN/m",
            v.H_Haimendo,
            v.PAX_B,
            v.DPAX_B,
            v.M_B,
            v.S_B,
            v.Tachiagari_H + v.H_Haimendo + v.Fence_H,
            Single(v.W_Hanchi_B + v.W_B),
            v.y_B,
            (v.A_6 + v.A_5) * v.Gamma_s,
            v.y2_B};
}

// The terms that the M and S lines carry: earth and surcharge pressure alone, with the fence load,
// with the stem's inertia, or with the inertia of stem, back soil and surcharge. None prints
// neither M nor S, yet the section check still follows.
enum class StemVariant { None, Plain, Fence, StemInertia, FullInertia };

// The load case decides first: the fence tick counts under normal load only, the method and chk_1
// under seismic load only. Both tick states are tested by name, so a Check value that is neither
// of them gives None.
StemVariant stemVariant(const PageInput& in) {
    const SectionInput& s = in.section;
    const LoadCase lc = in.options.loadCase;
    if (lc == LoadCase::Normal) {
        if (s.Form4_chk_F == Check::Unticked) return StemVariant::Plain;
        if (s.Form4_chk_F == Check::Ticked) return StemVariant::Fence;
        return StemVariant::None;
    }
    if (lc != LoadCase::Seismic) return StemVariant::None;
    const SeismicMethod m = in.options.method;
    // K1 prints the earth and surcharge pressure without inertia terms, whatever chk_1 says.
    if (m == SeismicMethod::K1) return StemVariant::Plain;
    if (m != SeismicMethod::K2 && m != SeismicMethod::D1) return StemVariant::None;
    if (s.chk_1 == Check::Unticked) return StemVariant::StemInertia;
    if (s.chk_1 == Check::Ticked) return StemVariant::FullInertia;
    return StemVariant::None;
}

// Prints one stem section from heading to section check. A fault in the surcharge arm at A returns
// midway: the lines printed so far stay, and the section check is not reached.
std::optional<Fault> stemPage(PrintCursor& out, const PageInput& in, Location loc) {
    DesignVariables& v = in.v;
    const StemSide x = stemSide(v, loc);
    // Unticked, the page gets an extra blank line before B's heading and one after either heading;
    // ticked, the case in which the longer full inertia form can occur, it goes without them.
    const bool unticked = in.section.chk_1 == Check::Unticked;

    // 1: head.
    if (x.atA) {
        blank(out, 5);
    } else {
        blank(out, 1);
        if (unticked) blank(out, 1);
    }
    out.Print({locationBlock(loc).heading});
    if (unticked) blank(out, 1);

    // 2 and 3: the earth pressure and the surcharge pressure above the section.
    const std::string delta = Format(v.Delta_Danmen, "0.00"), theta = Format(v.Theta_Danmen, "0.00#");
    const std::string ka = Format(v.KA_Danmen, "0.00#"), H = Format(x.H, "0.000");
    // The cosine uses the signed angle, so it agrees with the printed sum: δ = 20 and θ = -5 print
    // 20.00 less 5.00 degrees and cos 15° = 0.9659.
    const std::string cosine = Format(std::cos((v.Theta_Danmen + v.Delta_Danmen) * PI / 180.0), "0.0000");
    const std::string PAX = Format(x.PAX, "0.000"), DPAX = Format(x.DPAX, "0.000");
    // The back face's angle is negative where the stem leans back: it is subtracted then.
    const SignedTerm plusTheta = plusTerm(theta);
    out.Print({"                  PAX=1/2･KA･γ･H^2･cos(", delta, "ﾟ", plusTheta.sign, plusTheta.magnitude, "ﾟ)=1/2×", ka, "×",
               Format(v.Gamma_s, "0.0#"), "×", H, "^2×", cosine, "=", PAX, "kN/m"});
    // Ticked, the line shows the surcharge less 5.0, and only where KA is typed: q = 10 prints as
    // (10.0-5.0). In the remaining combinations no △PAX line is printed.
    const Check deduct = in.section.Form4_chk1;
    if (deduct == Check::Unticked) {
        out.Print({"                △PAX=KA･q･H･cos(", delta, "ﾟ", plusTheta.sign, plusTheta.magnitude, "ﾟ)=", ka, "×", Format(v.q_Haimen, "0.0"),
                   "×", H, "×", cosine, "=", DPAX, "kN/m"});
    } else if (deduct == Check::Ticked && in.options.membersKa == KaMode::Typed) {
        out.Print({"                △PAX=KA･q･H･cos(", delta, "ﾟ", plusTheta.sign, plusTheta.magnitude, "ﾟ)=", ka, "×(", Format(v.q_Haimen, "0.0"),
                   "-5.0)×", H, "×", cosine, "=", DPAX, "kN/m"});
    }

    // 4: the moment and the shear.
    const std::string M = Format(x.M, "0"), S = Format(x.S, "0");
    const std::string kh = Format(v.Kh, "0.0#"), W = Format(x.W, "0.000"), y = Format(x.y, "0.000");
    switch (stemVariant(in)) {
        case StemVariant::Plain:
            out.Print({"                  M=PAX･n＋△PAX･n={", PAX, "×(", H, "/3)＋", DPAX, "×(", H, "/2)}×10^5=", M, "Ncm/m"});
            out.Print({"                  S=PAX＋△PAX=(", PAX, "＋", DPAX, ")×10^3=", S, "N/m"});
            out.Print();
            break;
        // The fence load is a fixed 1 kN/m at the fence top, so it adds 1.000 to the shear and
        // 1.000 × yFence to the moment.
        case StemVariant::Fence:
            out.Print({x.fenceHeading});
            out.Print({"                  M=PAX･n＋△PAX･n＋H･y"});
            out.Print({"                   ={", PAX, "×(", H, "/3)＋", DPAX, "×(", H, "/2)＋1.000×", Format(x.yFence, "0.000"),
                       "}×10^5=", M, "Ncm/m"});
            out.Print({"                  S=PAX＋△PAX＋H=(", PAX, "＋", DPAX, "＋1.000)×10^3=", S, "N/m"});
            break;
        case StemVariant::StemInertia:
            out.Print({"                 たて壁重量 W=", W, "kN/m"});
            out.Print({"                  M=PAX･n＋△PAX･n＋W･Kh･y"});
            out.Print({"                   ={", PAX, "×(", H, "/3)＋", DPAX, "×(", H, "/2)＋", W, "×", kh, "×", y, "}×10^5=", M,
                       "Ncm/m"});
            out.Print({"                  S=PAX＋△PAX＋W･Kh=(", PAX, "＋", DPAX, "＋", W, "×", kh, ")×10^3=", S, "N/m"});
            break;
        case StemVariant::FullInertia: {
            const std::string W2 = Format(x.W2, "0.000"), q = Format(v.q_Haimen, "0.000");
            out.Print({"                 たて壁重量 W1=", W, "kN/m　  背面土重量 W2=", W2, "kN/m"});
            out.Print({"                  M=PAX･n＋△PAX･n＋W1･Kh･y1＋W2･Kh･y2＋q･Kh･y3"});
            // The brace opened here is closed on the next printed line, after the arms are known;
            // if the arm at A fails, this is the last line on the page.
            out.Print({"                   ={", PAX, "×(", H, "/3)＋", DPAX, "×(", H, "/2)＋", W, "×", kh, "×", y});
            // The arm of the surcharge inertia: at A the calculation's own, at B y3 − Teiban_T.
            double arm = v.y3 - v.Teiban_T;
            if (x.atA)
                if (auto f = surchargeInertiaArmA(v, v, arm)) return told(*f);
            // The arms as the moment counts them: a force acting below the section adds nothing
            // to its moment, and its arm prints 0.000. The back soil's weight is never below 0;
            // were it, its sign would go before the product.
            const SignedTerm surcharge = plusTerm(Format(armAboveSection(arm), "0.000"));
            const SignedTerm soil = plusTerm(W2), soilArm = plusTerm(Format(Single(armAboveSection(x.y2)), "0.000"));
            // Sign of the product of weight and arm: equal signs give plus, unequal ones minus, so
            // that the two magnitudes can be printed without signs of their own.
            const std::string soilSign = soil.sign == soilArm.sign ? "＋" : "－";
            out.Print({"                    " + soilSign, soil.magnitude, "×", kh, "×", soilArm.magnitude, surcharge.sign, q,
                       "×", kh, "×", surcharge.magnitude, "}×10^5=", M, "Ncm/m"});
            out.Print({"                  S=PAX＋△PAX＋W1･Kh＋W2･Kh＋q･Kh"});
            // The shear has no arm in it, so the soil term takes the sign of the weight alone.
            out.Print({"                   =(", PAX, "＋", DPAX, "＋", W, "×", kh, soil.sign, soil.magnitude, "×", kh, "＋", q,
                       "×", kh, ")×10^3"});
            out.Print({"                   =", S, "N/m"});
            break;
        }
        case StemVariant::None: break;
    }

    // 5: the section check.
    return sectionCheckBlock(out, in, loc);
}

// --- the lines common to the slabs

void momentAndShear(PrintCursor& out, Single M1, Single M2, Single M, Single S1, Single S2, Single S) {
    // M1 and S1 come from the slab loads, M2 and S2 from the ground reaction that acts against
    // them, so the design values are their differences: M1 = 12.5 and M2 = 4.5 kNm/m give 800000
    // Ncm/m. M and S are the stored results, not recomputed from the rounded terms, so the last
    // digits may differ from a hand check.
    out.Print({"                  M=|M1-M2|=|", f3(M1), "-", f3(M2), "|×10^5=", Format(M, "0"), "Ncm/m"});
    out.Print({"                  S=|S1-S2|=|", f3(S1), "-", f3(S2), "|×10^3=", Format(S, "0"), "N/m"});
}

}  // namespace

std::optional<Fault> HAIKIN_A(PrintCursor& out, const PageInput& in) { return stemPage(out, in, Location::A); }
std::optional<Fault> HAIKIN_B(PrintCursor& out, const PageInput& in) { return stemPage(out, in, Location::B); }

// --- the heel, C and D

std::optional<Fault> HAIKIN_C(PrintCursor& out, const PageInput& in) {
    DesignVariables& v = in.v;
    // The top margin is one line shorter unless chk_2 is unticked.
    blank(out, in.section.chk_2 == Check::Unticked ? 5 : 4);
    out.Print({locationBlock(Location::C).heading});
    out.Print();

    const std::string W1 = f3(v.W1), W2 = f3(v.W2), Bk = f3(v.B_Kakato);
    // Equal loads print the rectangle's formula, others the trapezoid's, with W1 at the section
    // and W2 at the heel end. Both give the same number when the loads are equal. W1 = 20, W2 = 30
    // and B = 2 give M1 = (20+60)×4/6 = 53.333 and S1 = 50.000.
    if (v.W1 == v.W2) {
        out.Print({"                 M1=(W1･B^2)/2=(", W1, "×", Bk, "^2)/2=", f3(v.M1_C), "kNm/m"});
        out.Print({"                 S1=W1･B=", W1, "×", Bk, "=", f3(v.S1_C), "kN/m"});
    } else {
        out.Print({"                 M1=(W1＋2･W2)･B^2/6=(", W1, "＋2×", W2, ")×", Bk, "^2/6=", f3(v.M1_C), "kNm/m"});
        out.Print({"                 S1=(W1＋W2)･B/2=(", W1, "＋", W2, ")×", Bk, "/2=", f3(v.S1_C), "kN/m"});
    }
    // The ground reaction the calculation took: the triangle from the heel end over Xn (the
    // head page's Xn, from the heel end) when the heel end is the more loaded edge and the
    // pressure ends within the heel; the whole heel bears; or the triangle ends at Xn from the
    // toe edge.
    if (const std::optional<Single> fromEnd = heelEndLoadedLength(v, v.B_Kakato)) {
        const std::string l = f3(*fromEnd), V3 = f3(v.V3);
        out.Print({"                 M2=V3･Xn･(3･B－Xn)/6=", V3, "×", l, "×(3×", Bk, "－", l, ")/6=", f3(v.M2_C), "kNm/m"});
        out.Print({"                 S2=V3･Xn/2=", V3, "×", l, "/2=", f3(v.S2_C), "kN/m"});
    } else if (wholeBase(v, false) || v.e < 0) {
        out.Print({"                 M2=(V2＋2･V3)･B^2/6=(", f3(v.V2), "＋2×", f3(v.V3), ")×", Bk, "^2/6=", f3(v.M2_C),
                   "kNm/m"});
        out.Print({"                 S2=(V2＋V3)･B/2=(", f3(v.V2), "＋", f3(v.V3), ")×", Bk, "/2=", f3(v.S2_C), "kN/m"});
    } else {
        // The formula text says B, but the number put in is the loaded length L from the section
        // to the zero point, over which V2 falls to 0. V2 = 30 and L = 1.2 give M2 = 7.2 and S2 =
        // 18.
        const std::string L = f3(Single(loadedLengthC(v)));
        out.Print({"                 M2=V2･B^2/6=", f3(v.V2), "×", L, "^2/6=", f3(v.M2_C), "kNm/m"});
        out.Print({"                 S2=V2･B/2=", f3(v.V2), "×", L, "/2=", f3(v.S2_C), "kN/m"});
    }

    // The moment before the cap, then the cap the calculation applies (M_C keeps its value).
    Single uncapped, capped;
    // Formed from M1_C and M2_C in Ncm/m, so that the value before the cap can be shown beside the
    // capped one; a fault from store ends the page before the M line.
    if (auto f = store(uncapped, 100000.0 * std::fabs(v.M1_C - v.M2_C), "M_C", FaultText{kInputDimensions}))
        return told(*f);
    capped = uncapped;
    // Works on the local copy, which starts at the uncapped moment and keeps that value if the cap
    // does not apply.
    if (auto f = applyHeelCap(v, in.section, capped)) return told(*f);
    out.Print({"                  M=|M1-M2|=|", f3(v.M1_C), "-", f3(v.M2_C), "|×10^5=", Format(uncapped, "0"), "Ncm/m"});
    // The explanation appears only if the cap really lowered the moment; a moment equal to the
    // limit prints without it.
    if (capped < uncapped) {
        out.Print({"                  かかと版(固定部)M＞たて壁(固定部)Mより M=", Format(capped, "0"), "Ncm/m"});
        // The quoted guideline text is set smaller; the size must go back to 11 afterwards, or the
        // lines that follow would be small too.
        out.setFontSize(10);
        out.Print({"                    「道路土工－擁壁工指針」より、かかと版(固定部)M＞たて壁(固定部)Mの場合、"});
        out.Print({"                     かかと版(固定部)M＝たて壁(固定部)Mとし、たて壁(固定部)Mを超えないものとする"});
        out.setFontSize(11);
    }
    out.Print({"                  S=|S1-S2|=|", f3(v.S1_C), "-", f3(v.S2_C), "|×10^3=", Format(v.S_C, "0"), "N/m"});
    out.Print();
    // The callback writes the capped moment into the one the check block passes to it, so that the
    // check works with the value printed above without v.M_C being changed here.
    return sectionCheckBlock(out, in, Location::C, [capped](Single& M) {
        M = capped;
        return std::optional<Fault>{};
    });
}

std::optional<Fault> HAIKIN_D(PrintCursor& out, const PageInput& in) {
    DesignVariables& v = in.v;
    out.Print({locationBlock(Location::D).heading});
    out.Print();
    // D lies at mid-heel, so the part cantilevering beyond it is half the heel, and h replaces B
    // in each formula below.
    const Single h = v.B_Kakato / 2.0;
    const std::string W1 = f3(v.W1), W2 = f3(v.W2), hs = f3(h);
    if (v.W1 == v.W2) {
        out.Print({"                 M1=(W1･(B/2)^2)/2=(", W1, "×", hs, "^2)/2=", f3(v.M1_D), "kNm/m"});
        out.Print({"                 S1=W1･(B/2)=", W1, "×", hs, "=", f3(v.S1_D), "kN/m"});
    } else {
        // The load varies linearly along the heel, so its value at D is the mean of both ends. W1
        // = 20, W2 = 30 and h = 1 give wD = 25, M1 = (25+60)/6 = 14.167 and S1 = 27.5.
        const std::string wD = f3(Single((v.W1 + v.W2) / 2.0));
        out.Print({"                 M1={(W1＋W2)/2＋2･W2}･(B/2)^2/6=(", wD, "＋2×", W2, ")×", hs, "^2/6=", f3(v.M1_D),
                   "kNm/m"});
        out.Print({"                 S1={(W1＋W2)/2＋W2}･(B/2)/2=(", wD, "＋", W2, ")×", hs, "/2=", f3(v.S1_D), "kN/m"});
    }
    const Single X = std::fabs(static_cast<double>(v.Xn));
    // Asked with h instead of the whole heel: a pressure that ends between the stem and D is no
    // triangle here, since it covers all of the outer half, and falls to the next branch.
    if (const std::optional<Single> fromEnd = heelEndLoadedLength(v, h)) {
        // The pressure from the heel end ends between D and the heel end: over Xn only.
        const std::string l = f3(*fromEnd), V3 = f3(v.V3);
        out.Print({"                 M2=V3･Xn･{3･(B/2)－Xn}/6=", V3, "×", l, "×(3×", hs, "－", l, ")/6=", f3(v.M2_D),
                   "kNm/m"});
        out.Print({"                 S2=V3･Xn/2=", V3, "×", l, "/2=", f3(v.S2_D), "kN/m"});
    } else if (wholeBase(v, false) || v.e < 0) {
        out.Print({"                 M2=(V5＋2･V3)･(B/2)^2/6=(", f3(v.V5), "＋2×", f3(v.V3), ")×", hs, "^2/6=",
                   f3(v.M2_D), "kNm/m"});
        out.Print({"                 S2=(V5＋V3)･(B/2)/2=(", f3(v.V5), "＋", f3(v.V3), ")×", hs, "/2=", f3(v.S2_D),
                   "kN/m"});
    } else if (lessAsSingle(v.B - v.B_Kakato / 2.0, X)) {
        // The pressure starts at the toe edge, and D lies B - h from there. With B = 3 and h =
        // 0.8, D is at 2.2: Xn = 2.5 leaves L = 0.3 loaded beyond D, while Xn = 2.0 ends short of
        // it and takes the zero lines below.
        const std::string L = f3(Single(v.Xn - (v.B - h)));
        out.Print({"                 M2=V5･(B/2)^2/6=", f3(v.V5), "×", L, "^2/6=", f3(v.M2_D), "kNm/m"});
        out.Print({"                 S2=V5･(B/2)/2=", f3(v.V5), "×", L, "/2=", f3(v.S2_D), "kN/m"});
    } else {
        // No ground reaction reaches the outer half of the heel, so the slab load alone makes up M
        // and S.
        out.Print({"                 M2=0.000kNm/m"});
        out.Print({"                 S2=0.000kN/m"});
    }
    momentAndShear(out, v.M1_D, v.M2_D, v.M_D, v.S1_D, v.S2_D, v.S_D);
    out.Print();
    return sectionCheckBlock(out, in, Location::D);
}

// --- the toe, E and F

std::optional<Fault> HAIKIN_E(PrintCursor& out, const PageInput& in) {
    DesignVariables& v = in.v;
    blank(out, 5);
    out.Print({locationBlock(Location::E).heading});
    out.Print();
    const std::string W3 = f3(v.W3), W4 = f3(v.W4), B0 = f3(v.B0);
    // Same pair of formulas as at the heel, with W3 at the section, W4 at the toe end and B0 as
    // the length.
    if (v.W3 == v.W4) {
        out.Print({"                 M1=(W3･B0^2)/2=(", W3, "×", B0, "^2)/2=", f3(v.M1_E), "kNm/m"});
        out.Print({"                 S1=W3･B0=", W3, "×", B0, "=", f3(v.S1_E), "kN/m"});
    } else {
        out.Print({"                 M1=(W3＋2･W4)･B0^2/6=(", W3, "＋2×", W4, ")×", B0, "^2/6=", f3(v.M1_E), "kNm/m"});
        out.Print({"                 S1=(W3＋W4)･B0/2=(", W3, "＋", W4, ")×", B0, "/2=", f3(v.S1_E), "kN/m"});
    }
    const Single X = std::fabs(static_cast<double>(v.Xn));
    // The toe is loaded over its full length if the whole base bears, or if a triangle from the
    // toe edge runs on past the section: B0 = 0.8 with Xn = 1.5 leaves pressure V4 at the section
    // and V1 at the toe end.
    const bool trapezoid = wholeBase(v, false) || (v.e >= 0 && X > v.B0);
    if (trapezoid) {
        out.Print({"                 M2=(V4＋2･V1)･B0^2/6=(", f3(v.V4), "＋2×", f3(v.V1), ")×", B0, "^2/6=", f3(v.M2_E),
                   "kNm/m"});
        out.Print({"                 S2=(V4＋V1)･B0/2=(", f3(v.V4), "＋", f3(v.V1), ")×", B0, "/2=", f3(v.S2_E), "kN/m"});
    } else if (v.e < 0) {
        // The triangle starts at the heel end and runs out under the toe: V4 at the section falls
        // to 0 over L, and L is the number printed where the formula says B.
        const std::string L = f3(Single(loadedLengthE(v)));
        out.Print({"                 M2=V4･B^2/6=", f3(v.V4), "×", L, "^2/6=", f3(v.M2_E), "kNm/m"});
        out.Print({"                 S2=V4･B/2=", f3(v.V4), "×", L, "/2=", f3(v.S2_E), "kN/m"});
    } else {
        out.Print({"                 M2=V1･B^2/6=", f3(v.V1), "×", B0, "^2/6=", f3(v.M2_E), "kNm/m"});
        out.Print({"                 S2=V1･B/2=", f3(v.V1), "×", B0, "/2=", f3(v.S2_E), "kN/m"});
    }
    momentAndShear(out, v.M1_E, v.M2_E, v.M_E, v.S1_E, v.S2_E, v.S_E);
    out.Print();
    return sectionCheckBlock(out, in, Location::E);
}

std::optional<Fault> HAIKIN_F(PrintCursor& out, const PageInput& in) {
    DesignVariables& v = in.v;
    out.Print({locationBlock(Location::F).heading});
    out.Print();
    // F halves the toe as D halves the heel; h is the length from F to the toe end.
    const Single h = v.B0 / 2.0;
    const std::string W3 = f3(v.W3), W4 = f3(v.W4), hs = f3(h);
    if (v.W3 == v.W4) {
        out.Print({"                 M1=(W3･(B0/2)^2)/2=(", W3, "×", hs, "^2)/2=", f3(v.M1_F), "kNm/m"});
        out.Print({"                 S1=W3･B0/2=", W3, "×", hs, "=", f3(v.S1_F), "kN/m"});
    } else {
        // Load at F, midway between W3 and W4.
        const std::string wF = f3(Single((v.W3 + v.W4) / 2.0));
        out.Print({"                 M1={(W3＋W4)/2＋2･W4}･(B0/2)^2/6=(", wF, "＋2×", W4, ")×", hs, "^2/6=", f3(v.M1_F),
                   "kNm/m"});
        out.Print({"                 S1={(W3＋W4)/2＋W4}･(B0/2)/2=(", wF, "＋", W4, ")×", hs, "/2=", f3(v.S1_F),
                   "kN/m"});
    }
    const Single X = std::fabs(static_cast<double>(v.Xn));
    if (wholeBase(v, false) || v.e >= 0) {
        out.Print({"                 M2=(V6＋2･V1)･(B0/2)^2/6=(", f3(v.V6), "＋2×", f3(v.V1), ")×", hs, "^2/6=",
                   f3(v.M2_F), "kNm/m"});
        out.Print({"                 S2=(V6＋V1)･(B0/2)/2=(", f3(v.V6), "＋", f3(v.V1), ")×", hs, "/2=", f3(v.S2_F),
                   "kN/m"});
    } else if (lessAsSingle(v.B - v.B0 / 2.0, X)) {
        // Measured from the heel end, F lies at B - B0/2. With B = 3 and B0 = 1 that is 2.5, so Xn
        // = 2.8 leaves 0.3 loaded beyond F, and Xn = 2.4 ends before F and prints zeros.
        const std::string L = f3(Single(loadedLengthF(v)));
        out.Print({"                 M2=V6･B^2/6=", f3(v.V6), "×", L, "^2/6=", f3(v.M2_F), "kNm/m"});
        out.Print({"                 S2=V6･B/2=", f3(v.V6), "×", L, "/2=", f3(v.S2_F), "kN/m"});
    } else {
        out.Print({"                 M2=0.000kNm/m"});
        out.Print({"                 S2=0.000kN/m"});
    }
    momentAndShear(out, v.M1_F, v.M2_F, v.M_F, v.S1_F, v.S2_F, v.S_F);
    out.Print();
    return sectionCheckBlock(out, in, Location::F);
}

// --- the key, G

std::optional<Fault> HAIKIN_G(PrintCursor& out, const PageInput& in) {
    DesignVariables& v = in.v;
    blank(out, 5);
    out.Print({locationBlock(Location::G).heading});
    // The force M and S were formed from: on the road-earthwork route the key's shear
    // resistance Hk (kN/m), otherwise its passive pressure P (kN/m2). Both are printed as the
    // stability page prints them, so the terms of M and S work out to the values beside them.
    const std::string H0 = Format(v.H0, "0.000"), M = Format(v.M_G, "0"), S = Format(v.S_G, "0");
    // Every route other than Road takes the passive pressure branch.
    if (in.options.route == Route::Road) {
        const std::string Hk = Format(v.Hk, "0.000");
        out.Print({"                 Hk=", Hk, "kN/m"});
        out.Print({"                  M=Hk･H0^2/2=(", Hk, "×", H0, "^2/2)×10^5=", M, "Ncm/m"});
        out.Print({"                  S=Hk･H0=(", Hk, "×", H0, ")×10^3=", S, "N/m"});
    } else {
        // P acts evenly over the key's depth H0, so its resultant P･H0 has the arm H0/2. P = 50
        // and H0 = 0.4 give 4 kNm/m, printed as 400000 Ncm/m, and a shear of 20000 N/m.
        const std::string P = Format(v.P, "0.000");
        out.Print({"                  P=", P, "kN/m2"});
        out.Print({"                  M=P･H0^2/2=(", P, "×", H0, "^2/2)×10^5=", M, "Ncm/m"});
        out.Print({"                  S=P･H0=(", P, "×", H0, ")×10^3=", S, "N/m"});
    }
    out.Print();
    return sectionCheckBlock(out, in, Location::G);
}

}  // namespace didu::pages
