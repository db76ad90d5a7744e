#pragma once
// The accident (НС) premium as plain rules: the term and wording of each product, the risk
// rates, the factors of a "СТАНДАРТ" contract, the premium, the family tariff, the sum and
// term limits, the instalments and the insured persons grid. The tab reads its controls into
// these inputs and writes the results back.
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vlt::calc::ns {

// Positions of ComboBoxNSProg; -1 = no choice.
enum Product {
    NoProduct = -1,
    ChildYear = 0,   // ДЕТСКИЙ ГОДОВОЙ
    ChildStudy = 1,  // ДЕТСКИЙ УЧЕБНЫЙ
    ChildSchool = 2, // ДЕТСКИЙ ШКОЛЬНЫЙ
    ChildHoliday = 3, // ДЕТСКИЙ КАНИКУЛЫ
    Protection = 4,  // ЗАЩИТА
    Pension = 5,     // ПЕНСИОННЫЙ
    Family = 6,      // СЕМЕЙНЫЙ
    Sport = 7,       // СПОРТИВНЫЙ
};
// Positions of CB_NSVidDog; -1 = no choice.
enum Kind { NoKind = -1, Express = 0, Standard = 1, StandardGroup = 2 };

inline const QString kDevelopmentNote = QStringLiteral("Расчет страховой премии НС находится в стадии разработки!");
inline const QString kProtectionLimit = QStringLiteral("Программа \"ЗАЩИТА В ОТПУСК\" не может быть более 30 дней!");
inline const QString kFamilyLimit = QStringLiteral("Семья более 6 человек на страхование не принимается!");
inline const QString kNoPremium = QStringLiteral("Не произведен расчет страховой премии!");
inline const QString kNoBirthDate = QStringLiteral("Не введена дата рождения!");
inline const QString kOnePersonOnly = QStringLiteral("Данная программа возможна только для 1 застрахованного лица!");
inline const QString kEmptyRow =
    QStringLiteral("Выбрана пустая строка. Поставьте курсор на запись, которую хотите изменить!");

// ---- product: term and wording

struct ProductTerm {
    QDate start;
    QDate end;
    std::optional<int> srokMes; // set for the yearly product only
    QStringList memo;           // lines of Memo23
};
// The product's term and wording on `today`; no product gives today to today and no lines.
ProductTerm productTerm(int product, const QDate& today);

// "Var" of the sports list: 2 for the sports product, 1 otherwise.
int sportVariant(int product);

// ---- tariff and factors

// EditTarNS of the ticked risks in the general number format; "0" for the family product.
QString riskTariff(int product, bool injury, bool disability, bool death);
// K3 by the days of cover.
QString termFactor(int days);

// What the dates give when one of them is left.
struct TermCheck {
    bool applies = false;   // the end is not before the start
    QString message;        // the ЗАЩИТА limit
    std::optional<QDate> newEnd;
    QString days;           // EditNSDni
};
TermCheck checkTerm(int product, const QDate& start, const QDate& end);

// The warning for a sum insured below the product's limit, or "" (also for an empty or
// unreadable sum: the premium then reports it).
QString sumWarning(int product, const QString& sum);

// The family tariff for a persons count: the tariff, or none with the refusal message.
struct FamilyTariff {
    std::optional<QString> tariff;
    QString message;
};
FamilyTariff familyTariff(int persons);

struct PremiumInput {
    int product = NoProduct;
    int kind = NoKind;
    int health = 0;     // CB_NSZdor
    int hours = 0;      // CB_NS24
    int contracts = 0;  // CB_NSDrDog
    int payouts = 0;    // ComboBoxNSVypl
    std::array<bool, 11> riskFactors{}; // К91 ... К911 ticked
    QString tariff;     // EditTarNS
    QString k1, k3, k5, k6; // kept as the tab holds them
    QString k10;        // EditNS_KK
    QString sum;        // EditSSNS
    std::optional<double> expressPremium; // StrPrem of the current NSStrSum row, if any
};

struct PremiumResult {
    std::array<QString, 9> factors; // K1 ... K9 as written to the edits
    std::optional<QString> finalTariff; // EditNS_Itog, when written
    std::optional<QString> premium;     // two decimals, for LabelSpN
    QString shown;                      // grouped with " руб." (before the development note)
    QString error;                      // a text that is not a number: the computation stops
    QStringList messages;               // shown in order, after the premium is written
};
PremiumResult premium(const PremiumInput& in);

// ---- instalments

enum Payment { NoPayment = -1, Single = 0, Halves = 1 };
struct Instalments {
    QString first;                 // Edit63
    std::optional<QString> second; // Edit66
    std::optional<QDate> secondDue; // DBDateTimeNSSP2
};
// From the premium text with two decimals; none without a premium.
std::optional<Instalments> instalments(const QString& premium, int payment, const QDate& start);

// ---- insured persons

struct Person {
    QString fio;
    QDate dataR;
    qlonglong kod = 0;
    QString seriyaP, nomerP;
    QString nasPunktR, streetR, domR, korpusR, kvartiraR;
    QString telMob;
};
// Columns 0 to 5 of a person row.
QStringList personCells(const Person& p);

// Where an added person goes: the row (1..6), or none with the message ("" when a full sports
// grid ignores the seventh). rowTaken[i] tells whether row i+1 holds a person.
struct AddTarget {
    std::optional<int> row;
    QString message;
};
AddTarget addTarget(int product, const std::array<bool, 6>& rowTaken, bool birthDateEmpty);

} // namespace vlt::calc::ns
