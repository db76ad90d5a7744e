#include "calc/opis.h"

#include "calc/frame/frame_panels.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/data/dataset.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/widgets/form_builder.h"
#include "platform/widgets/image_button.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/windows.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using vlt::widgets::named;

namespace {

const QString kPusCaption =
    QStringLiteral("Направление для составления Заключения о Противоугонных Системах");

// Wide enough for the longest line without a horizontal scroll bar, within the screen.
int textWidth(const QWidget* w, const QStringList& lines)
{
    const QFontMetrics fm(w->font());
    int widest = 0;
    for (const QString& l : lines)
        widest = qMax(widest, fm.horizontalAdvance(l));
    return qMin(widest + 48, 1100);
}

// The insurer's mark for the top of the main window, drawn so no picture file is needed.
QPixmap siteLogo()
{
    QPixmap pm(96, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1f, 0x4e, 0x9a));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 94, 38), 6, 6);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(20);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("ВЛТ"));
    return pm;
}

} // namespace

// ---- common frame

TOpisBase::TOpisBase(const QString& variable, const QString& caption, QWidget* parent)
    : TVltWindow(variable, caption, parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
}

void TOpisBase::addOkButton(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    Button1 = vlt::widgets::button("Button1", QStringLiteral("ОК"), this);
    Button1->setDefault(true);
    row->addStretch(1);
    row->addWidget(Button1);
    row->addStretch(1);
    layout->addLayout(row);
    connect(Button1, &QPushButton::clicked, this, vlt::guarded([this](bool) { close(); }));
}

void TOpisBase::showCentred()
{
    adjustSize();
    if (Form1 && Form1->isVisible()) {
        QRect r = rect();
        r.moveCenter(Form1->geometry().center());
        move(r.topLeft());
    }
    show();
    raise();
    activateWindow();
}

// ---- FOpis

TFOpis::TFOpis(QWidget* parent)
    : TOpisBase(QStringLiteral("FOpis"), vlt::calc::opis::kVariantsCaption, parent)
{
    auto* layout = new QVBoxLayout(this);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setMinimumSize(400, 420);
    layout->addWidget(Memo1);
    addOkButton(layout);
}

void TFOpis::showText(const QString& caption, const QStringList& lines)
{
    setWindowTitle(caption);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->setMinimumWidth(qMax(400, textWidth(Memo1, lines)));
    showCentred();
}

// ---- FOpisSS

TFOpisSS::TFOpisSS(QWidget* parent)
    : TOpisBase(QStringLiteral("FOpisSS"), QStringLiteral("Описание"), parent)
{
    auto* layout = new QVBoxLayout(this);
    Memo1 = named(new QTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setAcceptRichText(false);
    Memo1->setMinimumWidth(400);
    // Its texts are two lines at most.
    Memo1->setFixedHeight(QFontMetrics(Memo1->font()).lineSpacing() * 4 + 16);
    layout->addWidget(Memo1);
    addOkButton(layout);
}

void TFOpisSS::showText(const QString& caption, const QStringList& lines)
{
    setWindowTitle(caption);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    QTextCursor c(Memo1->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.mergeBlockFormat(centred);
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->setMinimumWidth(qMax(400, textWidth(Memo1, lines)));
    showCentred();
}

QStringList TFOpisSS::lines() const
{
    return Memo1->toPlainText().split(QLatin1Char('\n'));
}

// ---- FOpisPUS

TFOpisPUS::TFOpisPUS(QWidget* parent) : TOpisBase(QStringLiteral("FOpisPUS"), kPusCaption, parent)
{
    auto* layout = new QVBoxLayout(this);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setPlainText(vlt::calc::opis::referralLines().join(QLatin1Char('\n')));
    Memo1->setMinimumSize(textWidth(Memo1, vlt::calc::opis::referralLines()),
                          QFontMetrics(Memo1->font()).lineSpacing() * 8 + 16);
    layout->addWidget(Memo1);

    StringGrid1 = named(new QTableWidget(0, 4, this), "StringGrid1");
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Наименование"), QStringLiteral("Контактное лицо"),
                                            QStringLiteral("Телефон"), QStringLiteral("Адрес")});
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setWordWrap(true);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    // Titles whole before the rows come; the rows then size the columns to their contents.
    for (int c = 0; c < 3; ++c)
        vlt::widgets::fitColumn(StringGrid1, c, 100);
    StringGrid1->setMinimumHeight(170);
    layout->addWidget(StringGrid1);
    addOkButton(layout);
}

void TFOpisPUS::showPoints(const vlt::settings::Settings& s)
{
    StringGrid1->setRowCount(int(s.servicePoints.size()));
    for (int i = 0; i < s.servicePoints.size(); ++i) {
        const vlt::settings::ServicePoint& p = s.servicePoints[i];
        const QStringList cells = {p.name, p.contact, p.phone, p.address};
        for (int c = 0; c < cells.size(); ++c)
            StringGrid1->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
    StringGrid1->resizeColumnsToContents();
    StringGrid1->resizeRowsToContents();
    showCentred();
}

// ---- openers

namespace vlt::calc {

namespace {

void showFixed(const QString& panel)
{
    const opis::Text t = opis::fixedText(panel, vlt::settings::load(ProgPath).inspectionPartner);
    if (FOpis)
        FOpis->showText(t.caption, t.lines);
}

void showFixedSS(const QString& panel)
{
    const opis::Text t = opis::fixedText(panel);
    if (FOpisSS)
        FOpisSS->showText(t.caption, t.lines);
}

void Pan_VSClick()
{
    if (!FOpis || !DataModule20 || !DataModule20->ADOTableVarStrah)
        return;
    // The variant look-up keeps its list on the chosen variant.
    vlt::data::Dataset* t = DataModule20->ADOTableVarStrah;
    // Before the tables are opened there is no chosen variant to describe.
    const QString text = t->isActive() ? t->text(QStringLiteral("Opis")) : QString();
    FOpis->showText(opis::kVariantsCaption, opis::variantLines(text));
}

void connectPanel(QToolButton* b, std::function<void()> handler)
{
    if (b)
        QObject::connect(b, &QToolButton::clicked, b, vlt::guarded([handler](bool) { handler(); }));
}

// The picture that opens the web site sits at the end of the frame row above the tabs.
void placeSitePicture(TForm1* form)
{
    if (!form->frame || !form->frame->Panel_But)
        return;
    QWidget* host = form->frame->Panel_But->parentWidget();
    auto* row = host ? qobject_cast<QHBoxLayout*>(host->layout()) : nullptr;
    if (!row)
        return;
    auto* panel = named(new QFrame(host), "Panel_VLT");
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(4, 0, 4, 0);
    auto* image = named(new vlt::widgets::ImageButton(siteLogo(), QStringLiteral("Зайти на сайт"), panel), "Image1");
    image->setCursor(Qt::PointingHandCursor);
    h->addWidget(image);
    row->addWidget(panel, 0, Qt::AlignTop | Qt::AlignRight);
    QObject::connect(image, &vlt::widgets::ImageButton::clicked, image,
                     vlt::guarded([] { opis::openWebSite(vlt::settings::load(ProgPath)); }));
}

} // namespace

void wireInfoWindows(TForm1* form)
{
    if (!form || form->property("vltInfoWindowsWired").toBool())
        return;
    form->setProperty("vltInfoWindowsWired", true);

    if (form->kasko && form->kasko->calc) {
        TKaskoCalcPage* c = form->kasko->calc;
        connectPanel(c->Pan_VS, Pan_VSClick);
        for (QToolButton* b : {c->Pan_ZP, c->Pan_Det, c->Pan_Bezub, c->Pan50X50})
            if (b)
                connectPanel(b, [name = b->objectName()] { showFixed(name); });
        for (QToolButton* b : {c->Panel4, c->Panel5, c->Panel9, c->Panel10, c->Panel2, c->Panel3})
            if (b)
                connectPanel(b, [name = b->objectName()] { showFixedSS(name); });
        connectPanel(c->Panel8, [] {
            if (FOpisPUS)
                FOpisPUS->showPoints(vlt::settings::load(ProgPath));
        });
    }
    if (form->kasko && form->kasko->data)
        connectPanel(form->kasko->data->PanPSO, [] { showFixed(QStringLiteral("PanPSO")); });
    if (form->vzr)
        connectPanel(form->vzr->PanelVZR_OU, [] { showFixed(QStringLiteral("PanelVZR_OU")); });
    placeSitePicture(form);
}

} // namespace vlt::calc
