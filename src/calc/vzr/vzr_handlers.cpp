// Handlers of the ВЗР tab: the territory and currency, the option, sum and term of programme
// A with its factors, programmes B to E and the total. The rules live in rules/vzr; these
// read the controls into them and write the results back. Setting a control from code runs
// its handler, so the cascades (days -> tariff -> premium A -> total) happen as for the user.
// While a saved contract is only viewed the recalculations do nothing; what a box enables
// still follows it, so that a later change of that contract finds the right controls open.
#include "calc/frame/focus_watcher.h"
#include "calc/frame/tab_control.h"
#include "calc/frame/frame_panels.h"
#include "calc/frame/tab_flags.h"
#include "calc/frame/tab_state.h"
#include "calc/vzr/vzr_tab_data.h"
#include "calc/vzr/vzr_tab.h"
#include "platform/data/dataset.h"
#include "platform/data/filter.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/string_grid.h"
#include "rules/vzr/vzr_premium.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vzr = vlt::calc::vzr;
using vlt::data::Dataset;
using vlt::data::Filter;

namespace vlt::calc::vzrtab {

bool viewing() { return PrOpen.VZR; }

int filial()
{
    Dataset* s = DataModule20 ? DataModule20->ADOTableNastroyki : nullptr;
    if (!s)
        return 0;
    s->open();
    return s->isEmpty() ? 0 : int(s->asInt(QStringLiteral("Filial")));
}

bool settingPR4()
{
    Dataset* s = DataModule20 ? DataModule20->ADOTableNastroyki : nullptr;
    if (!s)
        return false;
    s->open();
    return !s->isEmpty() && s->asBool(QStringLiteral("PR4"));
}

int days(const TVzrTab* t)
{
    const auto d = vlt::text::parseInteger(t->Edit131->text());
    if (!d.ok())
        throw vzr::NotANumber(t->Edit131->text());
    return int(d.value);
}

int sumKey(const TVzrTab* t)
{
    const QVariant k = t->DBL_VZRSS->keyValue();
    bool ok = false;
    const int v = k.toInt(&ok);
    return ok ? v : -1;
}

bool russia(const TVzrTab* t) { return vzr::isRussia(t->DBL_VZR->shownText()); }

vzr::Factors factors(const TVzrTab* t)
{
    vzr::Factors f;
    f.k1 = t->DBEdit2->text();
    f.k2 = t->Edit52->text();
    f.k3 = t->Edit122->text();
    f.k4 = t->Edit123->text();
    f.k5 = t->Edit62->text();
    f.k6 = t->Edit26->text();
    f.k7 = t->Edit83->text();
    f.k8 = t->Edit84->text();
    f.k9 = t->Edit18->text();
    f.kks = t->Edit36->text();
    return f;
}

int bKind(const TVzrTab* t)
{
    const QRadioButton* b[] = {t->RB1, t->RB2, t->RB3, t->RB4};
    for (int i = 0; i < 4; ++i)
        if (b[i]->isChecked())
            return i;
    return vzr::BNone;
}

bool personRow(const TVzrTab* t, int row)
{
    return !t->StringGridVZR->cell(ColFio, row).isEmpty() && !t->StringGridVZR->cell(ColDataR, row).isEmpty();
}

} // namespace vlt::calc::vzrtab

using namespace vlt::calc::vzrtab;

void TVzrTab::connectHandlers()
{
    using vlt::guarded;
    connect(Button1, &QPushButton::clicked, this, guarded([this](bool) { Button1Click(); }));
    connect(Button7, &QPushButton::clicked, this, guarded([this](bool) { Button7Click(); }));
    connect(DBL_Val, &QComboBox::activated, this, guarded([this](int) { DBL_ValCloseUp(); }));
    onExit(Edit132, [this] { Edit132Exit(); });
    connect(CheckBox24, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox24Click(); }));
    connect(ComboBox18, &QComboBox::activated, this, guarded([this](int) { ComboBox18Change(); }));
    connect(DBL_VZRSS, &QComboBox::activated, this, guarded([this](int) { DBL_VZRSSCloseUp(); }));
    onExit(DBDateTimeVZRs, [this] { DBDateTimeVZRsExit(); });
    onExit(DBDateTimeVZRpo, [this] { DBDateTimeVZRsExit(); });
    connect(Edit131, &QLineEdit::textChanged, this, guarded([this](const QString&) { Edit131Change(); }));
    onExit(Edit131, [this] { Edit131Exit(); });
    auto totalIfTariff = [this] {
        if (!Edit35->text().isEmpty())
            RaschetVZR();
    };
    connect(Edit35, &QLineEdit::textChanged, this, guarded([totalIfTariff](const QString&) { totalIfTariff(); }));
    onExit(Edit35, totalIfTariff);
    connect(ComboBox19, &QComboBox::activated, this, guarded([this](int) { ComboBox19Change(); }));
    auto premiumIfK3 = [this] {
        if (!Edit122->text().isEmpty())
            RA_VZR();
    };
    connect(Edit122, &QLineEdit::textChanged, this, guarded([premiumIfK3](const QString&) { premiumIfK3(); }));
    onExit(Edit122, premiumIfK3);
    connect(ComboBox10, &QComboBox::activated, this, guarded([this](int) { ComboBox10Change(); }));
    connect(CheckBox23, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox23Click(); }));
    connect(CheckBox21, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox21Click(); }));
    onEnter(Edit36, [this] { recomputeAll(); });
    onExit(Edit36, [this] { recomputeAll(); });
    connect(CheckBox14, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox14Click(); }));
    onExit(Edit135, [this] { Edit135Exit(); });
    for (QRadioButton* rb : {RB1, RB2, RB3, RB4})
        connect(rb, &QRadioButton::clicked, this, guarded([this](bool) { Edit135Exit(); }));
    connect(CheckBox17, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox17Click(); }));
    onExit(Edit121, [this] { Edit121Exit(); });
    connect(CheckBox18, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox18Click(); }));
    connect(CheckBox19, &QCheckBox::toggled, this, guarded([this](bool) { CheckBox19Click(); }));
    connect(ComboBox1, &QComboBox::activated, this, guarded([this](int) { RE_VZR(); }));
    connect(RadioGroup13, &vlt::widgets::RadioGroup::itemIndexChanged, this,
            guarded([this](int) { RadioGroup13Click(); }));
    connect(ButCrVZR, &QPushButton::clicked, this, guarded([this](bool) { ButCrVZRClick(); }));
    connect(ButChVZR, &QPushButton::clicked, this, guarded([this](bool) { ButChVZRClick(); }));
    connect(ButDelVZR, &QPushButton::clicked, this, guarded([this](bool) { ButDelVZRClick(); }));
    connect(Edit136, &QLineEdit::textChanged, this, guarded([this](const QString&) { EditNumVZRExit(); }));
    for (QLineEdit* e : {EditSerVZR, EditNumVZR, EditKvitVZR})
        onExit(e, [this] { EditNumVZRExit(); });
}

// ---- territory and currency

void TVzrTab::StranaVZR()
{
    if (viewing())
        return;
    const bool home = russia(this);
    if (home)
        Edit132->setText(QStringLiteral("1"));
    Edit132->setReadOnly(home);
    // The contract's own territory, read by its key: the territories list may stand elsewhere.
    Dataset* ter = DataModule20->ADOTableVZRTer;
    const QVariant key = DBL_VZR->keyValue();
    DBL_Val->setKeyValue(ter->lookup(QStringLiteral("Kod"), key, QStringLiteral("Val")));
    const QVariant k1 = ter->lookup(QStringLiteral("Kod"), key, QStringLiteral("K1"));
    DBEdit2->setText(k1.isNull() ? QString() : vlt::text::general(k1.toDouble()));
    RaschetVZR();
}

void TVzrTab::ChangeTer_VZR()
{
    if (viewing())
        return;
    if (russia(this))
        Edit132->setText(QStringLiteral("1"));
    for (QCheckBox* b : {CheckBox24, CheckBox14, CheckBox17, CheckBox18, CheckBox19})
        b->setChecked(false);
    form_->ZapVZR();
}

void TVzrTab::DBL_ValCloseUp()
{
    if (viewing())
        return;
    if (russia(this) && DBL_Val->keyValue().toInt() != 1) {
        vlt::dlg::message(vzr::kCurrencyRouble);
        DBL_Val->setKeyValue(1);
    }
    form_->ZapVZR();
}

void TVzrTab::Edit132Exit() { recomputeAll(); }

// ---- option, sums and term

void TVzrTab::ComboBox18Change()
{
    if (viewing())
        return;
    const vzr::OptionCheck c = vzr::checkOption(ComboBox18->currentIndex(), russia(this));
    if (!c.message.isEmpty()) {
        vlt::dlg::message(c.message);
        ComboBox18->setCurrentIndex(c.position);
    }
    if (c.multiTrip) {
        Edit131->setText(QStringLiteral("365"));
        DBDateTimeVZRpo->setValue(vzr::multiTripEnd(DBDateTimeVZRs->value()));
        vlt::dlg::message(vzr::kMultiTerm);
    }
    DBDateTimeVZRpo->setReadOnly(c.multiTrip);
    PrA_VZR();
    form_->ZapVZR();
}

void TVzrTab::PrA_VZR()
{
    const vzr::SumsFilter s = vzr::sumsFilter(ComboBox18->currentIndex(), settingPR4(), filial());
    Filter f = Filter::eq(QStringLiteral("Prog"), s.prog);
    if (s.activeOnly)
        f = f && Filter::eq(QStringLiteral("Act"), true);
    if (s.excludeKey16)
        f = f && Filter::ne(QStringLiteral("Kod"), 16);
    if (s.keyBelow > 0)
        f = f && Filter::lt(QStringLiteral("Kod"), s.keyBelow);
    Dataset* sums = DataModule20->ADOTableVZRSS;
    sums->open();
    sums->setFilter(f);
    sums->setSort({QStringLiteral("SSum")});
    if (viewing())
        return;
    DBL_VZRSS->setKeyValue(-1);
    SSA_VZR();
    OsUsl_VZR();
}

void TVzrTab::DBL_VZRSSCloseUp()
{
    if (viewing())
        return;
    // The day rule looks the multi-trip tariff up itself.
    VZRMult();
    if (ComboBox18->currentIndex() != vzr::MultiTrip)
        SSA_VZR();
    OsUsl_VZR();
    form_->ZapVZR();
}

void TVzrTab::DBDateTimeVZRsExit()
{
    if (viewing())
        return;
    if (ComboBox18->currentIndex() == vzr::MultiTrip)
        DBDateTimeVZRpo->setValue(vzr::multiTripEnd(DBDateTimeVZRs->value()));
    else if (const auto d = vzr::termDays(DBDateTimeVZRs->value(), DBDateTimeVZRpo->value()))
        Edit131->setText(QString::number(*d));
    form_->ZapVZR();
}

void TVzrTab::Edit131Change()
{
    if (viewing())
        return;
    if (!Edit131->text().isEmpty()) {
        SSA_VZR();
        // Programme E is priced by the day too: a new term must not leave its old premium.
        RE_VZR();
    }
    form_->ZapVZR();
}

void TVzrTab::Edit131Exit() { VZRMult(); }

// ---- programme A

void TVzrTab::CheckBox24Click()
{
    const bool on = CheckBox24->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ComboBox18), static_cast<QWidget*>(DBL_VZRSS),
                       static_cast<QWidget*>(ComboBox10), static_cast<QWidget*>(CheckBox23)})
        w->setEnabled(on);
    if (viewing())
        return;
    if (!on) {
        ComboBox18->setCurrentIndex(-1);
        DBL_VZRSS->setKeyValue(-1);
        ComboBox19->setCurrentIndex(0);
        Edit122->setText(QStringLiteral("1"));
        Edit123->setText(QStringLiteral("1"));
        SSA_VZR();
        Edit134->clear();
        ComboBox10->setCurrentIndex(0);
        Edit62->setText(QStringLiteral("1"));
        CheckBox23->setChecked(false);
        RaschetVZR();
    }
    form_->ZapVZR();
}

void TVzrTab::SSA_VZR()
{
    if (viewing())
        return;
    Edit35->setReadOnly(true);
    const bool home = russia(this);
    const int position = ComboBox18->currentIndex();
    const int key = sumKey(this);
    const int d = days(this);
    const vzr::TariffFilter tf = vzr::tariffFilter(home, position, key, filial());
    Dataset* prA = DataModule20->ADOTableVZRPrA;
    prA->open();
    prA->setSort({QStringLiteral("Kod")});
    prA->setFilter(Filter::eq(QStringLiteral("Strana"), tf.strana) && Filter::eq(QStringLiteral("Prog"), tf.prog)
                   && Filter::eq(QStringLiteral("SSum"), tf.sumKey) && Filter::eq(QStringLiteral("Filial"), tf.filial));
    std::optional<vzr::TariffRow> row;
    engName_.clear();
    if (!prA->isEmpty()) {
        prA->first();
        row = vzr::TariffRow{prA->asDouble(QStringLiteral("D015")), prA->asDouble(QStringLiteral("D030")),
                             prA->asDouble(QStringLiteral("D090")), prA->asDouble(QStringLiteral("D180")),
                             prA->asDouble(QStringLiteral("D365"))};
        engName_ = prA->asString(QStringLiteral("EngName"));
    }
    const vzr::TariffStep s = vzr::lookupTariff(position, home, d, key, row);
    if (!s.message.isEmpty())
        vlt::dlg::message(s.message);
    if (s.redirect) {
        ComboBox18->setCurrentIndex(*s.redirect);
        PrA_VZR(); // looks the tariff of the new option up
        return;
    }
    if (s.tariff)
        Edit35->setText(*s.tariff);
    RA_VZR();
    form_->ZapVZR();
}

void TVzrTab::VZRMult()
{
    if (viewing() || ComboBox18->currentIndex() != vzr::MultiTrip)
        return;
    const int key = sumKey(this);
    if (const auto snap = vzr::multiTripDays(vzr::MultiTrip, key >= 0 ? std::optional<int>(key) : std::nullopt,
                                             days(this))) {
        vlt::dlg::message(snap->message);
        Edit131->setText(QString::number(snap->days));
    }
    SSA_VZR();
}

void TVzrTab::ComboBox19Change()
{
    if (viewing())
        return;
    Edit122->setReadOnly(true);
    Edit122->setText(QStringLiteral("1"));
    Edit123->setText(QStringLiteral("1"));
    const vzr::SpecialCondition c = vzr::specialCondition(ComboBox19->currentIndex());
    Edit122->setText(c.k3);
    Edit123->setText(c.k4);
    if (c.typedK3) {
        Edit122->setReadOnly(false);
        if (ComboBox18->currentIndex() != vzr::MultiTrip)
            vlt::dlg::message(vzr::kTypeK3);
    }
    OsUsl_VZR();
    RA_VZR();
    RB_VZR();
    RE_VZR();
    form_->ZapVZR();
}

void TVzrTab::ComboBox10Change()
{
    if (viewing())
        return;
    Edit62->setText(ComboBox10->currentIndex() == 1 ? QStringLiteral("2") : QStringLiteral("1"));
    OsUsl_VZR();
    RA_VZR();
    form_->ZapVZR();
}

void TVzrTab::CheckBox23Click()
{
    if (viewing())
        return;
    Edit84->setText(CheckBox23->isChecked() ? QStringLiteral("3") : QStringLiteral("1"));
    OsUsl_VZR();
    RA_VZR();
    form_->ZapVZR();
}

void TVzrTab::CheckBox21Click()
{
    const bool on = CheckBox21->isChecked();
    Edit36->setEnabled(on);
    if (viewing())
        return;
    if (on)
        vlt::dlg::message(vzr::kKksNote);
    else
        Edit36->setText(QStringLiteral("1"));
    recomputeAll();
}

void TVzrTab::RA_VZR()
{
    if (viewing())
        return;
    Edit134->setText(QStringLiteral("0"));
    vzr::PremiumAInput in;
    in.ticked = CheckBox24->isChecked();
    in.variant = RadioGroup13->itemIndex();
    in.position = ComboBox18->currentIndex();
    in.sumKey = sumKey(this);
    in.tariff = Edit35->text();
    in.rate = Edit132->text();
    in.days = Edit131->text();
    in.persons = Edit136->text();
    in.f = factors(this);
    for (int r = 1; r <= vzr::kPersonRows; ++r)
        if (personRow(this, r))
            in.rows[size_t(r - 1)] =
                std::make_pair(StringGridVZR->cell(ColK2, r), StringGridVZR->cell(ColK6, r));
    const vzr::PremiumAResult res = vzr::premiumA(in);
    if (!res.message.isEmpty())
        vlt::dlg::message(res.message);
    if (res.k7)
        Edit83->setText(*res.k7);
    for (int r = 1; r <= vzr::kPersonRows; ++r)
        if (const auto& p = res.personPremiums[size_t(r - 1)])
            StringGridVZR->setCell(ColPremium, r, *p);
    Edit134->setText(res.premium);
    RaschetVZR();
}

void TVzrTab::recomputeAll()
{
    RA_VZR();
    RB_VZR();
    RC_VZR();
    CheckBox18Click();
    RE_VZR();
    form_->ZapVZR();
}

// ---- programmes B to E

void TVzrTab::CheckBox14Click()
{
    const bool on = CheckBox14->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(LabelSSB), static_cast<QWidget*>(Edit135), static_cast<QWidget*>(RB1),
                       static_cast<QWidget*>(RB2), static_cast<QWidget*>(RB3), static_cast<QWidget*>(RB4)})
        w->setEnabled(on);
    if (viewing())
        return;
    if (!on) {
        for (QRadioButton* rb : {RB1, RB2, RB3, RB4}) {
            rb->setAutoExclusive(false);
            rb->setChecked(false);
            rb->setAutoExclusive(true);
        }
        for (QLineEdit* e : {Edit135, Edit141, Edit140})
            e->clear();
    }
    RB_VZR();
    form_->ZapVZR();
}

void TVzrTab::Edit135Exit()
{
    if (viewing())
        return;
    const QString w = vzr::sumBWarning(Edit135->text(), Edit132->text(), russia(this));
    if (!w.isEmpty())
        vlt::dlg::warning(w);
    OsUsl_VZR();
    RB_VZR();
    form_->ZapVZR();
}

void TVzrTab::RB_VZR()
{
    if (viewing())
        return;
    Edit141->setText(vzr::tariffB(bKind(this)));
    if (const auto p = vzr::premiumB(Edit135->text(), Edit141->text(), factors(this)))
        Edit140->setText(*p);
    RaschetVZR();
}

void TVzrTab::CheckBox17Click()
{
    const bool on = CheckBox17->isChecked();
    Label215->setEnabled(on);
    Edit121->setEnabled(on);
    if (viewing())
        return;
    if (on) {
        Edit124->setText(QStringLiteral("1,92"));
    } else {
        for (QLineEdit* e : {Edit121, Edit124, Edit143, Edit144})
            e->clear();
    }
    RaschetVZR();
    form_->ZapVZR();
}

void TVzrTab::Edit121Exit()
{
    if (viewing() || !CheckBox17->isChecked())
        return;
    if (Edit121->text().isEmpty())
        vlt::dlg::message(vzr::kNoSumC);
    else
        RC_VZR();
    form_->ZapVZR();
}

void TVzrTab::RC_VZR()
{
    if (viewing() || !CheckBox17->isChecked())
        return;
    const QString w = vzr::sumCWarning(Edit121->text(), russia(this));
    if (!w.isEmpty())
        vlt::dlg::warning(w);
    if (const auto c = vzr::premiumC(Edit121->text(), Edit124->text(), Edit136->text(), Edit132->text(), factors(this))) {
        Edit143->setText(c->currency);
        Edit144->setText(c->roubles);
    }
    RaschetVZR();
}

void TVzrTab::CheckBox18Click()
{
    if (viewing())
        return;
    if (CheckBox18->isChecked()) {
        Edit129->setText(QStringLiteral("2,4"));
        Edit145->setText(vzr::premiumD(Edit136->text(), factors(this)));
    } else {
        Edit129->clear();
        Edit145->clear();
    }
    RaschetVZR();
    form_->ZapVZR();
}

void TVzrTab::CheckBox19Click()
{
    const bool on = CheckBox19->isChecked();
    if (on) {
        ComboBox1->clear();
        ComboBox1->addItems(vzr::sumsE(russia(this), filial()));
    }
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEnabled(on);
    LabelSSE->setEnabled(on);
    if (viewing())
        return;
    if (!on) {
        Edit12->clear();
        Edit80->clear();
    }
    OsUsl_VZR();
    RE_VZR();
    form_->ZapVZR();
}

void TVzrTab::RE_VZR()
{
    if (viewing())
        return;
    if (const auto t = vzr::tariffE(russia(this), ComboBox1->currentIndex(), days(this))) {
        if (!t->message.isEmpty())
            vlt::dlg::message(t->message);
        Edit12->setText(t->tariff);
    }
    if (!Edit12->text().isEmpty())
        Edit80->setText(vzr::premiumE(Edit12->text(), Edit131->text(), Edit132->text(), Edit136->text(), factors(this)));
    RaschetVZR();
}

// ---- total and conditions

void TVzrTab::RaschetVZR()
{
    if (viewing())
        return;
    const vzr::Total t = vzr::total(Edit134->text(), Edit144->text(), Edit140->text(), Edit145->text(), Edit80->text());
    Label196->setText(t.shown);
    LabelSpV->setText(t.plain);
    vlt::calc::tabflags::premiumComputed(vlt::calc::VZR, t.nonZero);
    vlt::calc::showPrinting(form_, vlt::calc::VZR, t.nonZero);
}

void TVzrTab::OsUsl_VZR()
{
    if (viewing())
        return;
    vzr::ConditionsInput in;
    in.a = CheckBox24->isChecked();
    in.position = ComboBox18->currentIndex();
    in.engName = engName_;
    in.f = factors(this);
    in.b = CheckBox14->isChecked();
    in.bKind = bKind(this);
    in.specialPosition = ComboBox19->currentIndex();
    in.e = CheckBox19->isChecked();
    in.group = RadioGroup13->itemIndex() == vzr::Group;
    Edit27->setText(vzr::specialConditionsText(in));
}
