// The judgements of the panel at their limits, with the beep rules: a value equal to its
// limit passes; limits and |e| compare as singles.
#include <cmath>

#include <gtest/gtest.h>

#include "model/numbers.h"
#include "calc/wall/stability_judgements.h"

namespace didu {
namespace {

// Judges one set of figures at a time: figures() gives values inside the limits tested below, a
// test moves some of them onto a limit or one single past it, and the returned row is compared as
// one string. The table tests take a fresh set for every case, while the bearing limit and
// computed key tests alter one set step by step, so the order of their statements matters. text()
// flattens an optional row; bearingRow returns a plain struct whose fields are joined in the
// tests.
PanelFigures figures() {
    PanelFigures f{};
    f.F_Tentou = 2.0;
    f.d = 1.5;
    f.e = 0.1;
    f.B = 3.0;
    f.Sigma_max = 50.0;
    f.Fe = 100.0;
    f.F_Katsudou = 2.0;
    f.F_Tokki = 2.0;
    f.H0 = 0.0;
    return f;
}

// The value is cut to three decimals, so a figure one single below 1.5 still prints as 1.500 and
// only the sign and verdict tell it from the limit. The beep mark is added only when set, so an
// expected text without it also demands silence.
std::string text(const std::optional<Judgement>& j) {
    if (!j) return "none";
    return j->name + "|" + Format(j->value, "0.000") + "|" + j->judgement + (j->pass ? "|pass" : "|fail") +
           (j->beep ? "|beep" : "");
}

// The next single above and below a value.
Single above(Single v) { return std::nextafter(float(v), 1e30f); }
// The float arguments make nextafter step by one single; a step in double would round back to the
// limit. The second argument gives only the direction: below(1.5) is about 1.49999988.
Single below(Single v) { return std::nextafter(float(v), -1e30f); }

TEST(StabilityJudgement, OverturningAtTheLimits) {
    using M = OverturningMethod;
    // These limits are worked out from the B of 3.0 in figures(), giving 1.0, 0.5 and 1.5, and
    // must change with it.
    const Single b3 = Single(3.0) / 3.0, b6 = Single(3.0) / 6.0, b2 = Single(3.0) / 2.0;
    struct Case {
        M method;
        void (*set)(PanelFigures&, Single);
        Single value;
        const char* first;
        const char* second;
    };
    // The setters capture nothing, which lets them convert to the plain function pointer in Case.
    auto F = [](PanelFigures& f, Single v) { f.F_Tentou = v; };
    auto D = [](PanelFigures& f, Single v) { f.d = v; };
    auto E = [](PanelFigures& f, Single v) { f.e = v; };
    // At equality the printed sign is still the passing one, so F = 1.5 shows "> 1.5". A case
    // moves one figure and leaves the rest passing, which shows that the two rows of a combined
    // method are judged apart: with e just above B/2, F10_E_B2 passes on F 2.0 and fails on e.
    const Case cases[] = {
        {M::F15, F, 1.5, "F =|1.500|> 1.5∴O.K|pass", "none"},
        {M::F15, F, below(1.5), "F =|1.500|< 1.5∴NG|fail|beep", "none"},
        {M::D_B3, D, b3, "d(m)=|1.000|> B/3∴O.K|pass", "none"},
        {M::D_B3, D, below(b3), "d(m)=|1.000|< B/3∴NG|fail|beep", "none"},
        {M::E_B6, E, b6, "e(m)=|0.500|< B/6∴O.K|pass", "none"},
        {M::E_B6, E, -b6, "e(m)=|0.500|< B/6∴O.K|pass", "none"},       // |e| on the heel side
        {M::E_B6, E, -0.6, "e(m)=|0.600|> B/6∴NG|fail|beep", "none"},
        {M::E_B6, E, above(b6), "e(m)=|0.500|> B/6∴NG|fail|beep", "none"},
        {M::F15_E_B6, F, 1.5, "F =|1.500|> 1.5∴O.K|pass", "e(m)=|0.100|< B/6∴O.K|pass"},
        {M::F10, F, 1.0, "F =|1.000|> 1.0∴O.K|pass", "none"},
        {M::F10, F, below(1.0), "F =|1.000|< 1.0∴NG|fail|beep", "none"},
        {M::F12, F, Single(1.2), "F =|1.200|> 1.2∴O.K|pass", "none"},
        {M::F12, F, below(Single(1.2)), "F =|1.200|< 1.2∴NG|fail|beep", "none"},
        {M::E_B2, E, b2, "e(m)=|1.500|< B/2∴O.K|pass", "none"},
        {M::E_B2, E, above(b2), "e(m)=|1.500|> B/2∴NG|fail|beep", "none"},
        {M::E_B3, E, -b3, "e(m)=|1.000|< B/3∴O.K|pass", "none"},
        {M::E_B3, E, above(b3), "e(m)=|1.000|> B/3∴NG|fail|beep", "none"},
        {M::F10_E_B2, E, above(b2), "F =|2.000|> 1.0∴O.K|pass", "e(m)=|1.500|> B/2∴NG|fail|beep"},
        {M::F12_E_B3, F, below(Single(1.2)), "F =|1.200|< 1.2∴NG|fail|beep", "e(m)=|0.100|< B/3∴O.K|pass"},
        {M::None, F, 1.0, "none", "none"},
    };
    for (const Case& c : cases) {
        PanelFigures f = figures();
        c.set(f, c.value);
        SCOPED_TRACE(std::string(c.first) + " " + std::to_string(double(c.value)));
        EXPECT_EQ(text(overturningRow(c.method, f)), c.first);
        EXPECT_EQ(text(overturningSecondRow(c.method, f)), c.second);
    }
    // A combined method failing both rows beeps twice.
    PanelFigures f = figures();
    // F 1.0 is under 1.5 and e 0.9 is over B/6 = 0.5, so both rows fail.
    f.F_Tentou = 1.0;
    f.e = 0.9;
    EXPECT_TRUE(overturningRow(M::F15_E_B6, f)->beep && overturningSecondRow(M::F15_E_B6, f)->beep);
}

TEST(StabilityJudgement, BearingAtTheLimitAndSilent) {
    // The e of 0.1 lies well within B/2 = 1.5, so only σmax against Fe decides here.
    PanelFigures f = figures();
    f.Sigma_max = 100.0;
    BearingJudgement b = bearingRow(f);
    EXPECT_TRUE(b.pass);
    EXPECT_EQ(b.sign + b.judgement, "<∴O.K");
    f.Sigma_max = above(100.0);
    b = bearingRow(f);
    EXPECT_FALSE(b.pass);
    EXPECT_EQ(b.sign + b.judgement, ">∴NG");
}

// A resultant beyond the base's edge on either side leaves no bearing pressure to compare:
// the formula's negative σmax never passes; |e| exactly B/2 is still on the base.
TEST(StabilityJudgement, BearingFailsWithTheResultantOutsideTheBase) {
    struct Case {
        const char* name;
        double e, B, sigmaMax;
        const char* shown;
    };
    // With Fe 200, a σmax of 0 or 10 would pass on pressure alone, so the failures come from |e| >
    // B/2 and carry no sign. Halving 1.3 gives exactly the stored 0.65, which makes the edge cases
    // true equalities. A plain excess, 250 over 200, fails without a beep.
    const Case cases[] = {
        {"beyond the toe edge, no pressure", 0.9, 1.3, 0.0, "∴NG|fail|beyond|beep"},
        {"beyond the heel edge (mirrored)", -0.9, 1.3, 0.0, "∴NG|fail|beyond|beep"},
        {"just beyond, a small positive σmax", 0.650001, 1.3, 10.0, "∴NG|fail|beyond|beep"},
        {"exactly B/2", 0.65, 1.3, 0.0, "<∴O.K|pass"},
        {"exactly -B/2", -0.65, 1.3, 0.0, "<∴O.K|pass"},
        {"inside, σmax above fe: no beep", 0.1, 1.3, 250.0, ">∴NG|fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelFigures f = figures();
        f.e = c.e;
        f.B = c.B;
        f.Sigma_max = c.sigmaMax;
        f.Fe = 200.0;
        const BearingJudgement b = bearingRow(f);
        EXPECT_EQ(b.sign + b.judgement + (b.pass ? "|pass" : "|fail") + (b.beyondBase ? "|beyond" : "") +
                      (b.beep ? "|beep" : ""),
                  c.shown);
    }
}

TEST(StabilityJudgement, SlidingAndItsBeeps) {
    struct Case {
        LoadCase c;
        SlidingMethod m;
        bool withKey;
        Single fk;
        Single h0;
        const char* row;
    };
    const LoadCase N = LoadCase::Normal, S = LoadCase::Seismic;
    // The normal case is held to 1.5 with no method chosen, whereas the seismic case needs a
    // method or gives no row. Under F12 a failure beeps from 1.0 up to the limit while H0 is zero:
    // 1.1 and 1.0 beep, the single below 1.0 does not, nor does 1.1 with a key height of 0.3.
    // Under F10 even 0.8 with that height beeps.
    const Case cases[] = {
        {N, SlidingMethod::None, false, 1.5, 0, "F =|1.500|> 1.5∴O.K|pass"},
        {N, SlidingMethod::None, false, below(1.5), 0, "F =|1.500|< 1.5∴NG|fail|beep"},
        // With a key a failure leaves the judgement to the key's row: no text, no beep.
        {N, SlidingMethod::None, true, below(1.5), 0, "F =|1.500||fail"},
        {N, SlidingMethod::None, true, 1.5, 0, "F =|1.500|> 1.5∴O.K|pass"},
        {S, SlidingMethod::F10, false, 1.0, 0, "F =|1.000|> 1.0∴O.K|pass"},
        {S, SlidingMethod::F10, false, below(1.0), 0, "F =|1.000|< 1.0∴NG|fail|beep"},
        {S, SlidingMethod::F10, true, 0.8, 0.3, "F =|0.800|< 1.0∴NG|fail|beep"},
        {S, SlidingMethod::F12, false, Single(1.2), 0, "F =|1.200|> 1.2∴O.K|pass"},
        {S, SlidingMethod::F12, false, 1.1, 0, "F =|1.100|< 1.2∴NG|fail|beep"},
        {S, SlidingMethod::F12, false, 1.0, 0, "F =|1.000|< 1.2∴NG|fail|beep"},
        {S, SlidingMethod::F12, false, below(1.0), 0, "F =|1.000|< 1.2∴NG|fail"},
        {S, SlidingMethod::F12, false, 0.9, 0, "F =|0.900|< 1.2∴NG|fail"},
        {S, SlidingMethod::F12, true, 1.1, 0.3, "F =|1.100|< 1.2∴NG|fail"},  // a key height set
        {S, SlidingMethod::None, false, 2.0, 0, "none"},
        {LoadCase::None, SlidingMethod::F10, false, 2.0, 0, "none"},
    };
    for (const Case& c : cases) {
        PanelFigures f = figures();
        f.F_Katsudou = c.fk;
        f.H0 = c.h0;
        SCOPED_TRACE(c.row);
        EXPECT_EQ(text(slidingRow(c.c, c.m, c.withKey, f)), c.row);
    }
}

TEST(StabilityJudgement, WithAComputedKey) {
    PanelFigures f = figures();
    // Two factors are judged separately: F_Katsudou against 1.0 in the row without the key, and
    // F_Tokki against the limit of the load case and method in the row with it.
    f.F_Katsudou = 1.2;
    f.F_Tokki = 1.8;
    f.H0 = 0.3;
    EXPECT_EQ(text(slidingWithoutKeyRow(f)), "F =|1.200|> 1.0∴O.K|pass");
    EXPECT_EQ(text(slidingWithKeyRow(LoadCase::Normal, SlidingMethod::None, f)), "F =|1.800|> 1.5∴O.K|pass");
    f.F_Katsudou = 0.8;
    // One value serves both seismic methods: just under 1.2 it fails F12 yet passes F10.
    f.F_Tokki = below(1.2);
    EXPECT_EQ(text(slidingWithoutKeyRow(f)), "F =|0.800|< 1.0∴NG|fail|beep");
    EXPECT_EQ(text(slidingWithKeyRow(LoadCase::Seismic, SlidingMethod::F12, f)), "F =|1.200|< 1.2∴NG|fail|beep");
    EXPECT_EQ(text(slidingWithKeyRow(LoadCase::Seismic, SlidingMethod::F10, f)), "F =|1.200|> 1.0∴O.K|pass");
    f.F_Tokki = below(1.5);
    EXPECT_EQ(text(slidingWithKeyRow(LoadCase::Normal, SlidingMethod::None, f)), "F =|1.500|< 1.5∴NG|fail|beep");
}

}  // namespace
}  // namespace didu
