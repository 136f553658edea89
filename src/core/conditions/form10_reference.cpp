/*
 * Builds three windows of fixed reference text for wall design: Form10 and Form9, children of the
 * main window with soil, bearing, friction and seismic tables, and Form23, a small note on
 * surcharge. Each constructor places headings, tables and a close button by absolute coordinates
 * and hands the texts to the window's captions object. The figures are strings for the reader; no
 * method here passes one to a calculation. Form10 and Form9 unload on closing and give the main
 * window's menus back through Form_Unload, while Form23 only hides.
 */
#include "conditions/form10_reference.h"

#include "app/app.h"
#include "report/output/print_image_windows.h"
#include "shell/mdiform1_main_window.h"

namespace didu {

// The typed accessor of the program object (declared in app/app.h).
didu::Form10& App::Form10() { return form<didu::Form10>(); }

namespace {

// The main window's File and reference menus and its toolbar come back.
void giveBackMenus(App& app) {
    // Without a main window there is nothing to give back. The two menus are enabled whatever else
    // is open; only the toolbar depends on another window.
    if (auto* main = app.desktop().findForm<MDIForm1>()) {
        main->Men_F.setEnabled(true);
        main->Men_S.setEnabled(true);
        // The toolbar stays hidden while a print image is open.
        if (!printImageOpen(app)) main->Toolbar1.setVisible(true);
    }
}

// Parentheses, not braces: rows(5, 300) must give five heights of 300, while braces would make a
// list holding the two numbers 5 and 300.
std::vector<int> rows(int n, int h) { return std::vector<int>(static_cast<std::size_t>(n), h); }

// A plain grid: one cell per text, row by row.
std::vector<RefCell> grid(const std::vector<std::vector<std::string>>& texts) {
    std::vector<RefCell> cells;
    // Each row's own length bounds the inner loop, so a short row just yields fewer cells.
    // Positions count from 0 with the heading row included: in Form10's first table "0.35" becomes
    // row 2, column 2.
    for (int r = 0; r < static_cast<int>(texts.size()); ++r) {
        for (int c = 0; c < static_cast<int>(texts[r].size()); ++c) cells.push_back({r, c, texts[r][c]});
    }
    return cells;
}

}  // namespace

Form10::Form10(App& app) : Window(app, FormKind::MdiChild, "Form10") {
    setCaption("参考");
    setBounds(0, 0, 13200, 6900);
    RefCaptions& k = captions;
    k.add("◎ 宅地造成及び特定盛土等規制法", 240, 120, 5400, 240);
    // The row count has to agree with the text rows below, here a heading and four soils. Five
    // rows of 300 from 420 end at 1920, clear of the next heading at 2100.
    k.table({240, 420, {1800, 2340, 1800, 1980}, rows(5, 300),
             grid({{"土      質", "単位体積重量(γ)(kN/m3)", "主動土圧係数(KA)", "底盤の摩擦係数(μ)"},
                   {"岩又は岩屑", "---", "---", "0.5"},
                   {"砂利又は砂", "18", "0.35", "0.5"},
                   {"砂  質  土", "17", "0.40", "0.4"},
                   {"シルト、粘土", "16", "0.50", "0.3"}})});
    k.add("◎ 建築基準法(短期は長期の２倍)", 240, 2100, 4800, 240);
    // The figures are padded with blanks to four characters, so "  50" is as long as "1000". They
    // are long-term values; by the heading above, 300 means 600 in the short term.
    k.table({240, 2400, {2160, 2400}, rows(11, 300),
             grid({{"地　    盤", "長期許容応力度(kN/m2)"},
                   {"岩　    盤", "1000"},
                   {"固結した砂", " 500"},
                   {"土  丹  盤", " 300"},
                   {"密実な礫層", " 300"},
                   {"密実な砂質地盤", " 200"},
                   {"砂 質 地 盤", "  50"},
                   {"堅い粘土質地盤", " 100"},
                   {"粘土質地盤", "  20"},
                   {"堅いローム層", " 100"},
                   {"ロ ー ム 層", "  50"}})});
    k.add("◎ 建築基礎構造設計指針", 5160, 2100, 5400, 240);
    k.table({5160, 2400, {3780, 1800, 2280}, rows(6, 300),
             grid({{"裏 込 土 の 種 類", "内部摩擦角(φ)(ﾟ)", "単位体積重量(γ)(kN/m3)"},
                   {"きれいな砂又は砂利", "35", "18.0"},
                   {"シルト又は粘土を含む透水性の低い砂質土 ", "30", "18.0"},
                   {"粘土を多量に含む砂質土", "24", "17.5"},
                   {"軟質な有機質シルト又はシルト質粘土", " 0", "16.0"},
                   {"硬  質  粘  土", " 0", "17.0"}})});
    cmd1.setBounds(11520, 5460, 1200, 420);
    cmd1.onClick = [this] { cmd1_Click(); };
}

void Form10::cmd1_Click() { Unload(); }

// Cancel is left untouched, so this handler never refuses the unload.
void Form10::Form_Unload(int&) { giveBackMenus(app()); }

Form9::Form9(App& app) : Window(app, FormKind::MdiChild, "Form9") {
    setCaption("参考");
    setBounds(0, 0, 13020, 7860);
    RefCaptions& k = captions;
    k.add("◎ 道路土工－擁壁工指針", 240, 120, 5400, 240);

    k.add("裏込め土のせん断定数", 240, 480, 5220, 240);
    k.table({240, 780, {2160, 1620, 1440}, rows(4, 300),
             grid({{"裏込め土の種類", "せん断抵抗角(φ)", "粘 着 力 (C)"},
                   {"礫　質　土", "35°", "---"},
                   {"砂  質  土", "30°", "---"},
                   {"粘性土(wL<50%)", "25°", "---"}})});
    k.add("・きれいな砂は礫質土の値を用いてもよい。", 240, 2040, 5400, 240);
    k.add("・土質定数をこの表から推測する場合、粘着力Ｃを無視する。", 240, 2310, 5400, 240);
    // With φ = 30° from the table above, δ is 20°.
    k.add("壁面摩擦角　δ=2φ/3", 240, 2580, 5400, 240);

    k.add("土の単位体積重量", 240, 3000, 1800, 240);
    k.add("( kN/m3 )", 2160, 3000, 1200, 240);
    {
        RefTable t{240, 3300, {1200, 1980, 1200, 1200}, rows(7, 300), {}};
        // The fourth and fifth values are the rows and columns a cell covers. "自然地盤" covers rows 1
        // to 3, so rows 2 and 3 list no column 0; "20" covers columns 2 and 3, one value for loose
        // and dense fill.
        t.cells = {{0, 0, "地　盤"}, {0, 1, "土　　質"}, {0, 2, "緩いもの"}, {0, 3, "密なもの"},
                   {1, 0, "自然地盤", 3}, {1, 1, "砂および砂礫"}, {1, 2, "18"}, {1, 3, "20"},
                   {2, 1, "砂　質　土"}, {2, 2, "17"}, {2, 3, "19"},
                   {3, 1, "粘　性　土"}, {3, 2, "14"}, {3, 3, "18"},
                   {4, 0, "盛　土", 3}, {4, 1, "砂および砂礫"}, {4, 2, "20", 1, 2},
                   {5, 1, "砂　質　土"}, {5, 2, "19", 1, 2},
                   {6, 1, "粘性土(wL<50%)"}, {6, 2, "18", 1, 2}};
        k.table(t);
    }

    k.add("設計水平震度の標準値(Kho)", 240, 5640, 5400, 240);
    k.table({240, 5940, {1980, 900, 900, 900}, rows(3, 300),
             grid({{"地　盤　種　別", "Ⅰ 種", "Ⅱ 種", "Ⅲ 種"},
                   {"中規模地震動対応", "0.12", "0.15", "0.18"},
                   {"大規模地震動対応", "0.16", "0.20", "0.24"}})});

    k.add("支持地盤の種類と許容支持力度（常時値）", 5880, 480, 6660, 240);
    {
        // Four low rows for the stacked heading, then nine of 300 for the soils: 960 + 2700 =
        // 3660, so the table ends at 4440, above the next heading at 4620.
        std::vector<int> h = {240, 240, 240, 240};
        for (int i = 0; i < 9; ++i) h.push_back(300);
        RefTable t{5880, 780, {1080, 2520, 1080, 1080, 900}, h, {}};
        // A heading of several lines is an empty cell over the whole area plus one-row cells
        // marked false inside it: column 2 has one empty cell of four rows and four texts.
        t.cells = {
            {0, 0, "支持地盤の種類", 4, 2},
            {0, 2, "", 4, 1}, {0, 2, "許容", 1, 1, false}, {1, 2, "支持力度", 1, 1, false},
            {2, 2, "ｑa", 1, 1, false}, {3, 2, "(kN/m2)", 1, 1, false},
            {0, 3, "備　　考", 1, 2},
            {1, 3, "", 3, 1}, {1, 3, "ｑu", 1, 1, false}, {2, 3, "(kN/m2)", 1, 1, false},
            {1, 4, "Ｎ値", 3, 1},
            {4, 0, "岩  盤", 3}, {4, 1, "亀裂の少ない均一な硬岩"}, {4, 2, "1000"}, {4, 3, "10000以上"}, {4, 4, "---"},
            {5, 1, "亀裂の多い硬岩"}, {5, 2, "600"}, {5, 3, "10000以上"}, {5, 4, "---"},
            {6, 1, "軟岩・土丹"}, {6, 2, "300"}, {6, 3, "1000以上"}, {6, 4, "---"},
            {7, 0, "礫  層", 2}, {7, 1, "密なもの"}, {7, 2, "600"}, {7, 3, "---"}, {7, 4, "---"},
            {8, 1, "密でないもの"}, {8, 2, "300"}, {8, 3, "---"}, {8, 4, "---"},
            {9, 0, "", 2}, {9, 0, "砂  質", 1, 1, false}, {10, 0, "地  盤", 1, 1, false},
            {9, 1, "密なもの"}, {9, 2, "300"}, {9, 3, "---"}, {9, 4, "30～50"},
            {10, 1, "中位なもの"}, {10, 2, "200"}, {10, 3, "---"}, {10, 4, "20～30"},
            {11, 0, "", 2}, {11, 0, "粘性土", 1, 1, false}, {12, 0, "地　盤", 1, 1, false},
            {11, 1, "非常に堅いもの"}, {11, 2, "200"}, {11, 3, "200～400"}, {11, 4, "15～30"},
            {12, 1, "堅いもの"}, {12, 2, "100"}, {12, 3, "100～200"}, {12, 4, "10～15"},
        };
        k.table(t);
    }

    k.add("基礎底面と地盤との間の摩擦係数と付着力", 5880, 4620, 6660, 240);
    {
        RefTable t{5880, 4920, {2760, 1080, 1320, 1200}, {240, 240, 300, 300, 300, 300}, {}};
        t.cells = {
            {0, 0, "せん断面の条件", 2},
            {0, 1, "", 2}, {0, 1, "支持地盤", 1, 1, false}, {1, 1, "の種類", 1, 1, false},
            {0, 2, "", 2}, {0, 2, "摩擦係数", 1, 1, false}, {1, 2, "μ=tanφB", 1, 1, false},
            {0, 3, "付着力CB", 2},
            {2, 0, "岩または礫とコンクリート", 2}, {2, 1, "岩　盤"}, {2, 2, "0.7"}, {2, 3, "考慮しない"},
            {3, 1, "礫　層"}, {3, 2, "0.6"}, {3, 3, "考慮しない"},
            {4, 0, "土と基礎のコンクリートの間に割り栗石または砕石を敷く場合", 2}, {4, 1, "砂質土"}, {4, 2, "0.6"},
            {4, 3, "考慮しない"},
            {5, 1, "粘性土"}, {5, 2, "0.5"}, {5, 3, "考慮しない"},
        };
        k.table(t);
    }
    cmd1.setBounds(11340, 6900, 1200, 420);
    cmd1.onClick = [this] { cmd1_Click(); };
}

void Form9::cmd1_Click() { Unload(); }

void Form9::Form_Unload(int&) { giveBackMenus(app()); }

Form23::Form23(App& app) : Window(app, FormKind::Dialog, "Form23") {
    setCaption("didu");
    setBounds(0, 0, 5760, 3060);
    FixedBorder = true;
    MinButton = false;
    MaxButton = false;
    RefCaptions& k = captions;
    k.add("背面上載荷重の土圧について", 240, 120, 5160, 240);
    k.box(240, 480, 5220, 1500);
    // One sentence cut by hand into three captions 300 apart; new wording must be split again to
    // fit the width.
    k.add("「宅地造成等規制法施行令の別表第二を用いる場合は、", 360, 600, 4980, 240);
    k.add("土圧係数に５KN/m2程度の積載荷重が含まれているこ", 360, 900, 4980, 240);
    k.add("とに留意する。」", 360, 1200, 4980, 240);
    k.add("宅地防災マニュアルの解説（(株)ぎょうせい）より", 1200, 1620, 4140, 240, TextAlign::Right);
    cmd1.setBounds(4260, 2100, 1200, 375);
    cmd1.onClick = [this] { cmd1_Click(); };
    // The close box goes through the same button, so both ways out hide the note.
    CloseBoxButton = &cmd1;
}

void Form23::cmd1_Click() { Hide(); }

}  // namespace didu
