#include "platform/widgets/form_builder.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

namespace vlt::widgets {

QLabel* caption(const QString& text, QWidget* parent, const char* name, QWidget* buddy)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

QLabel* note(const QString& text, QWidget* parent, const char* name)
{
    QLabel* l = caption(text, parent, name);
    l->setWordWrap(true);
    return l;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent, const QString& hint)
{
    auto* b = named(new QPushButton(text, parent), name);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

QHBoxLayout* keyRow(const QList<QWidget*>& left, const QList<QWidget*>& right)
{
    auto* row = new QHBoxLayout;
    for (QWidget* w : left)
        row->addWidget(w);
    row->addStretch(1);
    for (QWidget* w : right)
        row->addWidget(w);
    return row;
}

int widthOfChars(const QWidget* w, int chars)
{
    return w->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 16;
}

void fixWidthToChars(QWidget* w, int chars) { w->setFixedWidth(widthOfChars(w, chars)); }

void tabOrder(const QList<QWidget*>& controls)
{
    for (int i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void fitColumn(QTableView* view, int column, int width, const QString& sample)
{
    // The cell's text margins and, for the title, room for the sort arrow of a list.
    const int cellPad = 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 8;
    int need = 0;
    if (!sample.isEmpty())
        need = view->fontMetrics().horizontalAdvance(sample) + cellPad;
    if (QAbstractItemModel* m = view->model()) {
        const QString title = m->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        QFont f = view->horizontalHeader()->font();
        const QVariant own = m->headerData(column, Qt::Horizontal, Qt::FontRole);
        if (own.canConvert<QFont>())
            f = own.value<QFont>();
        if (!title.isEmpty())
            need = qMax(need, QFontMetrics(f).horizontalAdvance(title) + cellPad + 4);
    }
    view->setColumnWidth(column, qMax(width, need));
}

void showAll(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets)
        if (w)
            w->setVisible(shown);
}

void enableAll(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* w : widgets)
        if (w)
            w->setEnabled(enabled);
}

void replaceItems(QComboBox* combo, const QStringList& items)
{
    QStringList now;
    for (int i = 0; i < combo->count(); ++i)
        now << combo->itemText(i);
    if (now == items)
        return;
    const QString chosen = combo->currentText();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(chosen.isEmpty() ? -1 : int(items.indexOf(chosen)));
}

} // namespace vlt::widgets
