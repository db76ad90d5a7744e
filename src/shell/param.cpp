#include "shell/param.h"

#include "calc/frame/required_rules.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/ini.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/widgets/access_code_panel.h"
#include "platform/widgets/db_check_box.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "app/data_module.h"
#include "app/globals.h"
#include "app/help.h"
#include "shell/param_rules.h"
#include "shell/program.h"
#include "app/windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

bool SubdivisionChanged = false;

using vlt::data::Dataset;
using vlt::data::Filter;
namespace param = vlt::param;

namespace {

// The proxy password edit takes this many characters as typed.
constexpr int kPasswordLength = 10;

Dataset* settingsRow() { return DataModule20 ? DataModule20->ADOTableNastroyki : nullptr; }

// A bound control set from code writes its field only while the row is being edited.
Dataset* editedSettings()
{
    Dataset* ds = settingsRow();
    ds->open();
    if (!ds->isEditing())
        ds->edit();
    return ds;
}

bool settingsEdited()
{
    Dataset* ds = settingsRow();
    return ds && ds->isEditing();
}

void paint(QWidget* w, bool filled)
{
    using vlt::calc::required::Mark;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(vlt::calc::required::colorOf(filled ? Mark::Green : Mark::Pink)));
    w->setPalette(p);
}

QLabel* label(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    if (buddy) {
        l->setBuddy(buddy);
        l->setObjectName(QStringLiteral("Label") + buddy->objectName());
    }
    return l;
}

} // namespace

TFParam::TFParam(QWidget* parent)
    : TVltWindow(QStringLiteral("FParam"), QStringLiteral("Параметры программы"), parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Dataset* ds = DataModule20 ? DataModule20->DataSourceNastroyki : nullptr;

    auto edit = [&](QWidget* page, const char* name, const char* field) {
        auto* e = new DBEdit(page);
        e->setObjectName(QLatin1String(name));
        e->setDataSource(ds, QLatin1String(field));
        return e;
    };
    auto box = [&](QWidget* page, const QString& text, const char* name, const char* field) {
        auto* c = new DBCheckBox(text, page);
        c->setObjectName(QLatin1String(name));
        c->setDataSource(ds, QLatin1String(field));
        return c;
    };
    auto date = [&](QWidget* page, const char* name, const char* field) {
        auto* d = new vlt::widgets::DBDateEdit(page);
        d->setObjectName(QLatin1String(name));
        d->setDataSource(ds, QLatin1String(field));
        d->setFixedWidth(110);
        return d;
    };
    auto plain = [&](QWidget* page, const QString& name, int maxLength) {
        auto* e = new QLineEdit(page);
        e->setObjectName(name);
        e->setMaxLength(maxLength);
        return e;
    };

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // ---- "Общие"
    {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabGeneral"));
        auto* g = new QGridLayout(page);
        g->setVerticalSpacing(1);
        g->setContentsMargins(6, 4, 6, 4);
        DBLookupComboBoxFilial = new vlt::widgets::DBLookupCombo(page);
        DBLookupComboBoxFilial->setObjectName(QStringLiteral("DBLookupComboBoxFilial"));
        if (DataModule20)
            DBLookupComboBoxFilial->setListSource(DataModule20->ADOTableOrganization, QStringLiteral("Kod"),
                                                  QStringLiteral("NameO"));
        DBLookupComboBoxFilial->setDataSource(ds, QStringLiteral("Filial"));
        g->addWidget(label(QStringLiteral(" Наименование подразделения ВЛТ"), DBLookupComboBoxFilial, page), 0, 0, 1, 2);
        g->addWidget(DBLookupComboBoxFilial, 1, 0, 1, 2);

        RadioGroup1 = new vlt::widgets::RadioGroup(QStringLiteral("Тип представителя"), page);
        RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
        RadioGroup1->setItems({QStringLiteral("АВТОСАЛОН"), QStringLiteral("АГЕНТ/БРОКЕР"),
                               QStringLiteral("ТУРАГЕНТСТВО (активен только расчет полиса ВЗР)")});
        g->addWidget(RadioGroup1, 2, 0, 1, 2);

        DBEditPredstav = edit(page, "DBEditPredstav", "Predstav");
        DBL_Agent = new vlt::widgets::DBLookupCombo(page);
        DBL_Agent->setObjectName(QStringLiteral("DBL_Agent"));
        if (DataModule20)
            DBL_Agent->setListSource(DataModule20->ADOTableAgents, QStringLiteral("Kod"), QStringLiteral("Agent"));
        DBL_Agent->setDataSource(ds, QStringLiteral("IdAgent"));
        DBL_Agent->hide();
        auto* predstav = new QHBoxLayout;
        predstav->setContentsMargins(0, 0, 0, 0);
        predstav->addWidget(DBEditPredstav);
        predstav->addWidget(DBL_Agent);
        g->addWidget(label(QStringLiteral(" Представитель Страховщика"), DBEditPredstav, page), 3, 0);
        g->addLayout(predstav, 4, 0);

        DBEditAutosalon = edit(page, "DBEditAutosalon", "Autosalon");
        LabelAutosalon = label(QStringLiteral(" Автосалон"), DBEditAutosalon, page);
        g->addWidget(LabelAutosalon, 3, 1);
        g->addWidget(DBEditAutosalon, 4, 1);

        DBEditTelPred = edit(page, "DBEditTelPred", "Phone");
        g->addWidget(label(QStringLiteral(" Телефон представителя"), DBEditTelPred, page), 5, 0);
        g->addWidget(DBEditTelPred, 6, 0);
        DBEditKodAg = edit(page, "DBEditKodAg", "KodAgenta");
        DBEditKodAg->setMaxLength(12);
        DBEditKodAg->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,12}")), DBEditKodAg));
        g->addWidget(label(QStringLiteral(" ИНН агента для выгрузки в XML файл (СПб и Екатеринбург)"), DBEditKodAg, page), 7, 0, 1, 2);
        g->addWidget(DBEditKodAg, 8, 0);
        DBEditMail = edit(page, "DBEditMail", "Mail");
        g->addWidget(label(QStringLiteral(" ФИО представителя"), DBEditMail, page), 9, 0);
        g->addWidget(DBEditMail, 10, 0);
        DBEditDover = edit(page, "DBEditDover", "Dover");
        g->addWidget(label(QStringLiteral("Доверенность представителя"), DBEditDover, page), 9, 1);
        g->addWidget(DBEditDover, 10, 1);
        g->setRowStretch(11, 1);
        PageControl1->addTab(page, QStringLiteral("Общие"));
    }

    // ---- "Расчет"
    {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabRaschet"));
        auto* v = new QVBoxLayout(page);
        v->setSpacing(2);
        v->setContentsMargins(6, 4, 6, 4);
        DBCheckBoxDopUslugi = box(page, QStringLiteral("Эвакуатор, хранение ТС входят в услугу по КАСКО"),
                                  "DBCheckBoxDopUslugi", "Dop_Uslugi");
        DBCheckBoxDAGO = box(page, QStringLiteral("Линейка страх. сумм ДАГО начинается с 600 000 руб."),
                             "DBCheckBoxDAGO", "DAGO");
        CheckB_Adm = new QCheckBox(page);
        CheckB_Adm->setObjectName(QStringLiteral("CheckB_Adm"));
        DBCheckBoxPR4 = box(page, QStringLiteral("Партнер по ВЗР с объемом продаж более 100 000 руб/мес"),
                            "DBCheckBoxPR4", "PR4");
        DBCheckBoxBSO = box(page,
                            QStringLiteral("использовать справочник БСО для автоматической нумерации договоров ВЗР\n"
                                           "и печатать электронную форму полиса ВЗР"),
                            "DBCheckBoxBSO", "BSO");
        DBCheckBoxPR2 = box(page,
                            QStringLiteral("выводить подписантов (кроме Санкт-Петербурга, Москвы и Нижнего Новгорода)\n"
                                           "в печатной форме полиса КАСКО"),
                            "DBCheckBoxPR2", "PR2");
        DBCheckBoxPR3 = box(page, QStringLiteral("проверять текущее время ПК при сохранении договоров КАСКО (Санкт-Петербург)"),
                            "DBCheckBoxPR3", "PR3");
        DBCheckBoxPR5 = box(page,
                            QStringLiteral("использовать квитанции серии Б в договоре ВЗР (приказ от 25.06.2019 № С-206)"),
                            "DBCheckBoxPR5", "PR5");
        DBCheckBoxPR6 = box(page, QStringLiteral("использовать бланки полисов серии TOUR в договоре ВЗР"),
                            "DBCheckBoxPR6", "PR6");
        for (QCheckBox* c : {static_cast<QCheckBox*>(DBCheckBoxDopUslugi), static_cast<QCheckBox*>(DBCheckBoxDAGO),
                             CheckB_Adm, static_cast<QCheckBox*>(DBCheckBoxPR4), static_cast<QCheckBox*>(DBCheckBoxBSO),
                             static_cast<QCheckBox*>(DBCheckBoxPR2), static_cast<QCheckBox*>(DBCheckBoxPR3),
                             static_cast<QCheckBox*>(DBCheckBoxPR5), static_cast<QCheckBox*>(DBCheckBoxPR6)})
            v->addWidget(c);
        // The long caption wraps beside its box.
        auto* adm = new QHBoxLayout;
        auto* admText = new QLabel(QStringLiteral("возможность редактирования страховой премии ДАГО (используется ТОЛЬКО "
                                                  "после согласования с уполномоченным представителем страховщика)"),
                                   page);
        admText->setObjectName(QStringLiteral("LabelAdm"));
        admText->setWordWrap(true);
        admText->setBuddy(CheckB_Adm);
        v->removeWidget(CheckB_Adm);
        // The caption stands where a check box's own text would.
        adm->setSpacing(CheckB_Adm->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, CheckB_Adm));
        adm->addWidget(CheckB_Adm, 0, Qt::AlignTop);
        adm->addWidget(admText, 1);
        v->insertLayout(2, adm);

        auto* period = new QHBoxLayout;
        DBDateTimeDNDOG = date(page, "DBDateTimeDNDOG", "DNDOG");
        DBDateTimeDODOG = date(page, "DBDateTimeDODOG", "DODOG");
        period->addWidget(label(QStringLiteral(" Период отображения договоров страхования с"), DBDateTimeDNDOG, page));
        period->addSpacing(4);
        period->addWidget(DBDateTimeDNDOG);
        period->addWidget(label(QStringLiteral(" по"), DBDateTimeDODOG, page));
        period->addWidget(DBDateTimeDODOG);
        period->addStretch(1);
        v->addLayout(period);
        v->addStretch(1);
        PageControl1->addTab(page, QStringLiteral("Расчет"));
    }

    // ---- "Печать"
    {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabPrint"));
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(6, 4, 6, 4);
        auto* group = new QGroupBox(QStringLiteral("Параметры печати бланков строгой отчетности"), page);
        group->setObjectName(QStringLiteral("GroupBoxBSO"));
        auto* g = new QGridLayout(group);
        g->setVerticalSpacing(1);
        g->addWidget(new QLabel(QStringLiteral(" Префикс"), group), 0, 1);
        g->addWidget(new QLabel(QStringLiteral(" Отступ, мм"), group), 0, 2);
        g->addWidget(new QLabel(QStringLiteral(" Ком. возн., %"), group), 0, 3);
        static const char* const kinds[] = {"KASKO", "OSAGO", "DAGO", "VZR", "NS", "AVIA", "RJD"};
        static const char* const captions[] = {" Полис КАСКО", " Полис ГРУЗЫ", " Полис ДАГО", " Полис ВЗР",
                                               " Полис НС",    " Полис АВИА",  " Полис РЖД"};
        for (int i = 0; i < 7; ++i) {
            const QString kind = QLatin1String(kinds[i]);
            EditPf << plain(group, QStringLiteral("EditPf") + kind, 10);
            EditOts << plain(group, QStringLiteral("EditOts") + kind, 10);
            EditKm << plain(group, QStringLiteral("EditKm") + kind, 10);
            g->addWidget(label(QString::fromUtf8(captions[i]), EditPf[i], group), i + 1, 0);
            g->addWidget(EditPf[i], i + 1, 1);
            g->addWidget(EditOts[i], i + 1, 2);
            g->addWidget(EditKm[i], i + 1, 3);
        }
        DBEditKvit = edit(group, "DBEditKvit", "Otstup");
        g->addWidget(new QLabel(QStringLiteral(" Квитанция"), group), 8, 0);
        g->addWidget(label(QStringLiteral(" Отступ, мм"), DBEditKvit, group), 8, 1, Qt::AlignRight);
        g->addWidget(DBEditKvit, 8, 2);
        ButOts = new QPushButton(QStringLiteral("установить отступы по умолчанию"), group);
        ButOts->setObjectName(QStringLiteral("ButOts"));
        g->addWidget(ButOts, 9, 1, 1, 3);
        v->addWidget(group);
        DBCheckBoxEcTon = box(page, QStringLiteral("режим экономии тонера при печати страховой документации"),
                              "DBCheckBoxEcTon", "EcTon");
        DBCheckBoxRed = box(page,
                            QStringLiteral("открывать многостраничные печатные формы в отдельных окнах (для принтеров Canon)"),
                            "DBCheckBoxRed", "Red");
        v->addWidget(DBCheckBoxEcTon);
        v->addWidget(DBCheckBoxRed);
        v->addStretch(1);
        PageControl1->addTab(page, QStringLiteral("Печать"));
    }

    // ---- "Бордеро"
    {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabBord"));
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(6, 4, 6, 4);
        auto* group = new QGroupBox(QStringLiteral("Данные для печати бордеро (акта агента)"), page);
        group->setObjectName(QStringLiteral("GroupBoxBord"));
        auto* g = new QGridLayout(group);
        g->setVerticalSpacing(1);
        DBEditAgent = edit(group, "DBEditAgent", "Agent");
        DBEditDogAg = edit(group, "DBEditDogAg", "DogAg");
        DBDateTimeDateDogAg = date(group, "DBDateTimeDateDogAg", "DateDogAg");
        DBEditFIOAg = edit(group, "DBEditFIOAg", "FIOAg");
        g->addWidget(label(QStringLiteral(" ФИО агента"), DBEditAgent, group), 0, 0, 1, 2);
        g->addWidget(DBEditAgent, 1, 0, 1, 2);
        g->addWidget(label(QStringLiteral(" № договора"), DBEditDogAg, group), 2, 0);
        g->addWidget(DBEditDogAg, 3, 0);
        g->addWidget(label(QStringLiteral(" Дата договора"), DBDateTimeDateDogAg, group), 2, 1);
        g->addWidget(DBDateTimeDateDogAg, 3, 1);
        g->addWidget(label(QStringLiteral(" ФИО Агента в родительном падеже"), DBEditFIOAg, group), 4, 0, 1, 2);
        g->addWidget(DBEditFIOAg, 5, 0, 1, 2);
        v->addWidget(group);
        auto* note = new QLabel(
            QStringLiteral("Для обмена данными со сторонними информационными системами, в программе предусмотрена "
                           "выгрузка договоров страхования в формат xml. По умолчанию, выгрузка производится в "
                           "подпапку XML относительно местоположения файла базы данных. Если Вам необходимо "
                           "изменить путь, выберите его ниже."),
            page);
        note->setObjectName(QStringLiteral("LabelXMLNote"));
        note->setWordWrap(true);
        v->addWidget(note);
        DBEditPXML = edit(page, "DBEditPXML", "PathXML");
        ButXML = new QPushButton(QStringLiteral("..."), page);
        ButXML->setObjectName(QStringLiteral("ButXML"));
        ButXML->setToolTip(QStringLiteral("Выберите файл источник"));
        ButXML->setFixedWidth(30);
        v->addWidget(label(QStringLiteral(" Каталог с XML"), DBEditPXML, page));
        auto* row = new QHBoxLayout;
        row->addWidget(DBEditPXML);
        row->addWidget(ButXML);
        v->addLayout(row);
        DBCheckBoxMRaschet = box(page, QStringLiteral("отправлять каждый оформленный договор на сервер ВЛТ (СПб и Екатеринбург)"),
                                 "DBCheckBoxMRaschet", "M_M_Raschet");
        v->addWidget(DBCheckBoxMRaschet);
        v->addStretch(1);
        PageControl1->addTab(page, QStringLiteral("Бордеро"));
    }

    // ---- "Обновление"
    {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabRnw"));
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(6, 4, 6, 4);
        auto* group = new QGroupBox(QStringLiteral("Обновление программы"), page);
        group->setObjectName(QStringLiteral("GroupBoxRnw"));
        auto* g = new QGridLayout(group);
        g->setVerticalSpacing(1);
        DBCheckBoxRnw = box(group, QStringLiteral("Проверять обновления программы через Интернет"), "DBCheckBoxRnw", "Rnw");
        DBCheckBoxProxy = box(group, QStringLiteral("Использовать прокси-сервер"), "DBCheckBoxProxy", "PrProxy");
        Edit4 = plain(group, QStringLiteral("Edit4"), 50);
        Edit5 = plain(group, QStringLiteral("Edit5"), 10);
        LabelProxyName = label(QStringLiteral(" Адрес"), Edit4, group);
        LabelProxyPort = label(QStringLiteral(" Порт"), Edit5, group);
        DBCheckBoxProxyAut = box(group, QStringLiteral("Использовать авторизацию на прокси-сервере"),
                                 "DBCheckBoxProxyAut", "ProxyAut");
        Edit1 = plain(group, QStringLiteral("Edit1"), 50);
        Edit2 = plain(group, QStringLiteral("Edit2"), kPasswordLength);
        Edit2->setEchoMode(QLineEdit::Password);
        Edit2->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
        LabelProxyUser = label(QStringLiteral(" Логин"), Edit1, group);
        LabelProxyPass = label(QStringLiteral(" Пароль"), Edit2, group);
        g->addWidget(DBCheckBoxRnw, 0, 0, 1, 2);
        g->addWidget(DBCheckBoxProxy, 1, 0, 1, 2);
        g->addWidget(LabelProxyName, 2, 0);
        g->addWidget(LabelProxyPort, 2, 1);
        g->addWidget(Edit4, 3, 0);
        g->addWidget(Edit5, 3, 1);
        g->addWidget(DBCheckBoxProxyAut, 4, 0, 1, 2);
        g->addWidget(LabelProxyUser, 5, 0);
        g->addWidget(LabelProxyPass, 5, 1);
        g->addWidget(Edit1, 6, 0);
        g->addWidget(Edit2, 6, 1);
        g->setColumnStretch(0, 3);
        g->setColumnStretch(1, 1);
        v->addWidget(group);
        auto* note = new QLabel(
            QStringLiteral("В некоторых организациях для обеспечения доступа локальных пользователей в сеть Интернет "
                           "используется прокси-сервер. Если программа выдает ошибку \"Нет соединения с Интернет\", а "
                           "из браузера в Интернет Вы выходите, возможно, в вашей организации он используется. В этом "
                           "случае узнайте у вашего системного администратора его адрес и порт."),
            page);
        note->setObjectName(QStringLiteral("LabelProxyNote"));
        note->setWordWrap(true);
        v->addWidget(note);
        v->addStretch(1);
        PageControl1->addTab(page, QStringLiteral("Обновление"));
    }

    LabelUser = new QLabel(this);
    LabelUser->setObjectName(QStringLiteral("LabelUser"));
    LabelOffice = new QLabel(this);
    LabelOffice->setObjectName(QStringLiteral("LabelOffice"));
    ButOK = new QPushButton(QStringLiteral("ОК"), this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    ButHelp = new QPushButton(QStringLiteral("Справка"), this);
    ButHelp->setObjectName(QStringLiteral("ButHelp"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(PageControl1, 1);
    auto* bottom = new QHBoxLayout;
    auto* lines = new QVBoxLayout;
    lines->addWidget(LabelUser);
    lines->addWidget(LabelOffice);
    bottom->addLayout(lines, 1);
    for (QPushButton* b : {ButOK, ButHelp}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(80);
        bottom->addWidget(b);
    }
    outer->addLayout(bottom);

    // The access-code panel floats over the window.
    PanelPass = new vlt::widgets::AccessCodePanel(QStringLiteral("Опция редактирования"), param::kWrongCode, "ButExit",
                                                  280, this);
    EditPass = PanelPass->EditPass;
    LabelWrongPass = PanelPass->LabelWrongPass;
    ButPass = PanelPass->ButPass;
    ButExit = PanelPass->cancel;

    resize(500, 345);

    using vlt::guarded;
    connect(ButOK, &QPushButton::clicked, this, guarded([this](bool) { ButOKClick(); }));
    connect(ButHelp, &QPushButton::clicked, this, guarded([this](bool) { ButHelpClick(); }));
    connect(ButPass, &QPushButton::clicked, this, guarded([this](bool) { ButPassClick(); }));
    connect(EditPass, &QLineEdit::returnPressed, this, guarded([this] { ButPassClick(); }));
    connect(ButExit, &QPushButton::clicked, this, guarded([this](bool) { ButExitClick(); }));
    connect(ButOts, &QPushButton::clicked, this, guarded([this](bool) { ButOtsClick(); }));
    connect(ButXML, &QPushButton::clicked, this, guarded([this](bool) { ButXMLClick(); }));
    // Close-ups are the user's choices; the lists' own handlers have written the key first.
    connect(DBLookupComboBoxFilial, &QComboBox::activated, this, guarded([this](int) { DBLookupComboBoxFilialCloseUp(); }));
    connect(DBL_Agent, &QComboBox::activated, this, guarded([this](int) { DBL_AgentCloseUp(); }));
    connect(RadioGroup1, &vlt::widgets::RadioGroup::itemIndexChanged, this, guarded([this](int) { RadioGroup1Click(); }));
    connect(CheckB_Adm, &QCheckBox::toggled, this, guarded([this](bool) { CheckB_AdmClick(); }));
    connect(DBCheckBoxProxy, &QCheckBox::toggled, this, guarded([this](bool) { DBCheckBoxProxyClick(); }));
    connect(DBCheckBoxProxyAut, &QCheckBox::toggled, this, guarded([this](bool) { DBCheckBoxProxyAutClick(); }));
    connect(DBCheckBoxBSO, &QCheckBox::toggled, this, guarded([this](bool) { DBCheckBoxBSOClick(); }));
    for (DBEdit* e : {DBEditPredstav, DBEditTelPred})
        connect(e, &QLineEdit::textChanged, this, guarded([this](const QString&) { DBEditPredstavChange(); }));
    for (QWidget* w : {static_cast<QWidget*>(DBEditPredstav), static_cast<QWidget*>(DBL_Agent),
                       static_cast<QWidget*>(DBEditTelPred), static_cast<QWidget*>(DBEditAutosalon)})
        w->installEventFilter(this);
}

int TFParam::filial() const
{
    Dataset* ds = settingsRow();
    return ds && ds->isActive() && (ds->isEditing() || !ds->isEmpty()) ? int(ds->asInt(QStringLiteral("Filial"))) : 0;
}

void TFParam::showEvent(QShowEvent* event)
{
    TVltWindow::showEvent(event);
    if (!event->spontaneous())
        vlt::runGuarded([this] { FormActivate(); });
}

void TFParam::resizeEvent(QResizeEvent* event)
{
    TVltWindow::resizeEvent(event);
    placePassPanel();
}

void TFParam::placePassPanel() { PanelPass->centre(); }

void TFParam::showAgentList(bool on)
{
    DBL_Agent->setVisible(on);
    DBEditPredstav->setVisible(!on);
    DBEditKodAg->setReadOnly(on);
}

void TFParam::filterAgents()
{
    Dataset* agents = DataModule20->ADOTableAgents;
    agents->open();
    agents->setFilter(Filter::eq(QStringLiteral("Fil"), filial()) && Filter::eq(QStringLiteral("Act"), true));
    agents->setSort({QStringLiteral("Agent")});
}

void TFParam::FormActivate()
{
    activating_ = true;
    struct Done {
        bool& f;
        ~Done() { f = false; }
    } done{activating_};

    Dataset* ds = settingsRow();
    ds->open();
    PageControl1->setCurrentIndex(0);
    Dataset* org = DataModule20->ADOTableOrganization;
    org->open();
    if (!org->isEditing())
        org->setSort({QStringLiteral("NameO")});
    const int f = filial();
    RadioGroup1->setItemIndex(int(ds->asInt(QStringLiteral("T"))));

    showAgentList(param::usesAgentList(f));
    const bool dealer = RadioGroup1->itemIndex() == 0;
    LabelAutosalon->setVisible(dealer);
    DBEditAutosalon->setVisible(dealer);
    DBCheckBoxPR4->setEnabled(param::travelPartnerAllowed(f));

    Dataset* kinds = DataModule20->ADOTableVidDS;
    kinds->open();
    if (!kinds->isEditing()) {
        kinds->first();
        for (int i = 0; i < 7 && !kinds->eof(); ++i, kinds->next()) {
            const int kod = int(kinds->asInt(QStringLiteral("Kod")));
            if (kod < 1 || kod > 7)
                continue;
            EditPf[kod - 1]->setText(kinds->asString(QStringLiteral("Prefix")));
            EditOts[kod - 1]->setText(kinds->asString(QStringLiteral("Ots")));
            EditKm[kod - 1]->setText(kinds->asString(QStringLiteral("KmAg")));
        }
        // A prefix longer than the column would be refused at OK: the edit does not take it.
        const int limit = kinds->maxLength(QStringLiteral("Prefix"));
        for (QLineEdit* e : EditPf)
            e->setMaxLength(limit > 0 ? qMin(10, limit) : 10);
    }

    confirming_ = true;
    CheckB_Adm->setChecked(ds->asBool(QStringLiteral("A")));
    confirming_ = false;
    const bool proxy = DBCheckBoxProxy->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Edit4), static_cast<QWidget*>(Edit5),
                       static_cast<QWidget*>(LabelProxyName), static_cast<QWidget*>(LabelProxyPort),
                       static_cast<QWidget*>(DBCheckBoxProxyAut)})
        w->setEnabled(proxy);
    Edit4->setText(ds->asString(QStringLiteral("ProxyName")));
    Edit5->setText(ds->asString(QStringLiteral("ProxyPort")));
    const bool aut = DBCheckBoxProxyAut->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2),
                       static_cast<QWidget*>(LabelProxyUser), static_cast<QWidget*>(LabelProxyPass)})
        w->setEnabled(aut);
    Edit1->setText(ds->asString(QStringLiteral("ProxyUser")));
    // The password lives in the installation's secrets file; a database written by an older
    // program may still hold one, which OK then moves there.
    QString password = vlt::settings::load(ProgPath).proxyPassword;
    passwordFromDatabase_ = password.isEmpty() && !ds->asString(QStringLiteral("ProxyPass")).isEmpty();
    if (passwordFromDatabase_)
        password = ds->asString(QStringLiteral("ProxyPass"));
    // A password longer than the edit takes is shown whole, never cut to fit.
    Edit2->setMaxLength(qMax(kPasswordLength, int(password.size())));
    Edit2->setText(password);
    passwordShown_ = password;

    filterAgents();
    hidePassPanel();
    ZapParam();
    LabelUser->setText(QStringLiteral("Пользователь: ") + vlt::shell::userName());
    LabelOffice->setText(ds->asBool(QStringLiteral("PR1")) ? QStringLiteral("Офисный режим") : QString());
}

void TFParam::ZapParam()
{
    paint(DBEditPredstav, !DBEditPredstav->text().isEmpty());
    paint(DBL_Agent, !DBL_Agent->shownText().isEmpty());
    paint(DBEditTelPred, !DBEditTelPred->text().isEmpty());
    if (RadioGroup1->itemIndex() == 0)
        paint(DBEditAutosalon, !DBEditAutosalon->text().isEmpty());
}

void TFParam::setSwitch(DBCheckBox* box, bool on)
{
    editedSettings();
    box->setChecked(on);
}

void TFParam::DBLookupComboBoxFilialCloseUp()
{
    const int f = filial();
    filterAgents();
    const param::SubdivisionSwitches s = param::switchesFor(f);
    showAgentList(s.agentList);
    setSwitch(DBCheckBoxPR3, s.pr3);
    setSwitch(DBCheckBoxDopUslugi, s.dopUslugi);
    setSwitch(DBCheckBoxDAGO, s.dago);
    setSwitch(DBCheckBoxMRaschet, s.mmRaschet);
    DBCheckBoxPR4->setEnabled(s.pr4Enabled);
    if (!s.pr4Enabled)
        setSwitch(DBCheckBoxPR4, false);
    setSwitch(DBCheckBoxPR2, s.pr2);
    NeedPanels = true;
    SubdivisionChanged = true;
}

void TFParam::DBL_AgentCloseUp()
{
    editedSettings();
    DBEditPredstav->setText(DBL_Agent->shownText());
    DBEditKodAg->setText(
        DataModule20->ADOTableAgents->lookup(QStringLiteral("Kod"), DBL_Agent->keyValue(), QStringLiteral("INN")).toString());
    ZapParam();
}

void TFParam::RadioGroup1Click()
{
    const bool dealer = RadioGroup1->itemIndex() == 0;
    LabelAutosalon->setVisible(dealer);
    DBEditAutosalon->setVisible(dealer);
    if (!dealer && !DBEditAutosalon->text().isEmpty()) {
        editedSettings();
        DBEditAutosalon->clear();
    }
    ZapParam();
}

void TFParam::DBEditPredstavChange()
{
    // Only a change that goes into the row counts, not the row being shown again.
    if (settingsEdited())
        NeedPanels = true;
}

void TFParam::CheckB_AdmClick()
{
    if (CheckB_Adm->isChecked() && !confirming_) {
        PanelPass->open();
    }
}

void TFParam::ButPassClick()
{
    const bool right = vlt::settings::load(ProgPath).dagoCodeMatches(EditPass->text());
    EditPass->clear();
    confirming_ = true;
    CheckB_Adm->setChecked(right);
    confirming_ = false;
    if (!right) {
        LabelWrongPass->show();
        return;
    }
    LabelWrongPass->hide();
    PanelPass->hide();
    NeedPanels = true;
}

void TFParam::ButExitClick()
{
    CheckB_Adm->setChecked(false);
    hidePassPanel();
}

void TFParam::hidePassPanel() { PanelPass->dismiss(); }

void TFParam::DBCheckBoxProxyClick()
{
    const bool on = DBCheckBoxProxy->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Edit4), static_cast<QWidget*>(Edit5),
                       static_cast<QWidget*>(LabelProxyName), static_cast<QWidget*>(LabelProxyPort),
                       static_cast<QWidget*>(DBCheckBoxProxyAut)})
        w->setEnabled(on);
    // Showing the stored row again only follows it; the user's switch resets the fields.
    if (activating_ || !settingsEdited())
        return;
    Edit4->clear();
    if (!on) {
        Edit5->setText(QStringLiteral("0"));
        DBCheckBoxProxyAut->setChecked(false);
    }
}

void TFParam::DBCheckBoxProxyAutClick()
{
    const bool on = DBCheckBoxProxyAut->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2),
                       static_cast<QWidget*>(LabelProxyUser), static_cast<QWidget*>(LabelProxyPass)})
        w->setEnabled(on);
    if (activating_ || !settingsEdited() || on)
        return;
    Edit1->clear();
    Edit2->clear();
}

void TFParam::DBCheckBoxBSOClick()
{
    if (activating_ || !settingsEdited())
        return;
    EditPf[3]->setText(param::travelPrefix(DBCheckBoxBSO->isChecked()));
}

void TFParam::ButOtsClick()
{
    for (int i = 0; i < 7; ++i)
        EditOts[i]->setText(QString::number(param::kDefaultOffsets[size_t(i)]));
}

void TFParam::ButXMLClick()
{
    const QString dbPath = vlt::ini::read(ProgPath + QStringLiteral("db.ini"), QStringLiteral("base"), QStringLiteral("path"));
    const QString start = param::xmlStartFolder(DBEditPXML->text(), dbPath);
    const QString folder = vlt::dlg::chooseFolder(QStringLiteral("Выберите каталог к файлам XML"), start);
    if (folder.isEmpty())
        return;
    editedSettings();
    DBEditPXML->setText(folder);
}

void TFParam::ButHelpClick() { vlt::help::openTopic(param::helpTopicOfTab(PageControl1->currentIndex())); }

void TFParam::ButOKClick()
{
    if (PanelPass->isVisible())
        CheckB_Adm->setChecked(false);
    const QString refusal = param::okRefusal(DBEditPredstav->text(), filial(), DBEditKodAg->text());
    if (!refusal.isEmpty()) {
        vlt::dlg::message(refusal);
        return;
    }
    // Every number is read before anything is written, so a typing error writes nothing.
    const std::optional<qlonglong> port = param::integerOf(Edit5->text());
    QList<std::optional<qlonglong>> offsets, commissions;
    for (int i = 0; i < 7; ++i) {
        offsets << param::integerOf(EditOts[i]->text());
        commissions << param::integerOf(EditKm[i]->text());
    }
    const auto value = [](const std::optional<qlonglong>& n) { return n ? QVariant(*n) : QVariant(); };

    // A password left as shown is never rewritten, only moved out of the database.
    const QString password = Edit2->text();
    if ((password != passwordShown_ || passwordFromDatabase_)
        && password != vlt::settings::load(ProgPath).proxyPassword)
        vlt::settings::setSecret(ProgPath, vlt::settings::kProxyPassword, password);

    Dataset* ds = editedSettings();
    ds->setValue(QStringLiteral("T"), RadioGroup1->itemIndex());
    ds->setValue(QStringLiteral("A"), CheckB_Adm->isChecked());
    ds->setValue(QStringLiteral("ProxyName"), Edit4->text());
    ds->setValue(QStringLiteral("ProxyPort"), value(port));
    ds->setValue(QStringLiteral("ProxyUser"), Edit1->text());
    // Never a password in the shared database: one left there by an older program goes.
    if (!ds->isNull(QStringLiteral("ProxyPass")))
        ds->setValue(QStringLiteral("ProxyPass"), QVariant());
    ds->post();
    if (!DataModule20->ADOQueryNastroyki->isActive())
        DataModule20->ADOQueryNastroyki->open();

    Dataset* kinds = DataModule20->ADOTableVidDS;
    kinds->open();
    {
        vlt::data::Transaction t(*DataModule20->ADOConnection1);
        kinds->first();
        for (int i = 0; i < 7 && !kinds->eof(); ++i, kinds->next()) {
            const int kod = int(kinds->asInt(QStringLiteral("Kod")));
            if (kod < 1 || kod > 7)
                continue;
            kinds->edit();
            kinds->setValue(QStringLiteral("Prefix"), EditPf[kod - 1]->text());
            kinds->setValue(QStringLiteral("Ots"), value(offsets[kod - 1]));
            kinds->setValue(QStringLiteral("KmAg"), value(commissions[kod - 1]));
            kinds->post();
        }
        t.commit();
    }
    done(QDialog::Accepted);
}

void TFParam::done(int result)
{
    hidePassPanel();
    if (SubdivisionChanged
        && vlt::dlg::yesNo(param::kRestartQuestion)) {
        vlt::shell::startDetached(ProgPath + QStringLiteral("VLT"), {ProgPath});
        vlt::program::terminate();
    }
    TVltWindow::done(result);
}

bool TFParam::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && isVisible())
        vlt::runGuarded([this] { ZapParam(); });
    return TVltWindow::eventFilter(watched, event);
}
