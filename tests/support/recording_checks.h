#pragma once
// Checks of a recording (pages/recording_surface.h) by the metric model: whether a line that is
// still visible when its page is done runs through a printed text, whether a ground hides a
// text printed before it, whether a ground covers another text than its own, whether a ground
// hides a line of the wall and its loads (a recording that marks them: "Line (...)-(...) wall"),
// and whether two values of a figure stand closer than a blank.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "pages/geometry.h"
#include "pages/metrics.h"
#include "pages/outline.h"
#include "pages/text_grounds.h"

namespace didu::testing {

// The quoted items of a recorded Print line.
inline std::vector<std::string> recordedItems(const std::string& line) {
    std::vector<std::string> out;
    std::size_t q = line.find(") \"");
    if (q == std::string::npos) return out;
    q += 2;
    while (q < line.size() && line[q] == '"') {
        std::size_t e = line.find("\" \"", q + 1);
        if (e == std::string::npos) e = line.size() - 1;
        out.push_back(line.substr(q + 1, e - q - 1));
        q = e + 2;
    }
    return out;
}

namespace recording_checks {

// The part [t0, t1] of the segment a + t·(b - a), 0 <= t <= 1, that lies within the box;
// empty when t1 <= t0.
using Span = pages::SegmentSpan;
inline Span within(const pages::Segment& s, const pages::PageBox& box) { return pages::spanWithin(s, box); }

inline double distance(double x, double y, const pages::PageBox& b) {
    const double dx = std::max({b.left - x, 0.0, x - b.right});
    const double dy = std::max({b.top - y, 0.0, y - b.bottom});
    return std::hypot(dx, dy);
}

}  // namespace recording_checks

// The operations of one page of a recording that the checks judge, each with its place in the
// recording (`at`, its line number), so that a later ground can be told from an earlier one.
struct RecordedLine {
    std::size_t at;
    pages::Segment s;
    std::string text;  // the recorded line itself
    bool wall = false;  // marked as a line of the wall and its loads
    int figure = 0;     // the figure it is drawn in, or 0
};
struct RecordedGround {
    std::size_t at;
    pages::PageBox box;
};
struct RecordedText {
    std::size_t at;
    pages::PageBox box;  // by the metric model, less the blanks that begin and end it
    std::string text;
    double size = 11;
    int figure = 0;  // the figure it prints in (from 1 on its page, a recording that marks them), or 0
    std::vector<pages::Segment> own;  // its own lines (leader, underline), as marked ("Own ...")
};
// An area a figure names (an area number's), by its outline's corners ("Area ...").
struct RecordedArea {
    std::string name;
    std::vector<pages::Point> corners;
    int figure = 0;
};
struct RecordedPage {
    int number;
    std::vector<RecordedLine> lines;
    std::vector<RecordedGround> grounds;
    std::vector<RecordedText> texts;  // those that print something
    std::vector<RecordedArea> areas;
};

// The pages of a recording ("NewPage" and "Clear" end one), with the font size in force for
// each text.
inline std::vector<RecordedPage> recordedPages(const std::string& recording) {
    std::vector<RecordedPage> pages{{1, {}, {}, {}, {}}};
    double size = 11;
    int figures = 0, figure = 0;
    std::istringstream in(recording);
    std::size_t at = 0;
    for (std::string l; std::getline(in, l); ++at) {
        RecordedPage& page = pages.back();
        if (l.rfind("FontSize ", 0) == 0) {
            size = std::stod(l.substr(9));
        } else if (l == "NewPage" || l == "Clear") {
            pages.push_back({page.number + 1, {}, {}, {}, {}});
            figures = figure = 0;
        } else if (l == "Figure") {
            figure = ++figures;
        } else if (l == "EndFigure") {
            figure = 0;
        } else if (l.rfind("Line (", 0) == 0) {
            pages::Segment s{};
            std::sscanf(l.c_str(), "Line (%lf, %lf)-(%lf, %lf)", &s.x1, &s.y1, &s.x2, &s.y2);
            page.lines.push_back({at, s, l, l.ends_with(" wall"), figure});
        } else if (l.rfind("Own (", 0) == 0) {
            pages::Segment s{};
            std::sscanf(l.c_str(), "Own (%lf, %lf)-(%lf, %lf)", &s.x1, &s.y1, &s.x2, &s.y2);
            // The text just printed: a text that prints nothing owns nothing here.
            if (!page.texts.empty() && page.texts.back().at + 1 + page.texts.back().own.size() == at)
                page.texts.back().own.push_back(s);
        } else if (l.rfind("Area \"", 0) == 0) {
            const std::size_t q = l.find('"', 6);
            RecordedArea a{l.substr(6, q - 6), {}, figure};
            for (std::size_t o = l.find('(', q); o != std::string::npos; o = l.find('(', o + 1)) {
                pages::Point c{};
                std::sscanf(l.c_str() + o, "(%lf, %lf)", &c.x, &c.y);
                a.corners.push_back(c);
            }
            page.areas.push_back(std::move(a));
        } else if (l.rfind("Ground (", 0) == 0) {
            pages::PageBox b{};
            std::sscanf(l.c_str(), "Ground (%lf, %lf)-(%lf, %lf)", &b.left, &b.top, &b.right, &b.bottom);
            page.grounds.push_back({at, b});
        } else if (l.rfind("Print (", 0) == 0) {
            double x = 0, y = 0;
            std::sscanf(l.c_str(), "Print (%lf, %lf)", &x, &y);
            std::string text;
            for (const std::string& t : recordedItems(l)) text += t;
            const pages::PageBox b = pages::inkedBox(x, y, text, size);
            if (b.right > b.left) page.texts.push_back({at, b, text, size, figure, {}});
        }
    }
    return pages;
}

// What runs through a text, one entry a fault with its page number:
//   - a line that crosses the glyph band of a text (the inner 90 % of its box's width, the
//     middle 70 % of its line height; the box by the metric model, less its leading and
//     trailing blanks) over 20 twips or more of its length, where no ground drawn after the
//     line covers it. A line with an end within 40 twips of the text's box is the text's own
//     leader and is left out, unless ownLeaders: then it counts as any other line;
//   - a ground that meets the glyph band of a text printed before it, which it would hide.
inline std::vector<std::string> linesThroughTexts(const std::string& recording, bool ownLeaders = false) {
    using namespace recording_checks;
    std::vector<std::string> bad;
    for (const RecordedPage& p : recordedPages(recording)) {
        const std::string page = "page " + std::to_string(p.number);
        for (const RecordedText& t : p.texts) {
            const pages::PageBox band = pages::glyphBand(t.box);
            for (const RecordedLine& l : p.lines) {
                if (!ownLeaders && (distance(l.s.x1, l.s.y1, t.box) <= 40 || distance(l.s.x2, l.s.y2, t.box) <= 40))
                    continue;
                const Span in = within(l.s, band);
                if (!(in.t1 > in.t0)) continue;
                // The parts of the crossing that no later ground covers.
                std::vector<Span> covered;
                for (const RecordedGround& g : p.grounds) {
                    if (g.at < l.at) continue;
                    const Span c = within(l.s, g.box);
                    if (c.t1 > c.t0) covered.push_back(c);
                }
                std::sort(covered.begin(), covered.end(), [](const Span& x, const Span& y) { return x.t0 < y.t0; });
                double seen = 0, from = in.t0;
                for (const Span& c : covered) {
                    if (c.t0 > from) seen += std::min(c.t0, in.t1) - from;
                    from = std::max(from, c.t1);
                    if (from >= in.t1) break;
                }
                if (from < in.t1) seen += in.t1 - from;
                const double length = seen * std::hypot(l.s.x2 - l.s.x1, l.s.y2 - l.s.y1);
                if (length >= 20)
                    bad.push_back(page + ": \"" + t.text + "\" crossed over " + std::to_string(length) + " twips by " +
                                  l.text);
            }
            for (const RecordedGround& g : p.grounds) {
                if (g.at > t.at && g.box.left < band.right && band.left < g.box.right && g.box.top < band.bottom &&
                    band.top < g.box.bottom)
                    bad.push_back(page + ": \"" + t.text + "\" hidden by a later ground");
            }
        }
    }
    return bad;
}

// The grounds that cover another text, one entry a fault with its page number: a ground stands
// under the one text it belongs to, so it meets the box (by the metric model, less its blanks)
// of exactly one text of its page.
inline std::vector<std::string> groundsOnOtherTexts(const std::string& recording) {
    // The recording's numbers are single precision: an edge met within 0.01 twip is not crossed.
    auto meet = [](const pages::PageBox& a, const pages::PageBox& b) {
        constexpr double e = 0.01;
        return a.left < b.right - e && b.left < a.right - e && a.top < b.bottom - e && b.top < a.bottom - e;
    };
    std::vector<std::string> bad;
    for (const RecordedPage& p : recordedPages(recording)) {
        for (const RecordedGround& g : p.grounds) {
            std::string met;
            int n = 0;
            for (const RecordedText& t : p.texts)
                if (meet(g.box, t.box)) met += (n++ ? ", \"" : "\"") + t.text + "\"";
            if (n != 1)
                bad.push_back("page " + std::to_string(p.number) + ": a ground at (" + std::to_string(g.box.left) +
                              ", " + std::to_string(g.box.top) + ") meets " + std::to_string(n) + " texts " + met);
        }
    }
    return bad;
}

// The parts of a line of the wall and its loads that a ground drawn after it hides, one entry a
// line with its page number and the twips hidden (over 0.01, the recording's precision).
inline std::vector<std::string> hiddenWallLines(const std::string& recording) {
    using namespace recording_checks;
    std::vector<std::string> bad;
    for (const RecordedPage& p : recordedPages(recording)) {
        for (const RecordedLine& l : p.lines) {
            if (!l.wall) continue;
            std::vector<Span> covered;
            for (const RecordedGround& g : p.grounds) {
                if (g.at < l.at) continue;
                // A line along a ground's edge is not under it: the edges read within 0.01.
                const Span c = within(l.s, pages::widened(g.box, -0.01));
                if (c.t1 > c.t0) covered.push_back(c);
            }
            std::sort(covered.begin(), covered.end(), [](const Span& x, const Span& y) { return x.t0 < y.t0; });
            double hidden = 0, from = 0;
            for (const Span& c : covered) {
                if (c.t1 > from) hidden += c.t1 - std::max(from, c.t0);
                from = std::max(from, c.t1);
            }
            const double twips = hidden * std::hypot(l.s.x2 - l.s.x1, l.s.y2 - l.s.y1);
            if (twips > 0.01)
                bad.push_back("page " + std::to_string(p.number) + ": " + std::to_string(twips) + " twips hidden of " +
                              l.text);
        }
    }
    return bad;
}

// Whether the text is a value: digits, with the commas and the point of a number.
inline bool isValue(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789,.") == std::string::npos &&
           text.find_first_of("0123456789") != std::string::npos;
}

// Two values of one figure side by side (their boxes share more than 30 twips of their
// heights, as two texts of a line do) that stand closer across than a half-width blank of the
// smaller one's size, one entry a pair with its page number. Needs a recording that marks its
// figures.
inline std::vector<std::string> valuesTooClose(const std::string& recording) {
    std::vector<std::string> bad;
    for (const RecordedPage& p : recordedPages(recording)) {
        for (std::size_t i = 0; i < p.texts.size(); ++i) {
            const RecordedText& a = p.texts[i];
            if (!a.figure || !isValue(a.text)) continue;
            for (std::size_t j = 0; j < i; ++j) {
                const RecordedText& b = p.texts[j];
                if (b.figure != a.figure || !isValue(b.text)) continue;
                const double down = std::min(a.box.bottom, b.box.bottom) - std::max(a.box.top, b.box.top);
                if (down <= 30.01) continue;
                const double apart = std::max(a.box.left, b.box.left) - std::min(a.box.right, b.box.right);
                const double blank = pages::textWidth(" ", std::min(a.size, b.size));
                if (apart < blank - 0.01)
                    bad.push_back("page " + std::to_string(p.number) + ": \"" + b.text + "\" and \"" + a.text +
                                  "\" " + std::to_string(apart) + " twips apart");
            }
        }
    }
    return bad;
}

// The figures' texts of a recording that marks its figures, and those of them that a visible
// line crosses (linesThroughTexts with their own leaders counted): each text counted once.
struct CrossedTexts {
    std::size_t texts = 0;
    std::vector<std::string> crossed;
};
inline CrossedTexts crossedFigureTexts(const std::string& recording) {
    CrossedTexts c;
    std::vector<std::string> seen;
    for (const RecordedPage& p : recordedPages(recording))
        for (const RecordedText& t : p.texts)
            if (t.figure) ++c.texts;
    for (const std::string& f : linesThroughTexts(recording, true)) {
        if (f.find(" crossed over ") == std::string::npos) continue;
        const std::string key = f.substr(0, f.find(" crossed over "));
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        c.crossed.push_back(f);
    }
    return c;
}

// The five measures of a figure's texts reading as what they name, each over a recording that
// marks its figures, one entry a fault with its page number.
namespace recording_checks {

using pages::edgesOf;
using pages::inside;
using pages::lengthInside;
using pages::toSegment;
inline std::string pageOf(const RecordedPage& p) { return "page " + std::to_string(p.number); }
inline std::string quoted(const RecordedText& t) {
    return "\"" + t.text + "\" (" + std::to_string(t.box.left) + ", " + std::to_string(t.box.top) + ")";
}
// The front surcharge's caption and its value under it, 50 right and 150 below, as the label
// is printed: the one pair that may share part of its height.
inline bool captionOverValue(const RecordedText& a, const RecordedText& b) {
    const auto pair = [](const RecordedText& c, const RecordedText& v) {
        return c.text.rfind("上載荷重", 0) == 0 && c.text.find("kN/m2") == std::string::npos &&
               v.text.ends_with("kN/m2") && std::fabs(v.box.left - c.box.left - 50) < 0.5 &&
               std::fabs(v.box.top - c.box.top - 150) < 0.5;
    };
    return pair(a, b) || pair(b, a);
}

}  // namespace recording_checks

// Two texts of one figure that touch: side by side closer than a half-width blank of the
// smaller size where both are values, a quarter-width blank otherwise, or one over the other
// closer than a tenth of the larger size's line height (two boxes by the metric model touch
// where they overlap once one is widened by those gaps; the front surcharge's caption over its
// value excepted).
inline std::vector<std::string> touchingTexts(const std::string& recording) {
    using namespace recording_checks;
    std::vector<std::string> bad;
    for (const RecordedPage& p : recordedPages(recording))
        for (std::size_t i = 0; i < p.texts.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) {
                const RecordedText &a = p.texts[j], &b = p.texts[i];
                if (!a.figure || a.figure != b.figure || captionOverValue(a, b)) continue;
                const double small = std::min(a.size, b.size);
                const double across = (isValue(a.text) && isValue(b.text) ? 0.5 : 0.25) * 20.0 * small;
                const double down = pages::lineHeight(std::max(a.size, b.size)) / 10.0;
                constexpr double e = 0.01;
                if (a.box.left < b.box.right + across - e && b.box.left < a.box.right + across - e &&
                    a.box.top < b.box.bottom + down - e && b.box.top < a.box.bottom + down - e)
                    bad.push_back(pageOf(p) + ": " + quoted(b) + " touches " + quoted(a));
            }
    return bad;
}

// The area numbers of a figure (texts named as one of its areas) that stand off their area
// with no leader: the middle of the number's box lies outside the area's outline. A fill area
// ("⑤", "⑥") whose outline has no width, or holds less than half the number's box, has its
// number by it: within 600 twips of its outline.
inline std::vector<std::string> areaNumbersOffTheirArea(const std::string& recording) {
    using namespace recording_checks;
    std::vector<std::string> bad;
    for (const RecordedPage& p : recordedPages(recording))
        for (const RecordedText& t : p.texts)
            for (const RecordedArea& a : p.areas) {
                if (a.figure != t.figure || a.name != t.text || !t.own.empty()) continue;
                const double box = (t.box.right - t.box.left) * (t.box.bottom - t.box.top);
                if ((a.name == "⑤" || a.name == "⑥") && pages::polygonArea(a.corners) < 0.5 * box) {
                    if (std::none_of(a.corners.begin(), a.corners.end(),
                                     [&](pages::Point c) { return distance(c.x, c.y, t.box) <= 600.0; }))
                        bad.push_back(pageOf(p) + ": " + quoted(t) + " far from its area without width");
                } else if (!inside(a.corners, {(t.box.left + t.box.right) / 2.0, (t.box.top + t.box.bottom) / 2.0})) {
                    bad.push_back(pageOf(p) + ": " + quoted(t) + " off its area, with no leader");
                }
            }
    return bad;
}

// The area numbers whose glyphs (the inner 90 % of the box's width, the middle 70 % of its
// height) meet another area of their figure: they would read as naming it ("④" in the corner
// of "⑤" around the haunch excepted).
inline std::vector<std::string> areaNumbersOnOtherAreas(const std::string& recording) {
    using namespace recording_checks;
    std::vector<std::string> bad;
    for (const RecordedPage& p : recordedPages(recording))
        for (const RecordedText& t : p.texts) {
            const bool named = std::any_of(p.areas.begin(), p.areas.end(), [&](const RecordedArea& a) {
                return a.figure == t.figure && a.name == t.text;
            });
            if (!named) continue;
            for (const RecordedArea& a : p.areas)
                if (a.figure == t.figure && a.name != t.text && !(t.text == "④" && a.name == "⑤") &&
                    pages::meets(pages::glyphBand(t.box), a.corners))
                    bad.push_back(pageOf(p) + ": " + quoted(t) + " on \"" + a.name + "\"");
        }
    return bad;
}

// The load labels that read as another load's: the back surcharge's label ("上載荷重 " with its
// value and unit as one text, in a figure with the stem "①") wholly left of the stem's front
// face at its top (the first corner of "①"'s outline), over the front ground; a fence label
// ("フェンス荷重 1kN/m") whose arrow (a level line of the wall and its loads under it, across
// part of its width) is not within 250 twips below it, nor reached by a leg of its own.
inline std::vector<std::string> loadLabelsAstray(const std::string& recording) {
    using namespace recording_checks;
    std::vector<std::string> bad;
    for (const RecordedPage& p : recordedPages(recording))
        for (const RecordedText& t : p.texts) {
            if (t.figure == 0) continue;
            if (t.text.rfind("上載荷重 ", 0) == 0 && t.text.ends_with("kN/m2"))
                for (const RecordedArea& a : p.areas)
                    if (a.figure == t.figure && a.name == "①" && !a.corners.empty() && t.box.right <= a.corners[0].x)
                        bad.push_back(pageOf(p) + ": " + quoted(t) + " left of the stem's front face");
            if (t.text == "フェンス荷重 1kN/m") {
                const bool arrow = std::any_of(p.lines.begin(), p.lines.end(), [&](const RecordedLine& l) {
                    return l.figure == t.figure && l.wall && l.s.y1 == l.s.y2 && l.s.y1 >= t.box.bottom - 1.0 &&
                           l.s.y1 <= t.box.bottom + 250.0 && std::max(l.s.x1, l.s.x2) > t.box.left &&
                           std::min(l.s.x1, l.s.x2) < t.box.right;
                });
                const bool leg = std::any_of(t.own.begin(), t.own.end(), [&](const pages::Segment& o) {
                    return std::any_of(p.lines.begin(), p.lines.end(), [&](const RecordedLine& l) {
                        return l.figure == t.figure && l.wall && l.s.y1 == l.s.y2 &&
                               std::min(std::hypot(o.x1 - l.s.x1, o.y1 - l.s.y1), std::hypot(o.x1 - l.s.x2, o.y1 - l.s.y2)) < 1.0;
                    });
                });
                if (!arrow && !leg) bad.push_back(pageOf(p) + ": " + quoted(t) + " away from its arrow");
            }
        }
    return bad;
}

// The figures whose crowded room eased its rules for some texts, one entry a figure with its
// page and its counts by round ("Eased FARTHER MARKS ANYWAY ANYWHERE OWN").
inline std::vector<std::string> easedFigures(const std::string& recording) {
    std::vector<std::string> found;
    int page = 1;
    std::istringstream in(recording);
    for (std::string l; std::getline(in, l);) {
        if (l == "NewPage" || l == "Clear") ++page;
        if (l.rfind("Eased ", 0) == 0) found.push_back("page " + std::to_string(page) + ": " + l);
    }
    return found;
}

// The scaled figures of a recording that marks them ("Scale OWN DRAWN") drawn below four
// fifths of the size their own rule gives them (OWN / DRAWN under 0.8), and how many figures
// say their scale.
struct FigureScales {
    std::size_t figures = 0;
    std::vector<std::string> small;
};
inline FigureScales figureScales(const std::string& recording) {
    FigureScales f;
    int page = 1;
    std::istringstream in(recording);
    for (std::string l; std::getline(in, l);) {
        if (l == "NewPage" || l == "Clear") ++page;
        if (l.rfind("Scale ", 0) != 0) continue;
        double own = 0, drawn = 0;
        std::sscanf(l.c_str(), "Scale %lf %lf", &own, &drawn);
        ++f.figures;
        if (!(own / drawn >= 0.8 - 1e-6))
            f.small.push_back("page " + std::to_string(page) + ": drawn at " + std::to_string(own / drawn) + " of its size");
    }
    return f;
}

// The leaders of the area numbers that lead astray: a leader whose far end lies outside its
// own area, that runs through another area (over more than a twip; the haunch's leader through
// the fill around it excepted), or that crosses a line of the wall's outline (an edge of the
// stem, slabs or haunch, ①–④) other than where it crosses its own area's outline. (A
// dimension, extension or hatching line crossed is untidy but names nothing else: the figure
// avoids it where it can. A load's line crossed, a surcharge block's outline, the slope or the
// ground, is what a crowded figure's number may do last: leadersAcrossLoads counts them.)
inline std::vector<std::string> leadersAstray(const std::string& recording, bool acrossLoads = false) {
    using namespace recording_checks;
    std::vector<std::string> bad, loads;
    for (const RecordedPage& p : recordedPages(recording))
        for (const RecordedText& t : p.texts) {
            const RecordedArea* own = nullptr;
            for (const RecordedArea& a : p.areas)
                if (a.figure == t.figure && a.name == t.text) own = &a;
            if (!own || t.own.empty()) continue;
            const auto fault = [&](const std::string& why) { bad.push_back(pageOf(p) + ": " + quoted(t) + " " + why); };
            // The far end: the end of its lines farthest from the number.
            pages::Point end{};
            double far = -1;
            for (const pages::Segment& s : t.own)
                for (const pages::Point e : {pages::Point{s.x1, s.y1}, pages::Point{s.x2, s.y2}})
                    if (const double d = distance(e.x, e.y, t.box); d > far) far = d, end = e;
            if (!inside(own->corners, end)) fault("leads to outside its area");
            std::vector<pages::Segment> concrete;
            for (const RecordedArea& a : p.areas) {
                if (a.figure == t.figure && (a.name == "①" || a.name == "②" || a.name == "③" || a.name == "④"))
                    for (const pages::Segment& e : edgesOf(a.corners)) concrete.push_back(e);
                if (&a == own || a.figure != t.figure || (t.text == "④" && a.name == "⑤")) continue;
                for (const pages::Segment& s : t.own)
                    if (lengthInside(s, a.corners) > 1.0) fault("leads through \"" + a.name + "\"");
            }
            const std::vector<pages::Segment> outline = edgesOf(own->corners);
            const auto near = [](const std::vector<pages::Segment>& edges, pages::Point c) {
                return std::any_of(edges.begin(), edges.end(), [&](const pages::Segment& e) { return toSegment(c, e) <= 1.0; });
            };
            for (const pages::Segment& s : t.own)
                for (const RecordedLine& l : p.lines) {
                    if (l.figure != t.figure || !l.wall) continue;
                    // The leader itself, as drawn.
                    if (std::hypot(l.s.x1 - s.x1, l.s.y1 - s.y1) < 0.5 && std::hypot(l.s.x2 - s.x2, l.s.y2 - s.y2) < 0.5)
                        continue;
                    const std::optional<pages::Point> c = pages::crossing(s, l.s);
                    if (!c || near(outline, *c)) continue;
                    if (near(concrete, *c))
                        fault("crosses " + l.text);
                    else
                        loads.push_back(pageOf(p) + ": " + quoted(t) + " crosses " + l.text);
                }
        }
    return acrossLoads ? loads : bad;
}
// The leaders of the area numbers that cross a load's line (a surcharge block's outline or its
// far end, the slope, the ground) other than on their own area's outline.
inline std::vector<std::string> leadersAcrossLoads(const std::string& recording) { return leadersAstray(recording, true); }

// A text's own lines (leader, leg, underline) that come within 15 twips of another text of its
// figure (kOwnLineClearance): the line passes through the other text's box widened by 15.
inline std::vector<std::string> ownLinesOnTexts(const std::string& recording) {
    using namespace recording_checks;
    std::vector<std::string> bad;
    for (const RecordedPage& p : recordedPages(recording))
        for (const RecordedText& t : p.texts)
            for (const pages::Segment& s : t.own)
                for (const RecordedText& u : p.texts) {
                    if (&u == &t || u.figure != t.figure) continue;
                    const Span in = within(s, pages::widened(u.box, pages::kOwnLineClearance - 0.01));
                    if (in.t1 - in.t0 > 1e-9)
                        bad.push_back(pageOf(p) + ": a line of " + quoted(t) + " by " + quoted(u));
                }
    return bad;
}

// The texts of a figure that a line of the wall and its loads runs through: across the glyph
// band (the inner 90 % of the box's width, the middle 70 % of its height) over 20 twips or more.
inline std::vector<std::string> textsStruck(const std::string& recording) {
    using namespace recording_checks;
    std::vector<std::string> bad;
    for (const RecordedPage& p : recordedPages(recording))
        for (const RecordedText& t : p.texts) {
            if (!t.figure) continue;
            const pages::PageBox band = pages::glyphBand(t.box);
            for (const RecordedLine& l : p.lines) {
                if (!l.wall || l.figure != t.figure) continue;
                const Span in = within(l.s, band);
                const double length = std::max(0.0, in.t1 - in.t0) * std::hypot(l.s.x2 - l.s.x1, l.s.y2 - l.s.y1);
                if (length >= 20) bad.push_back(pageOf(p) + ": " + quoted(t) + " struck by " + l.text);
            }
        }
    return bad;
}

}  // namespace didu::testing
