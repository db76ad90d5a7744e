// How the controls paint: what they draw is Qt's own drawing, and their colours reach the style
// in a form its caches recognise again.
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/program_style.h"
#include "platform/widgets/required_mark.h"
#include "platform/widgets/shared_palette.h"
#include "platform/widgets/string_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QPainter>
#include <QStyleFactory>
#include <QImage>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <gtest/gtest.h>

#include <functional>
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

// Every palette key a combo's face and a header's sections are drawn with.
class KeyRecorder : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override
    {
        if (cc == CC_ComboBox)
            keys.push_back(opt->palette.cacheKey());
        QProxyStyle::drawComplexControl(cc, opt, p, w);
    }
    void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        if (ce == CE_HeaderSection)
            sections.push_back(opt->palette.cacheKey());
        QProxyStyle::drawControl(ce, opt, p, w);
    }
    mutable std::vector<qint64> keys;
    mutable std::vector<qint64> sections;
};

QImage painted(QWidget& w)
{
    QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    w.render(&img);
    return img;
}

// The platform's style, counting the group box frames it draws; with `byState` its frame of a
// disabled box is a style's own (as some platforms draw it).
class FrameCounter : public QProxyStyle {
public:
    explicit FrameCounter(bool byState = false) : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))), byState_(byState) {}
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        if (pe == PE_FrameGroupBox)
            ++frames;
        if (pe == PE_FrameGroupBox && byState_ && !(opt->state & State_Enabled)) {
            p->fillRect(opt->rect.adjusted(2, 2, -2, -2), QColor(200, 0, 0, 60));
            return;
        }
        QProxyStyle::drawPrimitive(pe, opt, p, w);
    }
    mutable int frames = 0;

private:
    bool byState_;
};

struct Box {
    QString title;
    bool checkable;
    bool flat;
    bool enabled;
    QSize size;
};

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

TEST(ProgramStyle, GroupBoxesLookAsThePlatformDrawsThem)
{
    auto* program = new ProgramStyle(QStyleFactory::create(QStringLiteral("fusion")));
    auto* platform = QStyleFactory::create(QStringLiteral("fusion"));
    for (const Box& b : {Box{QStringLiteral("Полис КАСКО"), false, false, true, {594, 163}},
                         Box{QStringLiteral("Полис КАСКО"), false, false, false, {594, 163}},
                         Box{QString(), false, false, false, {401, 98}},
                         Box{QStringLiteral("Кредит"), true, false, true, {167, 98}},
                         Box{QStringLiteral("Кредит"), false, true, false, {1228, 217}}}) {
        QGroupBox ours(b.title), theirs(b.title);
        ours.setStyle(program);
        theirs.setStyle(platform);
        for (QGroupBox* g : {&ours, &theirs}) {
            g->setCheckable(b.checkable);
            g->setFlat(b.flat);
            g->setEnabled(b.enabled);
            g->resize(b.size);
        }
        // The first paint draws the frame, the second copies it.
        for (int pass = 0; pass < 2; ++pass)
            EXPECT_EQ(painted(ours), painted(theirs)) << b.title.toStdString() << " enabled " << b.enabled << " pass " << pass;
    }
    delete program;
    delete platform;
}

TEST(ProgramStyle, GroupBoxPartsLieWhereThePlatformPutsThem)
{
    auto* program = new ProgramStyle(QStyleFactory::create(QStringLiteral("fusion")));
    auto* platform = QStyleFactory::create(QStringLiteral("fusion"));
    // One box changed step by step: a part kept from before must follow each change.
    QGroupBox box(QStringLiteral("Полис КАСКО"));
    box.resize(594, 163);
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"as made", [] {}},
        {"longer title", [&] { box.setTitle(QStringLiteral("Полис КАСКО и квитанция")); }},
        {"no title", [&] { box.setTitle(QString()); }},
        {"checkable", [&] { box.setTitle(QStringLiteral("Кредит")); box.setCheckable(true); }},
        {"flat", [&] { box.setFlat(true); }},
        {"centred", [&] { box.setAlignment(Qt::AlignHCenter); }},
        {"right to left", [&] { box.setLayoutDirection(Qt::RightToLeft); }},
        {"larger font", [&] { QFont f = box.font(); f.setPointSize(f.pointSize() + 4); box.setFont(f); }},
        {"resized", [&] { box.resize(167, 98); }},
    };
    for (const auto& [what, change] : steps) {
        change();
        QStyleOptionGroupBox opt;
        opt.initFrom(&box);
        opt.text = box.title();
        opt.textAlignment = box.alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | (box.title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel)
            | (box.isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
        opt.features = box.isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        opt.lineWidth = 1;
        for (int pass = 0; pass < 2; ++pass)
            for (QStyle::SubControl sc : {QStyle::SC_GroupBoxFrame, QStyle::SC_GroupBoxLabel, QStyle::SC_GroupBoxCheckBox,
                                          QStyle::SC_GroupBoxContents})
                EXPECT_EQ(program->subControlRect(QStyle::CC_GroupBox, &opt, sc, &box),
                          platform->subControlRect(QStyle::CC_GroupBox, &opt, sc, &box))
                    << what << " part " << int(sc) << " pass " << pass;
    }
    delete program;
    delete platform;
}

TEST(ProgramStyle, LineEditsLookAsThePlatformDrawsThem)
{
    auto* program = new ProgramStyle(QStyleFactory::create(QStringLiteral("fusion")));
    auto* platform = QStyleFactory::create(QStringLiteral("fusion"));
    struct Edit {
        RequiredMark mark;
        bool enabled;
        bool readOnly;
        bool focused;
        QSize size;
    };
    QWidget window;
    window.resize(400, 60);
    window.show();
    QApplication::setActiveWindow(&window);
    for (const Edit e : {Edit{RequiredMark::White, true, false, false, {357, 22}}, Edit{RequiredMark::Pink, true, false, true, {100, 22}},
                         Edit{RequiredMark::Green, false, false, false, {100, 22}}, Edit{RequiredMark::Green, true, true, false, {244, 22}}}) {
        QLineEdit ours(QStringLiteral("70010006"), &window), theirs(QStringLiteral("70010006"), &window);
        ours.setStyle(program);
        theirs.setStyle(platform);
        for (QLineEdit* l : {&ours, &theirs}) {
            l->setPalette(marked(e.mark));
            l->setEnabled(e.enabled);
            l->setReadOnly(e.readOnly);
            l->resize(e.size);
            l->show();
        }
        // Focused in turn: the focus ring is drawn from the state the option carries.
        for (int pass = 0; pass < 2; ++pass) {
            if (e.focused)
                ours.setFocus();
            const QImage a = painted(ours);
            EXPECT_EQ(ours.hasFocus(), e.focused);
            if (e.focused)
                theirs.setFocus();
            EXPECT_EQ(a, painted(theirs)) << "mark " << int(e.mark) << " enabled " << e.enabled << " pass " << pass;
        }
    }
    // A spin box's own edit sits inside the box's frame.
    QDateEdit ours(QDate(2026, 12, 30)), theirs(QDate(2026, 12, 30));
    ours.setStyle(program);
    theirs.setStyle(platform);
    for (QDateEdit* d : {&ours, &theirs}) {
        d->resize(116, 23);
        d->setEnabled(false);
    }
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(painted(ours), painted(theirs)) << "date edit pass " << pass;
    delete program;
    delete platform;
}

TEST(ProgramStyle, AFrameIsDrawnOnceForEveryLookItHas)
{
    struct Case {
        bool byState;
        int drawnWhenDisabled; // Fusion's frame is the same enabled and disabled: copied
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        auto* base = new FrameCounter(c.byState); // owned by the style
        ProgramStyle style(base);
        QGroupBox box(QStringLiteral("Лица, допущенные к управлению"));
        QGroupBox twin(box.title());
        box.setStyle(&style);
        twin.setStyle(base);
        box.resize(628, 163);
        twin.resize(628, 163);
        (void)painted(box);
        auto drawnBy = [&](const std::function<void()>& step) {
            const int before = base->frames;
            step();
            return base->frames - before;
        };
        EXPECT_EQ(drawnBy([&] { (void)painted(box); }), 0) << "by state " << c.byState;
        box.setEnabled(false);
        twin.setEnabled(false);
        QImage shown;
        EXPECT_EQ(drawnBy([&] { shown = painted(box); }), c.drawnWhenDisabled) << "by state " << c.byState;
        EXPECT_EQ(shown, painted(twin)) << "by state " << c.byState;
        box.resize(600, 163);
        EXPECT_EQ(drawnBy([&] { (void)painted(box); }), 1) << "by state " << c.byState;
    }
}

TEST(StringGridPaint, HeadersLookAsAPlainTableAndKeepOneKeyPerMark)
{
    const QStringList captions = {QStringLiteral("Фамилия, Имя, Отчество"), QStringLiteral("Возраст"),
                                  QStringLiteral("Франшиза"), QString()};
    const int widths[] = {250, 60, 80, 0};
    StringGrid grid(4, 6);
    QTableWidget plain(6, 4);
    for (int c = 0; c < 4; ++c) {
        grid.setColumn(c, captions[c], widths[c]);
        plain.setHorizontalHeaderItem(c, new QTableWidgetItem(captions[c]));
        plain.setColumnWidth(c, widths[c]);
        plain.setColumnHidden(c, widths[c] == 0);
    }
    for (QTableWidget* t : {static_cast<QTableWidget*>(&grid), &plain}) {
        t->verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setItem(1, 0, new QTableWidgetItem(QStringLiteral("Бенчмарков Иван Иванович")));
        t->resize(454, 122);
    }
    for (const bool enabled : {true, false}) {
        for (QTableWidget* t : {static_cast<QTableWidget*>(&grid), &plain}) {
            t->setPalette(marked(RequiredMark::Green));
            t->setEnabled(enabled);
        }
        EXPECT_EQ(painted(grid), painted(plain)) << "enabled " << enabled;
    }

    KeyRecorder style;
    grid.horizontalHeader()->setStyle(&style);
    grid.setEnabled(true);
    std::vector<qint64> first;
    for (RequiredMark m : {RequiredMark::Pink, RequiredMark::Green, RequiredMark::Pink}) {
        grid.setPalette(marked(m));
        style.sections.clear();
        (void)painted(*grid.horizontalHeader()->viewport());
        ASSERT_FALSE(style.sections.empty());
        if (first.empty())
            first = style.sections;
        else if (m == RequiredMark::Pink)
            EXPECT_EQ(style.sections, first);
        else
            EXPECT_NE(style.sections.front(), first.front());
    }
    grid.horizontalHeader()->setStyle(nullptr);
}

TEST(ProgramStyle, TheProgramDrawsWithItOverFusion)
{
    // The platform's own choice here is Fusion, whose pieces the style keeps.
    const auto* style = qobject_cast<const ProgramStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr) << QApplication::style()->name().toStdString();
    EXPECT_EQ(style->baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive), 0);
}
