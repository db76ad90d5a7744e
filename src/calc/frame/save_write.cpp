#include "calc/frame/save_write.h"
#include "rules/saving/number_match.h"

#include "calc/frame/product_unit.h"
#include "calc/kasko/kasko_data_page.h"
#include "calc/kasko/kasko_tab.h"
#include "calc/frame/save_values.h"
#include "calc/frame/tab_control.h"
#include "calc/frame/tab_flags.h"
#include "calc/frame/tab_state.h"
#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace vlt::save {

namespace calc = vlt::calc;
using vlt::data::Connection;
using vlt::data::Dataset;

namespace {

const QString kDuplicateContract = QStringLiteral(
    "Договор с таким номером уже существует в БД! Для редактирования выберите пункт меню \"Договор - Изменить\" "
    "или воспользуйтесь кнопкой \"Изменить\".");
const QString kDuplicateReceipt = QStringLiteral(
    "Квитанция с таким номером уже существует в БД! Для редактирования выберите пункт меню \"Договор - Изменить\" "
    "или воспользуйтесь кнопкой \"Изменить\".");

QString blankTakenMessage(const QString& series, const QString& number)
{
    return QStringLiteral("Сохранение отменено! Бланк серии %1 № %2 уже использован другим договором. "
                          "Нажмите на кнопку \"Новый расчет\", чтобы получить следующий свободный бланк.")
        .arg(series, number);
}

// The live row as it was before the save, put back when the save fails: a row that was
// being entered is pending insert again with its values, a changed row is in edit again.
class LiveRowSnapshot {
public:
    explicit LiveRowSnapshot(Dataset* ds) : ds_(ds), state_(ds->state())
    {
        if (state_ == Dataset::State::Edit)
            kod_ = ds->value(QStringLiteral("Kod"));
        for (const auto& c : ds->connection()->tableInfo(ds->tableName()).columns)
            if (!c.primaryKey)
                values_.append({c.name, ds->value(c.name)});
    }

    void restore() noexcept
    {
        try {
            if (ds_->isEditing())
                ds_->cancel();
            if (state_ == Dataset::State::Insert) {
                ds_->insert();
                for (const Value& v : values_)
                    if (v.value.isValid() && !v.value.isNull())
                        ds_->setValue(v.column, v.value);
            } else if (ds_->locate(QStringLiteral("Kod"), kod_)) {
                ds_->edit();
                for (const Value& v : values_)
                    ds_->setValue(v.column, v.value);
            }
        } catch (...) {
            // Nothing was written; at worst the controls show the row as the database has it.
        }
    }

private:
    Dataset* ds_;
    Dataset::State state_;
    QVariant kod_;
    QList<Value> values_;
};

// The live row of the tab, ready to take the values: pending insert for a new contract, in
// edit for a change.
void prepareLiveRow(Dataset* row, const Plan& plan)
{
    if (plan.change) {
        if (row->state() == Dataset::State::Browse && !row->isEmpty())
            row->edit();
        if (row->state() != Dataset::State::Edit)
            throw vlt::Error(QStringLiteral("Сохранение отменено! Изменяемый договор не открыт для изменения."));
    } else if (row->state() != Dataset::State::Insert) {
        throw vlt::Error(QStringLiteral(
            "Сохранение отменено! Нет новой записи договора. Нажмите на кнопку \"Новый расчет\"."));
    }
}

void apply(Dataset* ds, const Row& row)
{
    for (const Value& v : row.values)
        ds->setValue(v.column, v.value);
}

// Another workstation may have saved the same number since the checks ran.
bool numberTaken(Connection& conn, const Plan& plan)
{
    const auto range = vlt::saving::candidateRange(plan.number);
    const QString sql = QStringLiteral("SELECT count(*) FROM %1 WHERE %2")
                            .arg(vlt::data::quoteName(plan.table), vlt::saving::sameNumberCondition(range.has_value()));
    vlt::data::Params params = {{QStringLiteral("pDS_Ser"), plan.series}, {QStringLiteral("pDS_Num"), plan.number}};
    if (range) {
        params.insert(QStringLiteral("pDS_Low"), range->low);
        params.insert(QStringLiteral("pDS_High"), range->high);
    }
    return conn.scalar(sql, params).toInt() > 0;
}

// Marks the blank used, unless another workstation used it first. A number typed by hand
// that is not in the registry marks nothing.
void markBlank(Connection& conn, const Plan& plan)
{
    const vlt::data::Params params = {{QStringLiteral("VD"), plan.blankKind},
                                      {QStringLiteral("pDS_Ser"), plan.series},
                                      {QStringLiteral("pDS_Num"), plan.number}};
    // The number finds the blank through its index; the unary + keeps the planner off the
    // index of free blanks, which holds every used blank of the kind as well.
    const QString match = QStringLiteral("Num = :pDS_Num AND +VidDog = :VD AND ifnull(Seriya, '') = :pDS_Ser");
    const int marked = conn.execute(QStringLiteral("UPDATE BSOList SET Isp = 1 WHERE %1 AND +Isp = 0").arg(match), params);
    if (marked == 0
        && conn.scalar(QStringLiteral("SELECT count(*) FROM BSOList WHERE %1 AND +Isp = 1 AND +Del = 0").arg(match), params)
                   .toInt()
            > 0)
        throw vlt::Error(blankTakenMessage(plan.series, plan.number));
}

// A dataset that only adds rows needs none of the table's: opened on no row (keys start at
// 1), it does not read the table's first page for a current row nobody looks at.
void addingOnly(Dataset& ds) { ds.setFilter(vlt::data::Filter::eq(QStringLiteral("Kod"), 0)); }

void writePersons(Connection& conn, const Plan& plan, qlonglong kod)
{
    if (plan.change) {
        // The persons of the earlier version stay, marked, until marked rows are deleted.
        Dataset* del = DataModule20->ADOQueryDelLica;
        del->setSql(QStringLiteral("UPDATE Lica SET Del = 1 WHERE VidDog = :VD AND DogStrah = :DS"));
        del->setParam(QStringLiteral("VD"), plan.code);
        del->setParam(QStringLiteral("DS"), kod);
        del->execSql();
    }
    if (plan.persons.isEmpty())
        return;
    Dataset lica(&conn);
    lica.setTableName(QStringLiteral("Lica"));
    addingOnly(lica);
    lica.open();
    for (const Row& person : plan.persons) {
        lica.insert();
        lica.setValue(QStringLiteral("DogStrah"), kod);
        lica.setValue(QStringLiteral("VidDog"), plan.code);
        apply(&lica, person);
        lica.post();
    }
}

// The receipt of the first premium: a new one, or the contract's own one rewritten.
void writeReceipt(Connection& conn, const Plan& plan, qlonglong kod)
{
    if (!plan.receipt)
        return;
    Dataset vznos(&conn);
    vznos.setTableName(QStringLiteral("Vznos"));
    if (!plan.change)
        addingOnly(vznos);
    vznos.open();
    if (plan.change) {
        Dataset* own = DataModule20->ADOQueryRedVzn;
        own->close();
        own->setParam(QStringLiteral("VD"), plan.receiptKind);
        own->setParam(QStringLiteral("DS"), kod);
        own->open();
        const QVariant receipt = own->isEmpty() ? QVariant() : own->value(QStringLiteral("Kod"));
        own->close();
        // Saved with the box ticked, or paid on the receipts tab: there is none to rewrite.
        if (!receipt.isValid() || !vznos.locate(QStringLiteral("Kod"), receipt))
            return;
        vznos.edit();
    } else {
        vznos.insert();
    }
    apply(&vznos, plan.receiptRow);
    vznos.setValue(QStringLiteral("DogStrah"), kod);
    vznos.post();
}

void write(const Plan& plan, Dataset* row)
{
    Connection& conn = *row->connection();
    vlt::data::Transaction t(conn);
    if (!plan.change && numberTaken(conn, plan))
        throw vlt::Error(calc::facts(plan.tab).receiptOnly ? kDuplicateReceipt : kDuplicateContract);
    if (plan.blankKind)
        markBlank(conn, plan);
    apply(row, plan.contract);
    row->post();
    const qlonglong kod = row->asInt(QStringLiteral("Kod"));
    if (!calc::facts(plan.tab).receiptOnly) {
        writePersons(conn, plan, kod);
        writeReceipt(conn, plan, kod);
    }
    t.commit();
}

// Puts the cursor into the control named in a refusal, so that the user can correct it.
void focusControl(TForm1* form, const QString& control)
{
    const QString name = control.section(QLatin1Char('['), 0, 0);
    if (name.isEmpty())
        return;
    if (auto* w = form->findChild<QWidget*>(name))
        w->setFocus();
}

} // namespace

void writeCurrentTab(TForm1* form)
{
    const int tab = form->PageControl1->currentIndex();
    if (calc::facts(tab).contractTable.isEmpty()) {
        form->TabControl(); // the cargo tab has nothing to save
        return;
    }
    Plan plan;
    try {
        plan = planSave(form, tab);
    } catch (const ValueError& e) {
        focusControl(form, e.control());
        throw;
    }
    Dataset* row = vlt::calc::liverow::of(form, tab).table;
    prepareLiveRow(row, plan);
    LiveRowSnapshot before(row);
    try {
        write(plan, row);
    } catch (...) {
        // The transaction has been rolled back: nothing of the save is in the database.
        before.restore();
        throw;
    }

    // Shared views read the new rows when next asked.
    TDataModule20* dm = DataModule20;
    for (Dataset* ds : {dm->ADOTableLica, dm->ADOTableVznos, dm->ADOTableBSOList})
        if (ds != row)
            ds->invalidate();

    if (plan.change)
        calc::tabflags::savedChange(tab);
    else
        calc::tabflags::savedAsNew(tab);
    vlt::dlg::message(successMessage(tab, plan.change));
    form->unit(tab)->showSaved();
    form->TabControl();
}

} // namespace vlt::save
