#include <QFontInfo>

#include <gtest/gtest.h>

#include "gui/fonts.h"

using didu::gui::legacyFont;

TEST(Fonts, LegacyNamesResolveToInstalledIpaFonts) {
    const QFont gothic = legacyFont(QStringLiteral("ＭＳ ゴシック"), 9);
    const QFont mincho = legacyFont(QStringLiteral("ＭＳ 明朝"), 11.25);
    EXPECT_EQ(QFontInfo(gothic).family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(QFontInfo(mincho).family(), QStringLiteral("IPAMincho"));
    EXPECT_EQ(gothic.pixelSize(), 12);
    EXPECT_EQ(mincho.pixelSize(), 15);
}
