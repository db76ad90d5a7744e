#include "platform/widgets/form_builder.h"

#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/time_edit.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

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

QFont bold(QFont f)
{
    f.setBold(true);
    return f;
}

QLabel* heading(const QString& text, QWidget* parent, const char* name)
{
    QLabel* l = caption(text, parent, name);
    l->setFont(bold(l->font()));
    return l;
}

QLabel* figureLabel(const char* name, QWidget* parent, const QString& hint)
{
    QLabel* l = caption(QString(), parent, name);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0000000,00")) + 12);
    l->setMinimumHeight(22);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setToolTip(hint);
    return l;
}

QToolButton* helpButton(const char* name, QWidget* parent, const QString& hint)
{
    auto* b = named(new QToolButton(parent), name);
    b->setText(QStringLiteral("?"));
    b->setToolTip(hint);
    b->setFixedSize(22, 22);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit* lineEdit(const char* name, QWidget* parent, int maxLength, const QString& hint, const QString& text)
{
    auto* e = named(new QLineEdit(parent), name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (!hint.isEmpty())
        e->setToolTip(hint);
    if (!text.isEmpty())
        e->setText(text);
    return e;
}

QLineEdit* readOnlyEdit(const char* name, QWidget* parent, const QString& hint, const QString& text)
{
    QLineEdit* e = lineEdit(name, parent, 0, hint, text);
    e->setReadOnly(true);
    return e;
}

void onlyChars(QLineEdit* e, const QString& set)
{
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[%1]*").arg(set)), e));
}

void digitsOnly(QLineEdit* e) { onlyChars(e, QStringLiteral("0-9")); }

void amountKeys(QLineEdit* e) { onlyChars(e, QStringLiteral("0-9,")); }

DBDateEdit* dateEdit(const char* name, QWidget* parent, const QString& hint)
{
    auto* d = named(new DBDateEdit(parent), name);
    if (!hint.isEmpty())
        d->setToolTip(hint);
    d->setMinimumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 40);
    return d;
}

TimeEdit* timeEdit(const char* name, QWidget* parent)
{
    auto* t = named(new TimeEdit(parent), name);
    t->setMaximumWidth(QWIDGETSIZE_MAX);
    fixWidthToChars(t, 6);
    return t;
}

QComboBox* list(const char* name, QWidget* parent, const QStringList& items, int index, const QString& hint,
                int minChars)
{
    auto* c = named(new QComboBox(parent), name);
    c->addItems(items);
    c->setCurrentIndex(index);
    if (!hint.isEmpty())
        c->setToolTip(hint);
    if (minChars > 0) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(minChars);
    } else {
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    return c;
}

void widenDropDown(QComboBox* c)
{
    int widest = 0;
    for (int i = 0; i < c->count(); ++i)
        widest = qMax(widest, c->fontMetrics().horizontalAdvance(c->itemText(i)));
    c->view()->setMinimumWidth(widest + 40);
}

DBLookupCombo* lookup(const char* name, QWidget* parent, const QString& hint)
{
    auto* c = named(new DBLookupCombo(parent), name);
    if (!hint.isEmpty())
        c->setToolTip(hint);
    return c;
}

QCheckBox* checkBox(const char* name, const QString& text, QWidget* parent, bool enabled)
{
    auto* b = named(new QCheckBox(text, parent), name);
    b->setEnabled(enabled);
    return b;
}

RadioGroup* radioGroup(const char* name, const QString& caption, const QStringList& items, int index,
                       QWidget* parent)
{
    auto* r = new RadioGroup(caption, parent);
    r->setObjectName(QLatin1String(name)); // before the items, which take their names from it
    r->setItems(items);
    r->setItemIndex(index);
    return r;
}

QFrame* overlay(const char* name, QWidget* page)
{
    auto* f = named(new QFrame(page), name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    f->setLineWidth(2);
    f->setAutoFillBackground(true);
    f->hide();
    return f;
}

QFrame* separator(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

void alignLabels(const QList<QFormLayout*>& forms)
{
    int width = 0;
    for (QFormLayout* f : forms)
        for (int r = 0; r < f->rowCount(); ++r)
            if (QLayoutItem* item = f->itemAt(r, QFormLayout::LabelRole); item && item->widget())
                width = qMax(width, item->widget()->sizeHint().width());
    for (QFormLayout* f : forms)
        for (int r = 0; r < f->rowCount(); ++r)
            if (QLayoutItem* item = f->itemAt(r, QFormLayout::LabelRole); item && item->widget())
                item->widget()->setMinimumWidth(width);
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
