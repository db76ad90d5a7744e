#pragma once
// What the journal does to a saved contract besides reopening it: marking it deleted, and
// entering a new contract on its basis.
#include <QVariant>

class TForm1;

namespace vlt::registries::actions {

// Marks exactly the contract of that kind and key deleted, with its persons' links for KASKO
// and VZR, in one transaction; the tabs' own rows and buffers are left as they are. Returns
// the number of contract rows marked (0 for an empty listing or the cargo kind).
int markDeleted(int kind, const QVariant& kod);

// "Ввести на основании": a new contract on the kind's tab prefilled from the saved one;
// sign is the listing row's PriznakDog.
void enterOnBasis(TForm1* form, int kind, const QVariant& kod, const QVariant& sign);

inline const QString kOnlyNewOrProlonged =
    QStringLiteral("Ввод на основании возможен только для новых или пролонгированных договоров!");
inline const QString kNoReceiptOnBasis =
    QStringLiteral("Ввод квитанции на основании невозможен. Используйте кнопку \"Новый расчет\"!");

} // namespace vlt::registries::actions
