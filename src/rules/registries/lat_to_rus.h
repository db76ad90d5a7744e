#pragma once
// Latin letters that look like Cyrillic ones, replaced by their Cyrillic twins: in the names
// of Russian citizens (after the user agrees) and in registration plates (always).
#include <QString>

// Every one of A B C E H K M O P T X a c e o p x y becomes its Cyrillic twin; every other
// character is copied unchanged, in order.
QString LatToRusFIO(const QString& text);

// The capitals A B C E H K M O P T X only: the plate is upper-cased before the call, so a
// small letter that is still there is left alone.
QString LatToRusZnak(const QString& text);

// True when the text holds a letter that LatToRusFIO would replace: the counterparty card
// offers the replacement only then.
bool HasLatinLookAlikes(const QString& text);
