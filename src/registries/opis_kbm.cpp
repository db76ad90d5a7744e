#include "registries/opis_kbm.h"

#include "platform/errors.h"
#include "platform/text.h"
#include "app/data_module.h"
#include "app/windows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

const QString kCaption = QStringLiteral("Класс выплат ОСАГО (Коэффициент наличия/отсутствия выплат)");

// The classes as the OSAGO regulation sets them, for a database without its class table.
const QList<TFOpisKbm::Row>& regulationClasses()
{
    static const QList<TFOpisKbm::Row> rows = {
        {QStringLiteral("М"), 2.45}, {QStringLiteral("0"), 2.3},   {QStringLiteral("1"), 1.55},
        {QStringLiteral("2"), 1.4},  {QStringLiteral("3"), 1.0},   {QStringLiteral("4"), 0.95},
        {QStringLiteral("5"), 0.9},  {QStringLiteral("6"), 0.85},  {QStringLiteral("7"), 0.8},
        {QStringLiteral("8"), 0.75}, {QStringLiteral("9"), 0.7},   {QStringLiteral("10"), 0.65},
        {QStringLiteral("11"), 0.6}, {QStringLiteral("12"), 0.55}, {QStringLiteral("13"), 0.5},
    };
    return rows;
}

} // namespace

TFOpisKbm::TFOpisKbm(QWidget* parent) : TVltWindow(QStringLiteral("FOpisKbm"), kCaption, parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(picture(regulationClasses()));
    layout->addWidget(Image1);

    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("ОК"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(Button1, &QPushButton::clicked, this, vlt::guarded([this](bool) { close(); }));
}

QList<TFOpisKbm::Row> TFOpisKbm::classes()
{
    QList<Row> rows;
    if (DataModule20 && DataModule20->ADOTableOSAGOKbm) {
        vlt::data::Dataset* t = DataModule20->ADOTableOSAGOKbm;
        t->open();
        // Read by position: the class look-up of the card keeps its place in the table.
        const int n = t->recordCount();
        for (int i = 0; i < n; ++i)
            rows.append({t->textAt(i, QStringLiteral("Klass")), t->valueAt(i, QStringLiteral("Kbm")).toDouble()});
    }
    return rows.isEmpty() ? regulationClasses() : rows;
}

QPixmap TFOpisKbm::picture(const QList<Row>& rows)
{
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * 1.1);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const int rowH = fm.height() + 8;
    const QString titleClass = QStringLiteral("Класс выплат");
    const QString titleFactor = QStringLiteral("Коэффициент (КБМ)");
    const int colClass = fm.horizontalAdvance(titleClass) + 32;
    const int colFactor = fm.horizontalAdvance(titleFactor) + 32;
    const int margin = 10;
    const QSize size(2 * margin + colClass + colFactor, 2 * margin + rowH * (int(rows.size()) + 1));

    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    const QRect table(margin, margin, colClass + colFactor, rowH * (int(rows.size()) + 1));
    const QColor head(31, 78, 156);
    const QColor stripe(238, 243, 250);
    const QColor base(255, 255, 235); // the factor 1, where every driver starts

    p.fillRect(QRect(table.left(), table.top(), table.width(), rowH), head);
    p.setPen(Qt::white);
    p.setFont(bold);
    p.drawText(QRect(table.left(), table.top(), colClass, rowH), Qt::AlignCenter, titleClass);
    p.drawText(QRect(table.left() + colClass, table.top(), colFactor, rowH), Qt::AlignCenter, titleFactor);

    for (int i = 0; i < rows.size(); ++i) {
        const QRect line(table.left(), table.top() + rowH * (i + 1), table.width(), rowH);
        const bool one = qFuzzyCompare(rows[i].factor, 1.0);
        if (one)
            p.fillRect(line, base);
        else if (i % 2)
            p.fillRect(line, stripe);
        p.setPen(Qt::black);
        p.setFont(one ? bold : font);
        p.drawText(QRect(line.left(), line.top(), colClass, rowH), Qt::AlignCenter, rows[i].klass);
        p.drawText(QRect(line.left() + colClass, line.top(), colFactor, rowH), Qt::AlignCenter,
                   vlt::text::general(rows[i].factor));
    }

    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (int i = 1; i <= rows.size(); ++i)
        p.drawLine(table.left(), table.top() + rowH * i, table.right(), table.top() + rowH * i);
    p.drawLine(table.left() + colClass, table.top(), table.left() + colClass, table.bottom());
    p.drawRect(table.adjusted(0, 0, -1, -1));
    return pm;
}

void TFOpisKbm::showFrom(QWidget* opener)
{
    Image1->setPixmap(picture(classes()));
    winId(); // the native window exists before its transient parent is set
    QWidget* owner = opener ? opener->window() : nullptr;
    if (owner && owner->windowHandle() && windowHandle())
        windowHandle()->setTransientParent(owner->windowHandle());
    adjustSize();
    QWidget* centre = vlt::windows::mainWindow() ? vlt::windows::mainWindow() : owner;
    if (centre)
        move(centre->frameGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}
