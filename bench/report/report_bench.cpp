// The processor time of printing the whole report of many designs (its own program; it links
// the core only, as didu_rcy does):
//
//   didu_report_bench make [--random N] [--crowding N] [--seed S] [--fixtures DIR] DIR
//       writes the designs into DIR as project files: every fixture of tests/data/rcy/in, then
//       N designs drawn at random (default 150, random_000.rcy ...) and N that crowd the
//       figures' texts (default 60, crowding_000.rcy ...), made from normal_typed.rcy by the
//       same draws as the figures-on-sheet tests (RandomDesigns, CrowdingDesigns). The draws
//       start from the tests' seeds (12345 and 777); --seed S starts both from S.
//   didu_report_bench time [--runs N] FILE...
//       opens each file on a fresh headless program (not timed), chooses everything with the
//       drawing ("5+"), prints every page once to warm, then N times (default 3) to a
//       recording; prints "name<TAB>cpu_ms", the fewest milliseconds of processor time of the
//       process (CLOCK_PROCESS_CPUTIME_ID) of one print. A file the program does not print (it
//       refuses the print, or the print stops at a fault) is passed over, said on stderr. Last
//       a summary line: the designs, the sum in seconds, the median and the slowest in
//       milliseconds (with its name), the share of designs over 240 ms.
//
// bench/report_vs.sh runs two builds of it over the same designs.
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "figure_designs.h"
#include "pages/print_cursor.h"
#include "pages/recording_surface.h"
#include "rcy_report.h"
#include "report/output/report_commands.h"

namespace {

namespace fs = std::filesystem;
using namespace didu;

// ---------------------------------------------------------------- make

using testing::Draw;
using testing::linesOf;
using testing::writeLines;
using testing::crowdingDesign;
using testing::randomDesign;

std::string numbered(const char* prefix, int i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s_%03d.rcy", prefix, i);
    return buf;
}

int make(const fs::path& dir, const fs::path& fixtures, int randomCount, int crowdingCount,
         std::optional<std::uint32_t> seed) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        std::cerr << "didu_report_bench: cannot make " << dir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    std::vector<fs::path> copies;
    for (const fs::directory_entry& e : fs::directory_iterator(fixtures, ec))
        if (e.path().extension() == ".rcy") copies.push_back(e.path());
    std::sort(copies.begin(), copies.end());
    for (const fs::path& p : copies) {
        if (!fs::copy_file(p, dir / p.filename(), fs::copy_options::overwrite_existing, ec)) {
            std::cerr << "didu_report_bench: cannot copy " << p.string() << ": " << ec.message() << "\n";
            return 1;
        }
    }
    const std::vector<std::string> base = linesOf(fixtures / "normal_typed.rcy");
    if (base.size() < 179) {
        std::cerr << "didu_report_bench: " << (fixtures / "normal_typed.rcy").string()
                  << " does not hold the 179 lines of a project file\n";
        return 1;
    }
    struct Run {
        const char* prefix;
        int count;
        std::uint32_t seed;
        void (*design)(std::vector<std::string>&, Draw&);
    };
    const Run runs[] = {{"random", randomCount, seed.value_or(12345u), randomDesign},
                        {"crowding", crowdingCount, seed.value_or(777u), crowdingDesign}};
    int written = 0;
    for (const Run& run : runs) {
        Draw pick{run.seed};
        for (int i = 0; i < run.count; ++i) {
            std::vector<std::string> lines = base;
            run.design(lines, pick);
            if (!writeLines(dir / numbered(run.prefix, i), lines)) {
                std::cerr << "didu_report_bench: cannot write " << (dir / numbered(run.prefix, i)).string() << "\n";
                return 1;
            }
            ++written;
        }
    }
    std::cout << "didu_report_bench: " << copies.size() << " fixtures and " << written << " drawn designs in "
              << dir.string() << "\n";
    return 0;
}

// ---------------------------------------------------------------- time

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One print of every page chosen to a recording; the processor time in ms, or nothing with
// the fault on stderr.
std::optional<double> printOnce(App& app, const std::string& name) {
    const double t0 = cpuMs();
    std::optional<Fault> fault;
    {
        RecordingSurface rec;
        PrintCursor out(rec, 11.0);
        out.setFontSize(11);
        Desktop::EventScope scope(app.desktop());
        fault = printPages(app, out);
    }
    const double ms = cpuMs() - t0;
    if (fault) {
        std::cerr << "didu_report_bench: " << name << " passed over: the print stopped at a fault: " << fault->message
                  << "\n";
        return std::nullopt;
    }
    return ms;
}

int timeFiles(const std::vector<std::string>& files, int runs) {
    struct Timed {
        std::string name;
        double ms;
    };
    std::vector<Timed> timed;
    int passed = 0;
    for (const std::string& file : files) {
        const std::string name = fs::path(file).filename().string();
        int code = 0;
        bool printed = false;
        double best = 0;
        if (std::unique_ptr<App> app = rcy::openForPrint(file, "5+", code)) {
            printed = printOnce(*app, name).has_value();
            for (int i = 0; printed && i < runs; ++i) {
                const std::optional<double> ms = printOnce(*app, name);
                printed = ms.has_value();
                if (printed) best = i == 0 ? *ms : std::min(best, *ms);
            }
        } else {
            std::cerr << "didu_report_bench: " << name << " passed over: not printed\n";
        }
        if (!printed) {
            ++passed;
            continue;
        }
        timed.push_back({name, best});
        std::printf("%s\t%.3f\n", name.c_str(), best);
        std::fflush(stdout);
    }
    if (timed.empty()) {
        std::printf("summary: no design printed (%d passed over)\n", passed);
        return 1;
    }
    std::vector<double> ms;
    double sum = 0;
    int over = 0;
    const Timed* slowest = &timed.front();
    for (const Timed& t : timed) {
        ms.push_back(t.ms);
        sum += t.ms;
        if (t.ms > 240.0) ++over;
        if (t.ms > slowest->ms) slowest = &t;
    }
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    std::printf("summary: designs %zu, sum %.2f s, median %.1f ms, slowest %.1f ms (%s), over 240 ms %.1f %% (%d), "
                "passed over %d\n",
                n, sum / 1e3, median, slowest->ms, slowest->name.c_str(), 100.0 * over / static_cast<double>(n), over,
                passed);
    return 0;
}

int usage() {
    std::cerr << "usage: didu_report_bench make [--random N] [--crowding N] [--seed S] [--fixtures DIR] DIR\n"
                 "       didu_report_bench time [--runs N] FILE...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    auto flag = [&](std::size_t& i, long& value) {
        if (i + 1 >= args.size()) return false;
        char* end = nullptr;
        value = std::strtol(args[i + 1].c_str(), &end, 10);
        if (end == args[i + 1].c_str() || *end != '\0' || value < 0) return false;
        ++i;
        return true;
    };
    if (command == "make") {
        long randomCount = 150, crowdingCount = 60, seed = -1;
        fs::path fixtures = DIDU_REPORT_BENCH_FIXTURES;
        std::string dir;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (a == "--random") {
                if (!flag(i, randomCount)) return usage();
            } else if (a == "--crowding") {
                if (!flag(i, crowdingCount)) return usage();
            } else if (a == "--seed") {
                if (!flag(i, seed)) return usage();
            } else if (a == "--fixtures" && i + 1 < args.size()) {
                fixtures = args[++i];
            } else if (dir.empty() && a.rfind("--", 0) != 0) {
                dir = a;
            } else {
                return usage();
            }
        }
        if (dir.empty()) return usage();
        return make(dir, fixtures, static_cast<int>(randomCount), static_cast<int>(crowdingCount),
                    seed < 0 ? std::nullopt : std::optional<std::uint32_t>(static_cast<std::uint32_t>(seed)));
    }
    if (command == "time") {
        long runs = 3;
        std::vector<std::string> files;
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--runs") {
                if (!flag(i, runs) || runs < 1) return usage();
            } else {
                files.push_back(args[i]);
            }
        }
        if (files.empty()) return usage();
        return timeFiles(files, static_cast<int>(runs));
    }
    return usage();
}
