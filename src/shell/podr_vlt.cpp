#include "shell/podr_vlt.h"

#include "platform/errors.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "app/data_module.h"
#include "app/help.h"
#include "app/windows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using vlt::data::Dataset;

TFPodrVLT::TFPodrVLT(QWidget* parent)
    : TVltWindow(QStringLiteral("FPodrVLT"), QStringLiteral("Список подразделений ВЛТ"), parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Dataset* org = DataModule20 ? DataModule20->DataSourceOrganization : nullptr;

    DBLookupComboBoxFilial = new vlt::widgets::DBLookupCombo(this);
    DBLookupComboBoxFilial->setObjectName(QStringLiteral("DBLookupComboBoxFilial"));
    DBLookupComboBoxFilial->setToolTip(QStringLiteral("Выберите Филиал"));
    if (DataModule20) {
        DBLookupComboBoxFilial->setListSource(DataModule20->ADOTableOrganization, QStringLiteral("Kod"),
                                              QStringLiteral("NameO"));
        DBLookupComboBoxFilial->setDataSource(DataModule20->DataSourceNastroyki, QStringLiteral("Filial"));
    }

    auto* group = new QGroupBox(QStringLiteral("Данные подразделения ВЛТ"), this);
    group->setObjectName(QStringLiteral("GroupBoxPodr"));
    auto* g = new QGridLayout(group);
    g->setVerticalSpacing(1);
    int row = 0;
    auto field = [&](const char* name, const char* column, const QString& caption, int col = 0, int span = 2) {
        auto* e = new DBEdit(group);
        e->setObjectName(QLatin1String(name));
        e->setDataSource(org, QLatin1String(column));
        auto* l = new QLabel(caption, group);
        l->setObjectName(QStringLiteral("Label") + QLatin1String(name));
        l->setBuddy(e);
        g->addWidget(l, row, col, 1, span);
        g->addWidget(e, row + 1, col, 1, span);
        if (col + span == 2)
            row += 2;
        return e;
    };
    DBEditAdressO = field("DBEditAdressO", "AdressO", QStringLiteral(" Адрес"));
    DBEditTelO = field("DBEditTelO", "TelO", QStringLiteral(" Телефон"), 0, 1);
    DBEditPrefix = field("DBEditPrefix", "Prefix", QStringLiteral(" Префикс"), 1, 1);
    DBEditAdrVZR = field("DBEditAdrVZR", "AdrVZR", QStringLiteral(" Англоязычный адрес  (для заполнения полисов ВЗР)"));
    DBEditKt = field("DBEditKt", "Kt", QStringLiteral(" Территориальный коэффициент (Кт)"), 0, 1);
    DBEdit1 = field("DBEdit1", "INN", QStringLiteral(" ИНН"), 1, 1);
    DBEdit2 = field("DBEdit2", "KPP", QStringLiteral(" КПП"), 0, 1);
    DBEdit3 = field("DBEdit3", "OGRN", QStringLiteral(" ОГРН"), 1, 1);
    DBEdit4 = field("DBEdit4", "Director", QStringLiteral(" ФИО Представителя в именительном падеже"));
    DBEdit5 = field("DBEdit5", "DirectorR", QStringLiteral(" ФИО Представителя в родительном падеже"));
    DBEdit6 = field("DBEdit6", "Dover", QStringLiteral(" Доверенность №"), 0, 1);
    for (DBEdit* e : {DBEditKt, DBEdit1, DBEdit2, DBEdit3})
        e->installEventFilter(this);

    ButOK = new QPushButton(QStringLiteral("ОК"), this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    ButExit = new QPushButton(QStringLiteral("Выход"), this);
    ButExit->setObjectName(QStringLiteral("ButExit"));
    ButHelp = new QPushButton(QStringLiteral("Справка"), this);
    ButHelp->setObjectName(QStringLiteral("ButHelp"));

    auto* outer = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral(" Наименование подразделения ВЛТ"), this);
    caption->setObjectName(QStringLiteral("LabelFilial"));
    caption->setBuddy(DBLookupComboBoxFilial);
    outer->addWidget(caption);
    outer->addWidget(DBLookupComboBoxFilial);
    outer->addWidget(group, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {ButOK, ButExit, ButHelp}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(80);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    resize(491, 396);

    using vlt::guarded;
    connect(ButOK, &QPushButton::clicked, this, guarded([this](bool) { ButOKClick(); }));
    connect(ButExit, &QPushButton::clicked, this, guarded([this](bool) { ButExitClick(); }));
    connect(ButHelp, &QPushButton::clicked, this, guarded([this](bool) { ButHelpClick(); }));
}

void TFPodrVLT::ButOKClick()
{
    if (Dataset* org = DataModule20->ADOTableOrganization; org->isEditing())
        org->post();
    done(QDialog::Accepted);
}

void TFPodrVLT::ButExitClick() { done(QDialog::Rejected); }

void TFPodrVLT::done(int result)
{
    // Rows are never posted behind the user's back, and a buffer left pending would block
    // every later move of the subdivisions list: what OK did not post is dropped.
    vlt::runGuarded([] {
        if (Dataset* org = DataModule20 ? DataModule20->ADOTableOrganization : nullptr; org && org->isEditing())
            org->cancel();
    });
    TVltWindow::done(result);
}

void TFPodrVLT::ButHelpClick() { vlt::help::openTopic(QStringLiteral("interface.html#w_podr")); }

bool TFPodrVLT::eventFilter(QObject* watched, QEvent* event)
{
    // Numbers and the coefficient: digits, the comma and Backspace; other typed keys go.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString t = key->text();
        if (!t.isEmpty() && key->key() != Qt::Key_Backspace && t.at(0).isPrint()) {
            const QChar c = t.at(0);
            if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char(','))
                return true;
        }
    }
    return TVltWindow::eventFilter(watched, event);
}
