/*
 * Computes a retaining wall's geometry, earth pressure, weights, moments, bearing pressure and
 * sliding safety, with an optional shear key. The run at the end calls the steps in a fixed order,
 * because later steps read what earlier ones left in the shared DesignVariables. A typical step
 * copies the WallValues part into w, stores its results there and hands w back through commit once
 * nothing was refused, so a fault leaves that step's variables as they were while the results of
 * earlier steps stay. Small geometry helpers are shared between steps so that areas, arms and key
 * loads agree on where soil and contact end.
 */
#include "calc/wall/danmem1_wall_calculation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/numbers.h"

namespace didu::danmem1 {

namespace {

// What the faults name: the inputs to change and what is wrong.
constexpr const char* kStemBoxes = "Form4.Text3, Form4.Text4, Form4.Text6, Form4.Text5";
constexpr const char* kBaseBoxes = "Form4.Text11, Form4.Text12, Form4.Text13";
constexpr const char* kInputRange = "入力値が大きすぎます。";
constexpr const char* kRowAreaZero = "断面の面積の合計が0です。";
// Goes with values computed from several inputs, where no one box can be blamed; readInputs and
// readShearKey use kInputRange together with the box concerned.
constexpr FaultText kRange{"擁壁の寸法・上載荷重、設計条件", "計算値が大きすぎて計算できません。"};
constexpr FaultText kStemZero{kStemBoxes, "たて壁の高さが0です。"};
constexpr FaultText kBatterZero{"Form4.Text17", "ハンチ上のたて壁の高さが0です。"};
constexpr FaultText kBaseZero{kBaseBoxes, "底版幅が0です。"};
constexpr FaultText kOverturningZero{"設計条件の主働土圧係数 KA、擁壁の寸法", "転倒モーメントが0です。"};
constexpr FaultText kVerticalZero{"擁壁の寸法・上載荷重、設計条件の単位体積重量", "鉛直力の合計が0です。"};
constexpr FaultText kAtBaseEdge{"擁壁の寸法・上載荷重", "合力の作用位置が底版の端にあります。"};
constexpr const char* kFillBelowHeelEnd =
    "背面の地表面がかかと先端でかかとの上面より下になります。「かかと長さ」を短くするか、"
    "設計条件の地平面と水平面とのなす角度βを緩くしてください。";
constexpr const char* kFillBelowBackFace =
    "背面の地表面がたて壁背面の下端より下になります。「たて壁下端厚」を小さくするか、"
    "設計条件の地平面と水平面とのなす角度βを緩くしてください。";
constexpr FaultText kHorizontalZero{"設計条件の主働土圧係数 KA、擁壁の寸法・上載荷重", "水平力の合計が0です。"};

// A fault ends the step without writing its variables, and the stability counts as
// not computed.
std::optional<Fault> fail(DesignVariables& v, std::optional<Fault> f) {
    // The caller's working copy is dropped by its return, so this reset is the one write a refused
    // step makes. Passing the fault through lets a step end with a single return.
    v.F_Katsudou = 0.0;
    return f;
}

std::optional<Fault> commit(DesignVariables& v, const WallValues& w) {
    // The cast assigns only the WallValues part of v; members of DesignVariables outside it keep
    // their values.
    static_cast<WallValues&>(v) = w;
    return std::nullopt;
}

double rad(double deg) { return degToRad(deg); }

// A width that carries soil or a surcharge: the fill-surface width (from the stem's back face
// to the heel end) or the loaded front width. A stem top beyond the heel end is refused, but
// one flush with it within the rounding of the typed values can leave a width a little below
// 0: it counts as 0, never as a negative width. A width of 0 or more passes unchanged.
double loadedWidth(double width) { return width < 0.0 ? 0.0 : width; }

// Both tests are false when no load case is chosen, and then Mo and SumH keep their former values.
bool isNormal(const DanmemInput& in) { return in.loadCase == LoadCase::Normal; }
bool isSeismic(const DanmemInput& in) { return in.loadCase == LoadCase::Seismic; }

}  // namespace

// The A' rule when neither option is chosen: the smaller resistance.
bool baseWidthRule(const DanmemInput& in) {
    // Either dialog's choice is enough, whatever the load case. Otherwise the cohesion width is B
    // - 2|e|, which exceeds neither B nor, beyond the middle third, the contact length 3(B/2 -
    // |e|): with B = 2.4 and e = 0.6 it is 1.2 against 1.8.
    return in.Form14_cohesion == CohesionWidth::BaseWidth || in.Form21_cohesion == CohesionWidth::BaseWidth;
}

PressureLayout pressureLayout(Single e, Single B) {
    // The ratio and the limit are both rounded to single precision before they are compared, so a
    // resultant computed to lie on the middle-third limit is not decided by the extra digits of a
    // double.
    const float r = toSingle(std::fabs(double(e)) / double(B));
    const float limit = toSingle(1.0 / 6.0);
    const bool toe = e >= 0;
    // The comparison is strict: a ratio that rounds to the same single as 1/6 is a triangle here,
    // while withinMiddleThird counts it as within. An e of 0 goes to the toe side.
    if (limit > r) return toe ? PressureLayout::TrapezoidToe : PressureLayout::TrapezoidHeel;
    return toe ? PressureLayout::TriangleToe : PressureLayout::TriangleHeel;
}

bool withinMiddleThird(double e, double B) {
    // With B = 2.4, e = 0.3 gives 0.125 and is within, e = 0.5 gives 0.208 and is not. B must not
    // be 0; stability and sliding check it before they ask.
    const double ratio = std::fabs(e) / B;
    if (!fitsSingle(ratio)) return false;  // far beyond any base width
    return toSingle(1.0 / 6.0) >= toSingle(ratio);
}

// An e of exactly B / 2 is not beyond: the resultant then stands on the edge, a case that
// stability refuses through its lever divisor.
bool resultantBeyondBase(double e, double B) { return std::fabs(e) > B / 2.0; }

KeyStretches w1Stretches(Single e, Single B, Single B1, Single L, Single Xn, bool triangle) {
    // The loaded lengths on both sides of the key, leaving out the length L in front of it, where
    // the passive zone lies. Without lift-off they are B1 - L and B - B1.
    const double axn = std::fabs(double(Xn));
    const double front = noTension(double(B1) - L), behind = noTension(double(B) - B1);
    if (!triangle) return {front, behind};
    // Toe-side contact reaches from the toe end to axn. With B = 3, B1 = 1.5, L = 0.6 and Xn = 2,
    // the front keeps 0.9 and behind the key 2 - 1.5 = 0.5 remains in contact.
    if (e >= 0) return {front > axn ? axn : front, noTension(axn - B1)};
    // Heel-side contact starts at B - axn from the toe end. With the same B, B1 and L but Xn = 2.5
    // it starts at 0.5, so the front keeps 1.5 - 0.5 - 0.6 = 0.4 and the whole 1.5 behind the key
    // bears.
    return {noTension(B1 - (B - axn) - L), behind > axn ? axn : behind};
}

KeyStretches hkStretches(Single e, Single B, Single B1, Single Xn, bool triangle) {
    const double axn = std::fabs(double(Xn));
    // Unlike w1Stretches, the length in front is the whole B1, with no passive zone taken off,
    // because shearKeyRoad counts friction up to the key itself.
    const double front = B1, behind = noTension(double(B) - B1);
    if (!triangle) return {front, behind};
    if (e >= 0) return {front > axn ? axn : front, noTension(axn - B1)};
    // Contact begins at B - axn from the toe end, so the front loses that lifted length; behind
    // the key the length is capped at the contact length.
    return {noTension(B1 - (B - axn)), behind > axn ? axn : behind};
}

bool frontGroundBelowSlabTop(const WallValues& w) {
    // The toe end counts only when there is a toe: with B0 = 0 a leftover Tsumasaki_EndT must not
    // make the ground seem too low.
    return w.Teiban_T > w.H_Neire || (w.B0 != 0 && w.Tsumasaki_EndT > w.H_Neire);
}

double toeEndSoilDepth(const WallValues& w) {
    // H_Zenmendo is H_Neire - Teiban_T, so this is the ground level less the toe end's thickness:
    // 0.1 + 0.4 - 0.3 = 0.2 for H_Neire = 0.5. It is bounded at 0 only where the ground lies below
    // a slab top.
    const double depth = double(w.H_Zenmendo) + w.Teiban_T - w.Tsumasaki_EndT;
    return frontGroundBelowSlabTop(w) ? noTension(depth) : depth;
}

FrontSoilWedge frontSoilWedge(const WallValues& w, double stem) {
    FrontSoilWedge s;
    // partial tells the caller to use this triangle in place of the usual rectangle and two
    // triangles. When it is false the other fields are not worked out.
    s.partial = frontGroundBelowSlabTop(w);
    if (!s.partial) return s;
    // At least one of the two is true from here on. That keeps the divisors in the two branches
    // below positive, since one slab top is above the ground and the other is not.
    const bool stemAbove = w.Teiban_T > w.H_Neire, endAbove = w.B0 != 0 && w.Tsumasaki_EndT > w.H_Neire;
    if (w.B0 != 0 && stemAbove && !endAbove) {
        // The toe top falls below the ground towards the toe end.
        s.depth = double(w.H_Neire) - w.Tsumasaki_EndT;
        // By similar triangles along the sloping toe. With Teiban_T = 0.5, H_Neire = 0.4,
        // Tsumasaki_EndT = 0.2 and B0 = 0.9, the depth is 0.2, the width 0.9 × 0.2 / 0.3 = 0.6 and
        // the arm from the toe end 0.2.
        s.width = w.B0 * s.depth / (double(w.Teiban_T) - w.Tsumasaki_EndT);
        s.x = s.width / 3;
    } else if (endAbove && !stemAbove) {
        // The toe top rises above the ground towards the toe end.
        const double overToe = w.B0 * w.H_Zenmendo / (double(w.Tsumasaki_EndT) - w.Teiban_T);
        // The soil also fills the gap beside the leaning front face. With depth 0.1, a batter of
        // 0.3 and a stem of 3 that adds 0.01 to the width over the toe.
        const double besideFace = w.H_Zenmendo * w.Tatekabe_FrontBatter / stem;
        s.depth = w.H_Zenmendo;
        s.width = overToe + besideFace;
        // The mean of the triangle's three corners: B0 - overToe, B0 and B0 + besideFace. For B0 =
        // 0.8, overToe = 0.4 and besideFace = 0.01 this gives 0.67 from the toe end.
        s.x = w.B0 + (besideFace - overToe) / 3;
    } else {
        // Both slab tops lie above the ground, or there is no toe and the stem's does: no soil is
        // left, so only an arm is set, at the middle of the toe.
        s.x = w.B0 / 2.0;
    }
    // The triangle has its level side at the ground line and its point below, so its centroid lies
    // a third of the depth under H_Neire.
    s.y = w.H_Neire - s.depth / 3;
    return s;
}

bool inertiaMethod(const DanmemInput& in) {
    // These two methods add the weights' inertia to the horizontal force and moment. K1 takes only
    // the earth pressure, so it needs no heights of the centroids.
    return in.seismicMethod == SeismicMethod::K2 || in.seismicMethod == SeismicMethod::D1;
}

std::optional<Fault> readInputs(DesignVariables& v, const DanmemInput& in) {
    WallValues w = v;
    struct Box {
        Single WallValues::*var;
        double value;
        std::string_view name;
        std::string_view box;
    };
    // Pairs each variable with the box it came from, so a refused number can be reported against
    // the box the user has to change.
    const Box boxes[] = {
        {&WallValues::H_Mie, in.H_Mie, "H_Mie", "Form4.Text3"},
        {&WallValues::H_Neire, in.H_Neire, "H_Neire", "Form4.Text4"},
        {&WallValues::B_Kakato, in.B_Kakato, "B_Kakato", "Form4.Text12"},
        {&WallValues::B0, in.B0, "B0", "Form4.Text13"},
        {&WallValues::Tatekabe_TopT, in.Tatekabe_TopT, "Tatekabe_TopT", "Form4.Text10"},
        {&WallValues::Tatekabe_BottomT, in.Tatekabe_BottomT, "Tatekabe_BottomT", "Form4.Text11"},
        {&WallValues::Tatekabe_FrontBatter, in.Tatekabe_FrontBatter, "Tatekabe_FrontBatter", "Form4.Text14"},
        {&WallValues::Teiban_T, in.Teiban_T, "Teiban_T", "Form4.Text6"},
        {&WallValues::Kakato_EndT, in.Kakato_EndT, "Kakato_EndT", "Form4.Text7"},
        {&WallValues::Tsumasaki_EndT, in.Tsumasaki_EndT, "Tsumasaki_EndT", "Form4.Text9"},
        {&WallValues::Tachiagari_H, in.Tachiagari_H, "Tachiagari_H", "Form4.Text5"},
        {&WallValues::q_Haimen, in.q_Haimen, "q_Haimen", "Form4.Text18"},
        {&WallValues::q_Zenmen, in.q_Zenmen, "q_Zenmen", "Form4.Text19"},
        {&WallValues::Fence_H, in.Fence_H, "Fence_H", "Form4.Text15"},
        {&WallValues::Hanchi_W, in.Hanchi_W, "Hanchi_W", "Form4.Text16"},
        {&WallValues::Hanchi_H, in.Hanchi_H, "Hanchi_H", "Form4.Text17"},
    };
    for (const Box& b : boxes) {
        // The first number that does not fit ends the step, and the ones already stored in w are
        // dropped with it, so v never holds a mix of two walls' dimensions.
        if (auto f = store(w.*b.var, b.value, b.name, {b.box, kInputRange})) return fail(v, f);
    }
    // The texts only once every number is taken: a refused box leaves them too.
    v.SectionNo = in.SectionNo;
    v.Youheki_Kigou = in.Youheki_Kigou;
    return commit(v, w);
}

std::optional<Fault> deriveDimensions(DesignVariables& v) {
    WallValues w = v;
    // The horizontal distance from the stem's top back corner to the heel end. Bottom 0.5, heel
    // 1.8, front batter 0.1 and top 0.3 give 2.3 - 0.4 = 1.9; with a toe of 0.6 the base width B
    // is 2.9.
    if (auto f = store(w.Haimen_TopL,
                       (double(w.Tatekabe_BottomT) + w.B_Kakato) - (double(w.Tatekabe_FrontBatter) + w.Tatekabe_TopT),
                       "Haimen_TopL", kRange))
        return fail(v, f);
    if (auto f = store(w.B, double(w.Tatekabe_BottomT) + w.B0 + w.B_Kakato, "B", kRange)) return fail(v, f);
    // What is left of the foot's thickness after the top and the front batter: 0.5 - 0.3 - 0.1 =
    // 0.1. It is negative when the back face leans back over the heel.
    if (auto f = store(w.Tatekabe_BackBatter, double(w.Tatekabe_BottomT) - w.Tatekabe_TopT - w.Tatekabe_FrontBatter,
                       "Tatekabe_BackBatter", kRange))
        return fail(v, f);
    if (auto f = store(w.H, double(w.H_Neire) + w.H_Mie, "H", kRange)) return fail(v, f);
    // The fill depth over the slab at the stem, followed by its front counterpart. H = 3.5,
    // H_Neire = 0.8 and a slab of 0.5 give 3.0 behind and 0.3 in front; the front value goes
    // negative when the ground lies below the slab's top.
    if (auto f = store(w.H_Haimendo, double(w.H) - w.Teiban_T, "H_Haimendo", kRange)) return fail(v, f);
    if (auto f = store(w.H_Zenmendo, double(w.H_Neire) - w.Teiban_T, "H_Zenmendo", kRange)) return fail(v, f);
    // A level fill has no rise, and taking it apart here avoids dividing by the stem height, which
    // concreteExists has not examined yet.
    if (v.Beta == 0) {
        w.H_Norimen = 0.0;
    } else {
        const double stem = double(w.H_Haimendo) + w.Tachiagari_H;
        if (auto f = checkDivisor(stem, FaultCause::StemHeightZero, "H_Norimen", kStemZero)) return fail(v, f);
        // The fill meets the stem Tachiagari_H below its top, where a battered back face already
        // stands further back. With the top width 1.9, batter 0.1, Tachiagari_H = 0.5 and a stem
        // of 3.5 the surface is 1.886 wide, and β = 10° raises it by about 0.333.
        if (auto f = store(w.H_Norimen,
                           loadedWidth(w.Haimen_TopL - w.Tatekabe_BackBatter * w.Tachiagari_H / stem) * std::tan(rad(v.Beta)),
                           "H_Norimen", kRange))
            return fail(v, f);
    }
    // The height of the vertical plane through the heel end on which the earth pressure acts; a
    // falling fill makes it lower than H.
    if (auto f = store(w.H_Kasou, double(w.H_Norimen) + w.H, "H_Kasou", kRange)) return fail(v, f);
    return commit(v, w);
}

namespace {

// How far two lengths formed from the typed values may differ and still count as the same:
// a few units of the last place of a single, far below the millimetre the report shows. A
// heel end typed as high as the fill, or a key typed flush with the base end, stays flush
// although the sum on the other side was rounded once more.
bool beyond(double length, double limit) {
    // The allowance grows with the limit but does not shrink below 1e-6: it is 3e-6 for a limit of
    // 3 and 1e-6 for 0.5. Only an excess counts, so a shorter length passes at once.
    return length - limit > 1e-6 * std::max(1.0, std::fabs(limit));
}

}  // namespace

std::optional<Fault> concreteExists(DesignVariables& v) {
    // A reference suffices, as this step only reads. It has to follow deriveDimensions, whose B, H
    // and H_Kasou several checks compare with, and to precede the steps that take areas.
    const WallValues& w = v;
    // The stem rises from its foot on the slab to its top: none of the three is without
    // thickness (a stem tapering to a point, or standing on nothing).
    struct Thickness {
        Single value;
        const char* message;
        const char* box;
    };
    const Thickness thicknesses[] = {
        {w.Tatekabe_TopT, "「たて壁天端厚」は0より大きい値を入力してください。", "Form4.Text10"},
        {w.Tatekabe_BottomT, "「たて壁下端厚」は0より大きい値を入力してください。", "Form4.Text11"},
        {w.Teiban_T, "「底版厚」は0より大きい値を入力してください。", "Form4.Text6"},
    };
    // These come first because later checks build on them; the first thickness of 0 or less is the
    // one reported.
    for (const Thickness& t : thicknesses)
        if (t.value <= 0) return fail(v, makeFault(FaultCause::ThicknessNotPositive, "A_1", {"", t.message, t.box}));
    // One non-zero leg is enough to count as a haunch, so a half-filled pair is still examined
    // here; rowArms reports its missing leg.
    const bool haunch = w.Hanchi_W != 0 || w.Hanchi_H != 0;
    if (haunch && w.B_Kakato == 0) {
        return fail(v, makeFault(FaultCause::HaunchWithoutHeel, "A_4",
                                 {"", "かかとの無い擁壁にはハンチを設けられません。「ハンチ幅」と「ハンチ高」は0を入力してください。",
                                  "Form4.Text16"}));
    }
    // Without this the soil width beside the haunch, B_Kakato - Hanchi_W in pieces, would be
    // negative.
    if (haunch && w.Hanchi_W > w.B_Kakato) {
        return fail(v, makeFault(FaultCause::HaunchBeyondHeel, "A_4",
                                 {"", "「ハンチ幅」は「かかと長さ」以下の値を入力してください。", "Form4.Text16"}));
    }
    // The soil over the heel end (row 5) reaches from the heel's top up to the fill at the
    // stem, H above the base bottom.
    if (w.B_Kakato != 0 && beyond(w.Kakato_EndT, w.H)) {
        return fail(v, makeFault(FaultCause::HeelEndAboveGround, "A_5",
                                 {"", "「かかと先端厚」は「見え高」と「根入れ」の和以下の値を入力してください。",
                                  "Form4.Text7"}));
    }
    // The fill reaches the stem H above the base bottom: the slab's top at the stem lies below
    // it or at it.
    if (beyond(w.Teiban_T, w.H)) {
        return fail(v, makeFault(FaultCause::SlabAboveGround, "H_Haimendo",
                                 {"", "「底版厚」は「見え高」と「根入れ」の和以下の値を入力してください。",
                                  "Form4.Text6"}));
    }
    // The stem's top back corner stands over the heel at most at its end (over the stem's foot
    // without a heel); a back face leaning back within the heel is taken. A base without width
    // has a stem foot of 0, refused above.
    if (w.B != 0 && beyond(double(w.Tatekabe_FrontBatter) + w.Tatekabe_TopT, double(w.Tatekabe_BottomT) + w.B_Kakato)) {
        return fail(v, makeFault(FaultCause::StemBeyondHeel, "Haimen_TopL",
                                 {"",
                                  "「たて壁前面勾配」は「たて壁下端厚」と「かかと長さ」の和から「たて壁天端厚」を引いた値"
                                  "以下の値を入力してください。",
                                  "Form4.Text14"}));
    }
    // A fill falling away from the wall meets the vertical through the heel end H_Kasou above
    // the base bottom: the soil over the heel end, from the heel's top up to it, has no depth
    // below 0. A fill level or rising keeps H_Kasou at H or above, where the heel-end check
    // above has already stood.
    if (w.B_Kakato != 0 && beyond(w.Kakato_EndT, w.H_Kasou)) {
        return fail(v, makeFault(FaultCause::FillBelowHeelEnd, "H_Kasou",
                                 {"", kFillBelowHeelEnd, "Form4.Text12"}));
    }
    // Without a heel the vertical through the base's back end meets the back face at its foot,
    // on the slab's top: a fill falling away more steeply than the back face leans back lies
    // below the face there, and the soil beside it would be less than none.
    if (w.B_Kakato == 0 && beyond(w.Teiban_T, w.H_Kasou)) {
        return fail(v, makeFault(FaultCause::FillBelowBackFace, "H_Kasou",
                                 {"", kFillBelowBackFace, "Form4.Text11"}));
    }
    return {};
}

std::optional<Fault> keyWithinBase(DesignVariables& v, const DanmemInput& in) {
    const WallValues& w = v;
    // A key of height 0 adds nothing, so its position does not matter and is not refused.
    if (in.shearKey != ShearKey::With || w.H0 == 0) return {};
    // The route decides which dialog the position was typed in. With no route there is no box to
    // name, and run carries out no key check either.
    const char* box = in.route == Route::Road ? "Form26.txt2" : in.route == Route::Building ? "Form19.txt2" : nullptr;
    if (!box) return {};
    // B1 is measured from the toe end and D_Tokki lies behind it. With B = 2.9 and a key 0.4 wide,
    // B1 may reach 2.5, or a rounding more.
    if (w.B1 < 0 || beyond(double(w.B1) + w.D_Tokki, w.B)) {
        return fail(v, makeFault(FaultCause::KeyOutsideBase, "B1",
                                 {"", "「突起の位置」は0以上で、底版幅Bから「突起の巾」を引いた値以下の値を入力してください。",
                                  box}));
    }
    return {};
}

std::optional<Fault> readShearKey(DesignVariables& v, const DanmemInput& in) {
    // The former key dimensions stay in the variables when no key is chosen; the key steps test
    // the option and not these values.
    if (in.shearKey != ShearKey::With) return {};
    WallValues w = v;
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
        Single WallValues::*var;
        double value;
        std::string_view name;
        const char* box;
    } boxes[] = {{&WallValues::H0, h0, "H0", "txt1"},
                 {&WallValues::B1, b1, "B1", "txt2"},
                 {&WallValues::D_Tokki, dt, "D_Tokki", "txt3"}};
    // Only one dialog's numbers are taken, and they are committed together, so a refused third box
    // leaves the former height and position too.
    for (const auto& b : boxes) {
        if (auto f = store(w.*b.var, b.value, b.name)) {
            // The box's name is put together only for its fault.
            f->input = std::string(box) + "." + b.box;
            f->message = kInputRange;
            return fail(v, f);
        }
    }
    return commit(v, w);
}

std::optional<Fault> earthPressure(DesignVariables& v, const DanmemInput& in) {
    WallValues w = v;
    // Clears the areas of the former run. This step commits the zeros, so if the areas step then
    // faults, the variables hold no areas of another wall.
    w.A_1 = w.A_2 = w.A_3 = w.A_4 = w.A_5 = w.A_6 = w.A_7 = 0.0;
    // The triangular pressure's resultant, half of KA·γ·H_Kasou². KA = 0.3, Gamma_s = 18 and
    // H_Kasou = 3 give 0.5 × 0.3 × 18 × 9 = 24.3.
    if (auto f = store(w.PA, double(w.H_Kasou) * w.H_Kasou * (0.5 * v.KA * v.Gamma_s), "PA", kRange)) return fail(v, f);
    // Splits the resultant by its inclination Delta_Antei into a horizontal and a vertical part;
    // 24.3 at 20° becomes about 22.8 and 8.3.
    if (auto f = store(w.PAX, w.PA * std::cos(rad(v.Delta_Antei)), "PAX", kRange)) return fail(v, f);
    if (auto f = store(w.PAY, w.PA * std::sin(rad(v.Delta_Antei)), "PAY", kRange)) return fail(v, f);
    if (in.chk1 == Check::Ticked) {
        // Below 5 kN/m2 the deduction leaves no surcharge pressure, never a suction.
        if (w.q_Haimen < 5) {
            w.DPA = 0.0;
        } else {
            // The surcharge pressure is uniform over H_Kasou. For q_Haimen = 10, KA = 0.3 and a
            // height of 3, the deduction leaves 5 × 0.3 × 3 = 4.5 instead of 9. The weight
            // W_JyousaiHaimen still uses the full surcharge.
            if (auto f = store(w.DPA, (w.q_Haimen - 5.0) * v.KA * w.H_Kasou, "DPA", kRange)) return fail(v, f);
        }
    } else {
        if (auto f = store(w.DPA, double(v.KA) * w.q_Haimen * w.H_Kasou, "DPA", kRange)) return fail(v, f);
    }
    if (auto f = store(w.DPAX, w.DPA * std::cos(rad(v.Delta_Antei)), "DPAX", kRange)) return fail(v, f);
    if (auto f = store(w.DPAY, w.DPA * std::sin(rad(v.Delta_Antei)), "DPAY", kRange)) return fail(v, f);
    return commit(v, w);
}

std::optional<Fault> areas(DesignVariables& v, const DanmemInput& in) {
    WallValues w = v;
    // The stem's height from the slab's top to its own top, including the part that stands above
    // the fill.
    const double stem = double(w.H_Haimendo) + w.Tachiagari_H;
    // The tapering stem plus the slab block under it. With stem 3.5, both batters 0.1, top 0.3,
    // slab 0.5 and foot 0.5 this is 0.35 + 1.05 + 0.25 = 1.65.
    if (auto f = store(w.A_1,
                       stem * (double(w.Tatekabe_BackBatter) + w.Tatekabe_FrontBatter) / 2 + stem * w.Tatekabe_TopT +
                           double(w.Teiban_T) * w.Tatekabe_BottomT,
                       "A_1", kRange))
        return fail(v, f);
    if (auto f = store(w.A_2, (double(w.Kakato_EndT) + w.Teiban_T) * w.B_Kakato / 2, "A_2", kRange)) return fail(v, f);
    if (auto f = store(w.A_3, (double(w.Tsumasaki_EndT) + w.Teiban_T) * w.B0 / 2, "A_3", kRange)) return fail(v, f);
    if (auto f = store(w.A_4, double(w.Hanchi_H) * w.Hanchi_W / 2, "A_4", kRange)) return fail(v, f);
    // The small bound in place of 0 absorbs what rounding leaves of a vertical back face; without
    // a heel no soil then stands on the wall.
    if (w.B_Kakato == 0 && w.Tatekabe_BackBatter < 0.00001) {
        w.A_5 = 0.0;
    } else {
        if (auto f = checkDivisor(stem, FaultCause::StemHeightZero, "A_5", kStemZero)) return fail(v, f);
        const double surface =
            w.Haimen_TopL - w.Tatekabe_BackBatter * w.Tachiagari_H / (double(w.Tachiagari_H) + w.H_Haimendo);
        // A trapezoid between the fill surface and the heel, plus the wedge above the heel's
        // sloping top, less the haunch. With depth 3.0, surface 1.886, heel 1.8 and heel end 0.3
        // on a slab of 0.5, it is 5.529 + 0.18 = 5.709 before the haunch.
        if (auto f = store(w.A_5,
                           w.H_Haimendo * (surface + w.B_Kakato) / 2 +
                               w.B_Kakato * (double(w.Teiban_T) - w.Kakato_EndT) / 2 - w.A_4,
                           "A_5", kRange))
            return fail(v, f);
    }
    {
        if (auto f = checkDivisor(stem, FaultCause::StemHeightZero, "A_6", kStemZero)) return fail(v, f);
        const double surface =
            w.Haimen_TopL - w.Tatekabe_BackBatter * w.Tachiagari_H / (double(w.Tachiagari_H) + w.H_Haimendo);
        // The wedge between the level through the fill at the stem and the sloping surface. A
        // falling fill makes H_Norimen negative, so this area is then subtracted from the soil.
        if (auto f = store(w.A_6, loadedWidth(surface) * w.H_Norimen / 2, "A_6", kRange)) return fail(v, f);
    }
    if (in.frontSoil == FrontSoil::Included) {
        // The stem height must be checked before frontSoilWedge is called, because the wedge
        // beside the front batter divides by it.
        if (auto f = checkDivisor(stem, FaultCause::StemHeightZero, "A_7", kStemZero)) return fail(v, f);
        const double fb = w.Tatekabe_FrontBatter;
        if (const FrontSoilWedge s = frontSoilWedge(w, stem); s.partial) {
            // With the ground below a slab top the trapezoid in the other branch would count soil
            // that is not there, so the single triangle replaces it.
            if (auto f = store(w.A_7, s.width * s.depth / 2, "A_7", kRange)) return fail(v, f);
        } else if (auto f = store(
                w.A_7,
                (w.B0 +
                 (fb - fb * (double(w.Tachiagari_H) + w.H_Mie) / (double(w.Tachiagari_H) + w.H_Haimendo) + w.B0)) *
                        w.H_Zenmendo / 2 +
                    w.B0 * (double(w.Teiban_T) - w.Tsumasaki_EndT) / 2,
                "A_7", kRange))
            return fail(v, f);
    } else {
        // Excluding the front soil zeroes the area and with it the row's weight; the pieces of the
        // row are still worked out later and serve only its arms.
        w.A_7 = 0.0;
    }
    return commit(v, w);
}

std::optional<Fault> surchargeLoads(DesignVariables& v, const DanmemInput& in) {
    WallValues w = v;
    const double stem = double(w.H_Haimendo) + w.Tachiagari_H;
    if (auto f = checkDivisor(stem, FaultCause::StemHeightZero, "W_JyousaiHaimen", kStemZero)) return fail(v, f);
    // The surcharge stands on the width of the fill surface, the same expression as for the slope
    // soil, so the load and the soil below it end at the same point: 1.886 × 10 = 18.86.
    if (auto f =
            store(w.W_JyousaiHaimen,
                  loadedWidth(w.Haimen_TopL -
                              w.Tatekabe_BackBatter * w.Tachiagari_H / (double(w.Tachiagari_H) + w.H_Haimendo)) *
                      w.q_Haimen,
                  "W_JyousaiHaimen", kRange))
        return fail(v, f);
    // The front ground reaches the front face only above the slab's top at the stem.
    if (auto f = store(w.W_JyousaiZenmen,
                       loadedWidth(noTension(w.H_Zenmendo) * w.Tatekabe_FrontBatter / stem + w.B0) * w.q_Zenmen,
                       "W_JyousaiZenmen", kRange))
        return fail(v, f);
    // The stability sums read the _Antei values, so the choice takes effect here while PAY and
    // DPAY stay as computed. With neither option chosen the former values remain.
    if (in.components == VerticalComponents::Counted) {
        w.PAY_Antei = w.PAY;
        w.DPAY_Antei = w.DPAY;
    } else if (in.components == VerticalComponents::NotCounted) {
        w.PAY_Antei = 0.0;
        w.DPAY_Antei = 0.0;
    }
    // The width is already bounded at 0, so a negative load here comes from a negative surcharge.
    if (w.W_JyousaiZenmen < 0) w.W_JyousaiZenmen = 0.0;
    return commit(v, w);
}

std::optional<Fault> weightSums(DesignVariables& v) {
    WallValues w = v;
    const double gc = v.Gamma_c, gs = v.Gamma_s;
    // SumW holds only concrete and soil, because it is the mass the inertia methods multiply by
    // Kh; surcharge and earth-pressure parts enter in SumV.
    if (auto f = store(w.SumW, gc * w.A_2 + gc * w.A_1 + gc * w.A_3 + gc * w.A_4 + gs * w.A_5 + gs * w.A_6 + gs * w.A_7,
                       "SumW", kRange))
        return fail(v, f);
    // The sum is formed again from the areas instead of from SumW, which would bring in that
    // value's rounding to single precision.
    if (auto f = store(w.SumV,
                       gc * w.A_2 + gc * w.A_1 + gc * w.A_3 + gc * w.A_4 + gs * w.A_5 + gs * w.A_6 + gs * w.A_7 +
                           w.W_JyousaiHaimen + w.W_JyousaiZenmen + w.PAY_Antei + w.DPAY_Antei,
                       "SumV", kRange))
        return fail(v, f);
    return commit(v, w);
}

// Splits the seven rows into rectangles and triangles whose centroids are known, so that rowArms
// and rowHeights can take area-weighted means.
std::optional<Fault> pieces(DesignVariables& v, const DanmemInput& in) {
    WallValues w = v;
    const double stem = double(w.H_Haimendo) + w.Tachiagari_H;
    const double above = double(w.H_Haimendo) - w.Hanchi_H;  // back face above the haunch
    if (auto f = checkDivisor(stem, FaultCause::StemHeightZero, "A_5_BatterTri", kStemZero)) return fail(v, f);
    // A haunch as high as the whole stem leaves no back face above it, and the batter width below
    // would divide by 0.
    if (auto f = checkDivisor(above + w.Tachiagari_H, FaultCause::BatterHeightZero, "A_5_BatterTri", kBatterZero))
        return fail(v, f);
    const double batterTop = above + w.Tachiagari_H;

    // areas
    if (auto f = store(w.A_1_Rect, stem * w.Tatekabe_TopT, "A_1_Rect", kRange)) return fail(v, f);
    if (auto f = store(w.A_1_FrontTri, stem * w.Tatekabe_FrontBatter / 2, "A_1_FrontTri", kRange)) return fail(v, f);
    if (auto f = store(w.A_1_BackTri, stem * w.Tatekabe_BackBatter / 2, "A_1_BackTri", kRange)) return fail(v, f);
    if (auto f = store(w.A_1_Base, double(w.Teiban_T) * w.Tatekabe_BottomT, "A_1_Base", kRange)) return fail(v, f);
    // The heel is split at its end thickness into a level block and a triangle that is thickest at
    // the stem. The toe is split in the same way.
    if (auto f = store(w.A_2_Rect, double(w.Kakato_EndT) * w.B_Kakato, "A_2_Rect", kRange)) return fail(v, f);
    if (auto f = store(w.A_2_Tri, (double(w.Teiban_T) - w.Kakato_EndT) * w.B_Kakato / 2, "A_2_Tri", kRange))
        return fail(v, f);
    if (auto f = store(w.A_3_Rect, double(w.Tsumasaki_EndT) * w.B0, "A_3_Rect", kRange)) return fail(v, f);
    if (auto f = store(w.A_3_Tri, (double(w.Teiban_T) - w.Tsumasaki_EndT) * w.B0 / 2, "A_3_Tri", kRange))
        return fail(v, f);
    if (auto f = store(w.PartArea_1, double(w.Hanchi_H) * w.Hanchi_W / 2, "PartArea_1", kRange)) return fail(v, f);
    // The soil beside the haunch only; the width over the haunch is covered by the three haunch
    // pieces that follow the batter triangle.
    if (auto f = store(w.A_5_Rect, (double(w.B_Kakato) - w.Hanchi_W) * w.H_Haimendo, "A_5_Rect", kRange))
        return fail(v, f);
    if (auto f = store(w.A_5_Tri, (double(w.Teiban_T) - w.Kakato_EndT) * (double(w.B_Kakato) - w.Hanchi_W) / 2,
                       "A_5_Tri", kRange))
        return fail(v, f);
    // The back face has moved above × batter / batterTop by the time it reaches the fill surface.
    // Without a haunch, 3.0 × 0.1 / 3.5 = 0.0857, which makes the area 0.129.
    if (auto f = store(w.A_5_BatterTri, above * w.Tatekabe_BackBatter / batterTop * above / 2, "A_5_BatterTri", kRange))
        return fail(v, f);
    // Two equal triangles make up the rectangle of soil above the haunch. They are kept apart
    // because each has its own arm.
    if (auto f = store(w.A_5_HanchiTri1, above * w.Hanchi_W / 2, "A_5_HanchiTri1", kRange)) return fail(v, f);
    if (auto f = store(w.A_5_HanchiTri2, above * w.Hanchi_W / 2, "A_5_HanchiTri2", kRange)) return fail(v, f);
    // The soil that rests on the haunch's slope, which completes the rectangle around the haunch
    // and so has the haunch's own area.
    if (auto f = store(w.A_5_HanchiSlope, double(w.Hanchi_H) * w.Hanchi_W / 2, "A_5_HanchiSlope", kRange))
        return fail(v, f);
    // The surface width is built up here from the heel and the batter's share: 1.8 + 0.0857 =
    // 1.886, the same width that areas reaches from the top corner.
    if (auto f = store(w.A_6_Tri, (w.H_Haimendo * w.Tatekabe_BackBatter / stem + w.B_Kakato) * w.H_Norimen / 2,
                       "A_6_Tri", kRange))
        return fail(v, f);
    // For ground below a slab top the rectangle comes out negative or too large; the three pieces
    // of this row are replaced at the end of the step.
    if (auto f = store(w.A_7_Rect, double(w.H_Zenmendo) * w.B0, "A_7_Rect", kRange)) return fail(v, f);
    if (auto f = store(w.A_7_Tri, (double(w.Teiban_T) - w.Tsumasaki_EndT) * w.B0 / 2, "A_7_Tri", kRange))
        return fail(v, f);
    if (auto f = store(w.A_7_BatterTri, w.H_Zenmendo * (w.H_Zenmendo * w.Tatekabe_FrontBatter / stem) / 2,
                       "A_7_BatterTri", kRange))
        return fail(v, f);

    // x arms, each from its row's own origin
    if (auto f = store(w.x_1_Rect, w.Tatekabe_TopT / 2.0 + w.Tatekabe_FrontBatter, "x_1_Rect", kRange))
        return fail(v, f);
    if (auto f = store(w.x_1_FrontTri, (2.0 / 3.0) * w.Tatekabe_FrontBatter, "x_1_FrontTri", kRange)) return fail(v, f);
    if (auto f = store(w.x_1_BackTri, double(w.Tatekabe_FrontBatter) + w.Tatekabe_TopT + w.Tatekabe_BackBatter / 3.0,
                       "x_1_BackTri", kRange))
        return fail(v, f);
    if (auto f = store(w.x_1_Base, w.Tatekabe_BottomT / 2.0, "x_1_Base", kRange)) return fail(v, f);
    if (auto f = store(w.x_2_Rect, w.B_Kakato / 2.0, "x_2_Rect", kRange)) return fail(v, f);
    // The heel's triangle is thickest at the stem, hence two thirds from the heel end; the soil
    // triangle above it is deepest at the heel end, hence one third in x_5_Tri.
    if (auto f = store(w.x_2_Tri, (2.0 / 3.0) * w.B_Kakato, "x_2_Tri", kRange)) return fail(v, f);
    if (auto f = store(w.x_3_Rect, w.B0 / 2.0, "x_3_Rect", kRange)) return fail(v, f);
    if (auto f = store(w.x_3_Tri, (2.0 / 3.0) * w.B0, "x_3_Tri", kRange)) return fail(v, f);
    if (auto f = store(w.x_Part_1, w.Hanchi_W / 3.0, "x_Part_1", kRange)) return fail(v, f);
    if (auto f = store(w.x_5_Rect, (double(w.B_Kakato) - w.Hanchi_W) / 2, "x_5_Rect", kRange)) return fail(v, f);
    if (auto f = store(w.x_5_Tri, (double(w.B_Kakato) - w.Hanchi_W) / 3, "x_5_Tri", kRange)) return fail(v, f);
    // This soil lies beyond the heel, over the battered face, so its arm from the heel end is
    // longer than B_Kakato.
    if (auto f =
            store(w.x_5_BatterTri, above * w.Tatekabe_BackBatter / batterTop / 3 + w.B_Kakato, "x_5_BatterTri", kRange))
        return fail(v, f);
    // The triangle with its upright side at the stem has its centroid a third of the haunch width
    // from it, the other one two thirds. For a heel of 1.8 and a haunch of 0.3 the arms from the
    // heel end are 1.7 and 1.6.
    if (auto f = store(w.x_5_HanchiTri1, w.B_Kakato - w.Hanchi_W / 3.0, "x_5_HanchiTri1", kRange)) return fail(v, f);
    if (auto f = store(w.x_5_HanchiTri2, w.B_Kakato - w.Hanchi_W * 2.0 / 3.0, "x_5_HanchiTri2", kRange))
        return fail(v, f);
    if (auto f = store(w.x_5_HanchiSlope, w.B_Kakato - w.Hanchi_W * 2.0 / 3.0, "x_5_HanchiSlope", kRange))
        return fail(v, f);
    // The slope soil is deepest at the heel end when the fill rises, so its centroid lies a third
    // of the surface width from there.
    if (auto f = store(w.x_6_Tri, (w.H_Haimendo * w.Tatekabe_BackBatter / stem + w.B_Kakato) / 3, "x_6_Tri", kRange))
        return fail(v, f);
    if (auto f = store(w.x_7_Rect, w.B0 / 2.0, "x_7_Rect", kRange)) return fail(v, f);
    if (auto f = store(w.x_7_Tri, w.B0 / 3.0, "x_7_Tri", kRange)) return fail(v, f);
    if (auto f =
            store(w.x_7_BatterTri, w.B0 + (w.H_Zenmendo * w.Tatekabe_FrontBatter / stem) / 3, "x_7_BatterTri", kRange))
        return fail(v, f);

    // y arms above the base bottom, for the inertia forces
    if (inertiaMethod(in)) {
        // A triangle standing on the slab has its centroid a third of the way up. Stem 3.5 on a
        // slab of 0.5 gives 2.25 for the rectangle and about 1.667 for the batter triangles.
        if (auto f = store(w.y_1_Rect, stem / 2 + w.Teiban_T, "y_1_Rect", kRange)) return fail(v, f);
        if (auto f = store(w.y_1_FrontTri, stem / 3 + w.Teiban_T, "y_1_FrontTri", kRange)) return fail(v, f);
        if (auto f = store(w.y_1_BackTri, stem / 3 + w.Teiban_T, "y_1_BackTri", kRange)) return fail(v, f);
        if (auto f = store(w.y_1_Base, w.Teiban_T / 2.0, "y_1_Base", kRange)) return fail(v, f);
        if (auto f = store(w.y_2_Rect, w.Kakato_EndT / 2.0, "y_2_Rect", kRange)) return fail(v, f);
        if (auto f = store(w.y_2_Tri, (double(w.Teiban_T) - w.Kakato_EndT) / 3 + w.Kakato_EndT, "y_2_Tri", kRange))
            return fail(v, f);
        if (auto f = store(w.y_3_Rect, w.Tsumasaki_EndT / 2.0, "y_3_Rect", kRange)) return fail(v, f);
        if (auto f =
                store(w.y_3_Tri, (double(w.Teiban_T) - w.Tsumasaki_EndT) / 3 + w.Tsumasaki_EndT, "y_3_Tri", kRange))
            return fail(v, f);
        if (auto f = store(w.y_Part_1, w.Hanchi_H / 3.0, "y_Part_1", kRange)) return fail(v, f);
        if (auto f = store(w.y_5_Rect, w.H_Haimendo / 2.0 + w.Teiban_T, "y_5_Rect", kRange)) return fail(v, f);
        // The soil over the sloping heel is widest at its top, which puts its centroid two thirds
        // of the way up from the heel end's top.
        if (auto f =
                store(w.y_5_Tri, (double(w.Teiban_T) - w.Kakato_EndT) * (2.0 / 3.0) + w.Kakato_EndT, "y_5_Tri", kRange))
            return fail(v, f);
        // Measured from the top of the haunch, because the batter triangle starts there and is
        // widest at the fill surface.
        if (auto f = store(w.y_5_BatterTri, above * (2.0 / 3.0) + (double(w.Hanchi_H) + w.Teiban_T), "y_5_BatterTri",
                           kRange))
            return fail(v, f);
        if (auto f = store(w.y_6_Tri, w.H_Norimen / 3.0 + w.H, "y_6_Tri", kRange)) return fail(v, f);
        if (auto f = store(w.y_7_Rect, w.H_Zenmendo / 2.0 + w.Teiban_T, "y_7_Rect", kRange)) return fail(v, f);
        if (auto f = store(w.y_7_Tri, (double(w.Teiban_T) - w.Tsumasaki_EndT) * (2.0 / 3.0) + w.Tsumasaki_EndT,
                           "y_7_Tri", kRange))
            return fail(v, f);
        if (auto f = store(w.y_7_BatterTri, w.H_Zenmendo * (2.0 / 3.0) + w.Teiban_T, "y_7_BatterTri", kRange))
            return fail(v, f);
    }
    // The ground below a slab top: the soil of row 7 is the one triangle under the ground line.
    if (const FrontSoilWedge s = frontSoilWedge(w, stem); s.partial) {
        // The two other pieces are set to 0 and the whole triangle goes into A_7_Tri, so the row's
        // weighted mean gives back this triangle's own centroid.
        w.A_7_Rect = 0.0;
        w.A_7_BatterTri = 0.0;
        if (auto f = store(w.A_7_Tri, s.width * s.depth / 2, "A_7_Tri", kRange)) return fail(v, f);
        if (auto f = store(w.x_7_Tri, s.x, "x_7_Tri", kRange)) return fail(v, f);
        if (inertiaMethod(in)) {
            if (auto f = store(w.y_7_Tri, s.y, "y_7_Tri", kRange)) return fail(v, f);
            // Without soil the empty row lies at the front ground.
            if (auto f = store(w.y_7_Rect, w.H_Neire, "y_7_Rect", kRange)) return fail(v, f);
        }
    }
    return commit(v, w);
}

namespace {

// The haunch's area as a divisor. Summing to 0: one of its two legs is 0, or both are too small.
std::optional<Fault> haunchArea(const WallValues& w, std::string_view quantity) {
    // True when exactly one leg is 0, and then the message names that box: width 0.3 with height 0
    // points to Form4.Text17. Otherwise both boxes are named.
    if ((w.Hanchi_W == 0) != (w.Hanchi_H == 0)) {
        return checkDivisor(w.PartArea_1, FaultCause::HaunchOneSideZero, quantity,
                            {w.Hanchi_W == 0 ? "Form4.Text16" : "Form4.Text17", "ハンチの幅と高さの一方だけが0です。"});
    }
    return checkDivisor(w.PartArea_1, FaultCause::RowAreaZero, quantity, {"Form4.Text16, Form4.Text17", kRowAreaZero});
}

// Row 7 is weighed when the toe exists or, without a toe, when the soil beside the front
// batter weighs something.
bool frontSoilRow(const DesignVariables& v, const WallValues& w) {
    // The product is tested rather than the area alone, so that soil without unit weight calls for
    // no arm.
    return w.B0 != 0 || double(v.Gamma_s) * w.A_7 != 0.0;
}

bool anyFrontSoilPiece(const WallValues& w) {
    // Tells an empty row from one with soil before a sum is formed, so a toe without soil over it
    // is not reported as a zero area.
    return w.A_7_Rect != 0 || w.A_7_Tri != 0 || w.A_7_BatterTri != 0;
}

}  // namespace

std::optional<Fault> rowArms(DesignVariables& v) {
    WallValues w = v;
    {
        // The area-weighted mean of the pieces, moved by B0 from the stem's foot to the toe end.
        // In the example the moments add up to 0.4125, divided by 1.65 they give 0.25, and with a
        // toe of 0.6 x_1 is 0.85.
        const double sum = double(w.A_1_FrontTri) + w.A_1_Rect + w.A_1_BackTri + w.A_1_Base;
        if (auto f = checkDivisor(sum, FaultCause::RowAreaZero, "x_1",
                                  {"Form4.Text10, Form4.Text11, Form4.Text6", kRowAreaZero}))
            return fail(v, f);
        if (auto f = store(w.x_1,
                           (w.x_1_FrontTri * w.A_1_FrontTri + w.x_1_Rect * w.A_1_Rect + w.x_1_BackTri * w.A_1_BackTri +
                            w.x_1_Base * w.A_1_Base) /
                                   sum +
                               w.B0,
                           "x_1", kRange))
            return fail(v, f);
    }
    // Without a heel the arm keeps its former value, which does no harm because A_2 is then 0 and
    // the arm drops out of the moment sums. The same holds for the toe and the haunch.
    if (w.B_Kakato != 0) {
        const double sum = double(w.A_2_Tri) + w.A_2_Rect;
        if (auto f = checkDivisor(sum, FaultCause::RowAreaZero, "x_2", {"Form4.Text6, Form4.Text7", kRowAreaZero}))
            return fail(v, f);
        // The mean is taken from the heel end and subtracted from B. A heel of 1.8, thickness 0.3
        // to 0.5, has (0.54 × 0.9 + 0.18 × 1.2) / 0.72 = 0.975, so x_2 = 2.9 - 0.975 = 1.925.
        if (auto f = store(w.x_2, w.B - (w.x_2_Tri * w.A_2_Tri + w.x_2_Rect * w.A_2_Rect) / sum, "x_2", kRange))
            return fail(v, f);
    }
    if (w.B0 != 0) {
        const double sum = double(w.A_3_Tri) + w.A_3_Rect;
        if (auto f = checkDivisor(sum, FaultCause::RowAreaZero, "x_3", {"Form4.Text6, Form4.Text9", kRowAreaZero}))
            return fail(v, f);
        // Already measured from the toe end, so nothing is added: (0.18 × 0.3 + 0.06 × 0.4) / 0.24
        // = 0.325 for a toe of 0.6.
        if (auto f = store(w.x_3, (w.x_3_Tri * w.A_3_Tri + w.x_3_Rect * w.A_3_Rect) / sum, "x_3", kRange))
            return fail(v, f);
    }
    if (w.Hanchi_W != 0 || w.Hanchi_H != 0) {
        // The area must be checked first, since the single-piece mean below divides by it.
        if (auto f = haunchArea(w, "x_4")) return fail(v, f);
        if (auto f = store(w.x_4, w.x_Part_1 * w.PartArea_1 / w.PartArea_1 + (double(w.Tatekabe_BottomT) + w.B0), "x_4",
                           kRange))
            return fail(v, f);
    }
    // A battered back face carries soil even without a heel, so either one is enough for this row.
    if (w.B_Kakato != 0 || w.Tatekabe_BackBatter != 0) {
        const double sum =
            double(w.A_5_Tri) + w.A_5_Rect + w.A_5_BatterTri + w.A_5_HanchiTri1 + w.A_5_HanchiTri2 + w.A_5_HanchiSlope;
        if (auto f = checkDivisor(sum, FaultCause::RowAreaZero, "x_5",
                                  {"Form4.Text12, Form4.Text16, Form4.Text17", kRowAreaZero}))
            return fail(v, f);
        if (auto f = store(w.x_5,
                           w.B - (w.x_5_Tri * w.A_5_Tri + w.x_5_Rect * w.A_5_Rect + w.x_5_BatterTri * w.A_5_BatterTri +
                                  w.x_5_HanchiTri1 * w.A_5_HanchiTri1 + w.x_5_HanchiTri2 * w.A_5_HanchiTri2 +
                                  w.x_5_HanchiSlope * w.A_5_HanchiSlope) /
                                     sum,
                           "x_5", kRange))
            return fail(v, f);
    }
    // The slope soil exists where the fill surface rises: a back face leaning back to the heel
    // end leaves it no width and no rise, as a level fill does.
    if (v.Beta != 0 && (w.B_Kakato != 0 || w.Tatekabe_BackBatter != 0) && w.H_Norimen != 0) {
        // H_Norimen is not 0 at this point, so a zero area here means the surface has no width or
        // the product was too small for a single.
        if (auto f = checkDivisor(w.A_6_Tri, FaultCause::RowAreaZero, "x_6", {"Form4.Text12, Form3 β", kRowAreaZero}))
            return fail(v, f);
        if (auto f = store(w.x_6, w.B - w.x_6_Tri * w.A_6_Tri / w.A_6_Tri, "x_6", kRange)) return fail(v, f);
    }
    if (frontSoilRow(v, w)) {
        if (anyFrontSoilPiece(w)) {
            const double sum = double(w.A_7_Tri) + w.A_7_Rect + w.A_7_BatterTri;
            if (auto f = checkDivisor(sum, FaultCause::RowAreaZero, "x_7",
                                      {"Form4.Text6, Form4.Text9, Form4.Text4", kRowAreaZero}))
                return fail(v, f);
            if (auto f = store(
                    w.x_7, (w.x_7_Tri * w.A_7_Tri + w.x_7_Rect * w.A_7_Rect + w.x_7_BatterTri * w.A_7_BatterTri) / sum,
                    "x_7", kRange))
                return fail(v, f);
        } else {
            // A toe with no soil over it still gets an arm, at its middle; its weight decides
            // whether that counts.
            if (auto f = store(w.x_7, w.B0 / 2.0, "x_7", kRange)) return fail(v, f);
        }
    }
    return commit(v, w);
}

std::optional<Fault> loadArms(DesignVariables& v) {
    WallValues w = v;
    const double stem = double(w.H_Haimendo) + w.Tachiagari_H;
    const double backWidth = double(w.Tatekabe_BackBatter) + w.B_Kakato;
    // Half the fill-surface width from the heel end, over a heel or a battered back face, and
    // wherever the back surcharge weighs something: a back face leaning back to the heel end
    // leaves no width at the base but the projection's width at the fill surface.
    if (!fitsSingle(backWidth) || toSingle(backWidth) != 0.0f || w.W_JyousaiHaimen != 0) {
        if (auto f = checkDivisor(stem, FaultCause::StemHeightZero, "x_JyousaiHaimen", kStemZero)) return fail(v, f);
        // The load is uniform, so it acts at the middle of its width: 2.9 - 1.886 / 2 = 1.957 from
        // the toe end.
        if (auto f = store(w.x_JyousaiHaimen,
                           w.B - loadedWidth(w.Haimen_TopL - w.Tatekabe_BackBatter * w.Tachiagari_H /
                                                                  (double(w.Tachiagari_H) + w.H_Haimendo)) /
                                     2,
                           "x_JyousaiHaimen", kRange))
            return fail(v, f);
    }
    // Half the loaded front width, also without a toe when the front surcharge weighs something.
    if (w.B0 != 0 || w.W_JyousaiZenmen != 0) {
        if (auto f = checkDivisor(stem, FaultCause::StemHeightZero, "x_JyousaiZenmen", kStemZero)) return fail(v, f);
        if (auto f = store(w.x_JyousaiZenmen,
                           loadedWidth(noTension(w.H_Zenmendo) * w.Tatekabe_FrontBatter / stem + w.B0) / 2,
                           "x_JyousaiZenmen", kRange))
            return fail(v, f);
    }
    if (w.PAY != 0) {
        // The vertical part of the earth pressure acts on the plane through the heel end, so its
        // arm is the full base width, formed here from its three parts.
        if (auto f = store(w.x_PAY, double(w.Tatekabe_BottomT) + w.B0 + w.B_Kakato, "x_PAY", kRange)) return fail(v, f);
    }
    if (w.DPAY != 0) {
        if (auto f = store(w.x_DPAY, double(w.Tatekabe_BottomT) + w.B0 + w.B_Kakato, "x_DPAY", kRange))
            return fail(v, f);
    }
    return commit(v, w);
}

std::optional<Fault> rowHeights(DesignVariables& v, const DanmemInput& in) {
    // The other methods have no inertia, so the heights keep their former values; momentSums and
    // moments test the same condition before they use SumWy.
    if (!inertiaMethod(in)) return {};
    WallValues w = v;
    {
        const double sum = double(w.A_1_FrontTri) + w.A_1_Rect + w.A_1_BackTri + w.A_1_Base;
        if (auto f = checkDivisor(sum, FaultCause::RowAreaZero, "y_1",
                                  {"Form4.Text10, Form4.Text11, Form4.Text6", kRowAreaZero}))
            return fail(v, f);
        // Like x_1 but without a shift, because the heights are already measured from the base
        // bottom: 3.008 / 1.65 = 1.823 in the example.
        if (auto f = store(w.y_1,
                           (w.y_1_FrontTri * w.A_1_FrontTri + w.y_1_Rect * w.A_1_Rect + w.y_1_BackTri * w.A_1_BackTri +
                            w.y_1_Base * w.A_1_Base) /
                               sum,
                           "y_1", kRange))
            return fail(v, f);
    }
    if (w.B_Kakato != 0) {
        const double sum = double(w.A_2_Tri) + w.A_2_Rect;
        if (auto f = checkDivisor(sum, FaultCause::RowAreaZero, "y_2", {"Form4.Text6, Form4.Text7", kRowAreaZero}))
            return fail(v, f);
        if (auto f = store(w.y_2, (w.y_2_Tri * w.A_2_Tri + w.y_2_Rect * w.A_2_Rect) / sum, "y_2", kRange))
            return fail(v, f);
    }
    if (w.B0 != 0) {
        const double sum = double(w.A_3_Tri) + w.A_3_Rect;
        if (auto f = checkDivisor(sum, FaultCause::RowAreaZero, "y_3", {"Form4.Text6, Form4.Text9", kRowAreaZero}))
            return fail(v, f);
        if (auto f = store(w.y_3, (w.y_3_Tri * w.A_3_Tri + w.y_3_Rect * w.A_3_Rect) / sum, "y_3", kRange))
            return fail(v, f);
    }
    if (w.Hanchi_W != 0 || w.Hanchi_H != 0) {
        if (auto f = haunchArea(w, "y_4")) return fail(v, f);
        // The haunch stands on the slab, so its height above the slab is raised by Teiban_T; its
        // area was checked just before.
        if (auto f = store(w.y_4, w.y_Part_1 * w.PartArea_1 / w.PartArea_1 + w.Teiban_T, "y_4", kRange))
            return fail(v, f);
    }
    if (w.B_Kakato != 0 || w.Tatekabe_BackBatter != 0) {
        const double sum =
            double(w.A_5_Tri) + w.A_5_Rect + w.A_5_BatterTri + w.A_5_HanchiTri1 + w.A_5_HanchiTri2 + w.A_5_HanchiSlope;
        if (auto f = checkDivisor(sum, FaultCause::RowAreaZero, "y_5",
                                  {"Form4.Text12, Form4.Text16, Form4.Text17", kRowAreaZero}))
            return fail(v, f);
        const double above = double(w.H_Haimendo) - w.Hanchi_H;
        // One of the two equal triangles has its centroid at a third of the height and the other
        // at two thirds, so half the height serves for both without changing the row's mean.
        const double yTri = above / 2 + (double(w.Hanchi_H) + w.Teiban_T);  // both pieces above the haunch
        // The slope piece is widest at the haunch's top, so its centroid is two thirds of the way
        // up.
        const double ySlope = (2.0 / 3.0) * w.Hanchi_H + w.Teiban_T;
        if (auto f = store(w.y_5,
                           (w.y_5_Tri * w.A_5_Tri + w.y_5_Rect * w.A_5_Rect + w.y_5_BatterTri * w.A_5_BatterTri +
                            yTri * w.A_5_HanchiTri1 + yTri * w.A_5_HanchiTri2 + ySlope * w.A_5_HanchiSlope) /
                               sum,
                           "y_5", kRange))
            return fail(v, f);
    }
    if (v.Beta != 0 && (w.B_Kakato != 0 || w.Tatekabe_BackBatter != 0) && w.H_Norimen != 0) {
        if (auto f = checkDivisor(w.A_6_Tri, FaultCause::RowAreaZero, "y_6", {"Form4.Text12, Form3 β", kRowAreaZero}))
            return fail(v, f);
        // Needs the same conditions as x_6, so that the row has either both coordinates renewed or
        // neither.
        if (auto f = store(w.y_6, w.y_6_Tri * w.A_6_Tri / w.A_6_Tri, "y_6", kRange)) return fail(v, f);
    }
    if (frontSoilRow(v, w)) {
        if (anyFrontSoilPiece(w)) {
            const double sum = double(w.A_7_Tri) + w.A_7_Rect + w.A_7_BatterTri;
            if (auto f = checkDivisor(sum, FaultCause::RowAreaZero, "y_7",
                                      {"Form4.Text6, Form4.Text9, Form4.Text4", kRowAreaZero}))
                return fail(v, f);
            if (auto f = store(
                    w.y_7, (w.y_7_Tri * w.A_7_Tri + w.y_7_Rect * w.A_7_Rect + w.y_7_BatterTri * w.A_7_BatterTri) / sum,
                    "y_7", kRange))
                return fail(v, f);
        } else {
            // No soil over the toe: the front ground lies on the toe's level top, where the
            // empty row sits (its x arm is the middle of the toe), not a height of another wall.
            w.y_7 = w.y_7_Rect;
        }
    }
    return commit(v, w);
}

std::optional<Fault> momentSums(DesignVariables& v, const DanmemInput& in) {
    WallValues w = v;
    const double gc = v.Gamma_c, gs = v.Gamma_s;
    // Moments about the toe end. A row that was skipped for want of a part has area 0, so the arm
    // it kept does not matter.
    if (auto f = store(w.SumWx,
                       gc * w.A_2 * w.x_2 + gc * w.A_1 * w.x_1 + gc * w.A_3 * w.x_3 + gc * w.A_4 * w.x_4 +
                           gs * w.A_5 * w.x_5 + gs * w.A_6 * w.x_6 + gs * w.A_7 * w.x_7,
                       "SumWx", kRange))
        return fail(v, f);
    if (inertiaMethod(in)) {
        // The same weights with their heights; moments multiplies the sum by Kh to get the
        // overturning moment of the inertia.
        if (auto f = store(w.SumWy,
                           gc * w.A_2 * w.y_2 + gc * w.A_1 * w.y_1 + gc * w.A_3 * w.y_3 + gc * w.A_4 * w.y_4 +
                               gs * w.A_5 * w.y_5 + gs * w.A_6 * w.y_6 + gs * w.A_7 * w.y_7,
                           "SumWy", kRange))
            return fail(v, f);
    }
    return commit(v, w);
}

std::optional<Fault> moments(DesignVariables& v, const DanmemInput& in) {
    WallValues w = v;
    const double hk = w.H_Kasou;
    // The fence load enters only in the normal case; with a seismic case the tick has no effect on
    // Mo.
    if (isNormal(in) && in.chk_F == Check::Ticked) {
        // The triangular pressure acts at a third of H_Kasou and the uniform one at half. The last
        // bracket is the fence load of 1 times its height above the base bottom. PAX = 24, DPAX =
        // 8 and a height of 3.5 give 28 + 14 = 42, and a fence load at 5.1 makes it 47.1.
        if (auto f = store(w.Mo, (w.DPAX * hk / 2 + w.PAX * hk / 3) + (double(w.H) + w.Tachiagari_H + w.Fence_H), "Mo",
                           kRange))
            return fail(v, f);
    } else if (isNormal(in) || (isSeismic(in) && in.seismicMethod == SeismicMethod::K1)) {
        // Also serves the seismic case by K1, whose earthquake effect lies in the pressure itself
        // and not in an inertia term.
        if (auto f = store(w.Mo, w.PAX * hk / 3 + w.DPAX * hk / 2, "Mo", kRange)) return fail(v, f);
    } else if (isSeismic(in) && inertiaMethod(in)) {
        if (in.Form21_chk1 == Check::Ticked) {
            // The surcharge on the fill gets its own inertia term, because SumWy holds concrete
            // and soil only. horizontalForceValue tests the same tick, so force and moment include
            // the surcharge together.
            if (auto f = store(w.Mo,
                               ((w.DPAX * hk / 2 + w.PAX * hk / 3) + v.Kh * w.SumWy) +
                                   w.W_JyousaiHaimen * v.Kh * w.y_JyousaiHaimen,
                               "Mo", kRange))
                return fail(v, f);
        } else {
            if (auto f = store(w.Mo, (w.DPAX * hk / 2 + w.PAX * hk / 3) + v.Kh * w.SumWy, "Mo", kRange))
                return fail(v, f);
        }
    }
    const double gc = v.Gamma_c, gs = v.Gamma_s;
    // The resisting side: the terms of SumWx plus the surcharges and the vertical earth-pressure
    // parts. Those are taken from the _Antei values, so an excluded vertical component adds
    // nothing here, just as it adds nothing to SumV.
    if (auto f = store(w.Mr,
                       gc * w.A_2 * w.x_2 + gc * w.A_1 * w.x_1 + gc * w.A_3 * w.x_3 + gc * w.A_4 * w.x_4 +
                           gs * w.A_5 * w.x_5 + gs * w.A_6 * w.x_6 + gs * w.A_7 * w.x_7 +
                           w.W_JyousaiHaimen * w.x_JyousaiHaimen + w.W_JyousaiZenmen * w.x_JyousaiZenmen +
                           w.PAY_Antei * w.x_PAY + w.DPAY_Antei * w.x_DPAY,
                       "Mr", kRange))
        return fail(v, f);
    return commit(v, w);
}

std::optional<Fault> stability(DesignVariables& v) {
    WallValues w = v;
    // Divisors are checked just before each use, in this order, so the first impossible quantity
    // is the one reported.
    if (auto f = checkDivisor(w.Mo, FaultCause::OverturningMomentZero, "F_Tentou", kOverturningZero)) return fail(v, f);
    if (auto f = store(w.F_Tentou, w.Mr / w.Mo, "F_Tentou", kRange)) return fail(v, f);
    if (auto f = checkDivisor(w.SumV, FaultCause::VerticalForceZero, "d", kVerticalZero)) return fail(v, f);
    // The resultant's distance from the toe end. Mr = 168, Mo = 42 and SumV = 120 give 1.05, and
    // with B = 2.4 the eccentricity is 1.2 - 1.05 = 0.15: a positive e leans towards the toe.
    if (auto f = store(w.d, (double(w.Mr) - w.Mo) / w.SumV, "d", kRange)) return fail(v, f);
    if (auto f = store(w.e, w.B / 2.0 - w.d, "e", kRange)) return fail(v, f);
    if (auto f = checkDivisor(w.B, FaultCause::BaseWidthZero, "Sigma_max", kBaseZero)) return fail(v, f);
    const double ae = std::fabs(w.e);
    if (withinMiddleThird(w.e, w.B)) {
        // Trapezoidal pressure around the mean SumV / B. With e = 0.15 and B = 2.4 the factors are
        // 1.375 and 0.625, so a mean of 50 becomes 68.75 and 31.25.
        if (auto f = store(w.Sigma_max, noTension((ae * 6 / w.B + 1) * (w.SumV / w.B)), "Sigma_max", kRange))
            return fail(v, f);
        if (auto f = store(w.Sigma_min, noTension((1 - ae * 6 / w.B) * (w.SumV / w.B)), "Sigma_min", kRange))
            return fail(v, f);
        // The other branch divides by |e|; the flag tells later steps that Xn is not to be read.
        if (w.e == 0) {
            // Uniform pressure: the zero point of the pressure line lies at infinity.
            w.Xn_Unbounded = true;
        } else {
            // The distance from the more loaded edge at which the pressure line would reach 0,
            // here outside the base: (2.4 / 0.9 + 1) × 1.2 = 4.4.
            if (auto f = store(w.Xn, (w.B / (ae * 6) + 1) * (w.B / 2.0), "Xn", kRange)) return fail(v, f);
            w.Xn_Unbounded = false;
        }
    } else {
        w.Sigma_min = 0.0;
        // Three times the resultant's distance from the loaded edge, as a share of B. For e = 0.6
        // and B = 2.4 it is 0.75, so the peak is 2 / 0.75 × 50 = 133.3 over a contact of 1.8, and
        // that triangle adds up to 120 again.
        const double lever = (1.0 / 2.0 - ae / w.B) * 3;
        if (auto f = checkDivisor(lever, FaultCause::ResultantAtBaseEdge, "Sigma_max", kAtBaseEdge)) return fail(v, f);
        // A resultant beyond the base's edge leaves no contact: no pressure, contact length 0.
        if (auto f = store(w.Sigma_max, noTension(2 / lever * (w.SumV / w.B)), "Sigma_max", kRange)) return fail(v, f);
        // Now the actual contact length. The sides are told apart by the sign of e, since Xn
        // itself is measured from whichever edge is more loaded.
        if (auto f = store(w.Xn, noTension((w.B / 2.0 - ae) * 3), "Xn", kRange)) return fail(v, f);
        w.Xn_Unbounded = false;
    }
    return commit(v, w);
}

namespace {

// SumH of the load case into w; false when no case applies (SumH keeps its value).
double horizontalForceValue(const DesignVariables& v, const WallValues& w, const DanmemInput& in, bool& computed) {
    computed = true;
    // The 1 is the fence load; its moment stands in moments, so the two places have to change
    // together.
    if (isNormal(in) && in.chk_F == Check::Ticked) return double(w.DPAX) + w.PAX + 1;
    if (isNormal(in) || (isSeismic(in) && in.seismicMethod == SeismicMethod::K1)) return double(w.DPAX) + w.PAX;
    if (isSeismic(in) && inertiaMethod(in)) {
        // Kh times the weight of wall and soil is the inertia, added to both pressure parts; the
        // surcharge joins in only when its tick is set.
        if (in.Form21_chk1 == Check::Ticked) return w.SumW * v.Kh + w.PAX + w.DPAX + v.Kh * w.W_JyousaiHaimen;
        return w.SumW * v.Kh + w.PAX + w.DPAX;
    }
    computed = false;
    return 0.0;
}

}  // namespace

std::optional<Fault> horizontalForce(DesignVariables& v, const DanmemInput& in) {
    WallValues w = v;
    bool computed = false;
    const double sumH = horizontalForceValue(v, w, in, computed);
    // With no matching case SumH keeps its former value instead of taking the placeholder 0.
    if (computed) {
        if (auto f = store(w.SumH, sumH, "SumH", kRange)) return fail(v, f);
    }
    return commit(v, w);
}

std::optional<Fault> sliding(DesignVariables& v, const DanmemInput& in) {
    WallValues w = v;
    bool computed = false;
    // SumH is computed again here, so sliding does not depend on horizontalForce having run first.
    const double sumH = horizontalForceValue(v, w, in, computed);
    if (computed) {
        if (auto f = store(w.SumH, sumH, "SumH", kRange)) return fail(v, f);
    }
    if (auto f = checkDivisor(w.B, FaultCause::BaseWidthZero, "RH", kBaseZero)) return fail(v, f);
    if (v.C != 0) {
        // Worked out whenever there is cohesion, even if the base-width rule is chosen. With B =
        // 2.4 and e = 0.15 it is 2.1. Beyond the base it is bounded at 0, so cohesion cannot turn
        // into a negative resistance.
        if (auto f = store(w.A_dash, noTension(w.B - std::fabs(w.e) * 2), "A_dash", kRange)) return fail(v, f);
        if (baseWidthRule(in)) {
            if (withinMiddleThird(w.e, w.B)) {
                // Friction plus cohesion over the full width: SumV = 120, Mu = 0.5 and C = 10 give
                // 60 + 24 = 84, where the A' rule gives 60 + 21 = 81.
                if (auto f = store(w.RH, w.SumV * v.Mu + v.C * w.B, "RH", kRange)) return fail(v, f);
            } else {
                // The cohesion acts on the contact length only.
                const double width = double(w.Tatekabe_BottomT) + w.B0 + w.B_Kakato;
                if (auto f = checkDivisor(width, FaultCause::BaseWidthZero, "RH", kBaseZero)) return fail(v, f);
                // Contact length times C, formed as a share of the base width: 1.8 / 2.4 × 2.4 ×
                // 10 = 18 in place of 24.
                if (auto f = store(w.RH, std::fabs(w.Xn) / width * w.B * v.C + w.SumV * v.Mu, "RH", kRange))
                    return fail(v, f);
            }
        } else {
            if (auto f = store(w.RH, w.A_dash * v.C + w.SumV * v.Mu, "RH", kRange)) return fail(v, f);
        }
    } else {
        if (auto f = store(w.RH, w.SumV * v.Mu, "RH", kRange)) return fail(v, f);
    }
    if (auto f = checkDivisor(w.SumH, FaultCause::HorizontalForceZero, "F_Katsudou", kHorizontalZero))
        return fail(v, f);
    // The factor is held in a local and written after the commit, so a result appears in
    // F_Katsudou only when everything it depends on was stored.
    Single fk;
    if (auto f = store(fk, w.RH / w.SumH, "F_Katsudou", kRange)) return fail(v, f);
    commit(v, w);
    v.F_Katsudou = fk;
    return {};
}

namespace {

// L, Sigma_1, Sigma_2, Sigma_0 and P into w, read off the straight pressure line that falls
// from Sigma_max at the more loaded edge to 0 at |Xn| from it; with a uniform pressure
// (Xn_Unbounded) both pressures are Sigma_max. A passive zone that reaches past the toe end
// starts at the toe end (σ1 the pressure there); a point beyond the end of contact bears 0,
// and with the resultant beyond the base nothing bears.
std::optional<Fault> keyPressures(DesignVariables& v, WallValues& w) {
    // Expects stability to have run, since it reads e, Xn, Xn_Unbounded and Sigma_max. Results go
    // to the caller's w, so nothing reaches v until that caller commits.
    if (auto f = checkDivisor(w.B, FaultCause::BaseWidthZero, "Sigma_1", kBaseZero)) return fail(v, f);
    // The passive failure plane rises at 45° - φ/2, so the zone reaches H0 × tan(45° + φ/2) in
    // front of the key. For Phi_B = 30° and H0 = 0.5, L is 0.866.
    const double angle = rad(v.Phi_B / 2.0 + 45);
    if (auto f = store(w.L, w.H0 * std::tan(angle), "L", kRange)) return fail(v, f);
    if (w.Xn_Unbounded) {
        w.Sigma_1 = w.Sigma_max;
        w.Sigma_2 = w.Sigma_max;
    } else if (resultantBeyondBase(w.e, w.B)) {
        w.Sigma_1 = 0.0;
        w.Sigma_2 = 0.0;
    } else {
        const double axn = std::fabs(w.Xn);
        if (auto f = checkDivisor(axn, FaultCause::ResultantAtBaseEdge, "Sigma_1", kAtBaseEdge)) return fail(v, f);
        // With B1 = 1.6 the zone starts at 0.734 from the toe end; for a key closer to the toe
        // than L it starts at the toe end itself.
        const double zoneStart = noTension(double(w.B1) - w.L);
        if (w.e >= 0) {
            // Similar triangles on the pressure line. Sigma_max = 68.75 and Xn = 4.4 give 57.3 at
            // the zone's start and 43.75 at the key.
            if (auto f = store(w.Sigma_1, noTension((axn - zoneStart) * w.Sigma_max / axn), "Sigma_1", kRange))
                return fail(v, f);
            if (auto f = store(w.Sigma_2, noTension((axn - w.B1) * w.Sigma_max / axn), "Sigma_2", kRange))
                return fail(v, f);
        } else {
            // Sigma_max is at the heel end on this side, so both distances are measured from
            // there: B - zoneStart and B - B1.
            if (auto f = store(w.Sigma_1, noTension((axn - (w.B - zoneStart)) * w.Sigma_max / axn), "Sigma_1", kRange))
                return fail(v, f);
            if (auto f = store(w.Sigma_2, noTension((axn - (double(w.B) - w.B1)) * w.Sigma_max / axn), "Sigma_2",
                               kRange))
                return fail(v, f);
        }
    }
    if (auto f = store(w.Sigma_0, (double(w.Sigma_2) + w.Sigma_1) * (1.0 / 2.0), "Sigma_0", kRange)) return fail(v, f);
    const double t = std::tan(angle);
    // The mean pressure over the zone times the passive coefficient tan²(45° + φ/2), which is 3
    // for 30°: 50.5 becomes about 151.5.
    if (auto f = store(w.P, t * t * w.Sigma_0, "P", kRange)) return fail(v, f);
    return {};
}

}  // namespace

std::optional<Fault> shearKeyBuilding(DesignVariables& v, const DanmemInput& in) {
    WallValues w = v;
    // Must come before the stretches, which need the L it stores.
    if (auto r = keyPressures(v, w)) return r;
    const bool within = withinMiddleThird(w.e, w.B);
    const double axn = std::fabs(w.Xn);
    const KeyStretches l = w1Stretches(w.e, w.B, w.B1, w.L, w.Xn, !within);
    if (within && w.e >= 0) {
        // The vertical load outside the passive zone, each part as mean pressure times length.
        // With the pressures above, 63.0 × 0.734 + 37.5 × 0.8 is about 76.3. The zone itself is
        // left out because it acts through P instead.
        if (auto f = store(w.W1_Tokki,
                           (double(w.Sigma_max) + w.Sigma_1) / 2 * l.front + (double(w.Sigma_min) + w.Sigma_2) / 2 * l.behind,
                           "W1_Tokki", kRange))
            return fail(v, f);
    } else if (within) {
        // Leaning to the heel, the smallest pressure is at the toe end, so Sigma_min and Sigma_max
        // change places.
        if (auto f = store(w.W1_Tokki,
                           (double(w.Sigma_min) + w.Sigma_1) / 2 * l.front + (double(w.Sigma_max) + w.Sigma_2) / 2 * l.behind,
                           "W1_Tokki", kRange))
            return fail(v, f);
    } else if (w.e >= 0) {
        // Beyond the middle third the pressure behind the key runs out to 0 at the end of contact,
        // so its mean is half of Sigma_2 over the length still bearing.
        if (auto f = store(w.W1_Tokki, l.behind * (w.Sigma_2 / 2.0) + (double(w.Sigma_max) + w.Sigma_1) / 2 * l.front,
                           "W1_Tokki", kRange))
            return fail(v, f);
    } else {
        // The mirrored case: the pressure in front starts at 0 where contact begins and has
        // reached Sigma_1 at the zone's start.
        if (auto f = store(w.W1_Tokki, l.front * (w.Sigma_1 / 2.0) + (double(w.Sigma_max) + w.Sigma_2) / 2 * l.behind,
                           "W1_Tokki", kRange))
            return fail(v, f);
    }
    if (auto f = checkDivisor(w.SumH, FaultCause::HorizontalForceZero, "F_Tokki", kHorizontalZero)) return fail(v, f);
    if (v.C != 0 && baseWidthRule(in)) {
        if (within) {
            // Friction uses W1_Tokki and not SumV, and P × H0 is the passive resistance on the
            // key's face. Cohesion keeps the full base width here.
            if (auto f = store(w.F_Tokki, (v.C * w.B + v.Mu * w.W1_Tokki + w.P * w.H0) / w.SumH, "F_Tokki", kRange))
                return fail(v, f);
        } else {
            const double width = double(w.Tatekabe_BottomT) + w.B0 + w.B_Kakato;
            if (auto f = checkDivisor(width, FaultCause::BaseWidthZero, "F_Tokki", kBaseZero)) return fail(v, f);
            // Cohesion over the contact length only, in the same form as in sliding, so both
            // checks use the same width for a lifted base.
            if (auto f = store(w.F_Tokki, (axn / width * w.B * v.C + v.Mu * w.W1_Tokki + w.P * w.H0) / w.SumH,
                               "F_Tokki", kRange))
                return fail(v, f);
        }
    } else if (v.C != 0) {
        // A_dash comes from sliding, which is why run calls sliding first; it is renewed there
        // only when C is not 0, the same condition as here.
        if (auto f = store(w.F_Tokki, (w.A_dash * v.C + v.Mu * w.W1_Tokki + w.P * w.H0) / w.SumH, "F_Tokki", kRange))
            return fail(v, f);
    } else {
        // Without cohesion the width rule makes no difference. With Mu = 0.5, W1_Tokki = 76.3, P =
        // 151.5, H0 = 0.5 and SumH = 50 the factor is about 2.28.
        if (auto f = store(w.F_Tokki, (v.Mu * w.W1_Tokki + w.P * w.H0) / w.SumH, "F_Tokki", kRange)) return fail(v, f);
    }
    return commit(v, w);
}

std::optional<Fault> shearKeyRoad(DesignVariables& v, const DanmemInput& in) {
    (void)in;
    WallValues w = v;
    // Only Sigma_2 enters the resistance below, but the passive-zone values are stored in w as
    // well.
    if (auto r = keyPressures(v, w)) return r;
    const double t = std::tan(rad(v.Phi_B));
    const bool within = withinMiddleThird(w.e, w.B);
    const KeyStretches l = hkStretches(w.e, w.B, w.B1, w.Xn, !within);
    double behind = 0.0, front = 0.0;
    if (w.e >= 0) {
        // stability sets Sigma_min to 0 beyond the middle third, so both forms describe the load
        // behind the key; the stretch already ends where contact does.
        behind = within ? (double(w.Sigma_min) + w.Sigma_2) / 2 * l.behind * t
                        : l.behind * ((double(w.Sigma_min) + w.Sigma_2) / 2) * t;
        // Friction by tan φ on the load in front of the key. With 68.75 and 43.75 over 1.6 the
        // load is 90, and with 30 behind the key the total of 120 × tan 30° is about 69.3.
        front = (double(w.Sigma_max) + w.Sigma_2) / 2 * l.front * t;
    } else if (within) {
        // The trapezoid leaning to the heel: the largest pressure is at the heel end, behind the
        // key, and the smallest at the toe end.
        behind = (double(w.Sigma_max) + w.Sigma_2) / 2 * l.behind * t;
        front = (double(w.Sigma_min) + w.Sigma_2) / 2 * l.front * t;
    } else {
        // Heel side beyond the middle third: the pressure line runs from Sigma_max at the heel
        // end to 0 at B - |Xn| from the toe end; in front of the key only its part beyond
        // that point carries load, as the toe-side case does behind the key.
        behind = (double(w.Sigma_max) + w.Sigma_2) / 2 * l.behind * t;
        front = l.front * ((double(w.Sigma_min) + w.Sigma_2) / 2) * t;
    }
    // Cohesion acts over the length B1 in front of the key only: with C = 10 and B1 = 1.6 it adds
    // 16.
    const double hk = v.C != 0 ? v.C * w.B1 + (behind + front) : front + behind;
    if (auto f = store(w.Hk, hk, "Hk", kRange)) return fail(v, f);
    // SumH was stored by sliding; Hk stays in w, so a zero SumH leaves the former Hk in v.
    if (auto f = checkDivisor(w.SumH, FaultCause::HorizontalForceZero, "F_Tokki", kHorizontalZero)) return fail(v, f);
    if (auto f = store(w.F_Tokki, w.Hk / w.SumH, "F_Tokki", kRange)) return fail(v, f);
    return commit(v, w);
}

std::optional<Fault> run(DesignVariables& v, const DanmemInput& in) {
    using Step = std::optional<Fault> (*)(DesignVariables&, const DanmemInput&);
    // The order matters: the shape is refused in concreteExists before areas are taken, weightSums
    // needs the areas and surcharges, the arm steps need the pieces, and stability needs the
    // moments of all of them.
    const Step steps[] = {
        readInputs,
        [](DesignVariables& x, const DanmemInput&) { return deriveDimensions(x); },
        [](DesignVariables& x, const DanmemInput&) { return concreteExists(x); },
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
        // The first fault ends the run. Results committed by earlier steps stay in v, so part of a
        // refused wall's values can be read afterwards.
        if (auto r = s(v, in)) return r;
    }
    // Sliding runs without a key and, with a key, before the key check of the route.
    if (in.shearKey == ShearKey::None) return {};
    // Gives SumH and, with cohesion, A_dash, both of which the key steps read.
    if (auto r = sliding(v, in)) return r;
    if (in.shearKey == ShearKey::With) {
        // B and e stand: the key's dialog can show them while the key is put right.
        if (auto r = keyWithinBase(v, in)) return r;
        // With a key but no route chosen, neither check runs and the sliding result is the last
        // one written.
        if (in.route == Route::Building) return shearKeyBuilding(v, in);
        if (in.route == Route::Road) return shearKeyRoad(v, in);
    }
    return {};
}

}  // namespace didu::danmem1
