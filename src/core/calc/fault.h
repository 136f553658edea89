#pragma once
// Fault: why a calculation gives no value, the one type every calculation returns (as
// std::optional<Fault>, empty on success) and every window reads for its message and focus.
//
// store() is the checked store of every calculation: a formula's double is assigned to its
// Single (rounded once, as any assignment) only when it is finite and within single precision;
// a value kept in double is refused only when it is not finite. checkDivisor() refuses a zero
// divisor before the division is formed. Both record the cause and the quantity; the caller
// names where the user has to look (FaultText).
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/single.h"

namespace didu {

enum class FaultCause {
    OutOfRange,             // a value not finite or beyond single precision
    ZeroDivisor,            // a divisor is 0
    NegativeRoot,           // a square root of a negative number
    KvNotBelowOne,          // the vertical seismic coefficient is 1 or more
    // the wall: the divisor that is 0 by what makes it 0
    StemHeightZero,         // H_Haimendo + Tachiagari_H = 0
    BatterHeightZero,       // H_Haimendo - Hanchi_H + Tachiagari_H = 0
    HaunchOneSideZero,      // one of Hanchi_W, Hanchi_H is 0, the other not
    RowAreaZero,            // the pieces of a row sum to 0 while its arm is to be formed
    BaseWidthZero,          // B = 0
    OverturningMomentZero,  // Mo = 0
    VerticalForceZero,      // SumV = 0
    ResultantAtBaseEdge,    // |e| = B/2: the contact length is 0
    HorizontalForceZero,    // SumH = 0
    // the wall: concrete that cannot exist
    ThicknessNotPositive,   // a stem top, stem foot or slab at the stem 0 thick or less
    HaunchWithoutHeel,      // a haunch on a wall without a heel
    HaunchBeyondHeel,       // Hanchi_W > B_Kakato: the haunch hangs beyond the heel end
    HeelEndAboveGround,     // Kakato_EndT > H: the heel end's top above the fill at the stem
    SlabAboveGround,        // Teiban_T > H: the slab top at the stem above the fill
    StemBeyondHeel,         // the stem's top back corner beyond the heel end
    FillBelowHeelEnd,       // H_Kasou < Kakato_EndT: a fill falling away below the heel end's top
    FillBelowBackFace,      // no heel, H_Kasou < Teiban_T: a fill falling away below the back face's foot
    KeyOutsideBase,         // the key not within the base: B1 < 0 or B1 + D_Tokki > B
    // the members
    CoefficientMissing,     // the coefficient box is empty
    NoBar,                  // no bar chosen for the location
    NonPositiveDepth,       // cover and bar reach the far face: effective depth 0 or less
    NegativeCover,          // a cover below 0 (only a project file can hold one)
    ZeroBarCount,           // no positive bar count (no moment and no shear): no spacing
    BadDesignSpacing,       // design spacing 0, negative or not a number
    StemAnglesBeyondRight,  // θ + δ at the stem beyond 90°: the earth pressure would pull the stem
    // the report
    HeadingTooLong,         // a chapter number or wall symbol that would run off the sheet
};

struct Fault {
    FaultCause cause = FaultCause::OutOfRange;
    std::string quantity;  // the variable that could not be formed (code name), "" for none
    std::string input;     // the input to change, as the windows name it ("" when the message says it)
    std::string control;   // the control of the window that takes the focus, "" for none
    std::string message;   // the text of the message box, or what is wrong when the window words it
};

// Where a fault sends the user, as views of texts that outlive the call; the fault keeps copies.
struct FaultText {
    constexpr FaultText(std::string_view in = {}, std::string_view msg = {}, std::string_view ctl = {})
        : input(in), message(msg), control(ctl) {}
    std::string_view input;
    std::string_view message;
    std::string_view control;
};

inline Fault makeFault(FaultCause cause, std::string_view quantity, const FaultText& text = {}) {
    return Fault{cause, std::string(quantity), std::string(text.input), std::string(text.control),
                 std::string(text.message)};
}

// The refusal of the checks below, kept out of line: the checks themselves stay small enough
// to be inlined into every formula.
[[gnu::cold, gnu::noinline]] inline std::optional<Fault> refusal(FaultCause cause, std::string_view quantity,
                                                                   const FaultText& text) {
    return makeFault(cause, quantity, text);
}

// x into dst when it is finite and within single precision; otherwise dst keeps its value and
// the fault OutOfRange of quantity.
[[nodiscard]] inline std::optional<Fault> store(Single& dst, double x, std::string_view quantity,
                                                const FaultText& text = {}) {
    if (!fitsSingle(x)) [[unlikely]]
        return refusal(FaultCause::OutOfRange, quantity, text);
    dst = x;
    return std::nullopt;
}

// The same for a value kept in double: refused only when it is not finite.
[[nodiscard]] inline std::optional<Fault> store(double& dst, double x, std::string_view quantity,
                                                const FaultText& text = {}) {
    if (!std::isfinite(x)) [[unlikely]]
        return refusal(FaultCause::OutOfRange, quantity, text);
    dst = x;
    return std::nullopt;
}

// For a chain of checks into one fault: `if (refused(f, store(...)) || refused(f, store(...)))`.
// The result moves into f only when it holds a fault, so that the common case, no fault, costs
// a test of the flag, where assigning the optional would call its out-of-line assignment.
inline bool refused(std::optional<Fault>& f, std::optional<Fault>&& result) {
    if (!result) [[likely]]
        return false;
    f = std::move(result);
    return true;
}

// The fault of the given cause when the divisor of quantity is 0.
[[nodiscard]] inline std::optional<Fault> checkDivisor(double divisor, FaultCause cause, std::string_view quantity,
                                                       const FaultText& text = {}) {
    if (divisor == 0.0) [[unlikely]]
        return refusal(cause, quantity, text);
    return std::nullopt;
}

}  // namespace didu
