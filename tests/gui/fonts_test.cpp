#include <QFontInfo>
#include <QFontMetrics>

#include <string>

#include <gtest/gtest.h>

#include "gui/fonts.h"

using didu::gui::legacyFont;

TEST(Fonts, LegacyNamesResolveToInstalledIpaFonts) {
    const QFont gothic = legacyFont(QStringLiteral("ＭＳ ゴシック"), 11.25);
    const QFont mincho = legacyFont(QStringLiteral("ＭＳ 明朝"), 11.25);
    EXPECT_EQ(QFontInfo(gothic).family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(QFontInfo(mincho).family(), QStringLiteral("IPAMincho"));
    EXPECT_EQ(gothic.pixelSize(), 15);
    EXPECT_EQ(mincho.pixelSize(), 15);
}

// Small text (9 and 10 points) is drawn with VL Gothic, whose half-width "m" is clear at 12
// pixels, with the metrics of the IPA faces: half-width 6, full-width 12 pixels.
TEST(Fonts, SmallTextTakesAFaceThatDrawsItsLettersClearly) {
    for (const char* name : {"ＭＳ ゴシック", "ＭＳ 明朝"}) {
        for (double points : {9.0, 9.75}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(points));
            const QFont f = legacyFont(QString::fromUtf8(name), points);
            EXPECT_EQ(f.families().value(0), QStringLiteral("VL Gothic"));
            EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("VL Gothic"));
            if (points == 9.0) {
                const QFontMetrics m(f);
                EXPECT_EQ(f.pixelSize(), 12);
                EXPECT_EQ(m.horizontalAdvance(QLatin1Char('m')), 6);
                EXPECT_EQ(m.horizontalAdvance(QString::fromUtf8("あ")), 12);
            }
        }
    }
    // Paper and PDF keep the IPA faces.
    EXPECT_EQ(didu::gui::substituteFamily(QStringLiteral("ＭＳ ゴシック")), QStringLiteral("IPAGothic"));
    EXPECT_EQ(didu::gui::substituteFamily(QStringLiteral("ＭＳ 明朝")), QStringLiteral("IPAMincho"));
}
