#include "calc/frame/field_table.h"

#include "platform/data/dataset.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/time_edit.h"
#include "calc/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vlt::calc::fields {

using vlt::data::Dataset;
using vlt::save::From;
using vlt::save::Source;
using Reset = vlt::calc::newcalc::Reset;

Controls::Controls(TForm1* form, int tab) : form_(form), tab_(tab)
{
    // A window made again at the same address finds its controls again: the guarded
    // pointers of the old one are null.
    static QHash<QPair<const TForm1*, int>, QHash<QString, QPointer<QWidget>>> shared;
    cache_ = &shared[qMakePair(static_cast<const TForm1*>(form), tab)];
}

QWidget* Controls::find(const char* name) const
{
    const QString n = QString::fromLatin1(name);
    if (auto it = cache_->constFind(n); it != cache_->constEnd() && *it)
        return *it;
    QWidget* w = nullptr;
    if (tab_ >= 0 && tab_ < form_->tabSheets.size())
        if (QWidget* sheet = form_->tabSheets[tab_])
            w = sheet->objectName() == n ? sheet : sheet->findChild<QWidget*>(n);
    if (!w)
        w = form_->findChild<QWidget*>(n);
    if (!w)
        for (QWidget* top : QApplication::topLevelWidgets())
            if ((w = top->findChild<QWidget*>(n)))
                break;
    if (w)
        cache_->insert(n, w);
    return w;
}

QWidget* Controls::operator[](const char* name) const
{
    if (QWidget* w = find(name))
        return w;
    throw vlt::Error(QStringLiteral("Нет поля %1").arg(QLatin1String(name)));
}

QString textOf(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return m->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return {};
}

// ---- saving

namespace {

Source source(const char* column, From from, const QVariant& input, const QWidget* w)
{
    return {QString::fromLatin1(column), from, input, w ? w->objectName() : QString()};
}

int indexOf(const QWidget* w)
{
    if (auto* g = qobject_cast<const vlt::widgets::RadioGroup*>(w))
        return g->itemIndex();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentIndex();
    return -1;
}

} // namespace

Source given(const char* column, const QVariant& v) { return source(column, From::Value, v, nullptr); }

void addSource(const Controls& c, const Field& f, QList<Source>& out)
{
    if (f.conv.save == Save::None)
        return;
    const QWidget* w = c[f.control];
    if (f.with) {
        const auto* box = qobject_cast<const QAbstractButton*>(c[f.with]);
        if (box && !box->isChecked()) {
            out.append(source(f.column, From::Value, QVariant(), w));
            return;
        }
    }
    switch (f.conv.save) {
    case Save::None: return;
    case Save::Text: out.append(source(f.column, From::Text, textOf(w), w)); return;
    case Save::Filled:
        if (!textOf(w).isEmpty())
            out.append(source(f.column, From::Text, textOf(w), w));
        return;
    case Save::Number: out.append(source(f.column, From::Number, textOf(w), w)); return;
    case Save::Amount: out.append(source(f.column, From::Amount, textOf(w), w)); return;
    case Save::Integer: out.append(source(f.column, From::Integer, textOf(w), w)); return;
    case Save::IntegerIfFilled:
        if (!textOf(w).isEmpty())
            out.append(source(f.column, From::Integer, textOf(w), w));
        return;
    case Save::Index: out.append(source(f.column, From::Index, indexOf(w), w)); return;
    case Save::Check:
        out.append(source(f.column, From::Check, qobject_cast<const QAbstractButton*>(w)->isChecked(), w));
        return;
    case Save::Key:
        out.append(source(f.column, From::Key, qobject_cast<const vlt::widgets::DBLookupCombo*>(w)->keyValue(), w));
        return;
    case Save::Date: {
        const auto* d = qobject_cast<const vlt::widgets::DBDateEdit*>(w);
        out.append(source(f.column, From::Date, d->isNull() ? QVariant() : QVariant(d->value()), w));
        return;
    }
    case Save::Time: out.append(source(f.column, From::Time, textOf(w), w)); return;
    }
}

QList<Source> sources(const Table& t, const Controls& c)
{
    QList<Source> out;
    for (const Field& f : t) {
        if (f.special && f.special->save)
            f.special->save(c, f, out);
        else if (f.control)
            addSource(c, f, out);
    }
    return out;
}

// ---- reopening

namespace {

QTime timeOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QTime)
        return v.toTime();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().time();
    const QString s = v.toString();
    for (const char* f : {"HH:mm:ss", "HH:mm", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss"}) {
        const QDateTime dt = QDateTime::fromString(s, QLatin1String(f));
        if (dt.isValid())
            return dt.time();
        const QTime t = QTime::fromString(s, QLatin1String(f));
        if (t.isValid())
            return t;
    }
    return {};
}

void setText(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentText(text);
}

} // namespace

void show(const Controls& c, Dataset* row, const char* columnName, const char* control, Show how)
{
    if (how == Show::None)
        return;
    QWidget* w = c.find(control);
    if (!w)
        throw vlt::Error(QStringLiteral("Нет поля %1 для столбца %2").arg(QLatin1String(control), QLatin1String(columnName)));
    const QString column = QLatin1String(columnName);
    const QVariant v = row->value(column);
    const bool null = !v.isValid() || v.isNull();
    switch (how) {
    case Show::None: break;
    case Show::Text: setText(w, row->text(column)); break;
    case Show::IfSet:
        if (!row->text(column).isEmpty())
            setText(w, row->text(column));
        break;
    case Show::Fixed: setText(w, null ? QString() : vlt::text::fixed(v.toDouble())); break;
    case Show::Money: setText(w, null ? QString() : vlt::text::grouped(v.toDouble()) + QStringLiteral(" руб. ")); break;
    case Show::HhMm:
        if (auto* t = qobject_cast<vlt::widgets::TimeEdit*>(w); t && !null)
            t->setTime(timeOf(v));
        break;
    case Show::Date:
        if (auto* d = qobject_cast<vlt::widgets::DBDateEdit*>(w))
            d->setValue(null ? QDate() : row->asDate(column));
        break;
    case Show::Index:
        if (auto* g = qobject_cast<vlt::widgets::RadioGroup*>(w))
            g->setItemIndex(null ? -1 : v.toInt());
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            cb->setCurrentIndex(null ? -1 : v.toInt());
        break;
    case Show::Key:
        if (auto* k = qobject_cast<vlt::widgets::DBLookupCombo*>(w))
            k->setKeyValue(null ? QVariant() : v);
        break;
    case Show::Check:
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setChecked(!null && v.toBool());
        break;
    }
}

void reopen(const Table& t, const Controls& c, Dataset* row) { reopen(t, c, row, {}); }

void reopen(const Table& t, const Controls& c, Dataset* row, const QSet<QString>& leftOut)
{
    for (const Field& f : t) {
        if (f.column && leftOut.contains(QLatin1String(f.column)))
            continue;
        if (f.special && f.special->reopen)
            f.special->reopen(c, f, row);
        else if (f.control && f.column)
            show(c, row, f.column, f.control, f.conv.show);
    }
}

// ---- New calculation

namespace {

Reset::Op resetOp(const Field& f)
{
    const Save s = f.conv.save;
    const Show v = f.conv.show;
    if (s == Save::Index || v == Show::Index)
        return Reset::Index;
    if (s == Save::Check || v == Show::Check)
        return Reset::Check;
    if (s == Save::Key || v == Show::Key)
        return Reset::Key;
    if (s == Save::Date || v == Show::Date)
        return f.reset.today ? Reset::Today : Reset::Date;
    return Reset::Text;
}

} // namespace

QList<Reset> resets(const Table& t, const QString& mfil)
{
    QList<Reset> out;
    for (const Field& f : t)
        if (f.control && f.reset.given)
            out.append({QString::fromLatin1(f.control), resetOp(f), f.reset.today ? QVariant() : f.reset.valueFor(mfil)});
    return out;
}

// ---- the save checks' look

const Field& fieldOf(const Table& t, const char* column)
{
    for (const Field& f : t)
        if (f.column && f.control && f.conv.save != Save::None && qstrcmp(f.column, column) == 0)
            return f;
    throw vlt::Error(QStringLiteral("Нет поля для столбца %1").arg(QLatin1String(column)));
}

QWidget* savedFrom(const Table& t, const Controls& c, const char* column) { return c[fieldOf(t, column).control]; }

QWidget* shownAsMoney(const Table& t, const Controls& c, const char* column)
{
    for (const Field& f : t)
        if (f.column && f.control && f.conv.show == Show::Money && qstrcmp(f.column, column) == 0)
            return c[f.control];
    throw vlt::Error(QStringLiteral("Нет итога для столбца %1").arg(QLatin1String(column)));
}

QString Reader::text(const char* column) const { return textOf(control(column)); }

bool Reader::checked(const char* column) const
{
    const auto* b = qobject_cast<const QAbstractButton*>(control(column));
    return b && b->isChecked();
}

int Reader::index(const char* column) const { return indexOf(control(column)); }

QDate Reader::date(const char* column) const
{
    const auto* d = qobject_cast<const vlt::widgets::DBDateEdit*>(control(column));
    return d ? d->value() : QDate();
}

QTime Reader::time(const char* column) const
{
    const auto* t = qobject_cast<const vlt::widgets::TimeEdit*>(control(column));
    return t ? t->time() : QTime();
}

QString Reader::shownText(const char* column) const
{
    const auto* k = qobject_cast<const vlt::widgets::DBLookupCombo*>(control(column));
    return k ? k->shownText() : QString();
}

QString Reader::money(const char* column) const { return textOf(shownAsMoney(table_, controls_, column)); }

} // namespace vlt::calc::fields
