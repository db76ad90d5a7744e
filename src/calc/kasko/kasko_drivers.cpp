// The KASKO drivers: the drivers choice with its locks, the experience and age conditions,
// and the drivers grid of the data page with its three buttons. The checks and figures are
// the rules of rules/kasko/kasko_drivers; the handlers read the controls and the current
// counterparty into them and write the grid.
#include "calc/kasko/kasko_controls.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "platform/data/dataset.h"
#include "platform/dialogs.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/string_grid.h"
#include "registries/kontr_list.h"
#include "registries/kontrag.h"
#include "registries/pick_roles.h"
#include "rules/kasko/kasko_drivers.h"
#include "rules/shell/date_routines.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vlt::calc::kasko;
using namespace vlt::calc::kasko::ui;
using vlt::data::Dataset;

namespace {

constexpr int kColumns = TKaskoDataPage::DriverColumns;
constexpr int kRows = TKaskoDataPage::DriverRows;

const QString kEmptyRowChosen =
    QStringLiteral("Выбрана пустая строка. Поставьте курсор на запись, которую хотите изменить!");
const QString kPolicyholderStays =
    QStringLiteral("Удаление Страхователя из списка лиц, допущенных к управлению, недопустимо!");

DriverPerson personOf(Dataset* k)
{
    DriverPerson p;
    p.fio = k->asString(QStringLiteral("FIO"));
    p.kod = k->asInt(QStringLiteral("Kod"));
    p.dataStaz = k->text(QStringLiteral("DataStaz"));
    p.serVU = k->asString(QStringLiteral("SerVU"));
    p.vodUdostov = k->asString(QStringLiteral("VodUdostov"));
    p.dataR = k->text(QStringLiteral("DataR"));
    p.kbm = k->text(QStringLiteral("Kbm"));
    p.klass = k->asString(QStringLiteral("Klass"));
    return p;
}

std::optional<int> yearsTo(const QDate& day, Dataset* k, const char* field)
{
    const QDate d = k->asDate(QLatin1String(field));
    if (d.isNull())
        return std::nullopt;
    return FullYears(day, d);
}

} // namespace

void TKaskoCalcPage::connectDrivers(TKaskoDataPage* d)
{
    using vlt::guarded;
    connect(ComboBox11, &QComboBox::activated, this, guarded([this](int) { ComboBox11Change(); }));
    connect(DBL_Staz, &QComboBox::activated, this, guarded([this](int) { DBL_StazCloseUp(); }));
    connect(DBL_Age, &QComboBox::activated, this, guarded([this](int) { DBL_AgeCloseUp(); }));
    connect(d->ButCrLKASKO, &QPushButton::clicked, this, guarded([this](bool) { ButCrLKASKOClick(); }));
    connect(d->ButChLKASKO, &QPushButton::clicked, this, guarded([this](bool) { ButChLKASKOClick(); }));
    connect(d->ButDelLKASKO, &QPushButton::clicked, this, guarded([this](bool) { ButDelLKASKOClick(); }));
}

void TKaskoCalcPage::ComboBox11Change()
{
    if (ComboBox11->currentIndex() == Waybill)
        CheckBoxNSK->setChecked(false);
    KolVod();
    Vozr();
    Staz();
    PriznakKASKO();
}

void TKaskoCalcPage::KolVod()
{
    TKaskoDataPage* d = dataPage();
    if (!d)
        return;
    const DriversLock r = driversLock(currentBranch(), ComboBox11->currentIndex(), DBL_Staz->isReadOnly(),
                                      DBL_Age->isReadOnly());
    DBL_Staz->setReadOnly(r.locked);
    DBL_Age->setReadOnly(r.locked);
    for (QWidget* w : {static_cast<QWidget*>(ComboBox17), static_cast<QWidget*>(Label302),
                       static_cast<QWidget*>(ComboBox23), static_cast<QWidget*>(Label304),
                       static_cast<QWidget*>(d->StringGridKASKO), static_cast<QWidget*>(d->ButCrLKASKO),
                       static_cast<QWidget*>(d->ButChLKASKO), static_cast<QWidget*>(d->ButDelLKASKO)})
        w->setEnabled(!r.locked);
    if (r.locked)
        DelKASKOLica();
    if (r.kbmKey)
        DBL_KbmKASKO->setKeyValue(*r.kbmKey);
    if (r.message)
        vlt::dlg::message(*r.message);
    if (r.experienceKey)
        DBL_Staz->setKeyValue(*r.experienceKey);
    if (r.ageKey)
        DBL_Age->setKeyValue(*r.ageKey);
}

void TKaskoCalcPage::Staz()
{
    const bool offered = conditionOffered(flag(DataModule20->ADOTableStaz, "Usl"), keyOr(DBL_CelIsp, 0));
    ComboBox17->setEnabled(offered);
    Label302->setEnabled(offered);
    if (!offered)
        ComboBox17->setCurrentIndex(0);
    TotKASKO();
    Do1Sl();
}

void TKaskoCalcPage::Vozr()
{
    const bool offered = conditionOffered(flag(DataModule20->ADOTableAge, "Usl"), keyOr(DBL_CelIsp, 0));
    ComboBox23->setEnabled(offered);
    Label304->setEnabled(offered);
    if (!offered)
        ComboBox23->setCurrentIndex(0);
    TotKASKO();
    Do1Sl();
}

void TKaskoCalcPage::DBL_StazCloseUp()
{
    Pr5050();
    Staz();
}

void TKaskoCalcPage::DBL_AgeCloseUp() { Vozr(); }

void TKaskoCalcPage::DelKASKOLica()
{
    if (!dataPage())
        return;
    vlt::widgets::StringGrid* grid = dataPage()->StringGridKASKO;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            grid->setCell(c, r, QString());
}

void TKaskoCalcPage::ButCrLKASKOClick()
{
    TKaskoDataPage* d = dataPage();
    if (!d)
        return;
    vlt::widgets::StringGrid* grid = d->StringGridKASKO;
    vlt::registries::pickCounterparty(vlt::registries::Browse);
    Dataset* k = DataModule20->ADOTableKontragent;
    // Only a completed pick adds a driver: closing the list otherwise leaves the grid alone.
    if (FKontrList->result() != QDialog::Accepted || !hasRow(k) || k->isEditing())
        return;
    int row = 0;
    for (int r = 1; r <= kRows && !row; ++r)
        if (grid->cell(TKaskoDataPage::ColFio, r).isEmpty())
            row = r;
    if (row) {
        const QDate start = d->DBDateTimeKASKOs->value();
        DriverCandidate c;
        c.dataStaz = k->asDate(QStringLiteral("DataStaz"));
        c.dataR = k->asDate(QStringLiteral("DataR"));
        c.serVU = k->asString(QStringLiteral("SerVU"));
        c.vodUdostov = k->asString(QStringLiteral("VodUdostov"));
        c.dataVU = k->asDate(QStringLiteral("DataVU"));
        if (!k->text(QStringLiteral("Kbm")).isEmpty())
            c.kbm = k->asInt(QStringLiteral("Kbm"));
        AddDriverContext ctx;
        ctx.start = start;
        ctx.minExperience = integer(DataModule20->ADOTableStaz, "MinS");
        ctx.minAge = integer(DataModule20->ADOTableAge, "MinA");
        ctx.firstContract = CB_Priznak->currentIndex() == 0;
        ctx.chosenKbm = keyOr(DBL_KbmKASKO, 0);
        const QString refusal = addDriverRefusal(c, ctx);
        if (!refusal.isEmpty()) {
            vlt::dlg::message(refusal);
            return;
        }
        DeductibleFacts f;
        f.vehicleValue = vlt::text::parseNumber(Edit5->text()).valueOr(0);
        f.creditTerm = flag(DataModule20->ADOTableSrokStrah, "Kred");
        f.ageCondition = ComboBox23->currentIndex();
        f.experienceCondition = ComboBox17->currentIndex();
        f.age = FullYears(start, c.dataR);
        f.experience = FullYears(start, c.dataStaz);
        const QStringList cells =
            driverCells(personOf(k), f.age, f.experience, compulsoryDeductible(f, driverDeductibleBand));
        for (int col = 0; col < kColumns; ++col)
            grid->setCell(col, row, cells[col]);
    }
    OsUsl();
    form_->ZapKASKO();
}

void TKaskoCalcPage::ButChLKASKOClick()
{
    if (!dataPage())
        return;
    vlt::widgets::StringGrid* grid = dataPage()->StringGridKASKO;
    const int row = grid->currentRow();
    const QString kod = row >= 1 ? grid->cell(TKaskoDataPage::ColKod, row) : QString();
    if (kod.isEmpty()) {
        vlt::dlg::message(kEmptyRowChosen);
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

    const QDate today = vlt::clk::today();
    DeductibleFacts f;
    f.vehicleValue = vlt::text::parseNumber(Edit5->text()).valueOr(0);
    f.creditTerm = flag(DataModule20->ADOTableSrokStrah, "Kred");
    f.ageCondition = ComboBox23->currentIndex();
    f.experienceCondition = ComboBox17->currentIndex();
    f.age = yearsTo(today, k, "DataR").value_or(0);
    f.experience = yearsTo(today, k, "DataStaz");
    f.withMinimum = false;
    const QStringList cells = driverCells(personOf(k), f.age, f.experience, compulsoryDeductible(f, driverDeductibleBand));
    for (int col = 0; col < kColumns; ++col)
        if (col != TKaskoDataPage::ColKod)
            grid->setCell(col, row, cells[col]);
    OsUsl();
    form_->ZapKASKO();
}

void TKaskoCalcPage::ButDelLKASKOClick()
{
    if (!dataPage())
        return;
    vlt::widgets::StringGrid* grid = dataPage()->StringGridKASKO;
    const int selected = grid->currentRow();
    if (selected == 1 && StrahInVod) {
        vlt::dlg::message(kPolicyholderStays);
    } else if (selected >= 1 && selected <= kRows) {
        QList<QStringList> rows;
        for (int r = 1; r <= kRows; ++r) {
            QStringList cells;
            for (int c = 0; c < kColumns; ++c)
                cells << grid->cell(c, r);
            rows << cells;
        }
        rows = deleteDriverRow(rows, selected, kColumns);
        for (int r = 1; r <= kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                grid->setCell(c, r, rows[r - 1][c]);
    }
    OsUsl();
    form_->ZapKASKO();
}
