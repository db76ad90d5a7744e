// The insured travellers of the ВЗР tab: added from the counterparty list, changed through the
// counterparty card, deleted with the rows below moving up; the variant; the person factors
// that every change of the grid recomputes.
#include "calc/vzr/vzr_tab_data.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/clock.h"
#include "platform/data/dataset.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "registries/kontr_list.h"
#include "registries/kontrag.h"
#include "registries/pick_roles.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using vlt::data::Dataset;
using namespace vlt::calc::vzrtab;

namespace {

bool hasRow(Dataset* ds) { return ds && ds->isActive() && !ds->isEmpty(); }

// Columns 0, 1, 6 and 7 of a person from the counterparty row.
void writePerson(vlt::widgets::StringGrid* g, int row, Dataset* k)
{
    g->setCell(ColFio, row, k->asString(QStringLiteral("FIO")));
    g->setCell(ColDataR, row, vlt::text::date(k->asDate(QStringLiteral("DataR"))));
    g->setCell(ColPassport, row, k->asString(QStringLiteral("SeriyaP")) + QStringLiteral(" № ")
                                     + k->asString(QStringLiteral("NomerP")));
    g->setCell(ColCategory, row, k->isNull(QStringLiteral("Kategory")) ? QString()
                                                                       : QString::number(k->asInt(QStringLiteral("Kategory"))));
}

} // namespace

void TVzrTab::ButCrVZRClick()
{
    // The list is a picker without a role: it writes nothing, the grid reads its current row.
    vlt::registries::pickCounterparty(vlt::registries::Browse);
    Dataset* k = DataModule20->ADOTableKontragent;
    if (FKontrList->result() != QDialog::Accepted || !hasRow(k) || k->isEditing())
        return;
    int row = 0;
    for (int r = 1; r <= vzr::kPersonRows && !row; ++r)
        if (StringGridVZR->cell(ColFio, r).isEmpty())
            row = r;
    if (row) {
        if (k->isNull(QStringLiteral("DataR")) || !k->asDate(QStringLiteral("DataR")).isValid()) {
            vlt::dlg::message(vzr::kNoBirthDate);
            return;
        }
        writePerson(StringGridVZR, row, k);
        StringGridVZR->setCell(ColKod, row, QString::number(k->asInt(QStringLiteral("Kod"))));
    }
    GridVZR();
    form_->ZapVZR();
}

void TVzrTab::ButChVZRClick()
{
    const int row = StringGridVZR->currentRow();
    const QString kod = row >= 1 ? StringGridVZR->cell(ColKod, row) : QString();
    if (kod.isEmpty()) {
        vlt::dlg::message(vzr::kEmptyRow);
    } else {
        Dataset* k = DataModule20->ADOTableKontragent;
        k->open();
        if (k->locate(QStringLiteral("Kod"), kod.toLongLong())) {
            KontrIsNew = false;
            KontrOldFIO = k->asString(QStringLiteral("FIO"));
            k->edit();
            FKontrag->exec();
            // The card posts on OK and drops its changes otherwise.
            if (k->isEditing())
                k->cancel();
            writePerson(StringGridVZR, row, k);
        }
    }
    GridVZR();
    form_->ZapVZR();
}

void TVzrTab::ButDelVZRClick()
{
    const int selected = qMax(1, StringGridVZR->currentRow());
    for (int r = selected; r < vzr::kPersonRows; ++r)
        for (int c = 0; c < PersonColumns; ++c)
            StringGridVZR->setCell(c, r, StringGridVZR->cell(c, r + 1));
    for (int c = 0; c < PersonColumns; ++c)
        StringGridVZR->setCell(c, vzr::kPersonRows, QString());
    GridVZR();
    form_->ZapVZR();
}

void TVzrTab::RadioGroup13Click()
{
    const bool group = RadioGroup13->itemIndex() == vzr::Group;
    for (QWidget* w : {static_cast<QWidget*>(StringGridVZR), static_cast<QWidget*>(ButCrVZR),
                       static_cast<QWidget*>(ButChVZR), static_cast<QWidget*>(ButDelVZR)})
        w->setEnabled(!group);
    Edit136->setReadOnly(!group);
    if (!viewing()) {
        if (group)
            DelVZRLica();
        else
            Edit136->setText(QStringLiteral("1"));
    }
    form_->ZapVZR();
}

void TVzrTab::EditNumVZRExit()
{
    if (!viewing()) {
        RA_VZR();
        RE_VZR();
    }
    form_->ZapVZR();
}

void TVzrTab::GridVZR()
{
    if (viewing() || RadioGroup13->itemIndex() == vzr::Group)
        return;
    std::array<vzr::GridRow, vzr::kPersonRows> rows;
    for (int r = 1; r <= vzr::kPersonRows; ++r)
        rows[size_t(r - 1)] = {StringGridVZR->cell(ColFio, r), StringGridVZR->cell(ColDataR, r),
                               StringGridVZR->cell(ColCategory, r)};
    const vzr::GridFactors g = vzr::personFactors(rows, vlt::clk::today());
    for (int r = 1; r <= vzr::kPersonRows; ++r)
        if (const auto& p = g.rows[size_t(r - 1)]) {
            StringGridVZR->setCell(ColK2, r, p->first);
            StringGridVZR->setCell(ColK6, r, p->second);
        }
    Edit52->setText(g.k2);
    Edit26->setText(g.k6);
    Edit136->setText(QString::number(g.persons));
    OsUsl_VZR();
    RA_VZR();
    if (CheckBox14->isChecked() && Edit135->text().isEmpty()) {
        vlt::dlg::message(vzr::kNoSumB);
        CheckBox14->setChecked(false);
    } else {
        RB_VZR();
    }
    if (CheckBox17->isChecked() && Edit121->text().isEmpty()) {
        vlt::dlg::message(vzr::kNoSumC);
        CheckBox17->setChecked(false);
    } else {
        RC_VZR();
    }
    CheckBox18Click();
    RE_VZR();
}

void TVzrTab::DelVZRLica()
{
    for (int r = 1; r <= vzr::kPersonRows; ++r)
        for (int c = 0; c < PersonColumns; ++c)
            StringGridVZR->setCell(c, r, QString());
    GridVZR();
    form_->ZapVZR();
}
