#include "registries/kontrag.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets/db_check_box.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/form_builder.h"
#include "rules/registries/lat_to_rus.h"
#include "registries/pick_roles.h"
#include "app/data_module.h"
#include "registries/contract_link.h"
#include "registries/opis_kbm.h"
#include "app/help.h"
#include "app/windows.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace vlt::kontrag;
using vlt::data::Dataset;

namespace {

const QColor kFilled(234, 255, 235);
const QColor kMissing(255, 234, 235);

QValidator* pattern(const QString& re, QObject* parent)
{
    return new QRegularExpressionValidator(QRegularExpression(re), parent);
}

void paint(QWidget* w, Shade s)
{
    if (s == Shade::Untouched)
        return;
    const QColor c = s == Shade::Filled ? kFilled
        : s == Shade::Missing           ? kMissing
                                        : QApplication::palette().color(QPalette::Base);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    // A closed list draws its face with the button colour.
    if (qobject_cast<QComboBox*>(w))
        p.setColor(QPalette::Button, c);
    w->setPalette(p);
}

} // namespace

TFKontrag::TFKontrag(QWidget* parent) : TVltWindow(QStringLiteral("FKontrag"), QStringLiteral("Контрагент"), parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Dataset* ds = DataModule20 ? DataModule20->DataSourceKontragent : nullptr;

    auto edit = [&](const char* name, const char* field, QWidget* owner) {
        auto* e = new DBEdit(owner);
        e->setObjectName(QLatin1String(name));
        e->setDataSource(ds, QLatin1String(field));
        e->installEventFilter(this);
        return e;
    };
    auto date = [&](const char* name, const char* field, QWidget* owner) {
        auto* d = new DBDateEdit(owner);
        d->setObjectName(QLatin1String(name));
        d->setDataSource(ds, QLatin1String(field));
        d->setFixedWidth(120);
        d->installEventFilter(this);
        // A click into the date puts the caret at its start (the filter on its text).
        if (auto* text = d->findChild<QLineEdit*>())
            text->installEventFilter(this);
        return d;
    };
    auto lookup = [&](const char* name, const char* field, Dataset* list, const char* shown, QWidget* owner) {
        auto* c = new DBLookupCombo(owner);
        c->setObjectName(QLatin1String(name));
        c->setListSource(list, QStringLiteral("Kod"), QLatin1String(shown));
        c->setDataSource(ds, QLatin1String(field));
        c->installEventFilter(this);
        return c;
    };
    auto label = [&](const char* name, const QString& text, QWidget* owner, QWidget* field) {
        QLabel* l = vlt::widgets::caption(text, owner, name, field);
        labels_.insert(field, l);
        return l;
    };
    TDataModule20* dm = DataModule20;

    auto* outer = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->setColumnStretch(1, 1);
    top->setColumnStretch(3, 1);
    outer->addLayout(top);

    DBLookupTipKontragenta = lookup("DBLookupTipKontragenta", "TipKontragenta",
                                    dm ? dm->ADOTableTipKontragenta : nullptr, "NameTip", this);
    DBLookupTipKontragenta->setMinimumWidth(220);
    DBEditFIO = edit("DBEditFIO", "FIO", this);
    DBEditFIOKvit = edit("DBEditFIOKvit", "FIOKvit", this);
    DBDateTimeDateR = date("DBDateTimeDateR", "DataR", this);
    DBEditINN = edit("DBEditINN", "INN", this);
    DBEditINN->setValidator(pattern(QStringLiteral("\\d{0,12}"), DBEditINN));
    DBLookupComboBox1 = lookup("DBLookupComboBox1", "VidDoc", dm ? dm->ADOTableVidPodtvDocs : nullptr, "NameVid", this);
    DBEditSeriya = edit("DBEditSeriya", "SeriyaP", this);
    DBEditSeriya->setValidator(pattern(QStringLiteral("[^ ]{0,14}"), DBEditSeriya));
    DBEditNomer = edit("DBEditNomer", "NomerP", this);
    DBEditNomer->setValidator(pattern(QStringLiteral("\\d{0,14}"), DBEditNomer));
    DBEditVidanP = edit("DBEditVidanP", "VidanP", this);
    DBDateTimeDataVP = date("DBDateTimeDataVP", "DataVP", this);
    DBEditVUS = edit("DBEditVUS", "SerVU", this);
    DBEditVUS->setValidator(pattern(QStringLiteral("[^ ]*"), DBEditVUS));
    DBEditVUN = edit("DBEditVUN", "VodUdostov", this);
    DBEditVUN->setValidator(pattern(QStringLiteral("\\d{0,10}"), DBEditVUN));
    DBDateTimeVU = date("DBDateTimeVU", "DataVU", this);
    DBLookupPol = lookup("DBLookupPol", "Pol", dm ? dm->ADOTablePol : nullptr, "Name", this);
    DBDateTimeStaz = date("DBDateTimeStaz", "DataStaz", this);
    DBLookupKategory = lookup("DBLookupKategory", "Kategory", dm ? dm->ADOTableKategory : nullptr, "Name", this);
    DBLookupKbm = lookup("DBLookupKbm", "Kbm", dm ? dm->ADOTableOSAGOKbm : nullptr, "Klass", this);
    PanelKbm = new QToolButton(this);
    PanelKbm->setObjectName(QStringLiteral("PanelKbm"));
    PanelKbm->setText(QStringLiteral("?"));
    PanelKbm->setToolTip(QStringLiteral("Класс выплат ОСАГО (Коэффициент наличия/отсутствия выплат)"));
    PanelKbm->setFixedSize(22, 22);
    PanelKbm->setFocusPolicy(Qt::NoFocus);
    DBEditULFIO = edit("DBEditULFIO", "ULFIO", this);
    DBEditULDocum = edit("DBEditULDocum", "ULDocum", this);

    int r = 0;
    top->addWidget(label("LabelTip", QStringLiteral(" Тип контрагента"), this, DBLookupTipKontragenta), r, 0);
    top->addWidget(DBLookupTipKontragenta, r++, 1);
    LabelFIO = label("LabelFIO", QStringLiteral(" ФИО"), this, DBEditFIO);
    top->addWidget(LabelFIO, r, 0);
    top->addWidget(DBEditFIO, r++, 1, 1, 3);
    top->addWidget(label("LabelFIOKvit", QStringLiteral(" ФИО для квитанции ВЗР *"), this, DBEditFIOKvit), r, 0);
    top->addWidget(DBEditFIOKvit, r++, 1, 1, 3);
    top->addWidget(label("LabelDateR", QStringLiteral(" Дата рождения"), this, DBDateTimeDateR), r, 0);
    top->addWidget(DBDateTimeDateR, r, 1, Qt::AlignLeft);
    top->addWidget(label("LabelINN", QStringLiteral(" ИНН (КИО)"), this, DBEditINN), r, 2);
    top->addWidget(DBEditINN, r++, 3);
    top->addWidget(label("LabelVidDoc", QStringLiteral(" Вид документа"), this, DBLookupComboBox1), r, 0);
    top->addWidget(DBLookupComboBox1, r++, 1, 1, 3);
    top->addWidget(label("LabelSeriya", QStringLiteral(" Серия"), this, DBEditSeriya), r, 0);
    top->addWidget(DBEditSeriya, r, 1);
    top->addWidget(label("LabelNomer", QStringLiteral(" Номер"), this, DBEditNomer), r, 2);
    top->addWidget(DBEditNomer, r++, 3);
    top->addWidget(label("LabelVidanP", QStringLiteral(" Выдан (кем/когда)"), this, DBEditVidanP), r, 0);
    {
        auto* row = new QHBoxLayout;
        row->addWidget(DBEditVidanP, 1);
        row->addWidget(DBDateTimeDataVP);
        labels_.insert(DBDateTimeDataVP, labels_.value(DBEditVidanP));
        top->addLayout(row, r++, 1, 1, 3);
    }
    top->addWidget(label("LabelVU", QStringLiteral(" ВУ Серия. Номер"), this, DBEditVUS), r, 0);
    {
        auto* row = new QHBoxLayout;
        DBEditVUS->setFixedWidth(70);
        row->addWidget(DBEditVUS);
        row->addWidget(DBEditVUN, 1);
        labels_.insert(DBEditVUN, labels_.value(DBEditVUS));
        top->addLayout(row, r, 1);
    }
    top->addWidget(label("LabelDataVU", QStringLiteral(" Дата выдачи"), this, DBDateTimeVU), r, 2);
    top->addWidget(DBDateTimeVU, r++, 3, Qt::AlignLeft);
    top->addWidget(label("LabelPol", QStringLiteral(" Пол"), this, DBLookupPol), r, 0);
    top->addWidget(DBLookupPol, r, 1);
    top->addWidget(label("LabelStaz", QStringLiteral(" Дата нач. стажа"), this, DBDateTimeStaz), r, 2);
    top->addWidget(DBDateTimeStaz, r++, 3, Qt::AlignLeft);
    top->addWidget(label("LabelKategory", QStringLiteral(" Категория *"), this, DBLookupKategory), r, 0);
    top->addWidget(DBLookupKategory, r, 1);
    top->addWidget(label("LabelKbm", QStringLiteral(" Класс выплат"), this, DBLookupKbm), r, 2);
    {
        auto* row = new QHBoxLayout;
        row->addWidget(DBLookupKbm, 1);
        row->addWidget(PanelKbm);
        top->addLayout(row, r++, 3);
    }
    top->addWidget(label("LabelULFIO", QStringLiteral(" Должность, ФИО"), this, DBEditULFIO), r, 0);
    top->addWidget(DBEditULFIO, r++, 1, 1, 3);
    top->addWidget(label("LabelULDocum", QStringLiteral(" Доверенность номер, дата"), this, DBEditULDocum), r, 0);
    top->addWidget(DBEditULDocum, r++, 1, 1, 3);

    // Registration address and telephones.
    auto* reg = new QGroupBox(QStringLiteral(" АДРЕС РЕГИСТРАЦИИ"), this);
    reg->setObjectName(QStringLiteral("GroupBoxAdrR"));
    auto* rg = new QGridLayout(reg);
    rg->setColumnStretch(1, 1);
    rg->setColumnStretch(3, 1);
    rg->setColumnStretch(5, 1);
    DBEditIndexR = edit("DBEditIndexR", "IndexR", reg);
    DBEditGosVoR = edit("DBEditGosVoR", "GosVoR", reg);
    DBEditRayonR = edit("DBEditRayonR", "RayonR", reg);
    DBEditNasPunktR = edit("DBEditNasPunktR", "NasPunktR", reg);
    DBEditStreetR = edit("DBEditStreetR", "StreetR", reg);
    DBEditDomR = edit("DBEditDomR", "DomR", reg);
    DBEditKorpusR = edit("DBEditKorpusR", "KorpusR", reg);
    DBEditKvartiraR = edit("DBEditKvartiraR", "KvartiraR", reg);
    DBEditTelD = edit("DBEditTelD", "TelD", reg);
    DBEditTelMob = edit("DBEditTelMob", "TelMob", reg);
    DBEditEmail = edit("DBEditEmail", "Email", reg);
    rg->addWidget(label("LabelIndexR", QStringLiteral(" Индекс"), reg, DBEditIndexR), 0, 0);
    rg->addWidget(DBEditIndexR, 0, 1);
    rg->addWidget(label("LabelGosVoR", QStringLiteral(" Регион"), reg, DBEditGosVoR), 0, 2);
    rg->addWidget(DBEditGosVoR, 0, 3, 1, 3);
    LabelRayonR = label("LabelRayonR", QStringLiteral(" Район"), reg, DBEditRayonR);
    rg->addWidget(LabelRayonR, 1, 0);
    rg->addWidget(DBEditRayonR, 1, 1);
    LabelNasPunktR = label("LabelNasPunktR", QStringLiteral(" Населенный пункт (Город)"), reg, DBEditNasPunktR);
    rg->addWidget(LabelNasPunktR, 1, 2);
    rg->addWidget(DBEditNasPunktR, 1, 3, 1, 3);
    rg->addWidget(label("LabelStreetR", QStringLiteral(" Улица"), reg, DBEditStreetR), 2, 0);
    rg->addWidget(DBEditStreetR, 2, 1, 1, 5);
    rg->addWidget(label("LabelDomR", QStringLiteral(" Дом"), reg, DBEditDomR), 3, 0);
    rg->addWidget(DBEditDomR, 3, 1);
    rg->addWidget(label("LabelKorpusR", QStringLiteral(" Корпус"), reg, DBEditKorpusR), 3, 2);
    rg->addWidget(DBEditKorpusR, 3, 3);
    rg->addWidget(label("LabelKvartiraR", QStringLiteral(" Квартира"), reg, DBEditKvartiraR), 3, 4);
    rg->addWidget(DBEditKvartiraR, 3, 5);
    rg->addWidget(label("LabelTelD", QStringLiteral(" Телефон дом."), reg, DBEditTelD), 4, 0);
    rg->addWidget(DBEditTelD, 4, 1);
    rg->addWidget(label("LabelTelMob", QStringLiteral(" Телефон моб."), reg, DBEditTelMob), 4, 2);
    rg->addWidget(DBEditTelMob, 4, 3);
    rg->addWidget(label("LabelEmail", QStringLiteral(" E-mail"), reg, DBEditEmail), 4, 4);
    rg->addWidget(DBEditEmail, 4, 5);
    outer->addWidget(reg);
    registrationAddress_ = {DBEditIndexR, DBEditNasPunktR, DBEditStreetR, DBEditDomR, DBEditKorpusR, DBEditKvartiraR};

    // Actual address.
    auto* act = new QGroupBox(QStringLiteral(" АДРЕС ФАКТИЧЕСКИЙ"), this);
    act->setObjectName(QStringLiteral("GroupBoxAdrF"));
    auto* ag = new QGridLayout(act);
    ag->setColumnStretch(1, 1);
    ag->setColumnStretch(3, 1);
    ag->setColumnStretch(5, 1);
    CheckB_AdrReg = new vlt::widgets::DBCheckBox(QStringLiteral("совпадает с адресом регистрации"), act);
    CheckB_AdrReg->setObjectName(QStringLiteral("CheckB_AdrReg"));
    CheckB_AdrReg->setDataSource(ds, QStringLiteral("CheckAdr"));
    DBEditIndexF = edit("DBEditIndexF", "IndexF", act);
    DBEditNasPunktF = edit("DBEditNasPunktF", "NasPunktF", act);
    DBEditStreetF = edit("DBEditStreetF", "StreetF", act);
    DBEditDomF = edit("DBEditDomF", "DomF", act);
    DBEditKorpusF = edit("DBEditKorpusF", "KorpusF", act);
    DBEditKvartiraF = edit("DBEditKvartiraF", "KvartiraF", act);
    ag->addWidget(CheckB_AdrReg, 0, 0, 1, 6);
    ag->addWidget(label("LabelIndexF", QStringLiteral(" Индекс"), act, DBEditIndexF), 1, 0);
    ag->addWidget(DBEditIndexF, 1, 1);
    ag->addWidget(label("LabelNasPunktF", QStringLiteral(" Населенный пункт"), act, DBEditNasPunktF), 1, 2);
    ag->addWidget(DBEditNasPunktF, 1, 3, 1, 3);
    ag->addWidget(label("LabelStreetF", QStringLiteral(" Улица"), act, DBEditStreetF), 2, 0);
    ag->addWidget(DBEditStreetF, 2, 1, 1, 5);
    ag->addWidget(label("LabelDomF", QStringLiteral(" Дом"), act, DBEditDomF), 3, 0);
    ag->addWidget(DBEditDomF, 3, 1);
    ag->addWidget(label("LabelKorpusF", QStringLiteral(" Корпус"), act, DBEditKorpusF), 3, 2);
    ag->addWidget(DBEditKorpusF, 3, 3);
    ag->addWidget(label("LabelKvartiraF", QStringLiteral(" Квартира"), act, DBEditKvartiraF), 3, 4);
    ag->addWidget(DBEditKvartiraF, 3, 5);
    outer->addWidget(act);
    actualAddress_ = {DBEditIndexF, DBEditNasPunktF, DBEditStreetF, DBEditDomF, DBEditKorpusF, DBEditKvartiraF};

    auto* note = new QLabel(QStringLiteral("* - подлежит заполнению только для договоров ВЗР"), this);
    note->setObjectName(QStringLiteral("LabelNote"));
    outer->addWidget(note);

    auto* buttons = new QHBoxLayout;
    ButOK = new QPushButton(QStringLiteral("ОК"), this);
    ButOK->setObjectName(QStringLiteral("ButОК"));
    ButExit = new QPushButton(QStringLiteral("Выход"), this);
    ButExit->setObjectName(QStringLiteral("ButExit"));
    ButHelp = new QPushButton(QStringLiteral("Справка"), this);
    ButHelp->setObjectName(QStringLiteral("ButHelp"));
    buttons->addStretch(1);
    for (QPushButton* b : {ButOK, ButExit, ButHelp}) {
        // Enter in a field does not close the card.
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    resize(640, sizeHint().height());

    connect(ButOK, &QPushButton::clicked, this, vlt::guarded([this](bool) { ButOKClick(); }));
    connect(ButExit, &QPushButton::clicked, this, vlt::guarded([this](bool) { ButExitClick(); }));
    connect(ButHelp, &QPushButton::clicked, this, vlt::guarded([this](bool) { ButHelpClick(); }));
    connect(PanelKbm, &QToolButton::clicked, this, vlt::guarded([this](bool) { PanelKbmClick(); }));
    connect(DBLookupTipKontragenta, &QComboBox::activated, this, vlt::guarded([this](int) {
        TipKontr();
        ZapKontr();
    }));
    connect(CheckB_AdrReg, &QCheckBox::toggled, this, vlt::guarded([this](bool on) { CheckB_AdrRegClick(on); }));
    for (DBLookupCombo* c : {DBLookupPol, DBLookupKbm, DBLookupKategory})
        connect(c, &DBLookupCombo::keyChanged, this, vlt::guarded([this](const QVariant&) {
            if (isVisible())
                ZapKontr();
        }));
}

Dataset* TFKontrag::kontragent() const { return DataModule20 ? DataModule20->ADOTableKontragent : nullptr; }

bool TFKontrag::fieldSet(const QString& field) const
{
    Dataset* ds = kontragent();
    if (!ds || !ds->isActive() || (!ds->isEditing() && ds->isEmpty()))
        return false;
    return !ds->isNull(field);
}

int TFKontrag::type() const
{
    const QVariant k = DBLookupTipKontragenta->keyValue();
    return k.isValid() && !k.isNull() ? k.toInt() : 0;
}

int TFKontrag::tab() const { return vlt::registries::contractContext().tab; }

Card TFKontrag::card()
{
    Card c;
    c.type = type();
    c.tab = tab();
    const QVariant doc = DBLookupComboBox1->keyValue();
    c.docKind = doc.isValid() && !doc.isNull() ? doc.toInt() : 0;
    c.fio = DBEditFIO->text();
    c.inn = DBEditINN->text();
    c.nasPunktR = DBEditNasPunktR->text();
    c.telMob = DBEditTelMob->text();
    c.birthDate = DBDateTimeDateR->value();
    c.docDate = DBDateTimeDataVP->value();
    c.licenceDate = DBDateTimeVU->value();
    c.stazDate = DBDateTimeStaz->value();
    c.blackListed = [this] { return CheckScam(); };
    return c;
}

bool TFKontrag::CheckScam()
{
    Dataset* q = DataModule20->ADOQueryKontr;
    if (type() == kLegalEntity) {
        // An empty number matches nobody, even a listed person whose number is not known.
        q->setSql(QStringLiteral("SELECT INN FROM Scammers WHERE Scammers.INN = :pINN AND Scammers.INN <> '';"));
        q->setParam(QStringLiteral("pINN"), DBEditINN->text());
    } else {
        q->setSql(QStringLiteral("SELECT FIO, DateR, INN FROM Scammers"
                                 " WHERE ulower(Scammers.FIO) = ulower(:pFIO) AND Scammers.DateR = :pDR;"));
        q->setParam(QStringLiteral("pFIO"), DBEditFIO->text());
        const QDate born = DBDateTimeDateR->value();
        q->setParam(QStringLiteral("pDR"), born.isValid() ? QVariant(born) : QVariant());
    }
    q->open();
    return !q->isEmpty();
}

void TFKontrag::showEvent(QShowEvent* event)
{
    TVltWindow::showEvent(event);
    if (!event->spontaneous())
        vlt::runGuarded([this] { FormActivate(); });
}

void TFKontrag::FormActivate()
{
    struct Flag {
        bool& f;
        explicit Flag(bool& b) : f(b) { f = true; }
        ~Flag() { f = false; }
    } flag(activating_);

    if (TDataModule20* dm = DataModule20)
        for (Dataset* list : {dm->ADOTableTipKontragenta, dm->ADOTableVidPodtvDocs, dm->ADOTablePol,
                              dm->ADOTableKategory, dm->ADOTableOSAGOKbm})
            list->open();

    const bool vzr = tab() == kTabVzr;
    if (vzr && DBEditFIO->text().isEmpty() && DataModule20) {
        Dataset* settings = DataModule20->ADOQueryNastroyki;
        settings->open();
        if (!settings->isEmpty())
            DBEditNasPunktR->setText(settings->asString(QStringLiteral("AdrVZR")));
    }
    LabelRayonR->setText(vzr ? QStringLiteral(" Район/Город") : QStringLiteral(" Район"));
    LabelNasPunktR->setText(vzr ? QStringLiteral(" Адрес в полисе") : QStringLiteral(" Населенный пункт"));

    // The row's own type decides what takes input, so that a legal entity opened to
    // complete its taxpayer number can have it typed whatever type was chosen last.
    applyLayout();

    const bool same = fieldSet(QStringLiteral("CheckAdr")) && kontragent()->asBool(QStringLiteral("CheckAdr"));
    CheckB_AdrReg->setChecked(same);
    setActualAddressEnabled(!same);
    ZapKontr();
}

void TFKontrag::setEnabledWithLabel(QWidget* field, bool on)
{
    field->setEnabled(on);
    if (QLabel* l = labels_.value(field))
        l->setEnabled(on);
}

void TFKontrag::applyLayout()
{
    const Enabled e = enabledFields(type(), tab());
    LabelFIO->setText(type() == kLegalEntity ? QStringLiteral(" Наименование ЮЛ") : QStringLiteral(" ФИО"));
    setEnabledWithLabel(DBDateTimeDateR, e.birthDate);
    // The licence series and number share one caption.
    DBEditVUS->setEnabled(e.licence);
    DBEditVUN->setEnabled(e.licence);
    labelOf(DBEditVUS)->setEnabled(e.licence);
    setEnabledWithLabel(DBDateTimeVU, e.licence);
    setEnabledWithLabel(DBLookupPol, e.sex);
    setEnabledWithLabel(DBDateTimeStaz, e.staz);
    setEnabledWithLabel(DBLookupKategory, e.category);
    setEnabledWithLabel(DBLookupKbm, e.kbm);
    setEnabledWithLabel(DBEditINN, e.inn);
    setEnabledWithLabel(DBEditULFIO, e.signatory);
    setEnabledWithLabel(DBEditULDocum, e.signatory);
}

void TFKontrag::TipKontr()
{
    DBLookupComboBox1->setKeyValue(type() == kLegalEntity ? kDocLegalEntity : kDocCitizen);
    applyLayout();
}

void TFKontrag::setActualAddressEnabled(bool on)
{
    for (DBEdit* e : actualAddress_)
        setEnabledWithLabel(e, on);
}

void TFKontrag::CheckB_AdrRegClick(bool checked)
{
    // A row loaded into the card only shows its own address: nothing is copied or emptied.
    if (activating_ || !isVisible()) {
        setActualAddressEnabled(!checked);
        return;
    }
    for (int i = 0; i < actualAddress_.size(); ++i)
        actualAddress_[i]->setText(checked ? registrationAddress_[i]->text() : QString());
    setActualAddressEnabled(!checked);
    ZapKontr();
}

void TFKontrag::ZapKontr()
{
    const int t = type();
    const int tb = tab();
    auto text = [](DBEdit* e) { return !e->text().isEmpty(); };
    auto key = [](DBLookupCombo* c) { return c->keyValue().isValid() && !c->keyValue().isNull(); };
    const struct {
        Field field;
        QWidget* widget;
        bool filled;
    } items[] = {
        {Field::FIO, DBEditFIO, text(DBEditFIO)},
        {Field::FIOKvit, DBEditFIOKvit, text(DBEditFIOKvit)},
        {Field::DataR, DBDateTimeDateR, fieldSet(QStringLiteral("DataR"))},
        {Field::INN, DBEditINN, text(DBEditINN)},
        {Field::SeriyaP, DBEditSeriya, text(DBEditSeriya)},
        {Field::NomerP, DBEditNomer, text(DBEditNomer)},
        {Field::VidanP, DBEditVidanP, text(DBEditVidanP)},
        {Field::DataVP, DBDateTimeDataVP, fieldSet(QStringLiteral("DataVP"))},
        {Field::SerVU, DBEditVUS, text(DBEditVUS)},
        {Field::VodUdostov, DBEditVUN, text(DBEditVUN)},
        {Field::DataVU, DBDateTimeVU, fieldSet(QStringLiteral("DataVU"))},
        {Field::Pol, DBLookupPol, key(DBLookupPol)},
        {Field::DataStaz, DBDateTimeStaz, fieldSet(QStringLiteral("DataStaz"))},
        {Field::Kbm, DBLookupKbm, key(DBLookupKbm)},
        {Field::IndexR, DBEditIndexR, text(DBEditIndexR)},
        {Field::GosVoR, DBEditGosVoR, text(DBEditGosVoR)},
        {Field::RayonR, DBEditRayonR, text(DBEditRayonR)},
        {Field::NasPunktR, DBEditNasPunktR, text(DBEditNasPunktR)},
        {Field::StreetR, DBEditStreetR, text(DBEditStreetR)},
        {Field::DomR, DBEditDomR, text(DBEditDomR)},
        {Field::TelD, DBEditTelD, text(DBEditTelD)},
        {Field::TelMob, DBEditTelMob, text(DBEditTelMob)},
        {Field::IndexF, DBEditIndexF, text(DBEditIndexF)},
        {Field::NasPunktF, DBEditNasPunktF, text(DBEditNasPunktF)},
        {Field::StreetF, DBEditStreetF, text(DBEditStreetF)},
        {Field::DomF, DBEditDomF, text(DBEditDomF)},
    };
    for (const auto& i : items)
        paint(i.widget, shadeOf(i.field, t, tb, i.widget->isEnabled(), i.filled));
}

void TFKontrag::closeOpisKbm()
{
    if (FOpisKbm && FOpisKbm->isVisible())
        FOpisKbm->close();
}

void TFKontrag::ButOKClick()
{
    Verdict v = checkCard(card());
    if (v.question) {
        if (!vlt::dlg::okCancel(v.text))
            return;
        DBEditFIO->setText(LatToRusFIO(DBEditFIO->text()));
        v = checkCard(card(), 11);
    }
    if (!v.passed()) {
        vlt::dlg::message(v.text);
        return;
    }
    if (Dataset* ds = kontragent(); ds && ds->isEditing())
        ds->post();
    closeOpisKbm();
    done(QDialog::Accepted);
}

void TFKontrag::ButExitClick()
{
    Dataset* ds = kontragent();
    if (!KontrIsNew && DBEditFIO->text() != KontrOldFIO) {
        DBEditFIO->setText(KontrOldFIO);
        // The other changes are kept, unless they make a black-listed person.
        if (ds && ds->isEditing() && !CheckScam())
            ds->post();
    }
    closeOpisKbm();
    done(QDialog::Rejected);
}

void TFKontrag::ButHelpClick() { vlt::help::openTopic(QStringLiteral("interface.html#w_strah")); }

void TFKontrag::PanelKbmClick()
{
    if (FOpisKbm)
        FOpisKbm->showFrom(this);
}

void TFKontrag::done(int result)
{
    if (!isVisible()) {
        TVltWindow::done(result);
        return;
    }
    CloseVerdict v;
    if (!vlt::runGuarded([&] { v = closeCard(card()); }))
        v = {CloseAction::Discard, {}}; // the list could not be read: nothing is kept
    if (v.action == CloseAction::Refuse) {
        vlt::dlg::message(v.text);
        return;
    }
    // Whatever OK has not posted is dropped: a new record leaves no row, an existing one
    // keeps its stored values.
    vlt::runGuarded([this] {
        if (Dataset* ds = kontragent(); ds && ds->isEditing())
            ds->cancel();
    });
    closeOpisKbm();
    TVltWindow::done(result);
}

bool TFKontrag::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == DBEditFIO || watched == DBEditFIOKvit) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            if (typed.size() == 1 && QStringLiteral("().").contains(typed) && type() != kLegalEntity
                && tab() != kTabVzr)
                return true;
        }
        break;
    case QEvent::FocusOut:
        if (isVisible())
            vlt::runGuarded([this] { ZapKontr(); });
        break;
    case QEvent::MouseButtonRelease:
        if (auto* text = qobject_cast<QLineEdit*>(watched); text && qobject_cast<DBDateEdit*>(text->parent())) {
            QTimer::singleShot(0, text, [text] {
                text->deselect();
                text->setCursorPosition(0);
            });
        }
        break;
    default:
        break;
    }
    return TVltWindow::eventFilter(watched, event);
}
