#include "pages/text_grounds.h"

#include <algorithm>
#include <cstddef>

#include "pages/metrics.h"

namespace didu::pages {

PageBox inkedBox(double x, double y, std::string_view text, double points) {
    // The blanks before and after the text print nothing: the box spans what lies between.
    constexpr std::string_view kBlanks[] = {" ", "　"};
    std::string_view inked = text;
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view b : kBlanks) {
            if (inked.starts_with(b)) inked.remove_prefix(b.size()), trimmed = true;
            if (inked.ends_with(b)) inked.remove_suffix(b.size()), trimmed = true;
        }
    }
    const double w = textWidth(inked, points);
    if (!(w > 0)) return {x, y, x, y};
    const double left = x + textWidth(text.substr(0, static_cast<std::size_t>(inked.data() - text.data())), points);
    return {left, y, left + w, y + lineHeight(points)};
}

namespace {

bool meets(const PageBox& a, const PageBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The ground cut back so that it no longer meets `away`, by the one side that leaves the most.
PageBox giveWay(const PageBox& g, const PageBox& away) {
    if (!meets(g, away)) return g;
    PageBox cuts[] = {g, g, g, g};
    cuts[0].bottom = away.top;
    cuts[1].top = away.bottom;
    cuts[2].right = away.left;
    cuts[3].left = away.right;
    auto area = [](const PageBox& b) {
        return std::max(0.0, b.right - b.left) * std::max(0.0, b.bottom - b.top);
    };
    PageBox best = cuts[0];
    for (const PageBox& c : cuts)
        if (area(c) > area(best)) best = c;
    return best;
}

}  // namespace

std::vector<PageBox> groundsOf(std::span<const FigureText> texts) {
    std::vector<PageBox> grounds;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        PageBox g = texts[i].box;
        if (!(g.right > g.left)) {
            grounds.push_back(g);
            continue;
        }
        for (std::size_t j = 0; j < texts.size(); ++j)
            if (j != i && texts[j].box.right > texts[j].box.left) g = giveWay(g, texts[j].box);
        for (const Segment& s : texts[i].own) {
            constexpr double c = kOwnLineClearance;
            g = giveWay(g, {std::min(s.x1, s.x2) - c, std::min(s.y1, s.y2) - c, std::max(s.x1, s.x2) + c,
                            std::max(s.y1, s.y2) + c});
        }
        grounds.push_back(g);
    }
    return grounds;
}

}  // namespace didu::pages
