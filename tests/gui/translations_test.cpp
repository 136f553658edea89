/*
 * Installs the Japanese Qt translation on the running application, then checks three captions of a
 * button box built afterwards.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "gui/translations.h"

// Qt's standard buttons read in Japanese once the translation is installed.
TEST(Translations, StandardButtonsReadInJapanese) {
    ASSERT_TRUE(didu::gui::installJapaneseQtTranslations(*qApp));
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    // The & marks the shortcut letter and stays in what text() returns, so it is compared too.
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(box.button(QDialogButtonBox::No)->text(), QStringLiteral("いいえ(&N)"));
}
