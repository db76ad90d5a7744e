#include "shell/splash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

namespace {

// Our own artwork: a calm gradient with the product's name.
QPixmap drawPicture()
{
    QPixmap pm(600, 358);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 600, 358);
    g.setColorAt(0, QColor(24, 74, 138));
    g.setColorAt(1, QColor(120, 170, 220));
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(255, 255, 255, 60));
    for (int i = -358; i < 600; i += 36)
        p.drawLine(i, 358, i + 358, 0);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Sans"), 34, QFont::Bold);
    p.setFont(f);
    p.drawText(QRect(0, 110, 600, 70), Qt::AlignCenter, QStringLiteral("Калькулятор ВЛТ"));
    f.setPointSize(13);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 180, 600, 30), Qt::AlignCenter,
               QStringLiteral("Расчёт стоимости полисов страхования"));
    return pm;
}

} // namespace

TFSplash::TFSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FSplash"));
    setFixedSize(600, 358);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    setPalette(pal);
    setWindowOpacity(200.0 / 255.0);
    picture_ = drawPicture();

    auto* caption = new QLabel(QStringLiteral("АО \"ВЛТ\""), this);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    caption->move(12, 8);

    Label1 = new QLabel(QStringLiteral("Производится загрузка центрального модуля ..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: white;"));
    Label1->setGeometry(16, 300, 568, 20);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    ProgressBar->setGeometry(16, 326, 568, 16);

    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void TFSplash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}
