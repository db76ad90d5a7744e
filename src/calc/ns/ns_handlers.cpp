// Handlers of the НС tab: the contract kind and product with the controls they enable, the
// term, the sum insured, the risks and factors, the premium, the instalments and the insured
// persons grid. The rules live in calc/ns_premium; these read the controls into them and
// write the results back. Setting a control from code runs its handler, so unticking a risk
// from the product rule recomputes the premium just as the user's click does.
#include "calc/frame/focus_watcher.h"
#include "calc/frame/tab_control.h"
#include "calc/frame/frame_panels.h"
#include "rules/ns/ns_premium.h"
#include "calc/ns/ns_tab.h"
#include "calc/frame/tab_flags.h"
#include "calc/frame/tab_state.h"
#include "platform/data/dataset.h"
#include "platform/clock.h"
#include "platform/data/filter.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/string_grid.h"
#include "registries/kontr_list.h"
#include "registries/kontrag.h"
#include "registries/pick_roles.h"
#include "app/data_module.h"
#include "rules/shell/date_routines.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

namespace ns = vlt::calc::ns;
using vlt::data::Dataset;
using vlt::data::Filter;

namespace {

bool hasRow(Dataset* ds) { return ds && ds->isActive() && !ds->isEmpty(); }

void setSportFilter(int product)
{
    if (DataModule20)
        DataModule20->ADOTableNSSport->setFilter(Filter::eq(QStringLiteral("Var"), ns::sportVariant(product)));
}

ns::Person personOf(Dataset* k)
{
    ns::Person p;
    p.fio = k->asString(QStringLiteral("FIO"));
    p.dataR = k->asDate(QStringLiteral("DataR"));
    p.kod = k->asInt(QStringLiteral("Kod"));
    p.seriyaP = k->asString(QStringLiteral("SeriyaP"));
    p.nomerP = k->asString(QStringLiteral("NomerP"));
    p.nasPunktR = k->asString(QStringLiteral("NasPunktR"));
    p.streetR = k->asString(QStringLiteral("StreetR"));
    p.domR = k->asString(QStringLiteral("DomR"));
    p.korpusR = k->asString(QStringLiteral("KorpusR"));
    p.kvartiraR = k->asString(QStringLiteral("KvartiraR"));
    p.telMob = k->asString(QStringLiteral("TelMob"));
    return p;
}

} // namespace

void TNsTab::connectHandlers()
{
    using vlt::guarded;
    connect(CB_NSVidDog, &QComboBox::activated, this, guarded([this](int) { CB_NSVidDogChange(); }));
    // An express contract's sums belong to the product: a new product runs the kind rule too,
    // so that the sums offered (and the premium taken from them) are the new product's.
    connect(ComboBoxNSProg, &QComboBox::activated, this, guarded([this](int) {
                if (CB_NSVidDog->currentIndex() == ns::Express)
                    CB_NSVidDogChange();
                else
                    ProgNS();
            }));
    for (QCheckBox* risk : {CheckBoxNSR1, CheckBoxNSR2, CheckBoxNSR3})
        connect(risk, &QCheckBox::toggled, this, guarded([this](bool) { NSTarif(); }));
    for (QComboBox* c : {CB_NSZdor, CB_NS24, CB_NSDrDog, ComboBoxNSVypl})
        connect(c, &QComboBox::activated, this, guarded([this](int) { CB_NS24Change(); }));
    for (QCheckBox* b : factorBoxes())
        connect(b, &QCheckBox::toggled, this, guarded([this](bool) { CB_NS24Change(); }));
    connect(CheckBox42, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox42Click(); }));
    connect(EditNSDni, &QLineEdit::textChanged, this, guarded([this](const QString&) { EditNSDniChange(); }));
    connect(Edit64, &QLineEdit::textChanged, this, guarded([this](const QString&) { Edit64Change(); }));
    connect(DBL_NSSS, &QComboBox::activated, this, guarded([this](int) { DBL_NSSSCloseUp(); }));
    connect(ComboBoxNS_Opl, &QComboBox::activated, this, guarded([this](int) { ComboBoxNS_OplChange(); }));
    connect(ButCrNS, &QPushButton::clicked, this, guarded([this](bool) { ButCrNSClick(); }));
    connect(ButChNS, &QPushButton::clicked, this, guarded([this](bool) { ButChNSClick(); }));
    connect(ButDelNS, &QPushButton::clicked, this, guarded([this](bool) { ButDelNSClick(); }));
    // Either date left recounts the days.
    onExit(DBDateTimeNSs, [this] { DBDateTimeNSsExit(); });
    onExit(DBDateTimeNSpo, [this] { DBDateTimeNSsExit(); });
    onExit(EditSSNS, [this] { EditSSNSExit(); });
    onExit(EditNS_KK, [this] { EditNS_KKExit(); });
}

void TNsTab::CB_NSVidDogChange()
{
    const int product = ComboBoxNSProg->currentIndex();
    Dataset* sums = DataModule20 ? DataModule20->ADOTableNSStrSum : nullptr;
    if (CB_NSVidDog->currentIndex() == ns::Standard || CB_NSVidDog->currentIndex() == ns::StandardGroup) {
        if (sums)
            sums->clearFilter();
        DBL_NSSS->hide();
        setSportFilter(product);
    } else if (CB_NSVidDog->currentIndex() == ns::Express) {
        // These two products have no fixed sums: they are sold as "СТАНДАРТ" only.
        if (product == ns::ChildHoliday || product == ns::Sport) {
            CB_NSVidDog->setCurrentIndex(ns::Standard);
            CB_NSVidDog->setEnabled(false);
        } else {
            CB_NSVidDog->setEnabled(true);
            if (sums)
                sums->setFilter(Filter::eq(QStringLiteral("VarStrah"), product));
        }
        DBL_NSSS->show();
    }
    ProgNS();
}

void TNsTab::ProgNS()
{
    const int product = ComboBoxNSProg->currentIndex();
    const bool standard = CB_NSVidDog->currentIndex() == ns::Standard;
    QList<QWidget*> conditions{CB_NS24, LabelNS24, CB_NSZdor, LabelNSZdor, DBL_NSSport, Label258,
                               CB_NSDrDog, LabelNSDrDog, ComboBoxNSVypl, Label285};
    if (standard) {
        const bool byDays = product >= ns::ChildHoliday && product <= ns::Sport;
        Label173->setVisible(byDays);
        EditNSDni->setVisible(byDays);
        GroupBoxNS_Factor->setEnabled(product == ns::Protection);
        for (QWidget* w : conditions)
            w->setEnabled(true);
        GroupBoxNS_Risk->setEnabled(true);
    } else {
        Label173->hide();
        EditNSDni->hide();
        for (QComboBox* c : {CB_NS24, CB_NSZdor, CB_NSDrDog, ComboBoxNSVypl})
            c->setCurrentIndex(0);
        DBL_NSSport->setKeyValue(0);
        for (QWidget* w : conditions)
            w->setEnabled(false);
        GroupBoxNS_Factor->setEnabled(false);
        GroupBoxNS_Risk->setEnabled(false);
        for (QCheckBox* risk : {CheckBoxNSR1, CheckBoxNSR2, CheckBoxNSR3})
            risk->setChecked(false);
    }
    NS_Factor();

    const ns::ProductTerm term = ns::productTerm(product, vlt::clk::today());
    Memo23->clear();
    Memo23->setPlainText(term.memo.join(QLatin1Char('\n')));
    if (term.srokMes)
        SrokMes = *term.srokMes;
    DBDateTimeNSs->setValue(term.start);
    DBDateTimeNSpo->setValue(term.end);
    setSportFilter(product);
    RassNS();
}

void TNsTab::NS_Factor()
{
    const bool on = GroupBoxNS_Factor->isEnabled();
    for (QCheckBox* b : factorBoxes()) {
        if (!on)
            b->setChecked(false);
        b->setEnabled(on);
    }
}

void TNsTab::NSTarif()
{
    EditTarNS->setText(ns::riskTariff(ComboBoxNSProg->currentIndex(), CheckBoxNSR1->isChecked(),
                                      CheckBoxNSR2->isChecked(), CheckBoxNSR3->isChecked()));
    R_NS();
}

void TNsTab::CB_NS24Change() { R_NS(); }

void TNsTab::R_NS()
{
    // A saved contract shown read-only keeps the premium it was saved with.
    if (PrOpen.NS)
        return;
    ns::PremiumInput in;
    in.product = ComboBoxNSProg->currentIndex();
    in.kind = CB_NSVidDog->currentIndex();
    in.health = CB_NSZdor->currentIndex();
    in.hours = CB_NS24->currentIndex();
    in.contracts = CB_NSDrDog->currentIndex();
    in.payouts = ComboBoxNSVypl->currentIndex();
    const QList<QCheckBox*> boxes = factorBoxes();
    for (int i = 0; i < boxes.size(); ++i)
        in.riskFactors[size_t(i)] = boxes[i]->isChecked();
    in.tariff = EditTarNS->text();
    in.k1 = EditNS_K1->text();
    in.k3 = EditNS_K3->text();
    in.k5 = EditNS_K5->text();
    in.k6 = EditNS_K6->text();
    in.k10 = EditNS_KK->text();
    in.sum = EditSSNS->text();
    Dataset* sums = DataModule20 ? DataModule20->ADOTableNSStrSum : nullptr;
    if (in.kind == ns::Express && hasRow(sums))
        in.expressPremium = sums->asDouble(QStringLiteral("StrPrem"));

    const ns::PremiumResult r = ns::premium(in);
    const QList<QLineEdit*> edits = factorEdits();
    for (int i = 0; i < edits.size(); ++i)
        edits[i]->setText(r.factors[size_t(i)]);
    if (!r.error.isEmpty())
        throw vlt::Error(r.error);
    if (r.finalTariff)
        EditNS_Itog->setText(*r.finalTariff);
    if (r.premium) {
        LabelSpN->setText(*r.premium);
        LabelNS->setText(r.shown);
        vlt::calc::tabflags::premiumComputed(vlt::calc::NS, true);
        vlt::calc::showPrinting(form_, vlt::calc::NS, true);
    }

    // The instalment amounts follow the premium kept for saving.
    if (const auto parts = ns::instalments(LabelSpN->text(), ComboBoxNS_Opl->currentIndex(), DBDateTimeNSs->value())) {
        Edit63->setText(parts->first);
        if (parts->second) {
            Edit66->setText(*parts->second);
            SrokMes = 3;
            DBDateTimeNSSP2->setValue(*parts->secondDue);
        }
    }

    for (const QString& m : r.messages)
        vlt::dlg::message(m);
    LabelNS->setText(QStringLiteral("0"));
}

void TNsTab::DBDateTimeNSsExit()
{
    const ns::TermCheck c =
        ns::checkTerm(ComboBoxNSProg->currentIndex(), DBDateTimeNSs->value(), DBDateTimeNSpo->value());
    if (!c.applies)
        return;
    if (!c.message.isEmpty())
        vlt::dlg::message(c.message);
    if (c.newEnd)
        DBDateTimeNSpo->setValue(*c.newEnd);
    EditNSDni->setText(c.days);
}

void TNsTab::EditNSDniChange()
{
    if (!PrOpen.NS) {
        const auto days = vlt::text::parseInteger(EditNSDni->text());
        if (days.ok())
            EditNS_K3->setText(ns::termFactor(int(days.value)));
    }
    form_->ZapNS();
}

void TNsTab::DBL_NSSSCloseUp()
{
    Dataset* sums = DataModule20 ? DataModule20->ADOTableNSStrSum : nullptr;
    if (!hasRow(sums))
        return;
    EditSSNS->setText(vlt::text::general(sums->asDouble(QStringLiteral("StrSum"))));
    R_NS();
}

void TNsTab::EditSSNSExit()
{
    if (!EditSSNS->text().isEmpty()) {
        const QString warning = ns::sumWarning(ComboBoxNSProg->currentIndex(), EditSSNS->text());
        if (!warning.isEmpty())
            vlt::dlg::warning(warning);
        R_NS();
    }
    form_->ZapNS();
}

void TNsTab::Edit64Change()
{
    if (PrOpen.NS)
        return;
    if (ComboBoxNSProg->currentIndex() == ns::Family) {
        const auto persons = vlt::text::parseInteger(Edit64->text());
        const ns::FamilyTariff f = ns::familyTariff(int(persons.valueOr(0)));
        if (f.tariff)
            EditTarNS->setText(*f.tariff);
        else
            vlt::dlg::message(f.message);
    }
    R_NS();
}

void TNsTab::CheckBox42Click()
{
    EditNS_KK->setEnabled(CheckBox42->isChecked());
    if (!CheckBox42->isChecked())
        EditNS_KK->setText(QStringLiteral("1,00"));
    R_NS();
}

void TNsTab::EditNS_KKExit()
{
    if (!EditNS_KK->text().isEmpty())
        R_NS();
}

void TNsTab::ComboBoxNS_OplChange()
{
    if (LabelSpN->text().isEmpty()) {
        ComboBoxNS_Opl->setCurrentIndex(ns::Single);
        vlt::dlg::message(ns::kNoPremium);
        return;
    }
    RassNS();
    R_NS();
}

void TNsTab::RassNS()
{
    const int payment = ComboBoxNS_Opl->currentIndex();
    if (payment != ns::Single && payment != ns::Halves)
        return;
    for (QWidget* w : {static_cast<QWidget*>(Label293), static_cast<QWidget*>(Edit63),
                       static_cast<QWidget*>(Label292), static_cast<QWidget*>(Edit66),
                       static_cast<QWidget*>(Label294), static_cast<QWidget*>(DBDateTimeNSSP2)})
        w->setVisible(payment == ns::Halves);
}

// ---- insured persons

void TNsTab::ButCrNSClick()
{
    // The list is a picker without a role: it writes nothing, the grid reads its current row.
    vlt::registries::pickCounterparty(vlt::registries::Browse);
    Dataset* k = DataModule20->ADOTableKontragent;
    // Only a completed pick adds the person: closing the list otherwise leaves the grid alone.
    if (FKontrList->result() != QDialog::Accepted || !hasRow(k) || k->isEditing())
        return;
    std::array<bool, PersonRows> taken{};
    for (int r = 1; r <= PersonRows; ++r)
        taken[size_t(r - 1)] = !StringGridNS->cell(ColFio, r).isEmpty();
    const ns::AddTarget t =
        ns::addTarget(ComboBoxNSProg->currentIndex(), taken, k->asDate(QStringLiteral("DataR")).isNull());
    if (!t.message.isEmpty())
        vlt::dlg::message(t.message);
    if (t.message == ns::kNoBirthDate)
        return; // refused: nothing is written
    if (t.row) {
        const QStringList cells = ns::personCells(personOf(k));
        for (int c = 0; c < PersonColumns; ++c)
            StringGridNS->setCell(c, *t.row, cells[c]);
    }
    GridNS();
    form_->ZapNS();
}

void TNsTab::ButChNSClick()
{
    const int row = StringGridNS->currentRow();
    const QString kod = row >= 1 ? StringGridNS->cell(ColKod, row) : QString();
    if (kod.isEmpty()) {
        vlt::dlg::message(ns::kEmptyRow);
        return;
    }
    Dataset* k = DataModule20->ADOTableKontragent;
    k->open();
    if (!k->locate(QStringLiteral("Kod"), kod.toLongLong()))
        return;
    KontrIsNew = false;
    KontrOldFIO = k->asString(QStringLiteral("FIO"));
    k->edit();
    FKontrag->exec();
    // The card posts on OK and drops its changes otherwise.
    if (k->isEditing())
        k->cancel();
    const QStringList cells = ns::personCells(personOf(k));
    for (int c : {int(ColFio), int(ColDataR), int(ColPassport), int(ColAddress), int(ColTelMob)})
        StringGridNS->setCell(c, row, cells[c]);
}

void TNsTab::ButDelNSClick()
{
    const int selected = qMax(1, StringGridNS->currentRow());
    for (int r = selected; r < PersonRows; ++r)
        for (int c = 0; c < PersonColumns; ++c)
            StringGridNS->setCell(c, r, StringGridNS->cell(c, r + 1));
    for (int c = 0; c < PersonColumns; ++c)
        StringGridNS->setCell(c, PersonRows, QString());
    GridNS();
    form_->ZapNS();
}

void TNsTab::GridNS()
{
    int persons = 0;
    for (int r = 1; r <= PersonRows; ++r)
        if (!StringGridNS->cell(ColFio, r).isEmpty() && !StringGridNS->cell(ColDataR, r).isEmpty())
            ++persons;
    Edit64->setText(QString::number(persons));
    R_NS();
}

void TNsTab::DelNSLica()
{
    for (int r = 1; r <= PersonRows; ++r)
        for (int c = 0; c < PersonColumns; ++c)
            StringGridNS->setCell(c, r, QString());
}
