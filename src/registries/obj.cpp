#include "registries/obj.h"

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/widgets/access_code_panel.h"
#include "platform/widgets/db_check_box.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/form_builder.h"
#include "registries/contract_link.h"
#include "app/data_module.h"
#include "app/globals.h"
#include "app/help.h"
#include "app/windows.h"

#include <QApplication>
#include <QComboBox>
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
#include <QVBoxLayout>

bool TaxiOverride = false;
bool ObjRefused = false;

using vlt::data::Dataset;
namespace obj = vlt::obj;

namespace {

QValidator* pattern(const QString& re, QObject* parent)
{
    return new QRegularExpressionValidator(QRegularExpression(re), parent);
}

// At most ten characters of plate, not counting the blanks that leaving the field removes.
class TPlateValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        int n = 0;
        for (QChar c : input)
            if (!c.isSpace())
                ++n;
        return n <= 10 ? Acceptable : Invalid;
    }
};

void paint(QWidget* w, vlt::widgets::RequiredMark m)
{
    QPalette p = w->palette();
    const QColor c = m == vlt::widgets::RequiredMark::White ? QApplication::palette().color(QPalette::Base)
                                                            : QColor(vlt::widgets::colorOf(m));
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

} // namespace

TFObj::TFObj(QWidget* parent)
    : TVltWindow(QStringLiteral("FObj"), QStringLiteral("Сведения о транспортном средстве"), parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Dataset* ds = DataModule20 ? DataModule20->DataSourceZTS : nullptr;

    auto edit = [&](const char* name, const char* field) {
        auto* e = new DBEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setDataSource(ds, QLatin1String(field));
        e->installEventFilter(this);
        fields_ << e;
        return e;
    };
    auto date = [&](const char* name, const char* field) {
        auto* d = new DBDateEdit(this);
        d->setObjectName(QLatin1String(name));
        d->setDataSource(ds, QLatin1String(field));
        d->setFixedWidth(120);
        d->installEventFilter(this);
        // A click into the date puts the caret at its start (the filter on its text).
        if (auto* text = d->findChild<QLineEdit*>())
            text->installEventFilter(this);
        fields_ << d;
        return d;
    };
    // The caption of DBEditObject is LabelObject, of DBDateTimePTSDate LabelPTSDate.
    auto caption = [this](const QString& text, QWidget* field) {
        QString name = field->objectName();
        for (const char* prefix : {"DBEdit", "DBDateTime"})
            if (name.startsWith(QLatin1String(prefix)))
                name = name.mid(int(qstrlen(prefix)));
        auto* l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("Label") + name);
        l->setBuddy(field);
        return l;
    };

    DBEditObject = edit("DBEditObject", "TS");
    DBEditGodV = edit("DBEditGodV", "GodV");
    DBEditGodV->setValidator(pattern(QStringLiteral("\\d{0,4}"), DBEditGodV));
    DBEditRegZnak = edit("DBEditRegZnak", "RegZnak");
    DBEditRegZnak->setValidator(new TPlateValidator(DBEditRegZnak));
    DBEditVIN = edit("DBEditVIN", "VIN");
    DBEditNomerDvig = edit("DBEditNomerDvig", "NomerDvig");
    DBEditPTS_S = edit("DBEditPTS_S", "PTS_S");
    DBEditPTS_S->setValidator(pattern(QStringLiteral("\\S{0,4}"), DBEditPTS_S));
    DBEditPTS_N = edit("DBEditPTS_N", "PTS_N");
    DBEditPTS_N->setValidator(pattern(QStringLiteral("\\d{0,15}"), DBEditPTS_N));
    DBCheckBoxPTS = new vlt::widgets::DBCheckBox(QStringLiteral("Электронный ПТС"), this);
    DBCheckBoxPTS->setObjectName(QStringLiteral("DBCheckBoxPTS"));
    DBCheckBoxPTS->setDataSource(ds, QStringLiteral("VidPTS"));
    DBDateTimePTSDate = date("DBDateTimePTSDate", "PTS_V");
    DBEditSvid_S = edit("DBEditSvid_S", "Svid_S");
    DBEditSvid_S->setValidator(pattern(QStringLiteral("\\S{0,4}"), DBEditSvid_S));
    DBEditSvid_N = edit("DBEditSvid_N", "Svid_N");
    DBEditSvid_N->setValidator(pattern(QStringLiteral("\\d{0,6}"), DBEditSvid_N));
    DBDateTimeSvidDate = date("DBDateTimeSvidDate", "Svid_V");
    DBEditMassaMax = edit("DBEditMassaMax", "MassaMax");
    DBEditKuzov = edit("DBEditKuzov", "Kuzov");
    DBEditNomerShassi = edit("DBEditNomerShassi", "NomerShassi");
    DBEditMestKolvo = edit("DBEditMestKolvo", "MestKolvo");
    DBEditMestKolvo->setValidator(pattern(QStringLiteral("\\d{0,4}"), DBEditMestKolvo));
    DBEditPTS_S->setFixedWidth(70);
    DBEditSvid_S->setFixedWidth(70);
    DBEditGodV->setFixedWidth(70);

    auto* outer = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->setVerticalSpacing(2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    outer->addLayout(g);
    int r = 0;
    // A caption over its field, in one of two columns (or across both).
    auto cell = [&](QLabel* l, QWidget* field, int column, int span = 1) {
        g->addWidget(l, r, column, 1, span);
        g->addWidget(field, r + 1, column, 1, span);
    };

    cell(caption(QStringLiteral(" Марка/модель (согласно ПТС)"), DBEditObject), DBEditObject, 0, 2);
    r += 2;
    {
        auto* row = new QHBoxLayout;
        row->addWidget(DBEditGodV);
        row->addStretch(1);
        g->addWidget(caption(QStringLiteral(" Год выпуска"), DBEditGodV), r, 0);
        g->addLayout(row, r + 1, 0);
    }
    cell(caption(QStringLiteral(" Регистрационный знак"), DBEditRegZnak), DBEditRegZnak, 1);
    r += 2;
    cell(caption(QStringLiteral(" VIN номер"), DBEditVIN), DBEditVIN, 0);
    cell(caption(QStringLiteral(" Номер двигателя**"), DBEditNomerDvig), DBEditNomerDvig, 1);
    r += 2;
    {
        // The two documents, series and number in line, their series one under the other.
        auto* docs = new QGridLayout;
        docs->setColumnStretch(3, 1);
        const auto document = [&](int row, const QString& text, const char* name, DBEdit* series, DBEdit* number) {
            auto* l = new QLabel(text, this);
            l->setObjectName(QStringLiteral("Label") + QLatin1String(name) + QStringLiteral("_S"));
            l->setBuddy(series);
            auto* n = new QLabel(QStringLiteral(" Номер"), this);
            n->setObjectName(QStringLiteral("Label") + QLatin1String(name) + QStringLiteral("_N"));
            n->setBuddy(number);
            n->setIndent(6); // clear of the series field before it
            // Right-aligned, so that each "Серия" of the caption stands beside its own field.
            docs->addWidget(l, row, 0, Qt::AlignRight | Qt::AlignVCenter);
            docs->addWidget(series, row, 1);
            docs->addWidget(n, row, 2);
            docs->addWidget(number, row, 3);
        };
        document(0, QStringLiteral(" ПТС/ПСМ            Серия"), "PTS", DBEditPTS_S, DBEditPTS_N);
        document(1, QStringLiteral(" Свидетельство о регистрации          Серия"), "Svid", DBEditSvid_S, DBEditSvid_N);
        // The hidden series of an electronic passport keeps its place.
        QSizePolicy keep = DBEditPTS_S->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        DBEditPTS_S->setSizePolicy(keep);
        g->addLayout(docs, r, 0, 2, 2);
    }
    r += 2;
    {
        auto* passport = new QHBoxLayout;
        passport->addWidget(DBDateTimePTSDate);
        passport->addSpacing(12);
        passport->addWidget(DBCheckBoxPTS);
        passport->addStretch(1);
        g->addWidget(caption(QStringLiteral(" Дата выдачи ПТС"), DBDateTimePTSDate), r, 0);
        g->addLayout(passport, r + 1, 0);
        auto* day = new QHBoxLayout;
        day->addWidget(DBDateTimeSvidDate);
        day->addStretch(1);
        g->addWidget(caption(QStringLiteral(" Дата выдачи свидетельства о регистрации"), DBDateTimeSvidDate), r, 1);
        g->addLayout(day, r + 1, 1);
    }
    r += 2;
    // Tab reads the two document rows first, then the row of their dates.
    vlt::widgets::tabOrder({DBEditPTS_S, DBEditPTS_N, DBEditSvid_S, DBEditSvid_N, DBDateTimePTSDate, DBCheckBoxPTS,
                            DBDateTimeSvidDate, DBEditMassaMax});
    cell(caption(QStringLiteral(" Разрешенная максимальная масса (для грузовых ТС)*"), DBEditMassaMax), DBEditMassaMax,
         0, 2);
    r += 2;
    cell(caption(QStringLiteral(" Кузов (прицеп) номер*"), DBEditKuzov), DBEditKuzov, 0);
    cell(caption(QStringLiteral(" Шасси (рама) номер*"), DBEditNomerShassi), DBEditNomerShassi, 1);
    r += 2;
    cell(caption(QStringLiteral(" Количество пассажир. мест (для автобусов, троллейбусов, трамваев)*"),
                 DBEditMestKolvo),
         DBEditMestKolvo, 0, 2);
    r += 2;

    outer->addSpacing(6);
    auto* note1 = new QLabel(QStringLiteral("* - подлежит заполнению только для договоров ОСАГО"), this);
    note1->setObjectName(QStringLiteral("LabelNote1"));
    auto* note2 = new QLabel(QStringLiteral("** - подлежит заполнению только для договоров КАСКО РФБ"), this);
    note2->setObjectName(QStringLiteral("LabelNote2"));
    outer->addWidget(note1);
    outer->addWidget(note2);

    auto* buttons = new QHBoxLayout;
    But_TAXI = new QPushButton(QStringLiteral("НЕ ТАКСИ"), this);
    But_TAXI->setObjectName(QStringLiteral("But_TAXI"));
    But_TAXI->setToolTip(
        QStringLiteral("Отмена значения такси (после согласования с официальным представителем Страховщика)"));
    ButOK = new QPushButton(QStringLiteral("ОК"), this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    ButExit = new QPushButton(QStringLiteral("Выход"), this);
    ButExit->setObjectName(QStringLiteral("ButExit"));
    ButHelp = new QPushButton(QStringLiteral("Справка"), this);
    ButHelp->setObjectName(QStringLiteral("ButHelp"));
    buttons->addWidget(But_TAXI);
    buttons->addStretch(1);
    for (QPushButton* b : {But_TAXI, ButOK, ButExit, ButHelp}) {
        // Enter in a field does not close the card.
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(90);
        if (b != But_TAXI)
            buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    But_TAXI->hide();

    // The access-code panel floats over the card.
    PanelPass = new vlt::widgets::AccessCodePanel(QStringLiteral("Отмена значения такси"), obj::kWrongCode, "But_PassExit",
                                                  300, this);
    EditPass = PanelPass->EditPass;
    LabelWrongPass = PanelPass->LabelWrongPass;
    ButPass = PanelPass->ButPass;
    But_PassExit = PanelPass->cancel;

    resize(600, sizeHint().height());

    using vlt::guarded;
    connect(ButOK, &QPushButton::clicked, this, guarded([this](bool) { ButOKClick(); }));
    connect(ButExit, &QPushButton::clicked, this, guarded([this](bool) { ButExitClick(); }));
    connect(ButHelp, &QPushButton::clicked, this, guarded([this](bool) { ButHelpClick(); }));
    connect(But_TAXI, &QPushButton::clicked, this, guarded([this](bool) { But_TAXIClick(); }));
    connect(ButPass, &QPushButton::clicked, this, guarded([this](bool) { ButPassClick(); }));
    connect(But_PassExit, &QPushButton::clicked, this, guarded([this](bool) { But_PassExitClick(); }));
    connect(EditPass, &QLineEdit::returnPressed, this, guarded([this] { ButPassClick(); }));
    connect(DBCheckBoxPTS, &QCheckBox::toggled, this, guarded([this](bool) { DBCheckBoxPTSClick(); }));
}

Dataset* TFObj::zts() const { return DataModule20 ? DataModule20->ADOTableZTS : nullptr; }

bool TFObj::stored(const QString& field) const
{
    Dataset* ds = zts();
    if (!ds || !ds->isActive() || (!ds->isEditing() && ds->isEmpty()))
        return false;
    return !ds->isNull(field);
}

QWidget* TFObj::controlOf(obj::Field f) const
{
    switch (f) {
    case obj::Field::TS: return DBEditObject;
    case obj::Field::GodV: return DBEditGodV;
    case obj::Field::RegZnak: return DBEditRegZnak;
    case obj::Field::VIN: return DBEditVIN;
    case obj::Field::PTS_S: return DBEditPTS_S;
    case obj::Field::PTS_N: return DBEditPTS_N;
    case obj::Field::Svid_S: return DBEditSvid_S;
    case obj::Field::Svid_N: return DBEditSvid_N;
    case obj::Field::PTS_V: return DBDateTimePTSDate;
    case obj::Field::Svid_V: return DBDateTimeSvidDate;
    case obj::Field::Kuzov: return DBEditKuzov;
    case obj::Field::NomerShassi: return DBEditNomerShassi;
    }
    return nullptr;
}

obj::Card TFObj::card() const
{
    obj::Card c;
    c.ts = DBEditObject->text();
    c.godV = DBEditGodV->text();
    c.vin = DBEditVIN->text();
    c.regZnak = DBEditRegZnak->text();
    c.prolongation = vlt::registries::contractContext().kaskoProlongation;
    c.electronicPassport = DBCheckBoxPTS->isChecked();
    c.ptsS = DBEditPTS_S->text();
    c.ptsN = DBEditPTS_N->text();
    c.ptsDate = DBDateTimePTSDate->value();
    c.svidDate = DBDateTimeSvidDate->value();
    return c;
}

void TFObj::showEvent(QShowEvent* event)
{
    TVltWindow::showEvent(event);
    if (!event->spontaneous())
        vlt::runGuarded([this] { FormActivate(); });
}

void TFObj::resizeEvent(QResizeEvent* event)
{
    TVltWindow::resizeEvent(event);
    placePassPanel();
}

void TFObj::placePassPanel() { PanelPass->centre(); }

void TFObj::FormActivate()
{
    Dataset* ds = zts();
    // An empty card takes what the KASKO tab already knows of the vehicle.
    const vlt::registries::ContractContext contract = vlt::registries::contractContext();
    // Without a make there is nothing to write: a lone blank would pass for a name.
    if (DBEditObject->text().isEmpty() && !contract.kaskoVehicle.isEmpty())
        DBEditObject->setText(contract.kaskoVehicle);
    if (DBEditGodV->text().isEmpty()) {
        // The list holds years in some branches and ages in others; the field is a year.
        if (const auto year = obj::yearOfChoice(contract.kaskoYear, vlt::clk::today().year()))
            DBEditGodV->setText(QString::number(*year));
    }
    But_TAXI->setVisible(ds && stored(QStringLiteral("Taxi")) && ds->asBool(QStringLiteral("Taxi")));
    DBEditPTS_S->setVisible(!DBCheckBoxPTS->isChecked());
    placePassPanel();
    ZapObj();
}

void TFObj::ZapObj()
{
    obj::Filled f;
    f.ts = !DBEditObject->text().isEmpty();
    f.godV = !DBEditGodV->text().isEmpty();
    f.regZnak = !DBEditRegZnak->text().isEmpty();
    f.vin = !DBEditVIN->text().isEmpty();
    f.ptsS = !DBEditPTS_S->text().isEmpty();
    f.ptsN = !DBEditPTS_N->text().isEmpty();
    f.svidS = !DBEditSvid_S->text().isEmpty();
    f.svidN = !DBEditSvid_N->text().isEmpty();
    f.ptsDate = stored(QStringLiteral("PTS_V"));
    f.svidDate = stored(QStringLiteral("Svid_V"));
    f.kuzov = !DBEditKuzov->text().isEmpty();
    f.nomerShassi = !DBEditNomerShassi->text().isEmpty();
    f.electronicPassport = DBCheckBoxPTS->isChecked();
    f.tab = vlt::registries::contractContext().tab;
    for (const auto& [field, mark] : obj::colouring(f))
        paint(controlOf(field), mark);
}

void TFObj::normalisePlate()
{
    const QString plate = obj::normalisePlate(DBEditRegZnak->text());
    if (plate != DBEditRegZnak->text())
        DBEditRegZnak->setText(plate);
}

void TFObj::normaliseVin()
{
    const QString vin = obj::normaliseVin(DBEditVIN->text());
    if (vin != DBEditVIN->text())
        DBEditVIN->setText(vin);
}

void TFObj::DBCheckBoxPTSClick()
{
    DBEditPTS_S->setVisible(!DBCheckBoxPTS->isChecked());
    if (isVisible())
        ZapObj();
}

bool TFObj::blackListed(bool& listed, std::optional<int>& kind)
{
    Dataset* q = DataModule20->ADOQueryKontr;
    // An empty plate matches no listed vehicle, whatever the list holds for it.
    q->setSql(QStringLiteral("SELECT VIN, Regznak, VidTS FROM ScamTS"
                             " WHERE (ulower(ScamTS.VIN) = ulower(:pVIN) AND ScamTS.VIN <> '')"
                             " OR (ulower(ScamTS.Regznak) = ulower(:pRZ) AND ScamTS.Regznak <> '')"
                             " ORDER BY ScamTS.Kod;"));
    q->setParam(QStringLiteral("pVIN"), DBEditVIN->text());
    q->setParam(QStringLiteral("pRZ"), DBEditRegZnak->text());
    q->open();
    listed = !q->isEmpty();
    kind.reset();
    if (listed) {
        q->first();
        if (!q->isNull(QStringLiteral("VidTS")))
            kind = int(q->asInt(QStringLiteral("VidTS")));
    }
    return listed;
}

void TFObj::ButOKClick()
{
    // Leaving a field for the button normalises it; a click from code has left nothing.
    normalisePlate();
    normaliseVin();
    const QString refusal = obj::firstRefusal(card());
    if (!refusal.isEmpty()) {
        vlt::dlg::message(refusal);
        return;
    }
    bool listed = false;
    std::optional<int> kind;
    blackListed(listed, kind);
    Dataset* ds = zts();
    switch (obj::listVerdict(listed, kind, TaxiOverride)) {
    case obj::ListVerdict::Refuse:
        vlt::dlg::message(obj::kRefused);
        ObjRefused = true;
        return;
    case obj::ListVerdict::Taxi:
        vlt::dlg::message(obj::kTaxiRegister);
        if (ds->isEditing())
            ds->setValue(QStringLiteral("Taxi"), true);
        break;
    case obj::ListVerdict::Pass:
        break;
    }
    if (ds->isEditing())
        ds->post();
    done(QDialog::Accepted);
}

void TFObj::ButExitClick() { done(QDialog::Rejected); }

void TFObj::ButHelpClick() { vlt::help::openTopic(QStringLiteral("interface.html#w_ts")); }

void TFObj::But_TAXIClick()
{
    PanelPass->open();
}

void TFObj::ButPassClick()
{
    const bool right = vlt::settings::load(ProgPath).taxiCodeMatches(EditPass->text());
    EditPass->clear();
    if (!right) {
        TaxiOverride = false;
        LabelWrongPass->show();
        return;
    }
    TaxiOverride = true;
    if (Dataset* ds = zts(); ds && ds->isEditing())
        ds->setValue(QStringLiteral("Taxi"), false);
    LabelWrongPass->hide();
    PanelPass->hide();
    But_TAXI->hide();
}

void TFObj::But_PassExitClick() { hidePassPanel(); }

void TFObj::hidePassPanel() { PanelPass->dismiss(); }

void TFObj::done(int result)
{
    hidePassPanel();
    // OK has posted what it keeps: any other way out drops the pending row, so a new vehicle
    // leaves no row and a changed one keeps its stored values.
    vlt::runGuarded([this] {
        if (Dataset* ds = zts(); ds && ds->isEditing())
            ds->cancel();
    });
    ObjRefused = false;
    TaxiOverride = false;
    TVltWindow::done(result);
}

bool TFObj::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == DBEditVIN || watched == DBEditPTS_S || watched == DBEditSvid_S) {
            if (static_cast<QKeyEvent*>(event)->text() == QLatin1String(" "))
                return true;
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (isVisible()) {
            vlt::runGuarded([this, watched] {
                if (watched == DBEditRegZnak)
                    normalisePlate();
                else if (watched == DBEditVIN)
                    normaliseVin();
                if (fields_.contains(static_cast<QWidget*>(watched)))
                    ZapObj();
            });
        }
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
