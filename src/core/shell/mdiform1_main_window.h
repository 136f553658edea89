#pragma once
// MDIForm1: the main window, the frame of the application. Its client area hosts the input
// windows, the reference window and the print-image windows; it carries the menu bar, the
// toolbar with its image list, the file dialog and the print dialog.
#include <optional>
#include <string>
#include <vector>

#include "app/window.h"
#include "ui/common_dialog.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace didu {

class MDIForm1 : public Window {
public:
    explicit MDIForm1(App& app);

    // Menu bar, in this order; "&" marks the access key.
    MenuItem Men_F{*this, "Men_F", "ﾌｧｲﾙ(&F)"};                          // ファイル: File menu
    MenuItem Men_FNew{*this, "Men_FNew", "新規作成(&N)", &Men_F};        // 新規作成: New
    MenuItem Men_FOpn{*this, "Men_FOpn", "開く(&O)", &Men_F};            // 開く: Open
    MenuItem Men_FCls{*this, "Men_FCls", "閉じる(&C)", &Men_F};          // 閉じる: Close
    MenuItem Men_FL1{*this, "Men_FL1", "-", &Men_F};                     // separator
    MenuItem Men_FOvw{*this, "Men_FOvw", "上書き保存(&V)", &Men_F};      // 上書き保存: Overwrite save
    MenuItem Men_FSav{*this, "Men_FSav", "名前を付けて保存(&A)", &Men_F};  // 名前を付けて保存: Save as
    MenuItem Men_FL2{*this, "Men_FL2", "-", &Men_F};                     // separator
    MenuItem Men_FImg{*this, "Men_FImg", "印刷イメージ(&I)", &Men_F};    // 印刷イメージ: Print image
    MenuItem Men_FPrn{*this, "Men_FPrn", "印刷(&P)", &Men_F};            // 印刷: Print
    MenuItem Men_FL3{*this, "Men_FL3", "-", &Men_F};                     // separator
    MenuItem Men_FEnd{*this, "Men_FEnd", "終了(&X)", &Men_F};            // 終了: Exit
    MenuItem Men_S{*this, "Men_S", "参考(&S)"};                          // 参考: the reference window
    MenuItem Men_H{*this, "Men_H", "ﾍﾙﾌﾟ(&H)"};                          // ヘルプ: Help menu
    MenuItem Men_FVer{*this, "Men_FVer", "ﾊﾞｰｼﾞｮﾝ情報(&A)", &Men_H};     // バージョン情報: About box

    // Toolbar1: six buttons by position; 4 is a separator.
    Toolbar Toolbar1{*this, "Toolbar1"};
    // CommonDialog1: the file dialog of Open and Save as; its FileName is the current project
    // file name ("" = none), kept in the design variables (FileName).
    CommonDialog CommonDialog1;
    // CommonDialog2: the print dialog.
    CommonDialog CommonDialog2;

    // --- public operations ---
    // New: a fresh design-conditions window; a design changed since it was opened, saved or
    // started is discarded only after the question.
    void FileNew();
    // Open: the same question first, then the file dialog, then the project file is read
    // (built with the project file).
    void FileOpen();
    // Overwrite save into the current file (built with the project file).
    void FileUpdate();
    // Print image: the first print-image page of the last active input window
    // (report/output: FileImage).
    void FileImage();

    // Enables or disables toolbar buttons 3, 5 and 6 (overwrite save, print image, print).
    void setSaveAndPrintButtons(bool enabled);

    // Whether the design on screen differs from the one opened, saved or started last: its
    // project-file lines differ from those taken then. False while no design is open.
    bool designChanged();
    // Takes the current design's lines as the unchanged state (after New, Open and Save).
    void markUnchanged();
    void markUnchanged(std::vector<std::string> lines);

    // --- event procedures ---
    void Men_F_Click();     // the File menu is being opened: recomputes its state
    void Men_FNew_Click();
    void Men_FOpn_Click();
    void Men_FCls_Click();  // Close
    void Men_FOvw_Click();
    void Men_FSav_Click();  // Save as (built with the project file)
    void Men_FImg_Click();
    void Men_FPrn_Click();  // the print-range dialog (report/output: openPrintRange)
    void Men_FEnd_Click();  // Exit
    void Men_S_Click();     // the reference window
    void Men_FVer_Click();  // the About box
    void Toolbar1_ButtonClick(int index);

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, UnloadMode mode) override;

private:
    // Asks before a changed design is discarded; true when it may go.
    bool mayDiscardDesign();
    // The folder the file dialogs start in: the current file's, else the last one a file
    // dialog chose a file in during this run, else ~/didu or the home folder.
    std::string dialogFolder() const;
    std::string lastFolder_;
    // The project-file lines of the design as opened, saved or started last; nothing while no
    // design is open (start-up, Close).
    std::optional<std::vector<std::string>> unchangedLines_;
};

}  // namespace didu
