#pragma once
// The shared options that calculations read from the input windows, as plain values.
// Every option group can have nothing chosen (None): a real state after New, Close,
// the load-case buttons or a project file that held no choice.

namespace didu {

// 設計ルート: Form3.opt_T (building-standard route) / Form3.opt_D (road-earthwork route).
enum class Route { None, Building, Road };

// 荷重ケース: Form3.opt3 (常時, normal) / Form3.opt4 (地震時, seismic).
enum class LoadCase { None, Normal, Seismic };

// 地震時水平荷重の計算方法: Form25.opt_K1 (地震時土圧による荷重), Form25.opt_K2 (自重に起因する
// 地震時慣性力＋常時の土圧), Form25.opt_D1 (road route: 慣性力＋地震時の土圧).
enum class SeismicMethod { None, K1, K2, D1 };

// A check box: 0 unticked, 1 ticked, 2 grey (a condition on ticked or unticked takes neither).
enum class Check { Unticked = 0, Ticked = 1, Grey = 2 };

}  // namespace didu
