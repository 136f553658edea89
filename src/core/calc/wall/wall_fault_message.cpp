#include "calc/wall/wall_fault_message.h"

#include <utility>

namespace didu {

namespace {

// The controls named in a fault replaced by the names the user reads beside the boxes.
std::string describeInputs(std::string inputs) {
    static const std::pair<const char*, const char*> names[] = {
        {"Form4.Text10", "たて壁天端厚"}, {"Form4.Text11", "たて壁下端厚"}, {"Form4.Text12", "かかと長さ"},
        {"Form4.Text13", "つま先長さ"},   {"Form4.Text14", "たて壁前面勾配"}, {"Form4.Text15", "フェンスの高さ"},
        {"Form4.Text16", "ハンチ幅"},     {"Form4.Text17", "ハンチ高"},     {"Form4.Text18", "背面上載荷重"},
        {"Form4.Text19", "前面上載荷重"}, {"Form4.Text3", "見え高"},        {"Form4.Text4", "根入れ"},
        {"Form4.Text5", "立ち上がり高"},  {"Form4.Text6", "底版厚"},        {"Form4.Text7", "かかと先端厚"},
        {"Form4.Text9", "つま先先端厚"},  {"Form19.txt1", "突起の高さ"},    {"Form19.txt2", "突起の位置"},
        {"Form19.txt3", "突起の巾"},      {"Form26.txt1", "突起の高さ"},    {"Form26.txt2", "突起の位置"},
        {"Form26.txt3", "突起の巾"},      {"Form3 β", "地平面と水平面とのなす角度"},
    };
    // Two-digit names first, so that "Form4.Text1" never eats the start of "Form4.Text12".
    for (const auto& [control, name] : names) {
        const std::string c = control;
        for (std::size_t at = inputs.find(c); at != std::string::npos; at = inputs.find(c, at)) {
            inputs.replace(at, c.size(), name);
            at += std::string(name).size();
        }
    }
    for (std::size_t at = inputs.find(", "); at != std::string::npos; at = inputs.find(", ", at))
        inputs.replace(at, 2, "、");
    return inputs;
}

}  // namespace

std::string inputCaption(const std::string& control) { return describeInputs(control); }

std::string wallFaultMessage(const Fault& fault) {
    // A refusal whose message names the box itself.
    if (fault.input.empty() && !fault.message.empty()) return fault.message;
    std::string text = fault.message.empty() ? std::string() : fault.message + "\n";
    return text + describeInputs(fault.input) + "を見直してください。";
}

}  // namespace didu
