// How the controls paint: what they draw is Qt's own drawing, and their colours reach the style
// in a form its caches recognise again.
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/required_mark.h"
#include "platform/widgets/shared_palette.h"

#include <QComboBox>
#include <QImage>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <gtest/gtest.h>

#include <vector>

using namespace vlt::widgets;

namespace {

QPalette marked(RequiredMark m)
{
    QPalette p;
    p.setColor(QPalette::Base, QColor::fromRgb(colorOf(m)));
    p.setColor(QPalette::Button, QColor::fromRgb(colorOf(m)));
    return p;
}

// Every palette key a combo's face is drawn with.
class KeyRecorder : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override
    {
        if (cc == CC_ComboBox)
            keys.push_back(opt->palette.cacheKey());
        QProxyStyle::drawComplexControl(cc, opt, p, w);
    }
    mutable std::vector<qint64> keys;
};

QImage painted(QWidget& w)
{
    QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    w.render(&img);
    return img;
}

} // namespace

TEST(SharedPalette, EqualColoursShareOneKeyAndKeepTheirGroup)
{
    const QPalette pink = sharedPalette(marked(RequiredMark::Pink));
    const QPalette green = sharedPalette(marked(RequiredMark::Green));
    EXPECT_NE(pink.cacheKey(), green.cacheKey());
    QPalette again = marked(RequiredMark::Pink); // built anew: a key of its own
    ASSERT_NE(again.cacheKey(), pink.cacheKey());
    again.setCurrentColorGroup(QPalette::Disabled);
    const QPalette shared = sharedPalette(again);
    EXPECT_EQ(shared.cacheKey(), pink.cacheKey());
    EXPECT_EQ(shared.currentColorGroup(), QPalette::Disabled);
    EXPECT_EQ(shared, again);
}

TEST(LookupComboPaint, AMarkSetAgainReachesTheStyleWithItsFirstKey)
{
    KeyRecorder style;
    DBLookupCombo combo;
    combo.setStyle(&style);
    combo.addItem(QStringLiteral("Бенчмарков Иван Иванович"));
    combo.resize(616, 24);
    for (RequiredMark m : {RequiredMark::Pink, RequiredMark::Green, RequiredMark::Pink, RequiredMark::Green}) {
        combo.setPalette(marked(m)); // a new palette, as the required marking sets it
        (void)painted(combo);
    }
    ASSERT_EQ(style.keys.size(), 4u);
    EXPECT_EQ(style.keys[0], style.keys[2]);
    EXPECT_EQ(style.keys[1], style.keys[3]);
    EXPECT_NE(style.keys[0], style.keys[1]);
}

TEST(LookupComboPaint, DrawsWhatAPlainComboDraws)
{
    struct Case {
        RequiredMark mark;
        bool enabled;
        bool withText;
    };
    for (const Case c : {Case{RequiredMark::White, true, true}, Case{RequiredMark::Pink, true, false},
                         Case{RequiredMark::Green, false, true}, Case{RequiredMark::Pink, false, false}}) {
        DBLookupCombo lookup;
        QComboBox plain;
        for (QComboBox* w : {static_cast<QComboBox*>(&lookup), &plain}) {
            if (c.withText)
                w->addItem(QStringLiteral("Лада 2107 А123ВС52"));
            w->setPlaceholderText(QStringLiteral("нет"));
            w->resize(300, 24);
            w->setPalette(marked(c.mark));
            w->setEnabled(c.enabled);
        }
        // Twice: the second time from the style's cache.
        for (int pass = 0; pass < 2; ++pass)
            EXPECT_EQ(painted(lookup), painted(plain))
                << "mark " << int(c.mark) << " enabled " << c.enabled << " text " << c.withText << " pass " << pass;
    }
}
