#pragma once
// Form7.Haikinzu, Haikinzu_D, Haikinzu_S: the simplified reinforcement drawing (略配筋図), one
// page. Haikinzu draws the frame from the top of an empty page (the design spacings read again
// from the section window, the scale, the head, the concrete outline, the dimension lines and
// values, the cover note); then one bar layout on the same page: Haikinzu_D (bars on both faces,
// main and distribution labels) or Haikinzu_S (bars on the tension faces only).
//
// A wall point (x, y) in metres, x from the toe end towards the heel and y down from the stem
// top, stands at the page point (4000 + x·1000/Zu_Scale, 3500 + y·1000/Zu_Scale) in twips; an
// offset written after a page point is in twips and does not scale. The drawing sets no font
// size, colour or line style: its texts use the size in force.
//
// Files: form7_haikinzu_frame.cpp (Haikinzu, the scale), form7_haikinzu_labels.{h,cpp} (what
// both layouts share: the drawing's levels and covers, leaders, zone marks, the label texts,
// the labels of heel, toe and key, the room that keeps the texts apart),
// form7_haikinzu_double.cpp, form7_haikinzu_single.cpp.
#include <optional>
#include <string>

#include "calc/fault.h"
#include "pages/page.h"

namespace didu::pages {

// The frame. Writes Kankaku_Design_A .. _G (read again from the spacing boxes) and Zu_Scale.
std::optional<Fault> Haikinzu(PrintCursor& out, const PageInput& in);
// The double layout with its labels; after the frame, when シングル配筋 is unticked.
std::optional<Fault> Haikinzu_D(PrintCursor& out, const PageInput& in);
// The single layout; after the frame, when シングル配筋 is ticked.
std::optional<Fault> Haikinzu_S(PrintCursor& out, const PageInput& in);

// The scale by the base width alone: 0.28 up to a base of 1.6 m, 0.22 × the width beyond.
Single drawingScale(const DesignVariables& v);

// The scale the drawing is drawn at: drawingScale, or the smallest scale above it at which
// everything below the base (dimension lines and values, the key and its label) ends above the
// page footer at y 15600, for texts of lineHeight twips. Empty when no such scale fits single
// precision.
// (The frame takes a larger scale, at most 1.25 times this one, where at this one some text
// finds no place by the rules: scaleForTexts.)
std::optional<Single> fittedScale(const DesignVariables& v, double lineHeight);

// The lowest y that the parts below the base reach at the scale s.
double lowestBelowBase(const DesignVariables& v, Single s, double lineHeight);

// The y of the page footer: the drawing ends above it.
inline constexpr double kFooterY = 15600.0;

// The literal of a distribution-bar label by the list position of the governing bar list:
// "D10-300@" … "D22-300@", or the empty text (no label) for any other position.
std::string distributionLiteral(int listIndex);

}  // namespace didu::pages
