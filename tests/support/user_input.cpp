#include "support/user_input.h"

#include "platform/busy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

namespace vlttest::user {

void type(QWidget* w, const QString& text)
{
    for (const char32_t cp : text.toUcs4()) {
        const QString ch = QString::fromUcs4(&cp, 1);
        if (cp == U'\n') {
            QTest::keyClick(w, Qt::Key_Return);
            continue;
        }
        // Qt's key code of a printable character is the code of its capital.
        const auto key = Qt::Key(QChar::toUpper(cp));
        const Qt::KeyboardModifiers mods = QChar::isUpper(cp) ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, w, key, ch, mods);
    }
}

void click(QWidget* w)
{
    QPoint at = w->rect().center();
    const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
    if (radio || qobject_cast<QCheckBox*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        const QRect r = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonClickRect
                                                         : QStyle::SE_CheckBoxClickRect, &opt, b);
        if (r.isValid())
            at = r.center();
    }
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
}

void typeDate(QDateTimeEdit* d, const QString& text)
{
    if (text.isEmpty()) {
        QTest::keyClick(d, Qt::Key_Delete);
        return;
    }
    // The digits only, from the first section: a full section moves on by itself (a typed
    // separator would then skip one more). A day the shown month lacks is cut to its last day
    // while the month is still the old one; the user sees it and types the date once more.
    QString digits = text;
    digits.remove(QLatin1Char('.')).remove(QLatin1Char(':'));
    for (int pass = 0; pass < 2 && d->text() != text; ++pass) {
        d->setSelectedSection(d->sectionAt(0));
        type(d, digits);
    }
}

QString cannotUse(const QWidget* w)
{
    if (!w->isEnabled())
        return QStringLiteral("%1 is disabled").arg(w->objectName());
    if (!w->isVisible())
        return QStringLiteral("%1 is hidden").arg(w->objectName());
    if (w->property("readOnly").toBool())
        return QStringLiteral("%1 is read-only").arg(w->objectName());
    return {};
}

void settle()
{
    QCoreApplication::processEvents();
    QElapsedTimer waited;
    waited.start();
    while (vlt::busy::pending() > 0 && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents();
}

QString pick(QComboBox* c, int row)
{
    if (const QString why = cannotUse(c); !why.isEmpty())
        return why;
    if (row < 0)
        return QStringLiteral("%1 has no row %2").arg(c->objectName()).arg(row);
    // Opened first: a look-up of a big table puts its whole list in place only when opened.
    c->showPopup();
    QAbstractItemView* view = c->view();
    if (!view->isVisible())
        return QStringLiteral("%1 does not open its list").arg(c->objectName());
    if (row >= c->count()) {
        c->hidePopup();
        return QStringLiteral("%1 has no row %2").arg(c->objectName()).arg(row);
    }
    const QModelIndex index = c->model()->index(row, c->modelColumn(), c->rootModelIndex());
    if (!(index.flags() & Qt::ItemIsEnabled)) {
        c->hidePopup();
        return QStringLiteral("row %1 of %2 cannot be chosen").arg(row).arg(c->objectName());
    }
    view->scrollTo(index);
    view->setCurrentIndex(index);
    // The open list takes Enter before anything else sees the key: the override is the pick.
    QKeyEvent enter(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    if (view->isVisible()) {
        c->hidePopup();
        return QStringLiteral("%1 did not take the row").arg(c->objectName());
    }
    return {};
}

} // namespace vlttest::user
