#include "exchange/export_rows.h"

#include "platform/data/connection.h"
#include "platform/errors.h"
#include "platform/text.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vlt::exchange {

namespace {

// The digits of s from `from`, `count` of them; -1 when one is no digit.
int digits(QStringView s, qsizetype from, qsizetype count)
{
    if (s.size() < from + count)
        return -1;
    int v = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// yyyy-MM-dd at the start of a stored date (or date-time); invalid otherwise. Read by hand:
// an export reads a dozen dates per contract.
QDate isoDate(QStringView s)
{
    if (s.size() < 10 || s[4] != u'-' || s[7] != u'-')
        return {};
    return QDate(digits(s, 0, 4), digits(s, 5, 2), digits(s, 8, 2));
}

// HH:mm:ss or HH:mm; invalid otherwise.
QTime clock(QStringView s)
{
    if (s.size() < 5 || s[2] != u':')
        return {};
    const int sec = s.size() >= 8 && s[5] == u':' ? digits(s, 6, 2) : 0;
    return QTime(digits(s, 0, 2), digits(s, 3, 2), sec < 0 ? 0 : sec);
}

// Reads the columns of the current row of a query by name.
class Row {
public:
    explicit Row(const QSqlQuery& q) : q_(q) {}
    // Names are literals (or kept for the run), so their addresses key the column numbers.
    QVariant v(const char* name) const
    {
        auto it = index_.constFind(name);
        if (it == index_.constEnd())
            it = index_.insert(name, q_.record().indexOf(QLatin1String(name)));
        if (*it < 0)
            throw Error(QStringLiteral("Выгрузка: нет столбца %1").arg(QLatin1String(name)));
        return q_.value(*it);
    }
    QString text(const char* name) const
    {
        const QVariant x = v(name);
        if (x.isNull())
            return {};
        if (x.typeId() == QMetaType::Double)
            return vlt::text::general(x.toDouble());
        return x.toString();
    }
    Num num(const char* name) const { return number<double>(name, &QVariant::toDouble); }
    Int integer(const char* name) const { return number<qint64>(name, &QVariant::toLongLong); }
    int code(const char* name) const { return int(integer(name).value_or(0)); }
    bool flag(const char* name) const { return integer(name).value_or(0) != 0; }
    QDate date(const char* name) const { return isoDate(v(name).toString()); }
    QTime time(const char* name) const
    {
        const QString s = v(name).toString();
        // A clock time column, or a date-time whose time part counts.
        return clock(s.size() > 10 ? QStringView(s).mid(11) : QStringView(s));
    }
    QDateTime dateTime(const char* name) const
    {
        const QString s = v(name).toString();
        const QDate d = isoDate(s);
        if (!d.isValid())
            return {};
        const QTime t = s.size() > 10 ? clock(QStringView(s).mid(11)) : QTime(0, 0);
        return QDateTime(d, t.isValid() ? t : QTime(0, 0));
    }

private:
    // NULL, or a value that is no number, gives none.
    template <class T>
    std::optional<T> number(const char* name, T (QVariant::*to)(bool*) const) const
    {
        const QVariant x = v(name);
        if (x.isNull())
            return std::nullopt;
        bool ok = false;
        const T n = (x.*to)(&ok);
        return ok ? std::optional<T>(n) : std::nullopt;
    }

    const QSqlQuery& q_;
    mutable QHash<const char*, int> index_;
};

// The first `columns` values of the query's row (the table's own columns), but the mark.
size_t fingerprint(const QSqlQuery& q, int columns, int markColumn)
{
    size_t h = 0x9e3779b9;
    for (int i = 0; i < columns; ++i) {
        if (i == markColumn)
            continue;
        const QVariant x = q.value(i);
        size_t v = 0x51;
        switch (x.typeId()) {
        case QMetaType::QString: v = qHash(QStringView(*static_cast<const QString*>(x.constData()))); break;
        case QMetaType::Double: v = qHash(x.toDouble()); break;
        case QMetaType::LongLong:
        case QMetaType::Int: v = qHash(x.toLongLong()); break;
        default: v = x.isNull() ? 0x51 : qHash(x.toString()); break;
        }
        h = (h ^ v) * 0x100000001b3ULL + size_t(i);
    }
    return h;
}

struct TableShape {
    int columns = 0;
    int mark = -1;
};

TableShape shape(data::Connection& c, const QString& table)
{
    const data::TableInfo& t = c.tableInfo(table);
    return {int(t.columns.size()), t.indexOf(QStringLiteral("PrXML"))};
}

QString where(const Selection& s, const char* alias)
{
    const QString a = QLatin1String(alias);
    switch (s.mode) {
    case Selection::Mode::Marked: return a + QStringLiteral(".Del = 0 AND ") + a + QStringLiteral(".PrXML = 1");
    case Selection::Mode::One: return a + QStringLiteral(".Del = 0 AND ") + a + QStringLiteral(".Kod = :kod");
    case Selection::Mode::KaskoReceipts:
        return a + QStringLiteral(".Del = 0 AND ") + a + QStringLiteral(".VidDog = 0 AND ") + a + QStringLiteral(".DogStrah = :kod");
    }
    return {};
}

data::Params params(const Selection& s)
{
    return s.mode == Selection::Mode::Marked ? data::Params{} : data::Params{{QStringLiteral("kod"), s.kod}};
}

const char* const kPartyColumns[] = {"Kod", "FIO", "FIOKvit", "TipKontragenta", "INN", "DataR", "Pol",
                                     "SeriyaP", "NomerP", "VidanP", "DataVP", "IndexR", "NasPunktR", "RayonR",
                                     "StreetR", "DomR", "KorpusR", "KvartiraR", "TelD", "TelMob", "Email", "Namevid"};
enum PartyColumn { PKod, PFIO, PFIOKvit, PTip, PINN, PDataR, PPol, PSeriyaP, PNomerP, PVidanP, PDataVP, PIndexR,
                   PNasPunktR, PRayonR, PStreetR, PDomR, PKorpusR, PKvartiraR, PTelD, PTelMob, PEmail, PNamevid,
                   PCount };

// The party columns of a Kontragent alias and its document kind, as "<P>_Column".
QString partyColumns(const char* k, const char* doc, const char* p)
{
    QString s;
    for (int i = 0; i < PNamevid; ++i)
        s += QStringLiteral(", %1.%2 AS %3_%2").arg(QLatin1String(k), QLatin1String(kPartyColumns[i]), QLatin1String(p));
    return s + QStringLiteral(", %1.NameVid AS %2_Namevid").arg(QLatin1String(doc), QLatin1String(p));
}

// "<prefix>_Column" for each party column, made once for the run.
const char* const* partyNames(bool beneficiary)
{
    static const auto make = [](const char* prefix) {
        static QList<QByteArray> keep;
        static const char* names[2][PCount];
        const int slot = int(keep.size() / PCount);
        for (int i = 0; i < PCount; ++i) {
            keep.append(QByteArray(prefix) + '_' + kPartyColumns[i]);
            names[slot][i] = keep.last().constData();
        }
        return names[slot];
    };
    static const char* const* str = make("Str");
    static const char* const* vig = make("Vig");
    return beneficiary ? vig : str;
}

Party party(const Row& r, bool beneficiary)
{
    const char* const* n = partyNames(beneficiary);
    Party x;
    x.kod = r.integer(n[PKod]).value_or(0);
    x.fio = r.text(n[PFIO]);
    x.fioKvit = r.text(n[PFIOKvit]);
    x.tip = r.integer(n[PTip]);
    x.inn = r.text(n[PINN]);
    x.dataR = r.date(n[PDataR]);
    x.pol = r.code(n[PPol]);
    x.docKind = r.text(n[PNamevid]);
    x.seriyaP = r.text(n[PSeriyaP]);
    x.nomerP = r.text(n[PNomerP]);
    x.vidanP = r.text(n[PVidanP]);
    x.dataVP = r.date(n[PDataVP]);
    x.indexR = r.text(n[PIndexR]);
    x.nasPunktR = r.text(n[PNasPunktR]);
    x.rayonR = r.text(n[PRayonR]);
    x.streetR = r.text(n[PStreetR]);
    x.domR = r.text(n[PDomR]);
    x.korpusR = r.text(n[PKorpusR]);
    x.kvartiraR = r.text(n[PKvartiraR]);
    x.telD = r.text(n[PTelD]);
    x.telMob = r.text(n[PTelMob]);
    x.email = r.text(n[PEmail]);
    return x;
}

// The persons of every contract taken, read at once and grouped by contract key in their
// saved order; the query's first column is that key.
template <class Person, class Make>
QHash<qint64, QList<Person>> personsByContract(data::Connection& c, const QString& sql, const Selection& s, Make make)
{
    QHash<qint64, QList<Person>> out;
    QSqlQuery q = c.run(sql, params(s));
    const Row r(q);
    while (q.next())
        out[r.integer("DogStrah").value_or(0)].append(make(r));
    return out;
}

// Every row of the query as a T (its key first, the rest by fill), with the fingerprint of
// the table's own columns.
template <class T, class Fill>
Rows<T> readRows(data::Connection& c, const QString& table, const QString& sql, const Selection& s, Fill fill)
{
    const TableShape sh = shape(c, table);
    Rows<T> out;
    QSqlQuery q = c.run(sql, params(s));
    const Row r(q);
    while (q.next()) {
        T x;
        x.kod = r.integer("Kod").value_or(0);
        fill(r, x);
        out.saved.insert(x.kod, fingerprint(q, sh.columns, sh.mark));
        out.rows.append(std::move(x));
    }
    return out;
}

} // namespace

QString tableOf(int kind)
{
    switch (kind) {
    case KindKasko: return QStringLiteral("DogovorKASKO");
    case KindVzr: return QStringLiteral("DogovorVZR");
    case KindVznos: return QStringLiteral("Vznos");
    default: throw Error(QStringLiteral("Неизвестный вид выгрузки %1").arg(kind));
    }
}

Rows<KaskoContract> readKasko(data::Connection& c, const Selection& s)
{
    const QString cond = where(s, "K");
    const auto drivers = personsByContract<KaskoDriver>(
        c,
        QStringLiteral("SELECT L.DogStrah, P.FIO, P.DataR, P.SerVU, P.VodUdostov, P.DataVU, P.DataStaz\n"
                       "FROM Lica L INNER JOIN Kontragent P ON P.Kod = L.Kontr\n"
                       "WHERE L.VidDog = 1 AND L.Del = 0 AND L.DogStrah IN (SELECT K.Kod FROM DogovorKASKO K WHERE %1)\n"
                       "ORDER BY L.DogStrah, L.Kod")
            .arg(cond),
        s, [](const Row& r) {
            return KaskoDriver{r.text("FIO"), r.date("DataR"), r.text("SerVU"), r.text("VodUdostov"), r.date("DataVU"),
                               r.date("DataStaz")};
        });
    const QString sql = QStringLiteral(
        "SELECT K.*%1%2,\n"
        " Z.VIN AS Z_VIN, Z.TS AS Z_TS, Z.GodV AS Z_GodV, Z.RegZnak AS Z_RegZnak, Z.PTS_S AS Z_PTS_S,\n"
        " Z.PTS_N AS Z_PTS_N, Z.PTS_V AS Z_PTS_V, Z.Svid_S AS Z_Svid_S, Z.Svid_N AS Z_Svid_N, Z.Svid_V AS Z_Svid_V,\n"
        " Z.MassaMax AS Z_MassaMax, Z.Kuzov AS Z_Kuzov, Z.NomerShassi AS Z_NomerShassi, Z.MestKolvo AS Z_MestKolvo,\n"
        " B.BName AS B_BName, B.INN AS B_INN, T.CatTS AS T_CatTS\n"
        "FROM DogovorKASKO K\n"
        " LEFT JOIN Kontragent S ON S.Kod = K.Kontragent LEFT JOIN VidPodtvDocs SD ON SD.Kod = S.VidDoc\n"
        " LEFT JOIN Kontragent V ON V.Kod = K.Vigodopriobretatel LEFT JOIN VidPodtvDocs VD ON VD.Kod = V.VidDoc\n"
        " LEFT JOIN ZTS Z ON Z.Kod = K.Object LEFT JOIN Banks B ON B.Kod = K.Bank LEFT JOIN TS T ON T.Kod = K.Model\n"
        "WHERE %3 ORDER BY K.Kod")
                            .arg(partyColumns("S", "SD", "Str"), partyColumns("V", "VD", "Vig"), cond);
    return readRows<KaskoContract>(c, QStringLiteral("DogovorKASKO"), sql, s, [&](const Row& r, KaskoContract& k) {
        k.priznakDog = r.code("PriznakDog");
        k.seriya = r.text("Seriya");
        k.num = r.text("Num");
        k.date = r.date("Date");
        k.srokSTime = r.time("SrokSTime");
        k.srokSDate = r.date("SrokSDate");
        k.srokPo = r.date("SrokPo");
        k.risk = r.code("Risk");
        k.varStrah = r.code("VarStrah");
        k.vidSS = r.code("VidSS");
        k.iznos = r.code("Iznos");
        k.formaVozm = r.code("FormaVozm");
        k.celIspolz = r.code("CelIspolz");
        k.bezubyt = r.flag("Bezubyt");
        k.nsk = r.flag("NSK");
        k.amort = r.flag("Amort");
        k.stoDilera = r.flag("STODilera");
        k.zonaPokr = r.flag("ZonaPokr");
        k.prRul = r.flag("PrRul");
        k.refr = r.flag("Refr");
        k.sootvPUS = r.flag("SootvPUS");
        k.priznakDO = r.flag("PriznakDO");
        k.indNSK = r.code("IndNSK");
        k.oFranshiza = r.num("OFranshiza");
        k.nFranshiza = r.num("NFranshiza");
        k.strahSum = r.num("StrahSum");
        k.serOsn = r.text("SerOsn");
        k.osn = r.text("Osn");
        k.dateOsn = r.date("DateOsn");
        k.pus1 = r.text("PUS1");
        k.regS = r.code("RegS");
        k.kbm = r.code("Kbm");
        k.bazTarif = r.num("BazTarif");
        k.itogTarif = r.num("ItogTarif");
        k.kh = r.num("Kh");
        k.kk = r.num("Kk");
        k.kss = r.num("Kss");
        k.kr = r.num("Kr");
        k.ke = r.num("Ke");
        k.kv = r.num("Kv");
        k.ks = r.num("Ks");
        k.kc = r.num("Kc");
        k.kProl = r.num("KProl");
        k.kb = r.num("Kb");
        k.kz = r.num("Kz");
        k.krs = r.num("Krs");
        k.kfv = r.num("Kfv");
        k.kf = r.num("Kf");
        k.komSkidka = r.num("KomSkidka");
        k.ki = r.num("Ki");
        k.kp = r.num("Kp");
        k.kff = r.num("Kff");
        k.krf = r.num("Krf");
        k.ku = r.num("Ku");
        k.kus = r.num("Kus");
        k.kkv = r.num("Kkv");
        k.kd = r.num("Kd");
        k.ko = r.num("Ko");
        k.strahPrem = r.num("StrahPrem");
        k.rass = r.code("Rass");
        k.sp1 = r.num("SP1");
        k.sp2 = r.num("SP2");
        k.sp3 = r.num("SP3");
        k.sp4 = r.num("SP4");
        k.sp2Date = r.date("SP2Date");
        k.sp3Date = r.date("SP3Date");
        k.sp4Date = r.date("SP4Date");
        k.do1 = r.text("DO1");
        k.do2 = r.text("DO2");
        k.do3 = r.text("DO3");
        k.sumDO = r.num("SumDO");
        k.bank = r.code("Bank");
        k.kvit = r.text("Kvit");
        k.str = party(r, false);
        k.vig = party(r, true);
        k.vin = r.text("Z_VIN");
        k.ts = r.text("Z_TS");
        k.godV = r.text("Z_GodV");
        k.regZnak = r.text("Z_RegZnak");
        k.ptsS = r.text("Z_PTS_S");
        k.ptsN = r.text("Z_PTS_N");
        k.ptsV = r.date("Z_PTS_V");
        k.svidS = r.text("Z_Svid_S");
        k.svidN = r.text("Z_Svid_N");
        k.svidV = r.date("Z_Svid_V");
        k.massaMax = r.num("Z_MassaMax");
        k.kuzov = r.text("Z_Kuzov");
        k.nomerShassi = r.text("Z_NomerShassi");
        k.mestKolvo = r.text("Z_MestKolvo");
        k.bankName = r.text("B_BName");
        k.bankInn = r.text("B_INN");
        k.catTS = r.code("T_CatTS");
        k.drivers = drivers.value(k.kod);
    });
}

Rows<VzrContract> readVzr(data::Connection& c, const Selection& s)
{
    const QString cond = where(s, "K");
    const auto persons = personsByContract<VzrPerson>(
        c,
        QStringLiteral(
            "SELECT L.DogStrah, L.KA2, L.KA6, L.SP, P.FIO, P.DataR, P.SeriyaP, P.NomerP, P.VidanP, P.DataVP,\n"
            " P.NasPunktR, D.NameVid AS z_Namevid\n"
            "FROM Lica L INNER JOIN Kontragent P ON P.Kod = L.Kontr LEFT JOIN VidPodtvDocs D ON D.Kod = P.VidDoc\n"
            "WHERE L.VidDog = 4 AND L.Del = 0 AND L.DogStrah IN (SELECT K.Kod FROM DogovorVZR K WHERE %1)\n"
            "ORDER BY L.DogStrah, L.Kod")
            .arg(cond),
        s, [](const Row& r) {
            return VzrPerson{r.text("FIO"),     r.date("DataR"),  r.text("z_Namevid"), r.text("SeriyaP"),
                             r.text("NomerP"),  r.text("VidanP"), r.date("DataVP"),    r.text("NasPunktR"),
                             r.num("KA2"),      r.num("KA6"),     r.num("SP")};
        });
    const QString sql = QStringLiteral(
        "SELECT K.*%1, T.Ter AS T_Ter, W.Name AS W_Name\n"
        "FROM DogovorVZR K\n"
        " LEFT JOIN Kontragent S ON S.Kod = K.Kontragent LEFT JOIN VidPodtvDocs SD ON SD.Kod = S.VidDoc\n"
        " LEFT JOIN VZRTer T ON T.Kod = K.Territoriya LEFT JOIN Val W ON W.Kod = K.Val\n"
        "WHERE %2 ORDER BY K.Kod").arg(partyColumns("S", "SD", "Str"), cond);
    return readRows<VzrContract>(c, QStringLiteral("DogovorVZR"), sql, s, [&](const Row& r, VzrContract& v) {
        v.seriya = r.text("Seriya");
        v.num = r.text("Num");
        v.date = r.date("Date");
        v.srokSDate = r.date("SrokSDate");
        v.srokPo = r.date("SrokPo");
        v.dni = r.integer("Dni");
        v.territoriya = r.integer("Territoriya").value_or(0);
        v.ter = r.text("T_Ter");
        v.valName = r.text("W_Name");
        v.kurs = r.num("Kurs");
        v.v5 = r.flag("V5");
        v.riskA = r.code("RiskA");
        v.strahSumA = r.num("StrahSumA");
        v.kruise = r.integer("Kruise");
        v.v4 = r.flag("V4");
        v.tarifA = r.num("TarifA");
        static const char* const ka[] = {"KA1", "KA2", "KA3", "KA4", "KA5", "KA6", "KA7", "KA8"};
        for (int i = 0; i < 8; ++i)
            v.ka[i] = r.num(ka[i]);
        v.aStrahPremRUB = r.num("AStrahPremRUB");
        v.usloviyaA = r.text("UsloviyaA");
        v.priznakV = r.flag("PriznakV");
        v.v1 = r.flag("V1");
        v.v2 = r.flag("V2");
        v.strahSumV = r.num("StrahSumV");
        v.vItogTarif = r.num("VItogTarif");
        v.vStrahPremRUB = r.num("VStrahPremRUB");
        v.priznakB = r.flag("PriznakB");
        v.strahSumB = r.num("StrahSumB");
        v.tarifB = r.num("TarifB");
        v.bStrahPremUE = r.num("BStrahPremUE");
        v.bStrahPremRUB = r.num("BStrahPremRUB");
        v.g = r.flag("G");
        v.tarifG = r.num("TarifG");
        v.gStrahPremRUB = r.num("GStrahPremRUB");
        v.d = r.flag("D");
        v.strahSumD = r.num("StrahSumD");
        v.dStrahPremUE = r.num("DStrahPremUE");
        v.dStrahPremRUB = r.num("DStrahPremRUB");
        v.kv3 = r.num("KV3");
        v.kolvoLic = r.integer("KolvoLic");
        v.strahPrem = r.num("StrahPrem");
        v.kvit = r.text("Kvit");
        v.cdate = r.dateTime("CDate");
        v.str = party(r, false);
        v.persons = persons.value(v.kod);
    });
}

Rows<VznosReceipt> readVznos(data::Connection& c, const Selection& s)
{
    const QString sql = QStringLiteral("SELECT K.*, S.FIO AS Str_FIO FROM Vznos K LEFT JOIN Kontragent S ON S.Kod = K.Kontragent"
                                       " WHERE %1 ORDER BY K.Kod").arg(where(s, "K"));
    return readRows<VznosReceipt>(c, QStringLiteral("Vznos"), sql, s, [](const Row& r, VznosReceipt& v) {
        v.seriya = r.text("Seriya");
        v.num = r.text("Num");
        v.date = r.date("Date");
        v.dsTime = r.time("DSTime");
        v.serDS = r.text("SerDS");
        v.numDS = r.text("NumDS");
        v.dsDate = r.date("DSDate");
        v.strahPrem = r.num("StrahPrem");
        v.payer = r.text("Str_FIO");
    });
}

QList<qint64> clearMarks(data::Connection& c, int kind, const QList<qint64>& keys, const Fingerprints& saved)
{
    const QString table = tableOf(kind);
    const TableShape sh = shape(c, table);
    QList<qint64> cleared;
    data::Transaction t(c);
    for (qint64 key : keys) {
        QSqlQuery q = c.run(QStringLiteral("SELECT * FROM %1 WHERE Kod = :pDS").arg(table), {{QStringLiteral("pDS"), key}});
        // Re-saved by another workstation since the export: it waits for the next one.
        if (!q.next() || !saved.contains(key) || fingerprint(q, sh.columns, sh.mark) != saved.value(key))
            continue;
        c.execute(QStringLiteral("UPDATE %1 SET PrXML = 0 WHERE Kod = :pDS").arg(table), {{QStringLiteral("pDS"), key}});
        cleared.append(key);
    }
    t.commit();
    return cleared;
}

} // namespace vlt::exchange
