#pragma once
// A money amount in Russian words for printed documents: "Двадцать один рубль  00 коп.".
// Zero digits keep their separating blanks, so runs of blanks stand where they are.
#include "platform/text.h"

#include <QChar>
#include <QString>

// The whole phrase, first letter upper case, kopecks in figures (the third and fourth
// decimal dropped) and "коп.". A negative amount or one from 1 000 000 000 on throws
// std::invalid_argument with the message to show.
QString AmountToWords(vlt::text::Money amount);

// The words of a group of 1 to 3 digits, each after one blank; gender 1 masculine, 2 feminine.
QString GroupToWords(const QString& group, int gender);
// "рубль"/"рубля"/"рублей" for group 0, thousands for 1, millions for 2; "" above.
QString GroupUnitWord(int groupIndex, const QString& group);
// The message that refuses an amount the words cannot say (negative, or from a thousand
// million on, where no unit word exists), or an empty text.
QString amountInWordsRefusal(vlt::text::Money amount);
// One digit's word at position 1 hundreds, 2 tens, 3 units, 4 the units digit of a teen.
QString DigitToWords(QChar digit, int position, int gender);
