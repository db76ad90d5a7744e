#pragma once
// The design values New calculation puts back into a tab's controls, as data: which control
// (by object name) gets which value, applied in order.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;
class TForm1;

namespace vlt::calc::newcalc {

struct Reset {
    enum Op { Text, Index, Key, Check, Enable, Show, Today, Date, Editable };
    QString name;
    Op op;
    QVariant value;
};

// The resets of a product tab; mfil is the branch ("Msk", "Spb", ...).
QList<Reset> resets(int tab, const QString& mfil);

// The control of that name under root when it takes that kind of value, else null.
QWidget* target(QWidget* root, const Reset& r);
// Applies one reset to the control of that name under root; false when there is no such
// control or it does not take that kind of value.
bool apply(QWidget* root, const Reset& r);
// New calculation of the current tab without its question and before the frame runs.
void NewStrah(TForm1* form);

// Applies them all; returns the names that could not be applied.
QStringList applyAll(QWidget* root, const QList<Reset>& list);

} // namespace vlt::calc::newcalc
