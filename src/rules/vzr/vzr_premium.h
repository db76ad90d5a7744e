#pragma once
// The travel (ВЗР) premium as plain rules: the option and territory checks, the sums list
// filter, the programme A tariff (table row or the multi-trip tables) and the multi-trip day
// rule, the person factors, premiums A to E, the total and the English special-conditions
// text. The tab reads its controls into these inputs and writes the results back.
//
// Factor, rate and day texts are read strictly (decimal comma); one that is not a number
// throws NotANumber, which stops the computation as the general conversion error does.
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <stdexcept>

namespace vlt::calc::vzr {

// Positions of ComboBox18 (every rule refers to the position, not to the item's text).
enum Option {
    NoOption = -1,
    A11 = 0,        // А1.1 Russia
    A2Standard = 1,
    MultiTrip = 2,
    A2Economy = 3,
    A2Vip = 4,
    A3 = 5,
    A12Foreign = 6,
    A12Students = 7,
};
// The items of ComboBox18 as St Petersburg offers them, in the order of Option.
QStringList programmeAItems();

// RadioGroup13.
enum Variant { Personal = 0, Family = 1, Group = 2 };
// The radio buttons of programme B; None when none is chosen.
enum BKind { BNone = -1, BMed = 0, BVisa = 1, BVipMed = 2, BVipVisa = 3 };

inline constexpr int kPersonRows = 4;
// Sum keys with multi-trip tariffs of their own.
inline constexpr int kMultiSumDaily = 18;
inline constexpr int kMultiSumFixed = 32;

inline const QString kHome = QStringLiteral("РОССИЯ");
inline const QString kCurrencyRouble = QStringLiteral("Для территории России должна использоваться валюта \"РУБЛЬ РФ\"!");
inline const QString kA1OnlyRussia = QStringLiteral("Программа А1 используется только для путешествующих по территории России!");
inline const QString kA2OnlyAbroad = QStringLiteral("Программа А2 используется только для путешествующих за пределами России!");
inline const QString kMultiTerm = QStringLiteral(
    "Срок страхования по программе \"Мультиполис\" должен равняться 1 году и 1 месяцу! Дата окончания "
    "устанавливается автоматически. Введите дату начала и необходимое количество дней вручную.");
inline const QString kA3Pending = QStringLiteral("Программа \"А3\" находится в разработке!");
inline const QString kOver365 = QStringLiteral("Продолжительность действия полиса не может превышать 365 дней!");
inline const QString kMultiGroup = QStringLiteral("Программа \"МУЛЬТИПОЛИС\" не применима к групповому варианту страхования!");
inline const QString kTypeK3 = QStringLiteral("Введите вручную значение коэффициента К3!");
inline const QString kKksNote = QStringLiteral(
    "Коммерческий коэффициент применяется только по согласованию с уполномоченным представителем АО \"ВЛТ\"!");
inline const QString kNoSumB = QStringLiteral("Не введена страховая сумма по программе \"B\"!");
inline const QString kNoSumC = QStringLiteral("Не введена страховая сумма по программе \"С\"!");
inline const QString kSumBLimit = QStringLiteral(
    "Страховая сумма по программе \"В\" не должна превышать сумму, эквивалентную 3 500 условных единиц!");
inline const QString kSumCAbroad = QStringLiteral(
    "Страховая сумма по программе \"С\" не должна быть менее 500 и более 2 500 условных единиц!");
inline const QString kSumCRussia = QStringLiteral("Страховая сумма по программе \"С\" не должна превышать 100 000 рублей!");
inline const QString kNoBirthDate = QStringLiteral("Не введена дата рождения!");
inline const QString kEmptyRow =
    QStringLiteral("Выбрана пустая строка. Поставьте курсор на запись, которую хотите изменить!");

class NotANumber : public std::runtime_error {
public:
    explicit NotANumber(const QString& text);
};

// The territory shown by DBL_VZR is the home territory.
bool isRussia(const QString& territory);

// ---- option, sums, term

struct OptionCheck {
    int position = NoOption; // the position to select (may differ from the one chosen)
    QString message;         // the territory refusal of step 1 or 2, empty when none
    bool multiTrip = false;  // days 365, end = start + 395, end read-only, the term message
};
OptionCheck checkOption(int position, bool russia);

// The end of a multi-trip term.
QDate multiTripEnd(const QDate& start);
// Days of a term from its dates; none when the end comes before the start.
std::optional<int> termDays(const QDate& start, const QDate& end);

struct SumsFilter {
    int prog = 0;
    bool activeOnly = false;
    bool excludeKey16 = false;
    int keyBelow = 50; // 0: no key limit
};
SumsFilter sumsFilter(int position, bool pr4, int filial);

// ---- programme A tariff

struct TariffFilter {
    int strana = 1;
    int prog = 0;
    int sumKey = -1;
    int filial = 1;
};
TariffFilter tariffFilter(bool russia, int position, int sumKey, int filial);

struct TariffRow {
    double d015 = 0, d030 = 0, d090 = 0, d180 = 0, d365 = 0;
};
struct TariffStep {
    std::optional<QString> tariff;      // the new text of Edit35; none: the edit is left
    QString message;
    std::optional<int> redirect;        // the option to select instead; the sums list is rebuilt
};
// SSA_VZR: the first VZRPrA row of the filter (none when nothing matched).
TariffStep lookupTariff(int position, bool russia, int days, int sumKey, const std::optional<TariffRow>& row);
// The built-in multi-trip tariff text; "0" over 365 days.
QString multiTripTariff(int sumKey, int days);

// VZRMult: the snapped days and the message, when the rule applies.
struct DaySnap {
    int days = 0;
    QString message;
};
std::optional<DaySnap> multiTripDays(int position, std::optional<int> sumKey, int days);

// ---- factors

struct SpecialCondition {
    QString k3 = QStringLiteral("1");
    QString k4 = QStringLiteral("1");
    bool typedK3 = false; // "*** Другое ***": K3 typed by the user
};
SpecialCondition specialCondition(int position);

QString ageFactor(int age);              // a person's K2
QString categoryFactor(const QString& code); // a person's K6
QString groupFactor(int persons);        // K7

struct GridRow {
    QString fio;
    QString birth;    // dd.MM.yyyy
    QString category; // column 7
};
struct GridFactors {
    QString k2 = QStringLiteral("1");
    QString k6 = QStringLiteral("1");
    int persons = 0;
    std::array<std::optional<std::pair<QString, QString>>, kPersonRows> rows; // K2, K6 of a person row
};
// GridVZR for the personal and family variants. K2 starts again from "1" like K6, so the
// factor of a traveller who was taken off the grid does not stay in the price.
GridFactors personFactors(const std::array<GridRow, kPersonRows>& rows, const QDate& today);

// ---- premiums

struct Factors {
    QString k1, k2, k3, k4, k5, k6, k7, k8, k9, kks;
};

struct PremiumAInput {
    bool ticked = false;
    int variant = Personal;
    int position = NoOption;
    int sumKey = -1;
    QString tariff, rate, days, persons;
    Factors f;
    // K2 and K6 of the person rows; none for a row without a person.
    std::array<std::optional<std::pair<QString, QString>>, kPersonRows> rows;
};
struct PremiumAResult {
    QString premium = QStringLiteral("0");
    std::optional<QString> k7;
    std::array<std::optional<QString>, kPersonRows> personPremiums;
    QString message;
};
PremiumAResult premiumA(const PremiumAInput& in);

QString tariffB(int kind);
// Premium B, two decimals; none when the sum is empty.
std::optional<QString> premiumB(const QString& sum, const QString& tariff, const Factors& f);
// The B sum limit abroad; empty when within.
QString sumBWarning(const QString& sum, const QString& rate, bool russia);

struct PremiumC {
    QString currency;
    QString roubles;
};
QString sumCWarning(const QString& sum, bool russia);
std::optional<PremiumC> premiumC(const QString& sum, const QString& tariff, const QString& persons,
                                 const QString& rate, const Factors& f);

QString premiumD(const QString& persons, const Factors& f);

// The sums of programme E offered for the territory.
QStringList sumsE(bool russia, int filial);
struct TariffE {
    QString tariff;
    QString message;
};
// By the position of the chosen sum; none without a chosen sum.
std::optional<TariffE> tariffE(bool russia, int sumPosition, int days);
QString premiumE(const QString& tariff, const QString& days, const QString& rate, const QString& persons,
                 const Factors& f);

struct Total {
    bool nonZero = false;
    QString shown; // Label196
    QString plain; // LabelSpV
};
Total total(const QString& a, const QString& cRoubles, const QString& b, const QString& d, const QString& e);

struct ConditionsInput {
    bool a = false;
    int position = NoOption;
    QString engName;
    Factors f;
    bool b = false;
    int bKind = BNone;
    int specialPosition = 0;
    bool e = false;
    bool group = false;
};
QString specialConditionsText(const ConditionsInput& in);

// ---- rate of the day

// The feed's code of a currency shown by DBL_Val; empty for one the feed lacks.
QString feedCurrencyCode(const QString& currency);
QString rateAddress(const QString& feedBase, const QString& code, const QDate& day);
// The rate of an answer "nominal<TAB>rate<line end>..." as the rate edit's text (decimal
// comma, at most maxLength characters); none for anything else.
std::optional<QString> parseRateAnswer(const QByteArray& body, int maxLength = 7);

// ---- territories window

// The refusal of a territory name typed in the window; empty when it may be saved.
QString territoryNameRefusal(const QString& englishName);

} // namespace vlt::calc::vzr
