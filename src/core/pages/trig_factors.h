#pragma once
// The factors a formula block prints beside its symbols: sines and cosines of angles in
// degrees (converted as angle × 3.14159 / 180, sums and absolute values formed before the
// conversion), the report rounding and plain quotients, all in double. Each factor is checked:
// the first one that has no finite value (an angle or an operand that is not a finite
// number) is kept as the block's fault, and the block ends before it prints the line that
// needs it, so that no "inf" or "nan" reaches the page. The fault says so in its message.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "calc/fault.h"
#include "model/numbers.h"

namespace didu::pages {

class TrigFactors {
public:
    double sinDeg(double deg, std::string_view name) { return checked(angle(deg, name) ? std::sin(degToRad(deg)) : 0.0, name); }
    double cosDeg(double deg, std::string_view name) { return checked(angle(deg, name) ? std::cos(degToRad(deg)) : 0.0, name); }
    // cos²(a): the cosine raised to the power 2.
    double cos2Deg(double deg, std::string_view name) {
        return checked(angle(deg, name) ? std::pow(std::cos(degToRad(deg)), 2) : 0.0, name);
    }
    // floor(v·10000 + 0.5) / 10000.
    double round4(double v, std::string_view name) { return checked(std::isfinite(v) ? didu::round4(v) : v, name); }
    // Any other value formed for printing (a difference, a quotient by a constant).
    double value(double v, std::string_view name) { return checked(v, name); }

    // The first factor that could not be formed, or nothing.
    const std::optional<Fault>& fault() const { return fault_; }

private:
    bool angle(double deg, std::string_view name) {
        if (std::isfinite(deg)) return true;
        record(name);
        return false;
    }
    double checked(double v, std::string_view name) {
        if (std::isfinite(v)) return v;
        record(name);
        return 0.0;
    }
    void record(std::string_view name) {
        if (!fault_) fault_ = makeFault(FaultCause::OutOfRange, name, FaultText{"", kMessage});
    }
    static constexpr std::string_view kMessage = "計算できない値があるため、このページを最後まで表示できません。";
    std::optional<Fault> fault_;
};

}  // namespace didu::pages
