#include "calc/wall/danmem1_wall_calculation.h"

#include <cmath>
#include <string>
#include <utility>

#include "model/numbers.h"

namespace didu::danmem1 {

namespace {

// Inputs named in the faults.
constexpr const char* kStemBoxes = "Form4.Text3, Form4.Text4, Form4.Text6, Form4.Text5";
constexpr const char* kBaseBoxes = "Form4.Text11, Form4.Text12, Form4.Text13";

WallResult fault(WallFault f, std::string variable, std::string cause, std::string input) {
    return WallResult{f, std::move(variable), std::move(cause), std::move(input)};
}

WallResult outOfRange(const char* variable) {
    return fault(WallFault::ValueOutOfRange, variable, "計算値が単精度の範囲を超えます。",
                 "Form4 の寸法・上載荷重、設計条件");
}

WallResult stemHeightZero(const char* variable) {
    return fault(WallFault::StemHeightZero, variable, "たて壁の高さが0です。", kStemBoxes);
}

WallResult rowAreaZero(const char* variable, const char* input) {
    return fault(WallFault::RowAreaZero, variable, "断面の面積の合計が0です。", input);
}

// A fault ends the step without writing its variables, and the stability counts as
// not computed.
WallResult fail(DesignVariables& v, WallResult r) {
    v.F_Katsudou = 0.0;
    return r;
}

WallResult commit(DesignVariables& v, const WallVariables& w) {
    static_cast<WallVariables&>(v) = w;
    return {};
}

// Stores a formula's value into the working copy w, or ends the step when it is beyond
// single precision.
#define DIDU_STORE(var, expr)                                             \
    do {                                                                  \
        const double value_ = (expr);                                     \
        if (!fitsSingle(value_)) return fail(v, outOfRange(#var));        \
        w.var = value_;                                                   \
    } while (0)

// Ends the step with the given fault when a divisor is 0.
#define DIDU_DIVISOR(den, faultExpr)                                      \
    do {                                                                  \
        if (static_cast<double>(den) == 0.0) return fail(v, faultExpr);   \
    } while (0)

double rad(double deg) { return degToRad(deg); }

bool isNormal(const DanmemInput& in) { return in.loadCase == LoadCase::Normal; }
bool isSeismic(const DanmemInput& in) { return in.loadCase == LoadCase::Seismic; }

// The B rule (base width less the lifted part) when either dialog chooses it; otherwise
// the A' rule, also when neither option is chosen (the smaller resistance).
bool baseWidthRule(const DanmemInput& in) {
    return in.Form14_cohesion == CohesionWidth::BaseWidth || in.Form21_cohesion == CohesionWidth::BaseWidth;
}

}  // namespace

bool withinMiddleThird(double e, double B) {
    const double ratio = std::fabs(e) / B;
    if (!fitsSingle(ratio)) return false;  // far beyond any base width
    return toSingle(1.0 / 6.0) >= toSingle(ratio);
}

bool inertiaMethod(const DanmemInput& in) {
    return in.seismicMethod == SeismicMethod::K2 || in.seismicMethod == SeismicMethod::D1;
}

WallResult readInputs(DesignVariables& v, const DanmemInput& in) {
    WallVariables w = v;
    struct Box {
        Single WallVariables::*var;
        double value;
        const char* name;
        const char* box;
    };
    const Box boxes[] = {
        {&WallVariables::H_Mie, in.H_Mie, "H_Mie", "Form4.Text3"},
        {&WallVariables::H_Neire, in.H_Neire, "H_Neire", "Form4.Text4"},
        {&WallVariables::B_Kakato, in.B_Kakato, "B_Kakato", "Form4.Text12"},
        {&WallVariables::B0, in.B0, "B0", "Form4.Text13"},
        {&WallVariables::Tatekabe_TopT, in.Tatekabe_TopT, "Tatekabe_TopT", "Form4.Text10"},
        {&WallVariables::Tatekabe_BottomT, in.Tatekabe_BottomT, "Tatekabe_BottomT", "Form4.Text11"},
        {&WallVariables::Tatekabe_FrontBatter, in.Tatekabe_FrontBatter, "Tatekabe_FrontBatter", "Form4.Text14"},
        {&WallVariables::Teiban_T, in.Teiban_T, "Teiban_T", "Form4.Text6"},
        {&WallVariables::Kakato_EndT, in.Kakato_EndT, "Kakato_EndT", "Form4.Text7"},
        {&WallVariables::Tsumasaki_EndT, in.Tsumasaki_EndT, "Tsumasaki_EndT", "Form4.Text9"},
        {&WallVariables::Tachiagari_H, in.Tachiagari_H, "Tachiagari_H", "Form4.Text5"},
        {&WallVariables::q_Haimen, in.q_Haimen, "q_Haimen", "Form4.Text18"},
        {&WallVariables::q_Zenmen, in.q_Zenmen, "q_Zenmen", "Form4.Text19"},
        {&WallVariables::Fence_H, in.Fence_H, "Fence_H", "Form4.Text15"},
        {&WallVariables::Hanchi_W, in.Hanchi_W, "Hanchi_W", "Form4.Text16"},
        {&WallVariables::Hanchi_H, in.Hanchi_H, "Hanchi_H", "Form4.Text17"},
    };
    w.SectionNo = in.SectionNo;
    w.Youheki_Kigou = in.Youheki_Kigou;
    for (const Box& b : boxes) {
        if (!fitsSingle(b.value))
            return fail(v, fault(WallFault::ValueOutOfRange, b.name, "入力値が単精度の範囲を超えます。", b.box));
        w.*b.var = b.value;
    }
    return commit(v, w);
}

WallResult deriveDimensions(DesignVariables& v) {
    WallVariables w = v;
    DIDU_STORE(Haimen_TopL, (double(w.Tatekabe_BottomT) + w.B_Kakato) - (double(w.Tatekabe_FrontBatter) + w.Tatekabe_TopT));
    DIDU_STORE(B, double(w.Tatekabe_BottomT) + w.B0 + w.B_Kakato);
    DIDU_STORE(Tatekabe_BackBatter, double(w.Tatekabe_BottomT) - w.Tatekabe_TopT - w.Tatekabe_FrontBatter);
    DIDU_STORE(H, double(w.H_Neire) + w.H_Mie);
    DIDU_STORE(H_Haimendo, double(w.H) - w.Teiban_T);
    DIDU_STORE(H_Zenmendo, double(w.H_Neire) - w.Teiban_T);
    if (v.Beta == 0) {
        w.H_Norimen = 0.0;
    } else {
        const double stem = double(w.H_Haimendo) + w.Tachiagari_H;
        DIDU_DIVISOR(stem, stemHeightZero("H_Norimen"));
        DIDU_STORE(H_Norimen, (w.Haimen_TopL - w.Tatekabe_BackBatter * w.Tachiagari_H / stem) * std::tan(rad(v.Beta)));
    }
    DIDU_STORE(H_Kasou, double(w.H_Norimen) + w.H);
    return commit(v, w);
}

WallResult readShearKey(DesignVariables& v, const DanmemInput& in) {
    if (in.shearKey != ShearKey::With) return {};
    WallVariables w = v;
    double h0 = 0.0, b1 = 0.0, dt = 0.0;
    const char* box = "";
    if (in.route == Route::Building) {
        h0 = in.Form19_txt1;
        b1 = in.Form19_txt2;
        dt = in.Form19_txt3;
        box = "Form19";
    } else if (in.route == Route::Road) {
        h0 = in.Form26_txt1;
        b1 = in.Form26_txt2;
        dt = in.Form26_txt3;
        box = "Form26";
    } else {
        return {};
    }
    const struct {
        double value;
        const char* name;
        const char* box;
    } boxes[] = {{h0, "H0", "txt1"}, {b1, "B1", "txt2"}, {dt, "D_Tokki", "txt3"}};
    for (const auto& b : boxes) {
        if (!fitsSingle(b.value))
            return fail(v, fault(WallFault::ValueOutOfRange, b.name, "入力値が単精度の範囲を超えます。",
                                 std::string(box) + "." + b.box));
    }
    w.H0 = h0;
    w.B1 = b1;
    w.D_Tokki = dt;
    return commit(v, w);
}

WallResult earthPressure(DesignVariables& v, const DanmemInput& in) {
    WallVariables w = v;
    w.A_1 = w.A_2 = w.A_3 = w.A_4 = w.A_5 = w.A_6 = w.A_7 = 0.0;
    DIDU_STORE(PA, double(w.H_Kasou) * w.H_Kasou * (0.5 * v.KA * v.Gamma_s));
    DIDU_STORE(PAX, w.PA * std::cos(rad(v.Delta_Antei)));
    DIDU_STORE(PAY, w.PA * std::sin(rad(v.Delta_Antei)));
    if (in.chk1 == Check::Ticked) {
        // Below 5 kN/m2 the deduction leaves no surcharge pressure, never a suction.
        if (w.q_Haimen < 5)
            w.DPA = 0.0;
        else
            DIDU_STORE(DPA, (w.q_Haimen - 5.0) * v.KA * w.H_Kasou);
    } else {
        DIDU_STORE(DPA, double(v.KA) * w.q_Haimen * w.H_Kasou);
    }
    DIDU_STORE(DPAX, w.DPA * std::cos(rad(v.Delta_Antei)));
    DIDU_STORE(DPAY, w.DPA * std::sin(rad(v.Delta_Antei)));
    return commit(v, w);
}

WallResult areas(DesignVariables& v, const DanmemInput& in) {
    WallVariables w = v;
    const double stem = double(w.H_Haimendo) + w.Tachiagari_H;
    DIDU_STORE(A_1, stem * (double(w.Tatekabe_BackBatter) + w.Tatekabe_FrontBatter) / 2 + stem * w.Tatekabe_TopT +
                        double(w.Teiban_T) * w.Tatekabe_BottomT);
    DIDU_STORE(A_2, (double(w.Kakato_EndT) + w.Teiban_T) * w.B_Kakato / 2);
    DIDU_STORE(A_3, (double(w.Tsumasaki_EndT) + w.Teiban_T) * w.B0 / 2);
    DIDU_STORE(A_4, double(w.Hanchi_H) * w.Hanchi_W / 2);
    if (w.B_Kakato == 0 && w.Tatekabe_BackBatter < 0.00001) {
        w.A_5 = 0.0;
    } else {
        DIDU_DIVISOR(stem, stemHeightZero("A_5"));
        const double surface = w.Haimen_TopL - w.Tatekabe_BackBatter * w.Tachiagari_H / (double(w.Tachiagari_H) + w.H_Haimendo);
        DIDU_STORE(A_5, w.H_Haimendo * (surface + w.B_Kakato) / 2 + w.B_Kakato * (double(w.Teiban_T) - w.Kakato_EndT) / 2 - w.A_4);
    }
    {
        DIDU_DIVISOR(stem, stemHeightZero("A_6"));
        const double surface = w.Haimen_TopL - w.Tatekabe_BackBatter * w.Tachiagari_H / (double(w.Tachiagari_H) + w.H_Haimendo);
        DIDU_STORE(A_6, surface * w.H_Norimen / 2);
    }
    if (in.frontSoil == FrontSoil::Included) {
        DIDU_DIVISOR(stem, stemHeightZero("A_7"));
        const double fb = w.Tatekabe_FrontBatter;
        DIDU_STORE(A_7, (w.B0 + (fb - fb * (double(w.Tachiagari_H) + w.H_Mie) / (double(w.Tachiagari_H) + w.H_Haimendo) + w.B0)) *
                                w.H_Zenmendo / 2 +
                            w.B0 * (double(w.Teiban_T) - w.Tsumasaki_EndT) / 2);
    } else {
        w.A_7 = 0.0;
    }
    return commit(v, w);
}

WallResult surchargeLoads(DesignVariables& v, const DanmemInput& in) {
    WallVariables w = v;
    const double stem = double(w.H_Haimendo) + w.Tachiagari_H;
    DIDU_DIVISOR(stem, stemHeightZero("W_JyousaiHaimen"));
    DIDU_STORE(W_JyousaiHaimen,
               (w.Haimen_TopL - w.Tatekabe_BackBatter * w.Tachiagari_H / (double(w.Tachiagari_H) + w.H_Haimendo)) * w.q_Haimen);
    DIDU_STORE(W_JyousaiZenmen, (w.H_Zenmendo * w.Tatekabe_FrontBatter / stem + w.B0) * w.q_Zenmen);
    if (in.components == VerticalComponents::Counted) {
        w.PAY_Antei = w.PAY;
        w.DPAY_Antei = w.DPAY;
    } else if (in.components == VerticalComponents::NotCounted) {
        w.PAY_Antei = 0.0;
        w.DPAY_Antei = 0.0;
    }
    if (w.W_JyousaiZenmen < 0) w.W_JyousaiZenmen = 0.0;
    return commit(v, w);
}

WallResult weightSums(DesignVariables& v) {
    WallVariables w = v;
    const double gc = v.Gamma_c, gs = v.Gamma_s;
    DIDU_STORE(SumW, gc * w.A_2 + gc * w.A_1 + gc * w.A_3 + gc * w.A_4 + gs * w.A_5 + gs * w.A_6 + gs * w.A_7);
    DIDU_STORE(SumV, gc * w.A_2 + gc * w.A_1 + gc * w.A_3 + gc * w.A_4 + gs * w.A_5 + gs * w.A_6 + gs * w.A_7 +
                         w.W_JyousaiHaimen + w.W_JyousaiZenmen + w.PAY_Antei + w.DPAY_Antei);
    return commit(v, w);
}

WallResult pieces(DesignVariables& v, const DanmemInput& in) {
    WallVariables w = v;
    const double stem = double(w.H_Haimendo) + w.Tachiagari_H;
    const double above = double(w.H_Haimendo) - w.Hanchi_H;  // back face above the haunch
    DIDU_DIVISOR(stem, stemHeightZero("A_5_BatterTri"));
    DIDU_DIVISOR(above + w.Tachiagari_H,
                 fault(WallFault::BatterHeightZero, "A_5_BatterTri", "ハンチ上のたて壁の高さが0です。", "Form4.Text17"));
    const double batterTop = above + w.Tachiagari_H;

    // areas
    DIDU_STORE(A_1_Rect, stem * w.Tatekabe_TopT);
    DIDU_STORE(A_1_FrontTri, stem * w.Tatekabe_FrontBatter / 2);
    DIDU_STORE(A_1_BackTri, stem * w.Tatekabe_BackBatter / 2);
    DIDU_STORE(A_1_Base, double(w.Teiban_T) * w.Tatekabe_BottomT);
    DIDU_STORE(A_2_Rect, double(w.Kakato_EndT) * w.B_Kakato);
    DIDU_STORE(A_2_Tri, (double(w.Teiban_T) - w.Kakato_EndT) * w.B_Kakato / 2);
    DIDU_STORE(A_3_Rect, double(w.Tsumasaki_EndT) * w.B0);
    DIDU_STORE(A_3_Tri, (double(w.Teiban_T) - w.Tsumasaki_EndT) * w.B0 / 2);
    DIDU_STORE(PartArea_1, double(w.Hanchi_H) * w.Hanchi_W / 2);
    DIDU_STORE(A_5_Rect, (double(w.B_Kakato) - w.Hanchi_W) * w.H_Haimendo);
    DIDU_STORE(A_5_Tri, (double(w.Teiban_T) - w.Kakato_EndT) * (double(w.B_Kakato) - w.Hanchi_W) / 2);
    DIDU_STORE(A_5_BatterTri, above * w.Tatekabe_BackBatter / batterTop * above / 2);
    DIDU_STORE(A_5_HanchiTri1, above * w.Hanchi_W / 2);
    DIDU_STORE(A_5_HanchiTri2, above * w.Hanchi_W / 2);
    DIDU_STORE(A_5_HanchiSlope, double(w.Hanchi_H) * w.Hanchi_W / 2);
    DIDU_STORE(A_6_Tri, (w.H_Haimendo * w.Tatekabe_BackBatter / stem + w.B_Kakato) * w.H_Norimen / 2);
    DIDU_STORE(A_7_Rect, double(w.H_Zenmendo) * w.B0);
    DIDU_STORE(A_7_Tri, (double(w.Teiban_T) - w.Tsumasaki_EndT) * w.B0 / 2);
    DIDU_STORE(A_7_BatterTri, w.H_Zenmendo * (w.H_Zenmendo * w.Tatekabe_FrontBatter / stem) / 2);

    // x arms, each from its row's own origin
    DIDU_STORE(x_1_Rect, w.Tatekabe_TopT / 2.0 + w.Tatekabe_FrontBatter);
    DIDU_STORE(x_1_FrontTri, (2.0 / 3.0) * w.Tatekabe_FrontBatter);
    DIDU_STORE(x_1_BackTri, double(w.Tatekabe_FrontBatter) + w.Tatekabe_TopT + w.Tatekabe_BackBatter / 3.0);
    DIDU_STORE(x_1_Base, w.Tatekabe_BottomT / 2.0);
    DIDU_STORE(x_2_Rect, w.B_Kakato / 2.0);
    DIDU_STORE(x_2_Tri, (2.0 / 3.0) * w.B_Kakato);
    DIDU_STORE(x_3_Rect, w.B0 / 2.0);
    DIDU_STORE(x_3_Tri, (2.0 / 3.0) * w.B0);
    DIDU_STORE(x_Part_1, w.Hanchi_W / 3.0);
    DIDU_STORE(x_5_Rect, (double(w.B_Kakato) - w.Hanchi_W) / 2);
    DIDU_STORE(x_5_Tri, (double(w.B_Kakato) - w.Hanchi_W) / 3);
    DIDU_STORE(x_5_BatterTri, above * w.Tatekabe_BackBatter / batterTop / 3 + w.B_Kakato);
    DIDU_STORE(x_5_HanchiTri1, w.B_Kakato - w.Hanchi_W / 3.0);
    DIDU_STORE(x_5_HanchiTri2, w.B_Kakato - w.Hanchi_W * 2.0 / 3.0);
    DIDU_STORE(x_5_HanchiSlope, w.B_Kakato - w.Hanchi_W * 2.0 / 3.0);
    DIDU_STORE(x_6_Tri, (w.H_Haimendo * w.Tatekabe_BackBatter / stem + w.B_Kakato) / 3);
    DIDU_STORE(x_7_Rect, w.B0 / 2.0);
    DIDU_STORE(x_7_Tri, w.B0 / 3.0);
    DIDU_STORE(x_7_BatterTri, w.B0 + (w.H_Zenmendo * w.Tatekabe_FrontBatter / stem) / 3);

    // y arms above the base bottom, for the inertia forces
    if (inertiaMethod(in)) {
        DIDU_STORE(y_1_Rect, stem / 2 + w.Teiban_T);
        DIDU_STORE(y_1_FrontTri, stem / 3 + w.Teiban_T);
        DIDU_STORE(y_1_BackTri, stem / 3 + w.Teiban_T);
        DIDU_STORE(y_1_Base, w.Teiban_T / 2.0);
        DIDU_STORE(y_2_Rect, w.Kakato_EndT / 2.0);
        DIDU_STORE(y_2_Tri, (double(w.Teiban_T) - w.Kakato_EndT) / 3 + w.Kakato_EndT);
        DIDU_STORE(y_3_Rect, w.Tsumasaki_EndT / 2.0);
        DIDU_STORE(y_3_Tri, (double(w.Teiban_T) - w.Tsumasaki_EndT) / 3 + w.Tsumasaki_EndT);
        DIDU_STORE(y_Part_1, w.Hanchi_H / 3.0);
        DIDU_STORE(y_5_Rect, w.H_Haimendo / 2.0 + w.Teiban_T);
        DIDU_STORE(y_5_Tri, (double(w.Teiban_T) - w.Kakato_EndT) * (2.0 / 3.0) + w.Kakato_EndT);
        DIDU_STORE(y_5_BatterTri, above * (2.0 / 3.0) + (double(w.Hanchi_H) + w.Teiban_T));
        DIDU_STORE(y_6_Tri, w.H_Norimen / 3.0 + w.H);
        DIDU_STORE(y_7_Rect, w.H_Zenmendo / 2.0 + w.Teiban_T);
        DIDU_STORE(y_7_Tri, (double(w.Teiban_T) - w.Tsumasaki_EndT) * (2.0 / 3.0) + w.Tsumasaki_EndT);
        DIDU_STORE(y_7_BatterTri, w.H_Zenmendo * (2.0 / 3.0) + w.Teiban_T);
    }
    return commit(v, w);
}

namespace {

// A haunch with its pieces summing to 0: one of its two legs is 0, or both are too small.
WallResult haunchFault(const WallVariables& w, const char* variable) {
    if ((w.Hanchi_W == 0) != (w.Hanchi_H == 0)) {
        return fault(WallFault::HaunchOneSideZero, variable, "ハンチの幅と高さの一方だけが0です。",
                     w.Hanchi_W == 0 ? "Form4.Text16" : "Form4.Text17");
    }
    return rowAreaZero(variable, "Form4.Text16, Form4.Text17");
}

// Row 7 is weighed when the toe exists or, without a toe, when the soil beside the front
// batter weighs something.
bool frontSoilRow(const DesignVariables& v, const WallVariables& w) {
    return w.B0 != 0 || double(v.Gamma_s) * w.A_7 != 0.0;
}

bool anyFrontSoilPiece(const WallVariables& w) {
    return w.A_7_Rect != 0 || w.A_7_Tri != 0 || w.A_7_BatterTri != 0;
}

}  // namespace

WallResult rowArms(DesignVariables& v) {
    WallVariables w = v;
    {
        const double sum = double(w.A_1_FrontTri) + w.A_1_Rect + w.A_1_BackTri + w.A_1_Base;
        DIDU_DIVISOR(sum, rowAreaZero("x_1", "Form4.Text10, Form4.Text11, Form4.Text6"));
        DIDU_STORE(x_1, (w.x_1_FrontTri * w.A_1_FrontTri + w.x_1_Rect * w.A_1_Rect + w.x_1_BackTri * w.A_1_BackTri +
                         w.x_1_Base * w.A_1_Base) / sum + w.B0);
    }
    if (w.B_Kakato != 0) {
        const double sum = double(w.A_2_Tri) + w.A_2_Rect;
        DIDU_DIVISOR(sum, rowAreaZero("x_2", "Form4.Text6, Form4.Text7"));
        DIDU_STORE(x_2, w.B - (w.x_2_Tri * w.A_2_Tri + w.x_2_Rect * w.A_2_Rect) / sum);
    }
    if (w.B0 != 0) {
        const double sum = double(w.A_3_Tri) + w.A_3_Rect;
        DIDU_DIVISOR(sum, rowAreaZero("x_3", "Form4.Text6, Form4.Text9"));
        DIDU_STORE(x_3, (w.x_3_Tri * w.A_3_Tri + w.x_3_Rect * w.A_3_Rect) / sum);
    }
    if (w.Hanchi_W != 0 || w.Hanchi_H != 0) {
        DIDU_DIVISOR(w.PartArea_1, haunchFault(w, "x_4"));
        DIDU_STORE(x_4, w.x_Part_1 * w.PartArea_1 / w.PartArea_1 + (double(w.Tatekabe_BottomT) + w.B0));
    }
    if (w.B_Kakato != 0 || w.Tatekabe_BackBatter != 0) {
        const double sum = double(w.A_5_Tri) + w.A_5_Rect + w.A_5_BatterTri + w.A_5_HanchiTri1 + w.A_5_HanchiTri2 +
                           w.A_5_HanchiSlope;
        DIDU_DIVISOR(sum, rowAreaZero("x_5", "Form4.Text12, Form4.Text16, Form4.Text17"));
        DIDU_STORE(x_5, w.B - (w.x_5_Tri * w.A_5_Tri + w.x_5_Rect * w.A_5_Rect + w.x_5_BatterTri * w.A_5_BatterTri +
                               w.x_5_HanchiTri1 * w.A_5_HanchiTri1 + w.x_5_HanchiTri2 * w.A_5_HanchiTri2 +
                               w.x_5_HanchiSlope * w.A_5_HanchiSlope) / sum);
    }
    if (v.Beta != 0 && (w.B_Kakato != 0 || w.Tatekabe_BackBatter != 0)) {
        DIDU_DIVISOR(w.A_6_Tri, rowAreaZero("x_6", "Form4.Text12, Form3 β"));
        DIDU_STORE(x_6, w.B - w.x_6_Tri * w.A_6_Tri / w.A_6_Tri);
    }
    if (frontSoilRow(v, w)) {
        if (anyFrontSoilPiece(w)) {
            const double sum = double(w.A_7_Tri) + w.A_7_Rect + w.A_7_BatterTri;
            DIDU_DIVISOR(sum, rowAreaZero("x_7", "Form4.Text6, Form4.Text9, Form4.Text4"));
            DIDU_STORE(x_7, (w.x_7_Tri * w.A_7_Tri + w.x_7_Rect * w.A_7_Rect + w.x_7_BatterTri * w.A_7_BatterTri) / sum);
        } else {
            DIDU_STORE(x_7, w.B0 / 2.0);
        }
    }
    return commit(v, w);
}

WallResult loadArms(DesignVariables& v) {
    WallVariables w = v;
    const double stem = double(w.H_Haimendo) + w.Tachiagari_H;
    const double backWidth = double(w.Tatekabe_BackBatter) + w.B_Kakato;
    if (!fitsSingle(backWidth) || toSingle(backWidth) != 0.0f) {
        DIDU_DIVISOR(stem, stemHeightZero("x_JyousaiHaimen"));
        DIDU_STORE(x_JyousaiHaimen,
                   w.B - (w.Haimen_TopL - w.Tatekabe_BackBatter * w.Tachiagari_H / (double(w.Tachiagari_H) + w.H_Haimendo)) / 2);
    }
    // Half the loaded front width, also without a toe when the front surcharge weighs something.
    if (w.B0 != 0 || w.W_JyousaiZenmen != 0) {
        DIDU_DIVISOR(stem, stemHeightZero("x_JyousaiZenmen"));
        DIDU_STORE(x_JyousaiZenmen, (w.H_Zenmendo * w.Tatekabe_FrontBatter / stem + w.B0) / 2);
    }
    if (w.PAY != 0) DIDU_STORE(x_PAY, double(w.Tatekabe_BottomT) + w.B0 + w.B_Kakato);
    if (w.DPAY != 0) DIDU_STORE(x_DPAY, double(w.Tatekabe_BottomT) + w.B0 + w.B_Kakato);
    return commit(v, w);
}

WallResult rowHeights(DesignVariables& v, const DanmemInput& in) {
    if (!inertiaMethod(in)) return {};
    WallVariables w = v;
    {
        const double sum = double(w.A_1_FrontTri) + w.A_1_Rect + w.A_1_BackTri + w.A_1_Base;
        DIDU_DIVISOR(sum, rowAreaZero("y_1", "Form4.Text10, Form4.Text11, Form4.Text6"));
        DIDU_STORE(y_1, (w.y_1_FrontTri * w.A_1_FrontTri + w.y_1_Rect * w.A_1_Rect + w.y_1_BackTri * w.A_1_BackTri +
                         w.y_1_Base * w.A_1_Base) / sum);
    }
    if (w.B_Kakato != 0) {
        const double sum = double(w.A_2_Tri) + w.A_2_Rect;
        DIDU_DIVISOR(sum, rowAreaZero("y_2", "Form4.Text6, Form4.Text7"));
        DIDU_STORE(y_2, (w.y_2_Tri * w.A_2_Tri + w.y_2_Rect * w.A_2_Rect) / sum);
    }
    if (w.B0 != 0) {
        const double sum = double(w.A_3_Tri) + w.A_3_Rect;
        DIDU_DIVISOR(sum, rowAreaZero("y_3", "Form4.Text6, Form4.Text9"));
        DIDU_STORE(y_3, (w.y_3_Tri * w.A_3_Tri + w.y_3_Rect * w.A_3_Rect) / sum);
    }
    if (w.Hanchi_W != 0 || w.Hanchi_H != 0) {
        DIDU_DIVISOR(w.PartArea_1, haunchFault(w, "y_4"));
        DIDU_STORE(y_4, w.y_Part_1 * w.PartArea_1 / w.PartArea_1 + w.Teiban_T);
    }
    if (w.B_Kakato != 0 || w.Tatekabe_BackBatter != 0) {
        const double sum = double(w.A_5_Tri) + w.A_5_Rect + w.A_5_BatterTri + w.A_5_HanchiTri1 + w.A_5_HanchiTri2 +
                           w.A_5_HanchiSlope;
        DIDU_DIVISOR(sum, rowAreaZero("y_5", "Form4.Text12, Form4.Text16, Form4.Text17"));
        const double above = double(w.H_Haimendo) - w.Hanchi_H;
        const double yTri = above / 2 + (double(w.Hanchi_H) + w.Teiban_T);  // both pieces above the haunch
        const double ySlope = (2.0 / 3.0) * w.Hanchi_H + w.Teiban_T;
        DIDU_STORE(y_5, (w.y_5_Tri * w.A_5_Tri + w.y_5_Rect * w.A_5_Rect + w.y_5_BatterTri * w.A_5_BatterTri +
                         yTri * w.A_5_HanchiTri1 + yTri * w.A_5_HanchiTri2 + ySlope * w.A_5_HanchiSlope) / sum);
    }
    if (v.Beta != 0 && (w.B_Kakato != 0 || w.Tatekabe_BackBatter != 0)) {
        DIDU_DIVISOR(w.A_6_Tri, rowAreaZero("y_6", "Form4.Text12, Form3 β"));
        DIDU_STORE(y_6, w.y_6_Tri * w.A_6_Tri / w.A_6_Tri);
    }
    if (frontSoilRow(v, w)) {
        if (anyFrontSoilPiece(w)) {
            const double sum = double(w.A_7_Tri) + w.A_7_Rect + w.A_7_BatterTri;
            DIDU_DIVISOR(sum, rowAreaZero("y_7", "Form4.Text6, Form4.Text9, Form4.Text4"));
            DIDU_STORE(y_7, (w.y_7_Tri * w.A_7_Tri + w.y_7_Rect * w.A_7_Rect + w.y_7_BatterTri * w.A_7_BatterTri) / sum);
        } else {
            // No soil over the toe: the front ground lies on the toe's level top, where the
            // empty row sits (its x arm is the middle of the toe), not a height of another wall.
            w.y_7 = w.y_7_Rect;
        }
    }
    return commit(v, w);
}

WallResult momentSums(DesignVariables& v, const DanmemInput& in) {
    WallVariables w = v;
    const double gc = v.Gamma_c, gs = v.Gamma_s;
    DIDU_STORE(SumWx, gc * w.A_2 * w.x_2 + gc * w.A_1 * w.x_1 + gc * w.A_3 * w.x_3 + gc * w.A_4 * w.x_4 +
                          gs * w.A_5 * w.x_5 + gs * w.A_6 * w.x_6 + gs * w.A_7 * w.x_7);
    if (inertiaMethod(in)) {
        DIDU_STORE(SumWy, gc * w.A_2 * w.y_2 + gc * w.A_1 * w.y_1 + gc * w.A_3 * w.y_3 + gc * w.A_4 * w.y_4 +
                              gs * w.A_5 * w.y_5 + gs * w.A_6 * w.y_6 + gs * w.A_7 * w.y_7);
    }
    return commit(v, w);
}

WallResult moments(DesignVariables& v, const DanmemInput& in) {
    WallVariables w = v;
    const double hk = w.H_Kasou;
    if (isNormal(in) && in.chk_F == Check::Ticked) {
        DIDU_STORE(Mo, (w.DPAX * hk / 2 + w.PAX * hk / 3) + (double(w.H) + w.Tachiagari_H + w.Fence_H));
    } else if (isNormal(in) || (isSeismic(in) && in.seismicMethod == SeismicMethod::K1)) {
        DIDU_STORE(Mo, w.PAX * hk / 3 + w.DPAX * hk / 2);
    } else if (isSeismic(in) && inertiaMethod(in)) {
        if (in.Form21_chk1 == Check::Ticked)
            DIDU_STORE(Mo, ((w.DPAX * hk / 2 + w.PAX * hk / 3) + v.Kh * w.SumWy) + w.W_JyousaiHaimen * v.Kh * w.y_JyousaiHaimen);
        else
            DIDU_STORE(Mo, (w.DPAX * hk / 2 + w.PAX * hk / 3) + v.Kh * w.SumWy);
    }
    const double gc = v.Gamma_c, gs = v.Gamma_s;
    DIDU_STORE(Mr, gc * w.A_2 * w.x_2 + gc * w.A_1 * w.x_1 + gc * w.A_3 * w.x_3 + gc * w.A_4 * w.x_4 + gs * w.A_5 * w.x_5 +
                       gs * w.A_6 * w.x_6 + gs * w.A_7 * w.x_7 + w.W_JyousaiHaimen * w.x_JyousaiHaimen +
                       w.W_JyousaiZenmen * w.x_JyousaiZenmen + w.PAY_Antei * w.x_PAY + w.DPAY_Antei * w.x_DPAY);
    return commit(v, w);
}

WallResult stability(DesignVariables& v) {
    WallVariables w = v;
    DIDU_DIVISOR(w.Mo, fault(WallFault::OverturningMomentZero, "F_Tentou", "転倒モーメントが0です。",
                             "設計条件の主働土圧係数 KA、Form4 の寸法"));
    DIDU_STORE(F_Tentou, w.Mr / w.Mo);
    DIDU_DIVISOR(w.SumV, fault(WallFault::VerticalForceZero, "d", "鉛直力の合計が0です。",
                               "Form4 の寸法・上載荷重、設計条件の単位体積重量"));
    DIDU_STORE(d, (double(w.Mr) - w.Mo) / w.SumV);
    DIDU_STORE(e, w.B / 2.0 - w.d);
    DIDU_DIVISOR(w.B, fault(WallFault::BaseWidthZero, "Sigma_max", "底版幅が0です。", kBaseBoxes));
    const double ae = std::fabs(w.e);
    if (withinMiddleThird(w.e, w.B)) {
        DIDU_STORE(Sigma_max, (ae * 6 / w.B + 1) * (w.SumV / w.B));
        DIDU_STORE(Sigma_min, (1 - ae * 6 / w.B) * (w.SumV / w.B));
        if (w.e == 0) {
            // Uniform pressure: the zero point of the pressure line lies at infinity.
            w.Xn_Unbounded = true;
        } else {
            DIDU_STORE(Xn, (w.B / (ae * 6) + 1) * (w.B / 2.0));
            w.Xn_Unbounded = false;
        }
    } else {
        w.Sigma_min = 0.0;
        const double lever = (1.0 / 2.0 - ae / w.B) * 3;
        DIDU_DIVISOR(lever, fault(WallFault::ResultantAtBaseEdge, "Sigma_max", "合力の作用位置が底版の端にあります。",
                                  "Form4 の寸法・上載荷重"));
        DIDU_STORE(Sigma_max, 2 / lever * (w.SumV / w.B));
        DIDU_STORE(Xn, (w.B / 2.0 - ae) * 3);
        w.Xn_Unbounded = false;
    }
    return commit(v, w);
}

namespace {

// SumH of the load case into w; false when no case applies (SumH keeps its value).
double horizontalForceValue(const DesignVariables& v, const WallVariables& w, const DanmemInput& in, bool& computed) {
    computed = true;
    if (isNormal(in) && in.chk_F == Check::Ticked) return double(w.DPAX) + w.PAX + 1;
    if (isNormal(in) || (isSeismic(in) && in.seismicMethod == SeismicMethod::K1)) return double(w.DPAX) + w.PAX;
    if (isSeismic(in) && inertiaMethod(in)) {
        if (in.Form21_chk1 == Check::Ticked) return w.SumW * v.Kh + w.PAX + w.DPAX + v.Kh * w.W_JyousaiHaimen;
        return w.SumW * v.Kh + w.PAX + w.DPAX;
    }
    computed = false;
    return 0.0;
}

}  // namespace

WallResult horizontalForce(DesignVariables& v, const DanmemInput& in) {
    WallVariables w = v;
    bool computed = false;
    const double sumH = horizontalForceValue(v, w, in, computed);
    if (computed) DIDU_STORE(SumH, sumH);
    return commit(v, w);
}

WallResult sliding(DesignVariables& v, const DanmemInput& in) {
    WallVariables w = v;
    bool computed = false;
    const double sumH = horizontalForceValue(v, w, in, computed);
    if (computed) DIDU_STORE(SumH, sumH);
    DIDU_DIVISOR(w.B, fault(WallFault::BaseWidthZero, "RH", "底版幅が0です。", kBaseBoxes));
    if (v.C != 0) {
        DIDU_STORE(A_dash, w.B - std::fabs(w.e) * 2);
        if (baseWidthRule(in)) {
            if (withinMiddleThird(w.e, w.B)) {
                DIDU_STORE(RH, w.SumV * v.Mu + v.C * w.B);
            } else {
                // The cohesion acts on the contact length only.
                const double width = double(w.Tatekabe_BottomT) + w.B0 + w.B_Kakato;
                DIDU_DIVISOR(width, fault(WallFault::BaseWidthZero, "RH", "底版幅が0です。", kBaseBoxes));
                DIDU_STORE(RH, std::fabs(w.Xn) / width * w.B * v.C + w.SumV * v.Mu);
            }
        } else {
            DIDU_STORE(RH, w.A_dash * v.C + w.SumV * v.Mu);
        }
    } else {
        DIDU_STORE(RH, w.SumV * v.Mu);
    }
    DIDU_DIVISOR(w.SumH, fault(WallFault::HorizontalForceZero, "F_Katsudou", "水平力の合計が0です。",
                               "設計条件の主働土圧係数 KA、Form4 の寸法・上載荷重"));
    const double fk = w.RH / w.SumH;
    if (!fitsSingle(fk)) return fail(v, outOfRange("F_Katsudou"));
    commit(v, w);
    v.F_Katsudou = fk;
    return {};
}

namespace {

// L, Sigma_1, Sigma_2, Sigma_0 and P into w, read off the straight pressure line that falls
// from Sigma_max at the more loaded edge to 0 at |Xn| from it; with a uniform pressure
// (Xn_Unbounded) both pressures are Sigma_max.
WallResult keyPressures(DesignVariables& v, WallVariables& w) {
    DIDU_DIVISOR(w.B, fault(WallFault::BaseWidthZero, "Sigma_1", "底版幅が0です。", kBaseBoxes));
    const double angle = rad(v.Phi_B / 2.0 + 45);
    DIDU_STORE(L, w.H0 * std::tan(angle));
    if (w.Xn_Unbounded) {
        w.Sigma_1 = w.Sigma_max;
        w.Sigma_2 = w.Sigma_max;
    } else {
        const double axn = std::fabs(w.Xn);
        DIDU_DIVISOR(axn, fault(WallFault::ResultantAtBaseEdge, "Sigma_1", "合力の作用位置が底版の端にあります。",
                                "Form4 の寸法・上載荷重"));
        if (w.e >= 0) {
            DIDU_STORE(Sigma_1, (axn - (double(w.B1) - w.L)) * w.Sigma_max / axn);
            DIDU_STORE(Sigma_2, (axn - w.B1) * w.Sigma_max / axn);
        } else {
            DIDU_STORE(Sigma_1, (axn - (w.B - (double(w.B1) - w.L))) * w.Sigma_max / axn);
            DIDU_STORE(Sigma_2, (axn - (double(w.B) - w.B1)) * w.Sigma_max / axn);
        }
    }
    DIDU_STORE(Sigma_0, (double(w.Sigma_2) + w.Sigma_1) * (1.0 / 2.0));
    const double t = std::tan(angle);
    DIDU_STORE(P, t * t * w.Sigma_0);
    return {};
}

}  // namespace

WallResult shearKeyBuilding(DesignVariables& v, const DanmemInput& in) {
    WallVariables w = v;
    if (WallResult r = keyPressures(v, w); !r.ok()) return r;
    const bool within = withinMiddleThird(w.e, w.B);
    const double axn = std::fabs(w.Xn);
    if (within && w.e >= 0) {
        DIDU_STORE(W1_Tokki, (double(w.Sigma_max) + w.Sigma_1) / 2 * (double(w.B1) - w.L) +
                                 (double(w.Sigma_min) + w.Sigma_2) / 2 * (double(w.B) - w.B1));
    } else if (within) {
        DIDU_STORE(W1_Tokki, (double(w.Sigma_min) + w.Sigma_1) / 2 * (double(w.B1) - w.L) +
                                 (double(w.Sigma_max) + w.Sigma_2) / 2 * (double(w.B) - w.B1));
    } else if (w.e >= 0) {
        DIDU_STORE(W1_Tokki, (axn - w.B1) * (w.Sigma_2 / 2.0) + (double(w.Sigma_max) + w.Sigma_1) / 2 * (double(w.B1) - w.L));
    } else {
        DIDU_STORE(W1_Tokki, (w.B1 - (w.B - axn) - w.L) * (w.Sigma_1 / 2.0) +
                                 (double(w.Sigma_max) + w.Sigma_2) / 2 * (double(w.B) - w.B1));
    }
    DIDU_DIVISOR(w.SumH, fault(WallFault::HorizontalForceZero, "F_Tokki", "水平力の合計が0です。",
                               "設計条件の主働土圧係数 KA、Form4 の寸法・上載荷重"));
    if (v.C != 0 && baseWidthRule(in)) {
        if (within) {
            DIDU_STORE(F_Tokki, (v.C * w.B + v.Mu * w.W1_Tokki + w.P * w.H0) / w.SumH);
        } else {
            const double width = double(w.Tatekabe_BottomT) + w.B0 + w.B_Kakato;
            DIDU_DIVISOR(width, fault(WallFault::BaseWidthZero, "F_Tokki", "底版幅が0です。", kBaseBoxes));
            DIDU_STORE(F_Tokki, (axn / width * w.B * v.C + v.Mu * w.W1_Tokki + w.P * w.H0) / w.SumH);
        }
    } else if (v.C != 0) {
        DIDU_STORE(F_Tokki, (w.A_dash * v.C + v.Mu * w.W1_Tokki + w.P * w.H0) / w.SumH);
    } else {
        DIDU_STORE(F_Tokki, (v.Mu * w.W1_Tokki + w.P * w.H0) / w.SumH);
    }
    return commit(v, w);
}

WallResult shearKeyRoad(DesignVariables& v, const DanmemInput& in) {
    (void)in;
    WallVariables w = v;
    if (WallResult r = keyPressures(v, w); !r.ok()) return r;
    const double t = std::tan(rad(v.Phi_B));
    const bool within = withinMiddleThird(w.e, w.B);
    const double axn = std::fabs(w.Xn);
    double behind = 0.0, front = 0.0;
    if (w.e >= 0) {
        behind = within ? (double(w.Sigma_min) + w.Sigma_2) / 2 * (double(w.B) - w.B1) * t
                        : (axn - w.B1) * ((double(w.Sigma_min) + w.Sigma_2) / 2) * t;
        front = (double(w.Sigma_max) + w.Sigma_2) / 2 * w.B1 * t;
    } else if (within) {
        behind = (double(w.Sigma_max) + w.Sigma_2) / 2 * (double(w.B) - w.B1) * t;
        front = (double(w.Sigma_min) + w.Sigma_2) / 2 * w.B1 * t;
    } else {
        // Heel side beyond the middle third: the pressure line runs from Sigma_max at the heel
        // end to 0 at B - |Xn| from the toe end; in front of the key only its part beyond
        // that point carries load, as the toe-side case does behind the key.
        behind = (double(w.Sigma_max) + w.Sigma_2) / 2 * (double(w.B) - w.B1) * t;
        front = (w.B1 - (w.B - axn)) * ((double(w.Sigma_min) + w.Sigma_2) / 2) * t;
    }
    const double hk = v.C != 0 ? v.C * w.B1 + (behind + front) : front + behind;
    if (!std::isfinite(hk)) return fail(v, outOfRange("Hk"));
    w.Hk = hk;
    DIDU_DIVISOR(w.SumH, fault(WallFault::HorizontalForceZero, "F_Tokki", "水平力の合計が0です。",
                               "設計条件の主働土圧係数 KA、Form4 の寸法・上載荷重"));
    DIDU_STORE(F_Tokki, w.Hk / w.SumH);
    return commit(v, w);
}

WallResult run(DesignVariables& v, const DanmemInput& in) {
    using Step = WallResult (*)(DesignVariables&, const DanmemInput&);
    const Step steps[] = {
        readInputs,
        [](DesignVariables& x, const DanmemInput&) { return deriveDimensions(x); },
        readShearKey,
        earthPressure,
        areas,
        surchargeLoads,
        [](DesignVariables& x, const DanmemInput&) { return weightSums(x); },
        pieces,
        [](DesignVariables& x, const DanmemInput&) { return rowArms(x); },
        [](DesignVariables& x, const DanmemInput&) { return loadArms(x); },
        rowHeights,
        momentSums,
        moments,
        [](DesignVariables& x, const DanmemInput&) { return stability(x); },
    };
    for (Step s : steps) {
        if (WallResult r = s(v, in); !r.ok()) return r;
    }
    // Sliding runs without a key and, with a key, before the key check of the route.
    if (in.shearKey == ShearKey::None) return {};
    if (WallResult r = sliding(v, in); !r.ok()) return r;
    if (in.shearKey == ShearKey::With) {
        if (in.route == Route::Building) return shearKeyBuilding(v, in);
        if (in.route == Route::Road) return shearKeyRoad(v, in);
    }
    return {};
}

}  // namespace didu::danmem1
