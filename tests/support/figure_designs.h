#pragma once
// The designs the figures-on-sheet checks draw, made from a project file's lines: the lines of a
// file and their writing back, the seeded draw, and the two kinds of design (random and
// crowding), each changing lines of normal_typed (the index, from 0, of each line changed: 10 β,
// 11 φ, 29 fill height, 30 embedment, 32 to 34 slab thicknesses at the stem, heel end and toe
// end, 35 and 36 stem top and root, 37 heel, 38 toe, 39 front batter, 40 fence height, 41 and 42
// haunch, 43 and 44 back and front surcharges, 71 the fence box). No test framework: the report
// benchmark draws the same designs.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace didu::testing {

// The lines of a project file (CR LF); the numeric lines changed here are ASCII, so the
// code-page-932 bytes of the rest pass through untouched.
inline std::vector<std::string> linesOf(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<std::string> out;
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = all.find("\r\n", start);
        out.push_back(all.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return out;
}

// The 179 lines of a design written as a project file (CR LF); false where it cannot be written.
inline bool writeLines(const std::filesystem::path& p, const std::vector<std::string>& lines) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < 179; ++i) f << lines[i] << "\r\n";
    return static_cast<bool>(f);
}

// A linear congruential step, then one of n values lo, lo + step, ... as text.
struct Draw {
    std::uint32_t seed;
    std::string operator()(double lo, double step, int n) {
        seed = seed * 1664525u + 1013904223u;
        const double v = lo + step * static_cast<double>((seed >> 8) % static_cast<std::uint32_t>(n));
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v);
        return std::string(buf);
    }
};

// β, the fill height, the embedment, the slab thicknesses, the stem's two thicknesses, the heel,
// the toe and both surcharges, each on a grid of its own.
inline void randomDesign(std::vector<std::string>& lines, Draw& pick) {
    const std::string slab = pick(0.3, 0.05, 8);
    lines[10] = pick(0, 5, 7);           // β
    lines[29] = pick(1.0, 0.5, 10);      // fill height
    lines[30] = pick(0.3, 0.1, 8);       // embedment
    lines[32] = slab;                    // slab at the stem
    lines[33] = pick(0.3, 0.05, 5);      // heel end
    lines[34] = pick(0.3, 0.05, 5);      // toe end
    lines[35] = pick(0.15, 0.05, 4);     // stem top
    lines[36] = pick(0.3, 0.05, 6);      // stem root
    lines[37] = pick(0.0, 0.4, 8);       // heel
    lines[38] = pick(0.0, 0.3, 7);       // toe
    lines[43] = pick(0, 5, 3);           // back surcharge
    lines[44] = pick(0, 5, 3);           // front surcharge
}

// Designs that crowd the figures' texts: thin layers of soil over the toe under a front
// surcharge, steep fills with a fence and a back surcharge, haunches, front batters with short
// heels, thin stems with both surcharges.
inline void crowdingDesign(std::vector<std::string>& lines, Draw& pick) {
    const std::string kind = pick(0, 1, 5);
    lines[10] = pick(0, 5, 8);            // β up to 35°
    lines[11] = "40";                     // φ
    lines[29] = pick(1.0, 0.5, 8);        // fill height
    lines[33] = pick(0.3, 0.05, 5);       // heel end
    lines[35] = pick(0.15, 0.05, 3);      // stem top
    lines[36] = pick(0.2, 0.05, 5);       // stem root
    lines[37] = pick(0.2, 0.3, 8);        // heel
    lines[38] = pick(0.3, 0.3, 6);        // toe
    lines[43] = pick(0, 5, 5);            // back surcharge
    if (kind == "0") {
        // A thin layer of soil over the toe under a front surcharge.
        const std::string slab = pick(0.3, 0.05, 5);
        lines[32] = slab;
        lines[34] = slab;
        lines[30] = pick(std::stod(slab) + 0.05, 0.01, 6);
        lines[44] = pick(10, 10, 3);
    } else if (kind == "1") {
        // A fence over a steep fill.
        lines[71] = " 1 ";
        lines[40] = pick(0.5, 0.5, 3);
        lines[43] = pick(5, 5, 3);
    } else if (kind == "2") {
        // A haunch.
        const std::string h = pick(0.1, 0.1, 4);
        lines[41] = h;
        lines[42] = h;
    } else if (kind == "3") {
        // A front batter and a short heel.
        lines[39] = pick(0.05, 0.05, 4);
        lines[37] = pick(0.2, 0.1, 4);
    } else {
        // A thin stem, both surcharges.
        lines[35] = "0.15";
        lines[36] = pick(0.15, 0.05, 3);
        lines[44] = pick(5, 5, 3);
    }
}

}  // namespace didu::testing
