#include "calc/kasko/kasko_fields.h"

#include "calc/kasko/nfran.h"
#include "calc/kasko/kasko_calc_page.h"
#include "calc/kasko/kasko_tab.h"
#include "platform/clock.h"
#include "platform/data/dataset.h"
#include "platform/text.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "calc/reopen.h"
#include "rules/kasko/kasko_factors.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace vlt::calc {

using namespace vlt::calc::fields;
using vlt::data::Dataset;
using vlt::save::From;
using vlt::save::Source;

namespace {

TKaskoCalcPage* page(const Controls& c) { return c.form()->kasko->calc; }

// A routine of the page that must run between two columns of the reopening.
template <void (TKaskoCalcPage::*routine)()>
const Special step{nullptr, [](const Controls& c, const Field&, Dataset*) { (page(c)->*routine)(); }};

// The discounts panel stays closed on a reopened contract.
const Special closeDiscounts{nullptr, [](const Controls& c, const Field&, Dataset*) { page(c)->PanSkid->hide(); }};

// The model is stored as the text of its key.
const Special modelAsText{[](const Controls& c, const Field& f, QList<Source>& out) {
                              const auto* model = c.as<vlt::widgets::DBLookupCombo>(f.control);
                              const QVariant key = model->keyValue();
                              const bool none = !key.isValid() || key.isNull();
                              out.append({QString::fromLatin1(f.column), From::Text, none ? QString() : key.toString(),
                                          model->objectName()});
                          },
                          nullptr};

// The year list starts at the current year: a contract saved in another year moves its index.
const Special yearOfMake{nullptr, [](const Controls& c, const Field& f, Dataset* r) {
                             if (r->isNull(QStringLiteral("GodVyp")))
                                 return;
                             const QDate issued = r->asDate(QStringLiteral("Date"));
                             const int year = vlt::clk::today().year();
                             c.as<QComboBox>(f.control)->setCurrentIndex(vlt::calc::reopen::yearIndex(
                                 int(r->asInt(QStringLiteral("GodVyp"))), issued.isValid() ? issued.year() : year, year));
                         }};

// No deductible is shown empty.
const Special deductible{nullptr, [](const Controls& c, const Field& f, Dataset* r) {
                             const double d = r->asDouble(QStringLiteral("OFranshiza"));
                             c.as<QLabel>(f.control)->setText(d > 0 ? vlt::text::fixed(d) : QString());
                         }};

// The purpose comes back open to a change.
const Special purpose{nullptr, [](const Controls& c, const Field& f, Dataset* r) {
                          show(c, f, r);
                          c.as<vlt::widgets::DBLookupCombo>(f.control)->setReadOnly(false);
                      }};

// The deductible box is open again once its value is back.
const Special optionalDeductibleBox{nullptr, [](const Controls& c, const Field& f, Dataset* r) {
                                        show(c, f, r);
                                        c[f.control]->setEnabled(true);
                                    }};

// The later instalments: an amount with its due date is saved when the amount is typed, and
// both come back for a premium paid in parts.
const Special instalment{[](const Controls& c, const Field& f, QList<Source>& out) {
                             if (!textOf(c[f.with ? f.with : f.control]).isEmpty())
                                 addSource(c, {f.control, f.column, f.conv}, out);
                         },
                         [](const Controls& c, const Field& f, Dataset* r) {
                             if (r->asInt(QStringLiteral("Rass")) > 0)
                                 show(c, f, r);
                         }};

// The previous policy belongs to a prolongation only.
const Special previousPolicy{[](const Controls& c, const Field& f, QList<Source>& out) {
                                 if (c.as<QComboBox>("CB_Priznak")->currentIndex() == 1)
                                     addSource(c, f, out);
                             },
                             [](const Controls& c, const Field& f, Dataset* r) {
                                 if (r->asInt(QStringLiteral("PriznakDog")) == 1)
                                     show(c, f, r);
                             }};

// The optional deductible: its amount and the choices of the deductible window, which a
// last-year tariff brings without a row of its own.
const Special optionalDeductible{
    [](const Controls& c, const Field& f, QList<Source>& out) {
        if (!c.as<QAbstractButton>("CheckBox16")->isChecked())
            return;
        addSource(c, f, out);
        if (FNFran) {
            out.append({QStringLiteral("VidNFran"), From::Index, FNFran->CB_VidFran->currentIndex(),
                        FNFran->CB_VidFran->objectName()});
            if (c.as<QComboBox>("CB_VarProl")->currentIndex() == 0)
                out.append({QStringLiteral("IndNFran"), From::Key, FNFran->DBL_NFran->keyValue(),
                            FNFran->DBL_NFran->objectName()});
        }
    },
    [](const Controls& c, const Field& f, Dataset* r) {
        auto* amount = c.as<QLabel>(f.control);
        if (!r->asBool(QStringLiteral("PrNeobFran"))) {
            amount->hide();
            return;
        }
        amount->setText(vlt::text::fixed(r->asDouble(QStringLiteral("NFranshiza"))));
        amount->show();
        const bool lastYear = r->asInt(QStringLiteral("VarRas")) != 0;
        if (FNFran)
            FNFran->restoreChoice(int(r->asInt(QStringLiteral("VidNFran"))),
                                  lastYear ? QVariant() : r->value(QStringLiteral("IndNFran")));
        if (lastYear)
            c["CheckBox16"]->setEnabled(false);
    }};

// The anti-theft devices' conformity is stored as a mark: the first choice.
const Special conformity{[](const Controls& c, const Field& f, QList<Source>& out) {
                             out.append(given(f.column, c.as<vlt::widgets::RadioGroup>(f.control)->itemIndex() == 0));
                         },
                         [](const Controls& c, const Field& f, Dataset* r) {
                             c.as<vlt::widgets::RadioGroup>(f.control)->setItemIndex(r->asBool(QStringLiteral("SootvPUS")) ? 0 : 1);
                         }};

Table build()
{
    Table t = {
        {nullptr, nullptr, conv::resetOnly, none, &closeDiscounts},
        {"EditSerKASKO", "Seriya", conv::text},
        {"EditNumKASKO", "Num", conv::text, ""},
        {"MaskEdit3", "SrokSTime", conv::time, "00:01"},
        {"DBDateTimeKASKODate", "Date", conv::date, today},
        {"DBDateTimeKASKOs", "SrokSDate", conv::date, today},
        {"DBDateTimeKASKOpo", "SrokPo", conv::date},
        {"ComboBox14", "Risk", conv::index, -1},
        {"ComboBox16", "Proizv", conv::index, -1},
        {"DBL_Marka", "Marka", conv::key, -1},
        {"DBL_Model", "Model", conv::key, -1, &modelAsText},
        {"ComboBox3", "GodVyp", conv::index, -1, &yearOfMake},
        {"DBEdit33", "GTS", conv::text, ""},
        {"DBEdit34", "GPUS", conv::text, ""},
        {"DBL_VarStrah", "VarStrah", conv::key, Initial::byBranch(2, "Msk", 1)},
        {"CheckBox3", "PrEkon", conv::check, false},
        {"DBL_SrokStrah", "SrokStrah", conv::key, 0},
        {"RadioGroup6", "VidSS", conv::index, 0},
        {"RadioGroup2", "Iznos", conv::index, 1},
        {"RG_UTS", "UTS", conv::index, 1},
        {"RadioGroup7", "FormaVozm", conv::index, 0},
        {"ComboBox11", "KolvoVodit", conv::index, 0},
        {nullptr, nullptr, conv::resetOnly, none, &step<&TKaskoCalcPage::KolVod>},
        {"DBL_Staz", "Staz", conv::key},
        {"ComboBox17", "UslovieStaz", conv::index, 0},
        {nullptr, nullptr, conv::resetOnly, none, &step<&TKaskoCalcPage::Staz>},
        {"DBL_Age", "Age", conv::key},
        {"ComboBox23", "UslovieAge", conv::index, 0},
        {nullptr, nullptr, conv::resetOnly, none, &step<&TKaskoCalcPage::Vozr>},
        {"DBL_RegS", "RegS", conv::key, 0},
        {"ComboBoxRSU", "UslRegS", conv::index, 0},
        {"Label39", "OFranshiza", conv::text, "", &deductible},
        {"DBL_CelIsp", "CelIspolz", conv::key, 0, &purpose},
        {"CheckBox10", "Bezubyt", conv::check, false},
        {"CheckBox2", "STODilera", conv::check, false},
        {"CheckBox1", "ZonaPokr", conv::check, false},
        {"ComboBox2", "IndZP", conv::index, -1},
        {"CheckBox38", "Sputnik", conv::check, false},
        {"CheckBox25", "PrRul", conv::check, false},
        {"CheckBox27", "Refr", conv::check, false},
        {"CheckBox28", "PrNTS", conv::check, false},
        {"CheckBox6", "PrTK", conv::check, false},
        {"CheckBox7", "PrVK2017", conv::check, false},
        {"CheckBox8", "PrDo1sl", conv::check, false},
        {"CheckBox29", "PrFF", conv::check, false},
        {"CheckBox44", "Amort", conv::check, false},
        {"CheckBox9", "PrIzmSS", conv::check, false},
        {"CheckBox11", "PrPer", conv::check, false},
        {"CheckBox46", "PrDet", conv::check, false},
        {"CheckBox45", "PrProl", conv::check, false},
        {"CheckBox47", "Prkv", conv::check, false},
        {"CheckBox20", "PrKomSk", conv::check, false},
        {"CheckBox16", "PrNeobFran", conv::check, false, &optionalDeductibleBox},
        {"Edit5", "StrahSum", conv::text, ""},
        {"LabelB", "BazTarif", conv::text, ""},
        {"EditTK", "BazTarif", conv::shown},
    };
    // Every factor edit is saved and reopened; New calculation clears GroupBox3's but Кт,
    // which the branch layout writes.
    for (const vlt::calc::kasko::Factor& f : vlt::calc::kasko::factors())
        t.append({f.edit, f.column, conv::text, !f.manual && qstrcmp(f.column, "Kt") != 0 ? Initial("") : none});
    t += Table{
        {"LabelT", "ItogTarif", conv::text, ""},
        {"LabelSpK", "StrahPrem", conv::textFixed},
        {"LabelSpKO", "StrahPr", conv::textFixed, ""},
        {"Label9", "StrahPr", conv::money, ""},
        {"DBL_Rass", "Rass", conv::key, 0},
        {nullptr, nullptr, conv::resetOnly, none, &step<&TKaskoCalcPage::RassKASKO>},
        {"Edit81", "SP1", conv::text, ""},
        {"Edit82", "SP2", conv::text, none, &instalment},
        {"DBDateTimeKASKOv2", "SP2Date", conv::date, none, &instalment, "Edit82"},
        {"Edit33", "SP3", conv::text, none, &instalment},
        {"DBDateTimeKASKOv3", "SP3Date", conv::date, none, &instalment, "Edit33"},
        {"Edit34", "SP4", conv::text, none, &instalment},
        {"DBDateTimeKASKOv4", "SP4Date", conv::date, none, &instalment, "Edit34"},
        {"CB_Priznak", "PriznakDog", conv::index, 0},
        {"EditOsnSerKASKO", "SerOsn", conv::text, none, &previousPolicy},
        {"EditOsnKASKO", "Osn", conv::text, "", &previousPolicy},
        {"DBDTOsnKASKO", "DateOsn", conv::date, none, &previousPolicy},
        {"DBL_KbmKASKO", "Kbm", conv::key, Initial::byBranch(5, "Spb", 7)},
        {"CB_CatProl", "IndCat", conv::index, 0},
        {"CB_VarProl", "VarRas", conv::index, 0},
        {"Label35", "NFranshiza", conv::text, "", &optionalDeductible},
        {"CB_KassaKASKO", "Kassa", conv::check, false},
        {"EditKvitKASKO", "Kvit", conv::filled, ""},
        {"Edit73", "PUS1", conv::text, "штатная"},
        {"Edit74", "PUS2", conv::text, ""},
        {"RadioGroupPUS", "SootvPUS", conv::index, -1, &conformity},
        {"CheckBoxAZ", "PrAZ", conv::check, false},
        {"Edit68", "Keys", conv::text, ""},
        {"CheckBox5", "PriznakDO", conv::check, false},
        {"Edit60", "DO1", conv::text, ""},
        {"Edit61", "DO2", conv::text, ""},
        {"Edit72", "DO3", conv::text},
        {"Edit37", "TarifDO", conv::filled, ""},
        {"Edit71", "SumDO", conv::filled, ""},
        {"LabelDO", "SPDO", conv::text},
        {"CheckBoxNSK", "NSK", conv::check, Initial::byBranch(false, "Spb", true)},
        {"DBL_KNS", "IndNSK", conv::key},
        {"DBEditKNS", "TarNS", conv::text},
        {"LabelNSK", "SPNS", conv::text},
        {"RadioGroup9", "PredExpert", conv::index, 0},
        {"DBL_Banks", "Bank", conv::key, 0},
        {"Memo12", "Usloviya", conv::text},
        {"Memo2", "UslovR", conv::text},
        {"Edit152", "DogZaloga", conv::text, ""},
        {"CB_VarDS", "IndPrVD", conv::index, -1},
        {"CB_VarOpl", "IndPrOpl", conv::index, 0},
    };
    return t;
}

} // namespace

const fields::Table& kaskoFields()
{
    static const Table t = build();
    return t;
}

} // namespace vlt::calc
