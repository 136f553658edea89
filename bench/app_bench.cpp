// The program's own work beside its floor, through the headless program:
//   BM_Recompute        one full recompute of an opened design (the design variables, the
//                       wall calculation with its panel labels, the seven locations with
//                       their stress checks and the labels they fill), beside
//   BM_WallCalculation  (wall_bench.cpp) the wall calculation alone;
//   BM_Open/<fixture>   Open of each project-file fixture, beside
//   BM_ReadDecode/<f>   reading and decoding the same file;
//   BM_Save/<fixture>   Save as of the opened fixture over an existing file, beside
//   BM_WriteRename/<f>  writing the same bytes to a temporary file renamed over it.
// Instruction counts: bench/instructions.sh runs these under callgrind.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "conditions/form3_design_conditions.h"
#include "members/form7_section.h"
#include "shell/mdiform1_main_window.h"
#include "shell/project_file_codec.h"
#include "shell/project_file_open.h"
#include "shell/project_file_writer.h"
#include "ui/form.h"
#include "ui/services.h"
#include "wall/form4_dimensions.h"

namespace {

using namespace didu;

const char* const kFixtures[] = {"normal_combined_cohesion_fence", "normal_computed", "normal_heel_0_8_no_toe",
                                 "normal_heel_1_0", "normal_key", "normal_key_without_height", "normal_no_heel",
                                 "normal_typed", "road_route", "seismic_combined_covers", "seismic_method1",
                                 "seismic_method2"};

std::string fixture(int i) { return std::string(DIDU_TEST_DATA "/rcy/in/") + kFixtures[i] + ".rcy"; }

std::string scratch(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("didu_bench_") + name + ".rcy")).string();
}

// The dialogs answer at once: the file dialogs with `path`, every box with its first button
// (Yes to the overwrite question).
class Scripted : public MessageBoxService, public ModalRunner, public FileDialogService, public Beeper {
public:
    MsgAnswer show(const MessageBoxRequest& r) override {
        return r.buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::OK;
    }
    void runModal(Form& dialog) override { dialog.userClose(); }
    std::optional<std::string> showOpen(const FileDialogRequest&) override { return path; }
    std::optional<std::string> showSave(const FileDialogRequest&) override { return path; }
    void beep() override {}
    std::optional<std::string> path;
};

struct Program {
    Scripted services;
    App app;
    Program() {
        app.desktop().setServices({&services, &services, &services, nullptr, nullptr, &services});
        app.start();
    }
    bool open(const std::string& path) {
        services.path = path;
        Desktop::EventScope scope(app.desktop());
        app.MDIForm1().FileOpen();
        return app.vars().FileName == path;
    }
};

// The measured steps, each its own function so that callgrind can count it alone.
[[gnu::noinline]] void measuredRecompute(App& a) {
    Desktop::EventScope scope(a.desktop());
    Form7& f7 = a.Form7();
    f7.QuietCalculations = true;
    (void)a.Form3().HENSUU();
    (void)a.Form4().GamenHyoujiQuiet();
    (void)f7.TEKKINQuiet();
    // The controls read once for each pass over the rows, as Open does.
    SectionInput in = f7.sectionInput();
    for (Location loc : kAllLocations)
        if (f7.rowExists(loc)) (void)f7.cmd_rQuiet(loc, in);
    in = f7.sectionInput();
    for (Location loc : kAllLocations)
        if (f7.rowExists(loc)) (void)f7.OuryokuQuiet(loc, in);
    f7.QuietCalculations = false;
}

[[gnu::noinline]] void measuredOpen(Program& p) {
    Desktop::EventScope scope(p.app.desktop());
    p.app.MDIForm1().FileOpen();
}

[[gnu::noinline]] void measuredReadDecode(const std::string& path) {
    projectfile::ReadFile f = projectfile::readProjectFile(path);
    benchmark::DoNotOptimize(f);
}

[[gnu::noinline]] void measuredSave(Program& p) {
    Desktop::EventScope scope(p.app.desktop());
    p.app.MDIForm1().Men_FSav_Click();
}

// The same temporary file, write, fsync and rename as Save, with the bytes ready.
[[gnu::noinline]] void measuredWriteRename(const std::string& path, const std::string& bytes) {
    std::optional<std::string> failed = projectfile::writeReplacing(path, bytes);
    benchmark::DoNotOptimize(failed);
}

// DIDU_BENCH_ITERATIONS=n runs each benchmark exactly n times (bench/instructions.sh).
void counted(benchmark::internal::Benchmark* b) {
    if (const char* n = std::getenv("DIDU_BENCH_ITERATIONS")) b->Iterations(std::max(1L, std::atol(n)));
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_Recompute(benchmark::State& state) {
    Program p;
    if (!p.open(fixture(static_cast<int>(state.range(0))))) {
        state.SkipWithError("the fixture did not open");
        return;
    }
    for (auto _ : state) measuredRecompute(p.app);
}
// normal_computed and seismic_method2: a normal and a seismic wall with every row computed.
BENCHMARK(BM_Recompute)->Arg(1)->Arg(11)->Apply(counted);

void BM_Open(benchmark::State& state) {
    Program p;
    p.services.path = fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) measuredOpen(p);
    if (p.app.vars().FileName != *p.services.path) state.SkipWithError("the fixture did not open");
}
BENCHMARK(BM_Open)->DenseRange(0, 11)->Apply(counted);

void BM_ReadDecode(benchmark::State& state) {
    const std::string path = fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) measuredReadDecode(path);
}
BENCHMARK(BM_ReadDecode)->DenseRange(0, 11)->Apply(counted);

void BM_Save(benchmark::State& state) {
    Program p;
    if (!p.open(fixture(static_cast<int>(state.range(0))))) {
        state.SkipWithError("the fixture did not open");
        return;
    }
    const std::string out = scratch("save");
    p.services.path = out;
    for (auto _ : state) measuredSave(p);
    if (p.app.vars().FileName != out) state.SkipWithError("the design was not saved");
    std::filesystem::remove(out);
}
BENCHMARK(BM_Save)->DenseRange(0, 11)->Apply(counted);

void BM_WriteRename(benchmark::State& state) {
    // The bytes Save writes: the golden of the fixture's resave.
    const std::string bytes = fileBytes(std::string(DIDU_TEST_DATA "/rcy/expected/") + kFixtures[state.range(0)] + ".rcy");
    const std::string out = scratch("write");
    for (auto _ : state) measuredWriteRename(out, bytes);
    std::filesystem::remove(out);
}
BENCHMARK(BM_WriteRename)->DenseRange(0, 11)->Apply(counted);

}  // namespace
