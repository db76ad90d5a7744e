#include "shell/privet.h"

#include "platform/data/dataset.h"
#include "platform/errors.h"
#include "platform/shell.h"
#include "platform/widgets/db_check_box.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/help.h"
#include "shell/param.h"
#include "shell/program.h"
#include "shell/settings_menu.h"
#include "app/windows.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

using vlt::data::Dataset;

namespace vlt::privet {

const QStringList& releaseNotes()
{
    static const QStringList lines = {
        QStringLiteral("ВЕРСИЯ 2.08.384 (от 30.09.2019)"),
        QStringLiteral("• Обновлен список действующих агентов (Екатеринбург)"),
        QString(),
    };
    return lines;
}

} // namespace vlt::privet

namespace {

constexpr int kWheelStep = 10; // pixels per notch
constexpr int kNotesHeight = 35700;

Dataset* settingsRow() { return DataModule20 ? DataModule20->ADOTableNastroyki : nullptr; }

QPlainTextEdit* memo(QWidget* parent, const char* name, const QStringList& lines, int height)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(name));
    m->setReadOnly(true);
    m->setFrameShape(QFrame::NoFrame);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setPlainText(lines.join(QLatin1Char('\n')));
    m->setFixedHeight(height);
    return m;
}

} // namespace

TFPrivet::TFPrivet(QWidget* parent)
    : TVltWindow(QStringLiteral("FPrivet"), QStringLiteral("Начало работы"), parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(598, 468);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    setPalette(pal);
    setAutoFillBackground(true);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFixedSize(582, 282);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setWidgetResizable(true);
    auto* inner = new QWidget(ScrollBox1);
    inner->setObjectName(QStringLiteral("ScrollBox1Content"));
    auto* col = new QVBoxLayout(inner);

    Label2 = new QLabel(QStringLiteral("Благодарим Вас за использование Калькулятора ВЛТ!"), inner);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Memo1 = memo(inner, "Memo1",
                 {QStringLiteral("Если Вы ранее не работали с программой, перед началом работы необходимо заполнить данные пред-"),
                  QStringLiteral("ставителя. Впоследствии, изменить их можно из меню \"Настройка - Параметры - Общие\"."),
                  QString(),
                  QStringLiteral("Теперь у Вас есть возможность вести полноценную базу данных по Вашим клиентам.")},
                 120);
    Label1 = new QLabel(QStringLiteral("ЧТО НОВОГО?"), inner);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(bold);
    Memo2 = memo(inner, "Memo2", vlt::privet::releaseNotes(), kNotesHeight);
    col->addWidget(Label2);
    col->addWidget(Memo1);
    col->addWidget(Label1);
    col->addWidget(Memo2);
    ScrollBox1->setWidget(inner);

    // Clicks on the box or its texts stop the scrolling; the wheel moves the box itself.
    for (QWidget* w : {static_cast<QWidget*>(ScrollBox1->viewport()), static_cast<QWidget*>(inner),
                       static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label1),
                       Memo1->viewport(), Memo2->viewport()})
        w->installEventFilter(this);

    Image1 = new QLabel(QStringLiteral("Калькулятор ВЛТ"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFont(bold);
    ButtonSF = new QPushButton(QStringLiteral("Сохранить в файл"), this);
    ButtonSF->setObjectName(QStringLiteral("ButtonSF"));
    DBCheckBoxFz = new vlt::widgets::DBCheckBox(QStringLiteral("показывать при запуске"), this);
    DBCheckBoxFz->setObjectName(QStringLiteral("DBCheckBoxFz"));
    if (DataModule20)
        DBCheckBoxFz->setDataSource(DataModule20->DataSourceNastroyki, QStringLiteral("Fz"));
    ButOK = new QPushButton(QStringLiteral("ОК"), this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    ButOK->setDefault(true);
    ButHelp = new QPushButton(QStringLiteral("Справка"), this);
    ButHelp->setObjectName(QStringLiteral("ButHelp"));

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ScrollBox1, 0, Qt::AlignHCenter);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Image1, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(ButtonSF);
    side->addWidget(DBCheckBoxFz);
    side->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButOK);
    buttons->addWidget(ButHelp);
    side->addLayout(buttons);
    bottom->addLayout(side);
    outer->addLayout(bottom, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);

    using vlt::guarded;
    connect(Timer1, &QTimer::timeout, this, guarded([this] { Timer1Timer(); }));
    connect(ButtonSF, &QPushButton::clicked, this, guarded([this](bool) { ButtonSFClick(); }));
    connect(ButOK, &QPushButton::clicked, this, guarded([this](bool) { ButOKClick(); }));
    connect(ButHelp, &QPushButton::clicked, this, guarded([this](bool) { ButHelpClick(); }));
}

void TFPrivet::Timer1Timer()
{
    QScrollBar* bar = ScrollBox1->verticalScrollBar();
    bar->setValue(bar->value() + 1);
}

void TFPrivet::ButtonSFClick()
{
    const QString path = vlt::program::programFolder() + QStringLiteral("whatsnew.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw vlt::Error(QStringLiteral("Не удалось записать файл ") + path);
    QString text;
    for (const QString& line : Memo2->toPlainText().split(QLatin1Char('\n')))
        text += line + QStringLiteral("\r\n");
    file.write(text.toUtf8());
    file.close();
    vlt::shell::openFile(path);
}

void TFPrivet::ButOKClick()
{
    Dataset* ds = settingsRow();
    if (ds && ds->isEditing())
        ds->post();
    accept();
    if (ds && ds->isActive() && !ds->isEmpty() && ds->asString(QStringLiteral("Predstav")).trimmed().isEmpty()) {
        FParam->PageControl1->setCurrentIndex(0); // "Общие"
        vlt::shellwin::showSettings();
    }
}

void TFPrivet::ButHelpClick() { vlt::help::openHelp(); }

void TFPrivet::done(int result)
{
    Timer1->stop();
    TVltWindow::done(result);
}

void TFPrivet::showEvent(QShowEvent* event)
{
    if (Form1 && Form1->isVisible())
        move(Form1->frameGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    TVltWindow::showEvent(event);
}

void TFPrivet::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Timer1->start();
        else
            Timer1->stop();
    }
    TVltWindow::changeEvent(event);
}

bool TFPrivet::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        Timer1->stop();
    } else if (event->type() == QEvent::Wheel) {
        const int notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
        QScrollBar* bar = ScrollBox1->verticalScrollBar();
        bar->setValue(bar->value() - notches * kWheelStep);
        return true;
    }
    return TVltWindow::eventFilter(watched, event);
}

namespace vlt::shellwin {

void showGreetingOnce()
{
    if (PrPrivet)
        return;
    Dataset* ds = settingsRow();
    if (!ds || !ds->isActive() || ds->isEmpty() || !ds->asBool(QStringLiteral("Fz")))
        return;
    // Marked before the showing: closing it re-runs the activation, which must not show it again.
    PrPrivet = true;
    FPrivet->exec();
}

} // namespace vlt::shellwin
