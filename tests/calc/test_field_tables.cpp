// The products' field tables against the real main window and its database: a misspelt
// control or column would only show when that control is saved or reopened, and a
// programme's money columns must not be written while the programme is not chosen.
#include "calc/dago/dago_fields.h"
#include "calc/frame/field_table.h"
#include "calc/kasko/kasko_fields.h"
#include "calc/ns/ns_fields.h"
#include "calc/receipts/receipt_fields.h"
#include "calc/frame/tab_control.h"
#include "calc/frame/tab_state.h"
#include "calc/travel/travel_fields.h"
#include "calc/vzr/vzr_fields.h"
#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"
#include "support/program_once.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using namespace vlt::calc;
namespace f = vlt::calc::fields;

struct Product {
    int tab;
    const f::Table& table;
};

QList<Product> products()
{
    return {{KASKO, kaskoFields()},       {DAGO, dagoFields()},       {VZR, vzrFields()},
            {NS, nsFields()},             {AVIA, travelFields(AVIA)}, {RJD, travelFields(RJD)},
            {Vzn, receiptFields()}};
}

class FieldTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vlttest::startProgramOnce(); }
};

TEST_F(FieldTables, EveryFieldNamesAControlAndAColumnOfItsContractTable)
{
    vlt::data::Connection& conn = *DataModule20->ADOConnection1;
    for (const Product& p : products()) {
        const f::Controls controls(Form1, p.tab);
        const vlt::data::TableInfo& info = conn.tableInfo(liverow::of(Form1, p.tab).table->tableName());
        for (const f::Field& field : p.table) {
            if (field.control)
                EXPECT_NE(controls.find(field.control), nullptr) << "tab " << p.tab << ": " << field.control;
            if (field.with)
                EXPECT_NE(controls.find(field.with), nullptr) << "tab " << p.tab << ": " << field.with;
            const bool bound = field.conv.save != f::Save::None || field.conv.show != f::Show::None;
            if (field.column && bound)
                EXPECT_GE(info.indexOf(QLatin1String(field.column)), 0) << "tab " << p.tab << ": " << field.column;
        }
    }
}

TEST_F(FieldTables, ResetsTakeTheBranchsValue)
{
    auto value = [](const QString& mfil, const char* control) {
        for (const auto& r : f::resets(kaskoFields(), mfil))
            if (r.name == QLatin1String(control))
                return r.value;
        return QVariant();
    };
    EXPECT_EQ(value("Msk", "DBL_VarStrah").toInt(), 1);
    EXPECT_EQ(value("Spb", "DBL_VarStrah").toInt(), 2);
    EXPECT_EQ(value("Spb", "DBL_KbmKASKO").toInt(), 7);
    EXPECT_EQ(value("Ekb", "DBL_KbmKASKO").toInt(), 5);
    EXPECT_TRUE(value("Spb", "CheckBoxNSK").toBool());
    EXPECT_FALSE(value("Msk", "CheckBoxNSK").toBool());
}

TEST_F(FieldTables, AProgrammesMoneyIsNullUntilItIsChosen)
{
    auto* chosen = Form1->findChild<QCheckBox*>(QStringLiteral("CheckBox17"));
    auto* sum = Form1->findChild<QLineEdit*>(QStringLiteral("Edit121"));
    ASSERT_TRUE(chosen && sum);
    const bool wasChosen = chosen->isChecked();
    const QString wasSum = sum->text();
    auto sourceOf = [] {
        for (const auto& s : f::sources(vzrFields(), f::Controls(Form1, VZR)))
            if (s.column == QLatin1String("StrahSumB"))
                return s;
        return vlt::save::Source{};
    };

    chosen->setChecked(true);
    sum->setEnabled(true);
    sum->setText(QStringLiteral("1000"));
    vlt::save::Source s = sourceOf();
    EXPECT_EQ(s.from, vlt::save::From::Text);
    EXPECT_EQ(s.input.toString(), QStringLiteral("1000"));

    chosen->setChecked(false);
    sum->setText(QStringLiteral("1000"));
    s = sourceOf();
    EXPECT_EQ(s.from, vlt::save::From::Value);
    EXPECT_FALSE(s.input.isValid());
    EXPECT_EQ(s.control, QStringLiteral("Edit121"));

    chosen->setChecked(wasChosen);
    sum->setText(wasSum);
}

} // namespace
