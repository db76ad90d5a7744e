#include "calc/frame/frame_panels.h"

#include "calc/frame/frame_icons.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/form_builder.h"
#include "platform/widgets/image_button.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>

using vlt::widgets::named;

namespace {

// Windows colour values of the print panel ($BBGGRR) as Qt colours.
const char* const kPanelColour = "#ECE9D8"; // $D8E9EC
const char* const kInkColour = "#003F72";   // $723F00
const char* const kLinkColour = "#D4D0C8";  // $C8D0D4

QString linkStyle()
{
    return QStringLiteral("QLabel { color: %1; background: %2; }"
                          "QLabel:disabled { color: #8A8A8A; }")
        .arg(QLatin1String(kInkColour), QLatin1String(kLinkColour));
}

} // namespace

TLinkLabel::TLinkLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && isEnabled() && rect().contains(e->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(e);
}

void TLinkLabel::mouseMoveEvent(QMouseEvent* e)
{
    emit hovered();
    QLabel::mouseMoveEvent(e);
}

TFramePanels::TFramePanels(TForm1* form, QWidget* host) : QObject(form), form_(form)
{
    auto* row = new QHBoxLayout(host);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(6);
    buildToolBar(host);
    buildPolicyholder(host);
    // The tool bar keeps its own width when the policyholder row is hidden.
    Panel_But->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(Panel_But, 0, Qt::AlignTop);
    row->addWidget(Panel_Strah, 1, Qt::AlignVCenter);
    row->addStretch(0);
    buildPrintPanel();
}

void TFramePanels::buildToolBar(QWidget* host)
{
    namespace icons = vlt::calc::icons;
    using vlt::widgets::ImageButton;

    Panel_But = named(new QFrame(host), "Panel_But");
    Panel_But->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(Panel_But);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(1);

    auto picture = [this](const char* name, const QPixmap& pm, const QString& hint) {
        auto* b = named(new ImageButton(pm, hint, Panel_But), name);
        b->setAlignment(Qt::AlignCenter);
        b->setFixedSize(icons::kToolIconSize + 4, icons::kToolIconSize + 4);
        return b;
    };
    auto caption = [this](const char* name, const QString& text) {
        QLabel* l = vlt::widgets::heading(text, Panel_But, name);
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * 0.85);
        l->setFont(f);
        return l;
    };

    Image4 = picture("Image4", icons::newCalculation(), QStringLiteral("Новый расчет страховой премии"));
    Label18 = caption("Label18", QStringLiteral("НОВЫЙ РАСЧЕТ"));
    // Image7 lies over Image3 in the same cell: hiding the active picture shows the
    // inactive one, hiding both (and the caption) collapses the column.
    Image3 = picture("Image3", icons::calculate(false), QStringLiteral("Расчет страховой премии"));
    Image7 = picture("Image7", icons::calculate(true), QStringLiteral("Расчет страховой премии"));
    Label17 = caption("Label17", QStringLiteral("РАССЧИТАТЬ"));
    Image8 = picture("Image8", icons::print(), QStringLiteral("Печать"));
    Label21 = caption("Label21", QStringLiteral("ПЕЧАТЬ"));
    Image9 = picture("Image9", icons::counterparty(), QStringLiteral("Справочник контрагентов"));
    Label48 = caption("Label48", QStringLiteral("КОНТРАГЕНТ"));
    // Save and change take turns in one cell under the one caption Label49.
    Image2 = picture("Image2", icons::save(), QStringLiteral("Сохранить договор страхования"));
    Image14 = picture("Image14", icons::change(), QStringLiteral("Изменить договор страхования"));
    Label49 = caption("Label49", QStringLiteral("СОХРАНИТЬ"));
    // The caption turns into "ИЗМЕНИТЬ" in view mode; the bar keeps its width.
    Label49->setMinimumWidth(qMax(Label49->fontMetrics().horizontalAdvance(QStringLiteral("СОХРАНИТЬ")),
                                  Label49->fontMetrics().horizontalAdvance(QStringLiteral("ИЗМЕНИТЬ"))));

    grid->addWidget(Image4, 0, 0, Qt::AlignCenter);
    grid->addWidget(Label18, 1, 0);
    grid->addWidget(Image3, 0, 1, Qt::AlignCenter);
    grid->addWidget(Image7, 0, 1, Qt::AlignCenter);
    grid->addWidget(Label17, 1, 1);
    grid->addWidget(Image8, 0, 2, Qt::AlignCenter);
    grid->addWidget(Label21, 1, 2);
    grid->addWidget(Image9, 0, 3, Qt::AlignCenter);
    grid->addWidget(Label48, 1, 3);
    grid->addWidget(Image2, 0, 4, Qt::AlignCenter);
    grid->addWidget(Image14, 0, 4, Qt::AlignCenter);
    grid->addWidget(Label49, 1, 4);
    Image7->raise();

    // Design state: nothing computed, nothing to print, entry mode.
    Image7->hide();
    Label17->setEnabled(false);
    Image8->hide();
    Label21->setEnabled(false);
    Image14->hide();
}

void TFramePanels::buildPolicyholder(QWidget* host)
{
    using vlt::widgets::DBLookupCombo;

    Panel_Strah = named(new QFrame(host), "Panel_Strah");
    Panel_Strah->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(Panel_Strah);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    auto lookup = [this](const char* name, const QString& hint) {
        DBLookupCombo* c = vlt::widgets::lookup(name, Panel_Strah, hint);
        c->setMinimumContentsLength(40);
        // The live row is written only while it is being inserted or changed: a pick
        // never turns a saved contract into editing by itself.
        c->setAutoEdit(false);
        return c;
    };
    auto pick = [this](const char* name, const QString& hint) {
        return vlt::widgets::fixedWidth(vlt::widgets::button(name, QStringLiteral("..."), Panel_Strah, hint), 32);
    };

    Label125 = vlt::widgets::caption(QStringLiteral(" Страхователь"), Panel_Strah, "Label125");
    DBLookupStrahovatel = lookup("DBLookupStrahovatel", QStringLiteral("Выберите страхователя"));
    Button3 = pick("Button3", QStringLiteral("Выберите страхователя"));
    Label126 = vlt::widgets::caption(QStringLiteral(" Объект страхования"), Panel_Strah, "Label126");
    DBLookupObject = lookup("DBLookupObject", QStringLiteral("Выберите объект страхования"));
    Button5 = pick("Button5", QStringLiteral("Выберите объект страхования"));
    // The label column keeps its width when the object row is hidden.
    Label125->setMinimumWidth(qMax(Label125->sizeHint().width(), Label126->sizeHint().width()));
    Label125->setBuddy(DBLookupStrahovatel);
    Label126->setBuddy(DBLookupObject);

    grid->addWidget(Label125, 0, 0);
    grid->addWidget(DBLookupStrahovatel, 0, 1);
    grid->addWidget(Button3, 0, 2);
    grid->addWidget(Label126, 1, 0);
    grid->addWidget(DBLookupObject, 1, 1);
    grid->addWidget(Button5, 1, 2);
    grid->setColumnStretch(1, 1);

    // Bound at design time to the KASKO row, the first tab's; the frame routine rebinds
    // both to the current tab's contract row. Binding opens nothing.
    if (DataModule20) {
        DBLookupStrahovatel->setListSource(DataModule20->ADOTableKontragent, QStringLiteral("Kod"), QStringLiteral("FIO"));
        DBLookupStrahovatel->setDataSource(DataModule20->DataSourceDogovorKASKO, QStringLiteral("Kontragent"));
        DBLookupObject->setListSource(DataModule20->ADOTableZTS, QStringLiteral("Kod"), QStringLiteral("TS"));
        DBLookupObject->setDataSource(DataModule20->DataSourceDogovorKASKO, QStringLiteral("Object"));
    }
}

void TFramePanels::buildPrintPanel()
{
    // A child of the window itself, not of a layout, so that it floats over the tabs.
    Panel_Print = named(new QFrame(form_), "Panel_Print");
    Panel_Print->setAutoFillBackground(true);
    QPalette pal = Panel_Print->palette();
    pal.setColor(QPalette::Window, QColor(QLatin1String(kPanelColour)));
    Panel_Print->setPalette(pal);

    Shape10 = named(new QFrame(Panel_Print), "Shape10");
    Shape10->setStyleSheet(QStringLiteral("QFrame#Shape10 { background: %1; border: 1px solid %2; }")
                               .arg(QLatin1String(kPanelColour), QLatin1String(kInkColour)));
    Shape10->setMouseTracking(true);

    struct Link {
        TLinkLabel** member;
        const char* name;
        int top;
        const char* caption;
    };
    const Link links[] = {
        {&Label189, "Label189", 6, " Коммерческ. предложение"},
        {&Label69, "Label69", 30, " Заявление"},
        {&Label67, "Label67", 54, " Полис"},
        {&Label244, "Label244", 78, " Выписка из правил НС"},
        {&Label190, "Label190", 102, " Договор КАСКО"},
        {&Label154, "Label154", 126, " Заявка на заключение ДС"},
        {&Label112, "Label112", 150, " Квитанция"},
        {&Label105, "Label105", 174, " Счет на оплату"},
        {&Label191, "Label191", 198, " Отмена"},
    };
    // The panel's design size is 161 x 227 with links of 148 x 21; the links widen (and the
    // panel with them) when the window's font needs more room for the longest caption.
    int linkWidth = 148;
    for (const Link& l : links)
        linkWidth = qMax(linkWidth, form_->fontMetrics().horizontalAdvance(QString::fromUtf8(l.caption)) + 8);
    for (const Link& l : links) {
        auto* label = named(new TLinkLabel(QString::fromUtf8(l.caption), Panel_Print), l.name);
        label->setGeometry(6, l.top, linkWidth, 21);
        label->setStyleSheet(linkStyle());
        label->setEnabled(false);
        *l.member = label;
    }
    Panel_Print->setFixedSize(linkWidth + 13, 227);
    Shape10->setGeometry(0, 0, linkWidth + 13, 227);
    Label191->setAlignment(Qt::AlignCenter);
    Label191->setEnabled(true);

    Panel_Print->hide();
    Panel_Print->installEventFilter(this);
}

QList<TLinkLabel*> TFramePanels::printLinks() const
{
    return {Label189, Label69, Label67, Label244, Label190, Label154, Label112, Label105, Label191};
}

bool TFramePanels::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel_Print && event->type() == QEvent::Show)
        placePrintPanel();
    return QObject::eventFilter(watched, event);
}

void TFramePanels::placePrintPanel()
{
    // Under the print caption, kept inside the window.
    QPoint at = Label21->mapTo(form_, QPoint(0, Label21->height() + 2));
    at.setX(qBound(0, at.x(), qMax(0, form_->width() - Panel_Print->width())));
    at.setY(qBound(0, at.y(), qMax(0, form_->height() - Panel_Print->height())));
    Panel_Print->move(at);
    Panel_Print->raise();
}
