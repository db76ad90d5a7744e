#pragma once
// The export documents sent to the insurer (KASKO contracts, travel contracts, premium
// receipts), built from saved rows given as plain values. The insurer's side reads these
// documents byte by byte, so the element order, the value formats and the line ends are fixed.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <functional>
#include <optional>

namespace vlt::exchange {

// A REAL column: nullopt for NULL.
using Num = std::optional<double>;
// An INTEGER column shown as its digits: nullopt for NULL.
using Int = std::optional<qint64>;

// Export kinds, the product codes of VidDS.
enum Kind { KindKasko = 1, KindVzr = 4, KindVznos = 8 };

// A counterparty as a left join gives it: every value empty when the row is missing.
struct Party {
    qint64 kod = 0;
    QString fio;
    QString fioKvit;
    Int tip; // TipKontragenta: 1 legal entity, anything else a natural person
    QString inn;
    QDate dataR;
    int pol = 0;
    QString docKind; // VidPodtvDocs.NameVid of VidDoc
    QString seriyaP;
    QString nomerP;
    QString vidanP;
    QDate dataVP;
    QString indexR, nasPunktR, rayonR, streetR, domR, korpusR, kvartiraR;
    QString telD, telMob, email;
    bool legalEntity() const { return tip && *tip == 1; }
};

struct KaskoDriver {
    QString fio;
    QDate dataR;
    QString serVU;
    QString vodUdostov;
    QDate dataVU;
    QDate dataStaz;
};

// One DogovorKASKO row with its policyholder, beneficiary, vehicle, bank, model and drivers.
// Integer codes read NULL as 0, as the saved rows' readers always did.
struct KaskoContract {
    qint64 kod = 0;
    int priznakDog = 0;
    QString seriya, num;
    QDate date;
    QTime srokSTime;
    QDate srokSDate, srokPo;
    int risk = 0, varStrah = 0, vidSS = 0, iznos = 0, formaVozm = 0, celIspolz = 0;
    bool bezubyt = false, nsk = false, amort = false, stoDilera = false, zonaPokr = false;
    bool prRul = false, refr = false, sootvPUS = false, priznakDO = false;
    int indNSK = 0;
    Num oFranshiza, nFranshiza, strahSum;
    QString serOsn, osn;
    QDate dateOsn;
    QString pus1;
    int regS = 0;
    int kbm = 0;
    // Factors of the tariff, by column name.
    Num bazTarif, itogTarif, kh, kk, kss, kr, ke, kv, ks, kc, kProl, kb, kz, krs, kfv, kf,
        komSkidka, ki, kp, kff, krf, ku, kus, kkv, kd, ko;
    Num strahPrem;
    int rass = 0;
    Num sp1, sp2, sp3, sp4;
    QDate sp2Date, sp3Date, sp4Date;
    QString do1, do2, do3;
    Num sumDO;
    int bank = 0;
    QString kvit;

    Party str; // policyholder (DogovorKASKO.Kontragent)
    Party vig; // beneficiary (DogovorKASKO.Vigodopriobretatel)

    // ZTS, texts as the data layer gives them.
    QString vin, ts, godV, regZnak, ptsS, ptsN, svidS, svidN, kuzov, nomerShassi, mestKolvo;
    QDate ptsV, svidV;
    Num massaMax;
    // Banks and TS.
    QString bankName, bankInn;
    int catTS = 0;

    QList<KaskoDriver> drivers; // Lica rows of kind 1, not deleted, in Lica order
};

struct VzrPerson {
    QString fio;
    QDate dataR;
    QString docKind;
    QString seriyaP, nomerP, vidanP;
    QDate dataVP;
    QString nasPunktR;
    Num ka2, ka6, sp;
};

struct VzrContract {
    qint64 kod = 0;
    QString seriya, num;
    QDate date, srokSDate, srokPo;
    Int dni;
    qint64 territoriya = 0;
    QString ter;     // VZRTer.Ter
    QString valName; // Val.Name
    Num kurs;
    bool v5 = false; // programme A
    int riskA = 0;
    Num strahSumA;
    Int kruise;
    bool v4 = false;
    Num tarifA;
    Num ka[8]; // KA1 .. KA8
    Num aStrahPremRUB;
    QString usloviyaA;
    bool priznakV = false, v1 = false, v2 = false;
    Num strahSumV, vItogTarif, vStrahPremRUB;
    bool priznakB = false;
    Num strahSumB, tarifB, bStrahPremUE, bStrahPremRUB;
    bool g = false;
    Num tarifG, gStrahPremRUB;
    bool d = false;
    Num strahSumD, dStrahPremUE, dStrahPremRUB;
    Num kv3;
    Int kolvoLic;
    Num strahPrem;
    QString kvit;
    QDateTime cdate; // invalid for NULL
    Party str;
    QList<VzrPerson> persons; // Lica rows of kind 4, not deleted, in Lica order
};

struct VznosReceipt {
    qint64 kod = 0;
    QString seriya, num;
    QDate date;
    QTime dsTime;
    QString serDS, numDS;
    QDate dsDate;
    Num strahPrem;
    QString payer; // the payer's FIO (the act form shows it; the document does not)
};

// A legal-entity policyholder or beneficiary whose taxpayer number is missing or too short:
// the whole document is dropped.
struct InnRefusal {
    bool beneficiary = false;
    QString fio;
    qint64 kontragent = 0; // the Kontragent row to correct
};

struct Document {
    QString text;          // lines joined with CR LF, no line end after the last
    QList<qint64> keys;    // Kod of every row written, in document order
    double sumPrem = 0;    // StrahPrem of the rows written
    double sumSP1 = 0;     // SP1 of the KASKO rows written
    std::optional<InnRefusal> refusal; // set: text and keys are empty
};

// Percent of the rows written so far, after each row.
using Progress = std::function<void(int percent)>;

inline const QString kNamespace = QStringLiteral("vlt-ins/zht-21/schema-0.1");
inline const QString kDeclaration =
    QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1251\" standalone=\"yes\"?>");

// receiptSeries: Organization.Prefix of the user's subdivision (the receipts' series).
Document buildKasko(const QList<KaskoContract>& rows, const QString& receiptSeries);
Document buildVzr(const QList<VzrContract>& rows, const Progress& progress = {});
// agentName and agentInn: the settings' Predstav and KodAgenta.
Document buildVznos(const QList<VznosReceipt>& rows, const QString& agentName,
                    const QString& agentInn, const Progress& progress = {});

// The bytes of the export file: Windows-1251, the text followed by one CR LF.
QByteArray fileBytes(const QString& text);

// Value texts shared by the documents.
// yyyy-MM-dd; a NULL date is day 0 of the old date arithmetic, 1899-12-30.
QString isoDate(const QDate& d);
// yyyy-MM-ddTHH:mm:00 from a date and the hour and minute of a clock time.
QString isoDateMinute(const QDate& d, const QTime& t);
// The general number text with a full stop for the decimal comma; "" for NULL.
QString amount(const Num& v);
// Two decimals, a tie going to the even neighbour (decided on the value as shown at 15
// significant digits), in the general form with a decimal comma.
QString sum2(double v);

} // namespace vlt::exchange
