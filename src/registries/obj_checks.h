#pragma once
// The vehicle card's rules without the window: how the plate and the VIN are written, the
// year a KASKO age choice stands for, the checks of OK in their order, what the vehicle black
// list decides, and how the fields are coloured.
#include "platform/widgets/required_mark.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace vlt::obj {

inline const QString kNoName = QStringLiteral("Не заполнено наименование ТС!");
inline const QString kNoYear = QStringLiteral("Не заполнен год выпуска ТС!");
inline const QString kNoVin = QStringLiteral("Не заполнен VIN!");
inline const QString kNoPlate = QStringLiteral("Не заполнен регистрационный знак!");
inline const QString kNoPassportSeries = QStringLiteral("Не заполнена серия ПТС!");
inline const QString kNoPassportNumber = QStringLiteral("Не заполнен номер ПТС!");
inline const QString kNoPassportDate = QStringLiteral("Не введена дата выдачи ПТС!");
inline const QString kBadPassportDate = QStringLiteral("Неверно заполнена дата выдачи ПТС!");
inline const QString kBadCertificateDate =
    QStringLiteral("Неверно заполнена дата выдачи свидетельства о регистрации!");
inline const QString kRefused = QStringLiteral("Отказ в заключении договора с данным транспортным средством!");
inline const QString kTaxiRegister = QStringLiteral(
    "Транспортное средство содержится в базе данных таксомоторных организаций Санкт-Петербурга и "
    "Ленинградской области. Необходимо применение коэффициента 2,5 и франшизы в размере 3% от страховой "
    "суммы!");
inline const QString kWrongCode = QStringLiteral("Введен неверный пароль!");

// The earliest year a vehicle passport or registration certificate can carry.
constexpr int kFirstDocumentYear = 1950;
// ScamTS.VidTS of the register of taxi companies; every other kind is a refusal.
constexpr int kTaxiRegisterKind = 1;
// The cargo tab, where body and chassis numbers are asked for.
constexpr int kTabCargo = 1;

// A plate as it is stored: no blanks, capitals, Latin look-alikes in Cyrillic.
QString normalisePlate(const QString& typed);
// A VIN as it is stored: no blanks, capitals.
QString normaliseVin(const QString& typed);

// The year of manufacture a choice of the KASKO year list stands for: a year as it is, an
// age ("1 год", "5 лет") as this year minus the age, "до 6 месяцев" as this year. None for
// an empty or unknown text.
std::optional<int> yearOfChoice(const QString& choice, int thisYear);

// What OK checks. A null date is an empty date field.
struct Card {
    QString ts;
    QString godV;
    QString vin;
    QString regZnak;
    bool prolongation = false;       // CB_Priznak of the KASKO tab on "пролонгация"
    bool electronicPassport = false; // "Электронный ПТС"
    QString ptsS;
    QString ptsN;
    QDate ptsDate;
    QDate svidDate;
};

// The message of the first check of OK that fails, or "" when all nine pass.
QString firstRefusal(const Card& card);

// What the black list decides about a vehicle, from its first matching row.
enum class ListVerdict { Pass, Refuse, Taxi };
// listed: the look-up found a row; kind: its VidTS, none when not set. Any kind but the taxi
// register refuses, an unset one too. With the override the taxi register passes unmarked.
ListVerdict listVerdict(bool listed, std::optional<int> kind, bool taxiOverride);

// What the colouring reads: filled state of each field.
struct Filled {
    bool ts = false, godV = false, regZnak = false, vin = false;
    bool ptsS = false, ptsN = false, svidS = false, svidN = false;
    bool ptsDate = false, svidDate = false; // judged by the stored field values
    bool kuzov = false, nomerShassi = false;
    bool electronicPassport = false;
    int tab = 0; // product tab of the main window
};

enum class Field { TS, GodV, RegZnak, VIN, PTS_S, PTS_N, Svid_S, Svid_N, PTS_V, Svid_V, Kuzov, NomerShassi };
// One mark per coloured field; the engine number, mass and seats are never coloured.
QList<std::pair<Field, vlt::widgets::RequiredMark>> colouring(const Filled& f);

} // namespace vlt::obj
