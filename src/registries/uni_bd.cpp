#include "registries/uni_bd.h"

#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/shell.h"
#include "registries/merge.h"
#include "rules/registries/merge_rules.h"
#include "app/data_module.h"
#include "app/windows.h"
#include "app/globals.h"
#include "app/help.h"
#include "platform/widgets/form_builder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextStream>
#include <QVBoxLayout>

namespace rules = vlt::rules::merge;

using vlt::widgets::named;

namespace {

const QString kChooseHint = QStringLiteral("Выберите файл источник");

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    return !ca.isEmpty() ? ca == cb : fa.absoluteFilePath() == fb.absoluteFilePath();
}

} // namespace

TFUniBD::TFUniBD(QWidget* parent) : TVltWindow(QStringLiteral("FUniBD"), QStringLiteral("Объединение баз данных"), parent)
{
    Edit60 = named(new QLineEdit(this), "Edit60");
    Edit60->setReadOnly(true);
    Edit60->setPlaceholderText(kChooseHint);
    Edit60->setToolTip(kChooseHint);
    Button3 = named(new QPushButton(QStringLiteral("..."), this), "Button3");
    Button3->setToolTip(kChooseHint);
    Button3->setFixedWidth(32);
    LabelD = named(new QLabel(this), "LabelD");
    LabelD->setWordWrap(true);

    auto* kinds = named(new QGroupBox(QStringLiteral("Загрузить договоры"), this), "GroupBox1");
    auto* kindsGrid = new QGridLayout(kinds);
    const struct { QCheckBox** box; const char* name; const char* caption; bool usable; } boxes[] = {
        {&CheckBoxKASKO, "CheckBoxKASKO", "КАСКО", true}, {&CheckBoxGruz, "CheckBoxGruz", "ГРУЗЫ", false},
        {&CheckBoxDAGO, "CheckBoxDAGO", "ДАГО", true},    {&CheckBoxVZR, "CheckBoxVZR", "ВЗР", false},
        {&CheckBoxNS, "CheckBoxNS", "НС", false},          {&CheckBoxAVIA, "CheckBoxAVIA", "АВИА", false},
        {&CheckBoxRJD, "CheckBoxRJD", "РЖД", false},       {&CheckBoxVznos, "CheckBoxVznos", "ВЗНОСЫ", true}};
    int i = 0;
    for (const auto& b : boxes) {
        *b.box = named(new QCheckBox(QString::fromUtf8(b.caption), kinds), b.name);
        (*b.box)->setChecked(b.usable);
        (*b.box)->setEnabled(b.usable);
        kindsGrid->addWidget(*b.box, i / 4, i % 4);
        ++i;
    }

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    LabelInf = named(new QLabel(this), "LabelInf");
    ButUni = named(new QPushButton(QStringLiteral("Выполнить"), this), "ButUni");
    ButSF = named(new QPushButton(QStringLiteral("Сохранить отчет в файл"), this), "ButSF");
    ButHelp = named(new QPushButton(QStringLiteral("Справка"), this), "ButHelp");
    ButClose = named(new QPushButton(QStringLiteral("Выход"), this), "ButClose");

    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(Edit60, 1);
    sourceRow->addWidget(Button3);
    auto* keys = new QHBoxLayout;
    for (QPushButton* b : {ButUni, ButSF}) {
        b->setAutoDefault(false);
        keys->addWidget(b);
    }
    keys->addStretch();
    for (QPushButton* b : {ButHelp, ButClose}) {
        b->setAutoDefault(false);
        keys->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(named(new QLabel(QStringLiteral("Файл источник"), this), "Label1"));
    layout->addLayout(sourceRow);
    layout->addWidget(LabelD);
    layout->addWidget(kinds);
    layout->addWidget(named(new QLabel(QStringLiteral("Обработанные записи"), this), "Label2"));
    layout->addWidget(Memo1, 1);
    layout->addWidget(LabelInf);
    layout->addWidget(ProgressBar1);
    layout->addLayout(keys);

    using vlt::guarded;
    connect(Button3, &QPushButton::clicked, this, guarded([this](bool) { Button3Click(); }));
    connect(ButUni, &QPushButton::clicked, this, guarded([this](bool) { ButUniClick(); }));
    connect(ButSF, &QPushButton::clicked, this, guarded([this](bool) { ButSFClick(); }));
    connect(ButClose, &QPushButton::clicked, this, guarded([this](bool) { reject(); }));
    connect(ButHelp, &QPushButton::clicked, this, guarded([](bool) { vlt::help::openTopic(QStringLiteral("delete.html")); }));
    resize(640, 560);
}

TFUniBD::~TFUniBD() = default;

void TFUniBD::showEvent(QShowEvent* event)
{
    TVltWindow::showEvent(event);
    LabelInf->clear();
    LabelD->setText(QStringLiteral("Целевая БД - ") + QDir::toNativeSeparators(DBPath));
    Memo1->clear();
    ProgressBar1->setValue(0);
    ButUni->setEnabled(false);
    ButSF->setEnabled(false);
}

void TFUniBD::closeSource()
{
    source_.reset();
}

void TFUniBD::closeEvent(QCloseEvent* event)
{
    // No leaving while a merge runs.
    if (!ButClose->isEnabled()) {
        event->ignore();
        return;
    }
    TVltWindow::closeEvent(event);
}

void TFUniBD::done(int result)
{
    if (!ButClose->isEnabled())
        return;
    closeSource();
    Edit60->clear();
    TVltWindow::done(result);
}

void TFUniBD::Button3Click()
{
    closeSource();
    // Without an open source there is nothing to run.
    ButUni->setEnabled(false);
    const QString file = vlt::dlg::chooseOpenFile(kChooseHint, ProgPath,
                                                  QStringLiteral("Базы данных калькулятора (*.db);;Все файлы (*)"));
    if (file.isEmpty())
        return;
    if (sameFile(file, DBPath)) {
        vlt::dlg::message(rules::kSameFile);
        return;
    }
    try {
        source_ = vlt::registries::merge::openSource(file);
    } catch (const vlt::Error& e) {
        Edit60->clear();
        vlt::dlg::message(e.message());
        return;
    }
    Edit60->setText(QDir::toNativeSeparators(file));
    ButUni->setEnabled(true);
}

void TFUniBD::ButUniClick()
{
    if (!source_)
        return;
    ButClose->setEnabled(false);
    Button3->setEnabled(false);
    ButUni->setEnabled(false);
    Memo1->clear();
    bool keepRun = true;
    const auto end = qScopeGuard([this, &keepRun] {
        LabelInf->setText(rules::kDone);
        LabelInf->repaint();
        ButClose->setEnabled(true);
        Button3->setEnabled(true);
        ButUni->setEnabled(keepRun && source_);
        // What the merge wrote is read again by the datasets when next asked.
        TDataModule20* dm = DataModule20;
        for (vlt::data::Dataset* d : {dm->ADOTableKontragent, dm->ADOTableZTS, dm->ADOTableLica, dm->ADOTableVznos,
                                      dm->ADOTableDogovorKASKO, dm->ADOTableDogovorDAGO})
            if (d->isActive() && !d->isEditing())
                d->invalidate();
    });
    vlt::registries::merge::Options options;
    options.kasko = CheckBoxKASKO->isChecked();
    options.dago = CheckBoxDAGO->isChecked();
    options.receipts = CheckBoxVznos->isChecked();
    vlt::registries::merge::Callbacks cb;
    // A merge logs hundreds of thousands of lines: they go to the log in one piece per
    // progress step, not one layout of the text each.
    QStringList pending;
    const auto showPending = [this, &pending] {
        if (pending.isEmpty())
            return;
        Memo1->appendPlainText(pending.join(QLatin1Char('\n')));
        pending.clear();
    };
    cb.log = [&pending](const QString& line) { pending << line; };
    cb.status = [this, &showPending](const QString& s) {
        showPending();
        LabelInf->setText(s);
        LabelInf->repaint();
    };
    cb.percent = [this, &showPending](int p) {
        showPending();
        ProgressBar1->setValue(p);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const auto result = [&] {
        const auto shown = qScopeGuard(showPending);
        return vlt::registries::merge::run(*DataModule20->ADOConnection1, *source_, options, cb);
    }();
    using vlt::registries::merge::Outcome;
    if (result.outcome == Outcome::VersionsDiffer)
        keepRun = false;
    ButSF->setEnabled(!Memo1->document()->isEmpty());
    if (result.outcome != Outcome::Done)
        vlt::dlg::message(result.message);
}

void TFUniBD::ButSFClick()
{
    const QString path = ProgPath + rules::kReportFile;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw vlt::Error(QStringLiteral("Не удалось записать файл %1: %2").arg(QDir::toNativeSeparators(path), f.errorString()));
    f.write(Memo1->toPlainText().toUtf8());
    f.write("\n");
    f.close();
    vlt::shell::openFile(path);
}
