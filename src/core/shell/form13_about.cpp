/*
 * Lays out a fixed dialog in its constructor and ties its one button to Unload; the main window
 * reaches it through App::Form13 and shows it modally.
 */
#include "shell/form13_about.h"

#include <string>

#include "app/app.h"

namespace didu {

// The typed accessor of the program object (declared in app/app.h).
didu::Form13& App::Form13() { return form<didu::Form13>(); }

Form13::Form13(App& app) : Window(app, FormKind::Dialog, "Form13") {
    setCaption("バージョン情報");
    setBounds(0, 0, 4500, 2400);
    Label1.setBounds(600, 300, 3300, 360);
    Label1.setFont({"ＭＳ ゴシック", 14.0, true});
    Label1.setAlignment(TextAlign::Center);
    // The std::string is needed because + cannot join two C strings.
    Label2.setCaption(std::string("バージョン ") + kDiduVersion);
    Label2.setBounds(600, 780, 3300, 270);
    Label2.setAlignment(TextAlign::Center);
    cmd1.setBounds(1650, 1320, 1200, 375);
    cmd1.onClick = [this] { cmd1_Click(); };
    CloseBoxButton = &cmd1;
}

void Form13::cmd1_Click() { Unload(); }

}  // namespace didu
