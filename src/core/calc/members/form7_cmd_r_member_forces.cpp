/*
 * Turns earth pressure, weights, ground reaction and key resistance into the bending moment and
 * shear of one location. memberForces picks the routine; each works in double, rounds its results
 * to Single through store, and finally scales kN·m and kN to N·cm and N. The stem routines form
 * their own pressures, weights and centroids, while the heel and toe routines set the downward
 * load against a reaction whose shape depends on Xn and e. The heel at C also depends on the stem,
 * because applyHeelCap reruns stemB. A fault can leave m partly written, so callers should pass a
 * copy they can discard.
 */
#include "calc/members/form7_cmd_r_member_forces.h"

#include <cmath>

#include "calc/members/form7_tekkin_ground_reactions.h"
#include "calc/wall/danmem1_wall_calculation.h"

namespace didu {

namespace {

constexpr std::string_view kDims = kInputDimensions;

// Horizontal earth pressure and surcharge pressure above a stem section at depth h below the
// fill surface: PAX = h² × (½ × KA × γs) × c, DPAX = q × KA × h × c (q − 5, not below 0, when
// 5 kN/m2 are deducted; unchanged while that box is grey).
std::optional<Fault> stemPressures(const DesignVariables& v, const MemberValues& m, const SectionInput& in, double h,
                                   Single& PAX, Single& DPAX, std::string_view pax, std::string_view dpax) {
    // The pressure acts at θ + δ to the horizontal, so the cosine takes its horizontal part.
    const double c = std::cos(degToRad(m.Theta_Danmen + v.Delta_Danmen));
    // A back face leaning back so far that θ + δ passes 90° would have the soil pull the stem.
    if (c < 0) return makeFault(FaultCause::StemAnglesBeyondRight, pax, kDims);
    const double KA = m.KA_Danmen;
    // With h = 2, KA = 0.4, γs = 18 and c = 1 this is 4 × 3.6 = 14.4 kN per metre of wall.
    if (auto f = store(PAX, h * h * (0.5 * KA * v.Gamma_s) * c, pax, kDims)) return f;
    if (in.Form4_chk1 == Check::Unticked) {
        if (auto f = store(DPAX, v.q_Haimen * KA * h * c, dpax, kDims)) return f;
    } else if (in.Form4_chk1 == Check::Ticked) {
        if (auto f = store(DPAX, (v.q_Haimen - 5.0) * KA * h * c, dpax, kDims)) return f;
        // A surcharge under 5 would otherwise pull on the stem and reduce the moment: q = 3 with
        // KA × h × c = 0.8 gives −1.6, which becomes 0.
        if (DPAX <= 0) DPAX = 0.0;
    }
    return std::nullopt;
}

// Scales both values before assigning either, so a value that does not fit a Single leaves the old
// M and S in place as a pair. A moment of 12 kN·m becomes 1,200,000 N·cm.
std::optional<Fault> storeForces(MemberValues& m, Single MemberValues::*M, Single MemberValues::*S,
                                 double moment, double shear, std::string_view mName, std::string_view sName) {
    Single mm, ss;
    if (auto f = store(mm, 100000.0 * moment, mName, kDims)) return f;
    if (auto f = store(ss, 1000.0 * shear, sName, kDims)) return f;
    m.*M = mm;
    m.*S = ss;
    return std::nullopt;
}

// Weighted centroid sum(y·A) / sum(A); a zero total area is a fault.
std::optional<Fault> centroid(Single& dst, double moment, double area, std::string_view name) {
    if (auto f = checkDivisor(area, FaultCause::ZeroDivisor, name, kDims)) return f;
    return store(dst, moment / area, name, kDims);
}

}  // namespace

double backSoilAboveA(const DesignVariables& v, const MemberValues& m) {
    const double whole = v.A_6 + m.A_5_A;
    // Only a fill falling away from the wall needs trimming; a level or rising one returns here.
    if (!(v.H_Norimen < 0)) return whole;
    const double Ht = v.Tachiagari_H, Hs = Ht + v.H_Haimendo, bb = v.Tatekabe_BackBatter;
    const double h = Hs / 2.0 - Ht;           // A below the fill level at the back face
    const double drop = -double(v.H_Norimen);  // the surface at the heel end below that level
    if (h <= 0.0) return 0.0;                  // A at or above the fill level: no soil above it
    // The surface at the heel end is still at or above A, so no part of the area lies below the
    // section.
    if (drop <= h) return danmem1::noTension(whole);
    // The surface reaches A's level h × width / drop from the back face at the fill level.
    const double width = danmem1::noTension(v.Haimen_TopL - bb * Ht / Hs);
    // A triangle of height h whose base at A's level runs from the back face, set back h × bb /
    // Hs, to the point where the surface arrives. With h = 1, width = 2, drop = 2, bb = 0.4 and Hs
    // = 4 the area is 0.5 × (1 − 0.1) = 0.45 m2.
    return danmem1::noTension(h * h / 2.0 * (width / drop - bb / Hs));
}

namespace {

// Forces at A, the middle of the stem. The pressures take the depth Hh / 2 below the fill surface,
// while the stem's weight and the soil area are cut at half the full stem height Hs. Weights and
// arms are formed only in the seismic case, the one that uses them.
std::optional<Fault> stemA(const DesignVariables& v, MemberValues& m, const SectionInput& in) {
    const double Hh = v.H_Haimendo, Ht = v.Tachiagari_H, Hs = Ht + Hh;
    const double t0 = v.Tatekabe_TopT, bf = v.Tatekabe_FrontBatter, bb = v.Tatekabe_BackBatter;
    const double L = v.Haimen_TopL, gs = v.Gamma_s, gc = v.Gamma_c, q = v.q_Haimen, Kh = v.Kh;
    if (auto f = stemPressures(v, m, in, Hh / 2.0, m.PAX_A, m.DPAX_A, "PAX_A", "DPAX_A")) return f;

    if (in.loadCase == LoadCase::Seismic) {
        // At half height each batter has grown to half its full width, so each triangle is (Hs /
        // 2) × (bf / 2) / 2. For Hs = 4, t0 = 0.3, bf = 0.2 and bb = 0 the area is 0.1 + 0.6 = 0.7
        // m2.
        if (auto f = store(m.W_A, gc * (Hs * (bf / 2.0) / 2.0 / 2.0 + Hs * t0 / 2.0 + Hs * (bb / 2.0) / 2.0 / 2.0),
                           "W_A", kDims))
            return f;
        // The stem above A as a rectangle and the two batter triangles.
        Single A_1_Rect, A_1_FrontTri, A_1_BackTri, y_1_Rect, y_1_FrontTri, y_1_BackTri;
        std::optional<Fault> f;
        // The chain stops at the first refused value, and f then holds that fault.
        if (refused(f, store(A_1_Rect, (Hs / 2.0) * t0, "A_1_Rect", kDims)) ||
            refused(f, store(A_1_FrontTri, Hs * (bf / 2.0) / 2.0 / 2.0, "A_1_FrontTri", kDims)) ||
            refused(f, store(A_1_BackTri, Hs * (bb / 2.0) / 2.0 / 2.0, "A_1_BackTri", kDims)) ||
            refused(f, store(y_1_Rect, Hs / 2.0 / 2.0, "y_1_Rect", kDims)) ||
            refused(f, store(y_1_FrontTri, Hs / 2.0 / 3.0, "y_1_FrontTri", kDims)))
            return f;
        // Both batter triangles have the same height and stand on the section, so their centroids
        // lie equally high.
        y_1_BackTri = y_1_FrontTri;
        if (refused(f, centroid(m.y_A, y_1_FrontTri * A_1_FrontTri + y_1_Rect * A_1_Rect + y_1_BackTri * A_1_BackTri,
                                A_1_FrontTri + A_1_Rect + A_1_BackTri, "y_A")))
            return f;
        // Back soil above A, h below the fill surface. A back face leaning beyond the heel end,
        // or a fill surface below A, leaves no soil there: an area below 0 counts as 0.
        if (refused(f, checkDivisor(Hs, FaultCause::ZeroDivisor, "A_5_A", kDims))) return f;
        const double h = Hs / 2.0 - Ht;
        // Mean of the soil widths at the fill level and at A, times h. L = 2, bb = 0.4, Ht = 0.4
        // and Hs = 4 give widths of 1.96 and 1.8 with h = 1.6, so 3.008 m2.
        const double soilAboveA = ((L - bb * Ht / Hs) + (L - bb / 2.0)) * h / 2.0;
        Single PartArea_2, PartArea_3, y_Part_2, y_Part_3;
        if (refused(f, store(m.A_5_A, soilAboveA < 0.0 ? 0.0 : soilAboveA, "A_5_A", kDims)) ||
            refused(f, store(PartArea_2, (L - bb / 2.0) * h, "PartArea_2", kDims)) ||
            refused(f, store(y_Part_2, h / 2.0, "y_Part_2", kDims)) ||
            refused(f, store(PartArea_3, h * (bb / 2.0) / 2.0, "PartArea_3", kDims)) ||
            refused(f, store(y_Part_3, 2.0 * h / 3.0, "y_Part_3", kDims)))
            return f;
        // With neither heel nor back batter there is no back soil; the arm keeps its earlier value
        // instead of faulting on a zero area.
        if (v.B_Kakato != 0 || v.Tatekabe_BackBatter != 0) {
            if (h == 0.0) {
                // The fill surface lies exactly at A: the back soil above A has no height, and
                // the arm of its (zero) weight is at A itself, the limit of the centroid.
                m.y_5_A = 0.0;
            } else if (refused(f, centroid(m.y_5_A, PartArea_2 * y_Part_2 + PartArea_3 * y_Part_3,
                                           PartArea_2 + PartArea_3, "y_5_A"))) {
                return f;
            }
        }
        // The slope triangle A_6 has no arm of its own at A: backSoilAboveA adds its area, and the
        // sum acts at this arm.
        m.y2_A = m.y_5_A;
    }

    // The surcharge pressure is uniform and acts at half the height, the earth pressure is
    // triangular and acts at a third. Hh = 3, DPAX_A = 6 and PAX_A = 12 give 4.5 + 6 = 10.5 kN·m.
    const double Me = (Hh / 2.0) * m.DPAX_A / 2.0 + (Hh / 2.0) * m.PAX_A / 3.0;
    const double Se = m.DPAX_A + m.PAX_A;
    // From here on store means the pair M_A and S_A; the lambda hides the function that stores a
    // single value.
    auto store = [&](double moment, double shear) {
        return storeForces(m, &MemberValues::M_A, &MemberValues::S_A, moment, shear, "M_A", "S_A");
    };
    if (in.loadCase == LoadCase::Normal) {
        if (in.Form4_chk_F == Check::Unticked) return store(Me, Se);
        // The fence load is 1 kN per metre at the top of the fence, so its moment equals its arm
        // and the shear grows by 1.
        if (in.Form4_chk_F == Check::Ticked) return store(Me + (Hh / 2.0 + Ht + v.Fence_H), Se + 1.0);
    } else if (in.loadCase == LoadCase::Seismic) {
        // K1 carries the earthquake in the coefficient alone, K2 in the inertia forces alone and
        // D1 in both; Doatu makes the matching choice of pressure formula.
        if (in.seismicMethod == SeismicMethod::K1) return store(Me, Se);
        if (in.seismicMethod == SeismicMethod::K2 || in.seismicMethod == SeismicMethod::D1) {
            const double Wa = m.W_A, ya = m.y_A;
            if (in.chk_1 == Check::Unticked) return store(Me + Kh * Wa * ya, Kh * Wa + Se);
            if (in.chk_1 == Check::Ticked) {
                double arm;
                // Formed only when the surcharge inertia is wanted, because a fill height of 0 is
                // a fault here and must not stop the other options.
                if (auto f = surchargeInertiaArmA(v, m, arm)) return f;
                const double soil = backSoilAboveA(v, m);
                return store(Me + Kh * Wa * ya + soil * gs * Kh * armAboveSection(m.y2_A) +
                                 armAboveSection(arm) * (Kh * q),
                             Kh * Wa + Se + soil * gs * Kh + Kh * q);
            }
        }
    }
    return std::nullopt;
}

// Forces at B, the foot of the stem, over the full height. It follows stemA but adds the haunch to
// weight and centroid, and takes the back soil from the wall's own areas A_5 and A_6. applyHeelCap
// also runs it on a scratch copy, so it must write to nothing but m.
std::optional<Fault> stemB(const DesignVariables& v, MemberValues& m, const SectionInput& in) {
    const double Hh = v.H_Haimendo, Ht = v.Tachiagari_H, Hs = Ht + Hh;
    const double t0 = v.Tatekabe_TopT, bf = v.Tatekabe_FrontBatter, bb = v.Tatekabe_BackBatter;
    const double gs = v.Gamma_s, gc = v.Gamma_c, q = v.q_Haimen, Kh = v.Kh;
    if (auto f = stemPressures(v, m, in, Hh, m.PAX_B, m.DPAX_B, "PAX_B", "DPAX_B")) return f;

    if (in.loadCase == LoadCase::Seismic) {
        Single PartArea_1, A_1_Rect, A_1_FrontTri, A_1_BackTri, y_1_Rect, y_1_FrontTri, y_1_BackTri, y_Part_1;
        std::optional<Fault> f;
        if (refused(f, store(PartArea_1, v.Hanchi_H * v.Hanchi_W / 2.0, "PartArea_1", kDims)) ||
            refused(f, store(m.W_B, ((bb + bf) * Hs / 2.0 + Hs * t0) * gc, "W_B", kDims)) ||
            refused(f, store(m.W_Hanchi_B, v.Hanchi_H * v.Hanchi_W * gc / 2.0, "W_Hanchi_B", kDims)) ||
            refused(f, store(A_1_Rect, Hs * t0, "A_1_Rect", kDims)) ||
            refused(f, store(A_1_FrontTri, Hs * bf / 2.0, "A_1_FrontTri", kDims)) ||
            refused(f, store(A_1_BackTri, Hs * bb / 2.0, "A_1_BackTri", kDims)) ||
            refused(f, store(y_1_Rect, Hs / 2.0, "y_1_Rect", kDims)) ||
            refused(f, store(y_1_FrontTri, Hs / 3.0, "y_1_FrontTri", kDims)) ||
            refused(f, store(y_Part_1, v.Hanchi_H / 3.0, "y_Part_1", kDims)))
            return f;
        y_1_BackTri = y_1_FrontTri;
        // Heights are measured from B. The haunch joins with its centroid at a third of its
        // height.
        if (refused(f, centroid(m.y_B,
                                y_1_FrontTri * A_1_FrontTri + y_1_Rect * A_1_Rect + y_1_BackTri * A_1_BackTri +
                                    y_Part_1 * PartArea_1,
                                A_1_FrontTri + A_1_Rect + A_1_BackTri + PartArea_1, "y_B")))
            return f;
        // y_5 and y_6 are measured from the underside of the base slab, so its thickness comes off
        // to give arms above B. When both areas are 0, y2_B keeps its value; areas that cancel
        // each other still fault in centroid.
        if (v.A_5 != 0 || v.A_6 != 0) {
            if (refused(f, centroid(m.y2_B,
                                    (v.y_6 - v.Teiban_T) * v.A_6 * gs + (v.y_5 - v.Teiban_T) * v.A_5 * gs,
                                    v.A_6 * gs + v.A_5 * gs, "y2_B")))
                return f;
        }
    }

    const double Me = m.DPAX_B * Hh / 2.0 + m.PAX_B * Hh / 3.0;
    const double Se = m.DPAX_B + m.PAX_B;
    // Refreshed only in the seismic case. Under normal load this sum comes from earlier values,
    // and the branches for that case leave it out.
    const double Wb = m.W_Hanchi_B + m.W_B;
    auto store = [&](double moment, double shear) {
        return storeForces(m, &MemberValues::M_B, &MemberValues::S_B, moment, shear, "M_B", "S_B");
    };
    if (in.loadCase == LoadCase::Normal) {
        if (in.Form4_chk_F == Check::Unticked) return store(Me, Se);
        if (in.Form4_chk_F == Check::Ticked) return store(Me + (Ht + Hh + v.Fence_H), Se + 1.0);
    } else if (in.loadCase == LoadCase::Seismic) {
        if (in.seismicMethod == SeismicMethod::K1) return store(Me, Se);
        if (in.seismicMethod == SeismicMethod::K2 || in.seismicMethod == SeismicMethod::D1) {
            if (in.chk_1 == Check::Unticked) return store(Me + Wb * Kh * m.y_B, Wb * Kh + Se);
            if (in.chk_1 == Check::Ticked) {
                const double soil = v.A_6 + v.A_5;
                // y3 too is a height above the underside of the slab, so the surcharge arm at B is
                // y3 less the slab thickness.
                return store(Me + Wb * Kh * m.y_B + soil * gs * Kh * armAboveSection(m.y2_B) +
                                 armAboveSection(m.y3 - v.Teiban_T) * Kh * q,
                             Wb * Kh + Se + soil * gs * Kh + Kh * q);
            }
        }
    }
    return std::nullopt;
}

// The heel at C as a cantilever of length B_Kakato fixed at the back of the stem. W1 and V2 are
// the load and reaction at the section, W2 and V3 those at the free end. Only the difference
// between load and reaction moments counts, and the cap applies to the moment but not to the
// shear.
std::optional<Fault> heelC(const DesignVariables& v, MemberValues& m, const SectionInput& in) {
    const double Bk = v.B_Kakato, W1 = m.W1, W2 = m.W2, V2 = m.V2, V3 = m.V3;
    std::optional<Fault> f;
    if (m.W1 == m.W2) {
        if (refused(f, store(m.M1_C, Bk * Bk * W1 / 2.0, "M1_C", kDims)) ||
            refused(f, store(m.S1_C, Bk * W1, "S1_C", kDims)))
            return f;
    } else {
        // A trapezoid's free-end value counts double in the moment at the fixed end. Bk = 3, W1 =
        // 60 and W2 = 80 give 9 × 220 / 6 = 330 kN·m and a shear of 210 kN.
        if (refused(f, store(m.M1_C, Bk * Bk * (2.0 * W2 + W1) / 6.0, "M1_C", kDims)) ||
            refused(f, store(m.S1_C, (W2 + W1) * Bk / 2.0, "S1_C", kDims)))
            return f;
    }
    if (const std::optional<Single> L = heelEndLoadedLength(v, v.B_Kakato)) {
        const double l = *L;
        // The resultant V3 × l / 2 acts l / 3 in from the heel end. V3 = 120, l = 1.5 and Bk = 3
        // give 90 kN at an arm of 2.5, so 225 kN·m.
        if (refused(f, store(m.M2_C, V3 * l * (3.0 * Bk - l) / 6.0, "M2_C", kDims)) ||
            refused(f, store(m.S2_C, V3 * l / 2.0, "S2_C", kDims)))
            return f;
    } else if (wholeBase(v, false) || v.e < 0) {
        if (refused(f, store(m.M2_C, Bk * Bk * (2.0 * V3 + V2) / 6.0, "M2_C", kDims)) ||
            refused(f, store(m.S2_C, (V3 + V2) * Bk / 2.0, "S2_C", kDims)))
            return f;
    } else {
        // The pressure falls from the toe and ends within the base, leaving a triangle with its
        // peak V2 at C. With c = 1.2 and V2 = 30 the shear is 18 kN and the moment 18 × 0.4 = 7.2
        // kN·m.
        const double c = loadedLengthC(v);
        if (refused(f, store(m.M2_C, c * c * V2 / 6.0, "M2_C", kDims)) ||
            refused(f, store(m.S2_C, c * V2 / 2.0, "S2_C", kDims)))
            return f;
    }
    // Held in a local until the cap and the shear have succeeded, so m never receives an uncapped
    // moment.
    Single M_C;
    if (refused(f, store(M_C, 100000.0 * std::fabs(m.M1_C - m.M2_C), "M_C", kDims))) return f;
    if (refused(f, applyHeelCap(v, in, M_C))) return f;
    if (refused(f, store(m.S_C, 1000.0 * std::fabs(m.S1_C - m.S2_C), "S_C", kDims))) return f;
    m.M_C = M_C;
    return std::nullopt;
}

// The heel at its middle, as a cantilever of length B_Kakato / 2. V5 is the reaction at D. No cap
// applies here.
std::optional<Fault> heelD(const DesignVariables& v, MemberValues& m) {
    const double Bk = v.B_Kakato, h = Bk / 2.0, W1 = m.W1, W2 = m.W2, V3 = m.V3, V5 = m.V5;
    std::optional<Fault> f;
    if (m.W1 == m.W2) {
        if (refused(f, store(m.M1_D, h * h * W1 / 2.0, "M1_D", kDims)) ||
            refused(f, store(m.S1_D, Bk * W1 / 2.0, "S1_D", kDims)))
            return f;
    } else {
        // The load varies linearly, so its value at D is the mean of the two ends. W1 = 60 and W2
        // = 80 give 70, and with h = 1.5 the moment is 2.25 × 230 / 6 = 86.25 kN·m.
        const double Wd = (W1 + W2) / 2.0;
        if (refused(f, store(m.M1_D, h * h * (Wd + 2.0 * W2) / 6.0, "M1_D", kDims)) ||
            refused(f, store(m.S1_D, (Wd + W2) * h / 2.0, "S1_D", kDims)))
            return f;
    }
    const Single X = std::fabs(static_cast<double>(v.Xn));
    // The length is passed as a Single so that it is compared with |Xn| in the same precision.
    if (const std::optional<Single> L = heelEndLoadedLength(v, Single(h))) {
        const double l = *L;
        if (refused(f, store(m.M2_D, V3 * l * (3.0 * h - l) / 6.0, "M2_D", kDims)) ||
            refused(f, store(m.S2_D, V3 * l / 2.0, "S2_D", kDims)))
            return f;
    } else if (wholeBase(v, true) || v.e < 0) {
        if (refused(f, store(m.M2_D, h * h * (2.0 * V3 + V5) / 6.0, "M2_D", kDims)) ||
            refused(f, store(m.S2_D, (V3 + V5) * h / 2.0, "S2_D", kDims)))
            return f;
    } else if (lessAsSingle(v.B - h, X)) {
        // B − h is the distance of D from the toe end, so c is what the pressure still covers
        // beyond D: B = 5, h = 1.5 and |Xn| = 4 leave 0.5.
        const double c = X - (v.B - h);
        if (refused(f, store(m.M2_D, c * c * V5 / 6.0, "M2_D", kDims)) ||
            refused(f, store(m.S2_D, c * V5 / 2.0, "S2_D", kDims)))
            return f;
    } else {
        // The pressure ends at or before D, so the downward load acts alone. The zeros must be
        // written, or results of an earlier run would be subtracted.
        m.M2_D = 0.0;
        m.S2_D = 0.0;
    }
    if (refused(f, store(m.M_D, 100000.0 * std::fabs(m.M1_D - m.M2_D), "M_D", kDims)) ||
        refused(f, store(m.S_D, 1000.0 * std::fabs(m.S1_D - m.S2_D), "S_D", kDims)))
        return f;
    return std::nullopt;
}

// The toe at E as a cantilever of length B0 fixed at the front of the stem. W4 and V1 belong to
// the free end, W3 and V4 to the section.
std::optional<Fault> toeE(const DesignVariables& v, MemberValues& m) {
    const double B0 = v.B0, W3 = m.W3, W4 = m.W4, V1 = m.V1, V4 = m.V4;
    std::optional<Fault> f;
    if (m.W3 == m.W4) {
        if (refused(f, store(m.M1_E, B0 * B0 * W3 / 2.0, "M1_E", kDims)) ||
            refused(f, store(m.S1_E, B0 * W3, "S1_E", kDims)))
            return f;
    } else {
        if (refused(f, store(m.M1_E, B0 * B0 * (2.0 * W4 + W3) / 6.0, "M1_E", kDims)) ||
            refused(f, store(m.S1_E, (W4 + W3) * B0 / 2.0, "S1_E", kDims)))
            return f;
    }
    const Single X = std::fabs(static_cast<double>(v.Xn));
    // The reaction covers the whole toe when no zero point lies in the base, or when the pressure
    // falls from the toe end and is still above 0 at E.
    const bool trapezoid = wholeBase(v, false) || (v.e >= 0 && X > v.B0);
    if (trapezoid) {
        if (refused(f, store(m.M2_E, B0 * B0 * (2.0 * V1 + V4) / 6.0, "M2_E", kDims)) ||
            refused(f, store(m.S2_E, (V1 + V4) * B0 / 2.0, "S2_E", kDims)))
            return f;
    } else if (v.e < 0) {
        // With e below 0 the pressure falls towards the toe, so the triangle has its peak V4 at E
        // and vanishes c further out.
        const double c = loadedLengthE(v);
        if (refused(f, store(m.M2_E, c * c * V4 / 6.0, "M2_E", kDims)) ||
            refused(f, store(m.S2_E, c * V4 / 2.0, "S2_E", kDims)))
            return f;
    } else {
        if (refused(f, store(m.M2_E, B0 * B0 * V1 / 6.0, "M2_E", kDims)) ||
            refused(f, store(m.S2_E, V1 * B0 / 2.0, "S2_E", kDims)))
            return f;
    }
    if (refused(f, store(m.M_E, 100000.0 * std::fabs(m.M1_E - m.M2_E), "M_E", kDims)) ||
        refused(f, store(m.S_E, 1000.0 * std::fabs(m.S1_E - m.S2_E), "S_E", kDims)))
        return f;
    return std::nullopt;
}

// The toe at its middle, as a cantilever of length B0 / 2 with the reaction V6 at the section.
std::optional<Fault> toeF(const DesignVariables& v, MemberValues& m) {
    const double B0 = v.B0, h = B0 / 2.0, W3 = m.W3, W4 = m.W4, V1 = m.V1, V6 = m.V6;
    std::optional<Fault> f;
    if (m.W3 == m.W4) {
        if (refused(f, store(m.M1_F, h * h * W3 / 2.0, "M1_F", kDims)) ||
            refused(f, store(m.S1_F, h * W3, "S1_F", kDims)))
            return f;
    } else {
        // Mean load at F, as for D: W3 = 20 and W4 = 10 give 15, and h = 1 gives a moment of 35 /
        // 6 = 5.83 kN·m.
        const double Wf = (W3 + W4) / 2.0;
        if (refused(f, store(m.M1_F, h * h * (Wf + 2.0 * W4) / 6.0, "M1_F", kDims)) ||
            refused(f, store(m.S1_F, (Wf + W4) * h / 2.0, "S1_F", kDims)))
            return f;
    }
    const Single X = std::fabs(static_cast<double>(v.Xn));
    if (wholeBase(v, false) || v.e >= 0) {
        if (refused(f, store(m.M2_F, h * h * (2.0 * V1 + V6) / 6.0, "M2_F", kDims)) ||
            refused(f, store(m.S2_F, (V1 + V6) * h / 2.0, "S2_F", kDims)))
            return f;
    } else if (lessAsSingle(v.B - h, X)) {
        // Here e is below 0 and |Xn| runs from the heel end, so B − h is the distance to F and
        // only the part beyond it bears.
        const double c = loadedLengthF(v);
        if (refused(f, store(m.M2_F, c * c * V6 / 6.0, "M2_F", kDims)) ||
            refused(f, store(m.S2_F, c * V6 / 2.0, "S2_F", kDims)))
            return f;
    } else {
        // The zero point does not pass F, so no reaction is left on the outer half of the toe.
        m.M2_F = 0.0;
        m.S2_F = 0.0;
    }
    if (refused(f, store(m.M_F, 100000.0 * std::fabs(m.M1_F - m.M2_F), "M_F", kDims)) ||
        refused(f, store(m.S_F, 1000.0 * std::fabs(m.S1_F - m.S2_F), "S_F", kDims)))
        return f;
    return std::nullopt;
}

// The key is a cantilever of length H0 under a uniform resistance, P on the building route and Hk
// on the road route. H0 = 0.4 and P = 100 give 8 kN·m and 40 kN.
std::optional<Fault> keyG(const DesignVariables& v, MemberValues& m, const SectionInput& in) {
    const double H0 = v.H0;
    auto store = [&](double moment, double shear) {
        return storeForces(m, &MemberValues::M_G, &MemberValues::S_G, moment, shear, "M_G", "S_G");
    };
    if (in.route == Route::Building) return store(H0 * H0 * v.P / 2.0, H0 * v.P);
    if (in.route == Route::Road) return store(v.Hk * H0 * H0 / 2.0, v.Hk * H0);
    return std::nullopt;
}

}  // namespace

std::optional<Fault> memberForces(const DesignVariables& v, MemberValues& m, const SectionInput& in, Location loc) {
    switch (loc) {
        case Location::A: return stemA(v, m, in);
        case Location::B: return stemB(v, m, in);
        case Location::C: return heelC(v, m, in);
        case Location::D: return heelD(v, m);
        case Location::E: return toeE(v, m);
        case Location::F: return toeF(v, m);
        case Location::G: return keyG(v, m, in);
    }
    return std::nullopt;
}

std::optional<Fault> applyHeelCap(const DesignVariables& v, const SectionInput& in, Single& M_C) {
    if (in.chk_2 != Check::Ticked) return std::nullopt;
    // A scratch copy takes the fresh inputs, so stemB can overwrite its B values without touching
    // v. Coefficient, y3 and wall angle must be set before stemB reads them, and a fault in any of
    // them also stops the heel calculation.
    MemberValues scratch = v;
    std::optional<Fault> f;
    if (refused(f, store(scratch.KA_Danmen, Val(in.Text7), "KA_Danmen", kInputCoefficient)) ||
        refused(f, store(scratch.y3, Val(in.txt_1), "y3", kInputInertiaHeight)) ||
        refused(f, thetaDanmen(v, scratch.Theta_Danmen_Rad, scratch.Theta_Danmen)) || refused(f, stemB(v, scratch, in)))
        return f;
    // Both moments are already in N·cm. M_C = 5,000,000 against M_B = 4,200,000 becomes 4,200,000;
    // a smaller M_C stays.
    if (M_C > scratch.M_B) M_C = scratch.M_B;
    return std::nullopt;
}

std::optional<Fault> surchargeInertiaArmA(const DesignVariables& v, const MemberValues& m, double& arm) {
    const double Hh = v.H_Haimendo;
    if (auto f = checkDivisor(Hh, FaultCause::ZeroDivisor, "M_A", kDims)) return f;
    // y3 = 2, Hh = 4 and Tachiagari_H = 0.5 give 0.5 × 1.5 = 0.75 m. A stem standing far above the
    // fill makes this negative; stemA passes it through armAboveSection.
    arm = (m.y3 / Hh) * (Hh / 2.0 - v.Tachiagari_H);
    return std::nullopt;
}

double armAboveSection(double arm) { return arm <= 0.0 ? 0.0 : arm; }

bool wholeBase(const DesignVariables& v, bool orEqual) {
    // Must come first: under uniform pressure there is no zero point for Xn to describe.
    if (v.Xn_Unbounded) return true;
    const Single X = std::fabs(static_cast<double>(v.Xn));
    return orEqual ? X >= v.B : X > v.B;
}

double loadedLengthC(const DesignVariables& v) {
    // Xn is measured from the toe end here: 3.2 less a toe of 1.5 and a stem of 0.5 leaves 1.2 m.
    const double c = v.Xn - v.B0 - v.Tatekabe_BottomT;
    return c < 0.0 ? 0.0 : c;
}

std::optional<Single> heelEndLoadedLength(const DesignVariables& v, Single b) {
    if (v.e >= 0 || wholeBase(v, false)) return std::nullopt;
    const Single X = std::fabs(static_cast<double>(v.Xn));
    // At |Xn| = b the triangle and a trapezoid ending in 0 both give V3 × b² / 3, so the strict
    // comparison causes no jump.
    if (X < b) return X;
    return std::nullopt;
}

double loadedLengthE(const DesignVariables& v) {
    const double c = v.Xn - v.B_Kakato - v.Tatekabe_BottomT;
    return c < 0.0 ? 0.0 : c;
}

double loadedLengthF(const DesignVariables& v) {
    const Single X = std::fabs(static_cast<double>(v.Xn));
    const double h = v.B0 / 2.0;
    // |Xn| = 4.5 with a heel of 3, a stem of 0.5 and B0 = 1.5 leaves 0.25 m beyond F.
    const double c = X - v.B_Kakato - v.Tatekabe_BottomT - h;
    return c < 0.0 ? 0.0 : c;
}

}  // namespace didu

