#pragma once
// Entering a new contract on the basis of a saved one: the tab's side of the journal.
#include <QVariant>

class TForm1;

namespace vlt::calc::actions {

// "Ввести на основании": a new contract on the kind's tab prefilled from the saved one;
// sign is the listing row's PriznakDog.
void enterOnBasis(TForm1* form, int kind, const QVariant& kod, const QVariant& sign);

inline const QString kOnlyNewOrProlonged =
    QStringLiteral("Ввод на основании возможен только для новых или пролонгированных договоров!");
inline const QString kNoReceiptOnBasis =
    QStringLiteral("Ввод квитанции на основании невозможен. Используйте кнопку \"Новый расчет\"!");

} // namespace vlt::calc::actions
