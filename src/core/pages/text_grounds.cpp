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

// The box a line keeps a ground from: the part of the segment within reach of the ground
// (within it widened by the clearance), boxed and widened by the clearance. Nothing when the
// line passes out of reach.
std::optional<PageBox> reachOf(const Segment& s, const PageBox& ground, double clearance) {
    const std::optional<Segment> part = clipped(s, widened(ground, clearance));
    if (!part) return std::nullopt;
    return widened({std::min(part->x1, part->x2), std::min(part->y1, part->y2), std::max(part->x1, part->x2),
                    std::max(part->y1, part->y2)},
                   clearance);
}

}  // namespace

SegmentSpan spanWithin(const Segment& s, const PageBox& box) {
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.x1 - box.left, box.right - s.x1, s.y1 - box.top, box.bottom - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return {1, 0};
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    return {t0, t1};
}

std::optional<Segment> clipped(const Segment& s, const PageBox& box) {
    // A segment wholly beside the box misses it.
    if (std::max(s.x1, s.x2) < box.left || std::min(s.x1, s.x2) > box.right || std::max(s.y1, s.y2) < box.top ||
        std::min(s.y1, s.y2) > box.bottom)
        return std::nullopt;
    const auto [t0, t1] = spanWithin(s, box);
    if (t1 < t0) return std::nullopt;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const Segment part{s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
    // A segment that only touches an edge or a corner of the box (no length inside and both
    // coordinates on the edge) does not pass through it.
    const bool onEdge = (part.x1 == part.x2 && (part.x1 == box.left || part.x1 == box.right)) ||
                        (part.y1 == part.y2 && (part.y1 == box.top || part.y1 == box.bottom));
    if (onEdge) return std::nullopt;
    return part;
}

std::vector<PageBox> groundsOf(std::span<const FigureText> texts, std::span<const Segment> wall) {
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
        for (const Segment& s : wall) {
            if (!(g.right > g.left && g.bottom > g.top)) break;
            if (const std::optional<PageBox> away = reachOf(s, g, kWallLineClearance)) g = giveWay(g, *away);
        }
        grounds.push_back(g);
    }
    return grounds;
}

}  // namespace didu::pages
