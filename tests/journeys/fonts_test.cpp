#include "journeys/journey.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QQmlComponent>
#include <QQuickView>
#include <QRawFont>
#include <QTextLayout>

namespace {

// A heading's digits are lining figures: every one stands on the baseline and reaches the height of the
// capitals, where old-style ones would stop at the height of an x or hang below the line. The serif that draws
// them comes with the program, so it is the font itself that is checked, not a stand-in for it.
TEST_F(Journey, A_heading_draws_its_digits_as_lining_figures) {
    Start();
    QQmlComponent component(dynamic_cast<QQuickView&>(driver->Get_Window()).engine());
    component.setData("import Settee\nHeading { text: \"0123456789\" }", {});
    const std::unique_ptr<QObject> heading(component.create());
    ASSERT_TRUE(heading) << component.errorString().toStdString();
    QFont font = heading->property("font").value<QFont>();
    font.setPixelSize(200);
    ASSERT_EQ(QFontInfo(font).family().toStdString(), font.family().toStdString());

    QTextLayout layout(heading->property("text").toString(), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<QRectF> digits;
    qreal capitals = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        capitals = run.rawFont().capHeight();
        for (const quint32 glyph : run.glyphIndexes()) {
            digits.push_back(run.rawFont().boundingRect(glyph));
        }
    }
    ASSERT_EQ(digits.size(), 10U);
    // Round digits overshoot the line a little, so that they look as tall as the flat ones.
    const double overshoot = 0.02 * font.pixelSize();
    for (size_t digit = 0; digit < digits.size(); ++digit) {
        EXPECT_NEAR(digits[digit].bottom(), 0, overshoot) << digit;
        EXPECT_LT(digits[digit].top(), overshoot - capitals) << digit;
    }
}

} // namespace
