#include "calc/travel/travel_accident_tab.h"

#include "platform/clock.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/form_builder.h"
#include "platform/widgets/time_edit.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "calc/form1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

using vlt::widgets::DBDateEdit;
using vlt::widgets::DBLookupCombo;
using vlt::widgets::TimeEdit;
using vlt::widgets::bold;
using vlt::widgets::caption;
using vlt::widgets::dateEdit;
using vlt::widgets::digitsOnly;
using vlt::widgets::fixWidthToChars;
using vlt::widgets::heading;
using vlt::widgets::lineEdit;
using vlt::widgets::named;
using vlt::widgets::timeEdit;

namespace {

QWidget* buildPolicy(QWidget* parent, const TravelAccidentNames& n, TravelAccidentControls& c)
{
    auto* box = new QGroupBox(QStringLiteral("Полис ") + n.product, parent);
    auto* g = new QGridLayout(box);
    g->setVerticalSpacing(4);
    c.EditSer = lineEdit(n.EditSer, box, 10);
    fixWidthToChars(c.EditSer, 9);
    c.EditNum = lineEdit(n.EditNum, box, 10);
    digitsOnly(c.EditNum);
    fixWidthToChars(c.EditNum, 11);
    c.DBDateTimeDate = dateEdit(n.DBDateTimeDate, box);
    g->addWidget(caption(QStringLiteral(" Серия"), box), 0, 0);
    g->addWidget(c.EditSer, 0, 1);
    g->addWidget(caption(QStringLiteral(" №"), box), 0, 2);
    g->addWidget(c.EditNum, 0, 3);
    g->addWidget(caption(QStringLiteral(" Дата выдачи"), box), 0, 4);
    g->addWidget(c.DBDateTimeDate, 0, 5);

    c.EditKvit = lineEdit(n.EditKvit, box, 10);
    digitsOnly(c.EditKvit);
    fixWidthToChars(c.EditKvit, 11);
    c.CB_Kassa = named(new QCheckBox(QStringLiteral("безналичная оплата / оплата в кассу партнера"), box), n.CB_Kassa);
    auto* kv = new QHBoxLayout;
    kv->addWidget(caption(QStringLiteral(" Квитанция на получение СП №"), box));
    kv->addSpacing(4);
    kv->addWidget(c.EditKvit);
    kv->addStretch(1);
    g->addLayout(kv, 1, 0, 1, 7);
    g->addWidget(c.CB_Kassa, 2, 0, 1, 7);
    g->setColumnStretch(6, 1);
    return box;
}

QWidget* buildTerm(QWidget* parent, const TravelAccidentNames& n, TravelAccidentControls& c)
{
    auto* box = new QGroupBox(QStringLiteral("Срок страхования"), parent);
    auto* g = new QGridLayout(box);
    g->setVerticalSpacing(4);
    c.DBDateTimeS = dateEdit(n.DBDateTimeS, box);
    // These tabs' times read "00:00" until entered; the departure time is required to differ.
    c.MaskEditTime = timeEdit(n.MaskEditTime, box);
    c.MaskEditTime->setText(QStringLiteral("00:00"));
    c.DBDateTimePo = dateEdit(n.DBDateTimePo, box);
    g->addWidget(caption(QStringLiteral(" С"), box), 0, 0);
    g->addWidget(c.DBDateTimeS, 0, 1);
    g->addWidget(caption(QStringLiteral(" Время"), box), 0, 2);
    g->addWidget(c.MaskEditTime, 0, 3);
    g->addWidget(caption(QStringLiteral(" По"), box), 0, 4);
    g->addWidget(c.DBDateTimePo, 0, 5);
    g->setColumnStretch(6, 1);
    return box;
}

QWidget* buildInsured(QWidget* parent, const TravelAccidentNames& n, TravelAccidentControls& c)
{
    auto* box = new QGroupBox(QStringLiteral("Застрахованное лицо"), parent);
    auto* h = new QHBoxLayout(box);
    const QString hint = QStringLiteral("Выберите застрахованное лицо");
    c.DBLookupZastr = named(new DBLookupCombo(box), n.DBLookupZastr);
    c.DBLookupZastr->setToolTip(hint);
    c.DBLookupZastr->setMinimumContentsLength(24);
    c.pickButton = named(new QPushButton(QStringLiteral("..."), box), n.pickButton);
    c.pickButton->setToolTip(hint);
    c.pickButton->setFixedWidth(28);
    h->addWidget(caption(QStringLiteral(" Застрахованное лицо"), box));
    h->addWidget(c.DBLookupZastr, 1);
    h->addWidget(c.pickButton);
    return box;
}

QWidget* buildJourney(QWidget* parent, const TravelAccidentNames& n, TravelAccidentControls& c)
{
    auto* box = new QGroupBox(QStringLiteral("Сведения о поездке"), parent);
    auto* g = new QGridLayout(box);
    g->setVerticalSpacing(4);
    c.EditNumReis = lineEdit(n.EditNumReis, box, 10, QStringLiteral("Введите номер рейса"));
    fixWidthToChars(c.EditNumReis, 11);
    c.DBDateTimeOtpr = dateEdit(n.DBDateTimeOtpr, box);
    c.MaskEditTimeReis = timeEdit(n.MaskEditTimeReis, box);
    c.MaskEditTimeReis->setText(QStringLiteral("00:00"));
    c.EditNumTick = lineEdit(n.EditNumTick, box, 20);
    fixWidthToChars(c.EditNumTick, 21);
    g->addWidget(caption(n.journeyCaption, box), 0, 0);
    g->addWidget(c.EditNumReis, 0, 1);
    g->addWidget(caption(QStringLiteral(" Номер билета"), box), 0, 2);
    g->addWidget(c.EditNumTick, 0, 3);
    g->addWidget(caption(QStringLiteral(" Дата отправления"), box), 1, 0);
    g->addWidget(c.DBDateTimeOtpr, 1, 1);
    g->addWidget(caption(QStringLiteral(" Время отправления"), box), 1, 2);
    g->addWidget(c.MaskEditTimeReis, 1, 3, Qt::AlignLeft);
    g->setColumnStretch(4, 1);
    return box;
}

QWidget* buildProgramme(QWidget* parent, const TravelAccidentNames& n, TravelAccidentControls& c)
{
    auto* box = new QGroupBox(QStringLiteral("Программа страхования"), parent);
    auto* v = new QVBoxLayout(box);
    v->setSpacing(6);
    c.ComboBoxProg = named(new QComboBox(box), n.ComboBoxProg);
    c.ComboBoxProg->addItems(n.programmes);
    c.ComboBoxProg->setCurrentIndex(-1);
    c.ComboBoxProg->setToolTip(QStringLiteral("Выберите программу страхования"));
    c.ComboBoxProg->setMinimumContentsLength(10);
    auto* prog = new QHBoxLayout;
    prog->addWidget(caption(QStringLiteral(" Программа страхования"), box));
    prog->addWidget(c.ComboBoxProg);
    prog->addStretch(1);
    v->addLayout(prog);

    // The sums come with the programme and are never typed.
    auto* risks = new QGroupBox(QStringLiteral("СТРАХОВЫЕ РИСКИ"), box);
    auto* g = new QGridLayout(risks);
    g->setVerticalSpacing(4);
    auto sum = [&](int row, const char* name, const QString& text) {
        QLineEdit* e = lineEdit(name, risks, 0);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        fixWidthToChars(e, 12);
        g->addWidget(caption(text, risks), row, 0);
        g->addWidget(e, row, 1);
        return e;
    };
    c.EditSSD = sum(0, n.EditSSD, QStringLiteral("Смерть в результате несчастного случая (рублей)"));
    c.EditSSI = sum(1, n.EditSSI, QStringLiteral("Инвалидность в результате несчастного случая (рублей)"));
    c.EditSSP = sum(2, n.EditSSP, QStringLiteral("Телесные повреждения в результате несчастного случая (рублей)"));
    g->setColumnStretch(0, 1);
    v->addWidget(risks);

    auto* total = new QHBoxLayout;
    auto* premium = heading(QStringLiteral("СТРАХОВАЯ ПРЕМИЯ:"), box);
    total->addWidget(premium);
    c.LabelPremium = named(new QLabel(box), n.LabelPremium);
    QFont f = bold(c.LabelPremium->font());
    f.setPointSizeF(f.pointSizeF() * 1.15);
    c.LabelPremium->setFont(f);
    c.LabelPremium->setStyleSheet(QStringLiteral("QLabel { color: white; background: #1f4e9c; padding: 2px 6px; }"));
    c.LabelPremium->setMinimumWidth(c.LabelPremium->fontMetrics().horizontalAdvance(QStringLiteral("0 000,00 руб.")) + 16);
    c.LabelPremium->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->addWidget(c.LabelPremium);
    total->addStretch(1);
    c.LabelSp = named(new QLabel(box), n.LabelSp);
    c.LabelSp->hide();
    v->addLayout(total);
    return box;
}

QWidget* buildConditions(QWidget* parent, const TravelAccidentNames& n, TravelAccidentControls& c)
{
    auto* box = new QWidget(parent);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(caption(QStringLiteral("Условия страхования"), box));
    c.Memo = named(new QPlainTextEdit(box), n.Memo);
    c.Memo->setReadOnly(true);
    c.Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    c.Memo->setPlainText(n.conditions.join(QLatin1Char('\n')));
    c.Memo->setFixedHeight(c.Memo->fontMetrics().lineSpacing() * n.conditions.size() + 16);
    int widest = 0;
    for (const QString& line : n.conditions)
        widest = qMax(widest, c.Memo->fontMetrics().horizontalAdvance(line));
    c.Memo->setMinimumWidth(widest + 24);
    v->addWidget(c.Memo);
    return box;
}

} // namespace

TTravelAccidentTab::TTravelAccidentTab(TForm1* form, QWidget* sheet, int tab, const TravelAccidentNames& n,
                                       vlt::data::Dataset* contracts)
    : QObject(form), form_(form), sheet_(sheet), tab_(tab)
{
    TravelAccidentControls& c = *this;
    auto* outer = new QVBoxLayout(sheet);
    outer->setContentsMargins(0, 0, 0, 0);
    c.scroll = named(new QScrollArea(sheet), n.scroll);
    c.scroll->setWidgetResizable(true);
    c.scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(c.scroll);

    // The policy and the passenger's journey on the left, as the agent enters them; the
    // programme, what it covers and costs, and its conditions on the right.
    auto* h = new QHBoxLayout(inner);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(6);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(buildPolicy(inner, n, c));
    left->addWidget(buildTerm(inner, n, c));
    left->addWidget(buildInsured(inner, n, c));
    left->addWidget(buildJourney(inner, n, c));
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(buildProgramme(inner, n, c));
    right->addWidget(buildConditions(inner, n, c));
    right->addStretch(1);
    h->addLayout(left, 1);
    h->addLayout(right, 1);
    c.scroll->setWidget(inner);
    outer->addWidget(c.scroll);

    const QDate today = vlt::clk::today();
    for (DBDateEdit* d : {c.DBDateTimeDate, c.DBDateTimeS, c.DBDateTimePo, c.DBDateTimeOtpr})
        d->setValue(today);

    // Bound, not opened: the database may not be connected yet. Only the insured person is
    // written through its control; the save writes every other column.
    if (DataModule20 && contracts) {
        c.DBLookupZastr->setListSource(DataModule20->ADOTableKontragent, QStringLiteral("Kod"), QStringLiteral("FIO"));
        c.DBLookupZastr->setDataSource(contracts, QStringLiteral("Zastr"));
    }
    connectHandlers();
}
