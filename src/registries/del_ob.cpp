#include "registries/del_ob.h"

#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "platform/errors.h"
#include "registries/deletion.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "app/help.h"
#include "platform/widgets/form_builder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using vlt::widgets::named;

namespace {

QPlainTextEdit* memo(QWidget* parent, const char* name)
{
    auto* m = named(new QPlainTextEdit(parent), name);
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

} // namespace

TFDelOb::TFDelOb(QWidget* parent) : TVltWindow(QStringLiteral("FDelOb"), QStringLiteral("Удаление помеченных объектов"), parent)
{
    auto* box = named(new QGroupBox(QStringLiteral("Удалять данные из справочников"), this), "GroupBox1");
    CheckBoxKontr = named(new QCheckBox(QStringLiteral("Контрагенты"), box), "CheckBoxKontr");
    CheckBoxObj = named(new QCheckBox(QStringLiteral("Объекты страхования"), box), "CheckBoxObj");
    CheckBoxKontr->setChecked(true);
    CheckBoxObj->setChecked(true);
    auto* boxRow = new QHBoxLayout(box);
    boxRow->addWidget(CheckBoxKontr);
    boxRow->addWidget(CheckBoxObj);
    boxRow->addStretch();

    MemoUd = memo(this, "MemoUd");
    MemoNeud = memo(this, "MemoNeud");
    auto* lists = new QGridLayout;
    lists->addWidget(named(new QLabel(QStringLiteral("Успешное удаление объектов"), this), "Label1"), 0, 0);
    lists->addWidget(named(new QLabel(QStringLiteral("Ошибки ссылочной целостности"), this), "Label2"), 0, 1);
    lists->addWidget(MemoUd, 1, 0);
    lists->addWidget(MemoNeud, 1, 1);

    LabelInf = named(new QLabel(this), "LabelInf");
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ButDel = named(new QPushButton(QStringLiteral("Удалить"), this), "ButDel");
    ButClose = named(new QPushButton(QStringLiteral("Выход"), this), "ButClose");
    ButHelp = named(new QPushButton(QStringLiteral("Справка"), this), "ButHelp");
    for (QPushButton* b : {ButDel, ButClose, ButHelp})
        b->setAutoDefault(false);
    QHBoxLayout* keys = vlt::widgets::keyRow({ButDel}, {ButHelp, ButClose});
    vlt::widgets::tabOrder({ButDel, ButHelp, ButClose});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(lists, 1);
    layout->addWidget(LabelInf);
    layout->addWidget(ProgressBar1);
    layout->addLayout(keys);

    using vlt::guarded;
    connect(ButDel, &QPushButton::clicked, this, guarded([this](bool) { ButDelClick(); }));
    connect(ButClose, &QPushButton::clicked, this, guarded([this](bool) { reject(); }));
    connect(ButHelp, &QPushButton::clicked, this, guarded([](bool) { vlt::help::openTopic(QStringLiteral("delete.html")); }));
    resize(760, 480);
}

void TFDelOb::showEvent(QShowEvent* event)
{
    TVltWindow::showEvent(event);
    MemoUd->clear();
    MemoNeud->clear();
    LabelInf->clear();
    ProgressBar1->setValue(0);
}

void TFDelOb::ButDelClick()
{
    MemoUd->clear();
    MemoNeud->clear();
    for (QWidget* w : {static_cast<QWidget*>(ButDel), static_cast<QWidget*>(ButClose), static_cast<QWidget*>(CheckBoxKontr),
                       static_cast<QWidget*>(CheckBoxObj)})
        w->setEnabled(false);
    const auto enable = qScopeGuard([this] {
        for (QWidget* w : {static_cast<QWidget*>(ButDel), static_cast<QWidget*>(ButClose),
                           static_cast<QWidget*>(CheckBoxKontr), static_cast<QWidget*>(CheckBoxObj)})
            w->setEnabled(true);
        // The registries' and contracts' datasets read their rows again when next asked.
        TDataModule20* dm = DataModule20;
        for (vlt::data::Dataset* d : {dm->ADOTableKontragent, dm->ADOTableZTS, dm->ADOTableLica, dm->ADOTableVznos,
                                      dm->ADOTableDogovorKASKO, dm->ADOTableDogovorDAGO, dm->ADOTableDogovorVZR,
                                      dm->ADOTableDogovorNS, dm->ADOTableDogovorAVIA, dm->ADOTableDogovorRJD})
            if (d->isActive() && !d->isEditing())
                d->invalidate();
    });
    vlt::registries::deletion::Progress progress;
    progress.status = [this](const QString& s) {
        LabelInf->setText(s);
        LabelInf->repaint();
    };
    progress.percent = [this](int p) {
        if (ProgressBar1->value() == p)
            return;
        ProgressBar1->setValue(p);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    vlt::registries::deletion::Report report;
    const auto show = qScopeGuard([&] {
        MemoUd->setPlainText(report.erased.join(QLatin1Char('\n')));
        MemoNeud->setPlainText(report.refused.join(QLatin1Char('\n')));
    });
    vlt::registries::deletion::run(*DataModule20->ADOConnection1, CheckBoxKontr->isChecked(), CheckBoxObj->isChecked(),
                                   report, progress);
}
