// "安定性の検討" (the stability check command), "安定性の検討方法" (the check-method dialog of
// the load case) and the judgements on screen: placeholders until the check-method dialogs
// and the checks are built; this file is replaced as a whole by them.
#include "app/app.h"
#include "wall/form4_dimensions.h"

namespace didu {

void Form4::cmd3_Click() {}
void Form4::cmd4_Click() {}

void Form4::GamenHyouji() { gamenHyouji(false); }
GamenOutcome Form4::GamenHyoujiQuiet() { return gamenHyouji(true); }
GamenOutcome Form4::gamenHyouji(bool) { return DANMEM_1().ok() ? GamenOutcome::Shown : GamenOutcome::Fault; }

// PLACEHOLDER until Form14 and Form21 carry their controls: both dialogs read in their
// creation state (no width option chosen, the surcharge inertia unticked, its height box
// empty). The check-method dialogs replace this with the reading of their controls, without
// creating a dialog that does not exist.
void Form4::readCheckMethods(DanmemInput& in) {
    in.Form14_cohesion = CohesionWidth::None;
    in.Form21_cohesion = CohesionWidth::None;
    in.Form21_chk1 = Check::Unticked;
    app().vars().y_JyousaiHaimen = 0.0f;
}

}  // namespace didu
