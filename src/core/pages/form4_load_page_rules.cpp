/*
 * Guards the divisors of the load pages and clears a back-soil area that has no width. The public
 * checks pair a cause with a text and share one helper, which returns nothing for a usable divisor
 * and a fully worded fault otherwise. outOfRange tests nothing itself: its caller has already
 * found the value unusable.
 */
#include "pages/form4_load_page_rules.h"

#include "calc/wall/wall_fault_message.h"

namespace didu::pages {

namespace {

constexpr FaultText kStemZero{"Form4.Text3, Form4.Text4, Form4.Text6, Form4.Text5", "たて壁の高さが0です。"};
constexpr FaultText kWallZero{"Form4.Text3, Form4.Text4, Form4.Text5", "擁壁の高さと立ち上がり高の和が0です。"};
constexpr FaultText kFenceZero{"Form4.Text15, Form4.Text3, Form4.Text4, Form4.Text6, Form4.Text5",
                               "たて壁とフェンスの高さの和が0です。"};
constexpr FaultText kRange{"Form4 の寸法・上載荷重、設計条件", "計算値が単精度の範囲を超えます。"};

// The fault with its full text (what is wrong, then the inputs to change), as the page's
// message box shows it.
Fault worded(Fault f) {
    // The message is built from the fault's own contents, so cause and text must be set before.
    f.message = wallFaultMessage(f);
    return f;
}

std::optional<Fault> check(double divisor, FaultCause cause, const char* quantity, const FaultText& text) {
    if (auto f = checkDivisor(divisor, cause, quantity, text)) return worded(std::move(*f));
    return std::nullopt;
}

}  // namespace

void resetBackSoilArea(DesignVariables& v) {
    const Single backBatter = v.Tatekabe_BottomT - v.Tatekabe_TopT - v.Tatekabe_FrontBatter;
    // The tolerance absorbs single-precision residue of the subtraction; a negative batter counts
    // as none too.
    if (v.B_Kakato == 0.0 && backBatter < 0.00001) v.A_5 = 0.0;
}

std::optional<Fault> checkStemHeight(double divisor, const char* quantity) {
    return check(divisor, FaultCause::StemHeightZero, quantity, kStemZero);
}

std::optional<Fault> checkWallHeight(double divisor, const char* quantity) {
    return check(divisor, FaultCause::ZeroDivisor, quantity, kWallZero);
}

std::optional<Fault> checkStemWithFence(double divisor, const char* quantity) {
    return check(divisor, FaultCause::ZeroDivisor, quantity, kFenceZero);
}

Fault outOfRange(const char* quantity) { return worded(makeFault(FaultCause::OutOfRange, quantity, kRange)); }

}  // namespace didu::pages
