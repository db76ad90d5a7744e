#pragma once
// The saved rows of an export, read from the database into the plain values the document
// builders take, with a fingerprint of each exported row as it was read: a mark is cleared
// only on a row still saved exactly as it was exported.
#include "rules/exchange/export_docs.h"

#include <QHash>
#include <QList>
#include <QString>

namespace vlt::data { class Connection; }

namespace vlt::exchange {

// Which rows a run takes.
struct Selection {
    enum class Mode {
        Marked,        // not deleted and marked PrXML
        One,           // the row `kod`, when not deleted
        KaskoReceipts, // receipts: every not deleted receipt of KASKO contract `kod`
    };
    Mode mode = Mode::Marked;
    qint64 kod = 0;
};

using Fingerprints = QHash<qint64, size_t>;

template <class Row>
struct Rows {
    QList<Row> rows;
    Fingerprints saved;
};

Rows<KaskoContract> readKasko(data::Connection& c, const Selection& s);
Rows<VzrContract> readVzr(data::Connection& c, const Selection& s);
Rows<VznosReceipt> readVznos(data::Connection& c, const Selection& s);

// The table of an export kind: DogovorKASKO, DogovorVZR or Vznos.
QString tableOf(int kind);

// Clears PrXML of every key whose row is still saved as fingerprinted, in one transaction;
// returns the keys cleared. A database error rolls every one of them back and is thrown.
QList<qint64> clearMarks(data::Connection& c, int kind, const QList<qint64>& keys, const Fingerprints& saved);

} // namespace vlt::exchange
